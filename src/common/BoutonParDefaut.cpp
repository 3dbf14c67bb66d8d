// Lexiparc — GPL-3.0-or-later.
#include "common/BoutonParDefaut.h"

#include <QKeyEvent>
#include <QPushButton>

bool presseBoutonParDefaut(const QKeyEvent* event, QPushButton* bouton)
{
    // Only Return or keypad Enter on a button that is both default and enabled counts; any other
    // case leaves the event untouched.
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) || !bouton->isDefault() ||
        !bouton->isEnabled())
        return false;
    bouton->click();
    return true;
}
