// Lexiparc — GPL-3.0-or-later.
#include "tools/anagrams/Frm11Ana.h"

#include "common/AfficheMessage.h"
#include "common/Cascade.h"
#include "common/Colors.h"
#include "common/Controles.h"
#include "common/Polices.h"
#include "common/RegleSaisie.h"
#include "common/SaisieLettres.h"
#include "common/TextHelpers.h"
#include "common/Twips.h"
#include "data/Resources.h"
#include "tools/anagrams/RechercheAnagrammes.h"
#include "tools/anagrams/ClesAnagrammes.h"
#include "tools/anagrams/TextesAnagrammes.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTime>
#include <QTimer>

namespace {
// The lists of one length: a font sized in pixels, like the window, and narrowed so that eleven
// columns fit side by side; each column is as wide as the widest word of its length in the
// shipped list, plus the list's frame, text margins and vertical scroll bar.
constexpr int kPixelsColonne = 11;
constexpr int kEtirementColonne = 80;
// Indexed by word length, from 2 up to kMaxLettresAna; entries 0 and 1 are never read, since the
// column loop starts at 2. The columns are laid out left to right from x = 146, each 2 pixels
// after the previous one: length 2 at 146, length 3 at 188 (146 + 40 + 2), length 4 at 240 (188 +
// 50 + 2).
constexpr std::array<int, 13> kLargeurColonne{0, 0, 40, 50, 52, 59, 66, 73, 81, 86, 92, 98, 104};

// What TxtCh accepts: the 26 letters in either case, plus "?", the joker; lower case gets in, then
// TxtCh_Change turns it to capitals.
const QString kLettresAdmises = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz?");
// What Text5 keeps once Text5_Change has put its text in capitals; any other character is removed.
const QString kLettresObligatoires = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// The tick box of the joker option.
const FormeCoche kCoche{QRectF(1, 1, 13, 13), QColor(0, 128, 0), 2.5, QPointF(12.5, 3.5)};
}

