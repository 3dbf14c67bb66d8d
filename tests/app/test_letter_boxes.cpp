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
#include <QtTest>

class TestLetterBoxes : public QObject, WindowFixture<> {
    Q_OBJECT
    std::unique_ptr<QWidget> fenetre_;

    // Opens the window of a box and gives the box the focus.
    QLineEdit* ouvre(const QString& nom)
    {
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
            box = nom == u"mandatory letter" ? w->Text5 : w->TxtCh;
        } else if (nom == u"commune name") {
            auto* w = new Frm14CD(ctx_);
            fenetre_.reset(w);
            box = w->TxtCherche;
        } else if (nom == u"crossword box") {
            auto* w = new Frm13MotCroix(ctx_);
            fenetre_.reset(w);
            w->CboLMot->setCurrentIndex(2);
            emit w->CboLMot->activated(2);
            box = w->TxtS[1];
        }
        fenetre_->show();
        fenetre_->activateWindow();
        if (!QTest::qWaitForWindowActive(fenetre_.get()))
            return nullptr;
        box->setFocus();
        box->selectAll();
        return box;
    }

private slots:
    void init() { reset(); }
    void cleanup() { fenetre_.reset(); }

    void pastedWord_data()
    {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<bool>("commit");  // committed by an input method, else pasted by Ctrl+V
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<int>("messages");
        const auto ligne = [](const char* nom, bool commit, const QString& texte, const QString& apres, int messages) {
            QTest::newRow(nom) << QString::fromLatin1(nom).section(u':', 0, 0) << commit << texte << apres << messages;
        };
        ligne("dictionary: É", false, "Éléphant", "Elephant", 0);
        ligne("dictionary: œ", false, "sœur", "soeur", 0);
        ligne("dictionary: æ", false, "cæcum", "caecum", 0);
        ligne("dictionary: blanks at both ends", false, "  chat \n", "chat", 0);
        ligne("dictionary: inner blank", false, "chat noir", "", 1);
        ligne("dictionary: digit", false, "chat2", "", 1);
        ligne("dictionary: mixed case", false, "ChAt", "ChAt", 0);
        ligne("dictionary: 16 letters", false, "constitutionnels", "", 0);
        ligne("dictionary: 15 letters after folding", false, "cœurs", "coeurs", 0);
        ligne("dictionary: é from an input method", true, "é", "", 1);
        ligne("dictionary: word from an input method", true, "cœur", "coeur", 0);
        ligne("near spelling: É", false, "Été", "Ete", 0);
        ligne("near spelling: 15 letters", false, "constitutionnel", "", 0);
        ligne("near spelling: digit", false, "2é", "", 1);
        ligne("anagram letters: œ", false, "sœur", "SOEUR", 0);
        ligne("anagram letters: joker", false, "ab?", "AB?", 0);
        ligne("anagram letters: inner blank", false, "chat noir", "", 0);
        ligne("anagram letters: 13 letters", false, "anticonstitu?", "", 0);
        ligne("anagram letters: é from an input method", true, "é", "", 0);
        ligne("mandatory letter: É", false, "É", "E", 0);
        ligne("mandatory letter: Œ", false, "Œ", "", 0);
        ligne("commune name: É", false, " Sainte Hélène ", "SAINTE HELENE", 0);
        ligne("commune name: digit", false, "Paris 16", "PARIS 16", 0);
        ligne("commune name: apostrophe", false, "l'Isle", "", 1);
        ligne("commune name: é from an input method", true, "é", "", 1);
        ligne("crossword box: É", false, "Éléphant", "E", 0);
        ligne("crossword box: inner blank", false, "a b", "A", 0);
        ligne("crossword box: digit", false, "a1", "?", 1);
        ligne("crossword box: é from an input method", true, "é", "?", 1);
        // The Scrabble box takes any character, pasted as typed.
        ligne("scrabble: É", false, "Éléphant", "Éléphant", 0);
    }
    void pastedWord()
    {
        QFETCH(QString, boite);
        QFETCH(bool, commit);
        QFETCH(QString, texte);
        QFETCH(QString, apres);
        QFETCH(int, messages);
        QLineEdit* box = ouvre(boite);
        QVERIFY(box);
        if (commit) {
            QInputMethodEvent e;
            e.setCommitString(texte);
            QApplication::sendEvent(box, &e);
        } else {
            QGuiApplication::clipboard()->setText(texte);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(box->text(), apres);
        QCOMPARE(platform_.messages.size(), messages);
    }
};

QTEST_MAIN(TestLetterBoxes)
#include "test_letter_boxes.moc"
