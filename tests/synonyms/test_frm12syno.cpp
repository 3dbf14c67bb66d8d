// Lexiparc — GPL-3.0-or-later.
// The synonym window driven through its controls, headless.
#include "WindowFixture.h"

#include "FixtureSyno.h"

#include "app/MDI.h"
#include "data/EmbeddedData.h"
#include "tools/dictionary/Frm10Dico.h"
#include "tools/synonyms/Frm12Syno.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

// Each test builds its own window in w_, and cleanup() destroys it, so no window state carries
// over from one test function to the next.
class TestFrm12Syno : public QObject, WindowFixture<> {
    Q_OBJECT
    std::unique_ptr<Frm12Syno> w_;

    // A window over the fixture tables, shown and primed.
    Frm12Syno* ouvre(bool loaded = true)
    {
        // With loaded false, the tables stay as reset() left them, and the window takes its own
        // loading path.
        if (loaded)
            loadFixtureSyno(words_, module_);
        // The new window is built before the one already held in w_ is destroyed, so a test that
        // needs the first one gone resets w_ itself before calling again.
        w_ = std::make_unique<Frm12Syno>(ctx_);
        w_->show();
        if (loaded) {
            // Waits, up to the default 5 s of qWaitFor, for the entry to show "à ", the text a
            // primed window holds over these tables.
            const bool primed = QTest::qWaitFor([this] { return w_->Cbo2->currentText() == QStringLiteral("à "); });
            // Fails the test; in a lambda since this helper returns the window.
            [primed] { QVERIFY2(primed, "the window was not primed"); }();
        }
        return w_.get();
    }
    void tape(Frm12Syno* w, const QString& text)
    {
        // Selecting everything first makes the typed text replace the entry, as when a user types
        // over the primed selection.
        w->Cbo2->lineEdit()->selectAll();
        QTest::keyClicks(w->Cbo2->lineEdit(), text);
    }
    void recherche(Frm12Syno* w, const QString& text)
    {
        // Calls the slot directly, so the search runs even while the search button is disabled.
        w->Cbo2->setEditText(text);
        w->CmdRechercher_Click();
    }

private slots:

    void init()
    {
        // reset() gives fresh tables and a fresh fake platform to each test; loading on opening is
        // on by default, and optionOff turns it off.
        reset();
        module_.OptChargeSyno = 1;
    }
    void cleanup() { w_.reset(); }

