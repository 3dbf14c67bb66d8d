// Lexiparc — GPL-3.0-or-later.
#include "tools/crossword/Frm13MotCroix.h"

#include "common/AfficheMessage.h"
#include "common/Cascade.h"
#include "common/Colors.h"
#include "common/Controles.h"
#include "common/FocusClavier.h"
#include "common/InternalError.h"
#include "common/Polices.h"
#include "common/RuntimeError.h"
#include "common/SaisieLettres.h"
#include "common/TextHelpers.h"
#include "common/Twips.h"
#include "data/Resources.h"
#include "tools/crossword/TextesMotCroix.h"

#include <QComboBox>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {
// kX0 is the left edge of box 1, kPasCase the step from one box to the next (32 px box, 8 px gap)
// and kYCases the top of the boxes and of CboLMot.
constexpr int kX0 = 96, kPasCase = 40, kYCases = 14;

// The tick box of the auto-advance option.
const FormeCoche kCoche{QRectF(0.5, 0.5, 15, 15), QColor(0, 0, 128), 2.2, QPointF(12.5, 4)};

}

// While the window's widgets are destroyed, their signals must no longer reach it.
Frm13MotCroix::~Frm13MotCroix()
{
    disconnect(CboLMot, nullptr, this, nullptr);
}

// Builds every widget at a fixed place, then Form_Load starts TimDeb. The window itself is shown
// by TimDeb_Timer, not here.
Frm13MotCroix::Frm13MotCroix(AppContext& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx), suiviFocus_(new SuiviFocus(this))
{
    setObjectName(QStringLiteral("Frm13MotCroix"));
    setWindowTitle(QStringLiteral("Assistant Mots Croisés"));
    // Width 96 + 12 × 40 + 16 = 592: box 12 ends at 96 + 11 × 40 + 32 = 568, leaving a 24 px
    // margin.
    setFixedSize(kX0 + 12 * kPasCase + 16, 440);

    CboLMot = new QComboBox(this);
    CboLMot->setObjectName(QStringLiteral("CboLMot"));
    CboLMot->setGeometry(16, kYCases, 64, 30);
    // Lengths are shown with two digits, so 7 reads "07"; CboLMot_Click and CmdRech1_Click read it
    // back with toInt, "07" giving 7.
    for (int l = kLongueurMinMotCroix; l <= kLongueurMaxMotCroix; ++l)
        CboLMot->addItem(QStringLiteral("%1").arg(l, 2, 10, QChar(u'0')));
    // With no length chosen, every box stays disabled until the user picks one.
    CboLMot->setCurrentIndex(-1);

    const QFont fontCase = police(Famille::Sans, 12, QFont::Bold);
    // Boxes and labels are numbered from 1, so TxtS[0] and LblN[0] stay null.
    for (int i = 1; i <= 12; ++i) {
        auto* t = new QLineEdit(QStringLiteral("?"), this);
        t->setObjectName(QStringLiteral("TxtS_%1").arg(i));
        t->setGeometry(kX0 + (i - 1) * kPasCase, kYCases, 32, 30);
        t->setAlignment(Qt::AlignCenter);
        t->setFont(fontCase);
        // TxtS_Change cuts the box back to its first character after cleaning.
        t->setMaxLength(15);
        t->setEnabled(false);
        TxtS[size_t(i)] = t;
        metCouleur(t, QPalette::Base, kGrisClair);
        metCouleur(t, QPalette::Text, kGris);
        t->installEventFilter(this);
        // A pasted word gives the box its first letter, or is refused whole with the message.
        new SaisieLettres(t,
                          {0, false, [](char32_t c) { return c <= 0xFFFF && CaractereAutorise(QChar(char16_t(c))); }},
                          [this](char32_t) {
            messageInvalide();
            // Stops StringChange from showing the same message again for this input.
            MsgDejaVu = 1;
        });
        // i is captured by value, so each box reports its own number.
        connect(t, &QLineEdit::textChanged, this, [this, i] { TxtS_Change(i); });

        auto* n = new QLabel(QString::number(i), this);
        n->setObjectName(QStringLiteral("LblN_%1").arg(i));
        n->setGeometry(kX0 + (i - 1) * kPasCase, kYCases + 32, 32, 16);
        n->setAlignment(Qt::AlignCenter);
        metCouleur(n, QPalette::WindowText, kGris);
        LblN[size_t(i)] = n;
    }

    CmdRech1 = new QPushButton(QStringLiteral("Rechercher "), this);
    CmdRech1->setObjectName(QStringLiteral("CmdRech1"));
    CmdRech1->setGeometry(16, 76, 200, 30);
    CmdRech1->setEnabled(false);

    const QRect zoneListe(16, 116, 200, 280);
    // LstCache1 and LstRech1 share one rectangle. LstCache1 is grey and disabled, and LstRech1,
    // made later, lies over it. While LstRech1 is hidden during a search, the grey list shows in
    // its place.
    LstCache1 = new QListWidget(this);
    LstCache1->setObjectName(QStringLiteral("LstCache1"));
    LstCache1->setGeometry(zoneListe);
    LstCache1->setEnabled(false);
    metCouleur(LstCache1, QPalette::Base, kGrisClair);
    LstRech1 = new QListWidget(this);
    LstRech1->setObjectName(QStringLiteral("LstRech1"));
    LstRech1->setGeometry(zoneListe);
    // Results keep the order ChercheMotCroix gives them.
    LstRech1->setSortingEnabled(false);
    LstRech1->setFont(police(Famille::Fixe, 10));

    LblRech1 = new QLabel(this);
    LblRech1->setObjectName(QStringLiteral("LblRech1"));
    LblRech1->setGeometry(16, 402, 200, 20);

    // The help text starts 24 px right of the lists; wt = 592 − 240 − 16 = 336.
    const int xt = 240, wt = width() - xt - 16;
    auto texte = [this, wt](const QString& name, const QString& text, int y, int h, bool bold = false) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setGeometry(xt, y, wt, h);
        l->setWordWrap(true);
        if (bold) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        return l;
    };
    texte(QStringLiteral("Lbl_0"), QStringLiteral("Comment ça marche:"), 116, 20, true);
    texte(QStringLiteral("Lbl_1"),
          QStringLiteral("1) Sélectionnez une longueur de mot en cliquant sur la zone de liste (en haut à gauche)."),
          140, 40);
    texte(
        QStringLiteral("Lbl_2"),
        QStringLiteral("2) Dans les cases saisir les lettres connues du mot à rechercher, à leur position respective."),
        184, 40);
    texte(QStringLiteral("Lbl_3"),
          QStringLiteral("3) Cliquez sur ") + QStringLiteral("\"Rechercher\"") +
              QStringLiteral(" pour afficher tous les mots contenant les lettres connues."),
          228, 40);
    texte(QStringLiteral("Lbl_4"), QStringLiteral("Option:"), 290, 20, true);
    auto* option = texte(QStringLiteral("Lbl_5"), QStringLiteral("Passer automatiquement à la case suivante."), 314,
                         20);
    // Moved 24 px right to leave room for the tick box images drawn at xt.
    option->setGeometry(xt + 24, 314, wt - 24, 20);
    // The two-line note keeps its own line break: no wrapping, a smaller font.
    auto* note = texte(QStringLiteral("Lbl_6"),
                       QStringLiteral("(Si coché, après la saisie d'une lettre dans une des cases, le") + u'\n' +
                           QStringLiteral("passage dans les cases suivantes se fera automatiquement)"),
                       340, 40);
    note->setWordWrap(false);
    QFont small = note->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    note->setFont(small);

    // Both images sit at one spot: 0 is the unticked box, 1 the ticked one drawn over it. The
    // option counts as on while image 1 is not hidden. It is not hidden here, so the option starts
    // ticked.
    for (int k = 0; k < 2; ++k) {
        auto* img = new QLabel(this);
        img->setObjectName(QStringLiteral("ImgCochA_%1").arg(k));
        img->setGeometry(xt, 316, 16, 16);
        img->setPixmap(dessineCoche(k == 1, kCoche));
        img->setCursor(Qt::PointingHandCursor);
        img->installEventFilter(this);
        ImgCochA[size_t(k)] = img;
    }

    // Holds, as text, the number of the last box that got the focus. donneFocusLblK reads it back.
    LblK = new QLabel(this);
    LblK->setObjectName(QStringLiteral("LblK"));
    LblK->hide();

    TimDeb = new QTimer(this);
    TimDeb->setObjectName(QStringLiteral("TimDeb"));
    TimRech1 = new QTimer(this);
    TimRech1->setObjectName(QStringLiteral("TimRech1"));

    connect(CboLMot, &QComboBox::activated, this, &Frm13MotCroix::CboLMot_Click);
    connect(CmdRech1, &QPushButton::clicked, this, &Frm13MotCroix::CmdRech1_Click);
    // A result is copied when the selection changes, by the keyboard at once and by the mouse
    // once the button is released; a click on the word already selected copies it again.
    LstRech1->viewport()->installEventFilter(this);
    LstRech1->installEventFilter(this);
    connect(LstRech1, &QListWidget::itemSelectionChanged, this, [this] {
        if (LstRech1->selectedItems().isEmpty())
            return;
        if (boutonSurListe_)
            selectionParSouris_ = true;
        else
            LstRech1_Click();
    });
    // Qt emits itemClicked after the mouse release. By then the viewport filter has already copied
    // a word that this press selected and left selectionParSouris_ true, so this handler only
    // clears the flag.
    connect(LstRech1, &QListWidget::itemClicked, this, [this] {
        if (!selectionParSouris_)
            LstRech1_Click();
        selectionParSouris_ = false;
    });
    connect(TimDeb, &QTimer::timeout, this, &Frm13MotCroix::TimDeb_Timer);
    connect(TimRech1, &QTimer::timeout, this, &Frm13MotCroix::TimRech1_Timer);

    Form_Load();
}

