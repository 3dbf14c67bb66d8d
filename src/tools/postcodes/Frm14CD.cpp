// Lexiparc — GPL-3.0-or-later.
#include "tools/postcodes/Frm14CD.h"

#include "common/AfficheMessage.h"
#include "common/Cadre.h"
#include "common/CadreFenetre.h"
#include "common/Cascade.h"
#include "common/Colors.h"
#include "common/Controles.h"
#include "common/FocusClavier.h"
#include "common/InternalError.h"
#include "common/Polices.h"
#include "common/SaisieLettres.h"
#include "common/TextHelpers.h"
#include "common/TexteAjuste.h"
#include "common/Twips.h"
#include "data/CommuneCounts.h"
#include "data/Resources.h"
#include "tools/postcodes/CommuneLiens.h"
#include "tools/postcodes/Frm21About.h"
#include "tools/postcodes/TextesCommunes.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

// Function-local static: the tables are built once and shared by every Frm14CD. chargeListe fills
// them through this reference, and all searches read them.
CommuneTables& Frm14CD::tables()
{
    static CommuneTables t;
    return t;
}

// suiviFocus_ is created in the initializer list because eventFilter uses it as soon as the
// filters installed below are active. The constructor ends by disabling the detail buttons and
// running Form_Load.
Frm14CD::Frm14CD(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx), suiviFocus_(new SuiviFocus(this))
{
    setObjectName(QStringLiteral("Frm14CD"));
    setWindowTitle(QStringLiteral("RECHERCHER - Codes postaux et communes de France"));

    const QFont sansGras = police(Famille::Sans, 8, QFont::Bold);
    setFont(police(Famille::Sans, 8));

    auto titre = [&](const QString& text, const QRect& r) {
        auto* l = new QLabel(text, this);
        l->setFont(sansGras);
        l->setGeometry(r);
        return l;
    };
    auto saisie = [&](const char* name, const QRect& r) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setAlignment(Qt::AlignCenter);
        t->setGeometry(r);
        return t;
    };

    titre(QStringLiteral("PAR CODE P."), twips(120, 120, 1800, 255))->setObjectName(QStringLiteral("LblTitreCP"));
    titre(QStringLiteral("PAR NOM DE COMMUNE"), twips(2040, 120, 2280, 255))
        ->setObjectName(QStringLiteral("LblTitreNom"));
    TxtCP = saisie("TxtCP", twips(120, 390, 1800, 360));
    // Five characters: the length of a postal code.
    TxtCP->setMaxLength(5);
    TxtCherche = saisie("TxtCherche", twips(2040, 390, 2280, 360));
    // Hidden box on the same rectangle as TxtCherche. Its textChanged runs the name search, so
    // TxtCherche_Change only has to clean the typed text.
    TxtMiroir = saisie("TxtMiroir", twips(2040, 390, 2280, 360));
    TxtMiroir->hide();
    // Txt1Foc and Txt2Foc lie exactly on TxtCP and TxtCherche. They are read-only grey examples
    // that cover the real box until it first takes the focus.
    Txt1Foc = saisie("Txt1Foc", twips(120, 390, 1800, 360));
    Txt1Foc->setText(QStringLiteral("Ex: 75001"));
    Txt2Foc = saisie("Txt2Foc", twips(2040, 390, 2280, 360));
    Txt2Foc->setText(QStringLiteral("Ex: ST JEAN LE BLANC"));
    for (QLineEdit* t : {Txt1Foc, Txt2Foc}) {
        couleurFond(t, kBlanc);
        metCouleur(t, QPalette::Text, kGrisArgent);
        t->setReadOnly(true);
    }
    couleurFond(TxtCP, kBlanc);
    couleurFond(TxtCherche, kBlanc);

    LstLaListe = new QListWidget(this);
    LstLaListe->setObjectName(QStringLiteral("LstLaListe"));
    LstLaListe->setFont(police(Famille::Fixe, 9));
    LstLaListe->setSortingEnabled(false);
    LstLaListe->setUniformItemSizes(true);
    LstLaListe->setGeometry(twips(120, 870, 4200, 4200));

    LblInfo = new QLabel(this);
    LblInfo->setObjectName(QStringLiteral("LblInfo"));
    LblInfo->setGeometry(twips(120, 5160, 4200, 300));

    policeDetail_ = sansGras;
    for (int i = 0; i < NbChampsDetail; ++i) {
        // Detail rows are 420 twips apart from the top, giving eleven rows from 120 to 4320.
        const int top = 120 + i * 420;
        auto* tit = new QLabel(QString::fromUtf8(kTitresDetail[size_t(i)]), this);
        tit->setGeometry(twips(4560, top, 1650, 300));
        auto* val = new QLabel(this);
        val->setObjectName(QString::fromLatin1(kNomsLabelsDetail[size_t(i)]));
        val->setFont(policeDetail_);
        // The commune row is narrower (6240 + 3360 = 9600) so that it stops before the copy icon
        // at 9720.
        val->setGeometry(twips(6240, top, i == DetCommune ? 3360 : 3840, 300));
        LblDetail[size_t(i)] = val;
    }

    const QIcon copie = style()->standardIcon(QStyle::SP_DialogSaveButton);
    ImgCopyFalse = new QLabel(this);
    ImgCopyFalse->setObjectName(QStringLiteral("ImgCopyFalse"));
    ImgCopyFalse->setGeometry(twips(9720, 120, 300, 300));
    ImgCopyFalse->setPixmap(copie.pixmap(QSize(20, 20), QIcon::Disabled));
    // Two labels on the same rectangle: the greyed icon stays underneath, and this active one is
    // shown over it only while a commune is displayed.
    ImgCopyTrue = new QLabel(this);
    ImgCopyTrue->setObjectName(QStringLiteral("ImgCopyTrue"));
    ImgCopyTrue->setGeometry(ImgCopyFalse->geometry());
    ImgCopyTrue->setPixmap(copie.pixmap(QSize(20, 20)));
    ImgCopyTrue->setToolTip(QStringLiteral("Copier le nom de la commune dans le presse-papier"));
    ImgCopyTrue->setCursor(Qt::PointingHandCursor);
    // The icon is a label, so its clicks are caught by eventFilter rather than by a clicked
    // signal.
    ImgCopyTrue->installEventFilter(this);

    CmdCopier = bouton(this, "CmdCopier", {}, twips(120, 5700, 1500, 780),
                       QStringLiteral("Copier les données dans le presse-papier"));
    CmdGoogleMap = bouton(this, "CmdGoogleMap", {}, twips(1740, 5700, 2460, 780), QStringLiteral("Geolocalisation"));
    CmdExterne = bouton(this, "CmdExterne", {}, twips(4320, 5700, 2940, 780), QStringLiteral("Plus d'infos"));
    CmdAbout = bouton(this, "CmdAbout", QStringLiteral("A propos"), twips(7380, 5700, 1260, 780),
                      QStringLiteral("A propos du programme"));
    CmdQ = bouton(this, "CmdQ", QStringLiteral("Quitter"), twips(8760, 5700, 1320, 780),
                  QStringLiteral("Quitter le programme"));

    // Out of sight: takes the focus before a button acts.
    Foc = new QPushButton(this);
    Foc->setObjectName(QStringLiteral("Foc"));
    Foc->setGeometry(-30, -30, 10, 10);

    TimCP = new QTimer(this);
    TimCP->setObjectName(QStringLiteral("TimCP"));
    TimNom = new QTimer(this);
    TimNom->setObjectName(QStringLiteral("TimNom"));

    for (QLineEdit* t : {TxtCP, TxtCherche, Txt1Foc, Txt2Foc})
        t->installEventFilter(this);
    // Filters keys typed in TxtCherche with caracterePermisNom; each refused character is reported
    // through messageRefus.
    new SaisieLettres(TxtCherche, {0, false, caracterePermisNom}, [this](char32_t c) { messageRefus(c); });
    connect(TimCP, &QTimer::timeout, this, &Frm14CD::TimCP_Timer);
    connect(TimNom, &QTimer::timeout, this, &Frm14CD::TimNom_Timer);
    connect(TxtCP, &QLineEdit::textChanged, this, &Frm14CD::TxtCP_Change);
    connect(TxtCherche, &QLineEdit::textChanged, this, &Frm14CD::TxtCherche_Change);
    connect(TxtMiroir, &QLineEdit::textChanged, this, &Frm14CD::TxtMiroir_Change);
    // currentRowChanged also fires on keyboard moves and when the list is cleared (row -1), which
    // LstLaListe_Click ignores.
    connect(LstLaListe, &QListWidget::currentRowChanged, this, &Frm14CD::LstLaListe_Click);
    connect(CmdCopier, &QPushButton::clicked, this, &Frm14CD::CmdCopier_Click);
    connect(CmdGoogleMap, &QPushButton::clicked, this, &Frm14CD::CmdGoogleMap_Click);
    connect(CmdExterne, &QPushButton::clicked, this, &Frm14CD::CmdExterne_Click);
    connect(CmdAbout, &QPushButton::clicked, this, &Frm14CD::CmdAbout_Click);
    connect(CmdQ, &QPushButton::clicked, this, &Frm14CD::CmdQ_Click);

    // No commune is shown yet, so this disables the copy, map and directory buttons and hides the
    // active copy icon.
    LblCommuneMin_Change();
    Form_Load();
}

