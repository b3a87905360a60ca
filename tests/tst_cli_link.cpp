// rdx450-cli link commands, run as a separate process against the simulator.
// The in-process simulator keeps answering while the test waits in its event
// loop for the command to finish.
#include "common/version.h"
#include "link/frames.h"
#include "support/simfixture.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace rdx;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;

namespace {
// Result of one CLI run; exitCode stays -1 when the program did not start, did not finish within
// runCli's limits, or crashed, so it never matches an expected 0, 1 or 2.
struct Run {
    int exitCode = -1;
    QStringList out;
    QStringList err;
};

// Starts the program named by RDX450_CLI with the given arguments and environment, waits for it,
// and returns its exit code and its stdout and stderr split into lines.
Run runCli(const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    Run r;
    QProcess p;
    p.setProcessEnvironment(env);
    // QSignalSpy::wait runs the event loop until the signal comes, where waitForFinished would
    // block this thread for the whole run.
    QSignalSpy finished(&p, &QProcess::finished);
    p.start(qEnvironmentVariable("RDX450_CLI"), args);
    // Up to 10 s to start and 30 s to finish; on either time-out the empty Run is returned, so the
    // caller's comparisons fail instead of hanging.
    if (!p.waitForStarted(10000) || !finished.wait(30000))
        return r;
    // A crash gives -1 rather than whatever exitCode() holds after an abnormal exit.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // SkipEmptyParts drops the empty piece after the final newline, so a program that printed
    // nothing yields an empty list, which several tests check for.
    r.out = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    r.err = QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return r;
}
} // namespace

// Each slot runs rdx450-cli as a child process; most come as a _data table plus a slot that runs
// every row.
class TstCliLink : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void frame_data();
    void frame();
    void readStatusFromSimProgram();
    void readCoils();
    void failures_data();
    void failures();
    void writeAndCoilFrames_data();
    void writeAndCoilFrames();
    void writeRetries();
    void ports();
    void noPortAtAll();
    void portWithColons();
    void optionsOfTheCommand_data();
    void optionsOfTheCommand();
    void helpAndVersion_data();
    void helpAndVersion();
    void everyCommandDescribed();
};

// Skips every test in the class when the CLI path is not provided.
void TstCliLink::initTestCase()
{
    if (qEnvironmentVariable("RDX450_CLI").isEmpty())
        QSKIP("RDX450_CLI is not set (run through ctest)");
}

// frame prints the request bytes for its arguments without opening any port; each row pairs
// arguments with the expected space-separated hex line.
void TstCliLink::frame_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("bytes");
    QTest::newRow("read 1 at 355") << QStringList{"--slave", "1", "--function", "3", "--address", "355", "--value", "1"}
                                   << "01 03 01 63 00 01 75 E8";
    // No --slave is given here and the frame still starts with 01.
    QTest::newRow("read 52 at 0") << QStringList{"--function", "3", "--address", "0", "--value", "52"}
                                  << "01 03 00 00 00 34 44 1D";
    QTest::newRow("read 80 coils") << QStringList{"--slave", "1", "--function", "1", "--address", "0", "--value", "80"}
                                   << "01 01 00 00 00 50 3C 36";
    // --slave 0 is accepted and shows as the first byte 00.
    QTest::newRow("preset 300") << QStringList{"--slave", "0", "--function", "6", "--address", "300", "--value", "1"}
                                << "00 06 01 2C 00 01 89 EE";
    // Function 5 takes no --value; the value field of the frame is 00 FF.
    QTest::newRow("force coil 0") << QStringList{"--slave", "1", "--function", "5", "--address", "0"}
                                  << "01 05 00 00 00 FF 8D 8A";
    // Numbers are decimal: leading zeros (as the configuration files store
    // values) mean nothing; they used to be read as octal.
    QTest::newRow("zero-padded: 0300 is 300") << QStringList{"--slave", "00", "--function", "06", "--address", "0300",
        "--value", "00300"} << "00 06 01 2C 01 2C 48 63";
    // In the row above, 0300 and 00300 must both become 300, written 01 2C; octal would give 192,
    // written 00 C0. Here 09 is not valid octal at all, and decimal reading gives 00 09.
    QTest::newRow("zero-padded: 09 is 9") << QStringList{"--slave", "0", "--function", "6", "--address", "300",
        "--value", "09"} << "00 06 01 2C 00 09 88 28";
}

