// Lexiparc — GPL-3.0-or-later.
#include "common/SiteProgramme.h"

#include "common/AppContext.h"

#include <QWidget>

void OuvreSiteProgramme(AppContext& ctx, QWidget* foc)
{
    // Focus moves first; openUrl's result is dropped, so a failed launch changes nothing here.
    if (foc)
        foc->setFocus();
    ctx.platform.openUrl(QString::fromLatin1(kSiteProgramme));
}
