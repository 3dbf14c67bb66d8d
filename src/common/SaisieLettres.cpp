// Lexiparc — GPL-3.0-or-later.
#include "common/SaisieLettres.h"

#include "common/AfficheMessage.h"
#include "common/RegleSaisie.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace {
// The number of characters of a text, a character outside the Basic Multilingual Plane
// counting once.
qsizetype caracteres(QStringView texte)
{
    qsizetype n = 0;
    for (const QChar c : texte)
        n += c.isLowSurrogate() ? 0 : 1;
    return n;
}

char32_t premier(QStringView texte)
{
    const auto ucs4 = texte.toUcs4();
    return ucs4.isEmpty() ? 0 : ucs4.first();
}
}

SaisieLettres::SaisieLettres(QLineEdit* box, Regle regle, Refus refus)
    : QObject(box), box_(box), regle_(regle), refus_(std::move(refus))
{
    if (regle_.longueurMax > 0)
        box->setMaxLength(regle_.longueurMax);
    box->installEventFilter(this);
}

SaisieLettres* SaisieLettres::lettresAZ(AppContext& ctx, QLineEdit* box, int longueurMax)
{
    return new SaisieLettres(box, {longueurMax, true, lettreAZ}, [&ctx, box](char32_t) {
        afficheMessage(ctx, box->window(), messageCaractereNonValide(ctx.module.SautLigne),
                       Platform::Icon::Information);
    });
}

void SaisieLettres::refuse(char32_t c)
{
    if (refus_)
        refus_(c);
}

std::optional<QString> SaisieLettres::entree(const QString& texte, bool remplaceSelection)
{
    const int longueur = int(box_->text().size() - (remplaceSelection ? box_->selectedText().size() : 0));
    const TexteColle r = texteColle(texte, regle_.admis, regle_.longueurMax > 0 ? regle_.longueurMax - longueur : -1);
    if (r.refuse)
        refuse(r.refuse);
    return r.mot;
}

void SaisieLettres::colle(QClipboard::Mode mode)
{
    const QString texte = QGuiApplication::clipboard()->text(mode);
    if (texte.isEmpty())
        return;
    if (const auto mot = entree(texte))
        box_->insert(*mot);
}

bool SaisieLettres::touche(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        if (!box_->isReadOnly())
            colle(QClipboard::Clipboard);
        return true;
    }
    const QString text = event->text();
    // Keys without a character (arrows, shortcuts) and control characters pass.
    if (!regle_.filtreAZ || text.isEmpty() || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
        event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Undo))
        return false;
    switch (FiltreSaisieAZ(text.at(0), int(box_->text().size()), regle_.longueurMax)) {
    case FiltreResultat::Passe: return false;
    case FiltreResultat::Refuse: return true;
    case FiltreResultat::RefuseMessage: refuse(premier(text)); return true;
    }
    return false;
}

// Text committed by an input method. One character is a typed key (a dead key and its
// letter, a compose sequence); several come in at once. The box gets the same event with
// what it takes of the text, its other parts (the text being composed) kept.
bool SaisieLettres::commit(QInputMethodEvent* event)
{
    const QString texte = event->commitString();
    if (texte.isEmpty())
        return false;
    QString garde;
    if (caracteres(texte) == 1) {
        if (!regle_.filtreAZ)
            return false;
        switch (FiltreSaisieAZ(texte.at(0), int(box_->text().size()), regle_.longueurMax)) {
        case FiltreResultat::Passe: return false;
        case FiltreResultat::Refuse: break;
        case FiltreResultat::RefuseMessage: refuse(premier(texte)); break;
        }
    } else {
        const auto mot = entree(texte);
        if (mot == texte)
            return false;
        garde = mot.value_or(QString());
    }
    QInputMethodEvent reste(event->preeditString(), event->attributes());
    reste.setCommitString(garde, event->replacementStart(), event->replacementLength());
    QCoreApplication::sendEvent(box_, &reste);
    return true;
}

// A drop: the box takes the same drop with what it takes of the text.
bool SaisieLettres::depot(QDropEvent* event)
{
    // Text moved inside the box is its own.
    const QMimeData* donnees = event->mimeData();
    if (!donnees || !donnees->hasText() || event->source() == box_)
        return false;
    const QString texte = donnees->text();
    const auto mot = entree(texte, false);
    if (mot == texte)
        return false;
    if (!mot) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return true;
    }
    QMimeData garde;
    garde.setText(*mot);
    QDropEvent autre(event->position(), event->possibleActions(), &garde, event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(box_, &autre);
    event->setDropAction(autre.dropAction());
    event->setAccepted(autre.isAccepted());
    return true;
}

// The box's own menu, whose paste goes through here.
bool SaisieLettres::menu(QContextMenuEvent* event)
{
    QMenu* m = box_->createStandardContextMenu();
    if (!m)
        return false;
    // The menu's entry is connected by the slot's name.
    for (QAction* a : m->actions())
        if (disconnect(a, SIGNAL(triggered()), box_, SLOT(paste())) ||
            disconnect(a, &QAction::triggered, box_, &QLineEdit::paste))
            connect(a, &QAction::triggered, this, [this] { colle(QClipboard::Clipboard); });
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->popup(event->globalPos());
    return true;
}

bool SaisieLettres::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: return touche(static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod: return commit(static_cast<QInputMethodEvent*>(event));
    case QEvent::Drop: return depot(static_cast<QDropEvent*>(event));
    case QEvent::ContextMenu: return menu(static_cast<QContextMenuEvent*>(event));
    case QEvent::MouseButtonRelease: {
        // The X11 selection pasted by the middle button.
        const auto* souris = static_cast<QMouseEvent*>(event);
        if (souris->button() != Qt::MiddleButton || box_->isReadOnly() ||
            !QGuiApplication::clipboard()->supportsSelection())
            return false;
        box_->deselect();
        colle(QClipboard::Selection);
        return true;
    }
    case QEvent::FocusOut: emit focusPerdu(static_cast<QFocusEvent*>(event)->reason()); return false;
    default: return false;
    }
}