void Frm14CD::Form_Load()
{
    setFixedSize(twipsToPixels(kLimiteD), twipsToPixels(kLimiteH));
    Module& m = ctx_.module;
    // Run before the module's PosGauche and PosHaut are read on the next line.
    PositionFenetreSuivante(m);
    move(twipsToPixels(m.PosGauche), twipsToPixels(m.PosHaut));
    CmdExterne->setText(QStringLiteral("Plus d' infos  sur  le  site") + QLatin1Char('\n') +
                        QString::fromLatin1(kHoteAnnuaire));
    CmdGoogleMap->setText(QStringLiteral("Géolocaliser la commune") + QLatin1Char('\n') +
                          QStringLiteral("sur Google Maps"));
    CmdCopier->setText(QStringLiteral("Copier les") + QLatin1Char('\n') + QStringLiteral("données"));
    // Giving the focus to Foc keeps both input boxes unfocused at opening. Otherwise a placeholder
    // would be hidden and a search mode chosen.
    Foc->setFocus();
    // The lists are loaded after the window appears: the postal list after 100 ms, then
    // TimCP_Timer starts the name list 200 ms later.
    TimCP->start(100);
}

bool Frm14CD::eventFilter(QObject* watched, QEvent* event)
{
    // Only focus arrivals that suiviFocus_ accepts reach the handlers. The casts hold because
    // filters are installed only on widgets, and the event type is checked first.
    if (event->type() == QEvent::FocusIn &&
        suiviFocus_->recoitFocus(static_cast<QWidget*>(watched), *static_cast<QFocusEvent*>(event))) {
        if (watched == TxtCP)
            TxtCP_GotFocus();
        else if (watched == TxtCherche)
            TxtCherche_GotFocus();
        else if (watched == Txt1Foc)
            Txt1Foc_GotFocus();
        else if (watched == Txt2Foc)
            Txt2Foc_GotFocus();
    } else if (watched == ImgCopyTrue && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            ImgCopyTrue_Click();
        // Every mouse release on the active icon is consumed, whatever the button; only the left
        // button copies.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Frm14CD::chargeListe(bool nom)
{
    // Resource "LISTEPARNOM" (201) fills the name tables, and "LISTEPARCP" (200) fills the
    // postal-code tables.
    try {
        if (nom)
            remplitTablesNom(tables(), ChargeRessource(QStringLiteral("LISTEPARNOM"), 201));
        else
            remplitTablesCP(tables(), ChargeRessource(QStringLiteral("LISTEPARCP"), 200));
    } catch (const RuntimeError& e) {
        // The embedded lists are checked when they are built; should one fail all the same,
        // the window stays usable with what it holds.
        Module& m = ctx_.module;
        // The error number is kept in the module before the message is shown.
        m.ErrNumero = e.number();
        afficheMessage(ctx_, this, e.description(), Platform::Icon::Critical);
    }
}

void Frm14CD::TimCP_Timer()
{
    // Stopped first so the timer acts once; left running it would reload the list every 100 ms.
    TimCP->stop();
    chargeListe(false);
    // The name list is loaded in a second step, after the postal list is ready.
    TimNom->start(200);
}

void Frm14CD::TimNom_Timer()
{
    TimNom->stop();
    chargeListe(true);
}

void Frm14CD::TxtCP_GotFocus()
{
    // Reached without its placeholder (by the Tab key): the placeholder would hide the input.
    Txt1Foc->hide();
    // Mode 1 is the postal-code search and 2 the name search. LstLaListe_Click passes it to
    // selectionCommune to read the clicked row, and the box not in use is greyed.
    ModeRecherche = 1;
    couleurFond(TxtCherche, kGrisClair);
    couleurFond(TxtCP, kBlanc);
    LblInfo->setText(infoFocusCode());
}

void Frm14CD::TxtCherche_GotFocus()
{
    Txt2Foc->hide();
    ModeRecherche = 2;
    couleurFond(TxtCP, kGrisClair);
    couleurFond(TxtCherche, kBlanc);
    LblInfo->setText(infoFocusNom());
}

// The focus moves on once the placeholder's own focus change is over.
void Frm14CD::Txt1Foc_GotFocus()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
        // TxtCP_GotFocus runs on this setFocus and hides Txt1Foc too, so the hide that follows has
        // no further effect.
        TxtCP->setFocus();
        Txt1Foc->hide();
        },
        Qt::QueuedConnection);
}

