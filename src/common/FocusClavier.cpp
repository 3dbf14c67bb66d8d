// Lexiparc — GPL-3.0-or-later.
#include "common/FocusClavier.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

bool premiereLigneAuClavier(QListWidget* liste, const QKeyEvent* event)
{
    if (event->key() != Qt::Key_Down || event->modifiers() != Qt::NoModifier || liste->count() == 0 ||
        !liste->selectedItems().isEmpty())
        return false;
    liste->setCurrentRow(0);
    return true;
}

bool focusDansFenetre(QWidget* window)
{
    if (const QWidget* focus = QApplication::focusWidget())
        return focus == window || window->isAncestorOf(focus);
    for (QWidget* w = window; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub->mdiArea() && sub->mdiArea()->currentSubWindow() == sub;
    return true;
}

namespace {
// Qt gives the focus for these reasons only to the control that had it before: its window is
// active again (after a message box, another program), a pop-up menu has closed.
bool raisonDeRetour(Qt::FocusReason raison)
{
    return raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason;
}
}

SuiviFocus::SuiviFocus(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre)
{
    connect(qApp, &QApplication::focusChanged, this, &SuiviFocus::changement);
}

bool SuiviFocus::dansFenetre(const QWidget* w) const
{
    return w && (w == fenetre_ || fenetre_->isAncestorOf(w));
}

// Told after the focus events of the change: the state describes the focus before the event
// being handled.
void SuiviFocus::changement(QWidget* avant, QWidget* apres)
{
    if (dansFenetre(apres)) {
        dernier_ = apres;
        sorti_ = false;
    } else if (dansFenetre(avant) && fenetre_->isEnabled()) {
        sorti_ = true;
    }
}

bool SuiviFocus::recoitFocus(const QWidget* control, const QFocusEvent& event) const
{
    if (raisonDeRetour(event.reason()))
        return false;
    // The window's frame gives the focus back to the control that had it (a click on its title
    // bar, the window activated again inside the main frame).
    return !(sorti_ && dernier_ == control);
}

bool SuiviFocus::perdFocus(Qt::FocusReason raison) const
{
    // The focus has already moved when the control is told.
    return fenetre_->isEnabled() && !raisonDeRetour(raison) && dansFenetre(QApplication::focusWidget());
}
