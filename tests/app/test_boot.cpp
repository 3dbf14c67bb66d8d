// Lexiparc — GPL-3.0-or-later.
// The start screen: shared state, single instance, the settings timer and the hand-over.
#include "WindowFixture.h"

#include "app/Frm01Boot.h"
#include "common/SiteProgramme.h"

#include <QFrame>
#include <QPushButton>

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QtTest>

// Tests for the start screen. Each test gets a fresh start screen built on the fixture's shared
// context. Before each test, `init` empties the module so that only the start screen's constructor
// and its timers fill it.
class TestBoot : public QObject, WindowFixture<> {
    Q_OBJECT

    // A start screen whose hand-over only counts.
    Frm01Boot* boot(int* handovers)
    {
        // The constructor already does the load, so the shared state and the platform calls can be
        // checked right after `new`.
        auto* b = new Frm01Boot(ctx_);
        // The `unique_ptr` in each test owns the window, so closing it must not delete it a second
        // time.
        b->setAttribute(Qt::WA_DeleteOnClose, false);
        // The real hand-over is replaced by a counter, so a test can tell whether the loading
        // screen would have been opened, and how many times.
        b->montreChargement = [handovers](AppContext&) { ++*handovers; };
        return b;
    }

private slots:
    void init()
    {
        reset(Module{});  // the start screen fills the shared state itself
    }

    void loadFillsSharedState()
    {
        platform_.appFolder = QStringLiteral("/opt/lexiparc");
        int handovers = 0;
        std::unique_ptr<Frm01Boot> b(boot(&handovers));
        QCOMPARE(module_.SautLigne, QStringLiteral("\r\n"));
        QCOMPARE(module_.MsgTitre, QStringLiteral("Lexiparc"));
        QCOMPARE(module_.CheminApp, QStringLiteral("/opt/lexiparc/"));
        QCOMPARE(module_.FichierDef,
                 QStringLiteral("/opt/lexiparc/definitions%1.ret").arg(QLatin1String(kVersionText)));
        // The logo and `ImgL` must come out both loaded or both empty; the test compares only
        // their null state.
        QCOMPARE(b->ImgLogo->pixmap().isNull(), b->ImgL->pixmap().isNull());
        QVERIFY(platform_.messages.isEmpty());
        // `TimReg` is started by the constructor at 500 ms. The settings step runs only when it
        // fires.
        QVERIFY(b->TimReg->isActive());
        QCOMPARE(b->TimReg->interval(), 500);
    }

    // With the root folder the separator is not doubled: `CheminApp` stays "/" rather than "//".
    void rootFolderKeepsItsSeparator()
    {
        platform_.appFolder = QStringLiteral("/");
        int handovers = 0;
        std::unique_ptr<Frm01Boot> b(boot(&handovers));
        QCOMPARE(module_.CheminApp, QStringLiteral("/"));
        QCOMPARE(module_.FichierDef, QStringLiteral("/definitions%1.ret").arg(QLatin1String(kVersionText)));
    }

    // When another instance is running, the start screen shows one parentless exclamation box and
    // quits once. It also leaves `TimReg` stopped.
    void secondInstanceOnlyShowsTheMessage()
    {
        platform_.otherInstance = true;
        int handovers = 0;
        std::unique_ptr<Frm01Boot> b(boot(&handovers));
        QCOMPARE(platform_.messages.size(), 1);
        QCOMPARE(platform_.messages[0].text, QStringLiteral("Le programme est déja lancé."));
        QCOMPARE(platform_.messages[0].title, QStringLiteral("Lexiparc"));
        QCOMPARE(platform_.messages[0].icon, Platform::Icon::Exclamation);
        QCOMPARE(platform_.messages[0].buttons, Platform::Buttons::Ok);
        QVERIFY(!platform_.messages[0].parent);  // a box of its own, above the running program
        QCOMPARE(platform_.quitCalls, 1);
        QVERIFY(!b->TimReg->isActive());
        // 700 ms is longer than the 500 ms settings timer plus the 100 ms end timer. A hand-over
        // or a settings write would therefore have happened by now.
        QTest::qWait(700);
        QCOMPARE(handovers, 0);
        QVERIFY(platform_.settingWrites.isEmpty());
    }

