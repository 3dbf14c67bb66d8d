// Lexiparc — GPL-3.0-or-later.
// What the window tests share: the shared state, the word tables and a recording platform
// behind one context, put back to a fresh state before each test; the texts of lists and
// controls; a paste through a text box's own menu.
#pragma once

#include "common/AppContext.h"
#include "common/Module.h"
#include "data/InitialiseModule.h"
#include "data/WordData.h"
#include "platform/FakePlatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStringList>

// The rows of a list box, top to bottom.
inline QStringList rows(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The items of a combo box's list, in order.
inline QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Pastes into a text box through its own menu, the one the right mouse button shows; false
// when the menu has no paste entry.
inline bool colleParLeMenu(QWidget* box)
{
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(box, &clic);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    // The entry shows its shortcut after a tab.
    const QString raccourci = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* colle = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().endsWith(raccourci))
            colle = a;
    menu->close();
    if (colle)
        colle->trigger();
    return colle;
}

// The text a control shows: a label's, a button's or a box's caption, a frame's title, a text
// box's text; a window's title for anything else.
inline QString caption(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (auto* t = qobject_cast<const QLineEdit*>(w))
        return t->text();
    return w->windowTitle();
}

// The shared state as the start screen leaves it on a first run: CR LF line breaks, the
// message title and the default colours of the frame and its tool bar.
inline Module testModule()
{
    Module m;
    m.SautLigne = QStringLiteral("\r\n");
    m.MsgTitre = QStringLiteral("Lexiparc");
    m.OptCouleurMDI = QStringLiteral("&HFFFFFF");
    m.OptCouleurBar = QStringLiteral("&HE0E0E0");
    return m;
}

// The shared state as the start leaves it for the real windows: filled as the start screen
// fills it (the program's folder being the sources' resources, where the definitions file
// lies), the version, and the first run's options.
inline Module startModule()
{
    Module m = testModule();
    initialiseModule(m, QStringLiteral(LEXIPARC_SOURCE_DIR "/resources"), QString::fromLatin1(kVersionText));
    m.VersionProg = QString::fromLatin1(kVersionText);
    m.OptChargeAnag = 1;
    m.OptChargeSyno = 1;
    return m;
}

// A window test derives from it (after QObject) and calls reset() first in its init().
// P is the recording platform: FakePlatform or a test's own kind of it.
template <class P = FakePlatform>
struct WindowFixture {
    Module module_;
    WordData words_;
    P platform_;
    AppContext ctx_{module_, words_, platform_};

    // A fresh state: the given shared state, empty word tables, a platform that has recorded
    // nothing and answers as it does by default.
    void reset(const Module& module = testModule())
    {
        module_ = module;
        words_ = WordData{};
        platform_ = P{};
    }

    // The state in which the real windows of the tool bar open: the shared state as the start
    // leaves it, the word data counted as loaded (the tables stay empty unless the test fills
    // them). The platform is left as it is.
    void setStartState()
    {
        module_ = startModule();
        words_.AnaLoaded = 1;
        words_.SynoLoaded = 1;
    }
};