void Frm13MotCroix::Form_Load()
{
    // The flags hold 0 or 1. PremiereCopie makes the copy message appear only for the first copy.
    PremiereCopie = 1;
    MsgDejaVu = 0;
    LongueurMot = 0;
    TropJokers = 0;
    Module& m = ctx_.module;
    PositionFenetreSuivante(m);
    // The module keeps positions in twips; they are turned into pixels here.
    move(twipsToPixels(m.PosGauche), twipsToPixels(m.PosHaut));
    // The length blocks are computed and the window shown only once the event loop runs
    // TimDeb_Timer.
    TimDeb->start(20);
}

void Frm13MotCroix::TimDeb_Timer()
{
    // Stopped at once, so the timer acts as a single shot.
    TimDeb->stop();
    blocs_ = CalculeBlocsLongueur(ctx_.words.AnaWords);
    // The recorded size lets TimRech1_Timer compute the blocks again when the list has changed.
    // For example, it was empty here (size 0) and loaded later by ChargeListeAna.
    tailleListeBlocs_ = ctx_.words.AnaWords.size();
    show();
}

void Frm13MotCroix::CboLMot_Click()
{
    // A text that is not a number gives 0, which disables every box.
    const int l = CboLMot->currentText().toInt();
    for (int i = 1; i <= 12; ++i) {
        QLineEdit* t = TxtS[size_t(i)];
        const bool active = i <= l;
        t->setEnabled(active);
        // Each setText emits textChanged, so TxtS_Change runs for every box, the disabled ones
        // too.
        t->setText(active ? QStringLiteral("?") : QString());
        metCouleurCase(i, active);
    }
    // donneFocus skips disabled boxes, so box 1 gets the focus only when the length is at least 1.
    donneFocus(1);
    LongueurMot = l;
}

