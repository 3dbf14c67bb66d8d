// Lexiparc — GPL-3.0-or-later.
#include "tools/dictionary/TextesDico.h"

// The count is written as plain digits, so 12000 gives "Dictionnaire 12000 mots de 2 à 15 lettres,
// avec définitions.".
QString texteTitreDico(qint32 nombreMots)
{
    return QStringLiteral("Dictionnaire ") + QString::number(nombreMots) +
           QStringLiteral(" mots de 2 à 15 lettres, avec définitions.");
}

QString phraseValide(const QString& motMajuscules)
{
    // The word is set between two pairs of apostrophes, as "Le mot ''CHAT'' est valide au
    // scrabble."; the lookup gives it only to a word whose record is not marked "NOT".
    return QStringLiteral("Le mot ''") + motMajuscules + QStringLiteral("'' est valide au scrabble.");
}

QString messageSansDefinition(int longMaxDef)
{
    // The lookup shows this only for a word longer than longMaxDef that has an empty definition;
    // with 12 the text ends "de plus de 12 lettres.".
    return QStringLiteral("Ce mot existe mais il n'y a pas actuellement de définition pour les mots de plus de ") +
           QString::number(longMaxDef) + QStringLiteral(" lettres.");
}

QString messageFichierIntrouvable(int code, const QString& sautLigne)
{
    // The code, then the line break, then the sentence; messageLecture chooses this text only when
    // the code is that of a missing file.
    return QStringLiteral("Erreur ") + QString::number(code) + sautLigne +
           QStringLiteral("Le fichier des définitions des mots est introuvable.");
}

QString messageFichierIllisible(int code, const QString& sautLigne)
{
    return QStringLiteral("Erreur ") + QString::number(code) + sautLigne +
           QStringLiteral("Le fichier des définitions des mots ne peut pas être lu.");
}

QString messageFichierEndommage(const QString& sautLigne)
{
    return QStringLiteral("Le fichier des définitions des mots est endommagé.") + sautLigne +
           QStringLiteral("Les définitions ne peuvent pas être lues.");
}

QString messageNonAdmis(const QString& motSaisi, const QString& sautLigne)
{
    const QString& s = sautLigne;
    // The break written twice before "Le mot" leaves a blank line, and the word keeps the case it
    // was typed in.
    return QStringLiteral("Le choix des mots admis dans les tournois de") + s +
           QStringLiteral("scrabble obéit à des règles très précises.") + s +
           QStringLiteral("Il existe des milliers de mots, ne sont admis que") + s +
           QStringLiteral("ceux qui figurent dans la partie noms communs") + s +
           QStringLiteral("des différents dictionnaires de langue française.") + s + s + QStringLiteral("Le mot ") +
           motSaisi + QStringLiteral(" existe mais n'est pas admis") + s + QStringLiteral("au jeu de scrabble.");
}

QString texteCopie(const QString& mot, const QString& nature, const QString& definition, const QString& sautLigne)
{
    // The parentheses are written even when the part of speech is empty, giving "MOT: ()
    // definition".
    return mot + QStringLiteral(": (") + nature + QStringLiteral(") ") + definition + sautLigne + TexteDico::Source;
}
