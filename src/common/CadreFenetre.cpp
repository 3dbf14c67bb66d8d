// Lexiparc — GPL-3.0-or-later.
#include "common/CadreFenetre.h"

#include "common/AppContext.h"

#include <QMdiSubWindow>
#include <QWidget>

QWidget* frameOf(QWidget* w)
{
    // A window shown inside the main frame has a QMdiSubWindow as parent, and closing must act on
    // that holder rather than the inner widget.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        return sub;
    return w;
}

void fermeFenetre(QWidget* window)
{
    // A null window does nothing.
    if (window)
        frameOf(window)->close();
}

void DeplaceFenetre(AppContext& ctx, QWidget* window)
{
    ctx.platform.dragWindow(window);
}
