// Lexiparc — GPL-3.0-or-later.
#include "tools/nearspelling/Frm16Approchant.h"

#include "common/BoutonParDefaut.h"
#include "common/Cascade.h"
#include "common/Colors.h"
#include "common/Controles.h"
#include "common/InternalError.h"
#include "common/Polices.h"
#include "common/SaisieLettres.h"
#include "common/Twips.h"
#include "data/WordData.h"
#include "tools/nearspelling/TextesApprochants.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <new>

namespace {

// The length handed to SaisieLettres::lettresAZ with the search box.
constexpr int kLongueurMax = 14;
// Colours of LblD: after a search that ends, after an error, and while the search waits to run.
constexpr qint32 kCouleurFin = kBrun;
constexpr qint32 kCouleurErreur = kGrisFonce;
constexpr qint32 kCouleurAttente = kBleu;

}  // namespace

Frm16Approchant::Frm16Approchant(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("Frm16Approchant"));
    setWindowTitle(QStringLiteral("Mots approchants"));
    setFont(police(Famille::Sans, 8));

    TxtCtrl = new QLineEdit(this);
    TxtCtrl->setObjectName(QStringLiteral("TxtCtrl"));
    TxtCtrl->setGeometry(16, 14, 200, 26);
    TxtCtrl->setFont(police(Famille::Fixe, 10));
    SaisieLettres::lettresAZ(ctx_, TxtCtrl, kLongueurMax);
    LblN = label(this, "LblN", QStringLiteral("0"), QRect(224, 18, 40, 18));

    CmdCtrl = new QPushButton(QStringLiteral(" Rechercher"), this);
    CmdCtrl->setObjectName(QStringLiteral("CmdCtrl"));
    CmdCtrl->setToolTip(QStringLiteral("Rechercher si un mot existe"));
    CmdCtrl->setGeometry(330, 12, 120, 30);
    // The button stays disabled until TxtCtrl_Change counts at least two characters in the box.
    CmdCtrl->setEnabled(false);
    // Enter is handled by keyPressEvent through presseBoutonParDefaut, not by the button's
    // auto-default behaviour.
    CmdCtrl->setAutoDefault(false);

    LblD = label(this, "LblD", QStringLiteral("Entrez un mot dans la zone de texte"), QRect(16, 50, 454, 18));

    FraOptions = new QGroupBox(QStringLiteral("Options pour la recherche"), this);
    FraOptions->setObjectName(QStringLiteral("FraOptions"));
    FraOptions->setGeometry(8, 74, 470, 104);
    Chk2 = new QCheckBox(QStringLiteral("Prendre en compte les mots ayant une lettre de plus ou une lettres de moins."),
                         FraOptions);
    Chk2->setObjectName(QStringLiteral("Chk2"));
    Chk2->setGeometry(8, 20, 456, 22);
    // Checked, the search also takes the words one letter shorter and one letter longer than the
    // typed word.
    Chk2->setChecked(true);
    LblPrecision = label(FraOptions, "LblPrecision", QStringLiteral("Précision de la recherche de mots"),
                         QRect(10, 46, 450, 18));
    const QString textes[3] = {QStringLiteral("Recherche précise."), QStringLiteral("Précision moyenne."),
                               QStringLiteral("Précision faible.")};
    for (int i = 0; i < 3; ++i) {
        Opt[i] = new QRadioButton(textes[i], FraOptions);
        Opt[i]->setObjectName(QStringLiteral("Opt%1").arg(i));
        Opt[i]->setGeometry(8 + i * 152, 70, 150, 22);
        // Each button passes its own index, 0 to 2, so Opt_Click can write the matching threshold
        // into LblTaux.
        connect(Opt[i], &QRadioButton::clicked, this, [this, i] { Opt_Click(i); });
    }
    Opt[0]->setChecked(true);
    // The hidden label carries the threshold as text: TimFind_Timer reads it through valeurDebut,
    // so "90" gives 90. Its first text matches Opt[0], the button checked by default.
    LblTaux = label(this, "LblTaux", QStringLiteral("90"), QRect(330, 680, 40, 18));
    LblTaux->setVisible(false);

    TxtRes = new QPlainTextEdit(this);
    TxtRes->setObjectName(QStringLiteral("TxtRes"));
    TxtRes->setGeometry(16, 188, 300, 508);
    TxtRes->setFont(police(Famille::Fixe, 9));
    TxtRes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtRes->setLineWrapMode(QPlainTextEdit::NoWrap);
    TxtRes->setReadOnly(true);
    couleurFond(TxtRes, kBlanc);

    LblComment = label(this, "LblComment", QStringLiteral("Comment ça marche ?"), QRect(330, 188, 150, 18));
    LblComment->setFont(police(Famille::Sans, 8, QFont::Bold));
    LblInfo2 = label(this, "LblInfo2", QString(), QRect(330, 214, 150, 90));
    LblInfo3 = label(this, "LblInfo3", QString(), QRect(330, 314, 150, 126));
    for (QLabel* l : {LblInfo2, LblInfo3})
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Foc lies far outside the window; Opt_Click and Chk2_Click move the focus to it.
    Foc = new QLineEdit(this);
    Foc->setObjectName(QStringLiteral("Foc"));
    Foc->setGeometry(-3000, -3000, 20, 20);

    // ShaW and ShaH are hidden one-pixel frames whose x and y, 7200 and 10680 twips, give
    // Form_Load the window's width and height.
    ShaW = new QFrame(this);
    ShaW->setObjectName(QStringLiteral("ShaW"));
    ShaW->setGeometry(twipsToPixels(7200), 0, 1, 1);
    ShaW->setVisible(false);
    ShaH = new QFrame(this);
    ShaH->setObjectName(QStringLiteral("ShaH"));
    ShaH->setGeometry(0, twipsToPixels(10680), 1, 1);
    ShaH->setVisible(false);

    TimFind = new QTimer(this);
    TimFind->setObjectName(QStringLiteral("TimFind"));

    connect(TxtCtrl, &QLineEdit::textChanged, this, &Frm16Approchant::TxtCtrl_Change);
    connect(CmdCtrl, &QPushButton::clicked, this, &Frm16Approchant::CmdCtrl_Click);
    connect(Chk2, &QCheckBox::clicked, this, &Frm16Approchant::Chk2_Click);
    connect(TimFind, &QTimer::timeout, this, &Frm16Approchant::TimFind_Timer);

    Form_Load();
}