void Frm13MotCroix::metCouleurCase(int i, bool active)
{
    metCouleur(TxtS[size_t(i)], QPalette::Base, active ? kBlanc : kGrisClair);
    metCouleur(LblN[size_t(i)], QPalette::WindowText, active ? kNoir : kGris);
}

void Frm13MotCroix::metCouleurTexte(int i)
{
    QLineEdit* t = TxtS[size_t(i)];
    // An unknown position "?" is grey; a letter is dark red.
    metCouleur(t, QPalette::Text, t->text() == u'?' ? kGris : kRougeFonce);
}

void Frm13MotCroix::TxtS_GotFocus(int Index)
{
    QLineEdit* t = TxtS[size_t(Index)];
    LblK->setText(QString::number(Index));
    // Kept so StringChange can put this text back when an input is refused.
    TexteAvant = t->text();
    t->selectAll();
}

// Selects the whole text of a box. Only the box that has the focus shows a selection: the
// others show none, and select their text again when they get the focus.
void Frm13MotCroix::selectionneCase(int Index)
{
    QLineEdit* t = TxtS[size_t(Index)];
    // focusWidget still names the box when the window is not active, unlike a check on the active
    // focus.
    if (t->window()->focusWidget() == t)
        t->selectAll();
    else
        t->deselect();
}