// Builds every control at a fixed pixel place and wires the timers and handlers. Form_Load then
// places the window, and 100 ms later TimLoad_Timer decides whether the anagram data must be
// loaded.
Frm11Ana::Frm11Ana(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("Frm11Ana"));
    setWindowTitle(QStringLiteral("Anagrammes-Tous les mots possibles"));
    setAutoFillBackground(true);
    setFixedSize(990, 575);

    // The main result list uses a fixed-pitch font pinned to 12 pixels, whatever its point size.
    QFont mono = police(Famille::Fixe, 9);
    mono.setPixelSize(12);
    setFont(police(Famille::SansEtroite, 9));
    // The window is disabled during a search: its captions stay readable on the grey.
    QPalette lisible = palette();
    lisible.setColor(QPalette::Disabled, QPalette::WindowText, lisible.color(QPalette::Active, QPalette::WindowText));
    setPalette(lisible);

    TxtCh = nomme(new QLineEdit(this), QStringLiteral("TxtCh"));
    TxtCh->setGeometry(20, 18, 210, 30);
    TxtCh->setMaxLength(kMaxLettresAna);
    TxtCh->setAlignment(Qt::AlignCenter);
    TxtCh->setFont(police(Famille::SansEtroite, 14, QFont::Bold));
    LblN = nomme(new QLabel(QStringLiteral("0"), this), QStringLiteral("LblN"));
    LblN->setGeometry(238, 24, 30, 20);

    // Both tick images sit on the same 16×16 spot: 0 unticked, 1 ticked. Being created later, 1 is
    // drawn above 0, so showing 1 covers 0 and hiding it shows 0 again. A press on either goes
    // through eventFilter to ImgCochA_Click with its index.
    for (int i = 0; i < 2; ++i) {
        ImgCochA[size_t(i)] = nomme(new QLabel(this), QStringLiteral("ImgCochA(%1)").arg(i));
        ImgCochA[size_t(i)]->setGeometry(20, 62, 16, 16);
        ImgCochA[size_t(i)]->setPixmap(dessineCoche(i == 1, kCoche));
        ImgCochA[size_t(i)]->setCursor(Qt::PointingHandCursor);
        ImgCochA[size_t(i)]->installEventFilter(this);
    }
    ImgCochA[1]->hide();
    Lbl[0] = nomme(new QLabel(QString::fromUtf16(kTexteAjouterJoker), this), QStringLiteral("Lbl(0)"));
    Lbl[0]->setGeometry(42, 61, 190, 18);

    FraOptions = nomme(new QGroupBox(QStringLiteral("Options de recherche"), this), QStringLiteral("FraOptions"));
    FraOptions->setGeometry(290, 8, 420, 78);
    FraOptions->setAutoFillBackground(true);
    Lbl[1] = nomme(new QLabel(QStringLiteral("Lettre obligatoire"), FraOptions), QStringLiteral("Lbl(1)"));
    Lbl[1]->setGeometry(14, 32, 110, 20);
    Text5 = nomme(new QLineEdit(FraOptions), QStringLiteral("Text5"));
    Text5->setGeometry(126, 28, 34, 28);
    Text5->setMaxLength(1);
    Text5->setAlignment(Qt::AlignCenter);
    // A pasted word goes in whole or not at all; its refused characters go silently, as typed ones.
    new SaisieLettres(
        TxtCh,
        {kMaxLettresAna, false, [](char32_t c) { return c <= 0xFFFF && kLettresAdmises.contains(QChar(char16_t(c))); }},
        {});
    // Text5 takes at most one character, one that lettreAZ accepts.
    new SaisieLettres(Text5, {1, false, lettreAZ}, {});
    Lbl[2] = nomme(new QLabel(QStringLiteral("Mini lettres"), FraOptions), QStringLiteral("Lbl(2)"));
    Lbl[2]->setGeometry(200, 32, 90, 20);
    // The minimum length box: editable, but a typed value is never added to its list; it stays
    // disabled until TxtCh_Change sees at least two characters.
    Cbo1 = nomme(new QComboBox(FraOptions), QStringLiteral("Cbo1"));
    Cbo1->setGeometry(292, 28, 70, 28);
    Cbo1->setEditable(true);
    Cbo1->setInsertPolicy(QComboBox::NoInsert);
    Cbo1->setEnabled(false);

    CmdCh = nomme(new QPushButton(QStringLiteral(" Rechercher"), this), QStringLiteral("CmdCh"));
    CmdCh->setGeometry(740, 22, 160, 34);
    CmdCh->setToolTip(QStringLiteral("Rechercher les anagrammes"));
    // Enabled by activeRecherche only.
    CmdCh->setEnabled(false);

    LblInfo = nomme(new QLabel(this), QStringLiteral("LblInfo"));
    LblInfo->setGeometry(20, 96, 900, 20);

    LstAna = nomme(new QListWidget(this), QStringLiteral("LstAna"));
    LstAna->setGeometry(20, 124, 120, 430);
    LstAna->setFont(mono);
    LstAna->setUniformItemSizes(true);
    QFont colonne = police(Famille::SansEtroite, 9);
    colonne.setPixelSize(kPixelsColonne);
    colonne.setStretch(kEtirementColonne);
    int x = 146;
    // One column per word length: the header Nl shows the length on two digits ("02"), Lst holds
    // the words and NR counts them below.
    for (int k = 2; k <= kMaxLettresAna; ++k) {
        const int largeur = kLargeurColonne[size_t(k)];
        Nl[size_t(k)] = nomme(new QLabel(QStringLiteral("%1").arg(k, 2, 10, QChar(u'0')), this),
                              QStringLiteral("Nl(%1)").arg(k));
        Nl[size_t(k)]->setGeometry(x, 124, largeur, 18);
        Nl[size_t(k)]->setAlignment(Qt::AlignCenter);
        Lst[size_t(k)] = nomme(new QListWidget(this), QStringLiteral("Lst(%1)").arg(k));
        Lst[size_t(k)]->setGeometry(x, 144, largeur, 386);
        Lst[size_t(k)]->setUniformItemSizes(true);
        Lst[size_t(k)]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Lst[size_t(k)]->setFont(colonne);
        couleurFond(Lst[size_t(k)], kGrisClair);
        NR[size_t(k)] = nomme(new QLabel(QStringLiteral("0"), this), QStringLiteral("NR(%1)").arg(k));
        NR[size_t(k)]->setGeometry(x, 534, largeur, 18);
        NR[size_t(k)]->setAlignment(Qt::AlignCenter);
        x += largeur + 2;
    }

    // Shown only from the start of a load in TimLoad_Timer to its end in TimAnaBis_Timer.
    LblWait = nomme(new QLabel(QStringLiteral("Lecture de la base de données, patientez..."), this),
                    QStringLiteral("LblWait"));
    LblWait->setGeometry(300, 300, 500, 24);
    LblWait->setAlignment(Qt::AlignCenter);
    LblWait->setFont(police(Famille::SansEtroite, 11, QFont::Bold));
    LblWait->hide();
    // Hidden holders of a search's start and end times as "hh:mm:ss" texts, which TimCherche_Timer
    // parses back to get the duration.
    LblT1 = nomme(new QLabel(QStringLiteral("00:00:00"), this), QStringLiteral("LblT1"));
    LblT2 = nomme(new QLabel(QStringLiteral("00:00:00"), this), QStringLiteral("LblT2"));
    LblRes = nomme(new QLabel(QStringLiteral("00:00:18"), this), QStringLiteral("LblRes"));
    LblT1->hide();
    LblT2->hide();
    LblRes->hide();

    // Every timer is single-shot, and each handler also stops its own timer first. The steps
    // TimLoad, TimAna, TimAnaBis and CmdCh then TimCherche each run from the event loop after
    // their delay, so the window can repaint between them.
    const auto minuterie = [this](const char* name) {
        auto* t = nomme(new QTimer(this), QString::fromLatin1(name));
        t->setSingleShot(true);
        return t;
    };
    TimLoad = minuterie("TimLoad");
    TimAna = minuterie("TimAna");
    TimAnaBis = minuterie("TimAnaBis");
    TimCherche = minuterie("TimCherche");
    connect(TimLoad, &QTimer::timeout, this, &Frm11Ana::TimLoad_Timer);
    connect(TimAna, &QTimer::timeout, this, &Frm11Ana::TimAna_Timer);
    connect(TimAnaBis, &QTimer::timeout, this, &Frm11Ana::TimAnaBis_Timer);
    connect(TimCherche, &QTimer::timeout, this, &Frm11Ana::TimCherche_Timer);
    connect(TxtCh, &QLineEdit::textChanged, this, &Frm11Ana::TxtCh_Change);
    connect(Text5, &QLineEdit::textChanged, this, &Frm11Ana::Text5_Change);
    connect(CmdCh, &QPushButton::clicked, this, &Frm11Ana::CmdCh_Click);

    peintFenetre(kGrisArgent);
    Form_Load();
    TimLoad->start(100);
}

