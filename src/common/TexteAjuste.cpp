// Lexiparc — GPL-3.0-or-later.
#include "common/TexteAjuste.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

void texteAjuste(QLabel* label, const QString& texte, const QFont& police)
{
    // The room is the contents width less the margin on each side.
    const int place = label->contentsRect().width() - 2 * label->margin();
    auto largeur = [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(texte); };
    QFont f = police;
    const int pleine = largeur(f);
    // A text that fits, or a label with no room, keeps the given font.
    if (pleine > place && place > 0) {
        constexpr int kEtroitMin = 50;
        // The first guess scales the stretch by the ratio of widths: room 150 for a text 200 wide
        // gives 75, never below 50.
        f.setStretch(std::max(kEtroitMin, 100 * place / pleine));
        while (largeur(f) > place && f.stretch() > kEtroitMin)
            f.setStretch(f.stretch() - 1);
        while (largeur(f) > place && f.pointSizeF() > 4)
            f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    label->setFont(f);
    label->setText(texte);
}
