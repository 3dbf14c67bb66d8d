// Lexiparc — GPL-3.0-or-later.
#pragma once

#include <QObject>
#include <QPointer>

class QFocusEvent;
class QKeyEvent;
class QListWidget;
class QWidget;

// With no row selected, the Down key selects the first row of a list. A list given the focus
// makes its first row current without selecting it, so Down would otherwise go straight to
// the second row. True when the key was taken.
bool premiereLigneAuClavier(QListWidget* liste, const QKeyEvent* event);

// True when the keyboard focus is in `window`, or, while no window of the program has the
// focus, when `window` is the one the main frame holds active: giving the focus to one of its
// controls then brings no other window to the front.
bool focusDansFenetre(QWidget* window);

// The one rule for the handlers of a control receiving or losing the focus: they run when the
// focus moves from one control to another inside the window, not when it only leaves the
// window and comes back: a message box, a pop-up menu, another window of the program or
// another program, a click on the window's own frame. The focus that the window loses while
// it is disabled (during a search) is not lost by the control, and when the program gives it
// back, the control receives it anew.
class SuiviFocus : public QObject {
public:
    // Follows the focus for `fenetre` (a window of the program, inside the main frame or not);
    // a child of it.
    explicit SuiviFocus(QWidget* fenetre);

    // For a FocusIn event of a control of the window: true when the control receives the focus
    // anew, false when the focus comes back to it with its window.
    bool recoitFocus(const QWidget* control, const QFocusEvent& event) const;
    // For a FocusOut event of a control of the window, given its reason: true when the control
    // loses the focus to another control of its window.
    bool perdFocus(Qt::FocusReason raison) const;

private:
    bool dansFenetre(const QWidget* w) const;
    void changement(QWidget* avant, QWidget* apres);

    QWidget* fenetre_;
    QPointer<QWidget> dernier_;  // the last control of the window that had the focus
    bool sorti_ = false;         // the focus has left the window since
};