    // In `saved`, "-" leaves a key absent while "" stores an empty value. Only an absent or empty
    // `ChargeAnag` writes the four defaults, as the second row shows by overwriting saved values.
    // Junk reads as 0. The option holds 255 but reads 256 as 0. Colours are kept as saved text,
    // unchecked.
    void settings_data()
    {
        QTest::addColumn<QStringList>("saved");  // ChargeAnag, ChargeSyno, CouleurMDI, CouleurBar; "-" absent
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<int>("anag");
        QTest::addColumn<int>("syno");
        QTest::addColumn<QString>("mdi");
        QTest::addColumn<QString>("bar");
        const QStringList firstRun{"ChargeAnag=1", "ChargeSyno=1", "CouleurMDI=&HFFFFFF", "CouleurBar=&HE0E0E0"};
        QTest::newRow("first run") << QStringList{"-", "-", "-", "-"} << firstRun << 1 << 1 << "&HFFFFFF"
                                   << "&HE0E0E0";
        QTest::newRow("empty ChargeAnag counts as first run")
            << QStringList{"", "0", "123", "456"} << firstRun << 1 << 1 << "&HFFFFFF"
            << "&HE0E0E0";
        QTest::newRow("0 and 1") << QStringList{"0", "1", "16777215", "&HE0E0E0"} << QStringList{} << 0 << 1
                                 << "16777215"
                                 << "&HE0E0E0";
        QTest::newRow("junk gives 0") << QStringList{"oui", "x1", "&H0", "&H1"} << QStringList{} << 0 << 0 << "&H0"
                                      << "&H1";
        QTest::newRow("256 gives 0") << QStringList{"256", "255", "1", "2"} << QStringList{} << 0 << 255 << "1"
                                     << "2";
        QTest::newRow("empty syno and colours") << QStringList{"1", "", "-", "-"} << QStringList{} << 1 << 0 << ""
                                                << "";
    }
    void settings()
    {
        QFETCH(QStringList, saved);
        QFETCH(QStringList, writes);
        QFETCH(int, anag);
        QFETCH(int, syno);
        QFETCH(QString, mdi);
        QFETCH(QString, bar);
        const QStringList keys{"ChargeAnag", "ChargeSyno", "CouleurMDI", "CouleurBar"};
        // Only keys not marked "-" are put into the platform settings, so a row can tell an absent
        // key from an empty one.
        for (int i = 0; i < 4; ++i)
            if (saved[i] != QLatin1String("-"))
                platform_.settings[keys[i]] = saved[i];
        int handovers = 0;
        std::unique_ptr<Frm01Boot> b(boot(&handovers));
        // The timer slot is called directly instead of waiting 500 ms. Afterwards `TimReg` must be
        // stopped and `TimFin` set to 100 ms.
        b->TimReg_Timer();
        QCOMPARE(platform_.settingWrites, writes);
        QCOMPARE(int(module_.OptChargeAnag), anag);
        QCOMPARE(int(module_.OptChargeSyno), syno);
        QCOMPARE(module_.OptCouleurMDI, mdi);
        QCOMPARE(module_.OptCouleurBar, bar);
        QCOMPARE(module_.VersionProg, QString::fromLatin1(kVersionText));
        QVERIFY(!b->TimReg->isActive());
        QCOMPARE(b->TimFin->interval(), 100);
    }

    // The hand-over comes after `TimReg` (500 ms) and then `TimFin` (100 ms), 600 ms in all. The
    // lower bound of 595 allows a few milliseconds of timer slack.
    void handsOverAfterSixTenths()
    {
        int handovers = 0;
        QElapsedTimer t;
        t.start();
        std::unique_ptr<Frm01Boot> b(boot(&handovers));
        b->show();
        QTRY_COMPARE_WITH_TIMEOUT(handovers, 1, 3000);
        const qint64 ms = t.elapsed();
        QVERIFY2(ms >= 595 && ms < 5000, qPrintable(QString::number(ms)));
        QVERIFY(!b->isVisible());
        // A further 300 ms wait shows that neither timer fires again after the hand-over.
        QTest::qWait(300);
        QCOMPARE(handovers, 1);  // the timers are one-shot
    }

    // `CmdSite` opens the program's site. A press on `Lbl2` (even with the right button), on
    // `Fra1` or on `ImgLogo` drags the whole window, which gives three entries whose first is the
    // window itself. `CmdQuitter` quits without asking.
    void buttonsAndDrag()
    {
        int handovers = 0;
        std::unique_ptr<Frm01Boot> b(boot(&handovers));
        b->show();
        QTest::mouseClick(b->CmdSite, Qt::LeftButton);
        QCOMPARE(platform_.openedUrls, QStringList{QString::fromLatin1(kSiteProgramme)});
        QTest::mousePress(b->Lbl2, Qt::RightButton);
        QTest::mousePress(b->Fra1, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mousePress(b->ImgLogo, Qt::LeftButton);
        QCOMPARE(platform_.dragged.size(), 3);
        QCOMPARE(platform_.dragged[0], b.get());
        QTest::mouseClick(b->CmdQuitter, Qt::LeftButton);
        QCOMPARE(platform_.quitCalls, 1);
        QVERIFY(platform_.messages.isEmpty());
    }
};

// `QTEST_MAIN` builds the application object and runs every private slot of `TestBoot` in turn.
QTEST_MAIN(TestBoot)
#include "test_boot.moc"
