// Lexiparc — GPL-3.0-or-later.
#pragma once

#include <QString>

// The texts of the dictionary and Scrabble check windows.

// Texts of the labels and messages.
namespace TexteDico {
inline const QString Existe = QStringLiteral("Ce mot existe dans le dictionnaire.");
inline const QString PasDeDefinition = QStringLiteral("Pas de définition pour ce mot.");
inline const QString Inexistant = QStringLiteral("Ce mot n'existe pas dans le dictionnaire.");
inline const QString NonAdmisDico = QStringLiteral("Ce mot existe mais n'est pas admis dans les tournois de scrabble.");
inline const QString NonAdmisScrabble = QStringLiteral("Ce mot n'est pas admis dans les tournois de scrabble.");
inline const QString Attente = QStringLiteral("Recherche en cours, patientez...");
inline const QString Invite = QStringLiteral("Entrez un mot dans la zone de texte");
inline const QString Rapporte = QStringLiteral("Ce mot rapporte");
inline const QString Points = QStringLiteral("points au scrabble.");
inline const QString Copie1 = QStringLiteral("Copier le mot et sa définition");
inline const QString Copie2 = QStringLiteral("dans le presse-papier.");
inline const QString CopieFaite = QStringLiteral("Le mot et sa définition ont été copiés dans le presse-papier.");
// The last line of a copied definition.
inline const QString Source = QStringLiteral("Extrait du dictionnaire du programme Lexiparc.");
// The definition shown for a word of the list whose record cannot be read.
inline const QString DefinitionIllisible = QStringLiteral("La définition de ce mot n'a pas pu être lue.");
}

// "Dictionnaire N mots de 2 à 15 lettres, avec définitions."
QString texteTitreDico(qint32 nombreMots);
// "Le mot ''WORD'' est valide au scrabble."
QString phraseValide(const QString& motMajuscules);
// The no-definition text for a long word.
QString messageSansDefinition(int longMaxDef);
// "Erreur " & code & line break & "Le fichier des définitions des mots est introuvable."
QString messageFichierIntrouvable(int code, const QString& sautLigne);
// "Erreur " & code & line break & "Le fichier des définitions des mots ne peut pas être lu."
QString messageFichierIllisible(int code, const QString& sautLigne);
// "Le fichier des définitions des mots est endommagé." & line break & what it means.
QString messageFichierEndommage(const QString& sautLigne);
// The explanation behind the information image, for the word as typed.
QString messageNonAdmis(const QString& motSaisi, const QString& sautLigne);
// The copied text: word, part of speech in parentheses, definition, then the source line.
QString texteCopie(const QString& mot, const QString& nature, const QString& definition, const QString& sautLigne);
