// Lexiparc — GPL-3.0-or-later.
#include "app/Frm04Options.h"

#include "app/MDI.h"
#include "common/AfficheMessage.h"
#include "common/CadreFenetre.h"
#include "common/Cascade.h"
#include "common/Colors.h"
#include "common/Controles.h"
#include "common/Options.h"
#include "common/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Runs the options window, which sets which word data loads at start and the colours of the frame
// and its tool bar. The constructor builds and connects the controls, then Form_Load fills them
// from the module. A colour choice goes at once into the module and onto the frame. Saving copies
// the two load flags and stores the module. Cancelling restores the colours kept at load time.
// Modifie records a change made while the window is shown, and closing the window with it set asks
// whether to save. Also makes a framed colour swatch label.
QLabel* pastille(QWidget* parent, const char* name, const QRect& geometry)
{
    QLabel* l = label(parent, name, {}, geometry);
    // Without auto-fill, the palette's Window colour that metCouleur sets would not be painted.
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    return l;
}
}

Frm04Options::Frm04Options(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("Frm04Options"));
    setWindowTitle(QStringLiteral("Options"));
    setFixedSize(430, 340);

    FraChargement = new QGroupBox(QStringLiteral("Chargement des données"), this);
    FraChargement->setObjectName(QStringLiteral("FraChargement"));
    FraChargement->setGeometry(10, 8, 410, 160);
    Chk0 = new QCheckBox(QStringLiteral("Base de données dictionnaire et définitions."), FraChargement);
    Chk0->setObjectName(QStringLiteral("Chk0"));
    Chk0->setGeometry(14, 24, 380, 22);
    Chk0->setChecked(true);
    // Chk0 is always checked and disabled, because the dictionary always loads.
    Chk0->setEnabled(false);
    Chk1 = new QCheckBox(QStringLiteral("Charger la base de données des anagrammes."), FraChargement);
    Chk1->setObjectName(QStringLiteral("Chk1"));
    Chk1->setGeometry(14, 48, 380, 22);
    Chk2 = new QCheckBox(QStringLiteral("Charger la base de données des synonymes."), FraChargement);
    Chk2->setObjectName(QStringLiteral("Chk2"));
    Chk2->setGeometry(14, 72, 380, 22);
    LblNote = new QLabel(
        QStringLiteral("Pour gagner du temps au démarrage, si vous n'utilisez pas certains utilitaires, "
                       "vous pouvez empêcher leur chargement."),
        FraChargement);
    LblNote->setObjectName(QStringLiteral("LblNote"));
    LblNote->setGeometry(14, 100, 380, 50);
    LblNote->setWordWrap(true);

    FraAffichage = new QGroupBox(QStringLiteral("Affichage"), this);
    FraAffichage->setObjectName(QStringLiteral("FraAffichage"));
    FraAffichage->setGeometry(10, 176, 410, 106);
    CmdCoulFenetre = bouton(FraAffichage, "CmdCoulFenetre", QStringLiteral("Couleur de la fenêtre"),
                            QRect(14, 26, 250, 30));
    LblColor1 = pastille(FraAffichage, "LblColor1", QRect(280, 28, 60, 26));
    chameleonButton1 = bouton(FraAffichage, "chameleonButton1", QStringLiteral("Couleur de la barre d'outils"),
                              QRect(14, 64, 250, 30));
    LblColor2 = pastille(FraAffichage, "LblColor2", QRect(280, 66, 60, 26));

    CmdEnregistre = bouton(this, "CmdEnregistre", QStringLiteral("Enregistrer et fermer"), QRect(10, 296, 160, 32),
                           QStringLiteral("Enregistrer les options"));
    CmdDefaut = bouton(this, "CmdDefaut", QStringLiteral("Options par défaut"), QRect(178, 296, 140, 32),
                       QStringLiteral("Appliquer les options par défaut"));
    CmdAnnule = bouton(this, "CmdAnnule", QStringLiteral("Annuler"), QRect(326, 296, 94, 32),
                       QStringLiteral("Annuler les changements et fermer"));
    // Placed off-screen, this button only takes the focus away from the clicked control.
    Foc = bouton(this, "Foc", {}, QRect(-100, -100, 10, 10));

    // A state set by program raises the click handling too, as a user's click does.
    connect(Chk1, &QCheckBox::stateChanged, this, &Frm04Options::Chk1_Click);
    connect(Chk2, &QCheckBox::stateChanged, this, &Frm04Options::Chk2_Click);
    connect(CmdCoulFenetre, &QPushButton::clicked, this, &Frm04Options::CmdCoulFenetre_Click);
    connect(chameleonButton1, &QPushButton::clicked, this, &Frm04Options::chameleonButton1_Click);
    connect(CmdDefaut, &QPushButton::clicked, this, &Frm04Options::CmdDefaut_Click);
    connect(CmdEnregistre, &QPushButton::clicked, this, &Frm04Options::CmdEnregistre_Click);
    connect(CmdAnnule, &QPushButton::clicked, this, &Frm04Options::CmdAnnule_Click);

    Form_Load();
}

