// Lexiparc — GPL-3.0-or-later.
// What every letter box takes of a pasted word or of text committed by an input method.
#include "WindowFixture.h"

#include "tools/anagrams/Frm11Ana.h"
#include "tools/crossword/Frm13MotCroix.h"
#include "tools/dictionary/Frm10Dico.h"
#include "tools/dictionary/Frm15Scrabble.h"
#include "tools/nearspelling/Frm16Approchant.h"
#include "tools/postcodes/Frm14CD.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

// Each row of pastedWord opens one tool window through ouvre, sends its text to one letter box by
// paste, input-method commit or drop, then checks what the box holds and how many messages the
// fake platform recorded.
class TestLetterBoxes : public QObject, WindowFixture<> {
    Q_OBJECT
    std::unique_ptr<QWidget> fenetre_;

    // Opens the window of a box and gives the box the focus.
    QLineEdit* ouvre(const QString& nom)
    {
        // Each branch builds its window, hands it to fenetre_ at once and picks the line edit
        // under test; the names here must match the part of the row names before the colon.
        QLineEdit* box = nullptr;
        if (nom == u"dictionary") {
            auto* w = new Frm10Dico(ctx_);
            fenetre_.reset(w);
            box = w->TxtCtrl;
        } else if (nom == u"scrabble") {
            auto* w = new Frm15Scrabble(ctx_);
            fenetre_.reset(w);
            box = w->TxtCtrl;
        } else if (nom == u"near spelling") {
            auto* w = new Frm16Approchant(ctx_);
            fenetre_.reset(w);
            box = w->TxtCtrl;
        } else if (nom == u"anagram letters" || nom == u"mandatory letter") {
            words_.AnaLoaded = 1;
            auto* w = new Frm11Ana(ctx_);
            fenetre_.reset(w);
            // Two rows share the anagram window: "mandatory letter" tests Text5, the other anagram
            // rows test TxtCh.
            box = nom == u"mandatory letter" ? w->Text5 : w->TxtCh;
        } else if (nom == u"commune name") {
            auto* w = new Frm14CD(ctx_);
            fenetre_.reset(w);
            box = w->TxtCherche;
        } else if (nom == u"crossword box") {
            auto* w = new Frm13MotCroix(ctx_);
            fenetre_.reset(w);
            // setCurrentIndex alone does not emit activated, which Qt sends only on a user's pick,
            // so the signal is emitted by hand to let the window react before TxtS[1] is used.
            w->CboLMot->setCurrentIndex(2);
            emit w->CboLMot->activated(2);
            box = w->TxtS[1];
        }
        fenetre_->show();
        fenetre_->activateWindow();
        // When the window is not active within the wait, null goes back and the QVERIFY in
        // pastedWord fails the row.
        if (!QTest::qWaitForWindowActive(fenetre_.get()))
            return nullptr;
        box->setFocus();
        // Selecting the old text makes what arrives replace it rather than join it.
        box->selectAll();
        return box;
    }

private slots:
    void init() { reset(); }
    // Qt runs cleanup after every row, failed ones too, so no window outlives its row.
    void cleanup() { fenetre_.reset(); }

