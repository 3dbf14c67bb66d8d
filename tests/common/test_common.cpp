// Lexiparc — GPL-3.0-or-later.
// The shared text helpers, colours, paths, the options (read at start, stored) and the cascade.
#include "common/Cascade.h"
#include "common/Colors.h"
#include "common/RegleSaisie.h"
#include "common/Options.h"
#include "common/Paths.h"
#include "common/TextHelpers.h"
#include "platform/FakePlatform.h"

#include <QtTest>

// A Qt Test suite for the shared helpers: text folding and case, pasted-word checks, replacement,
// digit grouping, Windows-1252 conversion, colour numbers, option reading and storing, paths and
// the window cascade. Each `_data` slot builds a table of named rows, and the slot with the same
// name without `_data` runs once per row, taking the columns back with QFETCH. The option tests
// use a FakePlatform as the settings store. Its `settings` map, the `settingsCanRead` and
// `settingsCanWrite` flags and the `settingWrites` record let a test set up a saved state and see
// what was written back.
class TestCommon : public QObject {
    Q_OBJECT
private slots:
    void subAccents_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // Only lower-case accented letters fold to their base letter. The next row shows that É
        // stays, so "Éè" becomes "Ée", and that œ, æ, the curly apostrophe and the hyphen pass
        // through unchanged.
        QTest::newRow("fold table") << QStringLiteral("àäâçéèëêïîöôùüûÿ") << QStringLiteral("aaaceeeeiioouuuy");
        QTest::newRow("capitals, ligatures, signs unchanged")
            << QStringLiteral("Éè œæ’-'É") << QStringLiteral("Ée œæ’-'É");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("phrase") << QStringLiteral("à côté") << QStringLiteral("a cote");
    }
    void subAccents()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(SubAccents(in), out);
    }
    void subAccentsCount()
    {
        // The second argument keeps only that many characters of the folded text: "été" with 2
        // gives "et", and 0 gives an empty string.
        QCOMPARE(SubAccents(QStringLiteral("été"), 2), QStringLiteral("et"));
        QCOMPARE(SubAccents(QStringLiteral("été"), 0), QString());
    }

    // One character for one: the length of a typed word is the length of its upper case.
    void majuscules_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("accents") << QStringLiteral("fête noël") << QStringLiteral("FÊTE NOËL");
        // U+FB03 is one character whose full Unicode upper case is three letters, and ß would
        // become "SS". These rows require both to stay single, so the length stays the same.
        QTest::newRow("ligature ffi stays one character")
            << QStringLiteral("e\uFB03cace") << QStringLiteral("E\uFB03CACE");
        QTest::newRow("sharp s stays") << QStringLiteral("straße") << QStringLiteral("STRAßE");
        QTest::newRow("empty") << QString() << QString();
    }
    void majuscules()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(::majuscules(in), out);
        // Checks the length rule stated above on every row, not only on the ligature rows.
        QCOMPARE(::majuscules(in).size(), in.size());
    }

    // A text pasted into an A-to-Z box with room for `place` more characters: the word it
    // spells goes in whole, or nothing does.
    void texteColle_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("mot");  // empty: refused whole
        // Holds the code point of the first character the box refuses, or 0 when no character was
        // refused, even if the word was still turned down for its length or for being empty.
        QTest::addColumn<uint>("refuse");
        QTest::newRow("letters, case kept") << "ChAt" << 15 << "ChAt" << 0u;
        QTest::newRow("capital accent") << "Éléphant" << 15 << "Elephant" << 0u;
        QTest::newRow("œ") << "sœur" << 15 << "soeur" << 0u;
        QTest::newRow("capital ligatures") << "ŒilÆ" << 15 << "OEilAE" << 0u;
        QTest::newRow("compatibility letter") << "\uFB01n" << 15 << "fin" << 0u;
        QTest::newRow("blanks and line end at both ends") << " \tmaison\r\n" << 15 << "maison" << 0u;
        QTest::newRow("inner blank") << "chat noir" << 15 << QString() << uint(' ');
        QTest::newRow("digit") << "abc1" << 15 << QString() << uint('1');
        QTest::newRow("tab inside") << "a\tb" << 15 << QString() << uint('\t');
        // The emoji takes two UTF-16 units, but the refusal reports the whole code point 0x1F600
        // rather than half of a surrogate pair.
        QTest::newRow("character outside the BMP named once") << "a\U0001F600b" << 15 << QString() << 0x1F600u;
        // With room for only 2, "abcd-" is still reported for its '-'. The character check comes
        // first, so a bad character is named even when the text is too long anyway.
        QTest::newRow("refused character before the length") << "abcd-" << 2 << QString() << uint('-');
        QTest::newRow("fits exactly") << "abc" << 3 << "abc" << 0u;
        // "cœur" has four characters as typed but folds to "coeur", five letters, which is more
        // than place 4. It is refused whole, with refuse 0 because every character was acceptable.
        QTest::newRow("one too many, after folding") << "cœur" << 4 << QString() << 0u;
        // A place of -1 means no length limit.
        QTest::newRow("no limit") << "anticonstitutionnellement" << -1 << "anticonstitutionnellement" << 0u;
        // Blanks are trimmed from both ends, which leaves nothing, so there is no word and no
        // refused character.
        QTest::newRow("only blanks") << "   " << 15 << QString() << 0u;
    }
    void texteColle()
    {
        QFETCH(QString, texte);
        QFETCH(int, place);
        QFETCH(QString, mot);
        QFETCH(uint, refuse);
        // lettreAZ is passed in as the rule deciding which characters the box takes.
        const TexteColle r = ::texteColle(texte, lettreAZ, place);
        QCOMPARE(r.mot.value_or(QString()), mot);
        // A refusal must give an empty optional, not a present empty string.
        QCOMPARE(r.mot.has_value(), !mot.isEmpty());
        QCOMPARE(uint(r.refuse), refuse);
    }

    void changeCaractere_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("out");
        QTest::newRow("every occurrence") << "A?B?C"
                                          << "?"
                                          << ""
                                          << "ABC";
        // Matches are taken left to right without overlap: in "aaaa", "aa" matches at 0 and 2,
        // giving "bb".
        QTest::newRow("no overlap, left to right") << "aaaa"
                                                   << "aa"
                                                   << "b"
                                                   << "bb";
        QTest::newRow("exact case") << "Saint saint"
                                    << "saint"
                                    << "st"
                                    << "Saint st";
        // An empty search string changes nothing.
        QTest::newRow("empty search") << "abc"
                                      << ""
                                      << "x"
                                      << "abc";
        // A text made only of blanks comes back unchanged even though it contains the search
        // string. Compare the last row, where blanks inside words are replaced.
        QTest::newRow("blank text") << "   "
                                    << " "
                                    << "-"
                                    << "   ";
        QTest::newRow("empty text") << ""
                                    << "a"
                                    << "b"
                                    << "";
        QTest::newRow("blanks to hyphens") << "le puy en velay"
                                           << " "
                                           << "-"
                                           << "le-puy-en-velay";
    }
    void changeCaractere()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, out);
        QCOMPARE(sChangeCaractere(text, from, to), out);
    }

    void groups_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0";
        QTest::newRow("three digits") << qint64(999) << "999";
        // Digits are grouped in threes from the right, separated by a space: 406146 gives "406
        // 146". A minus sign stays in front of the first group.
        QTest::newRow("four digits") << qint64(1000) << "1 000";
        QTest::newRow("six digits") << qint64(406146) << "406 146";
        QTest::newRow("seven digits") << qint64(1234567) << "1 234 567";
        QTest::newRow("negative") << qint64(-510000) << "-510 000";
    }
    void groups()
    {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QCOMPARE(nombreEnGroupes(n), text);
    }

    void windows1252()
    {
        const QByteArray bytes("\x80\x92\x9c\xa7\xa3\xe9\x81", 7);
        const QString text = fromWindows1252(bytes);
        // Byte 0x81 has no Windows-1252 character, so it maps to U+0081. The next line checks that
        // it converts back to the same byte, so the round trip is exact.
        QCOMPARE(text, QString::fromUtf8("€’œ§£é") + QChar(0x81));
        QCOMPARE(toWindows1252(text), bytes);
    }

    // Many texts at once: the same strings as one by one, each changed on its own, and one
    // kept after the others are gone still safe to change.
    void windows1252List()
    {
        // `c` is an empty array and `a` is listed twice, covering empty input and repeated input
        // in one call.
        const QByteArray a("CHIEN"), b("\x80\xe9t\xe9", 4), c;
        const std::vector<QByteArrayView> texts{a, b, c, a};
        QStringList list = fromWindows1252(texts);
        QCOMPARE(list, QStringList({"CHIEN", QString::fromUtf8("€été"), "", "CHIEN"}));
        // Each string must end with a terminating zero after its last character, as a normal
        // QString does.
        for (const QString& s : list)
            QCOMPARE(s.utf16()[s.size()], u'\0');
        // Copying the list and then changing elements in either the copy or the original must
        // leave the other untouched. This checks that each string detaches on its own.
        QStringList copy = list;
        copy[0] += u'S';
        copy[1].replace(0, 1, u'x');
        list[3].prepend(u'N');
        QCOMPARE(list, QStringList({"CHIEN", QString::fromUtf8("€été"), "", "NCHIEN"}));
        QCOMPARE(copy, QStringList({"CHIENS", QString::fromUtf8("xété"), "", "CHIEN"}));

        // Takes one string out of a temporary list that is destroyed at once, then grows and
        // squeezes it, to show that the kept string is independent of the list.
        QString kept = fromWindows1252(texts).at(1);
        for (int i = 0; i < 40; ++i)
            kept += u'Z';
        kept.squeeze();
        QCOMPARE(kept, QString::fromUtf8("€été") + QString(40, u'Z'));
        // No input texts give an empty list.
        QVERIFY(fromWindows1252(std::vector<QByteArrayView>()).isEmpty());
    }

    void colors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("number");
        // "&H" reads hexadecimal, "&O" reads octal and a bare number reads decimal. The prefix is
        // case-insensitive, and one trailing '&' is accepted.
        QTest::newRow("hex white") << "&HFFFFFF" << true << 16777215;
        QTest::newRow("decimal white") << "16777215" << true << 16777215;
        QTest::newRow("hex grey, lower case prefix") << "&he0e0e0" << true << 14737632;
        QTest::newRow("hex with trailing &") << "&H404040&" << true << 0x404040;
        QTest::newRow("octal") << "&O777" << true << 511;
        // Eight hex digits are read as a signed 32-bit value, so FFFFFFFF is -1. Anything wider
        // than 32 bits, in hex or octal, is refused.
        QTest::newRow("eight hex digits are signed") << "&HFFFFFFFF" << true << -1;
        QTest::newRow("nine hex digits") << "&H100000000" << false << 0;
        QTest::newRow("octal beyond 32 bits") << "&O40000000000" << false << 0;
        QTest::newRow("not octal") << "&O8" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("junk") << "blanc" << false << 0;
    }
    void colors()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, number);
        const auto n = colorNumber(text);
        QCOMPARE(n.has_value(), valid);
        if (valid)
            QCOMPARE(*n, number);
    }
    void colorLayout()
    {
        // Blue in the high byte.
        QCOMPARE(colorFromNumber(0x0000FF), QColor(255, 0, 0));
        // The low byte is red and the high byte is blue, so 0xFF0000 is pure blue, and (0x12,
        // 0x34, 0x56) gives 0x563412.
        QCOMPARE(colorFromNumber(0xFF0000), QColor(0, 0, 255));
        QCOMPARE(numberFromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
    }

    void loadOption_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // A load option is valid only from 0 to 255, and anything else reads as 0. Decimals are
        // rounded ("0.6" gives 1), exponents are read, and a comma is not a decimal mark. Hex and
        // octal follow the colour syntax, so "&H100" (256) and "&HFFFFFFFF" (-1) both fall to 0.
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("255") << "255" << 255;
        QTest::newRow("256") << "256" << 0;
        QTest::newRow("negative") << "-1" << 0;
        QTest::newRow("junk") << "oui" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("rounded") << "0.6" << 1;
        QTest::newRow("exponent") << "1e0" << 1;
        QTest::newRow("comma") << "1,0" << 0;
        QTest::newRow("hexadecimal") << "&H1" << 1;
        QTest::newRow("hexadecimal 255") << "&hFF&" << 255;
        QTest::newRow("octal") << "&O17" << 15;
        QTest::newRow("hexadecimal too big") << "&H100" << 0;
        QTest::newRow("negative hexadecimal") << "&HFFFFFFFF" << 0;
        QTest::newRow("bad hexadecimal") << "&HG" << 0;
    }
    void loadOption()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(int(lireOptionChargement(text)), value);
    }

    // Without a home folder there is no settings file: the messages say why instead of a path.
    void settingsMessagesWithoutAFile()
    {
        // The first argument is put where the message breaks lines. An empty path puts the reason,
        // HOME not set, where the file name would go.
        QCOMPARE(messageOptionsNonEnregistrees(QStringLiteral("|"), QString()),
                 QStringLiteral("Les options n'ont pas pu être enregistrées dans le fichier|(aucun dossier personnel : "
                                "HOME n'est pas défini)|Elles restent en vigueur jusqu'à la fermeture du programme."));
        QVERIFY(messageOptionsNonLues(QStringLiteral("|"), QString()).contains(QStringLiteral("|(aucun dossier")));
    }

    // The start: a first run (no "ChargeAnag", or settings that cannot be read) sets the
    // defaults and writes them when it can; otherwise the four keys are taken as they read.
    void readingAtStart_data()
    {
        QTest::addColumn<QStringList>("saved");  // ChargeAnag, ChargeSyno, CouleurMDI, CouleurBar; "-" absent
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QStringList>("options");  // the four options in memory afterwards
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<QString>("message");  // none, read or write
        const QStringList none{"-", "-", "-", "-"};
        const QStringList defaults{"1", "1", "&HFFFFFF", "&HE0E0E0"};
        QTest::newRow("nothing saved") << none << true << true << defaults << true << "none";
        // At start the two load options go through the same reading as loadOption ("&H1" gives 1),
        // while the colours are kept as raw text, even "x".
        QTest::newRow("read as they are") << QStringList{"0", "&H1", "255", "x"} << true << true
                                          << QStringList{"0", "1", "255", "x"} << false << "none";
        // An empty ChargeAnag counts as absent, so the run is a first run and the other saved keys
        // are ignored in favour of the defaults.
        QTest::newRow("empty ChargeAnag")
            << QStringList{"", "0", "1", "2"} << true << true << defaults << true << "none";
        // Settings that cannot be read also lead to the defaults. Because the expected message is
        // "read", the check below expects no writes, so the stored file is left as it was.
        QTest::newRow("unreadable") << QStringList{"0", "0", "1", "2"} << false << true << defaults << true << "read";
        QTest::newRow("unwritable") << none << true << false << defaults << true << "write";
    }
    void readingAtStart()
    {
        QFETCH(QStringList, saved);
        QFETCH(bool, readable);
        QFETCH(bool, writable);
        QFETCH(QStringList, options);
        QFETCH(bool, firstRun);
        QFETCH(QString, message);
        const QStringList keys{"ChargeAnag", "ChargeSyno", "CouleurMDI", "CouleurBar"};
        FakePlatform store;
        for (int i = 0; i < 4; ++i)
            if (saved[i] != u"-")
                store.settings[keys[i]] = saved[i];
        store.settingsCanRead = readable;
        store.settingsCanWrite = writable;
        Module m;
        // The expected messages are built below with the same SautLigne, so the line break chosen
        // here must match.
        m.SautLigne = QStringLiteral("\r\n");
        const LectureOptions lues = litOptions(m, store);
        QCOMPARE((QStringList{QString::number(m.OptChargeAnag), QString::number(m.OptChargeSyno), m.OptCouleurMDI,
                              m.OptCouleurBar}),
                 options);
        QCOMPARE(lues.premierLancement, firstRun);
        // Defaults are written back only on a first run that produced no message, that is, when
        // the settings were readable and writable.
        const bool written = firstRun && message == u"none";
        const QStringList writes{"ChargeAnag=1", "ChargeSyno=1", "CouleurMDI=&HFFFFFF", "CouleurBar=&HE0E0E0"};
        QCOMPARE(store.settingWrites, written ? writes : QStringList{});
        // The messages are expected to name this settings file path.
        const QString where = QStringLiteral("/home/joueur/.config/LXPC.ini");
        QCOMPARE(lues.message, message == u"read"    ? messageOptionsNonLues(m.SautLigne, where)
                               : message == u"write" ? messageOptionsNonEnregistrees(m.SautLigne, where)
                                                     : QString());
    }

    // Stored in the order of the keys, as they are in memory; the defaults button's colours are
    // decimal; a colour that is no number reads as the default.
    void storingAndDefaults()
    {
        FakePlatform store;
        Module m;
        m.OptChargeAnag = 0;
        m.OptChargeSyno = 1;
        m.OptCouleurMDI = QStringLiteral("&HFF");
        // Sets both colours to their defaults as decimal text, replacing the "&HFF" set just
        // before.
        metCouleursParDefaut(m);
        QCOMPARE(m.OptCouleurMDI, QStringLiteral("16777215"));
        QCOMPARE(m.OptCouleurBar, QStringLiteral("14737632"));
        m.OptCouleurBar = QStringLiteral("&H123456");
        // An empty string means success. settingWrites records each key=value in key order, with
        // the colour text stored exactly as it is in memory.
        QCOMPARE(enregistreOptions(m, store), QString());
        QCOMPARE(store.settingWrites,
                 (QStringList{"ChargeAnag=0", "ChargeSyno=1", "CouleurMDI=16777215", "CouleurBar=&H123456"}));
        // When the write fails, the same call returns the "not saved" message instead of an empty
        // string.
        store.settingsCanWrite = false;
        QVERIFY(enregistreOptions(m, store).startsWith(u"Les options n'ont pas pu être enregistrées"));

        // couleurMDI and couleurBar read the stored text as a colour number. Text that is not a
        // number, such as "blanc", or that is empty falls back to 0xFFFFFF and 0xE0E0E0
        // respectively.
        QCOMPARE(couleurMDI(m), 0xFFFFFF);
        QCOMPARE(couleurBar(m), 0x123456);
        m.OptCouleurMDI = QStringLiteral("blanc");
        m.OptCouleurBar.clear();
        QCOMPARE(couleurMDI(m), 0xFFFFFF);
        QCOMPARE(couleurBar(m), 0xE0E0E0);
    }

    void paths()
    {
        // A separator is added only when one is missing, so the root "/" and a path that already
        // ends in "/" stay as they are.
        QCOMPARE(cheminAvecSeparateur(QStringLiteral("/")), QStringLiteral("/"));
        QCOMPARE(cheminAvecSeparateur(QStringLiteral("/opt/lexiparc")), QStringLiteral("/opt/lexiparc/"));
        QCOMPARE(cheminAvecSeparateur(QStringLiteral("/opt/lexiparc/")), QStringLiteral("/opt/lexiparc/"));
        // The definitions file is the folder, then "definitions", the version text and ".ret".
        QCOMPARE(fichierDefinitions(QStringLiteral("/opt/lexiparc/"), QStringLiteral("1.20")),
                 QStringLiteral("/opt/lexiparc/definitions1.20.ret"));
    }

    void cascade()
    {
        Module m;
        QList<int> seen;
        // Each call moves the next window 600 further down and to the right. The seventh call,
        // after 3600, wraps back to 600.
        for (int i = 0; i < 7; ++i) {
            PositionFenetreSuivante(m);
            QCOMPARE(m.PosHaut, m.PosGauche);
            seen << m.PosGauche;
        }
        QCOMPARE(seen, (QList<int>{600, 1200, 1800, 2400, 3000, 3600, 600}));
        // A left position set to 700, off the 600 steps, is still 700 after the next call.
        m.PosGauche = 700;
        PositionFenetreSuivante(m);
        QCOMPARE(int(m.PosGauche), 700);
    }
};

// Runs all the slots without creating a QApplication. The .moc include is needed because this
// Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestCommon)
#include "test_common.moc"
