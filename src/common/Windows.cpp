// Lexiparc — GPL-3.0-or-later.
#include "common/Windows.h"

#include "common/AppContext.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

QWidget* frameOf(QWidget* w)
{
    // A window shown inside the main frame has a QMdiSubWindow as parent, and that frame, not the
    // inner widget, is what must close.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        return sub;
    return w;
}

void fermeFenetre(QWidget* window)
{
    // A null window is ignored.
    if (window)
        frameOf(window)->close();
}

void texteAjuste(QLabel* label, const QString& texte, const QFont& police)
{
    const int place = label->contentsRect().width() - 2 * label->margin();
    auto largeur = [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(texte); };
    QFont f = police;
    const int pleine = largeur(f);
    // The stretch falls to at most half the width, then the point size drops by half points down
    // to 4; a label with no room keeps the given font.
    if (pleine > place && place > 0) {
        constexpr int kEtroitMin = 50;
        f.setStretch(std::max(kEtroitMin, 100 * place / pleine));
        while (largeur(f) > place && f.stretch() > kEtroitMin)
            f.setStretch(f.stretch() - 1);
        while (largeur(f) > place && f.pointSizeF() > 4)
            f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    label->setFont(f);
    label->setText(texte);
}

void OuvreSiteProgramme(AppContext& ctx, QWidget* foc)
{
    // Focus moves before the site opens, and the opening's result is ignored.
    if (foc)
        foc->setFocus();
    ctx.platform.openUrl(QString::fromLatin1(kSiteProgramme));
}

void DeplaceFenetre(AppContext& ctx, QWidget* window)
{
    // The drag itself is left entirely to the platform.
    ctx.platform.dragWindow(window);
}

bool presseBoutonParDefaut(const QKeyEvent* event, QPushButton* bouton)
{
    // Any other key, or a button that is not the default or is disabled, leaves the event to its
    // usual handling.
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) || !bouton->isDefault() ||
        !bouton->isEnabled())
        return false;
    // click() emits the button's signals as a real press would.
    bouton->click();
    return true;
}