    void pastedWord_data()
    {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("source");  // pasted by Ctrl+V, committed by an input method, or dropped
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<int>("messages");
        const auto ligne =
            [](const char* nom, const char* source, const QString& texte, const QString& apres, int messages) {
            // The box name is the row name up to its first colon: "dictionary: É" gives
            // "dictionary".
            QTest::newRow(nom) << QString::fromLatin1(nom).section(u':', 0, 0) << QString::fromLatin1(source) << texte
                               << apres << messages;
        };
        // An empty apres means the box ends empty; messages tells whether the box also complained,
        // so "chat noir" here leaves one message and 16 letters none.
        ligne("dictionary: É", "ctrl+v", "Éléphant", "Elephant", 0);
        ligne("dictionary: œ", "ctrl+v", "sœur", "soeur", 0);
        ligne("dictionary: æ", "ctrl+v", "cæcum", "caecum", 0);
        ligne("dictionary: blanks at both ends", "ctrl+v", "  chat \n", "chat", 0);
        ligne("dictionary: inner blank", "ctrl+v", "chat noir", "", 1);
        ligne("dictionary: digit", "ctrl+v", "chat2", "", 1);
        ligne("dictionary: mixed case", "ctrl+v", "ChAt", "ChAt", 0);
        ligne("dictionary: 16 letters", "ctrl+v", "constitutionnels", "", 0);
        ligne("dictionary: 15 letters after folding", "ctrl+v", "cœurs", "coeurs", 0);
        ligne("dictionary: é from an input method", "commit", "é", "", 1);
        ligne("dictionary: word from an input method", "commit", "cœur", "coeur", 0);
        ligne("near spelling: É", "ctrl+v", "Été", "Ete", 0);
        ligne("near spelling: 15 letters", "ctrl+v", "constitutionnel", "", 0);
        ligne("near spelling: digit", "ctrl+v", "2é", "", 1);
        // The anagram box also upper-cases: "sœur" gives "SOEUR", and ? stays as it is.
        ligne("anagram letters: œ", "ctrl+v", "sœur", "SOEUR", 0);
        ligne("anagram letters: joker", "ctrl+v", "ab?", "AB?", 0);
        ligne("anagram letters: inner blank", "ctrl+v", "chat noir", "", 0);
        ligne("anagram letters: 13 letters", "ctrl+v", "anticonstitu?", "", 0);
        ligne("anagram letters: é from an input method", "commit", "é", "", 0);
        ligne("mandatory letter: É", "ctrl+v", "É", "E", 0);
        ligne("mandatory letter: Œ", "ctrl+v", "Œ", "", 0);
        ligne("commune name: É", "ctrl+v", " Sainte Hélène ", "SAINTE HELENE", 0);
        ligne("commune name: digit", "ctrl+v", "Paris 16", "PARIS 16", 0);
        ligne("commune name: apostrophe", "ctrl+v", "l'Isle", "", 1);
        ligne("commune name: é from an input method", "commit", "é", "", 1);
        // The crossword box keeps one letter: "Éléphant" gives "E", and a refused character leaves
        // "?" with one message.
        ligne("crossword box: É", "ctrl+v", "Éléphant", "E", 0);
        ligne("crossword box: inner blank", "ctrl+v", "a b", "A", 0);
        ligne("crossword box: digit", "ctrl+v", "a1", "?", 1);
        ligne("crossword box: é from an input method", "commit", "é", "?", 1);
        ligne("dictionary: dropped word", "drop", "Éléphant", "Elephant", 0);
        ligne("commune name: dropped hyphen", "drop", "st-jean", "", 1);
        // The Scrabble box takes any character, pasted as typed.
        ligne("scrabble: É", "ctrl+v", "Éléphant", "Éléphant", 0);
    }
    void pastedWord()
    {
        QFETCH(QString, boite);
        QFETCH(QString, source);
        QFETCH(QString, texte);
        QFETCH(QString, apres);
        QFETCH(int, messages);
        QLineEdit* box = ouvre(boite);
        QVERIFY(box);
        if (source == u"commit") {
            // The text arrives as one commit event, as an input method sends it, not as key
            // presses.
            QInputMethodEvent e;
            e.setCommitString(texte);
            QApplication::sendEvent(box, &e);
        } else if (source == u"drop") {
            QMimeData donnees;
            donnees.setText(texte);
            const QPoint milieu = box->rect().center();
            // The drag enter comes first and the drop follows, both at the box's centre with the
            // same mime data.
            QDragEnterEvent entre(milieu, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &entre);
            QDropEvent depot(milieu, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &depot);
        } else {
            // The text goes through the system clipboard, so the box's own Ctrl+V paste handling
            // runs.
            QGuiApplication::clipboard()->setText(texte);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(box->text(), apres);
        // Only the count of messages is compared, not their text.
        QCOMPARE(platform_.messages.size(), messages);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLetterBoxes)
#include "test_letter_boxes.moc"