// Success is exactly one stdout line equal to the expected bytes, with stderr empty.
void TstCliLink::frame()
{
    QFETCH(QStringList, args);
    QFETCH(QString, bytes);
    const Run r = runCli(QStringList{"frame"} + args);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringList{bytes});
    QVERIFY(r.err.isEmpty());
}

// Runs the standalone simulator program from RDX450_SIM, which prints the path of its
// pseudo-terminal as its first line, and reads all 52 holding registers through it.
void TstCliLink::readStatusFromSimProgram()
{
    QProcess simProcess;
    simProcess.start(qEnvironmentVariable("RDX450_SIM"), {"--static"});
    QVERIFY(simProcess.waitForStarted());
    // QTRY_ keeps the event loop running while polling, so QProcess can deliver the simulator's
    // output.
    QTRY_VERIFY_WITH_TIMEOUT(simProcess.canReadLine(), 10000);
    const QString pty = QString::fromLocal8Bit(simProcess.readLine()).trimmed();

    const Run r = runCli({"--port", pty, "read", "--slave", "1", "--function", "3", "--address", "0", "--count", "52"});
    // runCli has already returned here, so the CLI is finished before the simulator is stopped.
    simProcess.terminate();
    QVERIFY(simProcess.waitForFinished(10000));

    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.err.isEmpty());
    const ModuleSimulator image; // the image the program starts with
    QCOMPARE(r.out.size(), 52);
    // The CLI prints one decimal value per line, in register order from address 0.
    for (int reg = 0; reg < 52; ++reg)
        QCOMPARE(r.out.at(reg), QString::number(image.holdingRegister(reg)));
    // A fixed number as well, so the check does not rest only on ModuleSimulator's own defaults.
    QCOMPARE(r.out.at(23), QStringLiteral("1500"));
}

// Uses the in-process SimFixture; the CLI must print one 0 or 1 line per coil.
void TstCliLink::readCoils()
{
    SimFixture sim;
    QVERIFY(sim.start());
    sim.sim().setCoil(9, true);
    const Run r = runCli({"--port", sim.devicePath(), "read", "--function", "1", "--address", "0", "--count", "10"});
    QCOMPARE(r.exitCode, 0);
    // Coil 7 reads 1 without being set here, and coil 9 reads 1 because of the setCoil call.
    QCOMPARE(r.out, QStringList({"0", "0", "0", "0", "0", "0", "0", "1", "0", "1"}));
    // value(0) yields a default request if none arrived, so the comparison fails instead of
    // indexing past the end; hexBytes makes a mismatch readable.
    QCOMPARE(hexBytes(sim.requests.value(0).frame), hexBytes(*buildReadRequest(1, 1, 0, 10)));
}

