// Lexiparc — GPL-3.0-or-later.
// The loading screen: its texts, the chain for the four option combinations, the end
// animation, failing loaders, and the hand-over to the main frame.
#include "WindowFixture.h"

#include "app/Frm02Charge.h"
#include "app/MDI.h"
#include "app/TextesChargement.h"
#include "common/Colors.h"
#include "common/RuntimeError.h"
#include "data/DataCounts.h"
#include "data/Resources.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Tests for the loading screen. Each test resets the fixture and sets the counts and version that
// the start screen would have left. `cleanup` deletes any main frame that a hand-over created in
// `ctx_.mdi`, so the next test starts without one.
class TestCharge : public QObject, WindowFixture<> {
    Q_OBJECT

    static QColor textColor(const QLabel* l) { return l->palette().color(QPalette::WindowText); }
    static QString line(const Frm02Charge* f, int i) { return f->LblChargement[size_t(i)]->text(); }
    // A line counts as done when its tick image is not hidden; the test does not check the image's
    // position.
    static bool ticked(const Frm02Charge* f, int i) { return !f->ImgCoche2[size_t(i)]->isHidden(); }

    // A loading screen whose timers the test runs itself.
    Frm02Charge* stepped()
    {
        // A real screen, but the tests below call its timer slots by hand instead of waiting on
        // them.
        auto* f = new Frm02Charge(ctx_);
        // The `unique_ptr` in each test owns the window, so closing it must not delete it.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        // No hand-over callback is set, so a stepped screen never creates the main frame.
        f->montreMDI = nullptr;
        // The constructor starts `Tim1a9`. Stopping it leaves the first step to an explicit
        // `Tim1a9_Timer` call.
        f->Tim1a9->stop();
        return f;
    }

private slots:
    void init()
    {
        reset();
        // These are the values the start screen fills in before the hand-over. The texts checked
        // below are built from them.
        module_.VersionProg = QString::fromLatin1(kVersionText);
        module_.NbMots = DataCounts::kNbMots;
        module_.NbDefinitions = DataCounts::kNbDefinitions;
        module_.NbSynonymes = float(DataCounts::kNbSynonymes);
    }
    void cleanup()
    {
        // The `chain` tests let the hand-over create the main frame in `ctx_.mdi`. Deleting it
        // here keeps the next test's `!ctx_.mdi` check meaningful.
        delete ctx_.mdi;
        ctx_.mdi = nullptr;
    }