Frm11Ana::~Frm11Ana()
{
    // Closed while it loads the anagram data: the load is abandoned, so the next opening of
    // the window loads the data again.
    if (chargement_)
        ctx_.words.AnaLoaded = 0;
}

// The "::" calls the free function of the same name, not this member again.
QString Frm11Ana::sChangeCaractere(const QString& laChaine, const QString& old_car, const QString& new_car)
{
    return ::sChangeCaractere(laChaine, old_car, new_car);
}

void Frm11Ana::Form_Load()
{
    // The window then goes to ctx_.module's PosGauche and PosHaut, read after
    // PositionFenetreSuivante has run on the module, converted from twips to pixels.
    PositionFenetreSuivante(ctx_.module);
    move(twipsToPixels(ctx_.module.PosGauche), twipsToPixels(ctx_.module.PosHaut));
}

// The window and the options frame take the same colour: silver grey while data loads or a search
// runs, white once it is ready.
void Frm11Ana::peintFenetre(qint32 couleur)
{
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(FraOptions)})
        metCouleur(w, QPalette::Window, couleur);
}

// Search needs at least two characters and no load in progress: "AB" enables it, "A" does not.
void Frm11Ana::activeRecherche()
{
    CmdCh->setEnabled(TxtCh->text().size() > 1 && !chargement_);
}

// Three cases. Data already loaded: the window just turns white. Option OptChargeAnag at 1: the
// load starts. Otherwise nothing loads and the window stays grey, so a search later meets an
// unbuilt index. AnaLoaded is set to 1 before the data is read; the destructor puts it back to 0
// if the window closes first.
void Frm11Ana::TimLoad_Timer()
{
    TimLoad->stop();
    if (ctx_.words.AnaLoaded == 1) {
        peintFenetre(kBlanc);
    } else if (ctx_.module.OptChargeAnag == 1) {
        ctx_.words.AnaLoaded = 1;
        chargement_ = true;
        activeRecherche();
        ctx_.platform.setPointer(this, Platform::Hourglass);
        LblWait->show();
        TimAna->start(100);
    }
    TxtCh->setFocus();
}

