// Lexiparc — GPL-3.0-or-later.
#include "common/Controles.h"

#include "common/Colors.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    return l;
}

QPushButton* bouton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                    const QString& bulle)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    // An empty bulle leaves the button with no tool tip at all.
    if (!bulle.isEmpty())
        b->setToolTip(bulle);
    return b;
}

void metCouleur(QWidget* w, QPalette::ColorRole role, qint32 bgr)
{
    // The number goes through colorFromNumber, so kBleu (0xFF0000) becomes pure blue, not red.
    metCouleur(w, role, colorFromNumber(bgr));
}

void metCouleur(QWidget* w, QPalette::ColorRole role, const QColor& couleur)
{
    // The widget's palette is copied, changed in one role and set back, so its other roles keep
    // their colours; setColor without a group sets every colour group.
    QPalette p = w->palette();
    p.setColor(role, couleur);
    w->setPalette(p);
}

QPixmap dessineCoche(bool coche, const FormeCoche& forme)
{
    QPixmap pm(16, 16);
    // The transparent fill lets only the square or the tick show over the control's background.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (coche) {
        p.setPen(QPen(forme.couleur, forme.epaisseur));
        // The tick runs from the fixed left end (3.5, 8) down to (6.5, 11.5), then up to the end
        // that the shape gives.
        p.drawPolyline(QPolygonF({QPointF(3.5, 8), QPointF(6.5, 11.5), forme.bout}));
    } else {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(forme.carre);
    }
    return pm;
}
