// Lexiparc — GPL-3.0-or-later.
#include "common/Polices.h"

#include <QApplication>

QFont police(Famille famille, qreal points, QFont::Weight poids, QFont::Style style)
{
    struct Nom {
        const char* nom;
        QFont::StyleHint repli;  // what the font matching looks for when the family is missing
    };
    static constexpr Nom kNoms[] = {{"DejaVu Sans", QFont::SansSerif},
                                    {"Liberation Sans", QFont::SansSerif},
                                    {"Liberation Mono", QFont::TypeWriter}};
    const Nom& n = kNoms[static_cast<int>(famille)];
    QFont f(QString::fromLatin1(n.nom));
    f.setStyleHint(n.repli);
    f.setPointSizeF(points);
    f.setWeight(poids);
    f.setStyle(style);
    return f;
}

QFont policeProgramme()
{
    return police(Famille::Sans, 9);
}

void installePolices()
{
    // Set on the application, the font outlives the theme's: Qt keeps a font set by the
    // program when the desktop's settings change, and it takes the place of the fonts that
    // the theme gives by kind of control (buttons, labels, title bars, tool tips).
    QApplication::setFont(policeProgramme());
}
