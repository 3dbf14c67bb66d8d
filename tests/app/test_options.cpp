// Lexiparc — GPL-3.0-or-later.
// The options window inside the main frame: load, colours, defaults, save, cancel and the
// question on any other closing.
#include "WindowFixture.h"

#include "app/Frm04Options.h"
#include "app/MDI.h"
#include "common/Colors.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

// Each slot starts from init(), which calls reset() and builds a fresh frame. platform_ records
// every message box and every setting write instead of showing or storing them. It also replays
// the answers queued in platform_.answers and returns platform_.colorChosen from the colour
// dialog.
class TestOptions : public QObject, WindowFixture<> {
    Q_OBJECT
    std::unique_ptr<MDI> mdi_;
    // QPointer turns null once the options window is deleted. Deletion after closing can be
    // deferred, so the tests wait for it with QTRY_VERIFY rather than checking at once.
    QPointer<Frm04Options> opt_;

    // Compared verbatim, leading spaces included, with the text of the recorded message box.
    const QString question = QStringLiteral("               Enregistrer les modification ?");

    void open()
    {
        // Opens the window straight through the frame's OuvreOutil, not through CmdOptions, so
        // tests that don't check the opening path skip the button.
        opt_ = mdi_->OuvreOutil<Frm04Options>();
        QVERIFY(opt_);
    }
    // Closing otherwise than by the window's buttons: its frame's close box.
    void closeFrame() { qobject_cast<QMdiSubWindow*>(opt_->parentWidget())->close(); }
    // These read what the user sees: the MDI area's background brush, the Window role of PicCmd's
    // palette, and the Window role of a swatch label's palette.
    QColor frameColor() const { return mdi_->zone()->background().color(); }
    QColor barColor() const { return mdi_->PicCmd->palette().color(QPalette::Window); }
    static QColor swatch(const QLabel* l) { return l->palette().color(QPalette::Window); }

private slots:
    void init()
    {
        reset();
        // Both load options are set to 1 before the frame is built, so every test starts with Chk1
        // and Chk2 checked unless it changes the module first.
        module_.OptChargeAnag = 1;
        module_.OptChargeSyno = 1;
        mdi_ = std::make_unique<MDI>(ctx_);
        mdi_->show();
        // load() opens the window by clicking this button, so the button has to be usable from the
        // start.
        QVERIFY(mdi_->CmdOptions->isEnabled());
    }
    // Destroying the frame also destroys any options window still open inside it.
    void cleanup() { mdi_.reset(); }

    void load_data()
    {
        // anag and syno are stored as 0 or 1 in the module and must come out as the two
        // checkboxes' states.
        QTest::addColumn<int>("anag");
        QTest::addColumn<int>("syno");
        QTest::newRow("both on") << 1 << 1;
        QTest::newRow("anagrams off") << 0 << 1;
        QTest::newRow("both off") << 0 << 0;
    }
    void load()
    {
        QFETCH(int, anag);
        QFETCH(int, syno);
        module_.OptChargeAnag = std::uint8_t(anag);
        module_.OptChargeSyno = std::uint8_t(syno);
        // The bar colour is stored as decimal text. 255 puts its only set bits in the low byte,
        // which this program reads as red, so the bar swatch below must be red while the window
        // swatch stays the default white.
        module_.OptCouleurBar = QStringLiteral("255");
        mdi_->CmdOptions->click();
        // fenetre<>() finds the options window the click just opened inside the frame.
        opt_ = mdi_->fenetre<Frm04Options>();
        QVERIFY(opt_);
        QCOMPARE(opt_->windowTitle(), QStringLiteral("Options"));
        // The sub-window holding the options opens at (40, 40) inside the MDI area.
        QCOMPARE(opt_->parentWidget()->pos(), QPoint(40, 40));
        QVERIFY(opt_->Chk0->isChecked());
        QVERIFY(!opt_->Chk0->isEnabled());
        QCOMPARE(opt_->Chk1->isChecked(), anag == 1);
        QCOMPARE(opt_->Chk2->isChecked(), syno == 1);
        QCOMPARE(swatch(opt_->LblColor1), QColor(Qt::white));
        QCOMPARE(swatch(opt_->LblColor2), QColor(Qt::red));
        // The texts as they were at opening are kept, so a later No or Cancel can put them back.
        QCOMPARE(opt_->CouleurMDIInit, QStringLiteral("&HFFFFFF"));
        QCOMPARE(opt_->CouleurBarInit, QStringLiteral("255"));
        // Filling the checkboxes and swatches while loading counts as no change: Modifie stays 0
        // and saving stays disabled.
        QCOMPARE(opt_->Modifie, 0);
        QVERIFY(!opt_->CmdEnregistre->isEnabled());
        QCOMPARE(opt_->CmdEnregistre->toolTip(), QStringLiteral("Enregistrer les options"));

        // Nothing touched: closing asks nothing and stores nothing.
        closeFrame();
        // With Modifie at 0, the close box closes straight away, with no question and no write.
        QVERIFY(platform_.messages.isEmpty());
        QVERIFY(platform_.settingWrites.isEmpty());
        QTRY_VERIFY(opt_.isNull());
    }

