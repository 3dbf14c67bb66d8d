// Lexiparc — GPL-3.0-or-later.
#pragma once

#include <QString>

// The texts of the crossword window.

// The message of a character refused in a box.
inline constexpr const char16_t* kTexteCaracteresAutorises =
    u"Seuls les caractères ''ABCDEF.....Z'' sont autorisés.      ";
// The message of the first word copied.
inline constexpr const char16_t* kTexteMotCopie = u"Le mot sélectionné a été copié dans le presse-papier.      ";

// The message of a pattern with more jokers than its length allows.
QString messageTropDeJokers(const QString& saut);
