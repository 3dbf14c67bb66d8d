// Lexiparc — GPL-3.0-or-later.
// The synonym order, the exact lookup, the headword listing and their texts, on small tables
// and on the shipped thesaurus.
#include "FixtureSyno.h"

#include "data/DataCounts.h"
#include "data/EmbeddedData.h"
#include "data/Resources.h"
#include "tools/synonyms/EntreeSyno.h"
#include "tools/synonyms/ListeMotsSyno.h"
#include "tools/synonyms/RechercheSyno.h"
#include "tools/synonyms/TextesSyno.h"
#include "tools/synonyms/TriAlpha.h"

#include <QtTest>

// Qt Test case for the synonym tool. It checks the sort order, the splitting of synonym text, the
// mapping from a letter to a table, the normalisation of typed text, the exact lookup, the prefix
// listing, the search history, and the nature labels and fixed texts. The fixture tests share
// words_ and module_, which initTestCase fills once before any other slot runs. The helpers
// cherche and liste pass the normalised key and the typed text to RechercheSynonyme and
// ListeMotsSyno, with module_.NbSyno bounding each table's scan. The shipped-thesaurus tests load
// their own WordData and counts, so they do not depend on the fixture.
class TestSynonymes : public QObject {
    Q_OBJECT
    WordData words_;
    // Per-letter counts in NbSyno, filled by loadFixtureSyno together with words_; they bound how
    // many records of each table a lookup or listing scans.
    Module module_;

    ResultatSyno cherche(const QString& tape)
    {
        // The normalised text is the search key, while the raw text goes into the messages, which
        // is why "Eau" keeps its capital in Lbl4.
        return RechercheSynonyme(words_, module_.NbSyno, normaliseSaisie(tape), tape);
    }
    ResultatListe liste(const QString& tape)
    {
        // Only the typed length is passed, not the raw text: "œ" normalises to "oe" (two
        // characters), but its typed size of 1 is what makes the listing come back empty.
        return ListeMotsSyno(words_, module_.NbSyno, normaliseSaisie(tape), tape.size());
    }
    // The shipped thesaurus in all 26 tables, with the counts of the start screen.
    static void chargeThesaurus(WordData& words, std::array<qint16, 26>& nb)
    {
        // QChar(u'A' + i) walks A to Z, so index i matches the table order used by
        // DataCounts::kNbSyno; each count is narrowed to qint16.
        for (int i = 0; i < 26; ++i) {
            ChargeLettreSyno(words, QChar(u'A' + i));
            nb[size_t(i)] = qint16(DataCounts::kNbSyno[size_t(i)]);
        }
    }

private slots:
    // Qt Test calls this before every other slot, so all fixture-based tests see the loaded
    // tables.
    void initTestCase() { loadFixtureSyno(words_, module_); }

    // Each row gives an input and the order TriAlpha must produce: capitals before lower case,
    // signs such as '-' and ' ' before letters, accented letters and ligatures after z, and empty
    // strings last.
    void triAlpha_data()
    {
        QTest::addColumn<QStringList>("in");
        QTest::addColumn<QStringList>("out");
        QTest::newRow("code-page order, empty last")
            << QStringList{"zèbre", "abri", "Abri", "écart", "ab", "", "œil", "à bas", "a-t-il", "être", "Zen"}
            << QStringList{"Abri", "Zen", "a-t-il", "ab", "abri", "zèbre", "œil", "à bas", "écart", "être", ""};
        QTest::newRow("signs before letters, typographic apostrophe after z")
            << QStringList{"z", "l’a", "l'a", "(x)", "a b", "a-b", "ab"}
            << QStringList{"(x)", "a b", "a-b", "ab", "l'a", "l’a", "z"};
        // Duplicates are kept side by side and every empty item is moved to the end.
        QTest::newRow("duplicates and several empty items")
            << QStringList{"", "b", "", "a", "b"} << QStringList{"a", "b", "b", "", ""};
        QTest::newRow("one item") << QStringList{"seul"} << QStringList{"seul"};
    }
    void triAlpha()
    {
        QFETCH(QStringList, in);
        QFETCH(QStringList, out);
        // TriAlpha sorts the list in place, so the fetched list itself is compared.
        TriAlpha(in);
        QCOMPARE(in, out);
    }

