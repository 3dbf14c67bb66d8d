// Lexiparc — GPL-3.0-or-later.
// The dictionary and Scrabble check windows, driven headless on the test word list.
#include "WindowFixture.h"

#include "app/MDI.h"
#include "common/Colors.h"
#include "data/Records.h"
#include "platform/QtPlatform.h"
#include "tools/dictionary/Frm10Dico.h"
#include "tools/dictionary/Frm15Scrabble.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {
// Directory of the test data with its trailing slash, so a file name is appended directly, as in
// kData + "DICO".
const QString kData = QStringLiteral(LEXIPARC_TEST_DATA "/dictionary/");
const QString kCRLF = QStringLiteral("\r\n");

// Reads the WindowText role of the label's own palette, the color its text is drawn in; tests
// compare it with colorFromNumber values.
QColor textColor(const QLabel* l)
{
    return l->palette().color(QPalette::WindowText);
}

// Records when a label is shown and hidden, in milliseconds from its start.
class VisibilityLog : public QObject {
public:
    // The clock starts here, so every recorded time counts from the moment the log is made. Times
    // are only meaningful if the log is built just as the watched activity starts.
    explicit VisibilityLog(QWidget* w)
    {
        w->installEventFilter(this);
        clock.start();
    }
    // One entry per Show or Hide event, in the order they arrive: true for shown, false for
    // hidden, with the elapsed milliseconds.
    QList<QPair<bool, qint64>> changes;
    QElapsedTimer clock;

protected:
    // Returns false so the label still gets every event; only Show and Hide are recorded, and all
    // other events pass through untouched.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
            changes.append({e->type() == QEvent::Show, clock.elapsed()});
        return false;
    }
};
}

// Uses the fixture's ctx_, module_, words_, platform_ and reset(). mots_ holds the test word list,
// read once and handed back to words_ before each test.
class TestDictionaryWindows : public QObject, WindowFixture<> {
    Q_OBJECT
    QStringList mots_;

