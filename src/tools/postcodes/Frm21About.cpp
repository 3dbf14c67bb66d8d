// Lexiparc — GPL-3.0-or-later.
#include "tools/postcodes/Frm21About.h"

#include "common/Cadre.h"
#include "common/CadreFenetre.h"
#include "common/Polices.h"
#include "common/SiteProgramme.h"
#include "common/Twips.h"
#include "tools/postcodes/TextesCommunes.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>

// Builds the about box over the postal-code window. It has a fixed size of kLargeur × kHauteur
// twips, a logo, six text lines (the first quoting the commune count), a site button, a close
// button and a hidden Escape button. It then runs Form_Load, which places the box and disables the
// postal-code window's frame until the box goes away.
Frm21About::Frm21About(AppContext& ctx, QWidget* fenetreCP, qsizetype nbCommunes, QWidget* parent)
    : QWidget(parent), ctx_(ctx), fenetreCP_(fenetreCP)
{
    setObjectName(QStringLiteral("Frm21About"));
    setWindowTitle(QStringLiteral("A propos"));
    // Closing the box deletes it, so its destructor runs Form_Unload, and the QPointer kept by
    // Frm14CD becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsToPixels(kLargeur), twipsToPixels(kHauteur));

    ImgLogo = new QLabel(this);
    ImgLogo->setObjectName(QStringLiteral("ImgLogo"));
    ImgLogo->setGeometry(twips(120, 120, 960, 960));
    ImgLogo->setPixmap(QPixmap(QStringLiteral(":/images/logo.png")));
    ImgLogo->setScaledContents(true);

    const QStringList lignes = lignesAPropos(nbCommunes);
    // lignesAPropos returns exactly six lines, which matches this bound. Each line sits 330 twips
    // below the previous one, so line i = 2 starts at 120 + 2 × 330 = 780 twips.
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(lignes.at(i), this);
        l->setObjectName(QStringLiteral("LblLigne%1").arg(i + 1));
        l->setFont(police(Famille::Sans, 8));
        l->setGeometry(twips(1200, 120 + i * 330, 4080, 300));
        LblLigne[size_t(i)] = l;
    }

    CmdSite = new QPushButton(QString::fromLatin1(kSiteProgramme), this);
    CmdSite->setObjectName(QStringLiteral("CmdSite"));
    CmdSite->setToolTip(QStringLiteral("Site internet du programme"));
    CmdSite->setGeometry(twips(120, 2280, 5160, 420));
    CmdQ = new QPushButton(QStringLiteral("Fermer"), this);
    CmdQ->setObjectName(QStringLiteral("CmdQ"));
    CmdQ->setGeometry(twips(3960, 2880, 1320, 480));
    // Out of sight; Escape presses it.
    CmdFoc = new QPushButton(this);
    CmdFoc->setObjectName(QStringLiteral("CmdFoc"));
    // The negative position puts the button outside the box, so it is never seen, but its Escape
    // shortcut still presses it.
    CmdFoc->setGeometry(-30, -30, 10, 10);
    CmdFoc->setShortcut(QKeySequence(Qt::Key_Escape));

    connect(CmdQ, &QPushButton::clicked, this, &Frm21About::CmdQ_Click);
    connect(CmdFoc, &QPushButton::clicked, this, &Frm21About::CmdFoc_Click);
    connect(CmdSite, &QPushButton::clicked, this, &Frm21About::CmdSite_Click);

    Form_Load();
}

Frm21About::~Frm21About()
{
    Form_Unload();
}

void Frm21About::Form_Load()
{
    if (ctx_.mdi) {
        const QSize cadre = ctx_.mdi->tailleEnTwips();
        // The box is centred across the frame and sits a quarter of the way down. For example, a
        // 5400-twip-wide box in a 10000-twip frame gives left = 2300.
        const int left = (cadre.width() - kLargeur) / 2;
        const int top = (cadre.height() - kHauteur) / 4;
        move(twipsToPixels(left), twipsToPixels(top));
    }
    // Disabling the postal-code window's frame keeps the user out of that window while the box is
    // open.
    if (fenetreCP_)
        frameOf(fenetreCP_)->setEnabled(false);
}

void Frm21About::Form_Unload()
{
    // Form_Unload is reached from closeEvent and then again from the destructor. The flag makes
    // the re-enable and the dechargee signal happen only once.
    if (dechargee_)
        return;
    dechargee_ = true;
    if (fenetreCP_)
        frameOf(fenetreCP_)->setEnabled(true);
    emit dechargee();
}

void Frm21About::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void Frm21About::CmdQ_Click()
{
    fermeFenetre(this);
}

// Escape ends up here, and it closes the box exactly as the Fermer button does.
void Frm21About::CmdFoc_Click()
{
    fermeFenetre(this);
}

void Frm21About::CmdSite_Click()
{
    OuvreSiteProgramme(ctx_, CmdFoc);
}
