// Lexiparc — GPL-3.0-or-later.
#include "tools/crossword/TextesMotCroix.h"

// Two lines joined by saut, the separator the caller passes.
QString messageTropDeJokers(const QString& saut)
{
    return QStringLiteral("Le nombre de caractère joker '' ? '' est trop important.") + saut +
           QStringLiteral("Modifiez la recherche.");
}