// The word list is read here, and only 250 ms later does TimAnaBis_Timer index AnaWords, so the
// index is always built from a list already read.
void Frm11Ana::TimAna_Timer()
{
    TimAna->stop();
    ChargeListeAna(ctx_.words);
    TimAnaBis->start(250);
}

// Ends the load: chargement_ is cleared before activeRecherche so that the search can be enabled.
// The arrow ends the wait this window started in TimLoad_Timer.
void Frm11Ana::TimAnaBis_Timer()
{
    TimAnaBis->stop();
    ctx_.words.Anagrammes.IndexeAnagrammes(ctx_.words.AnaWords);
    chargement_ = false;
    activeRecherche();
    ctx_.platform.setPointer(this, Platform::Arrow);
    peintFenetre(kBlanc);
    LblWait->hide();
    TxtCh->setFocus();
}

// Each setText here fires textChanged, which runs this handler again at once on the new text, so
// each early return leaves the rest to that nested call. Typing "ab" leads to setText("AB"); the
// rerun shows 2, enables search and fills Cbo1 with 2 only.
void Frm11Ana::TxtCh_Change()
{
    const QString texte = TxtCh->text();
    const QString haut = majuscules(texte);
    if (haut != texte) {
        TxtCh->setText(haut);  // the change handler runs again on the new text
        return;
    }
    TxtCh->setCursorPosition(int(texte.size()));
    TxtCh->setFocus();
    activeRecherche();
    const bool joker = texte.contains(u'?');
    ImgCochA[1]->setVisible(joker);
    Lbl[0]->setText(QString::fromUtf16(joker ? kTexteSupprimerJoker : kTexteAjouterJoker));
    LblN->setText(QString::number(texte.size()));

    // One refused character at a time: all its occurrences go and the nested call deals with the
    // next one, e.g. "A1B" becomes "AB".
    for (QChar c : texte) {
        if (!kLettresAdmises.contains(c)) {
            const QString filtre = sChangeCaractere(texte, QString(c), QString());
            if (filtre != texte) {
                TxtCh->setText(filtre);
                return;
            }
        }
    }

    // Cbo1 offers each minimum length from 2 to the text's length and shows 2; "MAISON" gives 2 to
    // 6. Under two characters it is emptied and disabled.
    const int n = int(texte.size());
    Cbo1->clear();
    Cbo1->setEditText(QString());
    if (n < 2) {
        Cbo1->setEnabled(false);
    } else {
        Cbo1->setEnabled(true);
        Cbo1->setEditText(QStringLiteral("2"));
        for (int k = 2; k <= n; ++k)
            Cbo1->addItem(QString::number(k));
        Cbo1->setEditText(QStringLiteral("2"));
    }
}

// The same capitals-then-filter pattern as TxtCh_Change, re-entering on each setText.
void Frm11Ana::Text5_Change()
{
    const QString texte = Text5->text();
    const QString haut = majuscules(texte);
    if (haut != texte) {
        Text5->setText(haut);
        return;
    }
    for (QChar c : texte) {
        if (!kLettresObligatoires.contains(c)) {
            const QString filtre = sChangeCaractere(texte, QString(c), QString());
            if (filtre != texte) {
                Text5->setText(filtre);
                // The caret to the end of the focused box.
                if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                    box->end(false);
                return;
            }
        }
    }
}