void Frm14CD::Txt2Foc_GotFocus()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
        TxtCherche->setFocus();
        Txt2Foc->hide();
        },
        Qt::QueuedConnection);
}

void Frm14CD::videDetail()
{
    // Every detail label is emptied, then the button states follow the now-empty commune label.
    for (QLabel* l : LblDetail)
        l->clear();
    LblCommuneMin_Change();
}

void Frm14CD::afficheDetail(const DetailCommune& detail)
{
    // The labels' width is made for 45 characters, the longest commune names.
    for (int i = 0; i < NbChampsDetail; ++i)
        texteAjuste(LblDetail[size_t(i)], detail[size_t(i)], policeDetail_);
    LblCommuneMin_Change();
}

DetailCommune Frm14CD::detailAffiche() const
{
    // Rebuilds a detail from the labels' texts, so copying and the map use exactly what the window
    // holds.
    DetailCommune d;
    for (int i = 0; i < NbChampsDetail; ++i)
        d[size_t(i)] = LblDetail[size_t(i)]->text();
    return d;
}

// Shared by both searches. It clears the list and details, runs the search on the shared tables,
// lists its items and shows the detail of `premier` when there is one. On RuntimeError the
// internal error is reported under `code`, and the result returned is the default one.
ResultatCommunes Frm14CD::afficheRecherche(ResultatCommunes (*recherche)(const CommuneTables&, const QString&),
                                           DetailCommune (*detail)(const QString&), const QString& texte,
                                           const QString& code)
{
    LstLaListe->clear();
    videDetail();
    ResultatCommunes r;
    try {
        r = recherche(tables(), texte);
        LstLaListe->addItems(r.items);
        if (!r.premier.isEmpty())
            afficheDetail(detail(r.premier));
    } catch (const RuntimeError& e) {
        SignaleErreurInterne(ctx_, this, code, e);
    }
    return r;
}

