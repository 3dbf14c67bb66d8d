// Lexiparc — GPL-3.0-or-later.
#include "app/Frm02Charge.h"

#include "app/MDI.h"
#include "app/PlacementCadre.h"
#include "app/TextesChargement.h"
#include "common/Colors.h"
#include "common/Controles.h"
#include "common/InternalError.h"
#include "common/Polices.h"
#include "common/TexteAjuste.h"
#include "common/Twips.h"
#include "data/Resources.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {
// The code of the loading screen in internal-error reports.
const QString kCodeErreur = QStringLiteral("101");
}

// Shows the start-up splash window while the word data loads, then opens the main frame and closes
// itself. The constructor builds the labels and a chain of one-shot timers, and Form_Load starts
// the first one. Each timer stops itself, does one loading step and starts the next, so control
// goes back to the event loop between steps. The order is dictionary, then anagram list and its
// index, then 26 synonym letters, then a short closing animation, then the frame. A step that
// throws RuntimeError is reported, and the chain still goes on.
Frm02Charge::Frm02Charge(AppContext& ctx, QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint), ctx_(ctx)
{
    // The style sheet's selector matches this object name, so the two must stay equal.
    setObjectName(QStringLiteral("Frm02Charge"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#Frm02Charge { background: #fbf6e9; border: 2px solid #2c5f8a; }"));

    // ImgL only holds the logo pixmap; Form_Load copies it into the visible, scaled ImgLogo.
    ImgL = label(this, "ImgL", {}, QRect(0, 0, 96, 96));
    ImgL->setPixmap(QPixmap(QStringLiteral(":/images/logo.png")));
    ImgL->hide();
    ImgLogo = label(this, "ImgLogo", {}, QRect(20, 20, 96, 96));
    ImgLogo->setScaledContents(true);

    LblVer = label(this, "LblVer", {}, QRect(136, 28, 290, 22));
    LblVer->setFont(police(Famille::SansEtroite, 11, QFont::Bold));
    LblMotDef = label(this, "LblMotDef", {}, QRect(136, 56, 304, 22));
    Lbl = label(this, "Lbl", QStringLiteral("Dictionnaire, Scrabble, anagrammes, mots croisés, synonymes."),
                QRect(0, 124, 450, 22));
    Lbl->setAlignment(Qt::AlignCenter);
    Lbl->setFont(police(Famille::SansEtroite, 10, QFont::Normal, QFont::StyleItalic));

    static const char* const lignes[3] = {"LblChargement_0", "LblChargement_1", "LblChargement_2"};
    static const char* const coches[3] = {"ImgCoche2_0", "ImgCoche2_1", "ImgCoche2_2"};
    const QString textes[3] = {QStringLiteral("Dictionnaire et définitions."), QStringLiteral("Les anagrammes."),
                               QStringLiteral("Les synonymes.")};
    const QPixmap coche(QStringLiteral(":/icons/coche.png"));
    for (int i = 0; i < 3; ++i) {
        // Rows are 26 px apart: y = 160, 186, 212. Each check mark stays hidden until its line has
        // loaded.
        ImgCoche2[size_t(i)] = label(this, coches[i], {}, QRect(40, 160 + 26 * i, 18, 18));
        ImgCoche2[size_t(i)]->setPixmap(coche);
        ImgCoche2[size_t(i)]->hide();
        LblChargement[size_t(i)] = label(this, lignes[i], textes[i], QRect(66, 160 + 26 * i, 360, 20));
        couleurTexte(LblChargement[size_t(i)], kGrisFonce);
    }
    LblInf1 = label(this, "LblInf1", QStringLiteral("Chargement des données, patientez..."), QRect(40, 246, 250, 20));
    LblInf = label(this, "LblInf", QStringLiteral(" . . . . . ."), QRect(290, 246, 120, 20));

    // ShaH is never shown; its y of 284 gives the window height in Form_Load.
    ShaH = new QWidget(this);
    ShaH->setObjectName(QStringLiteral("ShaH"));
    ShaH->setGeometry(0, 284, 1, 1);
    ShaH->hide();

    // Placed off-screen, this button can still be clicked or triggered by the keyboard, and doing
    // so quits the program.
    Foc = new QPushButton(this);
    Foc->setObjectName(QStringLiteral("Foc"));
    Foc->setGeometry(-100, -100, 10, 10);
    connect(Foc, &QPushButton::clicked, this, &Frm02Charge::Foc_Click);

    auto timer = [this](const QString& name) {
        auto* t = new QTimer(this);
        t->setObjectName(name);
        return t;
    };
    Tim1a9 = timer(QStringLiteral("Tim1a9"));
    TimAna = timer(QStringLiteral("TimAna"));
    TimAnaBis = timer(QStringLiteral("TimAnaBis"));
    for (int i = 0; i < 26; ++i) {
        // The timers are named TimA to TimZ, and each lambda passes its own rank, 0 to 25.
        TimLettre[size_t(i)] = timer(QStringLiteral("Tim") + QChar(u'A' + i));
        connect(TimLettre[size_t(i)], &QTimer::timeout, this, [this, i] { TimLettre_Timer(i); });
    }
    TimTempo = timer(QStringLiteral("TimTempo"));
    TimFin = timer(QStringLiteral("TimFin"));
    connect(Tim1a9, &QTimer::timeout, this, &Frm02Charge::Tim1a9_Timer);
    connect(TimAna, &QTimer::timeout, this, &Frm02Charge::TimAna_Timer);
    connect(TimAnaBis, &QTimer::timeout, this, &Frm02Charge::TimAnaBis_Timer);
    connect(TimTempo, &QTimer::timeout, this, &Frm02Charge::TimTempo_Timer);
    connect(TimFin, &QTimer::timeout, this, &Frm02Charge::TimFin_Timer);

    // The loaders and the frame opener are stored as callables, and the timer steps call them only
    // through these members.
    chargeurs.dico = [](WordData& w) { ChargeDico(w); };
    chargeurs.listeAna = [](WordData& w) { ChargeListeAna(w); };
    chargeurs.lettreSyno = [](WordData& w, QChar l) { ChargeLettreSyno(w, l); };
    montreMDI = [](AppContext& c) { (new MDI(c))->show(); };

    Form_Load();
}

void Frm02Charge::Form_Load()
{
    const Module& m = ctx_.module;
    // The window is 450 × 284 px: the width of Lbl by the y of ShaH.
    setFixedSize(Lbl->width(), ShaH->y());
    // A divisor of 3 places the window a third of the free height from the top, above the vertical
    // centre.
    const QPoint coin = CentreFenetre(QSize(pixelsToTwips(width()), pixelsToTwips(height())),
                                      ctx_.platform.screenAreaTwips(), 3);
    move(twipsToPixels(coin.x()), twipsToPixels(coin.y()));
    CptTempo = 0;
    // The dots appear only later, in TimTempo_Timer.
    LblInf->clear();
    ImgLogo->setPixmap(ImgL->pixmap());
    texteAjuste(LblMotDef, texteMotsDefinitions(m.NbMots, m.NbDefinitions), LblMotDef->font());
    LblVer->setText(QStringLiteral("Version ") + m.VersionProg);
    ctx_.platform.setPointer(this, Platform::Hourglass);
    Tim1a9->start(10);
}

// Returns false after reporting a RuntimeError under code 101; any other exception is not caught
// here.
bool Frm02Charge::charge(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const RuntimeError& e) {
        SignaleErreurInterne(ctx_, this, kCodeErreur, e);
        return false;
    }
}

void Frm02Charge::montrePourcentage(int etape)
{
    ctx_.platform.randomize();
    const float r = ctx_.platform.rnd();
    // The random draw r goes into the percentage, so the figure shown for a step varies between
    // runs.
    LblInf1->setText(textePourcentage(pourcentageChargement(EtapeChargement(etape), r)));
}

void Frm02Charge::ligneChargee(int i, const QString& texte)
{
    LblChargement[size_t(i)]->setText(texte);
    // A loaded line turns black from grey and gets its check mark.
    couleurTexte(LblChargement[size_t(i)], kNoir);
    ImgCoche2[size_t(i)]->show();
}

void Frm02Charge::Tim1a9_Timer()
{
    Tim1a9->stop();
    const Module& m = ctx_.module;
    // Whether or not loading fails, the percentage is shown and the chain goes on; on failure the
    // line stays grey with no check mark.
    const bool ok = charge([this] { chargeurs.dico(ctx_.words); });
    montrePourcentage(int(EtapeChargement::Dictionnaire));
    if (ok)
        ligneChargee(0, texteListeDico(m.NbMots, m.NbDefinitions));
    TimAna->start(10);
}

void Frm02Charge::TimAna_Timer()
{
    TimAna->stop();
    // The anagrams load only when the option is exactly 1; otherwise the chain jumps straight to
    // the synonym letters.
    if (ctx_.module.OptChargeAnag == 1) {
        // The flag is set before loading, so it stays 1 even if the load fails.
        ctx_.words.AnaLoaded = 1;
        const bool ok = charge([this] { chargeurs.listeAna(ctx_.words); });
        montrePourcentage(int(EtapeChargement::Anagrammes));
        if (ok)
            ligneChargee(1, texteBaseAnagrammes(ctx_.words.AnaWords.size() - 1));
        // The index is built 250 ms later, in its own timer step.
        TimAnaBis->start(250);
    } else {
        TimLettre[0]->start(10);
    }
}

void Frm02Charge::TimAnaBis_Timer()
{
    TimAnaBis->stop();
    // A failed index is reported, but the percentage is still shown and the chain continues.
    charge([this] { ctx_.words.Anagrammes.IndexeAnagrammes(ctx_.words.AnaWords); });
    montrePourcentage(int(EtapeChargement::Index));
    TimLettre[0]->start(10);
}

void Frm02Charge::TimLettre_Timer(int rang)
{
    TimLettre[size_t(rang)]->stop();
    // The option is checked only at rank 0. Ranks 1 to 25 are started only by the rank before
    // them.
    if (rang == 0) {
        if (ctx_.module.OptChargeSyno != 1) {
            TimTempo->start(200);
            return;
        }
        ctx_.words.SynoLoaded = 1;
    }
    // Rank 0 gives 'A' and rank 25 gives 'Z'.
    const QChar lettre(u'A' + rang);
    const bool ok = charge([this, lettre] { chargeurs.lettreSyno(ctx_.words, lettre); });
    // For ranks 0 to 24, only the current letter is shown; a failed letter there does not stop the
    // chain.
    if (rang < 25) {
        LblChargement[2]->setText(texteListeSynonymes(lettre));
        TimLettre[size_t(rang) + 1]->start(10);
        return;
    }
    // The last letter ends the synonym phase.
    if (ok)
        ligneChargee(2, texteBaseSynonymes(ctx_.module.NbSynonymes));
    else
        LblChargement[2]->setText(texteListeSynonymes(lettre));
    TimTempo->start(200);
}

// This timer repeats every 200 ms. Ticks 1–5 show 1 to 5 dots, tick 6 greys everything and hides
// the checks, tick 7 only counts to 7, and tick 8 stops it: about 1.6 s in all.
void Frm02Charge::TimTempo_Timer()
{
    LblInf1->setText(texteChargementFini());
    if (CptTempo >= 7) {
        ctx_.platform.setPointer(this, Platform::Arrow);
        TimTempo->stop();
        TimFin->start(100);
        return;
    }
    ++CptTempo;
    if (CptTempo <= 5) {
        LblInf->setText(textePoints(CptTempo));
    } else if (CptTempo == 6) {
        couleurTexte(LblInf1, kGris);
        couleurTexte(LblInf, kGris);
        for (QLabel* l : LblChargement)
            couleurTexte(l, kGris);
        for (QLabel* c : ImgCoche2)
            c->hide();
    }
}

void Frm02Charge::TimFin_Timer()
{
    TimFin->stop();
    // The opener is checked because an empty callable would throw when called.
    if (montreMDI)
        montreMDI(ctx_);
    // WA_DeleteOnClose makes closing also delete this window.
    close();
}

void Frm02Charge::Foc_Click()
{
    ctx_.platform.quit();
}
