// Lexiparc — GPL-3.0-or-later.
#pragma once

#include "about/Frm20About.h"
#include "app/Frm04Options.h"
#include "app/MDI.h"
#include "tools/anagrams/Frm11Ana.h"
#include "tools/crossword/Frm13MotCroix.h"
#include "tools/dictionary/Frm10Dico.h"
#include "tools/dictionary/Frm15Scrabble.h"
#include "tools/nearspelling/Frm16Approchant.h"
#include "tools/postcodes/Frm14CD.h"
#include "tools/synonyms/Frm12Syno.h"

#include <utility>

// Opens the frame's window of class W, or gives it the focus, as its tool-bar button does.
template <class W>
QWidget* ouvreFenetre(MDI& mdi)
{
    return mdi.OuvreOutil<W>();
}

// The windows that the main frame's tool bar opens, by object name; all but the about box
// open at the cascade position.
inline const std::pair<const char*, QWidget* (*)(MDI&)> kFenetres[] = {
    {"Frm10Dico", &ouvreFenetre<Frm10Dico>},   {"Frm15Scrabble", &ouvreFenetre<Frm15Scrabble>},
    {"Frm11Ana", &ouvreFenetre<Frm11Ana>},     {"Frm13MotCroix", &ouvreFenetre<Frm13MotCroix>},
    {"Frm12Syno", &ouvreFenetre<Frm12Syno>},   {"Frm16Approchant", &ouvreFenetre<Frm16Approchant>},
    {"Frm14CD", &ouvreFenetre<Frm14CD>},       {"Frm04Options", &ouvreFenetre<Frm04Options>},
    {"Frm20About", &ouvreFenetre<Frm20About>},
};