void TstCliLink::failures_data()
{
    QTest::addColumn<QStringList>("args"); // after "--port <sim>"; "@missing" swaps in a missing device
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errPart");

    // No --function is given, so this also covers the read command's default function.
    const QStringList read52{"read", "--address", "0", "--count", "52"};
    // Exit 1 marks a link failure; the usage errors further down exit 2.
    QTest::newRow("time-out") << read52 << Fault::NoAnswer << 1 << "time-out";
    QTest::newRow("bad crc") << read52 << Fault::WrongCrc << 1 << "CRC";
    // Fault::None does not matter here: the device path is replaced by one that does not exist.
    QTest::newRow("port cannot open")
        << (QStringList{"@missing"} + read52) << Fault::None << 1
        << "rdx450-cli: cannot open /nonexistent/ttyRDX0: /nonexistent/ttyRDX0 does not exist";
    QTest::newRow("write cancelled") << QStringList{"write", "--address", "300", "--value", "1"} << Fault::NoAnswer << 1
                                     << "rdx450-cli: Write error: Communication failure!";
    QTest::newRow("count too large") << QStringList{"read", "--address", "0", "--count", "126"} << Fault::None << 2
                                     << "--count";
    // 65536 is one more than the largest 16-bit register value.
    QTest::newRow("write value too large")
        << QStringList{"write", "--address", "300", "--value", "65536"} << Fault::None << 2 << "--value";
    // read accepts functions 1 and 3 elsewhere in this file; 2 is refused as a usage error.
    QTest::newRow("function 2") << QStringList{"read", "--function", "2", "--address", "0", "--count", "1"}
                                << Fault::None << 2 << "--function";
    QTest::newRow("missing --count") << QStringList{"read", "--address", "0"} << Fault::None << 2 << "--count";
    QTest::newRow("no command") << QStringList{} << Fault::None << 2 << "no command";
    QTest::newRow("unknown command") << QStringList{"fetch"} << Fault::None << 2 << "unknown command 'fetch'";
    QTest::newRow("hex is not a number") << QStringList{"write", "--address", "0x12C", "--value", "1"} << Fault::None
                                         << 2 << "--address takes a whole number";
    QTest::newRow("exponent is not a number") << QStringList{"write", "--address", "300", "--value", "1e3"}
                                              << Fault::None << 2 << "--value takes a whole number";
    // "@hangup" makes the simulator stop after the request arrives, with NoAnswer so no reply goes
    // out first.
    QTest::newRow("device hangs up") << (QStringList{"@hangup"} + read52) << Fault::NoAnswer << 1 << "went away";
    QTest::newRow("unknown option") << QStringList{"read", "--address", "0", "--count", "1", "--speed", "1"}
                                    << Fault::None << 2 << "speed";
}

// Every failure is one line on stderr and a non-zero exit, nothing on stdout.
void TstCliLink::failures()
{
    // Each row starts a fresh simulator, so faults and recorded requests never carry over between
    // rows.
    QFETCH(QStringList, args);
    QFETCH(Fault, fault);
    QFETCH(int, exitCode);
    QFETCH(QString, errPart);
    SimFixture sim;
    QVERIFY(sim.start());
    sim.sim().setFault(fault);
    QString port = sim.devicePath();
    // The marker is removed from the arguments before they reach the CLI.
    if (args.value(0) == QLatin1String("@missing")) {
        args.removeFirst();
        port = QStringLiteral("/nonexistent/ttyRDX0");
    }
    if (args.value(0) == QLatin1String("@hangup")) {
        // The module's end goes away once the request is in.
        args.removeFirst();
        // Both lambdas capture sim by reference; they can only run while runCli spins the event
        // loop inside this function, and the 20 ms delay lets the request be fully taken before
        // the device end is stopped.
        QObject::connect(&sim.sim(), &ModuleSimulator::requestReceived, &sim.sim(),
            [&sim] { QTimer::singleShot(20, &sim.sim(), [&sim] { sim.sim().stop(); }); });
    }
    const Run r = runCli(QStringList{"--port", port} + args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY(r.out.isEmpty());
    // Exactly one line: a message split over several lines, or a second message, fails here.
    QCOMPARE(r.err.size(), 1);
    // On failure the actual stderr line is printed with the test result.
    QVERIFY2(r.err.at(0).contains(errPart), qPrintable(r.err.at(0)));
}

// write defaults to slave 0 and function 6, coil to slave 1 and function 5, as the first bytes of
// each expected frame show.
void TstCliLink::writeAndCoilFrames_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("frame");
    QTest::newRow("write: slave 0, function 6")
        << QStringList{"write", "--address", "300", "--value", "4660"} << "00 06 01 2C 12 34 45 59";
    QTest::newRow("write to slave 1") << QStringList{"write", "--slave", "1", "--address", "300", "--value", "5"}
                                      << "01 06 01 2C 00 05 89 FC";
    // --coil 3 becomes the address field 00 03.
    QTest::newRow("coil: slave 1, 00 FF") << QStringList{"coil", "--coil", "3"} << "01 05 00 03 00 FF 7D 8A";
}

