// Lexiparc — GPL-3.0-or-later.
#pragma once

#include <QString>

// The texts of the anagram window.

// The caption beside the joker's tick box, as the box is unticked or ticked.
inline constexpr const char16_t* kTexteAjouterJoker = u"Ajouter un joker";
inline constexpr const char16_t* kTexteSupprimerJoker = u"Supprimer le joker";
// The information line while a search runs.
inline constexpr const char16_t* kTexteRechercheEnCours = u"Recherche en cours...";
// The message of a search with more than one joker.
inline constexpr const char16_t* kTexteUnSeulJoker = u"Attention, un seul joker est autorisé.";

// The message of a joker added to a word that already has the most letters.
QString messageJokerImpossible(const QString& saut);
// The message of a search asked while the anagram data is not loaded.
QString messageBaseNonChargee(const QString& saut);
// The question asked before a search of more than 11 letters with a joker.
QString messageRechercheLente(const QString& saut);
