// Lexiparc — GPL-3.0-or-later.
#include "tools/dictionary/Frm15Scrabble.h"

#include "common/Polices.h"
#include "tools/dictionary/RechercheDico.h"
#include "tools/dictionary/TextesDico.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
// Size of the window in twips.
constexpr int kLargeur = 7500;
constexpr int kHauteur = 4500;
}

Frm15Scrabble::Frm15Scrabble(AppContext& ctx, QWidget* parent) : FenetreRechercheMot(ctx, parent)
{
    setObjectName(QStringLiteral("Frm15Scrabble"));
    setWindowTitle(QStringLiteral("Vérifier si un mot est admis au jeu de scrabble"));
    creeControlesCommuns();

    // Unlike the dictionary window, this one has no letter filter; the box only caps the text at
    // 15 characters.
    TxtCtrl->setMaxLength(15);
    TxtCtrl->setGeometry(12, 12, 230, 28);
    LblN->setGeometry(248, 12, 30, 28);
    CmdCtrl->setText(QStringLiteral("  Vérifier "));
    CmdCtrl->setGeometry(284, 10, 120, 32);

    // The wait text and the not-found line share the same place, and the search hides the wait
    // text before the not-found line can show.
    LblD->setGeometry(12, 50, 476, 20);
    // The not-found line takes the place of the wait text, which the search hides: it stays
    // clear of the information image and of the notice of a word that is not admitted.
    LblDef4->setGeometry(12, 46, 476, 24);
    LblDef4->setFont(police(Famille::Sans, 11, QFont::Bold));
    ImfInfo->setGeometry(12, 76, 26, 26);
    Lbl[2]->setGeometry(12, 80, 476, 20);
    Lbl[2]->setFont(police(Famille::Sans, 10, QFont::Bold));
    LblValideODS->setText(TexteDico::NonAdmisScrabble);
    LblValideODS->setGeometry(44, 80, 444, 20);
    LblValideODS->setFont(police(Famille::Sans, 10, QFont::Bold));
    LblDef3->setGeometry(12, 108, 476, 120);
    Lbl[0]->setGeometry(12, 236, 110, 20);
    LblPts->setGeometry(124, 236, 36, 20);
    Lbl[1]->setGeometry(162, 236, 200, 20);

    // This window has no copy controls, so the shared initial state is the whole of it.
    etatInitial();

    connect(TxtCtrl, &QLineEdit::textChanged, this, &Frm15Scrabble::TxtCtrl_Change);
    connect(CmdCtrl, &QPushButton::clicked, this, &Frm15Scrabble::CmdCtrl_Click);
    connect(TimCherche, &QTimer::timeout, this, &Frm15Scrabble::TimCherche_Timer);

    Form_Load();
}

void Frm15Scrabble::Form_Load()
{
    placeFenetre(kLargeur, kHauteur);
}

void Frm15Scrabble::TxtCtrl_Change()
{
    changeTexteCommun();
}

void Frm15Scrabble::CmdCtrl_Click()
{
    // Resetting this flag on each click makes it tell of the last lookup only; the handler sets it
    // to 1 when the word is not admitted.
    MotNonAdmis = 0;
    LblDef3->clear();
    attenteCommune();
}

void Frm15Scrabble::TimCherche_Timer()
{
    const ResultatDico r = lanceRecherche(VarianteRecherche::Scrabble);
    afficheTextes(r, VarianteRecherche::Scrabble);
    if (r.nonAdmis) {
        MotNonAdmis = 1;
        TimCligno->start(700);
        ImfInfo->show();
    }
    signaleFichier(r);
    // On failure only the not-found line shows. Otherwise the score shows only when
    // r.scoreAffiche, whereas the dictionary window shows it for any lookup that did not fail.
    if (r.echec) {
        LblDef4->show();
    } else if (r.scoreAffiche) {
        LblPts->show();
        for (QLabel* l : Lbl)
            l->show();
    }
    // Ends the wait state: it re-enables the window, restores the focus and the pointer, and hides
    // the wait text.
    finRecherche();
}