// A press on either tick image is consumed and handled by its index; every other event goes on to
// QWidget.
bool Frm11Ana::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 2; ++i)
            if (watched == ImgCochA[size_t(i)]) {
                ImgCochA_Click(i);
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

// Index 0 adds one "?" at the end unless one is already there, and is refused when the field is
// full. Index 1 removes the first "?". Each setText also reruns TxtCh_Change, which sets the tick
// and label from the new text.
void Frm11Ana::ImgCochA_Click(int Index)
{
    Module& m = ctx_.module;
    if (Index == 0) {
        if (TxtCh->text().size() >= kMaxLettresAna) {
            afficheMessage(ctx_, this, messageJokerImpossible(m.SautLigne), Platform::Icon::Information);
            return;
        }
        ImgCochA[1]->show();
        if (!TxtCh->text().contains(u'?'))
            TxtCh->setText(TxtCh->text() + u'?');
        Lbl[0]->setText(QString::fromUtf16(kTexteSupprimerJoker));
    } else {
        ImgCochA[1]->hide();
        QString t = TxtCh->text();
        const qsizetype p = t.indexOf(u'?');
        if (p >= 0)
            TxtCh->setText(t.remove(p, 1));
        Lbl[0]->setText(QString::fromUtf16(kTexteAjouterJoker));
    }
}

// Checks and prepares only: the index must be built, and a long joker search must be confirmed.
// Then the window is disabled, the lists are cleared, the start time is recorded, and 500 ms later
// TimCherche_Timer runs the search.
void Frm11Ana::CmdCh_Click()
{
    Module& m = ctx_.module;
    if (!ctx_.words.Anagrammes.built()) {
        afficheMessage(ctx_, this, messageBaseNonChargee(m.SautLigne), Platform::Icon::Information);
        TxtCh->setFocus();
        return;
    }
    const QString texte = TxtCh->text();
    // A joker among more than 11 characters asks first; default button 2 is "No", which cancels.
    if (texte.contains(u'?') && texte.size() > 11) {
        if (afficheMessage(ctx_, this, messageRechercheLente(m.SautLigne), Platform::Icon::Exclamation,
                           Platform::Buttons::YesNo, 2) == Platform::No) {
            LblInfo->clear();
            TxtCh->setFocus();
            return;
        }
    }
    ctx_.platform.setPointer(this, Platform::Hourglass);
    LblInfo->setText(QString::fromUtf16(kTexteRechercheEnCours));
    peintFenetre(kGrisArgent);
    // Disabled for the whole search; the palette set in the constructor keeps its captions
    // readable.
    setEnabled(false);
    LblT1->setText(texteHeure(QTime::currentTime()));
    for (int k = 2; k <= kMaxLettresAna; ++k) {
        Lst[size_t(k)]->clear();
        couleurFond(Lst[size_t(k)], kBlanc);
    }
    LstAna->clear();
    TimCherche->start(500);
}

void Frm11Ana::TimCherche_Timer()
{
    TimCherche->stop();
    // The minimum is read before the setText below, because a changed text reruns TxtCh_Change,
    // which resets Cbo1 to "2".
    const int mini = longueurMinimale(Cbo1->currentText());
    TxtCh->setText(sansBlancs(TxtCh->text()));
    const QString s = TxtCh->text();

    const AnagramIndex& index = ctx_.words.Anagrammes;
    // The keys are rebuilt only when there are none yet or decrit says they do not match the
    // current index.
    if (index.built() && (!cles_ || !cles_->decrit(index)))
        cles_ = std::make_unique<ClesAnagrammes>(index);
    const ResultatAnagrammes r = ChercheAnagrammesTousMots(index, s, mini, Text5->text(), cles_.get());
    // Too many jokers: nothing is shown, and the window is restored as it was before the search,
    // columns grey again.
    if (r.tropDeJokers) {
        afficheMessage(ctx_, this, QString::fromUtf16(kTexteUnSeulJoker), Platform::Icon::Exclamation);
        setEnabled(true);
        for (int k = 2; k <= kMaxLettresAna; ++k)
            couleurFond(Lst[size_t(k)], kGrisClair);
        peintFenetre(kBlanc);
        LblInfo->clear();
        ctx_.platform.setPointer(this, Platform::Arrow);
        return;
    }
    LstAna->addItems(r.LstAna);
    for (int k = 2; k <= kMaxLettresAna; ++k)
        Lst[size_t(k)]->addItems(r.Lst[size_t(k)]);

    LblT2->setText(texteHeure(QTime::currentTime()));
    // The duration comes from the start and end times parsed back from their "hh:mm:ss" labels.
    LblRes->setText(texteDuree(QTime::fromString(LblT1->text(), QStringLiteral("hh:mm:ss")),
                               QTime::fromString(LblT2->text(), QStringLiteral("hh:mm:ss"))));
    LblInfo->setText(texteResume(LstAna->count(), LblRes->text()));

    setEnabled(true);
    // Columns left empty go back to light grey, and each count shows its column's number of words.
    for (int k = 2; k <= kMaxLettresAna; ++k) {
        if (Lst[size_t(k)]->count() == 0)
            couleurFond(Lst[size_t(k)], kGrisClair);
        NR[size_t(k)]->setText(QString::number(Lst[size_t(k)]->count()));
    }
    peintFenetre(kBlanc);
    ctx_.platform.setPointer(this, Platform::Arrow);
}