void Frm14CD::TxtCP_Change()
{
    // "024" identifies the postal-code search in an internal error report; the search's own info
    // text becomes the prompt line.
    LblInfo->setText(afficheRecherche(rechercheParCode, detailDepuisCP, TxtCP->text(), QStringLiteral("024")).info);
}

void Frm14CD::TxtCherche_Change()
{
    // The cleaned text and the refused characters are taken from the text as typed, before it is
    // upper-cased.
    const SaisieNom s = nettoieSaisieNom(TxtCherche->text());
    // The box shows the text in upper case before a refused character is reported.
    const QString maj = majuscules(TxtCherche->text());
    if (TxtCherche->text() != maj) {
        // The blocker keeps setText from re-entering this handler through textChanged.
        const QSignalBlocker bloque(TxtCherche);
        TxtCherche->setText(maj);
        TxtCherche->setCursorPosition(int(maj.size()));
    }
    // One message per refused character, in the order nettoieSaisieNom returns them.
    for (const char32_t c : s.refuses)
        messageRefus(c);
    if (TxtCherche->text() != s.texte) {
        const QSignalBlocker bloque(TxtCherche);
        TxtCherche->setText(s.texte);
    }
    TxtCherche->setCursorPosition(int(s.texte.size()));
    TxtCherche->setFocus();
    // The search itself runs from TxtMiroir_Change, with the cleaned text only.
    TxtMiroir->setText(s.texte);
}

void Frm14CD::messageRefus(char32_t c)
{
    afficheMessage(ctx_, this, messageCaractereRefuse(c), Platform::Icon::None);
}

void Frm14CD::TxtMiroir_Change()
{
    const ResultatCommunes r = afficheRecherche(rechercheParNom, detailDepuisNom, TxtMiroir->text(),
                                                QStringLiteral("023"));
    // The prompt line is built from the number of rows found and the length of the typed text.
    LblInfo->setText(infoRechercheNom(r.items.size(), TxtCherche->text().size()));
    // Puts the pointer back to the arrow once the search is done.
    ctx_.platform.setPointer(this, Platform::Arrow);
}

