// Lexiparc — GPL-3.0-or-later.
#pragma once

#include "common/AppContext.h"

#include <QClipboard>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QContextMenuEvent;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

// The one way text gets into a letter box. Every text the user brings in passes here before
// the box takes it, told apart by how it came:
// - a typed key (a dead key or a compose sequence, which give one character, counts as one):
//   the A-to-Z key filter when the box has it; otherwise the box's change handler judges it;
// - a text that comes in at once (a paste by the keyboard, the menu or the mouse's middle
//   button, a drop, several characters committed by an input method): the word it spells,
//   folded as the word list folds it, or nothing at all when the word holds a character the
//   box refuses (with the box's message) or does not fit in the box (texteColle).
// What the program itself writes into the box is its own business and is not checked here.
// It also tells when the box loses the focus.
class SaisieLettres : public QObject {
    Q_OBJECT
public:
    struct Regle {
        int longueurMax = 0;                // the box's limit; 0 for none
        bool filtreAZ = false;              // typed keys go through the A-to-Z key filter
        bool (*admis)(char32_t) = nullptr;  // the characters a text that comes in at once may hold
    };
    // The box's message for a refused character (the character's code); empty: refused silently.
    using Refus = std::function<void(char32_t)>;

    SaisieLettres(QLineEdit* box, Regle regle, Refus refus);
    // A box of letters A to Z of at most `longueurMax` characters, whose refused characters
    // show the invalid-character message.
    static SaisieLettres* lettresAZ(AppContext& ctx, QLineEdit* box, int longueurMax);

signals:
    void focusPerdu(Qt::FocusReason raison);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool touche(QKeyEvent* event);
    bool commit(QInputMethodEvent* event);
    bool depot(QDropEvent* event);
    bool menu(QContextMenuEvent* event);
    void colle(QClipboard::Mode mode);
    // What goes in of a text that comes in at once, or nothing when it is refused whole; the
    // text replaces the selection unless it is dropped.
    std::optional<QString> entree(const QString& texte, bool remplaceSelection = true);
    void refuse(char32_t c);

    QLineEdit* box_;
    Regle regle_;
    Refus refus_;
};
