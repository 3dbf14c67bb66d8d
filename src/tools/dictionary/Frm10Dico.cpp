// Lexiparc — GPL-3.0-or-later.
#include "tools/dictionary/Frm10Dico.h"

#include "common/AfficheMessage.h"
#include "common/CadreFenetre.h"
#include "common/Colors.h"
#include "common/Controles.h"
#include "common/FocusClavier.h"
#include "common/Polices.h"
#include "common/SaisieLettres.h"
#include "tools/dictionary/RechercheDico.h"
#include "tools/dictionary/TextesDico.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {
// Size of the window in twips.
constexpr int kLargeur = 8250;
constexpr int kHauteur = 6150;
}

// The box loses the focus while the window's widgets are destroyed: that must no longer reach
// the window.
Frm10Dico::~Frm10Dico()
{
    // Removes every connection from saisie_ to this window, the focusPerdu lambda included.
    disconnect(saisie_, nullptr, this, nullptr);
}

Frm10Dico::Frm10Dico(AppContext& ctx, QWidget* parent)
    : FenetreRechercheMot(ctx, parent), suiviFocus_(new SuiviFocus(this))
{
    setObjectName(QStringLiteral("Frm10Dico"));
    setWindowTitle(QStringLiteral("Le dictionnaire"));
    // The shared controls are created first; the geometries below place them for this window.
    creeControlesCommuns();

    LblA = labelTexte(this, "LblA", QString(), {12, 8, 526, 20});
    LblA->setFont(police(Famille::Sans, 9, QFont::Bold));

    TxtCtrl->setGeometry(12, 36, 230, 28);
    LblN->setGeometry(248, 36, 30, 28);
    CmdCtrl->setText(QStringLiteral(" Rechercher"));
    CmdCtrl->setGeometry(284, 34, 130, 32);

    LblD->setGeometry(12, 74, 526, 20);
    LblDef1 = labelTexte(this, "LblDef1", QString(), {12, 100, 526, 24});
    LblDef1->setFont(police(Famille::Sans, 11, QFont::Bold));
    LblDef4->setGeometry(12, 130, 526, 24);
    // LblDef4 shares the font of LblDef1 because Form_Load moves it onto LblDef1's row. A failed
    // lookup then shows it in place of the definition line.
    LblDef4->setFont(LblDef1->font());
    LblDef2 = labelTexte(this, "LblDef2", QString(), {12, 126, 526, 20});
    LblDef2->setFont(police(Famille::Sans, 9, QFont::Normal, QFont::StyleItalic));
    LblDef3->setGeometry(12, 150, 526, 130);

    ImfInfo->setGeometry(12, 286, 26, 26);
    Lbl[2]->setGeometry(12, 290, 526, 20);
    LblValideODS->setText(TexteDico::NonAdmisDico);
    // The notice begins right of the information image (x 12, width 26), while Lbl[2] spans the
    // whole row from x 12.
    LblValideODS->setGeometry(44, 290, 494, 20);
    Lbl[0]->setGeometry(12, 318, 110, 20);
    LblPts->setGeometry(124, 318, 36, 20);
    Lbl[1]->setGeometry(162, 318, 200, 20);

    CmdCop = new QPushButton(this);
    CmdCop->setObjectName(QStringLiteral("CmdCop"));
    CmdCop->setToolTip(QStringLiteral("Copier dans le presse-papier"));
    CmdCop->setIcon(
        QIcon::fromTheme(QStringLiteral("edit-copy"), style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
    CmdCop->setGeometry(12, 350, 40, 36);
    CmdCop->setAutoDefault(false);
    LblCop1 = labelTexte(this, "LblCop1", TexteDico::Copie1, {60, 350, 300, 18});
    LblCop2 = labelTexte(this, "LblCop2", TexteDico::Copie2, {60, 368, 300, 18});

    Foc = new QPushButton(this);
    Foc->setObjectName(QStringLiteral("Foc"));
    // The button is placed out of sight. CmdCop_Click gives it the focus, so the focus leaves the
    // copy button and the text box.
    Foc->setGeometry(-100, -100, 10, 10);

    saisie_ = SaisieLettres::lettresAZ(ctx_, TxtCtrl, 15);

    // The state at load: no result, search and copy unavailable.
    etatInitial();
    // etatInitial does not know the copy controls, so they are disabled and greyed here.
    metCopie(false);

    connect(TxtCtrl, &QLineEdit::textChanged, this, &Frm10Dico::TxtCtrl_Change);
    connect(CmdCtrl, &QPushButton::clicked, this, &Frm10Dico::CmdCtrl_Click);
    connect(CmdCop, &QPushButton::clicked, this, &Frm10Dico::CmdCop_Click);
    connect(TimCherche, &QTimer::timeout, this, &Frm10Dico::TimCherche_Timer);
    // Only a loss that suiviFocus_ counts as the box losing the focus reaches TxtCtrl_LostFocus.
    connect(saisie_, &SaisieLettres::focusPerdu, this, [this](Qt::FocusReason raison) {
        // Disabling the window during a lookup takes the focus away for a moment only; a message
        // box, a pop-up menu, another window or program takes it from the whole window, and the
        // box has it back as soon as the window is active again. Neither is the box losing it.
        if (suiviFocus_->perdFocus(raison))
            TxtCtrl_LostFocus();
    });
    // A press on the title or on a definition label moves the window, like a press on its
    // background.
    for (QLabel* l : {LblA, LblDef1, LblDef2, LblDef3, LblDef4})
        l->installEventFilter(this);

    // Form_Load runs last, because it places LblDef4 by LblDef1, which must exist and be placed.
    Form_Load();
}

void Frm10Dico::Form_Load()
{
    Module& m = ctx_.module;
    placeFenetre(kLargeur, kHauteur);
    LblA->setText(texteTitreDico(m.NbMots));
    LblDef4->move(LblDef4->x(), LblDef1->y());
    // This arms the one-time copy message, which is shown on the first copy after each load.
    PremiereCopie = true;
}

void Frm10Dico::metCopie(bool possible)
{
    CmdCop->setEnabled(possible);
    couleurTexte(LblCop1, possible ? kNoir : kGrisArgent);
    couleurTexte(LblCop2, possible ? kNoir : kGrisArgent);
}

void Frm10Dico::TxtCtrl_Change()
{
    changeTexteCommun();
    LblDef1->clear();
    LblDef2->clear();
    LblDef3->clear();
    // A failed lookup hides LblDef1 in favour of LblDef4, so it is shown again for the next word.
    LblDef1->show();
    metCopie(false);
}

void Frm10Dico::TxtCtrl_LostFocus()
{
    // Once the box has lost the focus, the search button stops being the default button.
    CmdCtrl->setDefault(false);
}

void Frm10Dico::CmdCtrl_Click()
{
    // The copy is unavailable during a lookup; the result decides it again through r.copie.
    metCopie(false);
    LblDef1->clear();
    LblDef2->clear();
    LblDef3->clear();
    LblDef1->show();
    attenteCommune();
}

void Frm10Dico::TimCherche_Timer()
{
    const ResultatDico r = lanceRecherche(VarianteRecherche::Dictionnaire);
    afficheTextes(r, VarianteRecherche::Dictionnaire);
    if (r.nonAdmis) {
        Lbl[2]->hide();
        // Lbl[2] is hidden first because the blinking notice shares its row.
        TimCligno->start(700);
        ImfInfo->show();
    }
    metCopie(r.copie);
    signaleFichier(r);
    // On failure LblDef4 replaces LblDef1 on the same row; otherwise the score and the validity
    // sentence are shown.
    if (r.echec) {
        LblDef1->hide();
        LblDef4->show();
    } else {
        LblPts->show();
        for (QLabel* l : Lbl)
            l->show();
    }
    // This must come last, since it re-enables the window and restores the focus and the pointer.
    finRecherche();
}

void Frm10Dico::CmdCop_Click()
{
    Module& m = ctx_.module;
    Foc->setFocus();
    // The clipboard is cleared before the new text is set.
    ctx_.platform.clearClipboard();
    // The copy is built from the texts the three labels show, so it matches the screen.
    ctx_.platform.setClipboardText(texteCopie(LblDef1->text(), LblDef2->text(), LblDef3->text(), m.SautLigne));
    // The message appears only for the first copy after Form_Load.
    if (PremiereCopie) {
        PremiereCopie = false;
        afficheMessage(ctx_, this, TexteDico::CopieFaite, Platform::Icon::Information);
    }
}

void Frm10Dico::Form_MouseDown()
{
    DeplaceFenetre(ctx_, this);
}
void Frm10Dico::LblA_MouseDown()
{
    DeplaceFenetre(ctx_, this);
}
void Frm10Dico::LblDef1_MouseDown()
{
    DeplaceFenetre(ctx_, this);
}
void Frm10Dico::LblDef2_MouseDown()
{
    DeplaceFenetre(ctx_, this);
}
void Frm10Dico::LblDef3_MouseDown()
{
    DeplaceFenetre(ctx_, this);
}
void Frm10Dico::LblDef4_MouseDown()
{
    DeplaceFenetre(ctx_, this);
}

bool Frm10Dico::eventFilter(QObject* watched, QEvent* event)
{
    // Only presses on the five labels are taken here; the rest, the information image included, go
    // to the shared filter.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == LblA)
            LblA_MouseDown();
        else if (watched == LblDef1)
            LblDef1_MouseDown();
        else if (watched == LblDef2)
            LblDef2_MouseDown();
        else if (watched == LblDef3)
            LblDef3_MouseDown();
        else if (watched == LblDef4)
            LblDef4_MouseDown();
        else
            return FenetreRechercheMot::eventFilter(watched, event);
        return true;
    }
    return FenetreRechercheMot::eventFilter(watched, event);
}

void Frm10Dico::mousePressEvent(QMouseEvent* event)
{
    Form_MouseDown();
    // Accepting the event keeps the press from reaching the parent widget.
    event->accept();
}