void Frm14CD::LstLaListe_Click()
{
    const int ligne = LstLaListe->currentRow();
    // -1 comes when the list is cleared before a new search; there is nothing to show then.
    if (ligne < 0)
        return;
    const QString item = LstLaListe->item(ligne)->text();
    // `rang` counts the identical rows above the clicked one. If rows 0 and 2 both read "X" and
    // row 2 is clicked, `rang` is 1, which lets selectionCommune pick the second entry with that
    // text.
    int rang = 0;
    for (int i = 0; i < ligne; ++i)
        if (LstLaListe->item(i)->text() == item)
            ++rang;
    videDetail();
    try {
        // An empty result leaves the details cleared; "026" marks this step in an internal error
        // report.
        if (const auto detail = selectionCommune(tables(), ModeRecherche, item, rang))
            afficheDetail(*detail);
    } catch (const RuntimeError& e) {
        SignaleErreurInterne(ctx_, this, QStringLiteral("026"), e);
    }
}

void Frm14CD::LblCommuneMin_Change()
{
    // The commune's name label decides alone whether the three buttons and the active copy icon
    // are available.
    const bool montre = !LblDetail[DetCommuneMin]->text().isEmpty();
    CmdExterne->setEnabled(montre);
    CmdGoogleMap->setEnabled(montre);
    CmdCopier->setEnabled(montre);
    ImgCopyTrue->setVisible(montre);
}

void Frm14CD::CmdCopier_Click()
{
    Module& m = ctx_.module;
    const QString texte = texteCopie(detailAffiche(), m.SautLigne);
    // The clipboard is emptied before the new text is placed in it.
    ctx_.platform.clearClipboard();
    ctx_.platform.setClipboardText(texte);
    afficheMessage(ctx_, this, messageCopieDonnees(texte, m.SautLigne), Platform::Icon::None);
}

void Frm14CD::ImgCopyTrue_Click()
{
    Module& m = ctx_.module;
    // The commune caption label is copied, not the lower-case name used for the directory address.
    const QString texte = LblDetail[DetCommune]->text();
    ctx_.platform.clearClipboard();
    ctx_.platform.setClipboardText(texte);
    afficheMessage(ctx_, this, messageCopieNom(texte, m.SautLigne), Platform::Icon::None);
}

void Frm14CD::CmdExterne_Click()
{
    Foc->setFocus();
    // The address is built from the labels' texts as they are displayed at the moment of the
    // click.
    ctx_.platform.openUrl(adresseAnnuaire(LblDetail[DetCommuneMin]->text(), LblDetail[DetDepartement]->text()));
}

void Frm14CD::CmdGoogleMap_Click()
{
    Foc->setFocus();
    const QString adresse = adresseCarte(detailAffiche());
    const QString dossier = ctx_.platform.temporaryFolder();
    // The file is needed only to look for the program that opens it; its path goes to
    // findExecutable.
    const QString fichier = creeFichierNavigateur(dossier);
    if (fichier.isEmpty()) {
        // Without the file the browser cannot be looked for: that is no missing browser.
        Module& m = ctx_.module;
        afficheMessage(ctx_, this, messageFichierNavigateur(dossier, m.SautLigne), Platform::Icon::Exclamation);
        return;
    }
    // An empty or all-blank answer means no program was found for the file.
    const QString programme = ctx_.platform.findExecutable(fichier).trimmed();
    if (programme.isEmpty())
        ctx_.platform.messageBox(this, QString::fromUtf16(kTexteNavigateurIntrouvable),
                                 QString::fromUtf16(kTitreNavigateurIntrouvable), Platform::Icon::Exclamation,
                                 Platform::Buttons::Ok);
    else if (!ctx_.platform.startProgram(programme, {adresse}))
        ctx_.platform.messageBox(this, QString::fromUtf16(kTextePageNonOuverte),
                                 QString::fromUtf16(kTitrePageNonOuverte), Platform::Icon::Exclamation,
                                 Platform::Buttons::Ok);
    // Reached in both branches after the file was created, so the file is removed whether the page
    // opened or not.
    QFile::remove(fichier);
}

void Frm14CD::CmdAbout_Click()
{
    Foc->setFocus();
    // Only one about window at a time: a click while aPropos_ still holds one does nothing more.
    if (aPropos_)
        return;
    auto* box = new Frm21About(ctx_, this, CommuneCounts::kNbEnregistrements);
    aPropos_ = box;
    // The focus comes back where the click left it as soon as the window is enabled again,
    // before the main frame gives it to the first input box, which would change the search
    // mode and the prompt line.
    connect(box, &Frm21About::dechargee, Foc, qOverload<>(&QWidget::setFocus));
    // The about window joins the MDI area when there is one, and is otherwise shown on its own.
    if (ctx_.mdi) {
        ctx_.mdi->ajouteFenetre(box);
    } else {
        box->show();
    }
}

void Frm14CD::CmdQ_Click()
{
    // Closing goes through fermeFenetre rather than a direct close.
    fermeFenetre(this);
}
