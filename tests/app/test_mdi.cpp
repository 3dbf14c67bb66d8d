// Lexiparc — GPL-3.0-or-later.
// The main frame: tool bar, colours, size, the cascade of tool windows, opening or focusing
// a window, and the quit question.
#include "WindowFixture.h"

#include "app/Frm01Boot.h"
#include "app/Frm02Charge.h"
#include "app/MDI.h"
#include "app/ToolBarWindows.h"
#include "app/PlacementCadre.h"
#include "common/CadreFenetre.h"
#include "common/Cascade.h"
#include "common/Twips.h"
#include "data/DataCounts.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

namespace {
// Counts constructions of every OutilEssai<N> together; init sets it back to zero so each test
// counts only its own windows.
int created = 0;

// A tool window that places itself as the tool windows do; N tells seven of them apart.
template <int N>
struct OutilEssai : QWidget {
    // Asks PositionFenetreSuivante for the next cascade place, held in c.module in twips, then
    // moves there in pixels; the fixed 200 x 100 size keeps all seven alike.
    explicit OutilEssai(AppContext& c)
    {
        ++created;
        setFixedSize(200, 100);
        PositionFenetreSuivante(c.module);
        move(twipsToPixels(c.module.PosGauche), twipsToPixels(c.module.PosHaut));
    }
};
// Seven distinct types make ouvreFenetre treat them as seven tools, so cascade can open seven
// windows and reopen one by its index.
QWidget* (*const kOutils[7])(MDI&) = {&ouvreFenetre<OutilEssai<0>>, &ouvreFenetre<OutilEssai<1>>,
                                      &ouvreFenetre<OutilEssai<2>>, &ouvreFenetre<OutilEssai<3>>,
                                      &ouvreFenetre<OutilEssai<4>>, &ouvreFenetre<OutilEssai<5>>,
                                      &ouvreFenetre<OutilEssai<6>>};

// A window that can grow.
struct Extensible : QWidget {
    // A minimum size with no maximum keeps it resizable, unlike the tool windows, for the
    // maximise-button row -1.
    explicit Extensible(AppContext&) { setMinimumSize(300, 200); }
};

// The part of a control that its parents let show, in the coordinates of `window`; empty
// for a control kept out of sight on purpose.
QRect partShown(QWidget* control, QWidget* window)
{
    // Starts from the control's rectangle in window coordinates and intersects it with each
    // ancestor's up to window, so a control clipped by a scroll area or frame gives only its
    // visible part and one clipped wholly gives an empty rectangle.
    QRect r(control->mapTo(window, QPoint()), control->size());
    for (QWidget* p = control->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint()), p->size());
    return r & window->rect();
}

// Scrolls the client area as far as its scroll bars go to show `r` (in the coordinates of
// `window`); true when it then lies wholly in sight.
bool scrollIntoView(QMdiArea* area, QWidget* window, const QRect& r)
{
    // inView maps r into the viewport afresh on each call, since every change of a bar moves
    // window within it.
    QWidget* view = area->viewport();
    const auto inView = [&] { return QRect(window->mapTo(view, r.topLeft()), r.size()); };
    // Per axis, a far edge past the viewport's length scrolls forward by the excess plus one, then
    // a near edge before zero scrolls back by that much, so a rectangle longer than the view ends
    // with its near edge shown. With a view 500 wide and r from 450 to 549, the bar rises by 50
    // and r lies at 400 to 499.
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        const bool h = bar == area->horizontalScrollBar();
        const int length = h ? view->width() : view->height();
        const auto near = [&] { return h ? inView().left() : inView().top(); };
        const auto far = [&] { return h ? inView().right() : inView().bottom(); };
        if (far() >= length)
            bar->setValue(bar->value() + far() - length + 1);
        if (near() < 0)
            bar->setValue(bar->value() + near());
    }
    // False when the bars could not go far enough or r is bigger than the view.
    return view->rect().contains(inView());
}
}

class TestMDI : public QObject, WindowFixture<> {
    Q_OBJECT
    std::unique_ptr<MDI> mdi_;

