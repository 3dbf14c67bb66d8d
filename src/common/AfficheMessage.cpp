// Lexiparc — GPL-3.0-or-later.
#include "common/AfficheMessage.h"

// The box reads its text back from MsgTexte and takes whatever MsgTitre holds at the call, so the
// title must be set beforehand.
int afficheMessage(AppContext& ctx, QWidget* parent, const QString& texte, Platform::Icon icon,
                   Platform::Buttons buttons, int defaultButton)
{
    Module& m = ctx.module;
    m.MsgTexte = texte;
    m.MsgReponse = ctx.platform.messageBox(parent, m.MsgTexte, m.MsgTitre, icon, buttons, defaultButton);
    return m.MsgReponse;
}
