// Lexiparc — GPL-3.0-or-later.
#pragma once

#include <QFont>

// The program's fonts. Every window is laid out in fixed sizes for them, so they hold whatever
// font the desktop would give; the windows name no font family of their own.
enum class Famille {
    Sans,         // the captions and texts of the controls (DejaVu Sans)
    SansEtroite,  // a narrower sans-serif, with Arial's widths (Liberation Sans)
    Fixe,         // fixed width, with Courier New's widths (Liberation Mono): lists and tables
};

// One of the program's fonts, at a size in points.
QFont police(Famille famille, qreal points, QFont::Weight poids = QFont::Normal,
             QFont::Style style = QFont::StyleNormal);
// The font of every control that sets none, of the message boxes and of the dialogs.
QFont policeProgramme();
// Makes the program's font the application's, in the place of the desktop's font that the
// platform theme gives: once at start, before any window is made.
void installePolices();
