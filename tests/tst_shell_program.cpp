// The rdx450 program itself, run as an installer would run it: on a machine
// without a display, with its input piped or ended.
#include "common/version.h"
#include "shell/core/commandline.h"
#include "shell/core/passwordstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The outcome of one run of the child process: its exit code and both output streams, decoded as
// UTF-8.
struct Run {
    int exitCode = -1; // -1: crashed or did not end
    QString out;
    QString err;
};

// rdx450 beside rdx450-cli, with no display of any kind.
Run runGui(const QStringList &args, const QByteArray &input, bool closeInput = true)
{
    // Every early return keeps exitCode at -1, so a program that never started or that hung reads
    // the same as a crash.
    Run r;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removes the variables Qt reads to choose a display platform, so the child sees no display
    // whatever the test machine offers.
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(v));
    QProcess p;
    p.setProcessEnvironment(env);
    // The GUI program is looked up in the folder of the file named by RDX450_CLI; initTestCase
    // skips the whole suite when it is not found there.
    p.start(QFileInfo(qEnvironmentVariable("RDX450_CLI")).dir().filePath(QStringLiteral("rdx450")), args);
    if (!p.waitForStarted(10000))
        return r;
    // All the input is written at once; when closeInput is set, the pipe is then closed so that a
    // program reading its input sees the end of it.
    p.write(input);
    if (closeInput)
        p.closeWriteChannel();
    // A run longer than 30 s is killed and waited for, and is reported as -1.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // An abnormal exit is turned into -1, so any comparison against an expected exit code fails.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
} // namespace

class TstShellProgram : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void headlessOptions_data();
    void headlessOptions();
    void setMasterFromInput_data();
    void setMasterFromInput();
    void setMasterRefusesLinks_data();
    void setMasterRefusesLinks();
    void commandLineActions_data();
    void commandLineActions();
    void missingDisplay_data();
    void missingDisplay();
};

void TstShellProgram::initTestCase()
{
    const QString gui = QFileInfo(qEnvironmentVariable("RDX450_CLI")).dir().filePath(QStringLiteral("rdx450"));
    // An unset RDX450_CLI, and an rdx450 that is missing or not executable, both skip every test
    // instead of failing it.
    if (qEnvironmentVariable("RDX450_CLI").isEmpty() || !QFileInfo(gui).isExecutable())
        QSKIP("rdx450 not found beside RDX450_CLI (run through ctest)");
}

void TstShellProgram::headlessOptions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("outPart");
    QTest::addColumn<QString>("err"); // the whole of stderr
    // --help must exit 0, mention --set-master, and leave stderr empty.
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "--set-master"
                            << "";
    // The data folders are looked up for the help only, and named there.
    QTest::newRow("--help names the data folder") << QStringList{"--help"} << 0 << "this program now: "
                                                  << "";
    // -h placed after --port and its value still prints the usage.
    QTest::newRow("--help after --port") << QStringList{"--port", "ttyS0", "-h"} << 0 << "Usage: rdx450 [options]"
                                         << "";
    // The whole output must be the program name, a space, the version macro and a newline.
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringLiteral("rdx450 " RDX450_VERSION "\n") << "";
    // A bad value for a known option exits 2 with one line on stderr.
    QTest::newRow("bad option") << QStringList{"--lang", "fr"} << 2 << ""
                                << "rdx450: --lang takes en or zh\n";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                    << "rdx450: Unknown option 'bogus'. (see rdx450 --help)\n";
    // Without a display the window is not attempted: one line, exit 2 (Qt
    // aborted with 134).
    QTest::newRow("no display") << QStringList{} << 2 << ""
                                << "rdx450: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not "
                                   "set); rdx450-cli works without one\n";
}

