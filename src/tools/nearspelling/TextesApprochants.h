// Lexiparc — GPL-3.0-or-later.
#pragma once

#include <QString>

// The texts of the near-spelling window.

// The information line while a search runs, and after a search that failed.
inline constexpr const char16_t* kTexteAttenteApprochants = u"Recherche en cours, patientez...";
inline constexpr const char16_t* kTexteErreurApprochants = u"Erreur programme.";

// The two notes beside the options: what the tool does, and how the precision weighs.
QString texteInfoApprochants(const QString& saut);
QString texteNoteApprochants(const QString& saut);
