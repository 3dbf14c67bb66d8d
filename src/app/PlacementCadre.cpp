// Lexiparc — GPL-3.0-or-later.
#include "app/PlacementCadre.h"

#include <algorithm>

// Computes window positions in twips. CentreFenetre centres horizontally and puts the window at
// 1/diviseur of the free height. placeCadre fills the available area, marked enlarged, when the
// outer size does not fit.
QPoint CentreFenetre(QSize taille, QRect ecran, int diviseur, int decalage)
{
    return {ecran.left() + (ecran.width() - taille.width()) / 2,
            ecran.top() + (ecran.height() - taille.height()) / diviseur - decalage};
}

PlacementCadre placeCadre(QSize taille, QRect ecran, QRect disponible, QMargins bords)
{
    const QSize exterieur = taille.grownBy(bords);
    if (exterieur.width() > disponible.width() || exterieur.height() > disponible.height())
        return {QRect(disponible.topLeft(), disponible.size().shrunkBy(bords)), true};
    const QPoint centre = CentreFenetre(taille, ecran, 2);
    // Otherwise the centred point is clamped so the outer frame stays within the available area.
    return {QRect(std::clamp(centre.x(), disponible.left(), disponible.left() + disponible.width() - exterieur.width()),
                  std::clamp(centre.y(), disponible.top(), disponible.top() + disponible.height() - exterieur.height()),
                  taille.width(), taille.height()),
            false};
}
