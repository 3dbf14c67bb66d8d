// Lexiparc — GPL-3.0-or-later.
#include "tools/dictionary/FenetreRechercheMot.h"

#include "common/AfficheMessage.h"
#include "common/BoutonParDefaut.h"
#include "common/Cascade.h"
#include "common/Colors.h"
#include "common/Controles.h"
#include "common/Polices.h"
#include "common/Twips.h"
#include "data/WordData.h"
#include "tools/dictionary/RechercheDico.h"
#include "tools/dictionary/TextesDico.h"
#include "tools/dictionary/GetIni.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

// Holds the controls and steps that the dictionary window and the Scrabble check window share,
// driven by each window's own handlers. A window calls creeControlesCommuns, places the controls,
// then calls etatInitial and placeFenetre. Typing calls changeTexteCommun, and a search click
// calls attenteCommune, which shows the wait state and arms TimCherche. The window's TimCherche
// handler calls lanceRecherche, then afficheTextes and signaleFichier, and must end with
// finRecherche, which re-enables the window and gives back the focus that lanceRecherche saved. A
// word not admitted starts TimCligno, whose ticks blink the notice, and arreteClignotement resets
// that blink before new text or a new search.
FenetreRechercheMot::FenetreRechercheMot(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx)
{
}

// The member hides the free function of the same name, so the global scope qualifier is needed to
// forward to it rather than call itself.
qint16 FenetreRechercheMot::ChercheLet(const QString& Mot, const QString& LETTRE) const
{
    return ::ChercheLet(Mot, LETTRE);
}

QString FenetreRechercheMot::GetIni(const QString& Filename, const QString& Contener, const QString& Variable) const
{
    // Forwards to the three-argument free GetIni, which reads the file in blocks of 256 * 1024
    // bytes.
    return ::GetIni(Filename, Contener, Variable);
}

QLabel* FenetreRechercheMot::labelTexte(QWidget* parent, const QString& name, const QString& text,
                                        const QRect& geometry)
{
    QLabel* l = label(parent, name, text, geometry);
    // Plain text keeps a definition holding characters such as "<" from being read as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

void FenetreRechercheMot::creeControlesCommuns()
{
    // Children with no font of their own take this 9-point sans font.
    setFont(police(Famille::Sans, 9));
    TxtCtrl = new QLineEdit(this);
    TxtCtrl->setObjectName(QStringLiteral("TxtCtrl"));
    TxtCtrl->setFont(police(Famille::Fixe, 12, QFont::Bold));
    LblN = labelTexte(this, "LblN", QStringLiteral("0"), {});
    CmdCtrl = new QPushButton(this);
    CmdCtrl->setObjectName(QStringLiteral("CmdCtrl"));
    CmdCtrl->setToolTip(QStringLiteral("Rechercher si un mot existe"));
    // The button is not auto-default: changeTexteCommun alone makes it the default, once the box
    // holds two letters.
    CmdCtrl->setAutoDefault(false);

    LblD = labelTexte(this, "LblD", TexteDico::Invite, {});
    LblDef4 = labelTexte(this, "LblDef4", TexteDico::Inexistant, {});
    ImfInfo = new QLabel(this);
    ImfInfo->setObjectName(QStringLiteral("ImfInfo"));
    ImfInfo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
    ImfInfo->setCursor(Qt::PointingHandCursor);
    Lbl[2] = labelTexte(this, "Lbl(2)", QStringLiteral("Valide"), {});
    LblValideODS = labelTexte(this, "LblValideODS", QString(), {});
    couleurTexte(LblValideODS, kRougeMoyen);
    LblDef3 = labelTexte(this, "LblDef3", QString(), {});
    LblDef3->setWordWrap(true);
    LblDef3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Lbl[0] = labelTexte(this, "Lbl(0)", TexteDico::Rapporte, {});
    LblPts = labelTexte(this, "LblPts", QStringLiteral("12"), {});
    LblPts->setFont(police(Famille::Sans, 9, QFont::Bold));
    LblPts->setAlignment(Qt::AlignCenter);
    Lbl[1] = labelTexte(this, "Lbl(1)", TexteDico::Points, {});

    // Each window connects TimCherche to its own handler; only the blink handler is shared and
    // connected here.
    TimCherche = new QTimer(this);
    TimCherche->setObjectName(QStringLiteral("TimCherche"));
    TimCligno = new QTimer(this);
    TimCligno->setObjectName(QStringLiteral("TimCligno"));
    connect(TimCligno, &QTimer::timeout, this, &FenetreRechercheMot::TimCligno_Timer);
    // A QLabel has no click signal, so eventFilter turns a press on the image into ImfInfo_Click.
    ImfInfo->installEventFilter(this);
    // The focus given to the window goes to its text box.
    setFocusProxy(TxtCtrl);
}

void FenetreRechercheMot::etatInitial()
{
    CmdCtrl->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(LblDef4), static_cast<QWidget*>(LblValideODS),
                       static_cast<QWidget*>(ImfInfo), static_cast<QWidget*>(LblPts), static_cast<QWidget*>(Lbl[0]),
                       static_cast<QWidget*>(Lbl[1]), static_cast<QWidget*>(Lbl[2])})
        w->hide();
}

