// Lexiparc — GPL-3.0-or-later.
// The definitions file reader and the dictionary lookup, on small files.
#include "common/Module.h"
#include "common/Paths.h"
#include "common/RuntimeError.h"
#include "common/TextHelpers.h"
#include "data/DataCounts.h"
#include "data/Records.h"
#include "data/Resources.h"
#include "data/WordData.h"
#include "tools/dictionary/RechercheDico.h"
#include "tools/dictionary/GetIni.h"
#include "tools/dictionary/TextesDico.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kData = QStringLiteral(LEXIPARC_TEST_DATA "/dictionary/");

int openFiles()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System).size());
}
}

// Qt Test case for the definitions reader and the dictionary lookup. Qt runs the private slots in
// declaration order, so initTestCase fills dico_ before any lookup. Each `_data` slot feeds its
// same-named test one row at a time. dir_ lives for the whole run, so every call to write() reuses
// the same scratch file.
class TestDictionary : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Word list read from the test data's DICO file. It is handed to every lookup, and the word at
    // position i owns key i of the definitions file. For example, CHAT is fourth, which is why
    // fileStates reads key 4.
    QStringList dico_;

    // Truncates and rewrites the one file f.ret in dir_, so each call replaces what the previous
    // call wrote, and the same path can be reread after a change. Failing to open the file aborts
    // the whole run through qFatal rather than failing one test.
    QString write(const QByteArray& bytes)
    {
        const QString path = dir_.filePath(QStringLiteral("f.ret"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the test file");
        f.write(bytes);
        return path;
    }
    // Builds the request in aggregate order: word list, definitions file, word, limit of 12, CRLF
    // as the line separator, variant. By default it reads the shipped test file. The limit of 12
    // is the one named in the expected text for ABRACADABRANTE (14 letters).
    ResultatDico lookup(const QString& word, VarianteRecherche v = VarianteRecherche::Dictionnaire,
                        const QString& file = kData + QStringLiteral("definitions.ret"))
    {
        return ChercheDefinition({dico_, file, word, 12, QStringLiteral("\r\n"), v});
    }

private slots:
    // Runs once before every other slot. It checks that the scratch folder exists and loads the
    // list that all lookups depend on.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QFile f(kData + QStringLiteral("DICO"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        dico_ = splitRecords(f.readAll());
        // The count has to follow any change to DICO. The lookup rows rely on these 16 words and
        // their positions.
        QCOMPARE(dico_.size(), 16);
    }

    // ---- the reader ----
    void getIni_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Key 12 sits before key 1, so a search for "1" that matched on prefix alone would stop on
        // "12 = douze". The reader returns the line from the = sign onward.
        const QByteArray twelveFirst = "[Cont]\r\n12 = douze\r\n1 = un\r\n";
        QTest::newRow("key 12 before key 1") << twelveFirst << "Cont"
                                             << "1"
                                             << "= un";
        QTest::newRow("key 12 itself") << twelveFirst << "Cont"
                                       << "12"
                                       << "= douze";
        // Blanks before the key and after the value are dropped, but blanks after the = are kept.
        // The string literal is split before "def" because a hex escape would otherwise swallow
        // the following hex digits. The lone bytes are not UTF-8, so they are read as
        // Windows-1252.
        QTest::newRow("blanks around the line and the =") << QByteArray("[Cont]\r\n   7    =  NOT\xa3n\xa7"
                                                                        "def   \r\n")
                                                          << "Cont"
                                                          << "7" << QString::fromUtf8("=  NOT£n§def");
        // Only the first = separates key from value. Later ones stay in the value.
        QTest::newRow("first = of the line") << QByteArray("[Cont]\r\n3 = a=b\r\n") << "Cont"
                                             << "3"
                                             << "= a=b";
        // Header matching ignores case and the blanks around the brackets.
        QTest::newRow("lower-case header with blanks") << QByteArray("  [cont]  \r\n5 = cinq\r\n") << "Cont"
                                                       << "5"
                                                       << "= cinq";
        // Text after the closing bracket does not stop the header from matching.
        QTest::newRow("header with text after it") << QByteArray("[CONT] words\r\n5 = cinq\r\n") << "Cont"
                                                   << "5"
                                                   << "= cinq";
        // Keys with letters are searched line by line, keys of digits by their occurrences.
        QTest::newRow("letter key x12 before x1") << QByteArray("[Cont]\r\nx12 = douze\r\n  X1  = un\r\n") << "Cont"
                                                  << "x1"
                                                  << "= un";
        // For a letter key, a line starting with [ ends the section, so "b" under [Autre] is not
        // found.
        QTest::newRow("letter key after a [ line")
            << QByteArray("[Cont]\r\na = un\r\n[Autre]\r\nb = deux\r\n") << "Cont"
            << "b"
            << "";
        QTest::newRow("letter key before the header") << QByteArray("b = avant\r\n[Cont]\r\nc = c\r\n") << "Cont"
                                                      << "b"
                                                      << "";
        // Only a key at the start of a line counts. "7 = x" inside key 1's value must be skipped,
        // giving "= sept".
        QTest::newRow("digit key inside a value") << QByteArray("[Cont]\r\n1 = vu 7 = x\r\n7 = sept\r\n") << "Cont"
                                                  << "7"
                                                  << "= sept";
        // A [ inside a value, rather than at the start of a line, does not end the section.
        QTest::newRow("[ inside a value") << QByteArray("[Cont]\r\n1 = a [b]\r\n2 = deux\r\n") << "Cont"
                                          << "2"
                                          << "= deux";
        // Both the section name and the letters of the key are compared without case.
        QTest::newRow("key letters ignore case") << QByteArray("[S]\r\nClef = v\r\n") << "s"
                                                 << "cLEF"
                                                 << "= v";
        // A missing section or key gives an empty string rather than an error. The rows down to
        // "empty file" test this.
        QTest::newRow("header missing") << QByteArray("5 = cinq\r\n") << "Cont"
                                        << "5"
                                        << "";
        QTest::newRow("key before the header") << QByteArray("5 = avant\r\n[Cont]\r\n6 = six\r\n") << "Cont"
                                               << "5"
                                               << "";
        QTest::newRow("a [ line ends the section")
            << QByteArray("[Cont]\r\n1 = un\r\n  [Autre]\r\n5 = cinq\r\n") << "Cont"
            << "5"
            << "";
        QTest::newRow("other section first") << QByteArray("[Autre]\r\n5 = faux\r\n[Cont]\r\n5 = cinq\r\n") << "Cont"
                                             << "5"
                                             << "= cinq";
        QTest::newRow("key without =") << QByteArray("[Cont]\r\n5 cinq\r\n5 = cinq\r\n") << "Cont"
                                       << "5"
                                       << "= cinq";
        QTest::newRow("key absent") << QByteArray("[Cont]\r\n1 = un\r\n") << "Cont"
                                    << "0"
                                    << "";
        QTest::newRow("empty file") << QByteArray() << "Cont"
                                    << "1"
                                    << "";
        // A cut last line that belongs to another key does not matter. Compare "key's last line
        // cut" in lineBound, which is damaged.
        QTest::newRow("another key's last line cut") << QByteArray("[Cont]\r\n1 = un\r\n2 = deu") << "Cont"
                                                     << "1"
                                                     << "= un";
        // A value in UTF-8 is read as such; bytes that are not UTF-8 are Windows-1252.
        QTest::newRow("UTF-8 value") << QByteArray("[Cont]\r\n1 = NOT\xc2\xa3n\xc2\xa7Terme d'\xc3\xa9"
                                                   "coliers\r\n")
                                     << "Cont"
                                     << "1" << QString::fromUtf8("= NOT£n§Terme d'écoliers");
        // The byte order mark is skipped, so the header on the first line is still recognised.
        QTest::newRow("UTF-8 byte order mark")
            << QByteArray("\xef\xbb\xbf[Cont]\r\n1 = \xc2\xa3n\xc2\xa7\r\n") << "Cont"
            << "1" << QString::fromUtf8("= £n§");
        // A lead byte followed by a blank is not valid UTF-8. The value therefore falls back to
        // Windows-1252, which turns the byte 0xc3 into Ã and 0xa3 into £.
        QTest::newRow("UTF-8 lead byte alone") << QByteArray("[Cont]\r\n1 = caf\xc3 \xa3\r\n") << "Cont"
                                               << "1" << QString::fromUtf8("= cafÃ £");
        QTest::newRow("LF only lines") << QByteArray("[Cont]\n1 = un\n") << "Cont"
                                       << "1"
                                       << "= un";
    }
    // Three readers have to agree on each row: GetIni on the file, valeurIni on the bytes in
    // memory, and GetIni with tiny read blocks. With these blocks a key, a header or a CRLF pair
    // straddles block edges.
    void getIni()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString path = write(file);
        QCOMPARE(GetIni(path, section, key), value);
        QCOMPARE(valeurIni(file, section, key), value);
        // Lines cut across the blocks of the read.
        for (const qsizetype block : {1, 2, 3, 5, 8, 13})
            QCOMPARE(GetIni(path, section, key, block), value);
    }

    // The second write reuses the same path. The reader has to reread the file rather than give
    // back the earlier value. 0xe8 is not UTF-8, so it is read as è.
    void getIniSeesAChangedFile()
    {
        const QString path = write("[Cont]\r\n1 = avant\r\n");
        QCOMPARE(GetIni(path, QStringLiteral("Cont"), QStringLiteral("1")), QStringLiteral("= avant"));
        write("[Cont]\r\n1 = apr\xe8s\r\n");
        QCOMPARE(GetIni(path, QStringLiteral("Cont"), QStringLiteral("1")), QStringLiteral("= après"));
    }

    // A missing file raises RuntimeError 53. A folder raises a different number. The descriptor
    // count before and after shows that neither failure leaves a handle open.
    void getIniFailures()
    {
        const int before = openFiles();
        const QString missing = dir_.filePath(QStringLiteral("absent.ret"));
        try {
            GetIni(missing, QStringLiteral("Cont"), QStringLiteral("1"));
            QFAIL("a missing file must fail");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), 53);
        }
        // A folder exists but cannot be read as a file.
        try {
            GetIni(dir_.path(), QStringLiteral("Cont"), QStringLiteral("1"));
            QFAIL("a folder must fail");
        } catch (const RuntimeError& e) {
            QVERIFY(e.number() != 53);
        }
        QCOMPARE(openFiles(), before);
    }

    // 5000 reads cycle through keys 1, 2 and 3, and one missing-file failure is added every tenth
    // turn. Any handle left open on either path would make the final count differ.
    void getIniLeavesNoHandleOpen()
    {
        const QString path = write("[Cont]\r\n1 = un\r\n2 = deux\r\n");
        const QString missing = dir_.filePath(QStringLiteral("absent.ret"));
        const int before = openFiles();
        for (int i = 0; i < 5000; ++i) {
            // Key 3 does not exist, so the value is empty exactly when i % 3 == 2. For example, i
            // = 2 asks for "3" and gets "", while i = 4 asks for "2" and gets "= deux".
            QCOMPARE(GetIni(path, QStringLiteral("Cont"), QString::number(1 + i % 3)).isEmpty(), i % 3 == 2);
            if (i % 10 == 0)
                QVERIFY_THROWS_EXCEPTION(RuntimeError, GetIni(missing, QStringLiteral("Cont"), QStringLiteral("1")));
        }
        QCOMPARE(openFiles(), before);
    }

    // A line longer than the bound is judged by its first bytes: when it is the key's line,
    // as when the key's line is a last line cut short, the value is damaged; any other line
    // does not matter beyond its start, whatever the size of the blocks read.
    void lineBound_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QString>("value");
        // For example, ligne(b) is b − 1 x's plus CR, exactly at the bound. ligne(b + 1) is b x's
        // plus CR, one byte over.
        const qsizetype b = kLongueurMaxLigne;
        const auto ligne = [](qsizetype n) { return QByteArray(n - 1, 'x') + "\r\n"; };  // n bytes, CR included
        QTest::newRow("at the bound") << "[Cont]\r\n" + ligne(b) + "2 = deux\r\n"
                                      << "2" << false << "= deux";
        QTest::newRow("one byte over, before the key") << "[Cont]\r\n" + ligne(b + 1) + "2 = deux\r\n"
                                                       << "2" << false << "= deux";
        QTest::newRow("over, before the header") << ligne(b + 1) + "[Cont]\r\n2 = deux\r\n"
                                                 << "2" << false << "= deux";
        // "2 = " plus b x's puts the key's own line over the bound. That must raise
        // FichierEndommage, not return a truncated value.
        QTest::newRow("over, the key's own line")
            << "[Cont]\r\n1 = un\r\n2 = " + QByteArray(b, 'x') + "\r\n3 = trois\r\n"
            << "2" << true << "";
        QTest::newRow("over, a key after it") << "[Cont]\r\n2 = " + QByteArray(b, 'x') + "\r\n3 = trois\r\n"
                                              << "3" << false << "= trois";
        // The reader stops at key 2's line, so the overlong line after it is never judged.
        QTest::newRow("over, after the key's line")
            << "[Cont]\r\n2 = deux\r\n" + ligne(b + 1) << "2" << false << "= deux";
        // The [Autre] line ends the section before the long line. Key 2 is simply absent.
        QTest::newRow("over, after the section")
            << "[Cont]\r\n1 = un\r\n[Autre]\r\n" + ligne(b + 1) << "2" << false << "";
        // An overlong last line with no line end is not the key's line, so it gives an empty value
        // rather than damage.
        QTest::newRow("over, last line without LF")
            << "[Cont]\r\n1 = un\r\n" + QByteArray(b + 1, 'x') << "2" << false << "";
        QTest::newRow("over, letter key") << "[Cont]\r\n" + ligne(b + 1) + "b = deux\r\n"
                                          << "b" << false << "= deux";
        QTest::newRow("over, letter key's own line") << "[Cont]\r\nb = " + QByteArray(b, 'x') + "\r\n"
                                                     << "b" << true << "";
        // The header line is judged by its first bytes. It still reads as [Cont] with text after
        // it, as in the getIni row.
        QTest::newRow("over, the header line") << "[Cont]" + ligne(b + 1) + "2 = deux\r\n"
                                               << "2" << false << "= deux";
        // A [ line that runs over the bound still ends the section.
        QTest::newRow("over, a [ line ends the section") << "[Cont]\r\n1 = un\r\n[" + ligne(b + 1) + "2 = deux\r\n"
                                                         << "2" << false << "";
        QTest::newRow("key's last line cut") << QByteArray("[Cont]\r\n1 = un\r\n2 = de") << "2" << true << "";
        // A line that stops between CR and LF counts as cut, the same as one with no line end at
        // all.
        QTest::newRow("key's last line cut before its LF")
            << QByteArray("[Cont]\r\n1 = un\r\n2 = deux\r") << "2" << true << "";
        QTest::newRow("letter key's last line cut") << QByteArray("[Cont]\r\nb = de") << "b" << true << "";
    }
    // Every reader has to agree with the row. Either it gives the expected value and the row is
    // not damaged, or it raises FichierEndommage and the row is damaged. The block sizes place the
    // bound on, before and across block edges.
    void lineBound()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(bool, damaged);
        QFETCH(QString, value);
        const QString path = write(file);
        const QString section = QStringLiteral("Cont");
        // QCOMPARE or QVERIFY inside the lambda records the failure and returns from the lambda
        // only. The remaining readers still run.
        const auto check = [&](const std::function<QString()>& read) {
            try {
                QCOMPARE(read(), value);
                QVERIFY(!damaged);
            } catch (const FichierEndommage&) {
                QVERIFY(damaged);
            }
        };
        check([&] { return valeurIni(file, section, key); });
        check([&] { return GetIni(path, section, key); });
        for (const qsizetype block : {qsizetype(1), qsizetype(7), kLongueurMaxLigne, kLongueurMaxLigne + 1})
            check([&] { return GetIni(path, section, key, block); });
    }

    // The definitions file in every state, and what the lookup of a word of the list (CHAT)
    // and the Scrabble check of an absent word (CHIEN) make of it.
    void fileStates_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("error");      // raised by the reader (62: damaged), 0 when none
        QTest::addColumn<QString>("value");  // what the reader gives for CHAT's key
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("absentToo");  // the Scrabble check of CHIEN shows the message too
        const QString introuvable = QStringLiteral("Erreur %1\r\nLe fichier des définitions des mots est introuvable.");
        const QString illisible = QStringLiteral(
            "Erreur %1\r\nLe fichier des définitions des mots ne peut pas être lu.");
        const QString endommage = messageFichierEndommage(QStringLiteral("\r\n"));
        QTest::newRow("sound") << "sound" << 0 << QStringLiteral("= £n§Petit félin domestique.") << "" << false;
        QTest::newRow("missing") << "missing" << 53 << "" << introuvable.arg(53) << true;
        QTest::newRow("folder") << "folder" << 75 << "" << illisible.arg(75) << true;
        QTest::newRow("unreadable") << "unreadable" << 70 << "" << illisible.arg(70) << true;
        QTest::newRow("named pipe") << "fifo" << 75 << "" << illisible.arg(75) << true;
        QTest::newRow("link to /dev/zero") << "zero" << 75 << "" << illisible.arg(75) << true;
        // A 1 MiB file with no line end raises nothing and gives no value for key 4. The lookup
        // still reports the file as damaged, because a listed word finds no usable line.
        QTest::newRow("no line ends") << "noeol" << 0 << "" << endommage << false;
        // With key 4's line gone entirely, the reader just finds no key. The lookup treats that as
        // damage.
        QTest::newRow("cut before the word's line") << "cut" << 0 << "" << endommage << false;
        // Only a cut inside the key's own line makes the reader raise 62.
        QTest::newRow("cut in the word's line") << "cut inside" << 62 << "" << endommage << false;
    }
    void fileStates()
    {
        QFETCH(QString, state);
        QFETCH(int, error);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(bool, absentToo);
        QFile source(kData + QStringLiteral("definitions.ret"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray sound = source.readAll();
        // Each row gets a fresh folder, so a folder, pipe or link made by one row cannot collide
        // with the next. All of it is removed at the end of the scope.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("definitions.ret"));
        // A failed QVERIFY here returns from the lambda, not from the test.
        const auto ecrit = [&](const QByteArray& bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        };
        if (state == QLatin1String("sound")) {
            ecrit(sound);
        } else if (state == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (state == QLatin1String("unreadable")) {
            // The superuser ignores permission bits, so this state cannot be built for that user.
            if (geteuid() == 0)
                QSKIP("the superuser reads every file");
            ecrit(sound);
            // Owner write only: the file exists but cannot be opened for reading, which the row
            // expects as error 70.
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        } else if (state == QLatin1String("fifo")) {
            // Opening a FIFO for reading waits for a writer. The expected error 75 means the
            // reader must report it without blocking, or the test would hang.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (state == QLatin1String("zero")) {
            // /dev/zero yields endless bytes with no line end. The row expects error 75 rather
            // than an endless read.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (state == QLatin1String("noeol")) {
            ecrit(QByteArray(1 << 20, 'a'));
        } else if (state == QLatin1String("cut")) {
            // Keeps only the bytes before the first "4 = ", so CHAT's line is missing entirely.
            ecrit(sound.left(sound.indexOf("4 = ")));
        } else if (state == QLatin1String("cut inside")) {
            // Cuts ten bytes past the start of key 4's line. That line runs well beyond ten bytes,
            // so it ends with no line end.
            ecrit(sound.left(sound.indexOf("4 = ") + 10));
        }

        // The count is taken after setup, so only handles opened by the reads below are compared.
        const int before = openFiles();
        try {
            QCOMPARE(GetIni(path, kSectionDefinitions, QStringLiteral("4")), value);
            QCOMPARE(error, 0);
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), error);
            // Error 62, and only 62, must be raised as FichierEndommage.
            QCOMPARE(dynamic_cast<const FichierEndommage*>(&e) != nullptr, error == 62);
        }
        // A listed word never fails the lookup, whatever the file's state. Only the message and
        // the definition change.
        const ResultatDico r = lookup(QStringLiteral("CHAT"), VarianteRecherche::Dictionnaire, path);
        QVERIFY(!r.echec);
        QCOMPARE(messageLecture(r, QStringLiteral("\r\n")), message);
        QCOMPARE(r.definition,
                 message.isEmpty() ? QStringLiteral("Petit félin domestique.") : TexteDico::DefinitionIllisible);
        // The score comes from the letters alone (C3 + H4 + A1 + T1 = 9), so it survives every
        // file state.
        QCOMPARE(r.score, qint16(9));
        // The Scrabble check shows the score only when the file says the word is admitted.
        QCOMPARE(lookup(QStringLiteral("CHAT"), VarianteRecherche::Scrabble, path).scoreAffiche, message.isEmpty());
        // The Scrabble check reads the file even for an absent word. Its message therefore appears
        // only for the states where opening fails, not for damaged content.
        const ResultatDico absent = lookup(QStringLiteral("CHIEN"), VarianteRecherche::Scrabble, path);
        QVERIFY(absent.echec);
        QCOMPARE(messageLecture(absent, QStringLiteral("\r\n")), absentToo ? message : QString());
        // No handle may remain after the reader and the three lookups.
        QCOMPARE(openFiles(), before);
    }

    // The definitions file in UTF-8, with or without a byte order mark, or with LF line ends:
    // every word of the list reads as in the Windows-1252 file, in both windows.
    void otherForms_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("UTF-8") << "utf8";
        QTest::newRow("UTF-8 with byte order mark") << "bom";
        QTest::newRow("LF line ends") << "lf";
    }
    // Rewrites the Windows-1252 test file in each form, then compares, for every listed word and
    // both variants, the display lines and flags against the original file.
    void otherForms()
    {
        QFETCH(QString, form);
        QFile source(kData + QStringLiteral("definitions.ret"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray sound = source.readAll();
        // Copies sound before replace(), because replace() works in place and sound is const.
        QByteArray bytes = form == u"lf" ? QByteArray(sound).replace("\r\n", "\n") : fromWindows1252(sound).toUtf8();
        if (form == u"bom")
            bytes.prepend("\xef\xbb\xbf");
        // Guards against a transform that changed nothing, which would make every comparison below
        // pass trivially.
        QVERIFY(bytes != sound);
        const QString path = write(bytes);
        const QString nl = QStringLiteral("\r\n");
        for (const QString& word : std::as_const(dico_))
            for (const auto v : {VarianteRecherche::Dictionnaire, VarianteRecherche::Scrabble}) {
                const ResultatDico attendu = lookup(word, v);
                const ResultatDico lu = lookup(word, v, path);
                QCOMPARE(lignesAffichageDico(lu, nl), lignesAffichageDico(attendu, nl));
                QCOMPARE(lu.nonAdmis, attendu.nonAdmis);
                QCOMPARE(lu.scoreAffiche, attendu.scoreAffiche);
            }
        // ELEVES carries two abbreviations, so this checks that the whole nature field survives
        // re-encoding.
        QCOMPARE(lookup(QStringLiteral("ELEVES"), VarianteRecherche::Dictionnaire, path).nature,
                 QStringLiteral("adjectif, nom"));
    }

    // ---- tables ----
    void natures_data()
    {
        // Abbreviations are separated by single blanks and matched exactly: case and accents
        // count, and the given order is kept. A stray blank or one unknown part yields an empty
        // result, as does empty input.
        QTest::addColumn<QString>("abbr");
        QTest::addColumn<QString>("wording");
        QTest::newRow("n") << "n"
                           << "nom";
        QTest::newRow("adj n v") << "adj n v"
                                 << "adjectif, nom, verbe";
        QTest::newRow("adj interj n") << "adj interj n"
                                      << "adjectif, interjection, nom";
        QTest::newRow("accent") << QStringLiteral("n préf") << QStringLiteral("nom, préfixe");
        QTest::newRow("onomat") << "onomat" << QStringLiteral("onomatopée");
        QTest::newRow("upper case unknown") << "N"
                                            << "";
        QTest::newRow("accent missing") << "prep"
                                        << "";
        QTest::newRow("blank added") << "n "
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void natures()
    {
        QFETCH(QString, abbr);
        QFETCH(QString, wording);
        QCOMPARE(AbreviationsNature(abbr), wording);
    }

    // Scores are sums of per-letter points, counted once per occurrence. All 26 letters add up to
    // 103.
    void letterValues()
    {
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const int points[26] = {1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 10, 1, 2, 1, 1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10};
        for (int i = 0; i < 26; ++i) {
            QCOMPARE(ValeursLettres(letters.at(i)), points[i]);
            // Every occurrence counts: a letter three times scores three times its points.
            QCOMPARE(int(ScoreScrabble(QString(3, letters.at(i)))), 3 * points[i]);
        }
        QCOMPARE(int(ScoreScrabble(letters)), 103);
        // Lower-case letters score 0, so ScoreScrabble only gives points for upper-case input.
        QCOMPARE(ValeursLettres(u'a'), 0);
    }

    // Occurrences are counted case-sensitively and may overlap: "AA" occurs twice in "AAA", at
    // positions 0 and 1. An empty word or an empty search string gives 0.
    void chercheLet_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("count");
        QTest::newRow("three E") << "ELEVE"
                                 << "E" << 3;
        QTest::newRow("none") << "CHAT"
                              << "E" << 0;
        QTest::newRow("last letter") << "CHAT"
                                     << "T" << 1;
        QTest::newRow("overlapping") << "AAA"
                                     << "AA" << 2;
        QTest::newRow("case counts") << "Chat"
                                     << "C" << 1;
        QTest::newRow("empty word") << ""
                                    << "A" << 0;
        QTest::newRow("empty letter") << "A"
                                      << "" << 0;
    }
    void chercheLet()
    {
        QFETCH(QString, word);
        QFETCH(QString, letter);
        QFETCH(int, count);
        QCOMPARE(int(ChercheLet(word, letter)), count);
    }

    // KIWI = K10 + I1 + W10 + I1 = 22.
    void scores()
    {
        QCOMPARE(int(ScoreScrabble(QStringLiteral("CHAT"))), 9);
        QCOMPARE(int(ScoreScrabble(QStringLiteral("KIWI"))), 22);
    }

    // ---- the lookup ----
    void lookup_data()
    {
        // Each row lists the display lines "label: text" that lignesAffichageDico builds, in
        // order. The score lines check the letter sums, for example AA = 2 and BOF = 3 + 1 + 4 =
        // 8.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("shown");
        const QString nodef = QStringLiteral("LblDef3: Pas de définition pour ce mot.");
        QTest::newRow("first word, lower case")
            << "aa"
            << QStringList{"LblDef1: AA",
                           "LblDef2: nom",
                           QStringLiteral("LblDef3: Lave volcanique à surface rugueuse."),
                           "Lbl(2): Le mot ''AA'' est valide au scrabble.",
                           "Lbl(0): Ce mot rapporte",
                           "LblPts: 2",
                           "Lbl(1): points au scrabble."};
        // For an entry that only says the word exists, the header is the existence sentence, with
        // no nature line.
        QTest::newRow("EXISTE") << "Bof"
                                << QStringList{"LblDef1: Ce mot existe dans le dictionnaire.", nodef,
                                               "Lbl(0): Ce mot rapporte", "LblPts: 8", "Lbl(1): points au scrabble."};
        QTest::newRow("NOT, no definition, short word")
            << "eleve"
            << QStringList{"LblDef1: ELEVE",
                           "LblDef2: nom",
                           nodef,
                           "LblValideODS: Ce mot existe mais n'est pas admis dans les tournois de scrabble.",
                           "Lbl(0): Ce mot rapporte",
                           "LblPts: 8",
                           "Lbl(1): points au scrabble."};
        // ABRACADABRANTE has 14 letters, above the limit of 12, so the text names that limit
        // instead of saying there is no definition.
        QTest::newRow("NOT, no definition, long word")
            << "ABRACADABRANTE"
            << QStringList{"LblDef1: ABRACADABRANTE",
                           "LblDef2: adjectif",
                           QStringLiteral("LblDef3: Ce mot existe mais il n'y a pas actuellement de définition "
                                          "pour les mots de plus de 12 lettres."),
                           "LblValideODS: Ce mot existe mais n'est pas admis dans les tournois de scrabble.",
                           "Lbl(0): Ce mot rapporte",
                           "LblPts: 21",
                           "Lbl(1): points au scrabble."};
        // "Voir CHAT." is followed, and CHAT's definition is appended. The display lines separate
        // the two with LF, while the definition field holds the CRLF passed in (see
        // scrabbleVariant).
        QTest::newRow("cross-reference followed")
            << "chats"
            << QStringList{"LblDef1: CHATS",
                           "LblDef2: nom",
                           QStringLiteral("LblDef3: Voir CHAT.\nPetit félin domestique."),
                           "Lbl(2): Le mot ''CHATS'' est valide au scrabble.",
                           "Lbl(0): Ce mot rapporte",
                           "LblPts: 10",
                           "Lbl(1): points au scrabble."};
        // "Voir CHAT, petit félin" is 22 characters. Only shorter texts count as cross-references
        // (see shippedDefinitions), so it is shown as is.
        QTest::newRow("22 characters, not followed") << "CHATTE"
                                                     << QStringList{"LblDef1: CHATTE",
                                                                    "LblDef2: nom",
                                                                    QStringLiteral("LblDef3: Voir CHAT, petit félin"),
                                                                    "Lbl(2): Le mot ''CHATTE'' est valide au scrabble.",
                                                                    "Lbl(0): Ce mot rapporte",
                                                                    "LblPts: 11",
                                                                    "Lbl(1): points au scrabble."};
        // The "Voir " marker is matched with its case, so lower-case "voir" is not followed.
        QTest::newRow("lower-case voir, not followed") << "CHOU"
                                                       << QStringList{"LblDef1: CHOU",
                                                                      "LblDef2: nom",
                                                                      "LblDef3: voir CHAT.",
                                                                      "Lbl(2): Le mot ''CHOU'' est valide au scrabble.",
                                                                      "Lbl(0): Ce mot rapporte",
                                                                      "LblPts: 9",
                                                                      "Lbl(1): points au scrabble."};
        // An abbreviation with no wording leaves out the nature line entirely rather than showing
        // it empty.
        QTest::newRow("unknown abbreviation") << "gnou"
                                              << QStringList{"LblDef1: GNOU",
                                                             "LblDef3: Antilope d'Afrique.",
                                                             "Lbl(2): Le mot ''GNOU'' est valide au scrabble.",
                                                             "Lbl(0): Ce mot rapporte",
                                                             "LblPts: 5",
                                                             "Lbl(1): points au scrabble."};
        QTest::newRow("two blanks before NOT: admitted")
            << "kiwi"
            << QStringList{"LblDef1: KIWI",
                           "LblDef2: nom",
                           QStringLiteral("LblDef3: Oiseau de Nouvelle-Zélande."),
                           "Lbl(2): Le mot ''KIWI'' est valide au scrabble.",
                           "Lbl(0): Ce mot rapporte",
                           "LblPts: 22",
                           "Lbl(1): points au scrabble."};
        const QString absent = QStringLiteral("LblDef4: Ce mot n'existe pas dans le dictionnaire.");
        QTest::newRow("absent word") << "CHIEN" << QStringList{absent};
        // The blank is kept, so the text is not found in the list.
        QTest::newRow("pasted text with a blank") << "CH AT" << QStringList{absent};
        // A word of the list is never said absent because of the file.
        const QString damaged = QStringLiteral(
            "Message: Le fichier des définitions des mots est endommagé.\nLes définitions ne peuvent pas être lues.");
        // Following a reference to a word that is not in the list puts the damaged-file message
        // first. The reference text, nature and score are still shown.
        QTest::newRow("cross-reference to an absent word")
            << "CHIENS"
            << QStringList{damaged,
                           "LblDef1: CHIENS",
                           "LblDef2: nom",
                           "LblDef3: Voir CHIEN.",
                           "Lbl(2): Le mot ''CHIENS'' est valide au scrabble.",
                           "Lbl(0): Ce mot rapporte",
                           "LblPts: 11",
                           "Lbl(1): points au scrabble."};
        // A reference without a point cannot be followed, and it is also reported as damage.
        QTest::newRow("cross-reference without a point")
            << "CHOUX"
            << QStringList{damaged,
                           "LblDef1: CHOUX",
                           "LblDef2: nom",
                           "LblDef3: Voir CHOU petit chou",
                           "Lbl(2): Le mot ''CHOUX'' est valide au scrabble.",
                           "Lbl(0): Ce mot rapporte",
                           "LblPts: 19",
                           "Lbl(1): points au scrabble."};
        // Rows whose record cannot be used: damaged message, existence header,
        // unreadable-definition text and a score, but no validity line. For example, OKAPI = 1 +
        // 10 + 1 + 3 + 1 = 16.
        const auto sansFiche = [&](const char* score) {
            return QStringList{damaged,
                               "LblDef1: Ce mot existe dans le dictionnaire.",
                               QStringLiteral("LblDef3: La définition de ce mot n'a pas pu être lue."),
                               "Lbl(0): Ce mot rapporte",
                               QStringLiteral("LblPts: ") + score,
                               "Lbl(1): points au scrabble."};
        };
        QTest::newRow("no line for the word") << "OKAPI" << sansFiche("16");
        QTest::newRow("value without section sign") << "ZEBU" << sansFiche("15");
        QTest::newRow("value without pound sign") << "ZOO" << sansFiche("12");
    }
    // The test file opens in every row, so codeErreur stays 0. Only the absent-word line marks a
    // failure.
    void lookup()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, shown);
        const ResultatDico r = lookup(word);
        QCOMPARE(lignesAffichageDico(r, QStringLiteral("\r\n")), shown);
        QCOMPARE(r.codeErreur, 0);
        QCOMPARE(r.echec, shown.last().startsWith(QLatin1String("LblDef4")));
    }

    // copie is set only when there is a full record to copy. BOF has only the existence entry, and
    // ELEVE has no definition.
    void lookupFlags()
    {
        ResultatDico r = lookup(QStringLiteral("chat"));
        QVERIFY(r.copie && !r.nonAdmis && !r.echec);
        QCOMPARE(r.mot, QStringLiteral("CHAT"));
        QVERIFY(!lookup(QStringLiteral("BOF")).copie);
        QVERIFY(!lookup(QStringLiteral("ELEVE")).copie);
        r = lookup(QStringLiteral("ELEVES"));
        QVERIFY(r.copie && r.nonAdmis);
        QCOMPARE(r.nature, QStringLiteral("adjectif, nom"));
        // A record that does not split says nothing of the word's validity.
        r = lookup(QStringLiteral("ZEBU"));
        QVERIFY(!r.echec && !r.copie && !r.nonAdmis);
        // ZEBU's record does not split, so the file is marked damaged, but none of the word's
        // flags change.
        QCOMPARE(r.fichier, LectureFichier::Endommagee);
        QVERIFY(r.validite.isEmpty());
    }

    // With the file missing, a listed word still succeeds, marked Impossible with error 53. The
    // display puts the message first, joined with LF, while messageFichierIntrouvable uses the
    // separator it is given.
    void missingFile()
    {
        const QString missing = dir_.filePath(QStringLiteral("absent.ret"));
        ResultatDico r = lookup(QStringLiteral("CHAT"), VarianteRecherche::Dictionnaire, missing);
        QVERIFY(!r.echec);
        QCOMPARE(r.fichier, LectureFichier::Impossible);
        QCOMPARE(r.codeErreur, 53);
        QCOMPARE(lignesAffichageDico(r, QStringLiteral("\r\n")).first(),
                 QStringLiteral("Message: Erreur 53\nLe fichier des définitions des mots est introuvable."));
        QCOMPARE(messageFichierIntrouvable(53, QStringLiteral("\r\n")),
                 QStringLiteral("Erreur 53\r\nLe fichier des définitions des mots est introuvable."));
        // The dictionary does not read the file for an absent word; the Scrabble check does.
        r = lookup(QStringLiteral("CHIEN"), VarianteRecherche::Dictionnaire, missing);
        QVERIFY(r.echec);
        QCOMPARE(r.codeErreur, 0);
        r = lookup(QStringLiteral("CHIEN"), VarianteRecherche::Scrabble, missing);
        QVERIFY(r.echec);
        QCOMPARE(r.codeErreur, 53);
    }

    // The Scrabble variant fills no header or nature. It shows the score only for words the file
    // marks as admitted, so ELEVES, which is not admitted, hides it.
    void scrabbleVariant()
    {
        const auto v = VarianteRecherche::Scrabble;
        ResultatDico r = lookup(QStringLiteral("CHIEN"), v);
        QVERIFY(r.echec);
        QCOMPARE(r.codeErreur, 0);
        r = lookup(QStringLiteral("chat"), v);
        QVERIFY(!r.echec && r.scoreAffiche && !r.copie);
        QVERIFY(r.entete.isEmpty() && r.nature.isEmpty());
        QCOMPARE(r.validite, QStringLiteral("Le mot ''CHAT'' est valide au scrabble."));
        QCOMPARE(r.score, qint16(9));
        r = lookup(QStringLiteral("ELEVES"), v);
        QVERIFY(r.nonAdmis && !r.scoreAffiche);
        QCOMPARE(r.definition, QStringLiteral("Qui suit un enseignement."));
        r = lookup(QStringLiteral("BOF"), v);
        QVERIFY(r.scoreAffiche && r.entete.isEmpty());
        QCOMPARE(r.definition, QStringLiteral("Pas de définition pour ce mot."));
        r = lookup(QStringLiteral("CHATS"), v);
        // The definition field joins a followed reference with the CRLF given to the lookup.
        QCOMPARE(r.definition, QStringLiteral("Voir CHAT.\r\nPetit félin domestique."));
        // A record that does not split says nothing of the word's validity: no score.
        r = lookup(QStringLiteral("ZEBU"), v);
        QVERIFY(!r.echec && !r.scoreAffiche && r.validite.isEmpty());
        QCOMPARE(r.definition, QStringLiteral("La définition de ce mot n'a pas pu être lue."));
    }

    // An empty nature still leaves empty parentheses. messageNonAdmis puts the given separator at
    // every line break ("||" makes a blank line) and keeps the word exactly as passed.
    void texts()
    {
        QCOMPARE(texteCopie(QStringLiteral("GNOU"), QString(), QStringLiteral("Antilope."), QStringLiteral("\r\n")),
                 QStringLiteral("GNOU: () Antilope.\r\nExtrait du dictionnaire du programme Lexiparc."));
        QCOMPARE(messageNonAdmis(QStringLiteral("eleve"), QStringLiteral("|")),
                 QStringLiteral("Le choix des mots admis dans les tournois de|scrabble obéit à des règles très "
                                "précises.|Il existe des milliers de mots, ne sont admis que|ceux qui figurent dans la "
                                "partie noms communs|des différents dictionnaires de langue française.||Le mot eleve "
                                "existe mais n'est pas admis|au jeu de scrabble."));
    }

    // ---- the shipped definitions file ----
    void shippedDefinitions()
    {
        // Checks the real definitions file against the full word list. The checks cover a header
        // plus one line per word, keyed 1..N in order; every value is either the existence marker
        // or has £ before §; short cross-references name listed words; there is a margin under the
        // line bound; and GetIni and the lookup are spot-checked.
        const QString path = fichierDefinitions(QStringLiteral(LEXIPARC_SOURCE_DIR "/resources/"),
                                                QLatin1String(kVersionText));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = splitRecords(f.readAll());
        WordData words;
        ChargeDico(words);
        const QStringList dico = words.DicoWords.toStringList();
        QCOMPARE(dico.size(), qsizetype(DataCounts::kNbMots));
        QCOMPARE(lines.first(), QStringLiteral("[Cont]"));
        // One line per word, keyed by its position in the list, in order; every value splits.
        QCOMPARE(lines.size(), dico.size() + 1);
        const QSet<QString> known(dico.cbegin(), dico.cend());
        int crossReferences = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QString prefix = QString::number(i) + QStringLiteral(" = ");
            QVERIFY2(lines[i].startsWith(prefix), qPrintable(lines[i]));
            // Keeps the "= " so the value looks like GetIni's result. For example, for i = 7 the
            // prefix "7 = " has size 4, and mid(2) starts at the =.
            const QString value = lines[i].mid(prefix.size() - 2);
            if (value == kValeurExiste)
                continue;
            const qsizetype pound = value.indexOf(u'£');
            const qsizetype section = value.indexOf(u'§');
            QVERIFY2(pound >= 0 && section > pound, qPrintable(lines[i]));
            // A cross-reference names a word of the list, so the lookup can follow it.
            const QString def = value.mid(section + 1);
            if (def.contains(QLatin1String("Voir ")) && def.size() < 22) {
                ++crossReferences;
                // For def = "Voir CHAT." (size 10), left(9) gives "Voir CHAT" and right(10 − 6 =
                // 4) gives "CHAT". So the name is found only when "Voir " opens the text and the
                // point closes it.
                QVERIFY2(def.contains(u'.') && known.contains(def.left(def.indexOf(u'.')).right(def.size() - 6)),
                         qPrintable(lines[i]));
            }
        }
        QVERIFY(crossReferences > 0);
        // The reader's bound on a line stays far above the longest line of the file.
        f.seek(0);
        qsizetype longest = 0;
        while (!f.atEnd())
            longest = std::max(longest, f.readLine().chopped(1).size());
        // The longest line has to fit four times within the bound.
        QVERIFY2(longest * 4 <= kLongueurMaxLigne, qPrintable(QString::number(longest)));
        // The reader on keys all along the file, and the lookup on the first and the last word.
        for (qsizetype i = 1; i < lines.size(); i += 4999)
            QCOMPARE(GetIni(path, kSectionDefinitions, QString::number(i)),
                     lines[i].mid(QString::number(i).size() + 1));
        const QString last = QString::number(dico.size());
        // The last key is checked separately, since the step can skip it.
        QCOMPARE(GetIni(path, kSectionDefinitions, last), lines.last().mid(last.size() + 1));
        for (const QString& word : {dico.first(), dico.last()}) {
            // Only the first four request fields are given, and the rest keep their defaults. The
            // lower-case input checks that the lookup upper-cases the word.
            const ResultatDico r = ChercheDefinition({dico, path, word.toLower(), DataCounts::kLongMaxDef});
            QVERIFY(!r.echec);
            QCOMPARE(r.entete == word || r.entete == TexteDico::Existe, true);
        }
    }
};

// Builds main without creating an application object, so the slots here must not need one. The moc
// include is required because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestDictionary)
#include "test_dictionary.moc"