    // Each step turns a draw in [0, 1) into a percentage inside its own range. The dictionary
    // gives 5 to 10, the anagrams 11 to 50 and the index 60 to 80. For example, the anagram draw
    // 0.5 lands on 31.
    void percentages_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<float>("draw");
        QTest::addColumn<int>("percent");
        const float top = 0.99999994f;  // the largest draw below 1
        QTest::newRow("dictionary lowest") << 0 << 0.0f << 5;
        QTest::newRow("dictionary highest") << 0 << top << 10;
        QTest::newRow("anagrams lowest") << 1 << 0.0f << 11;
        QTest::newRow("anagrams middle") << 1 << 0.5f << 31;
        QTest::newRow("anagrams highest") << 1 << top << 50;
        QTest::newRow("index lowest") << 2 << 0.0f << 60;
        QTest::newRow("index highest") << 2 << top << 80;
    }
    void percentages()
    {
        QFETCH(int, step);
        QFETCH(float, draw);
        QFETCH(int, percent);
        QCOMPARE(pourcentageChargement(EtapeChargement(step), draw), percent);
    }

    void loadShowsFiguresAndWaits()
    {
        // The test expects 30000 × 15000 twips to map to 2000 × 1000 pixels (15 twips per pixel).
        // The window is centred across the screen and placed a third of the way down.
        platform_.screenTwips = QRect(0, 0, 30000, 15000);
        std::unique_ptr<Frm02Charge> f(stepped());
        QCOMPARE(f->LblMotDef->text(),
                 QString::number(DataCounts::kNbMots) + QStringLiteral(" mots de 2 à 15 lettres - ") +
                     QString::number(DataCounts::kNbDefinitions) + QStringLiteral(" définitions"));
        QCOMPARE(f->LblVer->text(), QStringLiteral("Version ") + QLatin1String(kVersionText));
        QCOMPARE(f->LblInf->text(), QString());
        QCOMPARE(f->LblInf1->text(), QStringLiteral("Chargement des données, patientez..."));
        // The window's width is that of `Lbl`. Its height ends where `ShaH` begins.
        QCOMPARE(f->width(), f->Lbl->width());
        QCOMPARE(f->height(), f->ShaH->y());
        QCOMPARE(f->pos(), QPoint((2000 - f->width()) / 2, (1000 - f->height()) / 3));
        QCOMPARE(f->ImgLogo->pixmap().isNull(), false);
        // The hourglass pointer is set from the moment the screen is built.
        QCOMPARE(platform_.lastPointer(f.get()), int(Platform::Hourglass));
        const QStringList design{"Dictionnaire et définitions.", "Les anagrammes.", "Les synonymes."};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(line(f.get(), i), design[i]);
            QCOMPARE(textColor(f->LblChargement[size_t(i)]), colorFromNumber(0x404040));
            QVERIFY(!ticked(f.get(), i));
        }
        // The letter timers keep object names by letter. Index 16 is the seventeenth letter, Q,
        // counting A as 0.
        QCOMPARE(f->findChild<QTimer*>(QStringLiteral("TimQ")), f->TimLettre[16]);
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("LblChargement_1")), f->LblChargement[1]);
    }

    // The counts stay on one line inside the window, however many digits they have.
    void countsOnOneLine_data()
    {
        QTest::addColumn<int>("mots");
        QTest::addColumn<int>("definitions");
        QTest::newRow("shipped") << DataCounts::kNbMots << DataCounts::kNbDefinitions;
        // The largest `int` has ten digits. The line must still hold both counts without wrapping
        // and stay inside the window.
        QTest::newRow("largest") << 2147483647 << 2147483647;
    }
    void countsOnOneLine()
    {
        QFETCH(int, mots);
        QFETCH(int, definitions);
        module_.NbMots = mots;
        module_.NbDefinitions = definitions;
        std::unique_ptr<Frm02Charge> f(stepped());
        const QLabel* l = f->LblMotDef;
        QCOMPARE(l->text(), texteMotsDefinitions(mots, definitions));
        QVERIFY(!l->wordWrap());
        QVERIFY(QRect(QPoint(), f->size()).contains(l->geometry()));
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(),
                 qPrintable(QString::number(l->fontMetrics().horizontalAdvance(l->text()))));
        QVERIFY(l->fontMetrics().height() <= l->contentsRect().height());
    }

    // Both options on, step by step: texts, percentages, intervals, flags before the work.
    void stepsOneByOne()
    {
        module_.OptChargeAnag = 1;
        module_.OptChargeSyno = 1;
        // The three draws feed the three percentage steps in order. 0.0 gives the dictionary's
        // lowest (5), the largest draw gives the anagrams' highest (50), and 0.5 gives the index
        // 70, between 60 and 80.
        platform_.randomValues = {0.0f, 0.99999994f, 0.5f};
        std::unique_ptr<Frm02Charge> f(stepped());
        int anaLoadedSeen = -1, synoLoadedSeen = -1;
        QString letters;
        // This wrapper records `AnaLoaded` as the loader sees it, then does the real load. A value
        // of 1 here shows the flag was set before the work.
        f->chargeurs.listeAna = [&](WordData& w) {
            anaLoadedSeen = w.AnaLoaded;
            ChargeListeAna(w);
        };
        // Only letter A records `SynoLoaded`, since the flag must already be set when the first
        // letter loads. Every letter is appended to check the order of the 26 calls.
        f->chargeurs.lettreSyno = [&](WordData& w, QChar l) {
            if (l == u'A')
                synoLoadedSeen = w.SynoLoaded;
            letters += l;
            ChargeLettreSyno(w, l);
        };

        f->Tim1a9_Timer();
        QVERIFY(!f->Tim1a9->isActive());
        QCOMPARE(f->LblInf1->text(), QStringLiteral("Chargement des données 5%."));
        QCOMPARE(
            line(f.get(), 0),
            QStringLiteral("Liste %1 mots, %2 définitions.").arg(DataCounts::kNbMots).arg(DataCounts::kNbDefinitions));
        QCOMPARE(textColor(f->LblChargement[0]), QColor(Qt::black));
        QVERIFY(ticked(f.get(), 0));
        QCOMPARE(words_.DicoWords.size(), DataCounts::kNbMots);
        // The dictionary step hands over to `TimAna` after 10 ms. Each later step likewise starts
        // the next timer, which the test stops and then calls by hand.
        QVERIFY(f->TimAna->isActive());
        QCOMPARE(f->TimAna->interval(), 10);

        f->TimAna->stop();
        f->TimAna_Timer();
        QCOMPARE(anaLoadedSeen, 1);
        QCOMPARE(f->LblInf1->text(), QStringLiteral("Chargement des données 50%."));
        QCOMPARE(line(f.get(), 1), QStringLiteral("Base de données %1 anagrammes.").arg(DataCounts::kAnaFin[12]));
        QVERIFY(ticked(f.get(), 1));
        // After `TimAna` the anagram list is loaded but not yet built. Building is left to
        // `TimAnaBis`, 250 ms later.
        QVERIFY(!words_.Anagrammes.built());
        QVERIFY(f->TimAnaBis->isActive());
        QCOMPARE(f->TimAnaBis->interval(), 250);

        f->TimAnaBis->stop();
        f->TimAnaBis_Timer();
        QCOMPARE(f->LblInf1->text(), QStringLiteral("Chargement des données 70%."));
        QVERIFY(words_.Anagrammes.built());
        // There is one randomize call for each percentage drawn so far: the dictionary, the
        // anagrams and the index.
        QCOMPARE(platform_.randomizeCalls, 3);

        // Each letter timer runs at 10 ms and starts the next. For letters A to Y the line names
        // the letter just loaded and shows no tick. After Z (i = 25) it shows the total and the
        // tick.
        for (int i = 0; i < 26; ++i) {
            QVERIFY(f->TimLettre[size_t(i)]->isActive());
            QCOMPARE(f->TimLettre[size_t(i)]->interval(), 10);
            f->TimLettre[size_t(i)]->stop();
            f->TimLettre_Timer(i);
            if (i < 25) {
                QCOMPARE(line(f.get(), 2), QStringLiteral("Liste des synonymes %1.").arg(QChar(u'A' + i)));
                QVERIFY(!ticked(f.get(), 2));
            }
        }
        QCOMPARE(synoLoadedSeen, 1);
        QCOMPARE(letters, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        QCOMPARE(line(f.get(), 2), QStringLiteral("Base de données %1 synonymes.").arg(DataCounts::kNbSynonymes));
        QVERIFY(ticked(f.get(), 2));
        // The synonym steps leave the percentage alone.
        QCOMPARE(f->LblInf1->text(), QStringLiteral("Chargement des données 70%."));
        QVERIFY(f->TimTempo->isActive());
        QCOMPARE(f->TimTempo->interval(), 200);
    }

    void endAnimation()
    {
        // With both options left at their reset values, the first dictionary, anagram and letter
        // slots are enough to reach `TimTempo`.
        std::unique_ptr<Frm02Charge> f(stepped());
        f->Tim1a9_Timer();
        f->TimAna->stop();
        f->TimAna_Timer();
        f->TimLettre[0]->stop();
        f->TimLettre_Timer(0);
        QVERIFY(f->TimTempo->isActive());
        f->TimTempo->stop();
        const QStringList dots{" .", " . .", " . . .", " . . . .", " . . . . ."};
        for (int tick = 1; tick <= 8; ++tick) {
            f->TimTempo->start(200);
            f->TimTempo_Timer();
            QCOMPARE(f->LblInf1->text(), QStringLiteral("Chargement des données 100%"));
            // Ticks 1 to 5 add one dot each. From tick 6 on, the dots stay at five, every text
            // turns grey and every tick image is hidden.
            if (tick <= 5) {
                QCOMPARE(f->LblInf->text(), dots[tick - 1]);
                QVERIFY(ticked(f.get(), 0));
                QCOMPARE(textColor(f->LblChargement[0]), QColor(Qt::black));
            }
            if (tick >= 6) {
                QCOMPARE(f->LblInf->text(), dots[4]);
                for (QLabel* l : {f->LblInf1, f->LblInf, f->LblChargement[0], f->LblChargement[1], f->LblChargement[2]})
                    QCOMPARE(textColor(l), colorFromNumber(0x808080));
                for (int i = 0; i < 3; ++i)
                    QVERIFY(!ticked(f.get(), i));
            }
            if (tick < 8) {
                QVERIFY(f->TimTempo->isActive());
                QCOMPARE(platform_.lastPointer(f.get()), int(Platform::Hourglass));
            }
        }
        // After the eighth tick the counter holds 7. The animation ends, `TimFin` is set to 100 ms
        // and the pointer goes back to the arrow.
        QCOMPARE(f->CptTempo, 7);
        QVERIFY(!f->TimTempo->isActive());
        QVERIFY(f->TimFin->isActive());
        QCOMPARE(f->TimFin->interval(), 100);
        QCOMPARE(platform_.lastPointer(f.get()), int(Platform::Arrow));
    }

    // The whole chain on its timers, ending with the main frame.
    void chain_data()
    {
        QTest::addColumn<int>("anag");
        QTest::addColumn<int>("syno");
        QTest::newRow("both on") << 1 << 1;
        QTest::newRow("anagrams off") << 0 << 1;
        QTest::newRow("synonyms off") << 1 << 0;
        QTest::newRow("both off") << 0 << 0;
    }
    void chain()
    {
        QFETCH(int, anag);
        QFETCH(int, syno);
        // The options are bytes in the module, so the `int` column values are narrowed here.
        module_.OptChargeAnag = std::uint8_t(anag);
        module_.OptChargeSyno = std::uint8_t(syno);
        QPointer<Frm02Charge> f = new Frm02Charge(ctx_);
        f->show();
        // The real loaders run on the screen's own timers. 10 s leaves room for the full
        // dictionary, anagram and synonym loads.
        QTRY_VERIFY_WITH_TIMEOUT(f->TimTempo->isActive(), 10000);

        QVERIFY(ticked(f, 0));
        QCOMPARE(words_.DicoWords.size(), DataCounts::kNbMots);
        QCOMPARE(words_.AnaLoaded, anag);
        // The loaded list holds one word more than the count the line shows: `kAnaFin[12] + 1`
        // words against `kAnaFin[12]` anagrams.
        QCOMPARE(words_.AnaWords.size(), anag ? DataCounts::kAnaFin[12] + 1 : 0);
        QCOMPARE(words_.Anagrammes.built(), anag == 1);
        QCOMPARE(ticked(f, 1), anag == 1);
        QCOMPARE(line(f, 1), anag ? QStringLiteral("Base de données %1 anagrammes.").arg(DataCounts::kAnaFin[12])
                                  : QStringLiteral("Les anagrammes."));
        QCOMPARE(words_.SynoLoaded, syno);
        for (int i = 0; i < 26; ++i)
            QCOMPARE(words_.TabSyno[size_t(i)].size(), syno ? DataCounts::kNbSyno[size_t(i)] : 0);
        QCOMPARE(ticked(f, 2), syno == 1);
        QCOMPARE(line(f, 2), syno ? QStringLiteral("Base de données %1 synonymes.").arg(DataCounts::kNbSynonymes)
                                  : QStringLiteral("Les synonymes."));
        // The main frame is not yet created while the end animation runs. It comes only after
        // `TimTempo` and `TimFin`.
        QVERIFY(!ctx_.mdi);

        QTRY_VERIFY_WITH_TIMEOUT(ctx_.mdi && ctx_.mdi->isVisible(), 5000);
        // The screen keeps its delete-on-close, so after the hand-over the `QPointer` goes null.
        QTRY_VERIFY(f.isNull());
        QVERIFY(platform_.messages.isEmpty());
        QVERIFY(platform_.quitCalls == 0);
    }

    // A loader that fails is reported and the chain goes on.
    void failingLoadersAreReported()
    {
        module_.OptChargeAnag = 1;
        module_.OptChargeSyno = 1;
        QPointer<Frm02Charge> f = new Frm02Charge(ctx_);
        // Each loader throws `RuntimeError`. The dictionary fails, the anagram loader gives two
        // words, and the synonym loader fails on Q and Z but gives one record for every other
        // letter.
        f->chargeurs.dico = [](WordData&) { throw RuntimeError(326, QStringLiteral("Resource DICO not found")); };
        f->chargeurs.listeAna = [](WordData& w) { w.AnaWords = {QStringLiteral("CHIEN"), QStringLiteral("NICHE")}; };
        f->chargeurs.lettreSyno = [](WordData& w, QChar l) {
            if (l == u'Q' || l == u'Z')
                throw RuntimeError(13, QStringLiteral("Bad record"));
            remplitLettreSyno(w, l.unicode() - u'A', {QStringLiteral("mot§n.$autre")});
        };
        f->show();
        QTRY_VERIFY_WITH_TIMEOUT(f->TimTempo->isActive(), 10000);
        // Three errors are reported, each in its own box: the dictionary, Q and Z. The chain does
        // not stop at any of them.
        QCOMPARE(platform_.messages.size(), 3);
        // The message is the error text padded with 17 spaces, then a CRLF and the line with code
        // 101 and the error number, 326 here.
        QCOMPARE(platform_.messages[0].text, QStringLiteral("Resource DICO not found") + QString(17, u' ') +
                                                 QStringLiteral("\r\nErreur interne 101 - 326"));
        QCOMPARE(platform_.messages[0].icon, Platform::Icon::Critical);
        QCOMPARE(platform_.messages[1].text.section(u'\n', 1), QStringLiteral("Erreur interne 101 - 13"));
        // `ErrCode` and `ErrNumero` hold the last error reported, Z's number 13.
        QCOMPARE(module_.ErrCode, QStringLiteral("101"));
        QCOMPARE(module_.ErrNumero, 13);
        QCOMPARE(line(f, 0), QStringLiteral("Dictionnaire et définitions."));
        QVERIFY(!ticked(f, 0));
        QVERIFY(ticked(f, 1));
        // Two loaded words are shown as 1 anagram, the same one-less count as the shipped list.
        QCOMPARE(line(f, 1), QStringLiteral("Base de données 1 anagrammes."));
        // Z is the last letter and it failed, so the line still names it and gets no tick.
        QCOMPARE(line(f, 2), QStringLiteral("Liste des synonymes Z."));
        QVERIFY(!ticked(f, 2));
        // Index 16 is Q, whose load threw, so it stays empty. Index 17, R, holds the single
        // record.
        QCOMPARE(words_.TabSyno[16].size(), 0);
        QCOMPARE(words_.TabSyno[17].size(), 1);
        // The hand-over to the main frame still happens after three failed loads.
        QTRY_VERIFY_WITH_TIMEOUT(ctx_.mdi && ctx_.mdi->isVisible(), 5000);
    }

    void focClickEndsAtOnce()
    {
        std::unique_ptr<Frm02Charge> f(stepped());
        // A click on `Foc` quits at once, with no message, even before any loading step has run.
        f->Foc->click();
        QCOMPARE(platform_.quitCalls, 1);
        QVERIFY(platform_.messages.isEmpty());
        // `Foc` lies wholly left of the window's edge, so it cannot be seen or clicked with the
        // mouse.
        QVERIFY(f->Foc->x() + f->Foc->width() <= 0);
    }
};

// `QTEST_MAIN` builds the application object and runs every private slot of `TestCharge` in turn.
QTEST_MAIN(TestCharge)
#include "test_charge.moc"