    // synonymesTries splits on backslashes, keeps at most the first 21 pieces and sorts them;
    // empty pieces are kept and sort last. For example, the C++ literal "règle\\\\statut\\\\loi"
    // is règle\\statut\\loi, which splits into règle, "", statut, "", loi and sorts to loi, règle,
    // statut, "", "".
    void decoupeEtTri_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("sorted") << "flot\\onde\\liquide\\pluie\\nappe\\source"
                                << QStringList{"flot", "liquide", "nappe", "onde", "pluie", "source"};
        QTest::newRow("no separator") << "savarin" << QStringList{"savarin"};
        QTest::newRow("trailing separator: empty last row") << "bête\\" << QStringList{"bête", ""};
        QTest::newRow("separators in a row")
            << "règle\\\\statut\\\\loi" << QStringList{"loi", "règle", "statut", "", ""};
        QStringList stored;
        // Zero-padded numbers make string order match numeric order; the list is stored from mot43
        // down to mot01.
        for (int i = 43; i >= 1; --i)
            stored << QStringLiteral("mot%1").arg(i, 2, 10, QChar(u'0'));
        // The first 21 stored are mot43 to mot23, and reversing them gives the sorted result.
        QStringList shown = stored.mid(0, 21);
        std::reverse(shown.begin(), shown.end());
        QTest::newRow("the first 21 of 43, then sorted") << stored.join(u'\\') << shown;
    }
    void decoupeEtTri()
    {
        QFETCH(QString, raw);
        QFETCH(QStringList, rows);
        QCOMPARE(::synonymesTries(raw), rows);
    }

    // lettreListe and lettreRecherche return a table index from 0 to 25, or -1. Lower-case letters
    // and the accented forms à, â, ç, é and ô go to their base letter. Some capitals map only for
    // the lookup (B to 1, Ç to 2), while D and Y give -1 in both. Ligatures, î, digits, blanks and
    // apostrophes give -1 in both.
    void lettres_data()
    {
        QTest::addColumn<QChar>("c");
        QTest::addColumn<int>("liste");
        QTest::addColumn<int>("recherche");
        QTest::newRow("a") << QChar(u'a') << 0 << 0;
        QTest::newRow("à") << QChar(u'à') << 0 << 0;
        QTest::newRow("â") << QChar(u'â') << 0 << 0;
        QTest::newRow("ç") << QChar(u'ç') << 2 << 2;
        QTest::newRow("é") << QChar(u'é') << 4 << 4;
        QTest::newRow("ô") << QChar(u'ô') << 14 << 14;
        QTest::newRow("m") << QChar(u'm') << 12 << 12;
        QTest::newRow("z") << QChar(u'z') << 25 << 25;
        QTest::newRow("capital B: lookup only") << QChar(u'B') << -1 << 1;
        QTest::newRow("capital D: neither") << QChar(u'D') << -1 << -1;
        QTest::newRow("capital Y: neither") << QChar(u'Y') << -1 << -1;
        QTest::newRow("capital Ç: lookup only") << QChar(u'Ç') << -1 << 2;
        QTest::newRow("æ") << QChar(u'æ') << -1 << -1;
        QTest::newRow("œ") << QChar(u'œ') << -1 << -1;
        QTest::newRow("î") << QChar(u'î') << -1 << -1;
        QTest::newRow("digit") << QChar(u'1') << -1 << -1;
        QTest::newRow("blank") << QChar(u' ') << -1 << -1;
        QTest::newRow("apostrophe") << QChar(u'\'') << -1 << -1;
    }
    void lettres()
    {
        QFETCH(QChar, c);
        QFETCH(int, liste);
        QFETCH(int, recherche);
        QCOMPARE(lettreListe(c), liste);
        QCOMPARE(lettreRecherche(c), recherche);
    }

    // normaliseSaisie strips accents from lower-case letters. Capitals are lowered but keep their
    // accents ("ÉTÉ" becomes "été"). Ligatures are written out as two letters, after lowering for
    // Œ. Blanks stay, and the text is not cut to any length.
    void normalise_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mirror");
        QTest::newRow("lower-case accents folded") << "été"
                                                   << "ete";
        QTest::newRow("capital accents lowered, not folded") << "ÉTÉ"
                                                             << "été";
        QTest::newRow("priming text") << "à "
                                      << "a ";
        QTest::newRow("ligatures written out") << "œil æschne"
                                               << "oeil aeschne";
        QTest::newRow("capital ligature lowered, then written out") << "Œuvre"
                                                                    << "oeuvre";
        QTest::newRow("longer than any headword, folded whole") << "assimilation chlorophyllienne à côté"
                                                                << "assimilation chlorophyllienne a cote";
    }
    void normalise()
    {
        QFETCH(QString, typed);
        QFETCH(QString, mirror);
        QCOMPARE(normaliseSaisie(typed), mirror);
    }

    // line is the matched table line counted from 1, with 0 meaning no entry. rows is the sorted
    // synonym list, lbl4 the count message, and lbl2 the typed text in capitals followed by the
    // nature label.
    void recherche_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("lbl4");
        QTest::addColumn<QString>("lbl2");
        const QStringList eau{"flot", "liquide", "nappe", "onde", "pluie", "source"};
        const QStringList abime{"abysse", "creux", "fosse", "gouffre", "précipice", "puits", "vide"};
        QTest::newRow("eau") << "eau" << 1 << eau << "6 synonymes pour ''eau''."
                             << "EAU: nom";
        QTest::newRow("Eau keeps its case in the message") << "Eau" << 1 << eau << "6 synonymes pour ''Eau''."
                                                           << "EAU: nom";
        QTest::newRow("one synonym") << "baba" << 1 << QStringList{"savarin"} << "Un synonyme pour ''baba''."
                                     << "BABA: adjectif nom";
        QTest::newRow("accents differ: the first line wins") << "abîme" << 10 << abime << "7 synonymes pour ''abîme''."
                                                             << "ABÎME: nom";
        QTest::newRow("no accent typed") << "abime" << 10 << abime << "7 synonymes pour ''abime''."
                                         << "ABIME: nom";
        // "ABÎME" normalises to "abîme", whose accent is kept, so it matches no key.
        QTest::newRow("capital accent not folded: no entry")
            << "ABÎME" << 0 << QStringList{} << "Aucun synonyme pour ''ABÎME''."
            << "";
        // The scan stops at the first record with the key, so a later record with the same
        // headword is never read.
        QTest::newRow("duplicate headword: only the first")
            << "assommant" << 14 << QStringList{"ennuyeux"} << "Un synonyme pour ''assommant''."
            << "ASSOMMANT: adjectif";
        QTest::newRow("capital headword") << "rer" << 2 << QStringList{"métro", "train"} << "2 synonymes pour ''rer''."
                                          << "RER: nom";
        // A nature code with no label leaves Lbl2 empty even though synonyms are found.
        QTest::newRow("code without a label")
            << "en-tête" << 4 << QStringList{"titre"} << "Un synonyme pour ''en-tête''."
            << "";
        QTest::newRow("other code without a label")
            << "quelqu'un" << 1 << QStringList{"on", "personne"} << "2 synonymes pour ''quelqu'un''."
            << "";
        QStringList first21;  // stored from mot43 down: the first 21 are mot43 to mot23
        for (int i = 23; i <= 43; ++i)
            first21 << QStringLiteral("mot%1").arg(i);
        // The count message reports the 21 synonyms shown, not the 43 stored.
        QTest::newRow("21 of 43") << "sans-gêne" << 1 << first21 << "21 synonymes pour ''sans-gêne''."
                                  << "SANS-GÊNE: nom";
        // "à " normalises to "a ", which is no headword.
        QTest::newRow("priming text searched unchanged") << "à " << 0 << QStringList{} << "Aucun synonyme pour ''à ''."
                                                         << "";
        QTest::newRow("initial æ") << "æshne" << 13 << QStringList{"libellule"} << "Un synonyme pour ''æshne''."
                                   << "ÆSHNE: nom";
        QTest::newRow("æ typed as ae") << "aeshne" << 13 << QStringList{"libellule"} << "Un synonyme pour ''aeshne''."
                                       << "AESHNE: nom";
        QTest::newRow("initial œ") << "œil" << 2 << QStringList{"regard", "vue"} << "2 synonymes pour ''œil''."
                                   << "ŒIL: nom";
        QTest::newRow("œ typed as oe") << "oeil" << 2 << QStringList{"regard", "vue"} << "2 synonymes pour ''oeil''."
                                       << "OEIL: nom";
        QTest::newRow("capital Œ") << "Œil" << 2 << QStringList{"regard", "vue"} << "2 synonymes pour ''Œil''."
                                   << "ŒIL: nom";
        // The typed "oe" matches the record through the normalised key "coeur".
        QTest::newRow("œ inside the word, typed as oe")
            << "coeur" << 4 << QStringList{"âme"} << "Un synonyme pour ''coeur''."
            << "COEUR: nom";
        // '2' maps to -1, so no table is scanned.
        QTest::newRow("initial selects no letter") << "2cv" << 0 << QStringList{} << "Aucun synonyme pour ''2cv''."
                                                   << "";
        QTest::newRow("empty text") << "" << 0 << QStringList{} << "Aucun synonyme pour ''''."
                                    << "";
        // The row name says the fixture holds no V records, so nothing can match.
        QTest::newRow("letter not loaded") << "ville" << 0 << QStringList{} << "Aucun synonyme pour ''ville''."
                                           << "";
    }
    // Besides the data columns, SynoCourant must be empty exactly when nothing was found, and a
    // well-formed record must produce no errors.
    void recherche()
    {
        QFETCH(QString, typed);
        QFETCH(int, line);
        QFETCH(QStringList, rows);
        QFETCH(QString, lbl4);
        QFETCH(QString, lbl2);
        const ResultatSyno r = cherche(typed);
        QCOMPARE(r.ligne, line);
        QCOMPARE(r.LstS, rows);
        QCOMPARE(r.Lbl4, lbl4);
        QCOMPARE(r.Lbl2, lbl2);
        QCOMPARE(r.SynoCourant.isEmpty(), line == 0);
        QVERIFY(r.erreurs.isEmpty());
    }

    // The typed "abaissé" folds to the key "abaisse", so the record returned holds the unaccented
    // headword. lettre 0 is the A table, and with a single synonym SynoCourant equals the raw
    // ListeSyno text.
    void rechercheParties()
    {
        const ResultatSyno r = cherche(QStringLiteral("abaissé"));
        QCOMPARE(r.lettre, 0);
        QCOMPARE(r.parties.MotSyno, QStringLiteral("abaisse"));
        QCOMPARE(r.parties.NatureSyno, QStringLiteral("n"));
        QCOMPARE(r.parties.ListeSyno, QStringLiteral("pâte"));
        QCOMPARE(r.SynoCourant, QStringLiteral("pâte"));
    }

    void countBeyondTable()
    {
        // A count larger than the loaded table reads only what is there; a smaller one bounds the scan.
        auto nb = module_.NbSyno;
        nb[4] = 4000;
        QCOMPARE(RechercheSynonyme(words_, nb, QStringLiteral("etable"), QStringLiteral("étable")).ligne, 5);
        nb[4] = 3;
        QCOMPARE(RechercheSynonyme(words_, nb, QStringLiteral("etable"), QStringLiteral("étable")).ligne, 0);
        // A one-character prefix lists nothing, whatever the count.
        QCOMPARE(ListeMotsSyno(words_, nb, QStringLiteral("e"), 1).compte, 0);
        // Only the first three E records are scanned, and the listing keeps two records that share
        // the same headword.
        QCOMPARE(ListeMotsSyno(words_, nb, QStringLiteral("em"), 2).Lst,
                 (QStringList{"empoisonnement", "empoisonnement"}));
    }

    // The fixture's "xénon" record does not split into its parts. The lookup still reports its
    // line but shows the no-synonym message and one error, whose number() is 5. The listing still
    // lists the headword and also records one error.
    void malformedRecord()
    {
        const ResultatSyno r = cherche(QStringLiteral("xénon"));
        QCOMPARE(r.ligne, 1);
        QCOMPARE(r.erreurs.size(), 1);
        QCOMPARE(r.erreurs.first().number(), 5);
        QCOMPARE(r.Lbl4, QStringLiteral("Aucun synonyme pour ''xénon''."));
        const ResultatListe l = liste(QStringLiteral("xe"));
        QCOMPARE(l.Lst, QStringList{"xénon"});
        QCOMPARE(l.erreurs.size(), 1);
        QCOMPARE(l.Lbl3, QStringLiteral("Un mot listé."));
    }

    // ajouteHistorique returns the new history: new text goes to the front, an exact match leaves
    // the list unchanged, texts that differ in case or accent count as new, an empty text is
    // accepted, and at most 12 entries are kept by dropping the last.
    void historique_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("first search") << QStringList{} << "eau" << QStringList{"eau"};
        QTest::newRow("already there keeps its place")
            << QStringList{"a", "eau", "b"} << "eau" << QStringList{"a", "eau", "b"};
        QTest::newRow("another case is a new entry") << QStringList{"baba"} << "Baba" << QStringList{"Baba", "baba"};
        QTest::newRow("another accent is a new entry")
            << QStringList{"abime"} << "abîme" << QStringList{"abîme", "abime"};
        QTest::newRow("empty text enters") << QStringList{"eau"} << "" << QStringList{"", "eau"};
        QStringList twelve;
        for (int i = 12; i >= 1; --i)
            twelve << QString::number(i);
        // Starting from "12" down to "1", adding "13" gives "13", "12" … "2".
        QStringList kept = QStringList{"13"} + twelve.mid(0, 11);
        QTest::newRow("thirteenth drops the oldest") << twelve << "13" << kept;
    }
    void historique()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, text);
        QFETCH(QStringList, after);
        QCOMPARE(ajouteHistorique(before, text), after);
    }

    // libelleNature turns space-separated nature codes into ": " followed by their labels. A
    // trailing blank, as in "adj ", and a null input both give an empty string.
    void natures()
    {
        QCOMPARE(int(TableNatures().size()), 34);
        QCOMPARE(libelleNature(QStringLiteral("adj prép")), QStringLiteral(": adjectif préposition"));
        QCOMPARE(libelleNature(QStringLiteral("n prép v")), QStringLiteral(": nom préposition verbe"));
        QCOMPARE(libelleNature(QStringLiteral("v")), QStringLiteral(": verbe"));
        QCOMPARE(libelleNature(QStringLiteral("adj ")), QString());
        QCOMPARE(libelleNature(QString()), QString());
    }

    // ListeMotsSyno lists headwords whose normalised form starts with the normalised key, and only
    // when at least two characters were typed. Lower-case ç and é fold, but capital Ç and É do
    // not. A prefix that stops before an apostrophe matches both apostrophe forms, while a typed ’
    // matches only itself.
    void listing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("lbl3");
        QTest::newRow("priming text") << "à " << QStringList{"à bas", "à cause", "à cause de", "a contrario"}
                                      << "4 mots listés.";
        // "abaissé" folds to "abaisse", so every headword starting with "abaisse" is listed,
        // accented or not.
        QTest::newRow("a clicked headword")
            << "abaissé" << QStringList{"abaisse", "abaissé", "abaisse-langue", "abaissement", "abaisser"}
            << "5 mots listés.";
        QTest::newRow("ça") << "ça" << QStringList{"çà", "ça", "cadeau"} << "3 mots listés.";
        QTest::newRow("Ca") << "Ca" << QStringList{"çà", "ça", "cadeau"} << "3 mots listés.";
        QTest::newRow("capital Ç lists nothing") << "Ça" << QStringList{} << "Aucun mot dans la liste.";
        QTest::newRow("éta") << "éta" << QStringList{"étable"} << "Un mot listé.";
        QTest::newRow("capital É lists nothing") << "Éta" << QStringList{} << "Aucun mot dans la liste.";
        QTest::newRow("capital headword") << "RER" << QStringList{"RER"} << "Un mot listé.";
        QTest::newRow("both apostrophes") << "aujourd" << QStringList{"aujourd’hui", "aujourd'hui"} << "2 mots listés.";
        QTest::newRow("typographic apostrophe") << "aujourd’" << QStringList{"aujourd’hui"} << "Un mot listé.";
        QTest::newRow("initial æ") << "æs" << QStringList{"æshne"} << "Un mot listé.";
        QTest::newRow("æ typed as ae") << "ae" << QStringList{"æshne"} << "Un mot listé.";
        QTest::newRow("œ typed as oe") << "oe" << QStringList{"œil"} << "Un mot listé.";
        QTest::newRow("initial œ") << "œi" << QStringList{"œil"} << "Un mot listé.";
        QTest::newRow("œ inside, typed as oe") << "coe" << QStringList{"cœur"} << "Un mot listé.";
        QTest::newRow("no ligature") << "on" << QStringList{"onde"} << "Un mot listé.";
        // One typed character lists nothing; the next two rows show that this holds even when the
        // ligature expands to two letters.
        QTest::newRow("one character") << "a" << QStringList{} << "Aucun mot dans la liste.";
        QTest::newRow("œ alone, one character") << "œ" << QStringList{} << "Aucun mot dans la liste.";
        QTest::newRow("Æ alone, one character") << "Æ" << QStringList{} << "Aucun mot dans la liste.";
        QTest::newRow("empty") << "" << QStringList{} << "Aucun mot dans la liste.";
        QTest::newRow("letter not loaded") << "vi" << QStringList{} << "Aucun mot dans la liste.";
    }
    // compte must equal the number of listed words, whatever its text in Lbl3.
    void listing()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        QFETCH(QString, lbl3);
        const ResultatListe r = liste(typed);
        QCOMPARE(r.Lst, rows);
        QCOMPARE(r.compte, qint32(rows.size()));
        QCOMPARE(r.Lbl3, lbl3);
    }

    void listingParties()
    {
        const ResultatListe r = liste(QStringLiteral("à cause"));
        QCOMPARE(r.lignes.size(), 2);
        QCOMPARE(r.lignes[1].ligne, 3);
        QCOMPARE(r.lignes[1].parties.MotSyno, QStringLiteral("à cause de"));
        QCOMPARE(r.lignes[1].parties.NatureSyno, QStringLiteral("loc"));
        QCOMPARE(r.lignes[1].parties.ListeSyno, QStringLiteral("en raison de\\du fait de"));
    }

    // The plural message uses the bare number, with no digit grouping even for 1971.
    void compteMots()
    {
        QCOMPARE(texteCompteMots(54), QStringLiteral("54 mots listés."));
        QCOMPARE(texteCompteMots(1971), QStringLiteral("1971 mots listés."));
    }

    // The copy text is a header followed by one synonym per line, joined by the given break; an
    // empty list leaves just the header and one break.
    void copie()
    {
        const QString saut = QStringLiteral("\r\n");
        QCOMPARE(texteCopieSynonymes(QStringLiteral("eau"), {"flot", "liquide", "onde"}, saut),
                 QStringLiteral("Liste des synonyme de ''eau'':\r\nflot\r\nliquide\r\nonde"));
        QCOMPARE(texteCopieSynonymes(QStringLiteral("x"), {}, saut),
                 QStringLiteral("Liste des synonyme de ''x'':\r\n"));
    }

    // Splitting the help text on the same break used to build it gives 8 lines, with blank lines
    // at indices 2 and 5.
    void aide()
    {
        const QStringList lines = texteAideSynonymes(QStringLiteral("\r\n")).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[1], QStringLiteral("bouton ''Rechercher''."));
        QVERIFY(lines[2].isEmpty() && lines[5].isEmpty());
        QCOMPARE(lines[7], QStringLiteral("la liste, vous pouvez copier les résultats de la recherche."));
    }

    // The shipped thesaurus, as the loading screen fills the tables.
    void shippedTables()
    {
        // Loading A to Z must give each table exactly its DataCounts count, add up to
        // kNbSynonymes, and leave no record that decoupeEntreeSyno rejects.
        WordData words;
        for (char16_t l = u'A'; l <= u'Z'; ++l)
            ChargeLettreSyno(words, QChar(l));
        qsizetype total = 0;
        for (size_t i = 0; i < 26; ++i) {
            QCOMPARE(words.TabSyno[i].size(), qsizetype(DataCounts::kNbSyno[i]));
            total += words.TabSyno[i].size();
        }
        QCOMPARE(total, qsizetype(DataCounts::kNbSynonymes));
        for (size_t i = 0; i < 26; ++i)
            for (const QString& record : words.TabSyno[i]) {
                EntreeSyno parties;
                QVERIFY2(decoupeEntreeSyno(record, parties), qPrintable(record));
            }
    }

    void shippedFacts()
    {
        WordData words;
        std::array<qint16, 26> nb{};
        chargeThesaurus(words, nb);
        // These lambdas shadow the member helpers so that the shipped tables and counts are used
        // instead of the fixture.
        const auto cherche = [&](const QString& w) { return RechercheSynonyme(words, nb, normaliseSaisie(w), w); };
        const auto liste = [&](const QString& w) { return ListeMotsSyno(words, nb, normaliseSaisie(w), w.size()); };

        const ResultatSyno eau = cherche(QStringLiteral("Eau"));
        QCOMPARE(eau.Lbl2, QStringLiteral("EAU: nom"));
        // Only 21 synonyms are shown even though the thesaurus stores more for "eau".
        QCOMPARE(eau.Lbl4, QStringLiteral("21 synonymes pour ''Eau''."));
        QCOMPARE(eau.LstS.first(), QStringLiteral("afflux"));
        QCOMPARE(eau.LstS.last(), QStringLiteral("vague"));
        QVERIFY(eau.LstS.contains(QStringLiteral("onde")));
        QVERIFY(!eau.LstS.contains(QStringLiteral("océan")));  // past the 21st stored synonym

        // The lookup finds no record for "à ", but the listing on the same text finds 44
        // headwords.
        const ResultatSyno amorce = cherche(QStringLiteral("à "));
        QCOMPARE(amorce.Lbl4, QStringLiteral("Aucun synonyme pour ''à ''."));
        QCOMPARE(amorce.Lbl2, QString());
        const ResultatListe a = liste(QStringLiteral("à "));
        QCOMPARE(a.Lbl3, QStringLiteral("44 mots listés."));
        QCOMPARE(a.Lst.mid(0, 4), (QStringList{"à cause", "à ce niveau", "à condition", "a contrario"}));

        // "co", the most frequent two-letter prefix of the thesaurus: every headword
        // of the C records that starts with it (cœur and its kin included), counted here from the records.
        int nbCo = 0;
        // Recount from the records themselves: take the headword before '§', normalise it and test
        // the "co" prefix, over every C record within the shipped count.
        for (qsizetype i = 0; i < DataCounts::kNbSyno[2]; ++i) {
            const QString& r = words.TabSyno[2][i];
            nbCo += normaliseSaisie(r.left(r.indexOf(u'§'))).startsWith(QStringLiteral("co")) ? 1 : 0;
        }
        QVERIFY(nbCo > 1000);
        // "Co" normalises to "co", so the listing count must equal the recount above, and every
        // listed word must pass the same prefix test.
        const ResultatListe co = liste(QStringLiteral("Co"));
        QCOMPARE(co.compte, nbCo);
        QVERIFY(co.Lst.contains(QStringLiteral("cœur")));
        QCOMPARE(co.Lst.first(), QStringLiteral("coach"));
        for (const QString& mot : co.Lst)
            QVERIFY2(normaliseSaisie(mot).startsWith(QStringLiteral("co")), qPrintable(mot));
    }

    // Words that do not belong in a list are out of the shipped records: conjugated forms
    // among adjectives, antonyms, words that are no French word, misspellings.
    void shippedListMembers_data()
    {
        // Each row names a headword, a word, and whether that word must be among the headword's
        // stored synonyms.
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("listed");
        QTest::newRow("verb form among adjectives") << "clair"
                                                    << "creusent" << false;
        QTest::newRow("verb form among adjectives 2") << "lumineux"
                                                      << "creusent" << false;
        QTest::newRow("antonym") << "intégrité"
                                 << "improbité" << false;
        QTest::newRow("the word it negates stays") << "intégrité"
                                                   << "probité" << true;
        QTest::newRow("peu for peau") << "peau"
                                      << "peu" << false;
        QTest::newRow("peu for peau 2") << "écorce"
                                        << "peu" << false;
        QTest::newRow("accent outside French spelling") << "affadir"
                                                        << "adoucir" << true;
        QTest::newRow("misspelling") << "fable"
                                     << "affabulation" << true;
        QTest::newRow("English") << "commutateur"
                                 << "toggle" << false;
        QTest::newRow("no French word") << "trompeuse"
                                        << "imposteuse" << false;
        QTest::newRow("product name") << "LibreOffice"
                                      << "OpenOffice" << false;
        QTest::newRow("acronym") << "chlorofluorocarbone"
                                 << "CFC" << false;
    }
    void shippedListMembers()
    {
        QFETCH(QString, headword);
        QFETCH(QString, word);
        QFETCH(bool, listed);
        WordData words;
        for (char16_t l = u'A'; l <= u'Z'; ++l)
            ChargeLettreSyno(words, QChar(l));
        QStringList synonymes;
        // The first record across all tables whose text before '§' equals the headword exactly
        // supplies the synonyms, taken after '$' and split on backslashes.
        for (const QStringList& lignes : words.TabSyno)
            for (const QString& ligne : lignes)
                if (synonymes.isEmpty() && ligne.left(ligne.indexOf(u'§')) == headword)
                    synonymes = ligne.mid(ligne.indexOf(u'$') + 1).split(u'\\');
        // Fails, naming the headword, when no record has that headword.
        QVERIFY2(!synonymes.isEmpty(), qPrintable(headword));
        QCOMPARE(synonymes.contains(word), listed);
    }

    // No headword or synonym holds a letter that French spelling does not use ("ádoucir").
    void shippedLettersAreFrench()
    {
        WordData words;
        for (char16_t l = u'A'; l <= u'Z'; ++l)
            ChargeLettreSyno(words, QChar(l));
        const QString accents = QStringLiteral("àâäçéèêëîïôöùûüÿæœ");
        QStringList etrangers;
        for (const QStringList& lignes : words.TabSyno)
            for (const QString& ligne : lignes)
                for (const QChar c : ligne) {
                    // A letter passes if its lower-case form is a to z or one of the listed
                    // accented letters. A record is added once for each offending character, so
                    // the failure output can repeat a line.
                    const QChar b = c.toLower();
                    if (c.isLetter() && !(b >= u'a' && b <= u'z') && !accents.contains(b))
                        etrangers << ligne;
                }
        QCOMPARE(etrangers, QStringList{});
    }

    // Every shipped headword spelled with "œ" or "æ" is found, and listed, whether the
    // ligature is typed as such or as "oe" / "ae".
    void shippedLigatures()
    {
        // Checks each headword containing œ or æ both as written and with the ligatures spelled
        // out. The lookup must land on a record whose headword normalises to the same key, and the
        // listing must contain the headword.
        WordData words;
        std::array<qint16, 26> nb{};
        chargeThesaurus(words, nb);
        int initiales = 0;
        QStringList manques;
        for (const QStringList& lignes : words.TabSyno)
            for (const QString& ligne : lignes) {
                const QString mot = ligne.left(ligne.indexOf(u'§'));
                if (!mot.contains(u'œ') && !mot.contains(u'æ'))
                    continue;
                if (mot.startsWith(u'œ') || mot.startsWith(u'æ'))
                    ++initiales;
                QString ecrit = mot;
                // Both ligatures are replaced in one chained pass on the copy, leaving mot
                // unchanged for the listing check.
                ecrit.replace(u'œ', QStringLiteral("oe")).replace(u'æ', QStringLiteral("ae"));
                for (const QString& tape : {mot, ecrit}) {
                    const QString normalise = normaliseSaisie(tape);
                    const ResultatSyno r = RechercheSynonyme(words, nb, normalise, tape);
                    // The first line with that key wins (a homograph without the ligature may come first).
                    if (r.ligne == 0 || normaliseSaisie(r.parties.MotSyno) != normalise ||
                        !ListeMotsSyno(words, nb, normalise, tape.size()).Lst.contains(mot))
                        manques << tape;
                }
            }
        QCOMPARE(manques, QStringList{});
        QCOMPARE(initiales, 29);  // the headwords that no letter table could reach before
    }
};

// Builds the test's main() without creating a Qt application object; the slots run in the order
// they are declared.
QTEST_APPLESS_MAIN(TestSynonymes)
#include "test_synonyms.moc"
