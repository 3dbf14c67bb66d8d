// Lexiparc — GPL-3.0-or-later.
// The crossword search: length blocks, pattern matching, open-position limits, count texts.
#include "common/RuntimeError.h"
#include "data/DataCounts.h"
#include "data/Records.h"
#include "data/Resources.h"
#include "tools/crossword/RechercheMotCroix.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {
QStringList fixture()
{
    // The path is the compile-time macro LEXIPARC_TEST_DATA joined to "/crossword/ANA". A fixture
    // that cannot be opened stops the whole run through qFatal rather than failing one slot.
    QFile f(QStringLiteral(LEXIPARC_TEST_DATA "/crossword/ANA"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture");
    // Records are cut by splitRecords, the same cutter that test_records checks, so the fixture
    // follows the CR LF layout of the shipped resources.
    return splitRecords(f.readAll());
}

// One box per character of a pattern written with "?" for the open positions.
QStringList cases(const QString& saisie)
{
    QStringList c;
    for (QChar ch : saisie)
        c << QString(ch);
    return c;
}
}

class TestCrosswordSearch : public QObject {
    Q_OBJECT
    QStringList words_;
    // Filled once by ChargeListeAna in initTestCase and then only read by the shipped* slots.
    WordData shipped_;

private slots:
    void initTestCase()
    {
        // initTestCase runs once before every other slot, so words_ and shipped_ are shared by all
        // of them.
        words_ = fixture();
        ChargeListeAna(shipped_);
    }

    void blocks()
    {
        // Each length's block holds exactly the fixture's words of that length; a length the
        // fixture lacks has none. Lengths 4 and 7 are missing from the fixture on purpose.
        const BlocsLongueur b = CalculeBlocsLongueur(words_);
        for (int l = 0; l <= 12; ++l) {
            const int debut = b.debut[size_t(l)];
            const int fin = b.fin[size_t(l)];
            // A length either has both bounds or neither; a negative bound means no block.
            QVERIFY2((debut < 0) == (fin < 0), qPrintable(QString::number(l)));
            for (int i = 0; i < int(words_.size()); ++i) {
                // Bounds are inclusive. Because every word of length l must fall inside [debut,
                // fin], this check also needs the fixture to be grouped by length.
                const bool dansBloc = debut >= 0 && i >= debut && i <= fin;
                QVERIFY2(dansBloc == (words_.at(i).size() == l), qPrintable(words_.at(i)));
            }
        }
        QCOMPARE(b.debut[4], -1);
        QCOMPARE(b.fin[7], -1);

        // An empty list leaves every bound at -1 for lengths 0 to 12.
        const BlocsLongueur vide = CalculeBlocsLongueur({});
        for (int l = 0; l <= 12; ++l) {
            QCOMPARE(vide.debut[size_t(l)], -1);
            QCOMPARE(vide.fin[size_t(l)], -1);
        }
    }

    void search_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QStringList>("rows");
        // Expected rows keep the fixture's order inside the length-3 block, not a re-sorted order.
        QTest::newRow("A?? at length 3, list order") << "A??" << QStringList{"ABE", "AIE", "AIL", "ART"};
        QTest::newRow("lower-case letters are upper-cased") << "a??" << QStringList{"ABE", "AIE", "AIL", "ART"};
        QTest::newRow("last position known") << "??E" << QStringList{"ABE", "AIE"};
        QTest::newRow("middle position") << "?O?" << QStringList{"BOA", "ZOO"};
        QTest::newRow("every position known") << "ART" << QStringList{"ART"};
        QTest::newRow("first letter matches, a later one fails") << "AIX" << QStringList{};
        // A blank passes through MotifDesCases as a literal space, which no word contains, so the
        // row matches nothing.
        QTest::newRow("a blank is a letter no word has") << "A ?" << QStringList{};
        QTest::newRow("length with no word") << "A???" << QStringList{};
        QTest::newRow("length 5") << "A???E" << QStringList{"ABIME", "ARBRE"};
        QTest::newRow("length 12, first and last lines") << "A??????????S" << QStringList{"ABRACADABRAS"};
    }
    void search()
    {
        QFETCH(QString, saisie);
        QFETCH(QStringList, rows);
        // MotifDesCases must give one pattern character per box, so its length equals the input's
        // length.
        const QString motif = MotifDesCases(cases(saisie), int(saisie.size()));
        QCOMPARE(motif.size(), saisie.size());
        QCOMPARE(ChercheMotCroix(words_, CalculeBlocsLongueur(words_), motif), rows);
    }

    void motif()
    {
        // Lower case is upper-cased, "?" becomes "_", and a blank stays a space. In the second
        // call, count 2 reads only the first two boxes and ignores "b".
        QCOMPARE(MotifDesCases({"a", "?", " ", "Z", "?"}, 5), QStringLiteral("A_ Z_"));
        QCOMPARE(MotifDesCases({"a", "?", "b"}, 2), QStringLiteral("A_"));
    }

    void badLengthsAndLines()
    {
        const BlocsLongueur b = CalculeBlocsLongueur(words_);
        // Patterns of 2 and 13 characters fall outside the lengths 3 to 12 that have blocks, and
        // both throw.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, ChercheMotCroix(words_, b, u"AB"));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, ChercheMotCroix(words_, b, u"A????????????"));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, ChercheMotif(words_, 10, 40, u"A????"));
        // An empty list has no block: nothing found, nothing read.
        QCOMPARE(ChercheMotCroix({}, CalculeBlocsLongueur({}), u"A??"), QStringList{});
    }

    void limits_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("most");
        // Indexed by length - 3: length 3 allows at most 2 open positions and length 12 at most 9.
        const int most[] = {2, 3, 3, 4, 5, 6, 7, 8, 8, 9};
        for (int l = 3; l <= 12; ++l)
            QTest::addRow("length %d", l) << l << most[l - 3];
    }
    void limits()
    {
        QFETCH(int, length);
        QFETCH(int, most);
        QCOMPARE(LimiteJokers(length), most);
    }
    void limitOutsideLengths()
    {
        try {
            // Length 2 must throw RuntimeError number 9; length 13 only has to throw.
            LimiteJokers(2);
            QFAIL("no error for length 2");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), 9);
        }
        QVERIFY_THROWS_EXCEPTION(RuntimeError, LimiteJokers(13));
    }

    void countJokers()
    {
        // Only "?" boxes among the first n are counted: all five boxes give 3, and the first three
        // ("?", "A", "?") give 2.
        QCOMPARE(CompteJokers({"?", "A", "?", " ", "?"}, 5), 3);
        QCOMPARE(CompteJokers({"?", "A", "?", " ", "?"}, 3), 2);
    }

    void countText_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        // Zero has its own wording, one is singular, and from two on the noun and participle take
        // the plural.
        QTest::newRow("none") << 0 << QStringLiteral("Aucun mot trouvé");
        QTest::newRow("one") << 1 << QStringLiteral("1 mot trouvé");
        QTest::newRow("two") << 2 << QStringLiteral("2 mots trouvés");
        QTest::newRow("thousands, no separator") << 11295 << QStringLiteral("11295 mots trouvés");
    }
    void countText()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(TexteNombreMots(n), text);
    }

    void cleaning_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // NettoieSaisie keeps ASCII letters of either case, "?" and the blank, and drops digits,
        // accented letters and other signs, so "é-a_ç1b" gives "ab".
        QTest::newRow("letters and ?") << "aZ?"
                                       << "aZ?";
        QTest::newRow("blank kept") << " "
                                    << " ";
        QTest::newRow("digit removed") << "1"
                                       << "";
        QTest::newRow("accents and signs removed") << "é-a_ç1b"
                                                   << "ab";
    }
    void cleaning()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(NettoieSaisie(in), out);
    }

    // The shipped list: the computed blocks are the stated figures, and the search agrees with
    // a regular expression over the whole list.
    void shippedBlocks()
    {
        const WordData& d = shipped_;
        const BlocsLongueur b = CalculeBlocsLongueur(d.AnaWords);
        // The bounds are compared as whole arrays against the figures in DataCounts.
        QCOMPARE(b.debut, DataCounts::kAnaDebut);
        QCOMPARE(b.fin, DataCounts::kAnaFin);
    }
    void shippedSearch_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::newRow("length 9, ending") << "???????ES";
        QTest::newRow("length 9, scattered") << "?A??E???S";
        QTest::newRow("length 3") << "A??";
        QTest::newRow("length 12") << "?????????ION";
    }
    void shippedSearch()
    {
        QFETCH(QString, saisie);
        const WordData& d = shipped_;
        // The copy keeps saisie unchanged for cases(saisie) below. Each "?" becomes "." and the
        // anchors force a full-length match.
        const QRegularExpression re(u'^' + QString(saisie).replace(u'?', u'.') + u'$');
        const QStringList expected = d.AnaWords.toStringList().filter(re);
        // An empty expected list would let an empty search result pass, so each row must match at
        // least one shipped word.
        QVERIFY(!expected.isEmpty());
        const QString motif = MotifDesCases(cases(saisie), int(saisie.size()));
        // QStringList::filter keeps list order, so the search must return its matches in list
        // order too.
        QCOMPARE(ChercheMotCroix(d.AnaWords, CalculeBlocsLongueur(d.AnaWords), motif), expected);
    }
};

QTEST_APPLESS_MAIN(TestCrosswordSearch)
#include "test_crossword_search.moc"