void Frm16Approchant::Form_Load()
{
    Module& m = ctx_.module;
    // The width is ShaW's x brought back to twips plus 90 twips, then turned into pixels; the
    // height is ShaH's y.
    setFixedSize(twipsToPixels(pixelsToTwips(ShaW->x()) + 90), twipsToPixels(pixelsToTwips(ShaH->y())));
    PositionFenetreSuivante(m);
    // The position read from the module after PositionFenetreSuivante is in twips and is turned
    // into pixels.
    move(twipsToPixels(m.PosGauche), twipsToPixels(m.PosHaut));
    LblInfo2->setText(texteInfoApprochants(m.SautLigne));
    LblInfo3->setText(texteNoteApprochants(m.SautLigne));
}

void Frm16Approchant::Opt_Click(int Index)
{
    // Index 0 gives "90", 1 gives "80" and 2 gives "70"; any other index leaves LblTaux as it is,
    // but the focus still moves.
    static const char* const taux[3] = {"90", "80", "70"};
    if (Index >= 0 && Index < 3)
        LblTaux->setText(QLatin1String(taux[Index]));
    Foc->setFocus();
}

void Frm16Approchant::Chk2_Click()
{
    Foc->setFocus();
}

void Frm16Approchant::TxtCtrl_Change()
{
    const qsizetype n = TxtCtrl->text().size();
    LblN->setText(QString::number(n));
    // With two characters or more the search button is enabled and made the default, so Enter runs
    // the search.
    CmdCtrl->setEnabled(n >= 2);
    CmdCtrl->setDefault(n >= 2);
}

void Frm16Approchant::CmdCtrl_Click()
{
    TxtRes->clear();
    ctx_.platform.setPointer(this, Platform::Hourglass);
    couleurFond(TxtRes, kGrisArgent);
    LblD->setText(QString::fromUtf16(kTexteAttenteApprochants));
    couleurTexte(LblD, kCouleurAttente);
    // The search runs in TimFind_Timer 500 ms later, once control has gone back to the event loop,
    // so the waiting text, grey background and hourglass are shown before the work starts.
    TimFind->start(500);
}

void Frm16Approchant::TimFind_Timer()
{
    // Stopped first, so each click runs the search once.
    TimFind->stop();
    try {
        try {
            // The threshold comes from the text of LblTaux, so with Opt[1] the search keeps words
            // that score at least 80 %.
            const ResultatApprochant r = lanceRecherche(ctx_.words.DicoWords, TxtCtrl->text(), Chk2->isChecked(),
                                                        int(valeurDebut(LblTaux->text())));
            TxtRes->setPlainText(r.texte);
            LblD->setText(messageSolutions(r.nombre));
            couleurTexte(LblD, kCouleurFin);
            couleurFond(TxtRes, kBlanc);
            ctx_.platform.setPointer(this, Platform::Arrow);
        } catch (const std::bad_alloc&) {
            // Running out of memory becomes run-time error 7, so the outer handler reports it like
            // any other RuntimeError.
            throw RuntimeError(7, QStringLiteral("Out of memory"));
        }
    } catch (const RuntimeError& e) {
        // Any failure is reported under "021"; the window then shows the error text, an empty
        // white result box and the arrow pointer.
        SignaleErreurInterne(ctx_, this, QStringLiteral("021"), e);
        couleurTexte(LblD, kCouleurErreur);
        LblD->setText(QString::fromUtf16(kTexteErreurApprochants));
        TxtRes->clear();
        couleurFond(TxtRes, kBlanc);
        ctx_.platform.setPointer(this, Platform::Arrow);
    }
}

ResultatApprochant Frm16Approchant::lanceRecherche(const ListeMots& dico, const QString& mot, bool plusMoins, int seuil)
{
    // The module's line break separates the rows of the result text.
    return RechercheApprochants(dico, mot, plusMoins, seuil, ctx_.module.SautLigne);
}

void Frm16Approchant::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the default search button, wherever the focus is.
    if (!presseBoutonParDefaut(event, CmdCtrl))
        QWidget::keyPressEvent(event);
}
