// Lexiparc — GPL-3.0-or-later.
// The shipped commune lists: both orders hold the same records, as many as CommuneCounts.h
// states, and they follow the current official list of communes.
#include "data/CommuneCounts.h"
#include "data/Resources.h"

#include <QHash>
#include <QtTest>

// The postal-code list is loaded once and indexed two ways: by an "INSEE postal" key to its
// record, and by the set of INSEE codes. Each slot checks one property of the shipped list against
// these.
class TestShippedCommunes : public QObject {
    Q_OBJECT
    QStringList cp_;
    QHash<QString, QString> parCle_;  // "INSEE postal" -> record of LISTEPARCP
    QSet<QString> insee_;

private slots:
    void initTestCase()
    {
        // Every record is split on "§" here, so a malformed record fails in initTestCase before
        // any other slot runs.
        cp_ = ChargeRessource(QStringLiteral("LISTEPARCP"), 200);
        for (const QString& r : cp_) {
            const QStringList f = r.split(u'§');
            // A postal-code record has exactly 11 fields. Field 0 begins with the five-digit
            // postal code, field 1 is the commune's name, field 5 is its INSEE code, and fields 9
            // and 10 are latitude and longitude.
            QCOMPARE(f.size(), 11);
            // For "75116 PARIS 16§Paris 16e Arrondissement§…§75116§…" the key is "75116 75116".
            parCle_.insert(f[5] + u' ' + f[0].left(5), r);
            insee_.insert(f[5]);
        }
        // QHash::insert replaces an existing key, so equal sizes prove that no two records share
        // an INSEE and postal pair.
        QCOMPARE(parCle_.size(), cp_.size());  // one record per commune and postal code
    }

    void bothListsHoldTheSameRecords()
    {
        const QStringList nom = ChargeRessource(QStringLiteral("LISTEPARNOM"), 201);
        // Both lists must hold the count stated in CommuneCounts.h.
        QCOMPARE(cp_.size(), qsizetype(CommuneCounts::kNbEnregistrements));
        QCOMPARE(nom.size(), cp_.size());
        // The postal-code list must be sorted by its whole first field under QString comparison;
        // ties are allowed.
        for (qsizetype i = 1; i < cp_.size(); ++i)
            QVERIFY2(cp_[i - 1].section(u'§', 0, 0) <= cp_[i].section(u'§', 0, 0), qPrintable(cp_[i]));
        // Each name record laid out as a postal-code record, the key rebuilt into field 1.
        QStringList depuisNom;
        for (const QString& r : nom) {
            // A name record holds its key before "$" and 12 "§" fields after it. The key becomes
            // the text after the postal code in the rebuilt field 0.
            const qsizetype dollar = r.indexOf(u'$');
            // The check needs a "$" with a non-empty key before it.
            QVERIFY2(dollar > 0, qPrintable(r));
            const QStringList f = r.mid(dollar + 1).split(u'§');
            QCOMPARE(f.size(), 12);
            // In a name record, f[0] is the INSEE code, f[1] the postal code, f[4] the name, and
            // f[7] and f[8] the coordinates. Here they are put back in the order of a postal-code
            // record.
            depuisNom << QStringList{f[1] + u' ' + r.left(dollar),
                                     f[4],
                                     f[2] + u' ' + f[3],
                                     f[6],
                                     f[5],
                                     f[0],
                                     f[9],
                                     f[10],
                                     f[11],
                                     f[7],
                                     f[8]}
                             .join(u'§');
        }
        // The two files keep different orders, so both sides are sorted before comparing them as
        // whole lists.
        QStringList depuisCp = cp_;
        depuisCp.sort();
        depuisNom.sort();
        QCOMPARE(depuisNom, depuisCp);
    }

