// Lexiparc — GPL-3.0-or-later.
// The commune tables, the two searches, the selection, the name input and the texts built
// from a commune, on a small pair of lists; then a few facts of the shipped lists.
#include "common/RuntimeError.h"
#include "common/TextHelpers.h"
#include "data/Records.h"
#include "data/Resources.h"
#include "tools/postcodes/CommuneLiens.h"
#include "tools/postcodes/RechercheCommunes.h"
#include "tools/postcodes/CommuneTables.h"
#include "tools/postcodes/TextesCommunes.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Reads one fixture list from the test data folder and splits it into records with splitRecords. A
// missing file stops the whole run through qFatal instead of failing a single test, because every
// test reads the tables that are filled from these two lists.
QStringList fixture(const char* name)
{
    QFile f(QStringLiteral(LEXIPARC_TEST_DATA "/postcodes/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return splitRecords(f.readAll());
}

// A postal-code list record with eleven §-separated fields. The first field is the key (postal
// code, a blank, then the upper-case name), followed by the mixed-case name, department, region,
// region code, INSEE number, academy, academy code, zone, latitude and longitude. It is expected
// as the first record of both the fixture list and the shipped list, and it is the input for the
// detail, copy and map tests.
const QString kBourgCP = QStringLiteral(
    "01000 BOURG EN BRESSE§Bourg-en-Bresse§01 Ain§Auvergne-Rhône-Alpes§84§01053§Lyon§10§A§46.20574§5.2258");
}

// Shared fixture: initTestCase fills t once and the later tests only read it. Tests that need to
// alter the tables (recordWithoutSeparatorKeepsTables, shippedData) work on a copy.
class TestCommunes : public QObject {
    Q_OBJECT
    CommuneTables t;

private slots:
    void initTestCase()
    {
        // The postal-code list fills TabCP and its key table TabCleCP, and the name list fills
        // TabNom and TabCleNom. Each list gives 18 records here.
        remplitTablesCP(t, fixture("LISTEPARCP"));
        remplitTablesNom(t, fixture("LISTEPARNOM"));
    }

    // Padding and the final line break of the fixtures make no record and stay out of the last one.
    void tablesSizedFromTheLists()
    {
        QCOMPARE(t.TabCP.size(), 18);
        QCOMPARE(t.TabCleCP.size(), 18);
        QCOMPARE(t.TabNom.size(), 18);
        QCOMPARE(t.TabCleNom.size(), 18);
        // The whole record is stored unchanged in TabCP, and TabCleCP holds only the text before
        // the first §.
        QCOMPARE(t.TabCP.first(), kBourgCP);
        QCOMPARE(t.TabCleCP.first(), QStringLiteral("01000 BOURG EN BRESSE"));
        // The last postal-code record has the one-letter name "Y" and "." for both coordinates.
        // Later tests use it for the short key and for the missing-coordinate cases.
        QCOMPARE(t.TabCP.last(), QStringLiteral("80190 Y§Y§80 Somme§Hauts-de-France§32§80829§Amiens§20§B§.§."));
        QCOMPARE(t.TabCleCP.last(), QStringLiteral("80190 Y"));
        QCOMPARE(t.TabCleNom.first(), QStringLiteral("AAST"));
        QCOMPARE(t.TabCleNom.last(), QStringLiteral("ZUYTPEENE"));
        // Name-list records put their fields in another order and end with academy, academy code
        // and zone, so this suffix belongs to the last name record.
        QVERIFY(t.TabNom.last().endsWith(QStringLiteral("§Lille§09§B")));
    }

    // A postal-code record with no § and a name record with no $ both throw RuntimeError. The
    // valid kBourgCP placed before the bad record shows that a throw leaves no partial fill: u
    // must still equal t afterwards.
    void recordWithoutSeparatorKeepsTables()
    {
        CommuneTables u = t;
        QVERIFY_THROWS_EXCEPTION(RuntimeError, remplitTablesCP(u, {kBourgCP, QStringLiteral("75001 PARIS 01")}));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, remplitTablesNom(u, {QStringLiteral("AAST§64001")}));
        QCOMPARE(u.TabCP, t.TabCP);
        QCOMPARE(u.TabCleNom, t.TabCleNom);
    }

    // Code search rows: fewer than three typed characters give no rows and no message. From three
    // characters on, the text is a case-sensitive prefix of the keys. It may run past the five
    // digits into the name, as in "80190 P". The fixture holds the key "62760 THIEVRES" twice, so
    // that case lists two identical rows.
    void parCode_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("departement");
        QTest::newRow("1 character") << "7" << QStringList{} << ""
                                     << "";
        QTest::newRow("2 characters") << "75" << QStringList{} << ""
                                      << "";
        QTest::newRow("3 digits") << "750" << QStringList{"75001 PARIS 01", "75002 PARIS 02", "75016 PARIS 16"}
                                  << "3 communes trouvées."
                                  << "75 Paris";
        QTest::newRow("one hit") << "75001" << QStringList{"75001 PARIS 01"} << "Une commune a ce code postal."
                                 << "75 Paris";
        QTest::newRow("no hit") << "99999" << QStringList{} << "Ce code postal est inexistant."
                                << "";
        QTest::newRow("duplicate key of two departments")
            << "62760" << QStringList{"62760 THIEVRES", "62760 THIEVRES"} << "2 communes trouvées."
            << "62 Pas-de-Calais";
        QTest::newRow("one-letter key found by code")
            << "80190" << QStringList{"80190 NESLE", "80190 PARGNY", "80190 Y"} << "3 communes trouvées."
            << "80 Somme";
        QTest::newRow("prefix beyond the code")
            << "80190 P" << QStringList{"80190 PARGNY"} << "Une commune a ce code postal."
            << "80 Somme";
        QTest::newRow("case-sensitive") << "80190 y" << QStringList{} << "Ce code postal est inexistant."
                                        << "";
    }
    // r.premier is the full record of the first hit, or empty when nothing matched. The department
    // is therefore checked through detailDepuisCP only when there is a hit.
    void parCode()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, items);
        QFETCH(QString, info);
        QFETCH(QString, departement);
        const ResultatCommunes r = rechercheParCode(t, texte);
        QCOMPARE(r.items, items);
        QCOMPARE(r.info, info);
        QCOMPARE(r.premier.isEmpty() ? QString() : detailDepuisCP(r.premier)[DetDepartement], departement);
    }

    // Name search rows: at least two characters are needed, so "Y" finds nothing even though a
    // commune is named Y. The search upper-cases what is typed. Rows are shown as "postal code
    // NAME" in name-list order. "PARIS 16" appears under both 75016 and 75116, and two equal name
    // keys are ordered by postal code. The singular message differs from the code search's.
    void parNom_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("commune");
        QTest::newRow("empty") << "" << QStringList{} << ""
                               << "";
        QTest::newRow("1 character") << "P" << QStringList{} << ""
                                     << "";
        QTest::newRow("one-letter key never found by name") << "Y" << QStringList{} << ""
                                                            << "";
        QTest::newRow("2 characters, no hit") << "YZ" << QStringList{} << "Aucun nom de commune n'a été trouvé."
                                              << "";
        QTest::newRow("2 characters") << "PA" << QStringList{"02220 PAARS",    "22500 PAIMPOL",  "80190 PARGNY",
                                                             "75001 PARIS 01", "75002 PARIS 02", "75016 PARIS 16",
                                                             "75116 PARIS 16"}
                                      << "7 communes trouvées."
                                      << "02220 PAARS";
        QTest::newRow("equal keys by postal code, lower case typed")
            << "st jean le blanc" << QStringList{"14770 ST JEAN LE BLANC", "45650 ST JEAN LE BLANC"}
            << "2 communes trouvées."
            << "14770 ST JEAN LE BLANC";
        QTest::newRow("one hit") << "ZUYT" << QStringList{"59670 ZUYTPEENE"} << "Une commune trouvée."
                                 << "59670 ZUYTPEENE";
        QTest::newRow("duplicate key") << "THIEVRES" << QStringList{"62760 THIEVRES", "62760 THIEVRES"}
                                       << "2 communes trouvées."
                                       << "62760 THIEVRES";
    }
    // Here premier is a name-list record, so it is decoded with detailDepuisNom. Its DetCommune
    // value is still the postal-code label, as in "02220 PAARS".
    void parNom()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, items);
        QFETCH(QString, info);
        QFETCH(QString, commune);
        const ResultatCommunes r = rechercheParNom(t, texte);
        QCOMPARE(r.items, items);
        QCOMPARE(r.info, info);
        QCOMPARE(r.premier.isEmpty() ? QString() : detailDepuisNom(r.premier)[DetCommune], commune);
    }

    // Region code, INSEE number, academy code and zone come back with one leading blank, and the
    // other seven fields come back as stored.
    void detailLabels()
    {
        const DetailCommune d = detailDepuisCP(kBourgCP);
        const DetailCommune attendu = {"01000 BOURG EN BRESSE",
                                       "Bourg-en-Bresse",
                                       "01 Ain",
                                       "Auvergne-Rhône-Alpes",
                                       " 84",
                                       " 01053",
                                       "Lyon",
                                       " 10",
                                       " A",
                                       "46.20574",
                                       "5.2258"};
        QCOMPARE(d, attendu);
        // Missing coordinates stay "." in the detail rather than becoming empty, so the map test
        // can tell them apart.
        const DetailCommune sans = detailDepuisCP(t.TabCP.last());
        QCOMPARE(sans[DetLatitude], QStringLiteral("."));
        QCOMPARE(sans[DetLongitude], QStringLiteral("."));
        // Truncated records throw RuntimeError, whichever list format they come from.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, detailDepuisCP(QStringLiteral("01000 X§X§01 Ain")));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, detailDepuisNom(QStringLiteral("X§01053§01000")));
    }

    // Both lists give the same eleven texts for each commune.
    void detailSameFromBothLists()
    {
        // Each postal-code record must pair with exactly one name record by INSEE number and
        // commune label, and the pair must give identical details. The duplicate THIEVRES rows
        // differ by INSEE number (62814 and 80756), so each still finds one partner.
        for (const QString& cp : t.TabCP) {
            const DetailCommune d = detailDepuisCP(cp);
            int found = 0;
            for (const QString& nom : t.TabNom) {
                const DetailCommune e = detailDepuisNom(nom);
                if (e[DetInsee] == d[DetInsee] && e[DetCommune] == d[DetCommune]) {
                    QCOMPARE(e, d);
                    ++found;
                }
            }
            QCOMPARE(found, 1);
        }
    }

    // mode 1 is code search, mode 2 is name search, and 0 is the state just after loading, which
    // resolves like a name search here. rang is the index of the row among rows with the same
    // text. The expected INSEE number keeps its leading blank. Cases: "01000 BOURG" shows that
    // only an exact key is accepted. "75001 PARIS 02" finds the name only under another code and
    // is refused. "ZUYTPEENE" has no blank to split code from name and is refused.
    void selection_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("rang");
        QTest::addColumn<QString>("insee");  // empty: no commune
        QTest::newRow("by code") << 1 << "01000 BOURG EN BRESSE" << 0 << " 01053";
        QTest::newRow("by name") << 2 << "01000 BOURG EN BRESSE" << 0 << " 01053";
        QTest::newRow("just loaded, by name") << 0 << "80190 Y" << 0 << " 80829";
        QTest::newRow("one-letter key by code") << 1 << "80190 Y" << 0 << " 80829";
        QTest::newRow("duplicate key, first row, by code") << 1 << "62760 THIEVRES" << 0 << " 62814";
        QTest::newRow("duplicate key, second row, by code") << 1 << "62760 THIEVRES" << 1 << " 80756";
        QTest::newRow("duplicate key, second row, by name") << 2 << "62760 THIEVRES" << 1 << " 80756";
        // Both rows named PARIS 16 resolve to INSEE 75116, whether looked up by name with 75116 or
        // by code with 75016.
        QTest::newRow("name with two postal codes") << 2 << "75116 PARIS 16" << 0 << " 75116";
        QTest::newRow("the other postal code") << 1 << "75016 PARIS 16" << 0 << " 75116";
        QTest::newRow("exact key, not a prefix") << 1 << "01000 BOURG" << 0 << "";
        QTest::newRow("name under another code") << 2 << "75001 PARIS 02" << 0 << "";
        QTest::newRow("no blank") << 2 << "ZUYTPEENE" << 0 << "";
    }
    // The detail returned has the item itself as its commune label, so a selected row always shows
    // back its own text.
    void selection()
    {
        QFETCH(int, mode);
        QFETCH(QString, item);
        QFETCH(int, rang);
        QFETCH(QString, insee);
        const auto d = selectionCommune(t, mode, item, rang);
        QCOMPARE(d.has_value(), !insee.isEmpty());
        if (d) {
            QCOMPARE((*d)[DetInsee], insee);
            QCOMPARE((*d)[DetCommune], item);
        }
    }

    // Every row a search lists names its own commune, whichever list it is looked up in.
    void everyListedRowReachable()
    {
        // The three prefixes cover a name under two codes (PA), the duplicate key (TH) and equal
        // names under different codes (ST).
        for (const QString& prefixe : {QStringLiteral("PA"), QStringLiteral("TH"), QStringLiteral("ST")}) {
            const QStringList items = rechercheParNom(t, prefixe).items;
            QSet<QString> vus;
            for (int i = 0; i < items.size(); ++i) {
                // rang counts equal rows above row i. For the two "62760 THIEVRES" rows this gives
                // 0 and then 1, and for "75016 PARIS 16" and "75116 PARIS 16" it gives 0 for each.
                const int rang = int(std::count(items.begin(), items.begin() + i, items.at(i)));
                const auto parCode = selectionCommune(t, 1, items.at(i), rang);
                const auto parNom = selectionCommune(t, 2, items.at(i), rang);
                QVERIFY(parCode && parNom);
                QCOMPARE(*parCode, *parNom);
                vus.insert((*parNom)[DetInsee] + (*parNom)[DetCommune]);
            }
            // If each of these pairs is distinct, equal row texts told apart only by rang were
            // resolved to different communes.
            QCOMPARE(vus.size(), items.size());
        }
    }

    // nettoieSaisieNom upper-cases the text and keeps letters, digits and blanks. Every other
    // character is dropped and recorded in refuses, upper-cased and listed once. In "l'ile-d-yeu"
    // the apostrophe and the first hyphen are recorded, and the second hyphen is not. ß is not
    // turned into SS. An emoji outside the BMP counts as one code point, not two UTF-16 units.
    void saisieNom_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("refuses");
        QTest::newRow("lower case") << "st jean 2"
                                    << "ST JEAN 2"
                                    << "";
        QTest::newRow("accent reported in upper case") << "é"
                                                       << ""
                                                       << "É";
        QTest::newRow("hyphen and apostrophe, each once") << "l'ile-d-yeu"
                                                          << "LILEDYEU"
                                                          << "'-";
        QTest::newRow("no expansion of ß") << "aß"
                                           << "A"
                                           << "ß";
        QTest::newRow("character outside the BMP, once") << "a\U0001F600"
                                                         << "A"
                                                         << "\U0001F600";
    }
    void saisieNom()
    {
        QFETCH(QString, typed);
        QFETCH(QString, texte);
        QFETCH(QString, refuses);
        const SaisieNom s = nettoieSaisieNom(typed);
        QCOMPARE(s.texte, texte);
        // refuses holds UCS-4 code points, so it is converted back with fromUcs4 before the
        // comparison.
        QCOMPARE(QString::fromUcs4(s.refuses.constData(), s.refuses.size()), refuses);
        QCOMPARE(messageCaractereRefuse(u'É'), QStringLiteral("Le caractere '' É '' n'est pas valide."));
    }

    // texteCopie writes one "label: value" line per detail field, joined by the given line end
    // with none after the last line. The fields that carry a leading blank show two blanks after
    // the colon. The two messages put an empty line between the sentence and the copied text.
    void copie()
    {
        const QString texte = texteCopie(detailDepuisCP(kBourgCP), QStringLiteral("\r\n"));
        QCOMPARE(texte, QStringLiteral("Commune: 01000 BOURG EN BRESSE\r\n"
                                       "Nom minuscule: Bourg-en-Bresse\r\n"
                                       "Département: 01 Ain\r\n"
                                       "Région: Auvergne-Rhône-Alpes\r\n"
                                       "Code région:  84\r\n"
                                       "N°INSEE:  01053\r\n"
                                       "Académie: Lyon\r\n"
                                       "Code académie:  10\r\n"
                                       "Zone vacances:  A\r\n"
                                       "Latitude: 46.20574\r\n"
                                       "Longitude: 5.2258"));
        QCOMPARE(messageCopieDonnees(QStringLiteral("T"), QStringLiteral("\r\n")),
                 QStringLiteral("Les données on été copiées dans le presse-papier.\r\n\r\nT"));
        QCOMPARE(messageCopieNom(QStringLiteral("T"), QStringLiteral("\r\n")),
                 QStringLiteral("Le nom de commune a été copiée dans le presse-papier.\r\n\r\nT"));
    }

    // The directory path is the first two characters of the department, a slash, then the name
    // lower-cased with accents removed and blanks turned into hyphens. Apostrophes and the œ
    // ligature are kept, and a 45-character name is not shortened. "974 La Réunion" therefore
    // gives "97".
    void annuaire_data()
    {
        QTest::addColumn<QString>("commune");
        QTest::addColumn<QString>("departement");
        QTest::addColumn<QString>("chemin");
        QTest::newRow("accents and apostrophe") << "Saint-André-d'Huiriat"
                                                << "01 Ain"
                                                << "01/saint-andre-d'huiriat";
        QTest::newRow("45 characters") << "Saint-Remy-en-Bouzemont-Saint-Genest-et-Isson"
                                       << "51 Marne"
                                       << "51/saint-remy-en-bouzemont-saint-genest-et-isson";
        QTest::newRow("blanks, capital accent") << "Île de Batz"
                                                << "29 Finistère"
                                                << "29/ile-de-batz";
        QTest::newRow("ligature kept") << "Œuilly"
                                       << "02 Aisne"
                                       << "02/œuilly";
        QTest::newRow("overseas department") << "Saint-Denis"
                                             << "974 La Réunion"
                                             << "97/saint-denis";
    }
    void annuaire()
    {
        QFETCH(QString, commune);
        QFETCH(QString, departement);
        QFETCH(QString, chemin);
        QCOMPARE(adresseAnnuaire(commune, departement), QString::fromLatin1(kSiteAnnuaire) + chemin);
    }

    // To the coordinates when the commune has them; otherwise to its name and postal code,
    // encoded, never to "." (a map of nowhere).
    void carte_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("destination");
        // With both coordinates present, the destination is built from the two coordinate fields,
        // percent-encoded.
        QTest::newRow("coordinates") << kBourgCP << "%20%20+%20%2046.20574%20%20+%20%20,%20%205.2258";
        QTest::newRow("none") << "59670 ZUYTPEENE§Zuytpeene§59 Nord§Hauts-de-France§32§59668§Lille§09§B§.§."
                              << "Zuytpeene%2059670";
        QTest::newRow("accent, apostrophe") << "01540 ST ANDRE D HUIRIAT§Saint-André-d'Huiriat§01 Ain§"
                                               "Auvergne-Rhône-Alpes§84§01340§Lyon§10§A§.§."
                                            << "Saint-Andr%C3%A9-d%27Huiriat%2001540";
        // Only the latitude is present here, which is not enough: the destination falls back to
        // the name and postal code, just as when both are missing.
        QTest::newRow("one value missing") << "98729 MOOREA MAIAO§Moorea-Maiao§987 Polynésie française§"
                                              "Polynésie française§.§98729§.§.§.§-17.5§."
                                           << "Moorea-Maiao%2098729";
        // A name-list record: key before $, then INSEE number, postal code and the other fields in
        // that list's order. It must give the same destination as the postal-code record of the
        // same commune.
        QTest::newRow("name list") << "ZUYTPEENE$59668§59670§59§Nord§Zuytpeene§32§Hauts-de-France§.§.§Lille§09§B"
                                   << "Zuytpeene%2059670";
    }
    void carte()
    {
        QFETCH(QString, record);
        QFETCH(QString, destination);
        // Only name-list records contain '$', which picks the decoder.
        const DetailCommune detail = record.contains(u'$') ? detailDepuisNom(record) : detailDepuisCP(record);
        QCOMPARE(adresseCarte(detail), QStringLiteral("https://www.google.com/maps/dir//") + destination);
    }

    // Each call writes a new file ending in .HTM in the given folder, so two calls give two
    // distinct paths, and the content is a fixed line ending in CRLF. A folder that does not exist
    // gives an empty path instead of an error.
    void fichierNavigateur()
    {
        QTemporaryDir dir;
        const QString a = creeFichierNavigateur(dir.path());
        const QString b = creeFichierNavigateur(dir.path());
        QVERIFY(!a.isEmpty());
        QVERIFY(a != b);
        QCOMPARE(QFileInfo(a).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
        QVERIFY(a.endsWith(QStringLiteral(".HTM")));
        QFile f(a);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("<HTML> <\\HTML>\r\n"));
        QCOMPARE(creeFichierNavigateur(dir.filePath(QStringLiteral("absent/folder"))), QString());
    }

    // The about text has six lines, and the first one states the count it is given.
    void aPropos()
    {
        const QStringList l = lignesAPropos(18);
        QCOMPARE(l.size(), 6);
        QCOMPARE(l.first(), QStringLiteral("18 codes postaux et noms de communes."));
        QCOMPARE(l.at(4), QStringLiteral("de  l ' Académie - Zone des vacances scolaires"));
    }

    // The shipped lists: the same communes in both, every key naming one commune.
    void shippedData()
    {
        CommuneTables s;
        // The lists built into the program are loaded here, not the fixtures, and must hold the
        // same number of communes.
        remplitTablesCP(s, ChargeRessource(QStringLiteral("LISTEPARCP"), 200));
        remplitTablesNom(s, ChargeRessource(QStringLiteral("LISTEPARNOM"), 201));
        QCOMPARE(s.TabNom.size(), s.TabCP.size());
        QVERIFY(s.TabCP.size() > 30000);
        QCOMPARE(s.TabCP.first(), kBourgCP);
        QCOMPARE(s.TabCleNom.first(), QStringLiteral("AAST"));
        QCOMPARE(s.TabCleNom.last(), QStringLiteral("ZUYTPEENE"));
        QStringList doubles;
        // The shipped postal-code keys must be in non-decreasing order with no key repeated. The
        // fixture deliberately repeats one key, but in the shipped data the two THIEVRES communes
        // have different postal codes.
        for (qsizetype i = 1; i < s.TabCleCP.size(); ++i) {
            QVERIFY(s.TabCleCP.at(i - 1) <= s.TabCleCP.at(i));
            if (s.TabCleCP.at(i - 1) == s.TabCleCP.at(i))
                doubles << s.TabCleCP.at(i);
        }
        QCOMPARE(doubles, QStringList{});
        const ResultatCommunes paris = rechercheParCode(s, QStringLiteral("750"));
        QCOMPARE(paris.items.first(), QStringLiteral("75001 PARIS 01"));
        QCOMPARE(paris.info, QString::number(paris.items.size()) + QStringLiteral(" communes trouvées."));
        QVERIFY(rechercheParCode(s, QStringLiteral("80190")).items.contains(QStringLiteral("80190 Y")));
        // Two communes of one name, told apart by their postal codes.
        const ResultatCommunes thievres = rechercheParNom(s, QStringLiteral("THIEVRES"));
        QCOMPARE(thievres.items, (QStringList{QStringLiteral("62760 THIEVRES"), QStringLiteral("80560 THIEVRES")}));
        // The second THIEVRES row is the first row with its own text, so rang 0 reaches it in both
        // modes.
        QCOMPARE(selectionCommune(s, 2, thievres.items.at(1), 0)->at(DetDepartement), QStringLiteral("80 Somme"));
        QCOMPARE(selectionCommune(s, 1, thievres.items.at(1), 0)->at(DetDepartement), QStringLiteral("80 Somme"));

        // The sorted keys are searched by halves: the same hits as the scan of every key.
        QVERIFY(s.clesCPTriees);
        // A copy with clesCPTriees cleared forces the scan of every key. The prefixes cover both
        // ends of the table ("000", "999"), a letter in the department ("2A0"), short codes and
        // full keys, including the one-letter name.
        CommuneTables parcourues = s;
        parcourues.clesCPTriees = false;
        for (const char* prefixe : {"010", "750", "988", "98890", "2A0", "000", "999", "62760 THIEVRES", "80190 Y"}) {
            const ResultatCommunes a = rechercheParCode(s, QString::fromLatin1(prefixe));
            const ResultatCommunes b = rechercheParCode(parcourues, QString::fromLatin1(prefixe));
            QCOMPARE(a.items, b.items);
            QCOMPARE(a.premier, b.premier);
        }
    }

    // Keys out of order are all scanned, and listed in table order.
    void parCodeClesDansLeDesordre()
    {
        // Three records whose keys are out of order, padded to eleven fields. remplitTablesCP must
        // notice the disorder and clear clesCPTriees, and the search then keeps table order, with
        // 75002 listed before 75001.
        CommuneTables u;
        remplitTablesCP(u, {QStringLiteral("75002 PARIS 02§a§b§c§d§e§f§g§h§i§j"), kBourgCP,
                            QStringLiteral("75001 PARIS 01§a§b§c§d§e§f§g§h§i§j")});
        QVERIFY(!u.clesCPTriees);
        QCOMPARE(rechercheParCode(u, QStringLiteral("750")).items,
                 (QStringList{QStringLiteral("75002 PARIS 02"), QStringLiteral("75001 PARIS 01")}));
    }
};

// Runs every slot of the class with the command-line arguments given and returns the QTest::qExec
// result, which is 0 when no test failed.
int runTestCommunes(int argc, char** argv)
{
    TestCommunes t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_communes.moc"