// Options that need no window work without a display (they aborted).
void TstShellProgram::headlessOptions()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, outPart);
    QFETCH(QString, err);
    // The input is empty and closed at once, so a program that waits on stdin ends instead of
    // hanging.
    const Run r = runGui(args, {});
    QCOMPARE(r.exitCode, exitCode);
    // Where outPart is empty, every output contains it, so those rows check only the exit code and
    // stderr.
    QVERIFY2(r.out.contains(outPart), qPrintable(r.out));
    // stderr is compared as a whole, so any extra warning the child prints makes the row fail.
    QCOMPARE(r.err, err);
}

void TstShellProgram::setMasterFromInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("matches"); // "" : masters.dat not written
    QTest::addColumn<QString>("errPart");
    QTest::newRow("piped twice") << QByteArray("Sesame1\nSesame1\n") << 0 << "Sesame1"
                                 << "stored";
    // CR LF line ends must give the same entry as LF line ends.
    QTest::newRow("piped, CR LF") << QByteArray("Sesame1\r\nSesame1\r\n") << 0 << "Sesame1"
                                  << "stored";
    // Entries that differ exit 1 and leave masters.dat unwritten.
    QTest::newRow("entries differ") << QByteArray("Sesame1\nSesame2\n") << 1 << ""
                                    << "differ";
    QTest::newRow("no input at all") << QByteArray() << 1 << ""
                                     << "input ended";
    QTest::newRow("one line, then the end") << QByteArray("Sesame1\n") << 1 << ""
                                            << "input ended";
}

// --set-master over a pipe: each line is one entry; input that ends before
// two entries changes nothing (it used to store empty lines, which put the
// published built-in password back).
void TstShellProgram::setMasterFromInput()
{
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QString, matches);
    QFETCH(QString, errPart);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The store reads the same folder that --data-dir points the child at, so its path and logins
    // see what the program wrote.
    const rdx::PasswordStore store(dir.path());
    const Run r = runGui({"--data-dir", dir.path(), "--set-master", "1"}, input);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(errPart), qPrintable(r.err));
    if (matches.isEmpty()) {
        // A refused run must not even create masters.dat.
        QVERIFY(!QFile::exists(store.mastersPath()));
    } else {
        // The file is read back by the store in this process, so this checks what was stored and
        // not only the program's message.
        QCOMPARE(store.login(matches), 4);
        QCOMPARE(store.login(QStringLiteral("RDXSU")), 0);
    }
}

void TstShellProgram::setMasterRefusesLinks_data()
{
    // true means the link points at a file that does not exist.
    QTest::addColumn<bool>("dangling");
    QTest::newRow("link to another file") << false;
    QTest::newRow("link to nothing") << true;
}