void FenetreRechercheMot::placeFenetre(int largeurTwips, int hauteurTwips)
{
    Module& m = ctx_.module;
    setFixedSize(twipsToPixels(largeurTwips), twipsToPixels(hauteurTwips));
    PositionFenetreSuivante(m);
    // The position is read from the module after PositionFenetreSuivante and is converted from
    // twips like the size.
    move(twipsToPixels(m.PosGauche), twipsToPixels(m.PosHaut));
}

void FenetreRechercheMot::arreteClignotement()
{
    // A blink left running would show the notice of a previous word over a new one.
    TimCligno->stop();
    NbClignotements = 0;
}

void FenetreRechercheMot::changeTexteCommun()
{
    LblN->setText(QString::number(TxtCtrl->text().size()));
    // The length is counted in UTF-16 units of the box text. For example, "A" leaves the search
    // disabled, while "AB" enables it and makes it the default button.
    const bool possible = TxtCtrl->text().size() >= 2;
    CmdCtrl->setEnabled(possible);
    CmdCtrl->setDefault(possible);
    arreteClignotement();
    LblDef4->hide();
    LblPts->clear();
    LblPts->hide();
    for (QLabel* l : Lbl)
        l->hide();
    // Lbl[2] holds the validity sentence of the last lookup, so a changed word must not keep it.
    Lbl[2]->clear();
    LblValideODS->hide();
}

void FenetreRechercheMot::attenteCommune()
{
    arreteClignotement();
    ctx_.platform.setPointer(this, Platform::Hourglass);
    LblDef4->hide();
    LblValideODS->hide();
    ImfInfo->hide();
    LblD->setText(TexteDico::Attente);
    LblD->show();
    LblPts->clear();
    LblPts->hide();
    for (QLabel* l : Lbl)
        l->hide();
    // The lookup runs on the timer's tick after 100 ms, not at once, so the wait text and the
    // hourglass are set before it blocks; lanceRecherche stops the timer on its first tick.
    TimCherche->start(100);
}

ResultatDico FenetreRechercheMot::lanceRecherche(VarianteRecherche variante)
{
    TimCherche->stop();
    const Module& m = ctx_.module;
    // The focus is saved before the window is disabled, because disabling takes it from the child
    // widgets. finRecherche gives it back.
    focusAvantRecherche_ = focusWidget();
    setEnabled(false);
    // This keeps the searched word for ImfInfo_Click, whatever is typed afterwards.
    motRecherche_ = TxtCtrl->text();
    return ChercheDefinition({ctx_.words.DicoWords, m.FichierDef, motRecherche_, m.LongMaxDef, m.SautLigne, variante});
}

void FenetreRechercheMot::afficheTextes(const ResultatDico& r, VarianteRecherche variante)
{
    for (const TexteLabel& t : textesLabelsDico(r, variante)) {
        // Each text names its label by object name, for example "Lbl(2)"; the assert requires a
        // direct child with that name.
        auto* l = findChild<QLabel*>(QLatin1String(t.label), Qt::FindDirectChildrenOnly);
        Q_ASSERT(l);
        l->setText(t.texte);
    }
}

void FenetreRechercheMot::signaleFichier(const ResultatDico& r)
{
    Module& m = ctx_.module;
    const QString texte = messageLecture(r, m.SautLigne);
    // An empty text means the definitions file raised no problem, so no message box is shown.
    if (texte.isEmpty())
        return;
    afficheMessage(ctx_, this, texte, Platform::Icon::Information);
}

void FenetreRechercheMot::finRecherche()
{
    setEnabled(true);
    // The saved widget is null when no child had the focus.
    if (focusAvantRecherche_)
        focusAvantRecherche_->setFocus();
    focusAvantRecherche_ = nullptr;
    ctx_.platform.setPointer(this, Platform::Arrow);
    LblD->hide();
}

void FenetreRechercheMot::TimCligno_Timer()
{
    ++NbClignotements;
    // The not-admitted notice shares the row of Lbl[2], which must stay hidden while the notice
    // blinks.
    Lbl[2]->hide();
    // The notice starts hidden. Ticks 1 to 4 show, hide, show and hide it, and tick 5 stops the
    // timer with it shown. At 700 ms a tick, this is about 3.5 s.
    if (NbClignotements <= 4) {
        LblValideODS->setVisible(LblValideODS->isHidden());
    } else {
        TimCligno->stop();
        NbClignotements = 0;
        LblValideODS->show();
    }
}

void FenetreRechercheMot::ImfInfo_Click()
{
    Module& m = ctx_.module;
    afficheMessage(ctx_, this, messageNonAdmis(motRecherche_, m.SautLigne), Platform::Icon::Information);
}

bool FenetreRechercheMot::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ImfInfo && event->type() == QEvent::MouseButtonPress) {
        ImfInfo_Click();
        // Returning true consumes the press, so the image gets no other handling of it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FenetreRechercheMot::keyPressEvent(QKeyEvent* event)
{
    // The default button answers the Enter key.
    if (!presseBoutonParDefaut(event, CmdCtrl))
        QWidget::keyPressEvent(event);
}
