// Lexiparc — GPL-3.0-or-later.
#include "common/InternalError.h"

#include "common/AfficheMessage.h"

QString texteErreurInterne(const QString& saut, const QString& code, const RuntimeError& e)
{
    // For example, code "A1" and number 5 end the text with "Erreur interne A1 - 5", after the
    // description, seventeen spaces and SautLigne.
    return e.description() + QString(17, u' ') + saut + QStringLiteral("Erreur interne ") + code +
           QStringLiteral(" - ") + QString::number(e.number());
}

void SignaleErreurInterne(AppContext& ctx, QWidget* parent, const QString& code, const RuntimeError& e)
{
    Module& m = ctx.module;
    // The number and code stay in the module after the box closes.
    m.ErrNumero = e.number();
    m.ErrCode = code;
    afficheMessage(ctx, parent, texteErreurInterne(m.SautLigne, code, e), Platform::Icon::Critical);
}
