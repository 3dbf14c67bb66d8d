// Lexiparc — GPL-3.0-or-later.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// The main frame's client size at load, in twips.
inline constexpr QSize kTailleCadre(15660, 11595);

// Where the main frame opens. In twips: `geometrie` gives the position of the frame's outer
// edge and the size of its client area; `agrandi`: the frame is maximised.
struct PlacementCadre {
    QRect geometrie;
    bool agrandi = false;
};

// The top-left corner, in twips, of a window of size `taille` centred across the screen `ecran`
// (its place on the desktop and its size): left at half the free width, top at the free height
// divided by `diviseur` less `decalage`. The screen's place counts, so that a screen that is
// not the desktop's first monitor gets the window as a single screen would.
QPoint CentreFenetre(QSize taille, QRect ecran, int diviseur, int decalage = 0);

// The frame of client size `taille` and decorations `bords` (title bar and borders) is centred
// on the screen `ecran`, and kept within the area that windows may take. When it does not fit
// in that area, it takes the whole area, maximised, its title bar on the screen.
PlacementCadre placeCadre(QSize taille, QRect ecran, QRect disponible, QMargins bords);
