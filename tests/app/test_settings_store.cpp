// Lexiparc — GPL-3.0-or-later.
// The settings as the program keeps them on disk: the real store in a temporary configuration
// folder, read at start and written by the first start and by the options window, with hand-
// edited, damaged and unwritable files checked byte for byte afterwards.
#include "app/Frm01Boot.h"
#include "app/Frm04Options.h"
#include "app/MDI.h"
#include "platform/FakePlatform.h"
#include "platform/IniFile.h"
#include "platform/QtPlatform.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Message boxes and the rest recorded, the settings in the real store.
class StorePlatform : public FakePlatform {
public:
    // The four settings calls go to the real desktop store. Message boxes, the chosen colour and
    // the rest stay recorded by FakePlatform.
    QtPlatform store;
    QString readSetting(const QString& key) override { return store.readSetting(key); }
    bool writeSettings(const QList<QPair<QString, QString>>& values) override { return store.writeSettings(values); }
    bool settingsReadable() override { return store.settingsReadable(); }
    QString settingsLocation() override { return store.settingsLocation(); }
};

// A file attribute that even root obeys: immutable (nothing changed, deleted or created in it),
// append-only (a file that opens for writing but that no other file may replace).
bool setAttribute(const QString& path, int attribute, bool on)
{
    // A read-only open also works on a directory, which the immutable-folder case needs.
    // O_NONBLOCK keeps the open from waiting on a special file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    // The current flags are read first and only the one bit is added or cleared, so the file's
    // other attributes are kept. Either ioctl can fail, for instance without the privilege to set
    // these bits, and the caller then skips the row.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? flags | attribute : flags & ~attribute;
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// The mask keeps the permission bits with setuid, setgid and sticky, so a private folder reads as
// 0700. It returns -1 when stat fails.
int modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A file-size limit of a few bytes: writing a file fails as on a full disk.
struct DiskFull {
    // The old limits are kept for stop(). on records whether the tiny limit took effect, so stop()
    // restores only what start() changed.
    rlimit old{};
    bool on = false;
    void start()
    {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // test process.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        // Only the soft limit drops to 8 bytes. The hard limit is left as it was, so the old soft
        // limit can be restored.
        rlimit tiny{8, old.rlim_max};
        on = setrlimit(RLIMIT_FSIZE, &tiny) == 0;
    }
    void stop()
    {
        if (on)
            setrlimit(RLIMIT_FSIZE, &old);
        on = false;
    }
    // The limit applies to the whole process, so the destructor lifts it even when a test stops
    // between start() and stop().
    ~DiskFull() { stop(); }
};

QByteArray contents(const QString& path)
{
    QFile f(path);
    // The marker keeps an unreadable or missing file from comparing equal to an expected empty
    // content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void put(const QString& path, const QByteArray& bytes)
{
    // The parent folders are created first, so the file can sit in a folder that does not exist
    // yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// These are the exact bytes a first start writes: LF line ends, one Options section and the four
// keys in this order.
const QByteArray kDefaults("[Options]\nChargeAnag=1\nChargeSyno=1\nCouleurMDI=&HFFFFFF\nCouleurBar=&HE0E0E0\n");
// The file has CRLF line ends, a comment and the same key in a General section that must not
// count. It holds "1,0" as a value, a lower-case key with spaces, a quoted value, a later section
// and no final newline. startWith reads ChargeAnag as 0, ChargeSyno as 1 and both colours as
// written, quotes included.
const QByteArray kHandEdited("; mes réglages\r\n[General]\r\nChargeAnag=1\r\n\r\n[Options]\r\nChargeAnag=1,0\r\n"
                             "chargesyno = 1 \r\nCouleurMDI=&H00FF00\r\nCouleurBar=\"255\"\r\n\r\n[Autre]\r\nX=a,b");
}

class TestSettingsStore : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    QString config_;  // the configuration folder
    QString file_;    // the settings file in it
    QString target_;  // where the bytes checked afterwards are
    // Records which path got which attribute, so cleanup can clear it. Otherwise the temporary
    // folder could not be removed.
    struct {
        QString path;
        int attribute = 0;
        bool set = false;
    } immutable_;
    QByteArray home_;  // HOME as the tests found it
    DiskFull full_;
    Module module_;
    WordData words_;
    // ctx_ refers to module_, words_ and *platform_. Declared after them, it is the first to go on
    // destruction.
    std::unique_ptr<StorePlatform> platform_;
    std::unique_ptr<AppContext> ctx_;

    // A new program: a new platform, nothing read yet.
    void newProgram()
    {
        // module_ is assigned in place rather than replaced, so references to it stay valid. The
        // platform is then renewed before the context that refers to it.
        module_ = Module{};
        platform_ = std::make_unique<StorePlatform>();
        ctx_ = std::make_unique<AppContext>(AppContext{module_, words_, *platform_});
    }

    // The start screen up to its settings timer.
    void start()
    {
        Frm01Boot boot(*ctx_);
        // boot lives on the stack, so closing it must not delete it.
        boot.setAttribute(Qt::WA_DeleteOnClose, false);
        boot.montreChargement = {};
        // The settings step is called directly, with no event loop or timer needed.
        // montreChargement is emptied before it runs.
        boot.TimReg_Timer();
    }

    // Puts the configuration folder in the state a row names. False when this machine cannot.
    bool prepared(const QString& state, const QByteArray& content)
    {
        prepare(state, content);
        // A failed QVERIFY inside prepare() returns only from prepare(), so the failure is checked
        // here. It also returns false when an attribute was asked for but could not be set, and
        // the test then skips.
        return !QTest::currentTestFailed() && (!immutable_.attribute || immutable_.set);
    }
    void prepare(const QString& state, const QByteArray& content)
    {
        // The checked bytes are the settings file's own unless a state points elsewhere.
        target_ = file_;
        // These states begin as an ordinary file; the attribute or the size limit comes later.
        if (state == u"file" || state == u"immutable file" || state == u"append-only file" || state == u"disk full") {
            put(file_, content);
        } else if (state == u"directory") {
            QVERIFY(QDir().mkpath(file_));
        } else if (state == u"folder is a file") {
            // The configuration folder's path is taken by a file, so no settings file can exist
            // under it. That file's bytes are what check() compares.
            put(config_, content);
            target_ = config_;
        } else if (state == u"link to a device") {
            QVERIFY(QDir().mkpath(config_));
            // Reading /dev/full gives endless zero bytes and writing to it fails as a full disk
            // does.
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), file_));
        } else if (state == u"link to a file" || state == u"dangling link") {
            // The target lies outside the configuration folder and is reached only through the
            // link. For a dangling link it is not created.
            target_ = dir_->path() + QStringLiteral("/ailleurs/mes-options.ini");
            if (state == u"link to a file")
                put(target_, content);
            QVERIFY(QDir().mkpath(config_));
            QVERIFY(QFile::link(target_, file_));
        } else if (state == u"link loop") {
            QVERIFY(QDir().mkpath(config_));
            // boucle points to the settings file and the settings file to boucle, so resolving
            // either never ends.
            QVERIFY(QFile::link(file_, dir_->path() + QStringLiteral("/boucle")));
            QVERIFY(QFile::link(dir_->path() + QStringLiteral("/boucle"), file_));
        } else if (state == u"too big") {
            // kMaxSize filler bytes come before the content, so the file is longer than
            // ini::kMaxSize. The ChargeAnag=0 inside it must then go unread.
            put(file_, QByteArray(ini::kMaxSize, ';') + content);
        } else if (state == u"immutable folder") {
            QVERIFY(QDir().mkpath(config_));
        } else {
            // Any other state name fails here, so a misspelt row cannot pass as absent.
            QVERIFY(state == u"absent");
        }
        if (state.startsWith(u"immutable") || state == u"append-only file") {
            immutable_.path = state == u"immutable folder" ? config_ : file_;
            // Append-only lets the file open for writing but stops another file from taking its
            // place.
            immutable_.attribute = state == u"append-only file" ? FS_APPEND_FL : FS_IMMUTABLE_FL;
            immutable_.set = setAttribute(immutable_.path, immutable_.attribute, true);
        }
    }

    // What is there afterwards: the same kind of thing, the bytes expected, nothing left over.
    void check(const QString& state, const QByteArray& after)
    {
        if (state == u"directory") {
            QVERIFY(QFileInfo(file_).isDir());
            // The directory must still be there and still be empty: nothing was written into it.
            QVERIFY(QDir(file_).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        } else if (state == u"link to a device") {
            QCOMPARE(QFileInfo(file_).symLinkTarget(), QStringLiteral("/dev/full"));
            struct stat st {};
            QCOMPARE(::stat("/dev/full", &st), 0);
            // The link must still point to /dev/full, and /dev/full must still be a character
            // device, not a regular file left by a write.
            QVERIFY(S_ISCHR(st.st_mode));
        } else if (state == u"link loop") {
            QVERIFY(QFileInfo(file_).isSymLink());
        } else if (state == u"too big") {
            // The filler stays in front of the expected bytes, which must come out unchanged.
            QCOMPARE(contents(target_), QByteArray(ini::kMaxSize, ';') + after);
        } else if (state == u"immutable folder") {
            // Nothing may be created in the immutable folder.
            QVERIFY(!QFileInfo::exists(file_));
        } else {
            QCOMPARE(contents(target_), after);
            // A link must survive a rewrite, still pointing to the same target, rather than be
            // replaced by a plain file.
            if (state.contains(u"link"))
                QCOMPARE(QFileInfo(file_).symLinkTarget(), target_);
        }
        // No half-written copy stays behind.
        if (QFileInfo(config_).isDir() && state != u"immutable folder")
            QCOMPARE(QDir(config_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                     QStringList{QStringLiteral("LXPC.ini")});
    }

    void checkMessage(const QString& message)
    {
        // Index 0 means no message. Both texts join their lines with CRLF and name the settings
        // file path, even when a link points elsewhere.
        const QString texts[] = {{},
                                 QStringLiteral("Les options n'ont pas pu être lues dans le fichier\r\n") + file_ +
                                     QStringLiteral("\r\nLes options par défaut sont utilisées."),
                                 QStringLiteral("Les options n'ont pas pu être enregistrées dans le fichier\r\n") +
                                     file_ +
                                     QStringLiteral("\r\nElles restent en vigueur jusqu'à la fermeture du programme.")};
        // Any word other than read or write selects index 0.
        const QString& expected = texts[message == u"read" ? 1 : message == u"write" ? 2 : 0];
        if (expected.isEmpty()) {
            QCOMPARE(platform_->messages.size(), 0);
            return;
        }
        QCOMPARE(platform_->messages.size(), 1);
        QCOMPARE(platform_->messages[0].text, expected);
        QCOMPARE(platform_->messages[0].title, QStringLiteral("Lexiparc"));
        QCOMPARE(platform_->messages[0].icon, Platform::Icon::Exclamation);
        QCOMPARE(platform_->messages[0].buttons, Platform::Buttons::Ok);
        // The module also keeps the text of the message last shown.
        QCOMPARE(module_.MsgTexte, expected);
    }

private slots:
    // HOME is saved once, before location() unsets or changes it.
    void initTestCase() { home_ = qgetenv("HOME"); }

    void init()
    {
        // Every test runs with the store pointed at its own temporary configuration folder, away
        // from the user's real settings.
        qputenv("HOME", home_);
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        config_ = dir_->path() + QStringLiteral("/config");
        file_ = config_ + QStringLiteral("/LXPC.ini");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_));
        newProgram();
    }
    void cleanup()
    {
        // The size limit is lifted and the attribute cleared first, so the temporary folder can
        // then be deleted. The context goes before the platform it refers to.
        full_.stop();
        if (immutable_.set)
            setAttribute(immutable_.path, immutable_.attribute, false);
        immutable_ = {};
        ctx_.reset();
        platform_.reset();
        dir_.reset();
        qputenv("HOME", home_);
    }

    // Where the settings are: $XDG_CONFIG_HOME, else ~/.config, a path that is not absolute not
    // counting; without HOME, the home folder of the user database.
    void location_data()
    {
        // "-" unsets the variable. Any other value, the empty one included, is set as given.
        QTest::addColumn<QByteArray>("xdg");  // "-" when unset
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("expected");  // "~" for the home folder of the user database
        QTest::newRow("XDG_CONFIG_HOME") << QByteArray("/x/conf/") << QByteArray("/h") << "/x/conf/LXPC.ini";
        QTest::newRow("HOME") << QByteArray("-") << QByteArray("/h") << "/h/.config/LXPC.ini";
        QTest::newRow("relative XDG_CONFIG_HOME") << QByteArray("conf") << QByteArray("/h") << "/h/.config/LXPC.ini";
        QTest::newRow("neither") << QByteArray("-") << QByteArray("-") << "~/.config/LXPC.ini";
        // Both variables set but empty fall through to the user database, just as when both are
        // unset.
        QTest::newRow("empty HOME") << QByteArray("") << QByteArray("") << "~/.config/LXPC.ini";
    }
    void location()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QByteArray, home);
        QFETCH(QString, expected);
        for (const auto& [name, value] : {std::pair{"XDG_CONFIG_HOME", xdg}, std::pair{"HOME", home}}) {
            if (value == "-")
                qunsetenv(name);
            else
                qputenv(name, value);
        }
        // The user database entry for the current user gives the home folder that replaces the
        // "~".
        const passwd* user = ::getpwuid(::getuid());
        QVERIFY(user && user->pw_dir);
        expected.replace(u'~', QDir::cleanPath(QFile::decodeName(user->pw_dir)));
        // Both sides go through cleanPath, so a trailing or doubled slash cannot cause a mismatch.
        QCOMPARE(QtPlatform().settingsLocation(), QDir::cleanPath(expected));
    }

    // The folders made for the settings are their owner's only.
    void createdFoldersArePrivate()
    {
        // Two folder levels are missing, a and a/b, so both must be created.
        const QString parent = dir_->path() + QStringLiteral("/a");
        config_ = parent + QStringLiteral("/b");
        file_ = config_ + QStringLiteral("/LXPC.ini");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_));
        const int before = modeOf(dir_->path());
        start();
        QCOMPARE(contents(file_), kDefaults);
        QCOMPARE(modeOf(parent), 0700);
        QCOMPARE(modeOf(config_), 0700);
        // Only the folders created are restricted; the existing parent keeps its mode.
        QCOMPARE(modeOf(dir_->path()), before);
    }

    // The first start writes the defaults; the options window's save changes them; the next
    // start reads what was saved.
    void roundTrip()
    {
        // init() set XDG_CONFIG_HOME, so the store must resolve to the file under the temporary
        // folder.
        QCOMPARE(platform_->settingsLocation(), file_);
        start();
        QCOMPARE(contents(file_), kDefaults);
        QVERIFY(platform_->messages.isEmpty());
        // A file the user made private stays private once rewritten.
        const QFile::Permissions privateFile = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                               QFile::WriteUser;
        // ReadUser and WriteUser match the owner's bits for the current user, so this is
        // owner-only read and write.
        QVERIFY(QFile::setPermissions(file_, privateFile));

        {
            // The frame and its window are closed and destroyed at the end of this block, before
            // the next program reads the file.
            MDI mdi(*ctx_);
            mdi.show();
            auto* opt = mdi.OuvreOutil<Frm04Options>();
            QVERIFY(opt);
            opt->Chk1->click();
            // Written as 5649426, that is 0x563412: the colour's blue, green and red bytes from
            // high to low.
            platform_->colorChosen = QColor(0x12, 0x34, 0x56);
            opt->chameleonButton1->click();
            opt->CmdEnregistre->click();
        }
        QCOMPARE(contents(file_),
                 QByteArray("[Options]\nChargeAnag=0\nChargeSyno=1\nCouleurMDI=&HFFFFFF\nCouleurBar=5649426\n"));
        QCOMPARE(QFile::permissions(file_), privateFile);

        // A fresh module and platform read back only what the file holds.
        newProgram();
        start();
        QCOMPARE(int(module_.OptChargeAnag), 0);
        QCOMPARE(int(module_.OptChargeSyno), 1);
        QCOMPARE(module_.OptCouleurMDI, QStringLiteral("&HFFFFFF"));
        QCOMPARE(module_.OptCouleurBar, QStringLiteral("5649426"));
        QVERIFY(platform_->messages.isEmpty());
    }

    void startWith_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("anag");
        QTest::addColumn<int>("syno");
        QTest::addColumn<QString>("mdi");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("message");  // none, read or write
        QTest::addColumn<QByteArray>("after");
        const QString white = QStringLiteral("&HFFFFFF"), grey = QStringLiteral("&HE0E0E0");
        // ChargeAnag is empty, CouleurMDI is non-default and two keys are missing. The empty load
        // option counts as a first run: defaults replace the present lines in place, the missing
        // keys go after them, and the comment stays.
        const QByteArray firstRun("; à moi\n[Options]\nChargeAnag=\nCouleurMDI=255\n");
        const QByteArray firstRunDone("; à moi\n[Options]\nChargeAnag=1\nCouleurMDI=&HFFFFFF\nChargeSyno=1\n"
                                      "CouleurBar=&HE0E0E0\n");

        QTest::newRow("hand-edited file is read as it stands") << "file" << kHandEdited << 0 << 1 << "&H00FF00"
                                                               << "\"255\""
                                                               << "none" << kHandEdited;
        // &H1 and &o1& load as 1. The colour text is kept exactly as written, a missing colour
        // reads as an empty string, and nothing is written back.
        QTest::newRow("hexadecimal and octal load options")
            << "file" << QByteArray("[Options]\nChargeAnag=&H1\nChargeSyno=&o1&\nCouleurMDI=&O777\n") << 1 << 1
            << "&O777"
            << ""
            << "none" << QByteArray("[Options]\nChargeAnag=&H1\nChargeSyno=&o1&\nCouleurMDI=&O777\n");
        // 0.6 and 1e0 both load as 1.
        QTest::newRow("decimals and exponents")
            << "file" << QByteArray("[Options]\nChargeAnag=0.6\nChargeSyno=1e0") << 1 << 1 << ""
            << ""
            << "none" << QByteArray("[Options]\nChargeAnag=0.6\nChargeSyno=1e0");
        QTest::newRow("absent: first run")
            << "absent" << QByteArray() << 1 << 1 << white << grey << "none" << kDefaults;
        QTest::newRow("empty load option: first run, the rest kept")
            << "file" << firstRun << 1 << 1 << white << grey << "none" << firstRunDone;
        // The damaged bytes, NUL included, are kept. Two line ends separate them from the appended
        // default section.
        QTest::newRow("damaged file: section added")
            << "file" << QByteArray("\0\xFF\xFEjunk", 7) << 1 << 1 << white << grey << "none"
            << QByteArray("\0\xFF\xFEjunk\n\n", 9) + kDefaults;
        // The file is read through the link, the link itself stays, and the missing colours read
        // as empty.
        QTest::newRow("link to a file elsewhere")
            << "link to a file" << QByteArray("[Options]\nChargeAnag=1\nChargeSyno=0\n") << 1 << 0 << ""
            << ""
            << "none" << QByteArray("[Options]\nChargeAnag=1\nChargeSyno=0\n");
        // The missing target is created with the defaults through the link.
        QTest::newRow("dangling link: target created")
            << "dangling link" << QByteArray() << 1 << 1 << white << grey << "none" << kDefaults;
        // After a failed read only the read message shows and nothing is written; the module holds
        // the defaults.
        QTest::newRow("directory in place of the file")
            << "directory" << QByteArray() << 1 << 1 << white << grey << "read" << QByteArray();
        QTest::newRow("link to a device")
            << "link to a device" << QByteArray() << 1 << 1 << white << grey << "read" << QByteArray();
        QTest::newRow("link loop") << "link loop" << QByteArray() << 1 << 1 << white << grey << "read" << QByteArray();
        QTest::newRow("too big to be settings") << "too big" << QByteArray("\n[Options]\nChargeAnag=0\n") << 1 << 1
                                                << white << grey << "read" << QByteArray("\n[Options]\nChargeAnag=0\n");
        // A write failure shows the write message. The module still holds the defaults, and the
        // file's bytes stay as they were.
        QTest::newRow("configuration folder is a file") << "folder is a file" << QByteArray("pas un dossier") << 1 << 1
                                                        << white << grey << "write" << QByteArray("pas un dossier");
        QTest::newRow("read-only folder")
            << "immutable folder" << QByteArray() << 1 << 1 << white << grey << "write" << QByteArray();
        QTest::newRow("read-only file") << "immutable file" << firstRun << 1 << 1 << white << grey << "write"
                                        << firstRun;
        QTest::newRow("file that cannot be replaced")
            << "append-only file" << firstRun << 1 << 1 << white << grey << "write" << firstRun;
        QTest::newRow("disk full") << "disk full" << firstRun << 1 << 1 << white << grey << "write" << firstRun;
    }
    void startWith()
    {
        QFETCH(QString, state);
        QFETCH(QByteArray, content);
        QFETCH(int, anag);
        QFETCH(int, syno);
        QFETCH(QString, mdi);
        QFETCH(QString, bar);
        QFETCH(QString, message);
        QFETCH(QByteArray, after);
        if (!prepared(state, content))
            QSKIP("the file attribute cannot be set here");
        // The size limit covers only start(), so the checks afterwards can write freely.
        if (state == u"disk full")
            full_.start();
        start();
        full_.stop();
        QCOMPARE(int(module_.OptChargeAnag), anag);
        QCOMPARE(int(module_.OptChargeSyno), syno);
        QCOMPARE(module_.OptCouleurMDI, mdi);
        QCOMPARE(module_.OptCouleurBar, bar);
        checkMessage(message);
        check(state, after);
    }

    // Saving from the options window: the keys' lines change and nothing else; when the file
    // cannot be written the user is told, the window closes and the options hold for the run.
    void save_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("after");
        // Only key lines in the Options section change. The lower-case key takes its canonical
        // name, CouleurBar keeps the quoted text it was read with, and the CRLF ends, other
        // sections and missing final newline stay.
        const QByteArray saved("; mes réglages\r\n[General]\r\nChargeAnag=1\r\n\r\n[Options]\r\nChargeAnag=1\r\n"
                               "ChargeSyno=0\r\nCouleurMDI=5649426\r\nCouleurBar=\"255\"\r\n\r\n[Autre]\r\nX=a,b");
        QTest::newRow("hand-edited file") << "file" << kHandEdited << "none" << saved;
        QTest::newRow("link to a file elsewhere") << "link to a file" << kHandEdited << "none" << saved;
        // start() already failed to read here, and the save then fails to write.
        QTest::newRow("directory in place of the file") << "directory" << QByteArray() << "write" << QByteArray();
        QTest::newRow("link to a device") << "link to a device" << QByteArray() << "write" << QByteArray();
        QTest::newRow("read-only file") << "immutable file" << kHandEdited << "write" << kHandEdited;
        // Written whole beside it, the new file cannot take the old one's place.
        QTest::newRow("file that cannot be replaced") << "append-only file" << kHandEdited << "write" << kHandEdited;
        QTest::newRow("disk full") << "disk full" << kHandEdited << "write" << kHandEdited;
    }
    void save()
    {
        QFETCH(QString, state);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(QByteArray, after);
        if (!prepared(state, content))
            QSKIP("the file attribute cannot be set here");
        start();
        // Clears the messages from start(), so checkMessage sees only the save's.
        platform_->messages.clear();

        MDI mdi(*ctx_);
        mdi.show();
        QPointer<Frm04Options> opt = mdi.OuvreOutil<Frm04Options>();
        QVERIFY(opt);
        opt->Chk1->setChecked(true);
        opt->Chk2->setChecked(false);
        platform_->colorChosen = QColor(0x12, 0x34, 0x56);
        // The window colour becomes 5649426, with the blue byte highest.
        opt->CmdCoulFenetre->click();
        if (state == u"disk full")
            full_.start();
        opt->CmdEnregistre->click();
        full_.stop();
        // Closing can be deferred, so the window may still exist for a moment but must be hidden.
        QTRY_VERIFY(!opt || !opt->isVisible());
        // The module holds the new options whether or not the file could be written.
        QCOMPARE(int(module_.OptChargeAnag), 1);
        QCOMPARE(int(module_.OptChargeSyno), 0);
        QCOMPARE(module_.OptCouleurMDI, QStringLiteral("5649426"));
        checkMessage(message);
        check(state, after);
    }
};

QTEST_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