void Frm13MotCroix::TxtS_Change(int Index)
{
    QLineEdit* t = TxtS[size_t(Index)];
    // An emptied box shows "?" again. This setText re-enters TxtS_Change through textChanged
    // before the rest of this call runs.
    if (t->text().isEmpty())
        t->setText(QStringLiteral("?"));
    IndexCourant = qint16(Index);
    TexteCourant = t->text();
    StringChange(TexteCourant);
    // setText drops the selection, so the selection is set again before and after the cut to one
    // character.
    selectionneCase(Index);
    // Only the first character is kept, passed through majuscules: a text "ab" keeps just its "a".
    t->setText(majuscules(t->text().left(1)));
    selectionneCase(Index);
    metCouleurTexte(Index);

    bool connu = false;
    // The search button is enabled only when some box within the chosen length holds a letter. For
    // example, with length 5 and only box 3 holding "E", the button is enabled.
    for (int i = 1; i <= LongueurMot && i <= 12; ++i)
        if (TxtS[size_t(i)]->text() != u'?')
            connu = true;
    CmdRech1->setEnabled(connu);
}

QString Frm13MotCroix::StringChange(QString& Sg1Autorise)
{
    // Sg1Autorise is in and out: the caller's TexteCourant is replaced by the cleaned text.
    Sg1Autorise = NettoieSaisie(Sg1Autorise);
    QLineEdit* t = (IndexCourant >= 1 && IndexCourant <= 12) ? TxtS[size_t(IndexCourant)] : nullptr;
    // With IndexCourant outside 1 to 12, no box is touched and only the cleaned text is returned.
    if (!t)
        return Sg1Autorise;
    if (!Sg1Autorise.isEmpty()) {
        t->setText(Sg1Autorise);
    } else {
        // The message shows at most once per key press. TxtS_KeyDown and input without a key press
        // of its own reset MsgDejaVu to 0.
        if (MsgDejaVu == 0) {
            if (!t->text().isEmpty())
                messageInvalide();
            MsgDejaVu = 1;
        }
        t->setText(TexteAvant);
    }
    return Sg1Autorise;
}

void Frm13MotCroix::messageInvalide()
{
    afficheMessage(ctx_, this, QString::fromUtf16(kTexteCaracteresAutorises), Platform::Icon::None);
}

void Frm13MotCroix::TxtS_KeyDown(int Index, int KeyCode, Qt::KeyboardModifiers /*Shift*/)
{
    // A new key press may show the invalid-character message again.
    MsgDejaVu = 0;
    if (KeyCode == Qt::Key_Left)
        donneFocus(Index - 1);
    else if (KeyCode == Qt::Key_Right)
        donneFocus(Index + 1);
    else if (KeyCode >= Qt::Key_A && KeyCode <= Qt::Key_Z && !ImgCochA[1]->isHidden())
        donneFocus(Index + 1);
}

void Frm13MotCroix::donneFocus(int Index)
{
    // Left on box 1 asks for box 0, and Right on the last enabled box asks for a disabled one.
    // Both requests are ignored, so the focus stays.
    if (Index < 1 || Index > 12)
        return;
    QLineEdit* t = TxtS[size_t(Index)];
    if (!t->isEnabled())
        return;
    if (focusDiffere_) {
        // Inside the key handling of eventFilter, the move is only recorded; eventFilter makes it
        // after the key has reached its box.
        focusApresTouche_ = Index;
        return;
    }
    t->setFocus(Qt::OtherFocusReason);
}

