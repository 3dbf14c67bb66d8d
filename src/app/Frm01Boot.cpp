// Lexiparc — GPL-3.0-or-later.
#include "app/Frm01Boot.h"

#include "app/Frm02Charge.h"
#include "app/PlacementCadre.h"
#include "common/AfficheMessage.h"
#include "common/CadreFenetre.h"
#include "common/Options.h"
#include "common/SiteProgramme.h"
#include "common/Twips.h"
#include "data/InitialiseModule.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// The controls are built and wired, the loading screen's factory is set, then Form_Load starts the
// timed sequence.
Frm01Boot::Frm01Boot(AppContext& ctx, QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint), ctx_(ctx)
{
    setObjectName(QStringLiteral("Frm01Boot"));
    // With WA_DeleteOnClose, the close() in TimFin_Timer also deletes the start screen.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(420, 300);

    Fra1 = new QFrame(this);
    Fra1->setObjectName(QStringLiteral("Fra1"));
    Fra1->setFrameShape(QFrame::Box);
    Fra1->setGeometry(0, 0, 420, 300);
    Fra1->setStyleSheet(QStringLiteral("QFrame#Fra1 { background: #fbf6e9; border: 2px solid #2c5f8a; }"));

    ImgL = new QLabel(this);
    ImgL->setObjectName(QStringLiteral("ImgL"));
    ImgL->setPixmap(QPixmap(QStringLiteral(":/images/logo.png")));
    ImgL->hide();

    ImgLogo = new QLabel(Fra1);
    ImgLogo->setObjectName(QStringLiteral("ImgLogo"));
    ImgLogo->setGeometry(24, 24, 128, 128);

    Lbl2 = new QLabel(Fra1);
    Lbl2->setObjectName(QStringLiteral("Lbl2"));
    Lbl2->setGeometry(170, 40, 230, 100);
    Lbl2->setText(QStringLiteral("<b style='font-size:22pt;color:#2c5f8a'>Lexiparc</b><br>"
                                 "Dictionnaire, Scrabble, anagrammes,<br>mots croisés, synonymes."));

    // LblVersion stays hidden and holds the version text that Form_Load and TimReg_Timer read.
    LblVersion = new QLabel(QString::fromLatin1(kVersionText), this);
    LblVersion->setObjectName(QStringLiteral("LblVersion"));
    LblVersion->hide();

    LblVerA = new QLabel(QStringLiteral("Numéro de version du programme:"), Fra1);
    LblVerA->setObjectName(QStringLiteral("LblVerA"));
    LblVerA->setGeometry(24, 176, 230, 20);
    LblVerB = new QLabel(QString::fromLatin1(kVersionText), Fra1);
    LblVerB->setObjectName(QStringLiteral("LblVerB"));
    LblVerB->setGeometry(256, 176, 80, 20);

    CmdSite = new QPushButton(QStringLiteral("Aller sur le site internet du jeu"), Fra1);
    CmdSite->setObjectName(QStringLiteral("CmdSite"));
    CmdSite->setGeometry(24, 240, 240, 32);
    CmdQuitter = new QPushButton(QStringLiteral("Quitter"), Fra1);
    CmdQuitter->setObjectName(QStringLiteral("CmdQuitter"));
    CmdQuitter->setGeometry(296, 240, 100, 32);

    Foc = new QPushButton(this);
    Foc->setObjectName(QStringLiteral("Foc"));
    Foc->setGeometry(-100, -100, 10, 10);

    TimReg = new QTimer(this);
    TimReg->setTimerType(Qt::PreciseTimer);
    TimReg->setObjectName(QStringLiteral("TimReg"));
    TimFin = new QTimer(this);
    TimFin->setTimerType(Qt::PreciseTimer);
    TimFin->setObjectName(QStringLiteral("TimFin"));

    connect(TimReg, &QTimer::timeout, this, &Frm01Boot::TimReg_Timer);
    connect(TimFin, &QTimer::timeout, this, &Frm01Boot::TimFin_Timer);
    connect(CmdQuitter, &QPushButton::clicked, this, &Frm01Boot::CmdQuitter_Click);
    connect(CmdSite, &QPushButton::clicked, this, &Frm01Boot::CmdSite_Click);
    // A press on the frame, the logo or the title drags the window, through eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(Fra1), static_cast<QWidget*>(ImgLogo), static_cast<QWidget*>(Lbl2)})
        w->installEventFilter(this);

    // The default shows a new Frm02Charge; tests can replace it before TimFin fires.
    montreChargement = [](AppContext& c) { (new Frm02Charge(c))->show(); };

    Form_Load();
}

void Frm01Boot::Form_Load()
{
    Module& m = ctx_.module;
    // An exception from any step skips the rest of the block, but TimReg is still started below.
    try {
        // The folder, message texts, definitions file and constants; then the placement.
        initialiseModule(m, ctx_.platform.applicationFolder(), LblVersion->text());
        // The size goes to CentreFenetre in twips, and the corner it returns is turned back into
        // pixels.
        const QPoint coin = CentreFenetre(QSize(pixelsToTwips(width()), pixelsToTwips(height())),
                                          ctx_.platform.screenAreaTwips(), 3, 500);
        move(twipsToPixels(coin.x()), twipsToPixels(coin.y()));
        // A second instance reports, quits and returns before TimReg starts, so it never reaches
        // the loading screen.
        if (ctx_.platform.otherInstanceRunning()) {
            // The box stands alone, above the windows of the program already running.
            afficheMessage(ctx_, nullptr, QStringLiteral("Le programme est déja lancé."), Platform::Icon::Exclamation);
            ctx_.platform.quit();
            return;
        }
        ImgLogo->setPixmap(ImgL->pixmap());
    } catch (const std::exception&) {
        // The remaining load steps are skipped; start-up goes on with what was set.
    }
    // The settings are read 500 ms later, in TimReg_Timer.
    TimReg->start(500);
}

void Frm01Boot::TimReg_Timer()
{
    Module& m = ctx_.module;
    // VersionProg comes from the hidden label and is set before the settings are read.
    m.VersionProg = LblVersion->text();
    const LectureOptions lues = litOptions(m, ctx_.platform);
    // The visible version label is rewritten only on a first launch.
    if (lues.premierLancement)
        LblVerB->setText(m.VersionProg);
    if (!lues.message.isEmpty())
        afficheMessage(ctx_, this, lues.message, Platform::Icon::Exclamation);
    // The hand-over follows 100 ms later, about 0.6 s after the screen opened.
    TimFin->start(100);
    TimReg->stop();
}

void Frm01Boot::TimFin_Timer()
{
    TimFin->stop();
    // With an empty factory the screen only closes.
    if (montreChargement)
        montreChargement(ctx_);
    close();
}

void Frm01Boot::CmdQuitter_Click()
{
    ctx_.platform.quit();
}

void Frm01Boot::CmdSite_Click()
{
    OuvreSiteProgramme(ctx_, Foc);
}

bool Frm01Boot::eventFilter(QObject* watched, QEvent* event)
{
    // The press is consumed so that the widgets underneath do not also handle it.
    if (event->type() == QEvent::MouseButtonPress && (watched == Fra1 || watched == ImgLogo || watched == Lbl2)) {
        DeplaceFenetre(ctx_, this);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
