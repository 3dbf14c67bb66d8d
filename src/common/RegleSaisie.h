// Lexiparc — GPL-3.0-or-later.
#pragma once

#include <QChar>
#include <QString>
#include <optional>

// What the A-to-Z key filter does with one typed character.
enum class FiltreResultat {
    Passe,          // a control character, or a letter while there is room
    RefuseMessage,  // not a letter A to Z (in upper case): refused with the invalid-character message
    Refuse,         // a letter while the box already holds the maximum length or more
};

// The key filter of the A-to-Z text boxes: control keys pass; any other key whose upper case
// is not a letter A to Z is refused with the invalid-character message; a letter is refused
// without a message once the box holds `longueurMax` characters or more, whatever is selected.
FiltreResultat FiltreSaisieAZ(QChar typed, int longueurActuelle, int longueurMax);

// A letter A to Z, either case.
bool lettreAZ(char32_t c);

// What a letter box takes of a text that comes in at once (pasted, dropped, or several
// characters committed by an input method): the word it spells as the word list writes it
// (plieMot), without the blanks at both ends, or nothing. The text is refused whole when the
// word holds a character that `admis` refuses (`refuse` names the first one, a character
// outside the Basic Multilingual Plane counting as one), when it is longer than the `place`
// left in the box (a negative place: no limit), or when no character is left.
struct TexteColle {
    std::optional<QString> mot;
    char32_t refuse = 0;  // 0 when the text was refused for its length or for being empty
};
TexteColle texteColle(QStringView texte, bool (*admis)(char32_t), int place);

// "Caractère non valide." & line break & "Seules les lettres de A à Z, sans accent, sont acceptées."
QString messageCaractereNonValide(const QString& sautLigne);