void Frm13MotCroix::donneFocusLblK()
{
    bool ok = false;
    const int k = LblK->text().toInt(&ok);
    // Before any box has had the focus, LblK is empty, so the focus goes to box 1.
    donneFocus(ok && k >= 1 && k <= 12 ? k : 1);
}

void Frm13MotCroix::ImgCochA_Click(int Index)
{
    // A click reaches image 0 only while image 1 is hidden: showing image 1 ticks the option. A
    // click on image 1 unticks it and gives the focus back to the last box.
    if (Index == 0) {
        ImgCochA[1]->show();
    } else {
        ImgCochA[1]->hide();
        donneFocusLblK();
    }
}

void Frm13MotCroix::LstRech1_Click()
{
    QListWidgetItem* item = LstRech1->currentItem();
    // With no current item, the clipboard is set to an empty text.
    ctx_.platform.clearClipboard();
    ctx_.platform.setClipboardText(item ? item->text() : QString());
    if (PremiereCopie == 1) {
        afficheMessage(ctx_, this, QString::fromUtf16(kTexteMotCopie), Platform::Icon::Information);
        PremiereCopie = 0;
    }
}

void Frm13MotCroix::SubTropEtoile()
{
    // CmdRech1_Click reads this flag to skip the search and put it back to 0.
    TropJokers = 1;
    Module& m = ctx_.module;
    ctx_.platform.messageBox(this, messageTropDeJokers(m.SautLigne), m.MsgTitre, Platform::Icon::Critical,
                             Platform::Buttons::Ok);
}

QStringList Frm13MotCroix::textesCases() const
{
    QStringList cases;
    // All twelve boxes are returned, the disabled ones past LongueurMot included; the callers also
    // receive LongueurMot.
    for (int i = 1; i <= 12; ++i)
        cases << TxtS[size_t(i)]->text();
    return cases;
}

void Frm13MotCroix::CmdRech1_Click()
{
    // Each step that fails is reported, then the next one runs.
    auto etape = [this](auto&& work) {
        try {
            work();
        } catch (const RuntimeError& e) {
            SignaleErreurInterne(ctx_, this, QStringLiteral("104"), e);
        }
    };
    // The button stays disabled after the search until a box changes and TxtS_Change enables it
    // again.
    etape([&] { CmdRech1->setEnabled(false); });
    etape([&] { LongueurMot = CboLMot->currentText().toInt(); });
    int jokers = 0;
    etape([&] { jokers = CompteJokers(textesCases(), LongueurMot); });
    etape([&] {
        // With more jokers than LimiteJokers allows for this length, SubTropEtoile shows its
        // message and sets TropJokers to 1.
        if (jokers > LimiteJokers(LongueurMot))
            SubTropEtoile();
    });
    etape([&] {
        if (TropJokers == 1) {
            TropJokers = 0;
            donneFocus(1);
        } else {
            // The grey list shows while the window is disabled. The search runs from TimRech1 100
            // ms after this handler returns.
            LstRech1->hide();
            setEnabled(false);
            TimRech1->start(100);
        }
    });
    etape([&] { ctx_.platform.setScreenPointer(Platform::Arrow); });
}

void Frm13MotCroix::TimRech1_Timer()
{
    // Stopped at once, so each click runs one search.
    TimRech1->stop();
    LstRech1->clear();
    try {
        const QString motif = MotifDesCases(textesCases(), LongueurMot);
        WordData& w = ctx_.words;
        // Without the anagram data loaded at start, the list is read here (not its index).
        if (w.AnaWords.isEmpty())
            ChargeListeAna(w);
        // The blocks are computed again only when the list size differs from the one they were
        // computed for.
        if (tailleListeBlocs_ != w.AnaWords.size()) {
            blocs_ = CalculeBlocsLongueur(w.AnaWords);
            tailleListeBlocs_ = w.AnaWords.size();
        }
        const QStringList found = ChercheMotCroix(w.AnaWords, blocs_, motif);
        LstRech1->addItems(found);
        LblRech1->setText(TexteNombreMots(found.size()));
        LstRech1->show();
    } catch (const RuntimeError& e) {
        SignaleErreurInterne(ctx_, this, QStringLiteral("106"), e);
        // On a failure the result list stays hidden and empty, so the grey list shows.
        LstRech1->clear();
    }
    ctx_.platform.setScreenPointer(Platform::Arrow);
    setEnabled(true);
    // The focus goes back to the last box that had it, or to box 1.
    donneFocusLblK();
}

