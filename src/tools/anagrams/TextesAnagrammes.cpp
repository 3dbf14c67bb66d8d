// Lexiparc — GPL-3.0-or-later.
#include "tools/anagrams/TextesAnagrammes.h"

// Builds the text from three pieces, with the caller's saut between each pair, so the caller picks
// the line break.
QString messageJokerImpossible(const QString& saut)
{
    return QStringLiteral("Le mot recherché compte 12 caractères,") + saut +
           QStringLiteral("impossible de rajouter un joker.") + saut + QStringLiteral("Modifier votre recherche.");
}

// Three lines joined by saut, telling where in the options the anagram data is loaded.
QString messageBaseNonChargee(const QString& saut)
{
    return QStringLiteral("La base de données des anagrammes n'est pas chargée.") + saut +
           QStringLiteral("Cochez « Charger la base de données des anagrammes. » dans les") + saut +
           QStringLiteral("options du programme, puis ouvrez de nouveau cette fenêtre.");
}

// saut is added twice before the closing question, so a line break as saut leaves one empty line
// above it.
QString messageRechercheLente(const QString& saut)
{
    return QStringLiteral("Attention, la recherche contient un mot de plus de 11") + saut +
           QStringLiteral("lettres avec un joker, la recherche risque d'être") + saut +
           QStringLiteral("fortement  ralentie, elle  peut  éventuellement") + saut +
           QStringLiteral("entraîner un blocage du programme.") + saut + saut +
           QStringLiteral("Voulez-vous quand même continuer ?");
}