    // Every caption and tool tip of the window, as the user reads them.
    void captions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toolTip");
        // toolTip defaults to empty, so a row without one also checks that the control has no tool
        // tip. The row name is the control's object name.
        const auto row = [](const char* control, const char* caption, const char* toolTip = "") {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(caption)
                                   << QString::fromUtf8(toolTip);
        };
        row("Frm04Options", "Options");
        row("FraChargement", "Chargement des données");
        row("Chk0", "Base de données dictionnaire et définitions.");
        row("Chk1", "Charger la base de données des anagrammes.");
        row("Chk2", "Charger la base de données des synonymes.");
        row("LblNote", "Pour gagner du temps au démarrage, si vous n'utilisez pas certains utilitaires, vous pouvez "
                       "empêcher leur chargement.");
        row("FraAffichage", "Affichage");
        row("CmdCoulFenetre", "Couleur de la fenêtre");
        row("chameleonButton1", "Couleur de la barre d'outils");
        row("CmdEnregistre", "Enregistrer et fermer", "Enregistrer les options");
        row("CmdDefaut", "Options par défaut", "Appliquer les options par défaut");
        row("CmdAnnule", "Annuler", "Annuler les changements et fermer");
    }
    void captions()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QString, toolTip);
        open();
        // The window is not its own child, so findChild cannot return it; its own object name
        // selects the window itself.
        QWidget* c = control == opt_->objectName() ? opt_.data() : opt_->findChild<QWidget*>(control);
        QVERIFY(c);
        QCOMPARE(::caption(c), caption);
        QCOMPARE(c->toolTip(), toolTip);
    }

    void checkBoxEnablesSaving()
    {
        open();
        // Chk2 starts checked from init(), so this click unchecks it.
        opt_->Chk2->click();
        QCOMPARE(opt_->Modifie, 1);
        QVERIFY(opt_->CmdEnregistre->isEnabled());
        // After the click, focus moves to the Foc widget rather than staying on the checkbox.
        QCOMPARE(opt_->focusWidget(), opt_->Foc);
    }

    // A colour chosen then the window closed otherwise: the question; No restores the
    // frame's colour, Yes stores the decimal text.
    void colourThenOtherClosing_data()
    {
        QTest::addColumn<bool>("bar");
        QTest::addColumn<int>("answer");
        QTest::newRow("window colour, No") << false << int(Platform::No);
        QTest::newRow("window colour, Yes") << false << int(Platform::Yes);
        QTest::newRow("bar colour, No") << true << int(Platform::No);
        QTest::newRow("bar colour, Yes") << true << int(Platform::Yes);
    }
    void colourThenOtherClosing()
    {
        QFETCH(bool, bar);
        QFETCH(int, answer);
        open();
        // The recorded platform returns this colour from the next colour dialog.
        platform_.colorChosen = QColor(Qt::red);
        (bar ? opt_->chameleonButton1 : opt_->CmdCoulFenetre)->click();
        // The dialog opens on the current colour: the default bar grey E0E0E0 or the default
        // window white.
        QCOMPARE(platform_.colorDialogInitial, QList<QColor>{bar ? QColor(0xE0, 0xE0, 0xE0) : QColor(Qt::white)});
        QCOMPARE(bar ? barColor() : frameColor(), QColor(Qt::red));
        QCOMPARE(swatch(bar ? opt_->LblColor2 : opt_->LblColor1), QColor(Qt::red));
        // The module text changes as soon as the colour is chosen. Red becomes "255" because red
        // sits in the low byte of the stored value.
        QCOMPARE(bar ? module_.OptCouleurBar : module_.OptCouleurMDI, QStringLiteral("255"));
        QCOMPARE(opt_->Modifie, 1);
        QVERIFY(opt_->CmdEnregistre->isEnabled());

        // messageBox returns the queued answers in order, here the single one for the question.
        platform_.answers = {answer};
        closeFrame();
        QCOMPARE(platform_.messages.size(), 1);
        QCOMPARE(platform_.messages[0].text, question);
        QCOMPARE(platform_.messages[0].buttons, Platform::Buttons::YesNo);
        QCOMPARE(platform_.messages[0].title, QStringLiteral("Lexiparc"));
        // The answer is also kept in MsgReponse.
        QCOMPARE(module_.MsgReponse, answer);
        QTRY_VERIFY(opt_.isNull());
        // Answering No restores both colours on screen and both texts to their opening values, and
        // writes nothing.
        if (answer == Platform::No) {
            QCOMPARE(frameColor(), QColor(Qt::white));
            QCOMPARE(barColor(), QColor(0xE0, 0xE0, 0xE0));
            QCOMPARE(module_.OptCouleurMDI, QStringLiteral("&HFFFFFF"));
            QCOMPARE(module_.OptCouleurBar, QStringLiteral("&HE0E0E0"));
            QVERIFY(platform_.settingWrites.isEmpty());
        } else {
            QCOMPARE(bar ? barColor() : frameColor(), QColor(Qt::red));
            // Answering Yes writes all four keys in this fixed order. Only the changed colour
            // carries the new decimal text; the other keeps its opening hex text.
            QCOMPARE(platform_.settingWrites,
                     (QStringList{"ChargeAnag=1", "ChargeSyno=1", bar ? "CouleurMDI=&HFFFFFF" : "CouleurMDI=255",
                                  bar ? "CouleurBar=255" : "CouleurBar=&HE0E0E0"}));
        }
    }

    // A cancelled dialog keeps the colour but counts as a change and writes it in decimal.
    void cancelledDialog()
    {
        open();
        // With no colour chosen, the dialog counts as cancelled.
        platform_.colorChosen.reset();
        opt_->CmdCoulFenetre->click();
        QCOMPARE(frameColor(), QColor(Qt::white));
        // Even so, the current white is written back as decimal: 16777215 is 0xFFFFFF. Modifie
        // then counts this as a change.
        QCOMPARE(module_.OptCouleurMDI, QStringLiteral("16777215"));
        QCOMPARE(opt_->Modifie, 1);
    }

    void defaultsThenCloseAsksNothing()
    {
        module_.OptCouleurMDI = QStringLiteral("&HFF0000");
        module_.OptCouleurBar = QStringLiteral("255");
        // The frame is rebuilt so it starts with these non-default colours before the window
        // opens.
        mdi_.reset();
        mdi_ = std::make_unique<MDI>(ctx_);
        mdi_->show();
        open();
        opt_->CmdDefaut->click();
        QCOMPARE(frameColor(), QColor(Qt::white));
        QCOMPARE(barColor(), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(swatch(opt_->LblColor1), QColor(Qt::white));
        QCOMPARE(swatch(opt_->LblColor2), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(module_.OptCouleurMDI, QStringLiteral("16777215"));
        // Defaults are stored as decimal text: 16777215 is 0xFFFFFF and 14737632 is 0xE0E0E0.
        QCOMPARE(module_.OptCouleurBar, QStringLiteral("14737632"));
        // Default colours alone leave Modifie at 0, yet saving is enabled. Closing then asks
        // nothing, writes nothing and keeps the default white rather than the colour the frame
        // started with.
        QCOMPARE(opt_->Modifie, 0);
        QVERIFY(opt_->CmdEnregistre->isEnabled());
        closeFrame();
        QVERIFY(platform_.messages.isEmpty());
        QVERIFY(platform_.settingWrites.isEmpty());
        QCOMPARE(frameColor(), QColor(Qt::white));
    }

    void defaultsCheckTheBoxes()
    {
        module_.OptChargeSyno = 0;
        open();
        opt_->CmdDefaut->click();
        QVERIFY(opt_->Chk2->isChecked());
        // Checking a box that was off counts as a change, unlike applying the default colours.
        QCOMPARE(opt_->Modifie, 1);
        QVERIFY(platform_.settingWrites.isEmpty());
        // The defaults reach the checkboxes only; the module keeps 0 until saving.
        QCOMPARE(module_.OptChargeSyno, 0);
    }

    void defaultsStoredOnlyBySaving()
    {
        open();
        opt_->CmdDefaut->click();
        QVERIFY(platform_.settingWrites.isEmpty());
        opt_->CmdEnregistre->click();
        QCOMPARE(platform_.settingWrites,
                 (QStringList{"ChargeAnag=1", "ChargeSyno=1", "CouleurMDI=16777215", "CouleurBar=14737632"}));
        QVERIFY(platform_.messages.isEmpty());
        QTRY_VERIFY(opt_.isNull());
    }

    void uncheckAndSave()
    {
        open();
        opt_->Chk1->click();
        opt_->CmdEnregistre->click();
        QCOMPARE(platform_.settingWrites,
                 (QStringList{"ChargeAnag=0", "ChargeSyno=1", "CouleurMDI=&HFFFFFF", "CouleurBar=&HE0E0E0"}));
        // Saving also copies the checkbox states into the module. The untouched colours keep their
        // hex text in the written lines.
        QCOMPARE(module_.OptChargeAnag, 0);
        QCOMPARE(module_.OptChargeSyno, 1);
        QVERIFY(platform_.messages.isEmpty());
        QTRY_VERIFY(opt_.isNull());
    }

    void cancelRestoresAndClosesWithoutAsking()
    {
        open();
        platform_.colorChosen = QColor(Qt::blue);
        opt_->chameleonButton1->click();
        opt_->Chk1->click();
        // Cancel asks nothing even though Modifie is set. It restores the bar colour and its text,
        // leaves ChargeAnag at 1 and writes nothing.
        opt_->CmdAnnule->click();
        QVERIFY(platform_.messages.isEmpty());
        QVERIFY(platform_.settingWrites.isEmpty());
        QCOMPARE(barColor(), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(module_.OptCouleurBar, QStringLiteral("&HE0E0E0"));
        QCOMPARE(module_.OptChargeAnag, 1);
        QTRY_VERIFY(opt_.isNull());
    }

    // Closing the frame unloads the modified window first: its question, then the frame's.
    void closingTheFrameAsksBoth()
    {
        open();
        opt_->Chk1->click();
        // The first answer, Yes, saves the options, so ChargeAnag=0 comes first among the writes.
        // The second answer, No, refuses to quit, so the frame stays visible.
        platform_.answers = {int(Platform::Yes), int(Platform::No)};
        mdi_->close();
        QCOMPARE(platform_.messages.size(), 2);
        QCOMPARE(platform_.messages[0].text, question);
        QCOMPARE(platform_.messages[1].text, QStringLiteral("               Quitter le programme ?"));
        QCOMPARE(platform_.settingWrites.first(), QStringLiteral("ChargeAnag=0"));
        QVERIFY(mdi_->isVisible());
    }
};

QTEST_MAIN(TestOptions)
#include "test_options.moc"