// masters.dat as a symbolic link (ln -s ../victim masters.dat): --set-master
// refuses it, names why, and neither the link nor its target changes (the
// target is not created either).
void TstShellProgram::setMasterRefusesLinks()
{
    QFETCH(bool, dangling);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The data folder sits inside the temporary folder, so "../victim" resolves from it to a file
    // beside it, outside the data folder.
    const QString data = dir.filePath("data");
    const QString victim = dir.filePath("victim");
    QVERIFY(QDir().mkdir(data));
    const QByteArray precious("precious\n");
    // Unless the link is dangling, the target gets known content and mode 0644, so any write to it
    // or any change of its mode would show.
    if (!dangling) {
        QFile f(victim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(precious), precious.size());
        f.close();
        QVERIFY(f.setPermissions(
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    const QString masters = QDir(data).filePath("masters.dat");
    // The relative target is stored as it is written, so it resolves from the data folder that
    // holds the link.
    QVERIFY(QFile::link("../victim", masters));
    // Both entries match, so the link is the only reason for refusing.
    const Run r = runGui({"--data-dir", data, "--set-master", "1"}, "abc\nabc\n");
    QCOMPARE(r.exitCode, 1);
    // The message must name the link's own path, not the path of its target.
    QVERIFY2(r.err.contains("cannot write " + masters + ": it is a symbolic link"), qPrintable(r.err));
    QVERIFY2(r.err.contains("nothing changed"), qPrintable(r.err));
    // The link stays in place and is not replaced by a regular file.
    QVERIFY(QFileInfo(masters).isSymLink());
    if (dangling) {
        // A dangling link must not be followed to create its target.
        QVERIFY(!QFileInfo::exists(victim));
    } else {
        QFile f(victim);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), precious);
        // For a file owned by the current user, Qt reports the owner bits again as the User bits,
        // so ReadUser and WriteUser join the mode set above; the comparison shows the mode did not
        // change.
        QCOMPARE(int(f.permissions()),
            int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
                | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
}

// --help and --version print without a window; an unknown option is refused
// in one line (the program exits 2 on it).
void TstShellProgram::commandLineActions_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("action"); // ShellOptions::Action
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    using A = rdx::ShellOptions::Action;
    // The expected text is built from QCoreApplication's name and version as this test process
    // sees them; only its first line is compared below.
    QTest::newRow("--version") << QStringList{"--version"} << int(A::PrintVersion)
                               << QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion()
            + '\n' << "";
    QTest::newRow("-h") << QStringList{"-h"} << int(A::PrintHelp) << "Usage: rdx450 [options]"
                        << "";
    // An unknown option leaves the action at Run and fills error instead.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << int(A::Run) << ""
                                    << "bogus";
}

void TstShellProgram::commandLineActions()
{
    QFETCH(QStringList, args);
    QFETCH(int, action);
    QFETCH(QString, text);
    QFETCH(QString, error);
    // The list starts with a program name, as argv does, so the options are the entries after it.
    const rdx::ShellOptions o = rdx::parseCommandLine(QStringList{"rdx450"} + args);
    QCOMPARE(int(o.action), action);
    // Only the first lines are compared, which keeps the test independent of the rest of the help
    // text.
    QCOMPARE(o.text.section('\n', 0, 0), text.section('\n', 0, 0));
    // Qt's own words follow the language the test runs in; the option is named.
    QCOMPARE(o.error.isEmpty(), error.isEmpty());
    if (!error.isEmpty())
        QVERIFY2(o.error.contains("bogus") && o.error.endsWith(" (see rdx450 --help)"), qPrintable(o.error));
}

// Whether a window can be opened, from what Qt reads: the platform list and
// the display variables.
void TstShellProgram::missingDisplay_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<bool>("missing");
    // With no platform named, either one of the display variables is enough.
    QTest::newRow("X11") << ""
                         << ":0"
                         << "" << false;
    QTest::newRow("Wayland") << ""
                             << ""
                             << "wayland-0" << false;
    QTest::newRow("nothing") << ""
                             << ""
                             << "" << true;
    // offscreen needs neither of the two variables.
    QTest::newRow("offscreen") << "offscreen"
                               << ""
                               << "" << false;
    // A named platform needs its own variable: xcb with only WAYLAND_DISPLAY set counts as
    // missing.
    QTest::newRow("xcb without DISPLAY") << "xcb"
                                         << ""
                                         << "wayland-0" << true;
    QTest::newRow("wayland without WAYLAND_DISPLAY") << "wayland"
                                                     << ":0"
                                                     << "" << true;
    // In a list, one usable entry is enough; here it is xcb, which comes after wayland.
    QTest::newRow("a list, the second usable") << "wayland;xcb"
                                               << ":0"
                                               << "" << false;
    // Options after a colon do not stop the platform name from being recognised.
    QTest::newRow("xcb with options") << "xcb:nograb"
                                      << ":1"
                                      << "" << false;
    // No entry in this list has its variable set, so the whole list is unusable.
    QTest::newRow("a list, none usable") << "wayland-egl;xcb"
                                         << ""
                                         << "" << true;
}

void TstShellProgram::missingDisplay()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(bool, missing);
    // An empty reason means a window can be opened; any reason that is given must fit on one line.
    const QString reason = rdx::missingDisplayReason(platform, display, wayland);
    QCOMPARE(!reason.isEmpty(), missing);
    QVERIFY(!reason.contains('\n'));
}

QTEST_GUILESS_MAIN(TstShellProgram)
#include "tst_shell_program.moc"