    void currentCommunes_data()
    {
        QTest::addColumn<QString>("insee");
        QTest::addColumn<QString>("postal");
        QTest::addColumn<QString>("name");
        // Columns are INSEE code, postal code and name. A commune with two postal codes, such as
        // Paris 16e, needs one row per code.
        QTest::newRow("Paris 16e, first code") << "75116"
                                               << "75016"
                                               << "Paris 16e Arrondissement";
        QTest::newRow("Paris 16e, second code") << "75116"
                                                << "75116"
                                                << "Paris 16e Arrondissement";
        QTest::newRow("Marseille 16e") << "13216"
                                       << "13016"
                                       << "Marseille 16e Arrondissement";
        QTest::newRow("Lyon 9e") << "69389"
                                 << "69009"
                                 << "Lyon 9e Arrondissement";
        QTest::newRow("new code") << "12218"
                                  << "12320"
                                  << "Conques-en-Rouergue";
        QTest::newRow("new code, one") << "14581"
                                       << "14240"
                                       << "Aurseulles";
        QTest::newRow("new code, other") << "14581"
                                         << "14250"
                                         << "Aurseulles";
        QTest::newRow("new code 49") << "49126"
                                     << "49270"
                                     << "Orée d'Anjou";
        QTest::newRow("new code 69") << "69114"
                                     << "69400"
                                     << "Porte des Pierres Dorées";
        QTest::newRow("restored") << "15031"
                                  << "15170"
                                  << "Celles";
        QTest::newRow("restored 2") << "15035"
                                    << "15170"
                                    << "Chalinargues";
        QTest::newRow("restored 3") << "15047"
                                    << "15300"
                                    << "Chavagnac";
        QTest::newRow("restored 4") << "15171"
                                    << "15170"
                                    << "Sainte-Anastasie";
        QTest::newRow("renamed") << "02589"
                                 << "02000"
                                 << "Pargny-et-Filain";
        QTest::newRow("code of an absorbed commune") << "93066"
                                                     << "93380"
                                                     << "Saint-Denis";
        QTest::newRow("Saint-Barthélemy") << "97701"
                                          << "97133"
                                          << "Saint-Barthélemy";
        QTest::newRow("Saint-Martin") << "97801"
                                      << "97150"
                                      << "Saint-Martin";
        QTest::newRow("French Polynesia") << "98729"
                                          << "98728"
                                          << "Moorea-Maiao";
        QTest::newRow("Wallis and Futuna") << "98613"
                                           << "98600"
                                           << "Uvea";
        QTest::newRow("New Caledonia") << "98821"
                                       << "98889"
                                       << "Païta";
    }
    void currentCommunes()
    {
        QFETCH(QString, insee);
        QFETCH(QString, postal);
        QFETCH(QString, name);
        // QHash::value gives an empty string for a missing key, and the message then shows the key
        // that was looked up.
        const QString r = parCle_.value(insee + u' ' + postal);
        QVERIFY2(!r.isEmpty(), qPrintable(insee + u' ' + postal));
        // Field 1 holds the commune's name.
        QCOMPARE(r.section(u'§', 1, 1), name);
    }

    // Communes merged into others, pairs the postal service no longer uses, and the cities
    // divided into arrondissements (listed through their arrondissements only).
    void formerCommunesAbsent_data()
    {
        QTest::addColumn<QString>("insee");
        QTest::addColumn<QString>("postal");  // empty: no record of that commune at all
        QTest::newRow("merged into Saint-Denis") << "93059"
                                                 << "";
        QTest::newRow("old code of Conques-en-Rouergue") << "12076"
                                                         << "";
        QTest::newRow("old code of Aurseulles") << "14011"
                                                << "";
        QTest::newRow("old code of Orée d'Anjou") << "49069"
                                                  << "";
        QTest::newRow("old code of Porte des Pierres Dorées") << "69159"
                                                              << "";
        QTest::newRow("merged into Verdun-Ciel") << "71131"
                                                 << "";
        QTest::newRow("Paris") << "75056"
                               << "";
        QTest::newRow("Marseille") << "13055"
                                   << "";
        QTest::newRow("Lyon") << "69123"
                              << "";
        QTest::newRow("Issy-les-Moulineaux under a Paris code") << "92040"
                                                                << "75015";
        QTest::newRow("Boulogne-Billancourt under a Paris code") << "92012"
                                                                 << "75016";
    }
    void formerCommunesAbsent()
    {
        QFETCH(QString, insee);
        QFETCH(QString, postal);
        // An empty postal code means the INSEE code must not appear in any record. Otherwise only
        // that one INSEE and postal pair must be absent.
        if (postal.isEmpty())
            QVERIFY2(!insee_.contains(insee), qPrintable(insee));
        else
            QVERIFY2(!parCle_.contains(insee + u' ' + postal), qPrintable(insee + u' ' + postal));
    }