    // Builds the window on the fixture context, then shows and activates it. It then gives TxtCtrl
    // the focus, so key clicks reach the text box and CmdCtrl can take the default role. The
    // unique_ptr destroys the window when the test function returns.
    template <class W>
    std::unique_ptr<W> open()
    {
        auto w = std::make_unique<W>(ctx_);
        w->show();
        w->activateWindow();
        w->TxtCtrl->setFocus();
        return w;
    }
    // Sets the text without key events, clicks CmdCtrl, then polls until TimCherche has stopped
    // and LblD is hidden. Both must hold: the lookup is only over once the waiting label has gone.
    template <class W>
    void search(W& w, const QString& word)
    {
        w.TxtCtrl->setText(word);
        QTest::mouseClick(w.CmdCtrl, Qt::LeftButton);
        QTRY_VERIFY(!w.TimCherche->isActive() && w.LblD->isHidden());
    }

private slots:
    // Reads the DICO word list a single time for the whole run; splitRecords turns the file into
    // the list kept in mots_.
    void initTestCase()
    {
        QFile f(kData + QStringLiteral("DICO"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        mots_ = splitRecords(f.readAll());
    }
    // Runs before each test. reset() restores the fixture first, so the word list and module
    // settings below must be set again after it. NbMots 16 is the count shown by LblA in dicoLoad.
    void init()
    {
        reset();
        words_.DicoWords = mots_;
        module_.FichierDef = kData + QStringLiteral("definitions.ret");
        module_.LongMaxDef = 12;
        module_.NbMots = 16;
    }

    // ---- the dictionary window ----
    void dicoLoad()
    {
        // PosGauche is preset so the load can be checked: the window is expected to raise it to
        // 1800 and sit at (120, 120). The Scrabble test expects 600 with (40, 40), the same ratio
        // of 15.
        module_.PosGauche = 1200;
        auto w = open<Frm10Dico>();
        QCOMPARE(module_.PosGauche, qint16(1800));
        QCOMPARE(w->pos(), QPoint(120, 120));
        QCOMPARE(w->windowTitle(), QStringLiteral("Le dictionnaire"));
        // The "16 mots" comes from NbMots set in init; the 15-letter bound is the one dicoLimit
        // checks.
        QCOMPARE(w->LblA->text(), QStringLiteral("Dictionnaire 16 mots de 2 à 15 lettres, avec définitions."));
        QCOMPARE(w->LblD->text(), QStringLiteral("Entrez un mot dans la zone de texte"));
        QVERIFY(!w->CmdCtrl->isEnabled());
        QVERIFY(!w->CmdCop->isEnabled());
        // At load the copy label is grey (0xC0C0C0), as after a lookup with nothing to copy; after
        // a word with a definition LblCop2 is black (0).
        QCOMPARE(textColor(w->LblCop1), colorFromNumber(0xC0C0C0));
        // LblDef4 sits at the height of LblDef1; an absent word shows LblDef4 while LblDef1 is
        // hidden.
        QCOMPARE(w->LblDef4->y(), w->LblDef1->y());
        // Still set at load; dicoCopy shows that only the first copy gives a message.
        QVERIFY(w->PremiereCopie);
    }

    // Each row gives the key code, the text the key event carries, whether the invalid-character
    // message is expected, and the box text afterwards. "é" uses key 0 since it has no key code of
    // its own.
    void dicoFilter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("after");
        // Refused characters leave "ab" as it was; a lower-case letter is kept as typed, not
        // turned to capitals.
        QTest::newRow("accented letter") << 0 << QStringLiteral("é") << true << "ab";
        QTest::newRow("digit") << int(Qt::Key_5) << "5" << true << "ab";
        QTest::newRow("blank") << int(Qt::Key_Space) << " " << true << "ab";
        QTest::newRow("lower-case letter stays") << int(Qt::Key_C) << "c" << false << "abc";
        // With the cursor at the end of "ab", backspace removes "b", while delete finds nothing
        // after the cursor and changes nothing.
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << false << "a";
        QTest::newRow("delete") << int(Qt::Key_Delete) << QString(QChar(0x7f)) << false << "ab";
        // Enter changes no text; it is not reported as invalid either.
        QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << false << "ab";
    }
    // Every row types "ab" first, so the cursor is at the end when the single key under test
    // arrives.
    void dicoFilter()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, message);
        QFETCH(QString, after);
        auto w = open<Frm10Dico>();
        QTest::keyClicks(w->TxtCtrl, QStringLiteral("ab"));
        // The explicit text argument makes the widget see exactly the given character, even where
        // the key code alone would produce none.
        QTest::sendKeyEvent(QTest::KeyAction::Click, w->TxtCtrl, Qt::Key(key), text, Qt::NoModifier);
        QCOMPARE(w->TxtCtrl->text(), after);
        // Refusals are counted on the fake platform: exactly one message for a refused character,
        // none otherwise.
        QCOMPARE(platform_.messages.size(), message ? 1 : 0);
        if (message) {
            QCOMPARE(
                platform_.messages[0].text,
                QStringLiteral("Caractère non valide.\r\nSeules les lettres de A à Z, sans accent, sont acceptées."));
            QCOMPARE(platform_.messages[0].icon, Platform::Icon::Information);
            QCOMPARE(platform_.messages[0].title, QStringLiteral("Lexiparc"));
        }
    }

    // Text that comes in without its own key presses. A dead key or a compose sequence gives
    // one character, taken as typed. A paste by the keyboard or the menu, or a word committed
    // by an input method, goes in as the word it spells with its accents folded, or not at all:
    // a character the box refuses is reported once, a word past the limit is refused silently.
    void dicoTextNotTyped_data()
    {
        // source selects how the text arrives: "commit" as an input-method event, "ctrl+v" as a
        // keyboard paste, "menu" as a paste from the context menu. avant is typed first, texte is
        // committed or pasted, apres is the expected box text.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<bool>("message");
        QTest::newRow("dead key: ê") << "commit"
                                     << "f"
                                     << "ê"
                                     << "f" << true;
        QTest::newRow("dead key then blank: ^") << "commit"
                                                << "f"
                                                << "^"
                                                << "f" << true;
        QTest::newRow("input method letter") << "commit"
                                             << "f"
                                             << "e"
                                             << "fe" << false;
        // The box already holds 15 letters, so a 16th committed one is refused without a message.
        QTest::newRow("input method, 16th letter") << "commit"
                                                   << "abcdefghijklmno"
                                                   << "e"
                                                   << "abcdefghijklmno" << false;
        // Accents are folded before the word goes in: "éléphant" becomes "elephant", appended
        // after "f".
        QTest::newRow("input method word") << "commit"
                                           << "f"
                                           << "éléphant"
                                           << "felephant" << false;
        QTest::newRow("Ctrl+V été") << "ctrl+v"
                                    << ""
                                    << "été"
                                    << "ete" << false;
        // A trailing blank or line end does not refuse the paste; it is dropped and the letters go
        // in.
        QTest::newRow("Ctrl+V trailing blank") << "ctrl+v"
                                               << ""
                                               << "maison "
                                               << "maison" << false;
        QTest::newRow("Ctrl+V letters") << "ctrl+v"
                                        << "ab"
                                        << "Chat"
                                        << "abChat" << false;
        QTest::newRow("Ctrl+V line end dropped") << "ctrl+v"
                                                 << ""
                                                 << "chat\n"
                                                 << "chat" << false;
        // 12 letters plus 6 would make 18, past 15, so the whole paste is refused, not cut to the
        // letters that fit.
        QTest::newRow("menu paste, letters past the limit") << "menu"
                                                            << "abcdefghijkl"
                                                            << "mnopqr"
                                                            << "abcdefghijkl" << false;
        // The refused "-" is reported, and "x" does not go in either, though 14 + 1 letters would
        // fit.
        QTest::newRow("menu paste, refused character then letter") << "menu"
                                                                   << "abcdefghijklmn"
                                                                   << "-x"
                                                                   << "abcdefghijklmn" << true;
        // Nothing in "12" is a letter: one message, and the text stays "ab".
        QTest::newRow("menu paste, nothing to let in") << "menu"
                                                       << "ab"
                                                       << "12"
                                                       << "ab" << true;
    }
    void dicoTextNotTyped()
    {
        QFETCH(QString, source);
        QFETCH(QString, avant);
        QFETCH(QString, texte);
        QFETCH(QString, apres);
        QFETCH(bool, message);
        auto w = open<Frm10Dico>();
        QTest::keyClicks(w->TxtCtrl, avant);
        // The spy is attached after avant is typed, so it counts only changes caused by the commit
        // or paste. When apres equals avant, no textChanged at all is allowed, so a refused paste
        // may not pass through an intermediate text.
        QSignalSpy changes(w->TxtCtrl, &QLineEdit::textChanged);
        if (source == u"commit") {
            QInputMethodEvent commit;
            commit.setCommitString(texte);
            // sendEvent delivers the commit synchronously to the text box, with no preedit text.
            QApplication::sendEvent(w->TxtCtrl, &commit);
        } else {
            // This is the system clipboard, not platform_.clipboard, which is the copy target
            // checked in dicoCopy.
            QGuiApplication::clipboard()->setText(texte);
            if (source == u"ctrl+v")
                QTest::keyClick(w->TxtCtrl, Qt::Key_V, Qt::ControlModifier);
            else
                QVERIFY(colleParLeMenu(w->TxtCtrl));
        }
        // Lets any queued events finish before the text is read.
        QCoreApplication::processEvents();
        QCOMPARE(w->TxtCtrl->text(), apres);
        // LblN shows the text's length, e.g. "fe" gives "2" and "felephant" gives "9".
        QCOMPARE(w->LblN->text(), QString::number(apres.size()));
        if (apres == avant)
            QCOMPARE(changes.size(), 0);
        QCOMPARE(platform_.messages.size(), message ? 1 : 0);
        if (message)
            QCOMPARE(
                platform_.messages[0].text,
                QStringLiteral("Caractère non valide.\r\nSeules les lettres de A à Z, sans accent, sont acceptées."));
    }

    void dicoLimit()
    {
        auto w = open<Frm10Dico>();
        // Fifteen letters fill the box, and LblN reads "15".
        QTest::keyClicks(w->TxtCtrl, QStringLiteral("ABCDEFGHIJKLMNO"));
        QCOMPARE(w->LblN->text(), QStringLiteral("15"));
        // Selects 5 letters, "DEFGH"; typing P over them would leave 11 letters, yet the full box
        // still refuses the key.
        w->TxtCtrl->setSelection(3, 5);
        QTest::keyClick(w->TxtCtrl, Qt::Key_P);
        // Even replacing the whole text by one letter is refused while the box is full, silently.
        w->TxtCtrl->selectAll();
        QTest::keyClick(w->TxtCtrl, Qt::Key_Q);
        QCOMPARE(w->TxtCtrl->text(), QStringLiteral("ABCDEFGHIJKLMNO"));
        QVERIFY(platform_.messages.isEmpty());
        // Inserted text keeps the limit.
        w->TxtCtrl->clear();
        // insert() of 17 letters into the empty box keeps the first 15.
        w->TxtCtrl->insert(QStringLiteral("abcdefghijklmnopq"));
        QCOMPARE(w->TxtCtrl->text(), QStringLiteral("abcdefghijklmno"));
    }

    void dicoSearchButtonAndEnter()
    {
        auto w = open<Frm10Dico>();
        // With a single letter CmdCtrl stays disabled, and Enter starts no lookup.
        QTest::keyClick(w->TxtCtrl, Qt::Key_C);
        QVERIFY(!w->CmdCtrl->isEnabled());
        QTest::keyClick(w->TxtCtrl, Qt::Key_Return);
        QVERIFY(!w->TimCherche->isActive());
        QTest::keyClicks(w->TxtCtrl, QStringLiteral("hat"));
        // After "chat" the button is enabled and holds the default role, so Enter in the box
        // clicks it.
        QVERIFY(w->CmdCtrl->isEnabled() && w->CmdCtrl->isDefault());
        QTest::keyClick(w->TxtCtrl, Qt::Key_Return);
        // The lookup is deferred by TimCherche (100 ms). Until it fires, LblD shows the waiting
        // text and the pointer is the hourglass; both are undone when it ends.
        QVERIFY(w->TimCherche->isActive());
        QCOMPARE(w->TimCherche->interval(), 100);
        QCOMPARE(w->LblD->text(), QStringLiteral("Recherche en cours, patientez..."));
        QVERIFY(w->LblD->isVisible());
        // lastPointer is the last pointer shape the window set through the fake platform.
        QCOMPARE(platform_.lastPointer(w.get()), int(Platform::Hourglass));
        QTRY_VERIFY(w->LblD->isHidden());
        QCOMPARE(platform_.lastPointer(w.get()), int(Platform::Arrow));
        QCOMPARE(w->LblDef1->text(), QStringLiteral("CHAT"));
        QCOMPARE(w->LblPts->text(), QStringLiteral("9"));
        QVERIFY(w->isEnabled());
        // The box keeps the focus and the default button through the lookup; losing the focus
        // takes the default role away.
        QVERIFY(w->TxtCtrl->hasFocus() && w->CmdCtrl->isDefault());
        // Moving the focus to Foc takes the default role from CmdCtrl. Giving the box the focus
        // again from code does not restore it, so the next Enter starts nothing.
        w->Foc->setFocus();
        QVERIFY(!w->CmdCtrl->isDefault());
        w->TxtCtrl->setFocus();
        QTest::keyClick(w->TxtCtrl, Qt::Key_Return);
        QVERIFY(!w->TimCherche->isActive());
    }

    // A message box takes the focus from the whole window, not from the text box: once the box
    // has the focus back, Enter looks the word up again without the text being changed.
    void dicoEnterAfterMessage_data()
    {
        QTest::addColumn<bool>("invalidKey");
        QTest::newRow("invalid character") << true;
        QTest::newRow("information image") << false;
    }
    void dicoEnterAfterMessage()
    {
        QFETCH(bool, invalidKey);
        auto w = open<Frm10Dico>();
        // The test relies on real window activation, so it waits until the window is active before
        // typing.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClicks(w->TxtCtrl, invalidKey ? QStringLiteral("chat") : QStringLiteral("eleve"));
        if (!invalidKey) {
            QTest::keyClick(w->TxtCtrl, Qt::Key_Return);
            QTRY_VERIFY(w->ImfInfo->isVisible());
        }
        // The box, like a modal message box, takes the focus while it is shown.
        platform_.onMessage = [](const FakePlatform::Message&) {
            QLineEdit box;
            box.show();
            box.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&box));
        };
        // "5" raises the invalid-character message; otherwise the click on the information image
        // shown for "eleve" raises its message.
        if (invalidKey)
            QTest::keyClick(w->TxtCtrl, Qt::Key_5);
        else
            QTest::mouseClick(w->ImfInfo, Qt::LeftButton);
        QCOMPARE(platform_.messages.size(), 1);
        // Once the window is active again, TxtCtrl has the focus and CmdCtrl is still default, so
        // Enter repeats the lookup for the unchanged text.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(w->TxtCtrl->hasFocus());
        QVERIFY(w->CmdCtrl->isDefault());
        QTest::keyClick(w->TxtCtrl, Qt::Key_Return);
        QVERIFY(w->TimCherche->isActive());
        QTRY_VERIFY(w->LblD->isHidden());
        QCOMPARE(w->LblDef1->text(), invalidKey ? QStringLiteral("CHAT") : QStringLiteral("ELEVE"));
    }

    void dicoResults()
    {
        auto w = open<Frm10Dico>();
        search(*w, QStringLiteral("chats"));
        QCOMPARE(w->LblDef1->text(), QStringLiteral("CHATS"));
        QCOMPARE(w->LblDef2->text(), QStringLiteral("nom"));
        // The definition of CHATS is its "Voir CHAT." line followed by the definition of CHAT,
        // joined by CRLF.
        QCOMPARE(w->LblDef3->text(), QStringLiteral("Voir CHAT.\r\nPetit félin domestique."));
        QCOMPARE(w->Lbl[2]->text(), QStringLiteral("Le mot ''CHATS'' est valide au scrabble."));
        // The object name in the failure message tells which label was not shown.
        for (QLabel* l : {w->LblDef1, w->LblPts, w->Lbl[0], w->Lbl[1], w->Lbl[2]})
            QVERIFY2(l->isVisible(), qPrintable(l->objectName()));
        QVERIFY(w->LblDef4->isHidden() && w->ImfInfo->isHidden() && w->LblValideODS->isHidden());
        QVERIFY(w->CmdCop->isEnabled());
        QCOMPARE(textColor(w->LblCop2), colorFromNumber(0));

        // Typing empties the results.
        QTest::keyClick(w->TxtCtrl, Qt::Key_S);
        QVERIFY(w->LblDef1->text().isEmpty() && w->LblDef3->text().isEmpty());
        QVERIFY(w->LblPts->isHidden() && w->Lbl[2]->isHidden() && w->Lbl[2]->text().isEmpty());
        QVERIFY(!w->CmdCop->isEnabled());

        // "Bof" is in the list without a definition: the existence text is shown, no type or
        // validity line, copy disabled with the grey label, and its score 8 still shown.
        search(*w, QStringLiteral("Bof"));
        QCOMPARE(w->LblDef1->text(), QStringLiteral("Ce mot existe dans le dictionnaire."));
        QCOMPARE(w->LblDef3->text(), QStringLiteral("Pas de définition pour ce mot."));
        QVERIFY(w->LblDef2->text().isEmpty() && w->Lbl[2]->text().isEmpty());
        QVERIFY(!w->CmdCop->isEnabled());
        QCOMPARE(textColor(w->LblCop1), colorFromNumber(0xC0C0C0));
        QCOMPARE(w->LblPts->text(), QStringLiteral("8"));

        // CHIEN is not in the list: LblDef4 replaces LblDef1, no score, and no message.
        search(*w, QStringLiteral("CHIEN"));
        QVERIFY(w->LblDef4->isVisible() && w->LblDef1->isHidden() && w->LblPts->isHidden());
        QVERIFY(platform_.messages.isEmpty());
        QVERIFY(w->isEnabled());
        QCOMPARE(platform_.lastPointer(w.get()), int(Platform::Arrow));
    }

    void dicoMissingFile()
    {
        module_.FichierDef = kData + QStringLiteral("absent.ret");
        auto w = open<Frm10Dico>();
        // An absent word gives no message in this window, unlike the Scrabble window in
        // scrabbleMissingFile.
        search(*w, QStringLiteral("CHIEN"));
        QVERIFY(platform_.messages.isEmpty());
        search(*w, QStringLiteral("CHAT"));
        // The message for CHAT is the only one, and its text is also kept in module_.MsgTexte.
        QCOMPARE(platform_.messages.size(), 1);
        QCOMPARE(platform_.messages[0].text,
                 QStringLiteral("Erreur 53\r\nLe fichier des définitions des mots est introuvable."));
        QCOMPARE(platform_.messages[0].icon, Platform::Icon::Information);
        QCOMPARE(module_.MsgTexte, platform_.messages[0].text);
        // A word of the list still exists: no definition, no validity, no copy, its score.
        QVERIFY(w->LblDef4->isHidden() && w->LblDef1->isVisible());
        QCOMPARE(w->LblDef1->text(), QStringLiteral("Ce mot existe dans le dictionnaire."));
        QCOMPARE(w->LblDef3->text(), QStringLiteral("La définition de ce mot n'a pas pu être lue."));
        QVERIFY(w->LblDef2->text().isEmpty() && w->Lbl[2]->text().isEmpty() && !w->CmdCop->isEnabled());
        QVERIFY(w->LblPts->isVisible());
        QCOMPARE(w->LblPts->text(), QStringLiteral("9"));
        QCOMPARE(platform_.lastPointer(w.get()), int(Platform::Arrow));
        QVERIFY(w->isEnabled());
    }

    // A file that lacks the line of a word of the list is damaged: said so, the word exists.
    void dicoDamagedFile()
    {
        // Builds a definitions file that keeps only the bytes before the first "4 = ", so the
        // records from there on are missing. BOF's line lies before the cut and CHAT's after it.
        QTemporaryDir dir;
        QFile source(kData + QStringLiteral("definitions.ret"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray all = source.readAll();
        const QString damaged = dir.filePath(QStringLiteral("def.ret"));
        QFile cut(damaged);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(all.left(all.indexOf("4 = ")));
        cut.close();
        // The window is opened while FichierDef still names the full file, so the first CHAT
        // lookup succeeds.
        auto w = open<Frm10Dico>();
        search(*w, QStringLiteral("CHAT"));
        QCOMPARE(w->Lbl[2]->text(), QStringLiteral("Le mot ''CHAT'' est valide au scrabble."));
        // The file is damaged between two searches of the same word: nothing of the first stays.
        module_.FichierDef = damaged;
        search(*w, QStringLiteral("CHAT"));
        QVERIFY(w->Lbl[2]->text().isEmpty());
        QCOMPARE(platform_.messages.size(), 1);
        QCOMPARE(platform_.messages[0].text, QStringLiteral("Le fichier des définitions des mots est endommagé.\r\n"
                                                            "Les définitions ne peuvent pas être lues."));
        QCOMPARE(platform_.messages[0].icon, Platform::Icon::Information);
        QCOMPARE(w->LblDef1->text(), QStringLiteral("Ce mot existe dans le dictionnaire."));
        QVERIFY(w->LblDef4->isHidden() && w->LblPts->isVisible());
        // BOF's line is still readable, so no second message is raised.
        search(*w, QStringLiteral("BOF"));  // a line before the cut
        QCOMPARE(platform_.messages.size(), 1);

        // The Scrabble window on the same cut file reports the damage too, as the second message,
        // and shows no score, validity or image.
        auto s = open<Frm15Scrabble>();
        search(*s, QStringLiteral("CHAT"));
        QCOMPARE(platform_.messages.size(), 2);
        QCOMPARE(s->LblDef3->text(), QStringLiteral("La définition de ce mot n'a pas pu être lue."));
        // Nothing says the word is admitted: no score.
        QVERIFY(s->LblDef4->isHidden() && s->LblPts->isHidden() && s->ImfInfo->isHidden());
        QVERIFY(s->Lbl[0]->isHidden() && s->Lbl[1]->isHidden() && s->Lbl[2]->isHidden());
    }

    void dicoCopy()
    {
        auto w = open<Frm10Dico>();
        search(*w, QStringLiteral("chat"));
        // The copy clears the platform clipboard once, then writes "WORD: (abbreviation)
        // definition", a line end and a closing line. The focus then goes to Foc, and only this
        // first copy gives a message.
        QTest::mouseClick(w->CmdCop, Qt::LeftButton);
        QCOMPARE(platform_.clipboardClears, 1);
        QCOMPARE(platform_.clipboard, QStringLiteral("CHAT: (nom) Petit félin domestique.\n"
                                                     "Extrait du dictionnaire du programme Lexiparc."));
        QVERIFY(w->Foc->hasFocus());
        QCOMPARE(platform_.messages.size(), 1);
        QCOMPARE(platform_.messages[0].text,
                 QStringLiteral("Le mot et sa définition ont été copiés dans le presse-papier."));
        // Later copies are silent; an unknown abbreviation leaves the parentheses empty.
        search(*w, QStringLiteral("GNOU"));
        QTest::mouseClick(w->CmdCop, Qt::LeftButton);
        QCOMPARE(platform_.messages.size(), 1);
        QCOMPARE(platform_.clipboard, QStringLiteral("GNOU: () Antilope d'Afrique.\n"
                                                     "Extrait du dictionnaire du programme Lexiparc."));
    }

    void dicoNotAdmitted()
    {
        auto w = open<Frm10Dico>();
        search(*w, QStringLiteral("eleve"));
        QCOMPARE(w->LblValideODS->text(),
                 QStringLiteral("Ce mot existe mais n'est pas admis dans les tournois de scrabble."));
        // The notice starts hidden while ImfInfo shows; TimCligno, at 700 ms, makes it blink.
        QVERIFY(w->LblValideODS->isHidden() && w->ImfInfo->isVisible());
        QCOMPARE(w->LblDef3->text(), QStringLiteral("Pas de définition pour ce mot."));
        QVERIFY(!w->CmdCop->isEnabled());
        QVERIFY(w->TimCligno->isActive());
        QCOMPARE(w->TimCligno->interval(), 700);
        // Tick by tick: shown, hidden, shown, hidden, shown for good.
        w->TimCligno->stop();
        QList<bool> seen;
        for (int i = 0; i < 5; ++i) {
            w->TimCligno_Timer();
            seen << w->LblValideODS->isVisible();
            QVERIFY(w->Lbl[2]->isHidden());
        }
        QCOMPARE(seen, (QList<bool>{true, false, true, false, true}));
        QCOMPARE(w->NbClignotements, qint16(0));

        // The image's message ends with the word it was shown for; it is still "eleve" after
        // "chat" has been typed.
        QTest::mouseClick(w->ImfInfo, Qt::LeftButton);
        QCOMPARE(platform_.messages.size(), 1);
        QVERIFY(platform_.messages[0].text.endsWith(
            QStringLiteral("\r\n\r\nLe mot eleve existe mais n'est pas admis\r\nau jeu de scrabble.")));
        // The image stays while another word is typed, and still speaks of the word it was shown for.
        w->TxtCtrl->clear();
        QTest::keyClicks(w->TxtCtrl, QStringLiteral("chat"));
        QVERIFY(w->ImfInfo->isVisible());
        QTest::mouseClick(w->ImfInfo, Qt::LeftButton);
        QVERIFY(platform_.messages[1].text.endsWith(
            QStringLiteral("\r\n\r\nLe mot eleve existe mais n'est pas admis\r\nau jeu de scrabble.")));
    }

    void dicoBlinkTiming()
    {
        auto w = open<Frm10Dico>();
        w->TxtCtrl->setText(QStringLiteral("ELEVES"));
        // Calling the click and timer slots directly skips the 100 ms wait, so blinking starts at
        // a known moment. The log is made right after, so its times count from that start.
        w->CmdCtrl_Click();
        w->TimCherche->stop();
        w->TimCherche_Timer();
        VisibilityLog log(w->LblValideODS);
        // Five ticks of 700 ms take 3.5 s; the 6 s timeout leaves room for slow timers.
        QTRY_VERIFY_WITH_TIMEOUT(!w->TimCligno->isActive(), 6000);
        QCOMPARE(log.changes.size(), 5);
        // Shown at 0.7 s, hidden at 1.4 s, shown at 2.1 s, hidden at 2.8 s, shown from 3.5 s
        // (coarse timers may fire up to 5 % early).
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(log.changes[i].first, i % 2 == 0);
            // Each change must come no earlier than 95 % of its nominal time: the fifth, due at
            // 3500 ms, must be at 3325 ms or later (5 × 665).
            QVERIFY2(log.changes[i].second >= (i + 1) * 665, qPrintable(QString::number(log.changes[i].second)));
        }
        QVERIFY(w->LblValideODS->isVisible());
    }

    void dicoBlinkStopsOnNewText()
    {
        auto w = open<Frm10Dico>();
        search(*w, QStringLiteral("ELEVE"));
        QTRY_VERIFY(w->LblValideODS->isVisible());
        // One typed letter stops the blinking and resets the count. Waiting 800 ms, longer than
        // one 700 ms tick, shows that no pending tick brings the notice back.
        QTest::keyClick(w->TxtCtrl, Qt::Key_S);
        QVERIFY(!w->TimCligno->isActive());
        QCOMPARE(w->NbClignotements, qint16(0));
        QTest::qWait(800);
        QVERIFY(w->LblValideODS->isHidden());
        // A new lookup stops it too.
        search(*w, QStringLiteral("ELEVE"));
        QTRY_VERIFY(w->LblValideODS->isVisible());
        // A new lookup, here of the same text, stops the blinking and hides the notice at once.
        w->CmdCtrl_Click();
        QVERIFY(!w->TimCligno->isActive());
        QVERIFY(w->LblValideODS->isHidden());
    }

    void dicoDrag()
    {
        auto w = open<Frm10Dico>();
        // Left or right presses on labels, and a left press on the window itself at (500, 390),
        // each hand the window to the platform for dragging: 4 presses give 4 entries, all for the
        // window. A press in the text box gives none.
        QTest::mousePress(w->LblDef1, Qt::LeftButton);
        QTest::mousePress(w->LblA, Qt::RightButton);
        QTest::mousePress(w->LblDef3, Qt::LeftButton);
        QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(500, 390));
        QCOMPARE(platform_.dragged.size(), 4);
        QVERIFY(platform_.dragged.count(w.get()) == 4);
        QTest::mousePress(w->TxtCtrl, Qt::LeftButton);
        QCOMPARE(platform_.dragged.size(), 4);
    }

    // The desktop platform moves a child window of the main frame with the mouse.
    void dicoDragInMainFrame()
    {
        // Uses the real desktop platform instead of the fake one. The window is owned by its
        // sub-window in the area, which is destroyed at the end of the function.
        QtPlatform desktop;
        AppContext ctx{module_, words_, desktop, nullptr};
        QMdiArea area;
        area.resize(900, 700);
        auto* w = new Frm10Dico(ctx);
        QMdiSubWindow* sub = area.addSubWindow(w);
        area.show();
        sub->move(40, 40);
        sub->show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        const QPoint start = QPoint(20, 10);
        // The cursor is placed at the press point first. Moving by (30, 25) then takes the
        // sub-window from (40, 40) to (70, 65); after the release, further moves do not drag it.
        QCursor::setPos(w->LblDef3->mapToGlobal(start));
        QTest::mousePress(w->LblDef3, Qt::LeftButton, {}, start);
        QTest::mouseMove(w->LblDef3, start + QPoint(30, 25));
        QTest::mouseRelease(w->LblDef3, Qt::LeftButton, {}, start + QPoint(30, 25));
        QCOMPARE(sub->pos(), QPoint(70, 65));
        QTest::mouseMove(w->LblDef3, start + QPoint(60, 60));
        QCOMPARE(sub->pos(), QPoint(70, 65));
    }

    // The tool-bar buttons open the two windows in the main frame, or give them the focus.
    void mainFrame()
    {
        // The main frame opens the dictionary at (40, 40) and the Scrabble window at (80, 80). A
        // second click on CmdDico reuses the same window, activates its sub-window and gives its
        // text box the focus.
        MDI mdi(ctx_);
        mdi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mdi));
        QVERIFY(mdi.CmdDico->isEnabled() && mdi.CmdScrabble->isEnabled());
        QTest::mouseClick(mdi.CmdDico, Qt::LeftButton);
        auto* dico = mdi.fenetre<Frm10Dico>();
        QVERIFY(dico);
        auto* sub = qobject_cast<QMdiSubWindow*>(dico->parentWidget());
        QVERIFY(sub);
        QCOMPARE(sub->windowTitle(), QStringLiteral("Le dictionnaire"));
        QCOMPARE(sub->pos(), QPoint(40, 40));
        QTest::mouseClick(mdi.CmdScrabble, Qt::LeftButton);
        auto* scrabble = mdi.fenetre<Frm15Scrabble>();
        QVERIFY(scrabble);
        QCOMPARE(scrabble->parentWidget()->pos(), QPoint(80, 80));
        QTest::mouseClick(mdi.CmdDico, Qt::LeftButton);
        QCOMPARE(mdi.fenetre<Frm10Dico>(), dico);
        QCOMPARE(mdi.zone()->activeSubWindow(), sub);
        QTRY_VERIFY(dico->TxtCtrl->hasFocus());
    }

    // ---- the Scrabble check window ----
    void scrabbleLoadAndTyping()
    {
        // After load PosGauche is 600 and the window is at (40, 40), the same ratio of 15 seen in
        // dicoLoad.
        auto w = open<Frm15Scrabble>();
        QCOMPARE(module_.PosGauche, qint16(600));
        QCOMPARE(w->pos(), QPoint(40, 40));
        QCOMPARE(w->windowTitle(), QStringLiteral("Vérifier si un mot est admis au jeu de scrabble"));
        QCOMPARE(w->CmdCtrl->text(), QStringLiteral("  Vérifier "));
        QVERIFY(!w->CmdCtrl->isEnabled());
        // Unlike the dictionary box, this box accepts "é", a blank and a digit without a message;
        // the lookup of "é 5" gives the absent result, still silently.
        QTest::sendKeyEvent(QTest::KeyAction::Click, w->TxtCtrl, Qt::Key(0), QStringLiteral("é"), Qt::NoModifier);
        QTest::keyClicks(w->TxtCtrl, QStringLiteral(" 5"));
        QCOMPARE(w->TxtCtrl->text(), QStringLiteral("é 5"));
        QVERIFY(platform_.messages.isEmpty());
        QVERIFY(w->CmdCtrl->isEnabled() && w->CmdCtrl->isDefault());
        QTest::keyClick(w->TxtCtrl, Qt::Key_Return);
        QTRY_VERIFY(w->LblD->isHidden());
        QVERIFY(w->LblDef4->isVisible());
        QVERIFY(platform_.messages.isEmpty());
        // The 15-letter limit holds here too: of 17 more letters only enough to reach 15 are kept.
        QTest::keyClicks(w->TxtCtrl, QStringLiteral("ABCDEFGHIJKLMNOPQ"));
        QCOMPARE(w->TxtCtrl->text().size(), 15);
    }

    void scrabbleResults()
    {
        auto w = open<Frm15Scrabble>();
        // KIWI is admitted: its validity, definition and score of 22 are shown, and MotNonAdmis is
        // 0.
        search(*w, QStringLiteral("kiwi"));
        QCOMPARE(w->Lbl[2]->text(), QStringLiteral("Le mot ''KIWI'' est valide au scrabble."));
        QCOMPARE(w->LblDef3->text(), QStringLiteral("Oiseau de Nouvelle-Zélande."));
        QCOMPARE(w->LblPts->text(), QStringLiteral("22"));
        for (QLabel* l : {w->LblPts, w->Lbl[0], w->Lbl[1], w->Lbl[2]})
            QVERIFY(l->isVisible());
        QCOMPARE(w->MotNonAdmis, std::uint8_t(0));
        // Typing hides score and validity but leaves the definition in view.
        QTest::keyClick(w->TxtCtrl, Qt::Key_S);
        QVERIFY(w->LblPts->isHidden() && w->Lbl[2]->isHidden());
        QCOMPARE(w->LblDef3->text(), QStringLiteral("Oiseau de Nouvelle-Zélande."));

        // ELEVES is not admitted: MotNonAdmis becomes 1, its definition stays, the image shows,
        // and the score and Lbl[0] are hidden. Once the blinking ends the notice stays shown, and
        // after one more typed letter the image still names ELEVES.
        search(*w, QStringLiteral("ELEVES"));
        QCOMPARE(w->MotNonAdmis, std::uint8_t(1));
        QCOMPARE(w->LblDef3->text(), QStringLiteral("Qui suit un enseignement."));
        QVERIFY(w->ImfInfo->isVisible() && w->LblPts->isHidden() && w->Lbl[0]->isHidden());
        QVERIFY(w->TimCligno->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!w->TimCligno->isActive(), 6000);
        QCOMPARE(w->LblValideODS->text(), QStringLiteral("Ce mot n'est pas admis dans les tournois de scrabble."));
        QVERIFY(w->LblValideODS->isVisible());
        QTest::keyClick(w->TxtCtrl, Qt::Key_X);
        QTest::mouseClick(w->ImfInfo, Qt::LeftButton);
        QVERIFY(platform_.messages.last().text.contains(QStringLiteral("Le mot ELEVES existe mais n'est pas admis")));

        // BOF sets MotNonAdmis back to 0 and shows its score of 8, with no image.
        search(*w, QStringLiteral("BOF"));
        QCOMPARE(w->MotNonAdmis, std::uint8_t(0));
        QCOMPARE(w->LblDef3->text(), QStringLiteral("Pas de définition pour ce mot."));
        QCOMPARE(w->LblPts->text(), QStringLiteral("8"));
        QVERIFY(w->LblPts->isVisible() && w->ImfInfo->isHidden());
    }

    // Whatever the result, no two texts or images of the result are drawn over each other
    // (the blinking notice counts while it blinks). A word that is not admitted and whose
    // cross-reference fails keeps its own result beside the image and the notice; the file is
    // reported as damaged rather than the word as absent.
    void scrabbleResultsDoNotOverlap_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("notFound");
        QTest::newRow("not admitted, cross-reference fails") << "ELEVE" << false;
        QTest::newRow("not admitted") << "ELEVES" << false;
        QTest::newRow("admitted") << "KIWI" << false;
        QTest::newRow("absent") << "CHIEN" << true;
        QTest::newRow("cross-reference fails") << "CHIENS" << false;
    }
    void scrabbleResultsDoNotOverlap()
    {
        QFETCH(QString, word);
        QFETCH(bool, notFound);
        // The test definitions with ELEVE, a word that is not admitted, sent to an absent word.
        QFile source(kData + QStringLiteral("definitions.ret"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QByteArray defs = source.readAll();
        // Checks that the line to replace is present, so the replace below really changes the
        // file; otherwise every row would test the unchanged data.
        QVERIFY(defs.contains("10 = NOT\xa3n\xa7\r\n"));
        defs.replace("10 = NOT\xa3n\xa7\r\n", "10 = NOT\xa3n\xa7Voir CHIEN.\r\n");
        // dir is declared before the window, so the window is destroyed first and the directory,
        // with the copy, is removed after it.
        QTemporaryDir dir;
        QFile copy(dir.filePath(QStringLiteral("definitions.ret")));
        QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(defs) == defs.size());
        copy.close();
        module_.FichierDef = copy.fileName();

        auto w = open<Frm15Scrabble>();
        search(*w, word);
        // LblDef4 shows only for the absent row.
        QCOMPARE(w->LblDef4->isVisible(), notFound);
        QList<QWidget*> shown;
        // Collects what is drawn: each visible widget, the notice while its timer runs even during
        // a hidden tick, and LblDef3 when it has text.
        for (QWidget* c :
             std::initializer_list<QWidget*>{w->LblDef4, w->ImfInfo, w->Lbl[2], w->LblPts, w->Lbl[0], w->Lbl[1]})
            if (c->isVisible())
                shown << c;
        if (w->TimCligno->isActive() || w->LblValideODS->isVisible())
            shown << w->LblValideODS;
        if (!w->LblDef3->text().isEmpty())
            shown << w->LblDef3;
        // Each pair is compared once (i < j) by geometry; a failure names both widgets.
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                         qPrintable(shown[i]->objectName() + u' ' + shown[j]->objectName()));
    }

    void scrabbleMissingFile()
    {
        module_.FichierDef = kData + QStringLiteral("absent.ret");
        auto w = open<Frm15Scrabble>();
        // The absent word reads the file too, so the missing file is reported for it.
        search(*w, QStringLiteral("CHIEN"));
        QCOMPARE(platform_.messages.size(), 1);
        QCOMPARE(platform_.messages[0].text,
                 QStringLiteral("Erreur 53\r\nLe fichier des définitions des mots est introuvable."));
        QVERIFY(w->LblDef4->isVisible() && w->LblPts->isHidden());
        QCOMPARE(platform_.lastPointer(w.get()), int(Platform::Arrow));
        QVERIFY(w->isEnabled());
        // A word of the list is not said absent, nor admitted: no score.
        search(*w, QStringLiteral("CHAT"));
        // CHAT raises the second message; it is neither shown as absent nor scored.
        QCOMPARE(platform_.messages.size(), 2);
        QVERIFY(w->LblDef4->isHidden() && w->LblPts->isHidden() && w->Lbl[0]->isHidden());
        QCOMPARE(w->LblDef3->text(), QStringLiteral("La définition de ce mot n'a pas pu être lue."));
    }
};

// QTEST_MAIN creates the application and runs every private slot with its _data rows; the moc
// include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestDictionaryWindows)
#include "test_dictionary_windows.moc"