void Frm04Options::Form_Load()
{
    Module& m = ctx_.module;
    // The next cascade position is computed into the module, and the window is moved there.
    PositionFenetreSuivante(m);
    move(twipsToPixels(m.PosGauche), twipsToPixels(m.PosHaut));
    Modifie = 0;
    // Checking a box here emits stateChanged and runs chkClick, but the window is still hidden, so
    // Modifie stays 0.
    Chk1->setChecked(m.OptChargeAnag == 1);
    Chk2->setChecked(m.OptChargeSyno == 1);
    metCouleur(LblColor1, QPalette::Window, couleurMDI(m));
    metCouleur(LblColor2, QPalette::Window, couleurBar(m));
    // These saved values are what Annule puts back.
    CouleurMDIInit = m.OptCouleurMDI;
    CouleurBarInit = m.OptCouleurBar;
    // This must come after the setChecked calls above, which enable the save button through
    // chkClick.
    CmdEnregistre->setEnabled(false);
}

void Frm04Options::chkClick()
{
    // During the load the window is not shown yet: nothing counts as modified.
    if (isVisible()) {
        Foc->setFocus();
        Modifie = 1;
    }
    CmdEnregistre->setEnabled(true);
}

void Frm04Options::Chk1_Click()
{
    chkClick();
}
void Frm04Options::Chk2_Click()
{
    chkClick();
}

void Frm04Options::CmdCoulFenetre_Click()
{
    choisitCouleur(LblColor1, ctx_.module.OptCouleurMDI, &Cadre::metCouleurFenetre);
}

void Frm04Options::chameleonButton1_Click()
{
    choisitCouleur(LblColor2, ctx_.module.OptCouleurBar, &Cadre::metCouleurBarre);
}

void Frm04Options::choisitCouleur(QLabel* pastille, QString& option, void (Cadre::*metCouleurCadre)(const QColor&))
{
    Foc->setFocus();
    Modifie = 1;
    const QColor c = ctx_.platform.chooseColor(this, pastille->palette().color(QPalette::Window));
    // The option keeps the colour as a decimal number string.
    option = QString::number(numberFromColor(c));
    metCouleur(pastille, QPalette::Window, c);
    // ctx_.mdi is null when no frame exists, for example after the frame's destructor has run; the
    // swatch and the option still change.
    if (ctx_.mdi)
        (ctx_.mdi->*metCouleurCadre)(c);
    CmdEnregistre->setEnabled(true);
}

void Frm04Options::appliqueCouleurs(const QColor& fenetre, const QColor& barre)
{
    if (ctx_.mdi) {
        ctx_.mdi->metCouleurFenetre(fenetre);
        ctx_.mdi->metCouleurBarre(barre);
    }
}

// The default colours go into the module and onto the frame at once; the boxes, through chkClick,
// enable saving.
void Frm04Options::CmdDefaut_Click()
{
    Module& m = ctx_.module;
    Foc->setFocus();
    metCouleursParDefaut(m);
    appliqueCouleurs(colorFromNumber(kCouleurMDIDefaut), colorFromNumber(kCouleurBarDefaut));
    metCouleur(LblColor1, QPalette::Window, kCouleurMDIDefaut);
    metCouleur(LblColor2, QPalette::Window, kCouleurBarDefaut);
    // setChecked emits stateChanged only when the state actually changes, so already-checked boxes
    // leave Modifie as it is.
    Chk1->setChecked(true);
    Chk2->setChecked(true);
    CmdEnregistre->setEnabled(true);
}

// The colours are already in the module, so only the two load flags are copied before storing.
void Frm04Options::Enregistre()
{
    Module& m = ctx_.module;
    Modifie = 0;
    m.OptChargeAnag = Chk1->isChecked() ? 1 : 0;
    m.OptChargeSyno = Chk2->isChecked() ? 1 : 0;
    // Not stored, the options still hold for the run; the user is told they will be lost.
    if (const QString message = enregistreOptions(m, ctx_.platform); !message.isEmpty()) {
        afficheMessage(ctx_, this, message, Platform::Icon::Exclamation);
    }
}

// The checkboxes are simply discarded, since the load flags were never written to the module.
void Frm04Options::Annule()
{
    Module& m = ctx_.module;
    m.OptCouleurMDI = CouleurMDIInit;
    m.OptCouleurBar = CouleurBarInit;
    appliqueCouleurs(colorFromNumber(couleurMDI(m)), colorFromNumber(couleurBar(m)));
    Modifie = 0;
}

void Frm04Options::CmdEnregistre_Click()
{
    Enregistre();
    // Modifie is already 0 here, so closeEvent will not ask the question again.
    fermeFenetre(this);
}

void Frm04Options::CmdAnnule_Click()
{
    Annule();
    fermeFenetre(this);
}

void Frm04Options::closeEvent(QCloseEvent* event)
{
    // Any answer other than No saves, and the close is accepted either way.
    if (Modifie == 1) {
        if (afficheMessage(ctx_, this, QStringLiteral("               Enregistrer les modification ?"),
                           Platform::Icon::None, Platform::Buttons::YesNo) == Platform::No)
            Annule();
        else
            Enregistre();
    }
    event->accept();
}