// The CLI must send exactly one request, compared with the expected frame in hex.
void TstCliLink::writeAndCoilFrames()
{
    QFETCH(QStringList, args);
    QFETCH(QString, frame);
    SimFixture sim;
    QVERIFY(sim.start());
    const Run r = runCli(QStringList{"--port", sim.devicePath()} + args);
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.err.isEmpty());
    QCOMPARE(sim.requests.size(), 1);
    QCOMPARE(hexBytes(sim.requests.at(0).frame), frame);
}

// setFault with a count leaves the simulator silent for only that many requests, here the first
// two.
void TstCliLink::writeRetries()
{
    SimFixture sim;
    QVERIFY(sim.start());
    sim.sim().setFault(Fault::NoAnswer, 2);
    // --retries is a global option and goes before the command name.
    const Run r = runCli({"--port", sim.devicePath(), "--retries", "3", "write", "--address", "301", "--value", "9"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err.size(), 2); // two failed attempts, each answered Retry
    QCOMPARE(sim.requests.size(), 3);
    // The retry sends the same bytes again rather than building a new request.
    QCOMPARE(sim.requests.at(2).frame, sim.requests.at(0).frame);
    // The third request was answered, so the value did reach register 301.
    QCOMPARE(sim.sim().holdingRegister(301), quint16(9));
}

// --port takes the whole text as one device: by-path names contain ':'.
// A machine without serial ports: an empty list alone would look like a
// failure that said nothing. Needs a private /dev (a mount namespace, as root).
void TstCliLink::noPortAtAll()
{
    // unshare -m gives the shell its own mount namespace, and an empty tmpfs mounted over /dev
    // there leaves no device nodes; "$0" is the CLI path, passed as the argument after the sh -c
    // script.
    QProcess p;
    p.start("unshare",
        {"-m", "--propagation", "private", "sh", "-c", "mount -t tmpfs none /dev && exec \"$0\" ports",
            qEnvironmentVariable("RDX450_CLI")});
    const bool ended = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit;
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // Without root, unshare or mount fails and says so on stderr; the test then skips rather than
    // fails.
    if (!ended || err.contains("unshare") || err.contains("mount"))
        QSKIP("no private /dev here (unshare -m needs root)");
    // Finding no port is not an error: exit 0, nothing on stdout, and the one explaining line on
    // stderr.
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(p.readAllStandardOutput().isEmpty());
    QCOMPARE(err, QString("rdx450-cli: no serial port was found\n"));
}

// A symbolic link whose name contains colons points at the simulator device, and --port must open
// it under that full name.
void TstCliLink::portWithColons()
{
    SimFixture sim;
    QVERIFY(sim.start());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString byPath = dir.filePath("pci-0000:00:14.0-usb-0:2:1.0-port0");
    QVERIFY(QFile::link(sim.devicePath(), byPath));
    const Run r = runCli({"--port", byPath, "read", "--address", "23", "--count", "1"});
    QCOMPARE(r.exitCode, 0);
    // Register 23 of the simulator's starting image holds 1500.
    QCOMPARE(r.out, QStringList{"1500"});
    QCOMPARE(sim.requests.size(), 1);
}

// A device the user named stays listed, as unavailable, with a line on
// stderr: a typo in the list must not let the next device become COM1.
void TstCliLink::ports()
{
    // RDX450_PORTS holds a colon-separated device list, and the CLI lists each entry under the
    // name PortMap gives it.
    SimFixture sim;
    QVERIFY(sim.start());
    // The missing device is first, so if it were dropped the simulator would move to the first
    // slot.
    const QString list = QStringLiteral("/nonexistent/ttyRDX0:%1").arg(sim.devicePath());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("RDX450_PORTS", list);
    const Run r = runCli({"ports"}, env);
    QCOMPARE(r.exitCode, 0);
    // Expected names come from PortMap itself, numbered from 1 in list order.
    const PortMap map = PortMap::fromList(list);
    QCOMPARE(r.out, QStringList({map.entryName(1) + " - unavailable", map.entryName(2)}));
    QCOMPARE(r.err, QStringList{"rdx450-cli: /nonexistent/ttyRDX0 does not exist"});

    // --port names one device, whole.
    const Run one = runCli({"ports", "--port", sim.devicePath()});
    // With --port only that one device is listed, as entry 1 of a single-device map.
    QCOMPARE(one.exitCode, 0);
    QCOMPARE(one.out, QStringList{PortMap::single(sim.devicePath()).entryName(1)});
}

// Every command takes the options its table entry lists, and no other: an
// option that would be ignored is a usage error (exit 2), one exact line.
void TstCliLink::optionsOfTheCommand_data()
{
    // Each row is a command given an option or argument it does not take, paired with the exact
    // stderr line expected.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("line");
    // Builds the expected refusal: the reason, then a pointer to that command's own --help.
    const auto refused = [](const char *command, const QString &why) {
        return QStringLiteral("rdx450-cli: %1 (see rdx450-cli %2 --help)").arg(why, QLatin1String(command));
    };
    const QString port = QStringLiteral("/nonexistent/ttyRDX0"); // never opened: refused before
    QTest::newRow("preset runtime --count") << QStringList{"--port", port, "preset", "runtime", "--hours", "1",
        "--count", "3"} << refused("preset", "--count does not go with preset runtime");
    QTest::newRow("preset starts --kwh") << QStringList{"--port", port, "preset", "starts", "--count", "3", "--kwh",
        "5"} << refused("preset", "--kwh does not go with preset starts");
    QTest::newRow("preset energy --minutes") << QStringList{"--port", port, "preset", "energy", "--kwh", "5",
        "--minutes", "3"} << refused("preset", "--minutes does not go with preset energy");
    // With function 5 even a negative --value is refused for being present, not for its range.
    QTest::newRow("frame 5 with a value") << QStringList{"frame", "--function", "5", "--address", "0", "--value",
        "-1"} << refused("frame", "--value does not go with --function 5 (it always sends 00 FF)");
    QTest::newRow("defaults --port") << QStringList{"--port", port, "defaults", "--out", "/nonexistent/x.Tqv"}
                                     << refused("defaults", "Unknown option 'port'.");
    QTest::newRow("status --retries") << QStringList{"--port", port, "status", "--retries", "2"}
                                      << refused("status", "Unknown option 'retries'.");
    QTest::newRow("ports --trace") << QStringList{"ports", "--trace"} << refused("ports", "Unknown option 'trace'.");
    QTest::newRow("frame --port") << QStringList{"frame", "--port", port, "--function", "3", "--address", "0",
        "--value", "1"} << refused("frame", "Unknown option 'port'.");
    QTest::newRow("diff of two files --port") << QStringList{"diff", "a.Tqv", "b.Tqv", "--port", port}
                                              << refused("diff", "--port does not go with two files");
    QTest::newRow("show, two files") << QStringList{"show", "a.Tqv", "b.Tqv"}
                                     << refused("show", "unexpected argument 'b.Tqv'");
    QTest::newRow("ports, an argument") << QStringList{"ports", "ttyS0"}
                                        << refused("ports", "unexpected argument 'ttyS0'");
    // A comma as decimal separator is refused rather than read as a different number.
    QTest::newRow("target with a comma") << QStringList{"--port", port, "calibrate", "--row", "12", "--target",
        "276,5"} << refused("calibrate", "--target takes a decimal number such as 276 or 27.6, not '276,5'");
    QTest::newRow("target with letters") << QStringList{"--port", port, "calibrate", "--row", "12", "--target",
        "276V"} << refused("calibrate", "--target takes a decimal number such as 276 or 27.6, not '276V'");
    QTest::newRow("target with an exponent") << QStringList{"--port", port, "calibrate", "--row", "12", "--target",
        "2e2"} << refused("calibrate", "--target takes a decimal number such as 276 or 27.6, not '2e2'");
    // After a command name --version is an unknown option; before it, helpAndVersion expects the
    // version line.
    QTest::newRow("--version after a command")
        << QStringList{"show", "a.Tqv", "--version"} << refused("show", "Unknown option 'version'.");
    // Without a known command the pointer goes to the program's own --help.
    QTest::newRow("unknown command") << QStringList{"fetch"}
                                     << "rdx450-cli: unknown command 'fetch' (see rdx450-cli --help)";
}

// Every refusal exits 2 with nothing on stdout and exactly the expected line on stderr.
void TstCliLink::optionsOfTheCommand()
{
    QFETCH(QStringList, args);
    QFETCH(QString, line);
    const Run r = runCli(args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err, QStringList{line});
}

// Usage lines name the command; --version prints the project's version.
void TstCliLink::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("firstLine");
    // RDX450_VERSION is joined to the literal at compile time, so the expected line follows the
    // build's version.
    QTest::newRow("--version") << QStringList{"--version"} << QStringLiteral("rdx450-cli " RDX450_VERSION);
    QTest::newRow("show") << QStringList{"show", "--help"} << "Usage: rdx450-cli show [options] FILE";
    // Global options before the command do not stop its --help, and port x is never opened.
    QTest::newRow("global options first")
        << QStringList{"--port", "x", "status", "--help"} << "Usage: rdx450-cli status [options]";
    // -h works like --help.
    QTest::newRow("write-config") << QStringList{"write-config", "-h"}
                                  << "Usage: rdx450-cli write-config [options] FILE.Tqv";
    QTest::newRow("preset") << QStringList{"preset", "--help"}
                            << "Usage: rdx450-cli preset [options] runtime|starts|energy";
    QTest::newRow("program") << QStringList{"--help"} << "Usage: rdx450-cli COMMAND [options]";
}

