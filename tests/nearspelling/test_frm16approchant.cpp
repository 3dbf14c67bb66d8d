// Lexiparc — GPL-3.0-or-later.
// The near-spelling window, driven headless through its controls.
#include "WindowFixture.h"

#include "app/MDI.h"
#include "common/Colors.h"
#include "common/RuntimeError.h"
#include "data/Records.h"
#include "tools/nearspelling/Frm16Approchant.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// Reads a fixture from the test data's near-spelling folder. A missing file stops the whole run
// through qFatal instead of failing a single test, since every test depends on these files.
QByteArray lit(const QString& name)
{
    QFile f(QStringLiteral(LEXIPARC_TEST_DATA "/nearspelling/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

// Colours are compared as numbers through numberFromColor. Labels are read from their WindowText
// role, which is where the window sets text colour.
qint32 couleurTexte(QWidget* w)
{
    return numberFromColor(w->palette().color(QPalette::WindowText));
}
// The result box's background is read from the Base role, the role that the wait state greys and
// the end of a search restores.
qint32 couleurFond(QWidget* w)
{
    return numberFromColor(w->palette().color(QPalette::Base));
}

// A window whose search fails with a run-time error.
class Frm16EnPanne : public Frm16Approchant {
public:
    using Frm16Approchant::Frm16Approchant;

protected:
    // Skips the real search and throws error number 6. searchFailure expects that number back in
    // ErrNumero and in the "Erreur interne 021 - 6" message.
    ResultatApprochant lanceRecherche(const ListeMots&, const QString&, bool, int) override
    {
        throw RuntimeError(6, QStringLiteral("Overflow"));
    }
};
}  // namespace

// The word list is loaded once into mots_. A fresh window is built in w_ for each test and
// destroyed after it, so no state carries over between tests.
class TestFrm16Approchant : public QObject, WindowFixture<> {
    Q_OBJECT
    QStringList mots_;
    std::unique_ptr<Frm16Approchant> w_;

    // Types through key clicks, so each character goes through the window's key filter exactly as
    // if it were typed.
    void tape(const QString& texte) { QTest::keyClicks(w_->TxtCtrl, texte); }

private slots:
    void initTestCase() { mots_ = splitRecords(lit(QStringLiteral("mots.txt"))); }

    // Resets the fixture and gives it the word list before the window is built. The window is then
    // shown, exposed and focused so that key events reach TxtCtrl.
    void init()
    {
        reset();
        words_.DicoWords = mots_;
        w_ = std::make_unique<Frm16Approchant>(ctx_);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        w_->activateWindow();
        w_->TxtCtrl->setFocus();
    }
    // Destroys the window before the next init builds another on the reset context.
    void cleanup() { w_.reset(); }

    void designState()
    {
        QCOMPARE(w_->windowTitle(), QStringLiteral("Mots approchants"));
        // Size and position are the design values divided by 15: 7290/15 = 486 and 10680/15 = 712
        // wide and high, 600/15 = 40 for the position. PosGauche keeps the undivided 600.
        QCOMPARE(w_->size(), QSize(7290 / 15, 10680 / 15));
        QCOMPARE(w_->pos(), QPoint(600 / 15, 600 / 15));
        QCOMPARE(module_.PosGauche, qint16(600));
        QCOMPARE(w_->LblN->text(), QStringLiteral("0"));
        QVERIFY(!w_->CmdCtrl->isEnabled());
        QCOMPARE(w_->CmdCtrl->text(), QStringLiteral(" Rechercher"));
        QCOMPARE(w_->CmdCtrl->toolTip(), QStringLiteral("Rechercher si un mot existe"));
        QCOMPARE(w_->LblD->text(), QStringLiteral("Entrez un mot dans la zone de texte"));
        QVERIFY(w_->Chk2->isChecked());
        QCOMPARE(w_->Chk2->text(),
                 QStringLiteral("Prendre en compte les mots ayant une lettre de plus ou une lettres de moins."));
        QVERIFY(w_->Opt[0]->isChecked());
        QCOMPARE(w_->LblTaux->text(), QStringLiteral("90"));
        QVERIFY(!w_->LblTaux->isVisible());
        QVERIFY(!w_->TimFind->isActive());
        QCOMPARE(couleurFond(w_->TxtRes), 0xFFFFFF);
        QCOMPARE(w_->LblInfo2->text(), QStringLiteral("Cet  utilitaire  permet\r\nde trouver, à partir d'\r\n"
                                                      "un mot, tous les mots\r\ndont l'orthographe s'en\r\n"
                                                      "rapprochent  le  plus."));
        QCOMPARE(w_->LblInfo3->text(), QStringLiteral("Note: une recherche\r\nprécise entraînera un\r\n"
                                                      "résultat de recherche\r\nfaible , inversement,\r\n"
                                                      "plus la précision est\r\nfaible plus le nombre de\r\n"
                                                      "solutions sera important."));
        // No text shows beyond those of the window's controls.
        QStringList textes;
        // Collects every visible label and sorts both lists. Any unexpected visible text makes the
        // comparison fail, and the order of the labels does not matter.
        for (const QLabel* l : w_->findChildren<QLabel*>())
            if (l->isVisible())
                textes << l->text();
        QStringList attendus{QStringLiteral("0"),
                             QStringLiteral("Entrez un mot dans la zone de texte"),
                             QStringLiteral("Précision de la recherche de mots"),
                             QStringLiteral("Comment ça marche ?"),
                             w_->LblInfo2->text(),
                             w_->LblInfo3->text()};
        textes.sort();
        attendus.sort();
        QCOMPARE(textes, attendus);
    }

    // The tool-bar button opens the window in a child of the main frame, then focuses it.
    void openedFromTheMainFrame()
    {
        // The button reaches the frame through ctx_.mdi. The pointer is cleared at the end because
        // mdi is local and would otherwise be left dangling for later tests.
        MDI mdi(ctx_);
        ctx_.mdi = &mdi;
        QVERIFY(mdi.CmdAp->isEnabled());
        QTest::mouseClick(mdi.CmdAp, Qt::LeftButton);
        auto* f = mdi.fenetre<Frm16Approchant>();
        QVERIFY(f);
        QCOMPARE(mdi.zone()->subWindowList().size(), 1);
        // The child window is placed at 1200/15 = 80 on both axes.
        QCOMPARE(mdi.zone()->subWindowList().at(0)->pos(), QPoint(1200 / 15, 1200 / 15));
        // A second click reuses the open window instead of adding another one.
        QTest::mouseClick(mdi.CmdAp, Qt::LeftButton);
        QCOMPARE(mdi.zone()->subWindowList().size(), 1);
        mdi.zone()->closeAllSubWindows();
        // QTRY waits, because the child may go away only after events are processed.
        QTRY_VERIFY(!mdi.fenetre<Frm16Approchant>());
        ctx_.mdi = nullptr;
    }

    void searchButtonFromTwoCharacters()
    {
        // One letter makes the count 1 but leaves the button disabled, so Return does not start
        // the timer. A second letter enables the button and makes it the default, so Return then
        // starts the search.
        tape(QStringLiteral("m"));
        QCOMPARE(w_->LblN->text(), QStringLiteral("1"));
        QVERIFY(!w_->CmdCtrl->isEnabled());
        QTest::keyClick(w_->TxtCtrl, Qt::Key_Return);
        QVERIFY(!w_->TimFind->isActive());
        tape(QStringLiteral("A"));
        QCOMPARE(w_->LblN->text(), QStringLiteral("2"));
        QVERIFY(w_->CmdCtrl->isEnabled());
        QVERIFY(w_->CmdCtrl->isDefault());
        QTest::keyClick(w_->TxtCtrl, Qt::Key_Return);
        QVERIFY(w_->TimFind->isActive());
        QCOMPARE(w_->LblD->text(), QStringLiteral("Recherche en cours, patientez..."));
        // Going back to a single letter takes away both the enabled and the default state.
        QTest::keyClick(w_->TxtCtrl, Qt::Key_Backspace);
        QVERIFY(!w_->CmdCtrl->isEnabled());
        QVERIFY(!w_->CmdCtrl->isDefault());
    }

    void keyFilter_data()
    {
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QChar>("touche");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<bool>("message");
        // Rows cover each case: a lower-case letter is kept as typed; a 15th letter is dropped
        // with no message; a digit, an accented letter and a blank are each refused with a
        // message.
        QTest::newRow("lower-case letter kept") << "MAI" << QChar(u's') << "MAIs" << false;
        QTest::newRow("15th letter") << "ABCDEFGHIJKLMN" << QChar(u'O') << "ABCDEFGHIJKLMN" << false;
        QTest::newRow("digit") << "MAI" << QChar(u'1') << "MAI" << true;
        QTest::newRow("accented letter") << "MAI" << QChar(u'é') << "MAI" << true;
        QTest::newRow("blank") << "MAI" << QChar(u' ') << "MAI" << true;
    }
    void keyFilter()
    {
        QFETCH(QString, avant);
        QFETCH(QChar, touche);
        QFETCH(QString, apres);
        QFETCH(bool, message);
        tape(avant);
        // A key event carrying the character, as the keyboard sends it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(touche));
        QApplication::sendEvent(w_->TxtCtrl, &press);
        QCOMPARE(w_->TxtCtrl->text(), apres);
        QCOMPARE(platform_.messages.size(), message ? 1 : 0);
        if (message) {
            QCOMPARE(
                platform_.messages.at(0).text,
                QStringLiteral("Caractère non valide.\r\nSeules les lettres de A à Z, sans accent, sont acceptées."));
            QCOMPARE(platform_.messages.at(0).icon, Platform::Icon::Information);
            QCOMPARE(platform_.messages.at(0).title, QStringLiteral("Lexiparc"));
        }
        // A backspace afterwards must remove the last kept character. In the 15th-letter row this
        // leaves 13 letters, which shows that no hidden character was added.
        QTest::keyClick(w_->TxtCtrl, Qt::Key_Backspace);
        QCOMPARE(w_->TxtCtrl->text(), apres.chopped(1));
    }

    // An accent made with a dead key is refused as a typed one; a pasted word goes in with its
    // accents folded, or not at all.
    void textNotTyped()
    {
        tape(QStringLiteral("p"));
        // A committed input-method string is what a dead-key accent produces. It is refused and
        // gets the same message as a typed accent.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("ê"));
        QApplication::sendEvent(w_->TxtCtrl, &commit);
        QCOMPARE(w_->TxtCtrl->text(), QStringLiteral("p"));
        QCOMPARE(platform_.messages.size(), 1);
        w_->TxtCtrl->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("pêche"));
        // Pasting "pêche" gives "peche" with no new message. Pasting "pêche 2" contains a digit
        // and a blank, so the whole paste is refused, the field stays empty and a second message
        // appears.
        QVERIFY(colleParLeMenu(w_->TxtCtrl));
        QCOMPARE(w_->TxtCtrl->text(), QStringLiteral("peche"));
        QCOMPARE(platform_.messages.size(), 1);
        w_->TxtCtrl->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("pêche 2"));
        QVERIFY(colleParLeMenu(w_->TxtCtrl));
        QCOMPARE(platform_.messages.size(), 2);
        QCOMPARE(w_->TxtCtrl->text(), QString());
        QCOMPARE(platform_.messages.at(1).text,
                 QStringLiteral("Caractère non valide.\r\nSeules les lettres de A à Z, sans accent, sont acceptées."));
    }

    void precisionOptions()
    {
        // Opt[2], Opt[1] and Opt[0] set the hidden rate to 70, 80 and 90. After the click, focus
        // moves to Foc, and the checkbox does the same.
        QTest::mouseClick(w_->Opt[2], Qt::LeftButton);
        QCOMPARE(w_->LblTaux->text(), QStringLiteral("70"));
        QVERIFY(w_->Foc->hasFocus());
        QTest::mouseClick(w_->Opt[1], Qt::LeftButton);
        QCOMPARE(w_->LblTaux->text(), QStringLiteral("80"));
        QTest::mouseClick(w_->Opt[0], Qt::LeftButton);
        QCOMPARE(w_->LblTaux->text(), QStringLiteral("90"));
        w_->TxtCtrl->setFocus();
        QTest::mouseClick(w_->Chk2, Qt::LeftButton);
        QVERIFY(!w_->Chk2->isChecked());
        QVERIFY(w_->Foc->hasFocus());
    }

    // Wait state, then the table, the count and the restored colours and pointer.
    void search()
    {
        // Searches at 70 with old text already in the box, to show that the box is cleared as the
        // search starts.
        tape(QStringLiteral("maison"));
        QTest::mouseClick(w_->Opt[2], Qt::LeftButton);
        w_->TxtRes->setPlainText(QStringLiteral("ancien"));
        QTest::mouseClick(w_->CmdCtrl, Qt::LeftButton);
        QVERIFY(w_->TxtRes->toPlainText().isEmpty());
        // Wait state: grey background, a new label colour, an hourglass pointer and a 500 ms
        // timer. The window itself stays enabled.
        QCOMPARE(couleurFond(w_->TxtRes), 0xC0C0C0);
        QCOMPARE(couleurTexte(w_->LblD), 0xFF0000);
        QCOMPARE(w_->LblD->text(), QStringLiteral("Recherche en cours, patientez..."));
        QCOMPARE(platform_.lastPointer(w_.get()), int(Platform::Hourglass));
        QVERIFY(w_->TimFind->isActive());
        QCOMPARE(w_->TimFind->interval(), 500);
        QVERIFY(w_->isEnabled());

        // QTRY waits for the search that the timer launches. The expected table comes from the
        // fixture file, dropping the empty piece after its last line break and then its status
        // line.
        QTRY_COMPARE(w_->LblD->text(), QStringLiteral("18 solutions trouvées."));
        QVERIFY(!w_->TimFind->isActive());
        QStringList attendu = QString::fromUtf8(lit(QStringLiteral("MAISON-70-1.txt"))).split(u'\n');
        attendu.removeLast();  // the final line break
        attendu.removeLast();  // the status line
        QCOMPARE(w_->TxtRes->toPlainText(), attendu.join(u'\n'));
        QCOMPARE(couleurTexte(w_->LblD), 0x4080);
        QCOMPARE(couleurFond(w_->TxtRes), 0xFFFFFF);
        QCOMPARE(platform_.lastPointer(w_.get()), int(Platform::Arrow));

        // Changing the options leaves the result as it is; 90 again restores the precise search.
        QTest::mouseClick(w_->Opt[0], Qt::LeftButton);
        QCOMPARE(w_->LblD->text(), QStringLiteral("18 solutions trouvées."));
        QTest::mouseClick(w_->CmdCtrl, Qt::LeftButton);
        QTRY_COMPARE(w_->LblD->text(), QStringLiteral("1 solutions trouvées."));
        QCOMPARE(w_->TxtRes->toPlainText(), QStringLiteral("Solutions:      L:  %\nMAISON           6 100%"));
    }

    void searchWithoutResult()
    {
        // A word with no near match gives a count of 0 and only the header line of the table.
        tape(QStringLiteral("ZYTHUMS"));
        QTest::mouseClick(w_->CmdCtrl, Qt::LeftButton);
        QTRY_COMPARE(w_->LblD->text(), QStringLiteral("0 solutions trouvées."));
        QCOMPARE(w_->TxtRes->toPlainText(), QStringLiteral("Solutions:      L:  %"));
    }

    void searchFailure()
    {
        // Replaces the window with the failing subclass. Its exception must be caught by the
        // window and must not reach the test.
        w_.reset(new Frm16EnPanne(ctx_));
        w_->show();
        tape(QStringLiteral("MAISON"));
        QTest::mouseClick(w_->CmdCtrl, Qt::LeftButton);
        // On failure the window shows "Erreur programme." and a critical message whose text is
        // padded with blanks and carries code 021 and number 6. It also records the code and
        // number in the module, leaves the result empty, and restores the colours and the pointer.
        QTRY_COMPARE(w_->LblD->text(), QStringLiteral("Erreur programme."));
        QCOMPARE(platform_.messages.size(), 1);
        QCOMPARE(platform_.messages.at(0).text, QStringLiteral("Overflow                 \r\nErreur interne 021 - 6"));
        QCOMPARE(platform_.messages.at(0).icon, Platform::Icon::Critical);
        QCOMPARE(module_.ErrCode, QStringLiteral("021"));
        QCOMPARE(module_.ErrNumero, 6);
        QCOMPARE(couleurTexte(w_->LblD), 0x404040);
        QVERIFY(w_->TxtRes->toPlainText().isEmpty());
        QCOMPARE(couleurFond(w_->TxtRes), 0xFFFFFF);
        QCOMPARE(platform_.lastPointer(w_.get()), int(Platform::Arrow));
    }
};

// Creates the application that the widgets need and runs every private slot as a test.
QTEST_MAIN(TestFrm16Approchant)
#include "test_frm16approchant.moc"