    // A tool window sits inside a QMdiSubWindow, so its place is the sub-window's position in the
    // client area, in pixels.
    QPoint placeOf(QWidget* w) const { return qobject_cast<QMdiSubWindow*>(w->parentWidget())->pos(); }
    // Turns one twips value into a point with it on both axes, as the cascade moves left and top
    // together.
    static QPoint twips(int t) { return QPoint(twipsToPixels(t), twipsToPixels(t)); }

private slots:
    void init()
    {
        reset();
        initialiseModule(module_, QString(), QString());
        // A 30000 x 18000 twips screen, against which frame checks the centring: (30000 - 15660) /
        // 2 = 7170 and (18000 - 11595) / 2 = 3202 by integer division.
        platform_.screenTwips = QRect(0, 0, 30000, 18000);
        created = 0;
        mdi_ = std::make_unique<MDI>(ctx_);
        mdi_->show();
    }
    void cleanup() { mdi_.reset(); }

    void toolBar_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("tip");
        QTest::newRow("CmdMotsCroix") << "CmdMotsCroix" << 0 << "Mots croisés";
        QTest::newRow("CmdAp") << "CmdAp" << 600 << "Mots approchants";
        QTest::newRow("CmdTLMP") << "CmdTLMP" << 1200 << "Anagrammes-Tous les mots possibles";
        // The shipped word count, its digits grouped by three with blanks.
        const QString nbMots = QLocale(QLocale::English).toString(qint64(DataCounts::kNbMots)).replace(u',', u' ');
        // With the grouping above, a count of 1234567 reads "1 234 567" in the tip.
        QTest::newRow("CmdDico") << "CmdDico" << 1800 << QStringLiteral("Le dictionnaire %1 mots").arg(nbMots);
        QTest::newRow("CmdSyno") << "CmdSyno" << 2400 << "Les synonymes";
        QTest::newRow("CmdScrabble") << "CmdScrabble" << 3000 << "Mots admis au jeu de scrabble";
        QTest::newRow("CmdCodPos") << "CmdCodPos" << 3600 << "Codes postaux et villes";
        QTest::newRow("CmdOptions") << "CmdOptions" << 4200 << "Options du programme";
        QTest::newRow("CmdAbout") << "CmdAbout" << 4800 << "A propos du programme";
        QTest::newRow("CmdQ") << "CmdQ" << 5400 << "Quitter le programme";
    }
    void toolBar()
    {
        QFETCH(QString, name);
        QFETCH(int, top);
        QFETCH(QString, tip);
        auto* b = mdi_->PicCmd->findChild<QPushButton*>(name);
        QVERIFY(b);
        // The buttons stand in one column at the left edge, each 675 x 630 twips, their tops 600
        // apart from CmdMotsCroix at 0 to CmdQ at 5400.
        QCOMPARE(b->geometry(), QRect(0, twipsToPixels(top), twipsToPixels(675), twipsToPixels(630)));
        QCOMPARE(b->toolTip(), tip);
        QVERIFY(!b->icon().isNull());
        // Beyond a non-null icon, a 32-pixel pixmap must actually render from it.
        QVERIFY(!b->icon().pixmap(32, 32).isNull());
    }

    void frame()
    {
        QCOMPARE(mdi_->windowTitle(), QStringLiteral("Lexiparc"));
        QCOMPARE(ctx_.mdi, mdi_.get());
        QCOMPARE(mdi_->size(), QSize(twipsToPixels(15660), twipsToPixels(11595)));
        QCOMPARE(mdi_->pos(), QPoint(twipsToPixels((30000 - 15660) / 2), twipsToPixels((18000 - 11595) / 2)));
        QCOMPARE(mdi_->PicCmd->width(), twipsToPixels(720));
        // The bar runs the full height of the central widget.
        QCOMPARE(mdi_->PicCmd->height(), mdi_->centralWidget()->height());
        QCOMPARE(mdi_->zone()->background().color(), QColor(Qt::white));
        QCOMPARE(mdi_->PicCmd->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
        QVERIFY(mdi_->CmdQ->isEnabled());
        // Foc lies beyond the bar's right edge, out of sight.
        QCOMPARE(mdi_->Foc->x(), twipsToPixels(1500));
        QVERIFY(mdi_->Foc->x() >= mdi_->PicCmd->width());
        QVERIFY(mdi_->TimDem->isActive());
        QCOMPARE(mdi_->TimDem->interval(), 100);
        // TimDem starts at 100 ms and stops by itself; QTRY_VERIFY waits for that, and only then
        // is Foc expected to hold the focus.
        QTRY_VERIFY(!mdi_->TimDem->isActive());
        QCOMPARE(mdi_->focusWidget(), mdi_->Foc);
    }

    // The start and loading screens are centred across the primary screen wherever the desktop
    // puts it among the monitors (twips; a start screen of 420 x 300 pixels, a loading screen
    // of 450 x 284).
    void centring_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QPoint>("corner");
        // Sizes in twips, 15 to the pixel: 6300 x 4500 is the 420 x 300 start screen.
        const QSize boot(6300, 4500), charge(6750, 4260);
        // The corners follow left + (width - w) / 2 and top + (height - h) / divisor - offset:
        // here 0 + (19200 - 6300) / 2 = 6450 and (14400 - 4500) / 3 - 500 = 2800.
        QTest::newRow("start screen, single screen")
            << boot << QRect(0, 0, 19200, 14400) << 3 << 500 << QPoint(6450, 2800);
        QTest::newRow("start screen, primary at the right")
            << boot << QRect(28800, 0, 19200, 14400) << 3 << 500 << QPoint(35250, 2800);
        QTest::newRow("start screen, primary at a negative origin")
            << boot << QRect(-19200, -3000, 19200, 14400) << 3 << 500 << QPoint(-12750, -200);
        // Each origin is added unchanged, so a screen smaller than the window gives negative
        // corners: (4800 - 6300) / 2 = -750 and (3600 - 4500) / 3 - 500 = -800.
        QTest::newRow("start screen, screen smaller than it")
            << boot << QRect(0, 0, 4800, 3600) << 3 << 500 << QPoint(-750, -800);
        QTest::newRow("loading screen, primary at the right")
            << charge << QRect(28800, 0, 28800, 16200) << 3 << 0 << QPoint(39825, 3980);
        // With no offset, (16200 - 4260) / 3 = 3980 lies below the top at 16200, giving 20180.
        QTest::newRow("loading screen, primary below")
            << charge << QRect(0, 16200, 28800, 16200) << 3 << 0 << QPoint(11025, 20180);
    }
    void centring()
    {
        QFETCH(QSize, window);
        QFETCH(QRect, screen);
        QFETCH(int, divisor);
        QFETCH(int, offset);
        QFETCH(QPoint, corner);
        QCOMPARE(CentreFenetre(window, screen, divisor, offset), corner);
    }

    // The frame on screens of every size and place (twips; a title bar of 300 and borders of
    // 60): centred on the screen when it fits in the area that windows may take, kept within
    // it; otherwise it takes that area, maximised, its title bar at the area's top.
    void placement_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("maximised");
        const QMargins m(60, 300, 60, 60);
        QTest::newRow("large screen") << QRect(0, 0, 30000, 18000) << QRect(0, 0, 30000, 18000)
                                      << QRect(7170, 3202, 15660, 11595) << false;
        // Centring would give a top of (12600 - 11595) / 2 = 502, above the available area's 600,
        // so the frame is kept at 600; across, (17000 - 15660) / 2 = 670.
        QTest::newRow("panel over the centred place")
            << QRect(0, 0, 17000, 12600) << QRect(0, 600, 17000, 12000) << QRect(670, 600, 15660, 11595) << false;
        QTest::newRow("primary at the right") << QRect(28800, 0, 28800, 16200) << QRect(28800, 0, 28800, 16200)
                                              << QRect(35370, 2302, 15660, 11595) << false;
        QTest::newRow("primary at the right, panel at its top")
            << QRect(28800, 0, 17000, 12600) << QRect(28800, 600, 17000, 12000) << QRect(29470, 600, 15660, 11595)
            << false;
        QTest::newRow("primary at a negative origin")
            << QRect(-19200, -3000, 19200, 14400) << QRect(-19200, -3000, 19200, 14400)
            << QRect(-17430, -1598, 15660, 11595) << false;
        // The frame's 11595 is taller than the 11520 available; the expected geometry is the
        // area's top-left with its size less 120 across and 360 down, the borders and title bar.
        QTest::newRow("1366x768") << QRect(0, 0, 20490, 11520) << QRect(0, 0, 20490, 11520)
                                  << QRect(QPoint(0, 0), QSize(20490, 11520).shrunkBy(m)) << true;
        // 11595 fits in 11700, but 11595 + 300 + 60 = 11955 does not, and this row expects
        // maximised.
        QTest::newRow("taller than the client area, not than the frame")
            << QRect(0, 0, 20490, 11700) << QRect(0, 0, 20490, 11700)
            << QRect(QPoint(0, 0), QSize(20490, 11700).shrunkBy(m)) << true;
        QTest::newRow("1024x600") << QRect(0, 0, 15360, 9000) << QRect(0, 0, 15360, 9000)
                                  << QRect(QPoint(0, 0), QSize(15360, 9000).shrunkBy(m)) << true;
        // The maximised frame starts at the panel's bottom, 450, not at the screen's top.
        QTest::newRow("640x480 below a panel") << QRect(0, 0, 9600, 7200) << QRect(0, 450, 9600, 6750)
                                               << QRect(QPoint(0, 450), QSize(9600, 6750).shrunkBy(m)) << true;
        QTest::newRow("small screen at the right") << QRect(28800, 0, 15360, 9000) << QRect(28800, 0, 15360, 9000)
                                                   << QRect(QPoint(28800, 0), QSize(15360, 9000).shrunkBy(m)) << true;
    }
    void placement()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, available);
        QFETCH(QRect, geometry);
        QFETCH(bool, maximised);
        // A pure computation in twips: no window is built or shown.
        const PlacementCadre p = placeCadre(QSize(15660, 11595), screen, available, QMargins(60, 300, 60, 60));
        QCOMPARE(p.geometrie, geometry);
        QCOMPARE(p.agrandi, maximised);
    }

    // With two monitors, the primary at the right, the start screen, the loading screen and
    // the frame each open in the middle of the primary one.
    void startOnThePrimaryMonitor()
    {
        // The frame from init is deleted so that only the windows made here exist, on a 1920 x
        // 1080 primary whose left edge is at 1920 pixels.
        mdi_.reset();
        const QRect primaire(1920, 0, 1920, 1080);
        platform_.screenTwips = QRect(pixelsToTwips(1920), 0, pixelsToTwips(1920), pixelsToTwips(1080));
        const auto centreH = [&](const QWidget& w) { return w.x() + w.width() / 2; };
        Frm01Boot boot(ctx_);
        // These windows live on the stack, so Qt must not delete them on close; their timers are
        // stopped so none fires while they are measured.
        boot.setAttribute(Qt::WA_DeleteOnClose, false);
        boot.TimReg->stop();
        // QRect::center rounds down for an even width: (1920 + 3839) / 2 = 2879, so the exact
        // middle, 2880, is that plus one.
        QCOMPARE(centreH(boot), primaire.center().x() + 1);
        Frm02Charge charge(ctx_);
        charge.setAttribute(Qt::WA_DeleteOnClose, false);
        charge.Tim1a9->stop();
        QCOMPARE(centreH(charge), primaire.center().x() + 1);
        MDI cadre(ctx_);
        QVERIFY(primaire.contains(cadre.geometry()));
        // One pixel of slack either way is allowed for the frame.
        QVERIFY(qAbs(centreH(cadre) - primaire.center().x()) <= 1);
    }

    // On a small screen the frame opens maximised with its whole tool bar in reach.
    void smallScreen()
    {
        mdi_.reset();
        // 9600 x 7200 twips, the 640 x 480 pixels checked below.
        platform_.screenTwips = QRect(0, 0, 9600, 7200);
        mdi_ = std::make_unique<MDI>(ctx_);
        mdi_->show();
        QVERIFY(mdi_->isMaximized());
        QVERIFY(mdi_->x() >= 0 && mdi_->y() >= 0);
        QVERIFY(mdi_->width() <= 640 && mdi_->height() <= 480);
        // CmdQ is the lowest button, at 5400 twips; its rectangle in frame coordinates must lie
        // wholly inside the frame.
        const QRect bar(mdi_->CmdQ->mapTo(mdi_.get(), QPoint()), mdi_->CmdQ->size());
        QVERIFY(mdi_->rect().contains(bar));
    }

    void colourTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        // Colour texts are "&H" hexadecimal or plain decimal; "&HFF0000" giving blue shows the
        // high byte is blue and the low byte red, and 14737632 is 0xE0E0E0.
        QTest::newRow("hexadecimal white") << "&HFFFFFF" << QColor(Qt::white);
        QTest::newRow("decimal white") << "16777215" << QColor(Qt::white);
        QTest::newRow("blue high byte") << "&HFF0000" << QColor(Qt::blue);
        QTest::newRow("decimal grey") << "14737632" << QColor(0xE0, 0xE0, 0xE0);
    }
    void colourTexts()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        module_.OptCouleurMDI = text;
        module_.OptCouleurBar = text;
        // other is built after both options are set, and its two colours are read at once.
        MDI other(ctx_);
        QCOMPARE(other.zone()->background().color(), color);
        QCOMPARE(other.PicCmd->palette().color(QPalette::Window), color);
    }

    // Seven windows take 600 to 3600 and 600 again; a focus does not move the cascade, a
    // reload of a closed window does.
    void cascade()
    {
        QList<QWidget*> windows;
        // The cascade steps 600 twips from 600 to 3600 and comes back to 600 for the seventh,
        // which leaves PosGauche and PosHaut at 600.
        const int expected[7] = {600, 1200, 1800, 2400, 3000, 3600, 600};
        for (int i = 0; i < 7; ++i) {
            QWidget* w = kOutils[i](*mdi_);
            QVERIFY(w);
            QCOMPARE(placeOf(w), twips(expected[i]));
            windows << w;
        }
        QCOMPARE(module_.PosGauche, 600);
        QCOMPARE(module_.PosHaut, 600);

        // Opening a tool already open returns its window: nothing new is built, the cascade stays
        // at 600 and the window is activated where it was.
        QCOMPARE(kOutils[2](*mdi_), windows[2]);
        QCOMPARE(created, 7);
        QCOMPARE(module_.PosGauche, 600);
        QCOMPARE(mdi_->zone()->activeSubWindow()->widget(), windows[2]);
        QCOMPARE(placeOf(windows[2]), twips(1800));

        // The window is deleted only after fermeFenetre returns, which QTRY_VERIFY below waits
        // for; the check on again accepts an equal address only once the old window is gone, since
        // freed memory can be reused.
        QPointer<QWidget> closed = windows[2];
        fermeFenetre(windows[2]);
        QWidget* again = kOutils[2](*mdi_);
        QCOMPARE(created, 8);
        QVERIFY(again != closed.data() || closed.isNull());
        // The reload takes the next step after the 600 left by the seventh window: 1200.
        QCOMPARE(placeOf(again), twips(1200));
        QTRY_VERIFY(closed.isNull());
        // Six first windows plus the reload: the closed window's sub-window is gone from the area.
        QCOMPARE(mdi_->zone()->subWindowList().size(), 7);
    }

    void secondClickOnlyFocuses()
    {
        QWidget* first = kOutils[0](*mdi_);
        QWidget* other = kOutils[1](*mdi_);
        QCOMPARE(mdi_->zone()->activeSubWindow()->widget(), other);
        QCOMPARE(kOutils[0](*mdi_), first);
        QCOMPARE(mdi_->zone()->activeSubWindow()->widget(), first);
        QCOMPARE(mdi_->zone()->subWindowList().size(), 2);
        QCOMPARE(created, 2);
        // Only the second opening moved the cascade, to 1200; the focus left it there.
        QCOMPARE(module_.PosGauche, 1200);
    }

    // Every control of every window, and the corners of its frame with the close box, can be
    // scrolled into view in a frame of its design size, at every place of the cascade.
    void everyControlReachable_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("place");
        for (int w = 0; w < int(std::size(kFenetres)); ++w) {
            // Frm20About is kept out of the cascade and gets one row at 600; each other window
            // gets six, at 600, 1200 and so on up to 3600.
            const bool cascade = QByteArray(kFenetres[w].first) != "Frm20About";
            for (int place = 600; place <= (cascade ? 3600 : 600); place += 600)
                QTest::addRow("%s at %d", kFenetres[w].first, place) << w << place;
        }
    }
    void everyControlReachable()
    {
        QFETCH(int, window);
        QFETCH(int, place);
        setStartState();
        mdi_.reset();
        mdi_ = std::make_unique<MDI>(ctx_);
        mdi_->show();
        QVERIFY(QTest::qWaitForWindowExposed(mdi_.get()));
        // Set one step back so that the next opening lands on place, as the cascade adds 600 each
        // time.
        module_.PosGauche = module_.PosHaut = qint16(place - 600);

        QWidget* w = kFenetres[window].second(*mdi_);
        QVERIFY(w);
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        if (kFenetres[window].first != QByteArray("Frm20About"))
            QCOMPARE(sub->pos(), twips(place));
        // Pending events are handled before anything is measured.
        QCoreApplication::processEvents();

        // Four 16-pixel squares at the sub-window's corners, which take in its caption.
        const int corner = 16;
        const QList<QRect> corners{QRect(0, 0, corner, corner), QRect(sub->width() - corner, 0, corner, corner),
                                   QRect(0, sub->height() - corner, corner, corner),
                                   QRect(sub->width() - corner, sub->height() - corner, corner, corner)};
        for (const QRect& r : corners)
            QVERIFY2(scrollIntoView(mdi_->zone(), sub, r),
                     qPrintable(QStringLiteral("corner %1,%2").arg(r.x()).arg(r.y())));
        int controls = 0;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            const QRect shown = partShown(c, w);
            // Hidden controls and those their parents clip away entirely are skipped; each other
            // must fit wholly in the view after scrolling, and at least one must be found.
            if (!c->isVisibleTo(w) || shown.isEmpty())
                continue;
            ++controls;
            QVERIFY2(scrollIntoView(mdi_->zone(), w, shown),
                     qPrintable(c->objectName() + u' ' + c->metaObject()->className()));
        }
        QVERIFY(controls > 0);
    }

    // A window of fixed size offers no maximise button (nor does its caption's double click
    // or menu maximise it); a window that can grow keeps the button.
    void maximiseButton_data()
    {
        QTest::addColumn<int>("window");
        for (int w = 0; w < int(std::size(kFenetres)); ++w)
            QTest::newRow(kFenetres[w].first) << w;
        QTest::newRow("a window that can grow") << -1;
    }
    void maximiseButton()
    {
        QFETCH(int, window);
        setStartState();
        // Row -1 opens Extensible through OuvreOutil; every kFenetres row is expected to be of
        // fixed size.
        QWidget* w = window < 0 ? mdi_->OuvreOutil<Extensible>() : kFenetres[window].second(*mdi_);
        QVERIFY(w);
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        const bool fixed = window >= 0;
        QCOMPARE(w->minimumSize() == w->maximumSize(), fixed);
        // The maximise hint is absent exactly when minimum and maximum sizes are equal.
        QCOMPARE(bool(sub->windowFlags() & Qt::WindowMaximizeButtonHint), !fixed);
        // The caption keeps its other buttons.
        QVERIFY(sub->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(sub->windowFlags() & Qt::WindowCloseButtonHint);
    }

    void quitButton_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("quits");
        QTest::newRow("No keeps running") << int(Platform::No) << 0;
        QTest::newRow("Yes ends") << int(Platform::Yes) << 1;
    }
    void quitButton()
    {
        QFETCH(int, answer);
        QFETCH(int, quits);
        QWidget* tool = kOutils[0](*mdi_);
        // The fake platform hands back this answer to the question.
        platform_.answers = {answer};
        mdi_->CmdQ->click();
        QCOMPARE(platform_.messages.size(), 1);
        const FakePlatform::Message& m = platform_.messages[0];
        // The leading blanks are part of the expected text; MsgReponse and MsgTexte in the module
        // keep the answer and the text shown.
        QCOMPARE(m.text, QStringLiteral("               Quitter le programme ?"));
        QCOMPARE(m.title, QStringLiteral("Lexiparc"));
        QCOMPARE(m.icon, Platform::Icon::None);
        QCOMPARE(m.buttons, Platform::Buttons::YesNo);
        QCOMPARE(module_.MsgReponse, answer);
        QCOMPARE(module_.MsgTexte, m.text);
        // quitCalls counts quit requests to the platform: Yes gives one, No none.
        QCOMPARE(platform_.quitCalls, quits);
        // The button closes nothing itself.
        QVERIFY(mdi_->isVisible());
        QCOMPARE(mdi_->fenetre<OutilEssai<0>>(), tool);
    }

    // Closing the frame is checked against the same two answers.
    void closingTheFrame_data() { quitButton_data(); }
    void closingTheFrame()
    {
        QFETCH(int, answer);
        QFETCH(int, quits);
        QPointer<QWidget> tool = kOutils[0](*mdi_);
        platform_.answers = {answer};
        mdi_->close();
        QCOMPARE(platform_.messages.size(), 1);
        QCOMPARE(platform_.messages[0].text, QStringLiteral("               Quitter le programme ?"));
        QCOMPARE(platform_.quitCalls, quits);
        // The frame stays visible only when the answer is No.
        QCOMPARE(mdi_->isVisible(), quits == 0);
        // The tool windows are closed before the question, whatever the answer.
        QCOMPARE(mdi_->fenetre<OutilEssai<0>>(), nullptr);
        // The tool window is deleted later, so QTRY_VERIFY waits for the pointer to clear.
        QTRY_VERIFY(tool.isNull());
    }
};

QTEST_MAIN(TestMDI)
#include "test_mdi.moc"