// Help and version go to stdout with exit 0; only the first line is compared.
void TstCliLink::helpAndVersion()
{
    QFETCH(QStringList, args);
    QFETCH(QString, firstLine);
    const Run r = runCli(args);
    QCOMPARE(r.exitCode, 0);
    QVERIFY(!r.out.isEmpty());
    QCOMPARE(r.out.first(), firstLine);
    QVERIFY(r.err.isEmpty());
}

// rdx450-cli --help gives every command one line with its description, and
// each command's own --help starts with the same description.
void TstCliLink::everyCommandDescribed()
{
    // Reads the program's help, then checks every command listed in it against that command's own
    // help.
    const Run all = runCli({"--help"});
    QCOMPARE(all.exitCode, 0);
    const qsizetype from = all.out.indexOf("Commands:");
    // The list heading must exist and must not be the first line.
    QVERIFY(from > 0);
    int listed = 0;
    // The list is the run of lines indented by two spaces after the heading; the first line
    // without that indent ends it.
    for (qsizetype i = from + 1; i < all.out.size() && all.out.at(i).startsWith("  "); ++i) {
        const QString line = all.out.at(i).trimmed();
        // The first word is the command name; the rest, with its spaces trimmed, is the summary.
        const QString name = line.section(' ', 0, 0);
        const QString summary = line.section(' ', 1).trimmed();
        // A summary of 10 characters or fewer fails, showing the whole line.
        QVERIFY2(summary.size() > 10, qPrintable(line));
        const Run own = runCli({name, "--help"});
        QCOMPARE(own.exitCode, 0);
        // value(0) gives an empty string when the command printed nothing, so the check fails
        // instead of indexing out of range.
        QVERIFY2(own.out.value(0).startsWith("Usage: rdx450-cli " + name + " [options]"), qPrintable(own.out.value(0)));
        // The second line of the command's own help must equal the summary word for word.
        QCOMPARE(own.out.value(1), summary);
        ++listed;
    }
    QVERIFY(listed >= 16); // a command added later adds its line
}

// A core application without GUI supplies the event loop that runCli and QTRY_ rely on.
QTEST_GUILESS_MAIN(TstCliLink)
#include "tst_cli_link.moc"