    void layout()
    {
        Frm12Syno* w = ouvre();
        QCOMPARE(w->windowTitle(), QStringLiteral("Dictionnaire des synonymes"));
        QCOMPARE(w->size(), QSize(524, 352));
        QCOMPARE(w->pos(), QPoint(40, 40));
        QCOMPARE(w->Cbo2->geometry(), QRect(264, 20, 253, 26));
        QCOMPARE(w->Lst->geometry(), QRect(4, 20, 253, 328));
        QCOMPARE(w->Cbo2->font().family(), QStringLiteral("Liberation Mono"));
        QCOMPARE(w->Lbl4->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(w->CmdRechercher->text(), QStringLiteral(" Rechercher"));
        // Foc lies outside the window's own rectangle, so it is never seen, though other tests
        // click it and check whether it is enabled.
        QVERIFY(!w->rect().intersects(w->Foc->geometry()));
        QVERIFY(!w->TxtMiroir->isVisible());
    }

    void priming()
    {
        Frm12Syno* w = ouvre();
        QCOMPARE(w->Cbo2->currentText(), QStringLiteral("à "));
        // The mirror is the folded form used for matching: "à " becomes "a ".
        QCOMPARE(w->TxtMiroir->text(), QStringLiteral("a "));
        QCOMPARE(w->Cbo2->lineEdit()->selectedText(), QStringLiteral("à "));
        // All four headwords match the folded prefix "a ", "a contrario" without its accent
        // included.
        QCOMPARE(rows(w->Lst), (QStringList{"à bas", "à cause", "à cause de", "a contrario"}));
        QCOMPARE(w->Lbl3->text(), QStringLiteral("4 mots listés."));
        QVERIFY(w->CmdRechercher->isEnabled() && w->Foc->isEnabled());
        // The hourglass was shown at some point while priming, and the arrow is the last pointer
        // set.
        QCOMPARE(platform_.lastPointer(w), int(Platform::Arrow));
        QVERIFY(platform_.pointers.contains({w, int(Platform::Hourglass)}));
        // The first key typed replaces the primed text.
        QTest::keyClick(w->Cbo2->lineEdit(), 'e');
        QCOMPARE(w->Cbo2->currentText(), QStringLiteral("e"));
    }

    void optionOff()
    {
        module_.OptChargeSyno = 0;
        Frm12Syno* w = ouvre(false);
        // Waits long enough to show that no priming comes later when the option is off.
        QTest::qWait(250);
        QCOMPARE(w->Cbo2->currentText(), QString());
        QCOMPARE(words_.SynoLoaded, std::uint8_t(0));
        QVERIFY(w->CmdRechercher->isEnabled());
        QCOMPARE(w->Lst->count(), 0);
        w->CmdRechercher_Click();
        // An empty entry still searches, and the report quotes the empty word with doubled
        // apostrophes.
        QCOMPARE(w->Lbl4->text(), QStringLiteral("Aucun synonyme pour ''''."));
    }

    void ownLoadingChain()
    {
        // Not loaded at start, option on: the window loads the 26 letters itself, then primes.
        Frm12Syno* w = ouvre(false);
        // The letters are loaded one by one through the TimLettre timers; once priming is done,
        // none of them may still be running.
        QTRY_COMPARE(words_.SynoLoaded, std::uint8_t(1));
        QTRY_COMPARE_WITH_TIMEOUT(w->Cbo2->currentText(), QStringLiteral("à "), 5000);
        for (const QTimer* t : w->TimLettre)
            QVERIFY(!t->isActive());
        // A letter whose resource is embedded is filled; one that is not stays empty.
        QCOMPARE(words_.TabSyno[4].isEmpty(), !embeddedFile("SYNONYE"));
    }

    // Closed while it loads the tables itself, the window loads them again at its next
    // opening: the letters that had not come yet are found then.
    void closedWhileLoadingLoadsAgain()
    {
        Frm12Syno* w = ouvre(false);
        bool interrompu = false;
        // Qt calls slots in connection order, so this runs after the window's own handling of D,
        // and stopping E's timer ends the chain there.
        connect(w->TimLettre[3], &QTimer::timeout, this, [&] {  // D is loaded, E would be next
            w->TimLettre[4]->stop();
            interrompu = true;
        });
        QTRY_VERIFY(interrompu);
        // Destroying the window in mid-load puts SynoLoaded back to 0; the letters from E on stay
        // empty.
        w_.reset();
        QCOMPARE(words_.SynoLoaded, std::uint8_t(0));
        for (int rang = 4; rang < 26; ++rang)
            QVERIFY(words_.TabSyno[size_t(rang)].isEmpty());
        // The second window finds SynoLoaded at 0 and loads all 26 letters again.
        w = ouvre(false);
        QTRY_COMPARE_WITH_TIMEOUT(w->Cbo2->currentText(), QStringLiteral("à "), 5000);
        QCOMPARE(words_.SynoLoaded, std::uint8_t(1));
        for (int rang = 0; rang < 26; ++rang) {
            const QByteArray nom = "SYNONY" + QByteArray(1, char('A' + rang));
            QCOMPARE(words_.TabSyno[size_t(rang)].isEmpty(), !embeddedFile(nom.constData()));
        }
        // Closed once loaded, it loads nothing more.
        w_.reset();
        QCOMPARE(words_.SynoLoaded, std::uint8_t(1));
    }

    void enterFollowsLength()
    {
        Frm12Syno* w = ouvre();
        // One character leaves both buttons disabled, and Return does nothing; with "eau" (three
        // characters) they are enabled, and Return searches.
        tape(w, QStringLiteral("e"));
        QVERIFY(!w->Foc->isEnabled() && !w->CmdRechercher->isEnabled());
        QTest::keyClick(w->Cbo2->lineEdit(), Qt::Key_Return);
        QCOMPARE(w->Lbl4->text(), QString());
        QTest::keyClicks(w->Cbo2->lineEdit(), QStringLiteral("au"));
        QVERIFY(w->Foc->isEnabled() && w->CmdRechercher->isEnabled());
        QCOMPARE(rows(w->Lst), QStringList{"eau"});
        QTest::keyClick(w->Cbo2->lineEdit(), Qt::Key_Return);
        QCOMPARE(w->Lbl4->text(), QStringLiteral("6 synonymes pour ''eau''."));
        QCOMPARE(w->Lbl2->text(), QStringLiteral("EAU: nom"));
        QCOMPARE(rows(w->LstS), (QStringList{"flot", "liquide", "nappe", "onde", "pluie", "source"}));
        // The searched word goes into the history, and the count label is cleared.
        QCOMPARE(items(w->Cbo2), QStringList{"eau"});
        QCOMPARE(w->Cbo2->currentText(), QStringLiteral("eau"));
        QCOMPARE(w->Lbl3->text(), QString());
        // A search leaves both buttons disabled: Enter does nothing until the text changes.
        QVERIFY(!w->Foc->isEnabled() && !w->CmdRechercher->isEnabled());
        QCOMPARE(w->Cbo2->lineEdit()->cursorPosition(), 0);
    }

    void capitalsAndAccents()
    {
        Frm12Syno* w = ouvre();
        // Traced: capitals are lowered but keep their accents ("ÉTÉ" gives "été"), while
        // lower-case accented letters lose them ("été" gives "ete").
        w->Cbo2->setEditText(QStringLiteral("ÉTÉ"));
        QCOMPARE(w->TxtMiroir->text(), QStringLiteral("été"));
        w->Cbo2->setEditText(QStringLiteral("été"));
        QCOMPARE(w->TxtMiroir->text(), QStringLiteral("ete"));
    }

    void ligatures()
    {
        Frm12Syno* w = ouvre();
        // One character typed lists nothing, though the ligature is written out in two.
        w->Cbo2->setEditText(QStringLiteral("œ"));
        QCOMPARE(w->TxtMiroir->text(), QStringLiteral("oe"));
        QCOMPARE(rows(w->Lst), QStringList{});
        QCOMPARE(w->Lbl3->text(), QStringLiteral("Aucun mot dans la liste."));
        w->Cbo2->setEditText(QString());
        // "oei" matches "œil" because the ligature is folded to "oe" before comparing; the
        // headword label shows it written out, "OEIL".
        tape(w, QStringLiteral("oei"));
        QCOMPARE(w->TxtMiroir->text(), QStringLiteral("oei"));
        QCOMPARE(rows(w->Lst), QStringList{"œil"});
        QTest::keyClick(w->Cbo2->lineEdit(), Qt::Key_L);
        QTest::keyClick(w->Cbo2->lineEdit(), Qt::Key_Return);
        QCOMPARE(rows(w->LstS), (QStringList{"regard", "vue"}));
        QCOMPARE(w->Lbl2->text(), QStringLiteral("OEIL: nom"));
    }

    void twoPicksOneSearch()
    {
        Frm12Syno* w = ouvre();
        recherche(w, QStringLiteral("eau"));
        w->Lbl4->clear();
        int searches = 0;
        // Counts timeouts of TimLst, the delay between a pick in the synonym list and its search.
        connect(w->TimLst, &QTimer::timeout, this, [&] { ++searches; });
        // A pick fills the entry and the headword list at once, but the search waits for TimLst:
        // after 200 ms, Lbl4 is still empty.
        w->LstS->setCurrentRow(3);  // onde
        w->LstS_Click();
        QCOMPARE(w->Cbo2->currentText(), QStringLiteral("onde"));
        QCOMPARE(rows(w->Lst), QStringList{"onde"});
        QTest::qWait(200);
        QCOMPARE(w->Lbl4->text(), QString());
        // A second pick inside the delay restarts it, so only one search runs, for "flot"; "onde"
        // never reaches the history, and "flot" goes in front of "eau".
        w->LstS->setCurrentRow(0);  // flot, no headword
        w->LstS_Click();
        QTest::qWait(800);
        QCOMPARE(searches, 1);
        QCOMPARE(w->Lbl4->text(), QStringLiteral("Aucun synonyme pour ''flot''."));
        QCOMPARE(items(w->Cbo2), (QStringList{"flot", "eau"}));
    }

    void pickInList()
    {
        Frm12Syno* w = ouvre();
        // Row 1 of the primed list is "à cause"; the pick narrows the list to the entries starting
        // with it.
        QTest::mouseClick(w->Lst->viewport(), Qt::LeftButton, {}, w->Lst->visualItemRect(w->Lst->item(1)).center());
        QTRY_COMPARE(w->Cbo2->currentText(), QStringLiteral("à cause"));
        QCOMPARE(rows(w->Lst), (QStringList{"à cause", "à cause de"}));
        QTRY_COMPARE(w->Lbl4->text(), QStringLiteral("Un synonyme pour ''à cause''."));
        QCOMPARE(w->Lbl2->text(), QStringLiteral("À CAUSE: locution"));
    }

    // A double click picks the row of its first click: the second click, on the list rebuilt
    // for that row, picks nothing.
    void doubleClickPicksOneRow()
    {
        Frm12Syno* w = ouvre();
        QWidget* vue = w->Lst->viewport();
        const QPoint p = w->Lst->visualItemRect(w->Lst->item(1)).center();
        QTest::mouseClick(vue, Qt::LeftButton, {}, p);
        QTRY_COMPARE(rows(w->Lst), (QStringList{"à cause", "à cause de"}));  // "à cause de" now under the pointer
        // The double click is sent by hand at the same point, now over "à cause de", followed by
        // its release.
        QMouseEvent second(QEvent::MouseButtonDblClick, p, vue->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(vue, &second);
        QMouseEvent relache(QEvent::MouseButtonRelease, p, vue->mapToGlobal(p), Qt::LeftButton, {}, {});
        QApplication::sendEvent(vue, &relache);
        QTRY_COMPARE(w->Lbl4->text(), QStringLiteral("Un synonyme pour ''à cause''."));
        QCOMPARE(w->Cbo2->currentText(), QStringLiteral("à cause"));
        // A single history entry shows that the second click started no search of its own.
        QCOMPARE(items(w->Cbo2), QStringList{"à cause"});
    }

    // A row selected with the arrow keys is picked as a clicked one: the first Down selects
    // the first row; Enter then looks up the picked word.
    void keyboardPicks()
    {
        Frm12Syno* w = ouvre();
        QVERIFY(QTest::qWaitForWindowActive(w));
        recherche(w, QStringLiteral("eau"));
        // With no current row, the first Down selects "flot"; each move restarts TimLst, but
        // Return searches at once without waiting for it.
        w->LstS->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->LstS, Qt::Key_Down);
        QTRY_COMPARE(w->Cbo2->currentText(), QStringLiteral("flot"));
        QTest::keyClick(w->LstS, Qt::Key_Down);
        QTRY_COMPARE(w->Cbo2->currentText(), QStringLiteral("liquide"));
        QVERIFY(w->TimLst->isActive());
        QTest::keyClick(w->LstS, Qt::Key_Return);
        QCOMPARE(w->Lbl4->text(), QStringLiteral("Aucun synonyme pour ''liquide''."));

        // The headword list behaves the same: Down selects "eau", and Return looks it up.
        w->Cbo2->setEditText(QStringLiteral("ea"));
        QCOMPARE(rows(w->Lst), QStringList{"eau"});
        w->Lst->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->Lst, Qt::Key_Down);
        QTRY_COMPARE(w->Cbo2->currentText(), QStringLiteral("eau"));
        QTest::keyClick(w->Lst, Qt::Key_Return);
        QCOMPARE(w->Lbl4->text(), QStringLiteral("6 synonymes pour ''eau''."));
    }