    // Every municipal arrondissement has coordinates inside its city's bounding box: its own place,
    // or its city's (Paris).
    void arrondissementsLieInTheirCity_data()
    {
        QTest::addColumn<int>("first");  // INSEE code of the 1st arrondissement
        QTest::addColumn<int>("count");
        QTest::addColumn<QRectF>("box");  // longitude as x, latitude as y
        // Each row gives the first arrondissement's INSEE code and how many consecutive codes
        // follow: Paris runs from 75101 to 75120.
        QTest::newRow("Paris") << 75101 << 20 << QRectF(QPointF(2.224, 48.815), QPointF(2.470, 48.903));
        QTest::newRow("Lyon") << 69381 << 9 << QRectF(QPointF(4.771, 45.707), QPointF(4.899, 45.809));
        QTest::newRow("Marseille") << 13201 << 16 << QRectF(QPointF(5.228, 43.169), QPointF(5.533, 43.392));
    }
    void arrondissementsLieInTheirCity()
    {
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(QRectF, box);
        for (int code = first; code < first + count; ++code) {
            int seen = 0;
            for (const QString& r : cp_) {
                const QStringList f = r.split(u'§');
                // Matching is on field 5, the INSEE code, so an arrondissement with several postal
                // codes is checked once for each of its records.
                if (f[5] != QString::number(code))
                    continue;
                ++seen;
                bool latOk = false, lonOk = false;
                const QPointF p(f[10].toDouble(&lonOk), f[9].toDouble(&latOk));
                QVERIFY2(latOk && lonOk && box.contains(p), qPrintable(r));
            }
            // Each arrondissement code must have at least one record; otherwise the loop above
            // would pass without checking anything.
            QVERIFY2(seen > 0, qPrintable(QString::number(code)));
        }
    }

    // Every field of a few records: department, region, académie and zone of the kinds of place.
    void wholeRecords_data()
    {
        QTest::addColumn<QString>("record");
        // "." marks a field with no value, as in the overseas records and the records whose
        // coordinates were left out.
        QTest::newRow("arrondissement") << QStringLiteral(
            "75116 PARIS 16§Paris 16e Arrondissement§75 Paris§Île-de-France§11§75116§Paris§01§C§48.85341§2.3488");
        QTest::newRow("new commune, former place")
            << QStringLiteral("12320 CONQUES EN ROUERGUE§Conques-en-Rouergue§12 "
                              "Aveyron§Occitanie§76§12218§Toulouse§16§C§44.54742§2.41322");
        QTest::newRow("overseas collectivity") << QStringLiteral(
            "97133 ST BARTHELEMY§Saint-Barthélemy§977 Saint-Barthélemy§Saint-Barthélemy§.§97701§Guadeloupe§32§.§"
            "17.89618§-62.84978");
        QTest::newRow("vice-rectorat") << QStringLiteral(
            "98800 NOUMEA§Nouméa§988 Nouvelle-Calédonie§Nouvelle-Calédonie§.§98818§Nouvelle-Calédonie§40§.§"
            "-22.27407§166.44884");
        // The place of another village filed under the commune's code is left out.
        QTest::newRow("misplaced, 85 km off") << QStringLiteral(
            "40390 STE MARIE DE GOSSE§Sainte-Marie-de-Gosse§40 Landes§Nouvelle-Aquitaine§75§40271§Bordeaux§04§A§.§.");
        QTest::newRow("misplaced, south of Grenoble")
            << QStringLiteral("38270 ST BARTHELEMY BEAUREPAIRE§Saint-Barthélemy§38 "
                              "Isère§Auvergne-Rhône-Alpes§84§38363§Grenoble§08§A§.§.");
        QTest::newRow("misplaced, 39 km off")
            << QStringLiteral("71600 VITRY EN CHAROLLAIS§Vitry-en-Charollais§71 "
                              "Saône-et-Loire§Bourgogne-Franche-Comté§27§71588§Dijon§07§A§.§.");
        // Keyed by the current name where the routing name names another place.
        QTest::newRow("former commune as routing name") << QStringLiteral(
            "01350 CULOZ BEON§Culoz-Béon§01 Ain§Auvergne-Rhône-Alpes§84§01138§Lyon§10§A§45.84886§5.78537");
        QTest::newRow("placeholder as routing name")
            << QStringLiteral("28290 VALD YERRE§Vald'Yerre§28 Eure-et-Loir§Centre-Val de "
                              "Loire§24§28012§Orléans-Tours§18§B§48.09768§1.12851");
        QTest::newRow("no académie") << QStringLiteral(
            "98799 ILE DE CLIPPERTON§Île de Clipperton§989 Île de Clipperton§Île de Clipperton§.§98901§.§.§.§.§.");
    }
    void wholeRecords()
    {
        QFETCH(QString, record);
        // The key is rebuilt from the expected record (INSEE field 5, then its first five
        // characters), and all eleven fields must match the shipped record exactly.
        QCOMPARE(parCle_.value(record.section(u'§', 5, 5) + u' ' + record.left(5)), record);
    }
};

QTEST_APPLESS_MAIN(TestShippedCommunes)
#include "test_shipped_communes.moc"
