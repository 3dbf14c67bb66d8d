// Lexiparc — GPL-3.0-or-later.
#pragma once

#include "common/AppContext.h"

class QWidget;

// A message box of the program: its text becomes MsgTexte, it shows with the title MsgTitre,
// and its answer is kept in MsgReponse and returned.
int afficheMessage(AppContext& ctx, QWidget* parent, const QString& texte, Platform::Icon icon,
                   Platform::Buttons buttons = Platform::Buttons::Ok, int defaultButton = 1);