namespace {
bool apporteDuTexte(const QEvent* event)
{
    switch (event->type()) {
    // A dead key alone sends an input method event with an empty commit string, which brings no
    // text.
    case QEvent::InputMethod: return !static_cast<const QInputMethodEvent*>(event)->commitString().isEmpty();
    case QEvent::Drop: return true;
    default: return false;
    }
}
}

bool Frm13MotCroix::eventFilter(QObject* watched, QEvent* event)
{
    // caseDe gives 0 for any object that is not a box, so the other branches handle the list, its
    // viewport and the images.
    const int i = caseDe(watched);
    if (i > 0) {
        if (event->type() == QEvent::FocusIn) {
            // TxtS_GotFocus runs only when suiviFocus_ returns true for this focus event.
            if (suiviFocus_->recoitFocus(TxtS[size_t(i)], *static_cast<QFocusEvent*>(event)))
                TxtS_GotFocus(i);
            // A mouse click that gave the focus places the caret afterwards: select again. The
            // box that has the focus shows its text selected, also when the focus comes back.
            QTimer::singleShot(0, TxtS[size_t(i)], [this, i] { selectionneCase(i); });
        } else if (event->type() == QEvent::KeyPress) {
            // The key goes into the box where it was typed; a focus move asked by the key-down
            // handling is made once the box has taken the key.
            auto* k = static_cast<QKeyEvent*>(event);
            focusDiffere_ = true;
            focusApresTouche_ = 0;
            TxtS_KeyDown(i, k->key(), k->modifiers());
            focusDiffere_ = false;
            if (focusApresTouche_ != 0) {
                const int cible = focusApresTouche_;
                focusApresTouche_ = 0;
                // The box gets the key directly, then the focus moves, and true stops Qt from
                // giving it the same key again. For example, with auto-advance on, "e" typed in
                // box 2 first goes into box 2, then box 3 gets the focus.
                TxtS[size_t(i)]->event(event);
                donneFocus(cible);
                return true;
            }
        } else if (apporteDuTexte(event)) {
            // Text that comes in without a key press of its own (an accent made with a dead key,
            // a drop) counts as one key press for the message; a paste is judged whole by the
            // box's own input (SaisieLettres).
            MsgDejaVu = 0;
        }
    } else if (watched == LstRech1) {
        // When premiereLigneAuClavier returns true, the key goes no further.
        if (event->type() == QEvent::KeyPress && premiereLigneAuClavier(LstRech1, static_cast<QKeyEvent*>(event)))
            return true;
    } else if (watched == LstRech1->viewport()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            // While the button is down, a selection change only sets selectionParSouris_ and the
            // copy waits for the release.
            boutonSurListe_ = true;
            selectionParSouris_ = false;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            boutonSurListe_ = false;
            // The selection was changed by this press (the list's click then copies nothing).
            if (selectionParSouris_ && !LstRech1->selectedItems().isEmpty())
                LstRech1_Click();
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // Images act on release; the one that gets the click is the visible one on top.
        for (int k = 0; k < 2; ++k)
            if (watched == ImgCochA[size_t(k)])
                ImgCochA_Click(k);
    }
    return QWidget::eventFilter(watched, event);
}

// Box numbers start at 1, so 0 can mean "not a box".
int Frm13MotCroix::caseDe(QObject* o) const
{
    for (int i = 1; i <= 12; ++i)
        if (TxtS[size_t(i)] == o)
            return i;
    return 0;
}