    void pickInHistory()
    {
        Frm12Syno* w = ouvre();
        recherche(w, QStringLiteral("eau"));
        recherche(w, QStringLiteral("a"));
        QVERIFY(!w->CmdRechercher->isEnabled());
        // Picking index 1 ("eau") enables both buttons, updates the mirror and searches after the
        // delay; the history keeps its order, "a" first.
        w->Cbo2->setCurrentIndex(1);
        w->Cbo2_Click();
        QVERIFY(w->CmdRechercher->isEnabled() && w->Foc->isEnabled());
        QCOMPARE(w->TxtMiroir->text(), QStringLiteral("eau"));
        QTRY_COMPARE(w->Lbl4->text(), QStringLiteral("6 synonymes pour ''eau''."));
        QCOMPARE(items(w->Cbo2), (QStringList{"a", "eau"}));
    }

    // A pick in the drop-down history, made with the mouse, looks the entry up.
    void pickInHistoryPopup()
    {
        Frm12Syno* w = ouvre();
        recherche(w, QStringLiteral("eau"));
        recherche(w, QStringLiteral("baba"));
        // The popup row is clicked with the mouse; the popup closes, and the pick starts TimLst
        // like a pick in a list.
        w->Cbo2->showPopup();
        QAbstractItemView* view = w->Cbo2->view();
        QTRY_VERIFY(view->isVisible());
        const QRect row = view->visualRect(view->model()->index(1, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(w->Cbo2->currentText(), QStringLiteral("eau"));
        QVERIFY(w->TimLst->isActive());
        QTRY_COMPARE(w->Lbl4->text(), QStringLiteral("6 synonymes pour ''eau''."));
    }

    // After a search, a click on a tool-bar button brings the window it opens or focuses to
    // the front, and it stays there: leaving the entry is no pick in its history.
    void toolBarAfterSearch_data()
    {
        // Three ways to run the first search, and whether the dictionary window is already open
        // when the tool bar is clicked afterwards.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("dicoOpen");
        QTest::newRow("Enter, new window") << "enter" << false;
        QTest::newRow("search button, window already open") << "button" << true;
        QTest::newRow("pick in the headword list, new window") << "pick" << false;
    }
    void toolBarAfterSearch()
    {
        QFETCH(QString, how);
        QFETCH(bool, dicoOpen);
        loadFixtureSyno(words_, module_);
        MDI mdi(ctx_);
        mdi.show();
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        // Waits for the frame's TimDem timer to stop before clicking, so later window activations
        // are not disturbed by it.
        QTRY_VERIFY(!mdi.TimDem->isActive());
        if (dicoOpen)
            QTest::mouseClick(mdi.CmdDico, Qt::LeftButton);
        QTest::mouseClick(mdi.CmdSyno, Qt::LeftButton);
        auto* syno = mdi.fenetre<Frm12Syno>();
        QVERIFY(syno);
        QTRY_COMPARE(syno->Cbo2->currentText(), QStringLiteral("à "));
        QTest::keyClicks(syno->Cbo2->lineEdit(), QStringLiteral("eau"));
        if (how == QLatin1String("enter")) {
            QTest::keyClick(syno->Cbo2->lineEdit(), Qt::Key_Return);
        } else if (how == QLatin1String("button")) {
            QTest::mouseClick(syno->CmdRechercher, Qt::LeftButton);
        } else {
            QTest::mouseClick(syno->Lst->viewport(), Qt::LeftButton, {},
                              syno->Lst->visualItemRect(syno->Lst->item(0)).center());
        }
        QTRY_COMPARE(syno->Lbl4->text(), QStringLiteral("6 synonymes pour ''eau''."));
        QCOMPARE(mdi.zone()->activeSubWindow()->widget(), syno);

        QTest::mouseClick(mdi.CmdDico, Qt::LeftButton);
        QWidget* dico = mdi.fenetre<Frm10Dico>();
        QVERIFY(dico);
        QCOMPARE(mdi.zone()->activeSubWindow()->widget(), dico);
        // The tool-bar click stops any pending TimLst; after a longer wait, the dictionary is
        // still active and holds the focus, and the history has gained nothing.
        QVERIFY(!syno->TimLst->isActive());
        QTest::qWait(600);  // longer than the delay of the search after a pick
        QCOMPARE(mdi.zone()->activeSubWindow()->widget(), dico);
        QVERIFY(dico->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(items(syno->Cbo2), QStringList{"eau"});
    }

    // A click on the tool bar between a pick and its delayed search: the window it opens stays
    // in front with the focus, and the search still runs.
    void toolBarBeforeDelayedSearch()
    {
        loadFixtureSyno(words_, module_);
        MDI mdi(ctx_);
        mdi.show();
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        QTRY_VERIFY(!mdi.TimDem->isActive());
        QTest::mouseClick(mdi.CmdSyno, Qt::LeftButton);
        auto* syno = mdi.fenetre<Frm12Syno>();
        QVERIFY(syno);
        QTRY_COMPARE(syno->Cbo2->currentText(), QStringLiteral("à "));
        QTest::mouseClick(syno->Lst->viewport(), Qt::LeftButton, {},
                          syno->Lst->visualItemRect(syno->Lst->item(1)).center());
        // The tool-bar click lands while the delayed search is still pending.
        QTRY_VERIFY(syno->TimLst->isActive());
        QTest::mouseClick(mdi.CmdDico, Qt::LeftButton);
        QWidget* dico = mdi.fenetre<Frm10Dico>();
        QVERIFY(dico);
        // The search still completes, but it does not take the front or the focus back from the
        // dictionary.
        QTRY_COMPARE(syno->Lbl4->text(), QStringLiteral("Un synonyme pour ''à cause''."));
        QTest::qWait(50);
        QCOMPARE(mdi.zone()->activeSubWindow()->widget(), dico);
        QVERIFY(dico->isAncestorOf(QApplication::focusWidget()));
    }

    void historyOfTwelve()
    {
        Frm12Syno* w = ouvre();
        // Thirteen searches against a history of twelve: the oldest, "mot1", is dropped, and the
        // newest comes first.
        for (int i = 1; i <= 13; ++i)
            recherche(w, QStringLiteral("mot%1").arg(i));
        QStringList expected;
        for (int i = 13; i >= 2; --i)
            expected << QStringLiteral("mot%1").arg(i);
        QCOMPARE(items(w->Cbo2), expected);
        // Searching a word already in the history neither moves nor duplicates it; "Mot5" differs
        // in case, so it goes in front, and the count stays 12.
        recherche(w, QStringLiteral("mot5"));
        QCOMPARE(items(w->Cbo2), expected);
        QCOMPARE(w->Cbo2->currentText(), QStringLiteral("mot5"));
        recherche(w, QStringLiteral("Mot5"));
        QCOMPARE(items(w->Cbo2).first(), QStringLiteral("Mot5"));
        QCOMPARE(w->Cbo2->count(), 12);
    }

    void emptyRowPicked()
    {
        Frm12Syno* w = ouvre();
        // The "sot" entry ends with an empty row; picking it empties the entry and disables Foc,
        // the search for the empty word clears LstS, and "" enters the history.
        recherche(w, QStringLiteral("sot"));
        QCOMPARE(rows(w->LstS), (QStringList{"bête", ""}));
        w->LstS->setCurrentRow(1);
        w->LstS_Click();
        QCOMPARE(w->Cbo2->currentText(), QString());
        QVERIFY(!w->Foc->isEnabled());
        QTRY_COMPARE(w->Lbl4->text(), QStringLiteral("Aucun synonyme pour ''''."));
        QCOMPARE(w->LstS->count(), 0);
        QCOMPARE(items(w->Cbo2), (QStringList{"", "sot"}));
    }

    void copyEmptyList()
    {
        Frm12Syno* w = ouvre();
        // A right click opens the MnuCopier menu; it is hidden before MnuCop2 is triggered. The
        // clipboard is cleared once, then gets the header with the entry text and no rows, since
        // LstS is empty after priming.
        QTest::mouseClick(w->LstS->viewport(), Qt::RightButton, {}, QPoint(20, 20));
        QVERIFY(w->MnuCopier->isVisible());
        w->MnuCopier->hide();
        w->MnuCop2->trigger();
        QCOMPARE(platform_.clipboardClears, 1);
        QCOMPARE(platform_.clipboard, QStringLiteral("Liste des synonyme de ''à '':\n"));
        QCOMPARE(platform_.messages.size(), 1);
        QCOMPARE(platform_.messages[0].text, QStringLiteral("La liste a été copiée."));
        QCOMPARE(platform_.messages[0].icon, Platform::Icon::Information);
    }

    void copyTakesEntryText()
    {
        Frm12Syno* w = ouvre();
        recherche(w, QStringLiteral("baba"));
        // A left click opens no menu. The copy header takes the current entry text ("autre")
        // rather than the searched word, while the rows come from LstS ("savarin").
        QTest::mouseClick(w->LstS->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(!w->MnuCopier->isVisible());
        w->Cbo2->setEditText(QStringLiteral("autre"));
        w->MnuCop2_Click();
        QCOMPARE(platform_.clipboard, QStringLiteral("Liste des synonyme de ''autre'':\nsavarin"));
    }

    void helpFocusesEntryFirst()
    {
        Frm12Syno* w = ouvre();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->Lst->setFocus();
        bool focused = false;
        // Records the focus at the moment the help box appears, proving the entry is focused
        // before the message is shown.
        platform_.onMessage = [&](const FakePlatform::Message&) { focused = w->Cbo2->hasFocus(); };
        QTest::mouseClick(w->CmdInfo, Qt::LeftButton);
        QVERIFY(focused);
        QCOMPARE(platform_.messages.size(), 1);
        QCOMPARE(platform_.messages[0].text.split(QStringLiteral("\r\n")).size(), 8);
        QCOMPARE(platform_.messages[0].title, QStringLiteral("Lexiparc"));
        QCOMPARE(module_.MsgReponse, int(Platform::Ok));
    }

    void internalErrors()
    {
        Frm12Syno* w = ouvre();
        // "xé" triggers an internal error box with code 022 and number 5; the listing still counts
        // one word, and the pointer is back to the arrow.
        w->Cbo2->setEditText(QStringLiteral("xé"));
        QCOMPARE(platform_.messages.size(), 1);
        QCOMPARE(platform_.messages[0].text,
                 QStringLiteral("Invalid procedure call or argument                 \r\nErreur interne 022 - 5"));
        QCOMPARE(platform_.messages[0].icon, Platform::Icon::Critical);
        QCOMPARE(w->Lbl3->text(), QStringLiteral("Un mot listé."));
        QCOMPARE(platform_.lastPointer(w), int(Platform::Arrow));
        recherche(w, QStringLiteral("xénon"));
        // Searching "xénon" adds two more messages, one from listing the new text and one from the
        // search; ErrCode keeps the last code, 027.
        QCOMPARE(platform_.messages.size(), 3);  // the listing of the new text, then the search
        QCOMPARE(module_.ErrCode, QStringLiteral("027"));
        QCOMPARE(module_.ErrNumero, 5);
        QCOMPARE(w->Lbl4->text(), QStringLiteral("Aucun synonyme pour ''xénon''."));
    }
};

QTEST_MAIN(TestFrm12Syno)
#include "test_frm12syno.moc"
