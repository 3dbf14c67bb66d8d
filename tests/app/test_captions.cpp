// Lexiparc — GPL-3.0-or-later.
// Every caption of every window fits its control, whatever font the desktop gives: the
// windows are laid out in fixed sizes for the program's own fonts.
#include "WindowFixture.h"

#include "about/Frm20About.h"
#include "about/FrmMail.h"
#include "app/Frm01Boot.h"
#include "app/Frm02Charge.h"
#include "app/MDI.h"
#include "app/ToolBarWindows.h"
#include "common/Polices.h"
#include "data/DataCounts.h"
#include "data/InitialiseModule.h"
#include "tools/postcodes/Frm14CD.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QtTest>

namespace {
// The room a control's caption needs, frame and margins included; invalid for a control
// that shows no caption.
QSize placeDuTexte(QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return {};
        // A label that wraps needs the width of its longest word and its height at its width.
        return l->wordWrap() ? QSize(l->minimumSizeHint().width(), l->heightForWidth(l->width())) : l->sizeHint();
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
        return static_cast<QAbstractButton*>(w)->text().isEmpty() ? QSize() : w->sizeHint();
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->text().isEmpty())
            return {};
        // The caption and its icon inside the button's frame and margins.
        QStyleOptionButton opt;
        opt.initFrom(b);
        QSize s = fm.size(Qt::TextShowMnemonic, b->text());
        if (!b->icon().isNull())
            s = QSize(s.width() + b->iconSize().width() + 4, std::max(s.height(), b->iconSize().height()));
        const int bords = w->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) +
                          2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
        return s.grownBy(QMargins(bords / 2, bords / 2, bords - bords / 2, bords - bords / 2));
    }
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title().isEmpty() ? QSize() : QSize(g->minimumSizeHint().width(), fm.height());
    // A read-only box shows a fixed text: an example, an address.
    if (auto* t = qobject_cast<QLineEdit*>(w); t && t->isReadOnly() && !t->text().isEmpty()) {
        const int bord = 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t) + 4;
        return QSize(fm.horizontalAdvance(t->text()) + bord, fm.height() + bord);
    }
    return {};
}

// The captions of a window that do not fit their controls: name, text, room needed, size.
QStringList captionsCoupees(QWidget* fenetre)
{
    QStringList coupees;
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        // A control placed by a layout takes the room it needs; one kept out of sight shows
        // nothing. A hidden label is a caption that a later state shows: it counts.
        if (QLayout* l = w->parentWidget()->layout(); l && l->indexOf(w) >= 0)
            continue;
        if (!QRect(w->mapTo(fenetre, QPoint()), w->size()).intersects(fenetre->rect()))
            continue;
        if (!qobject_cast<QLabel*>(w) && !w->isVisibleTo(fenetre))
            continue;
        const QSize besoin = placeDuTexte(w);
        if (!besoin.isValid() || (besoin.width() <= w->width() && besoin.height() <= w->height()))
            continue;
        const QString texte = caption(w);
        coupees << QStringLiteral("%1 %2 \"%3\": needs %4x%5, has %6x%7")
                       .arg(fenetre->objectName(), w->objectName(), texte.left(40).replace(u'\n', u'|'))
                       .arg(besoin.width())
                       .arg(besoin.height())
                       .arg(w->width())
                       .arg(w->height());
    }
    return coupees;
}
}  // namespace

class TestCaptions : public QObject, WindowFixture<> {
    Q_OBJECT
    QFont initiale_;

private slots:
    void initTestCase() { initiale_ = QApplication::font(); }
    void cleanupTestCase() { QApplication::setFont(initiale_); }
    void init()
    {
        // The state the start screen leaves, with the shipped counts.
        reset(startModule());
        // The windows that load data on demand open without it.
        module_.OptChargeAnag = 0;
        module_.OptChargeSyno = 0;
    }

    // The desktop's font is the application's when the program starts (the platform theme
    // sets it); the program puts its own in its place before it makes a window.
    void captionsFitTheirControls_data()
    {
        QTest::addColumn<QFont>("desktop");
        QTest::newRow("the font the application starts with") << QApplication::font();
        QTest::newRow("Sans 10") << QFont(QStringLiteral("Sans"), 10);
        QTest::newRow("Sans 11") << QFont(QStringLiteral("Sans"), 11);
        QTest::newRow("Serif 12 bold") << QFont(QStringLiteral("Serif"), 12, QFont::Bold);
    }
    void captionsFitTheirControls()
    {
        QFETCH(QFont, desktop);
        QApplication::setFont(desktop);
        installePolices();
        QStringList coupees;

        {
            Frm01Boot boot(ctx_);
            boot.setAttribute(Qt::WA_DeleteOnClose, false);
            boot.TimReg->stop();
            coupees << captionsCoupees(&boot);
        }
        {
            // The loading screen with the longest texts of its chain.
            Frm02Charge charge(ctx_);
            charge.setAttribute(Qt::WA_DeleteOnClose, false);
            charge.Tim1a9->stop();
            coupees << captionsCoupees(&charge);
            charge.chargeurs.dico = [](WordData&) {};
            charge.chargeurs.listeAna = [](WordData&) {};
            charge.chargeurs.lettreSyno = [](WordData&, QChar) {};
            words_.AnaWords = ListeMots(QStringList(DataCounts::kAnaFin[12] + 1, QStringLiteral("AA")));
            module_.OptChargeAnag = 1;
            module_.OptChargeSyno = 1;
            charge.Tim1a9_Timer();
            charge.TimAna_Timer();
            charge.TimLettre_Timer(25);
            charge.TimTempo_Timer();
            for (QTimer* t : charge.findChildren<QTimer*>())
                t->stop();
            coupees << captionsCoupees(&charge);
            module_.OptChargeAnag = 0;
            module_.OptChargeSyno = 0;
            words_ = WordData{};
        }

        MDI mdi(ctx_);
        for (const auto& [nom, ouvreFenetre] : kFenetres) {
            QWidget* w = ouvreFenetre(mdi);
            QVERIFY2(w, nom);
            coupees << captionsCoupees(w);
            if (auto* cd = qobject_cast<Frm14CD*>(w)) {
                cd->CmdAbout->click();
                QVERIFY(cd->aPropos());
                coupees << captionsCoupees(cd->aPropos());
            }
        }
        FrmMail* mail = montreFrmMail(ctx_);
        QVERIFY(mail);
        coupees << captionsCoupees(mail);
        mdi.zone()->closeAllSubWindows();

        for (const QString& c : std::as_const(coupees))
            qWarning("%s", qPrintable(c));
        QVERIFY2(coupees.isEmpty(), "captions cut, listed above");
    }
};

QTEST_MAIN(TestCaptions)
#include "test_captions.moc"
