// The module simulator as an independent master sees it: raw bytes over the
// pty, with expected answers worked out by hand (CRC-16/MODBUS).
#include "common/version.h"
#include "sim/modulesimulator.h"
#include "support/simfixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>

using namespace rdx;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;

namespace {

// A plain master on the simulator's pty.
class RawMaster {
public:
    explicit RawMaster(const QString &device) : port(device)
    {
        port.setBaudRate(9600);
        port.setStopBits(QSerialPort::TwoStop);
    }
    bool open() { return port.open(QIODevice::ReadWrite); }

    // Sends the bytes (in pieces when split > 0) and collects the answer:
    // waits for `expect` bytes, or quietly for 200 ms when none is expected.
    QByteArray exchange(const QByteArray &request, int expect, int split = 0)
    {
        port.clear(QSerialPort::Input);
        if (split > 0) {
            port.write(request.left(split));
            port.flush();
            QTest::qWait(30);
            port.write(request.mid(split));
        } else {
            port.write(request);
        }
        port.flush();
        QByteArray got;
        QElapsedTimer t;
        t.start();
        const int limit = expect > 0 ? 3000 : 200;
        while (t.elapsed() < limit && (expect == 0 || got.size() < expect)) {
            QTest::qWait(10);
            got += port.readAll();
        }
        QTest::qWait(expect > 0 ? 20 : 0); // catch anything beyond the answer
        return got + port.readAll();
    }

    QSerialPort port;
};

QString hex(const QByteArray &b) { return QString::fromLatin1(b.toHex(' ').toUpper()); }

} // namespace

class TstSim : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void factoryConfiguration_data();
    void factoryConfiguration();
    void moduleAddressFromRegister_data();
    void moduleAddressFromRegister();
    void faultForCountedRequests();
    void commandCoils();
    void pacedExchangeTakesItsWireTime_data();
    void pacedExchangeTakesItsWireTime();
    void interruptedAnswerIsDropped();
    void logLines();
    void programRunsUntilSignal();
    void programCommandLine_data();
    void programCommandLine();
};

void TstSim::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("split");
    QTest::addColumn<QString>("answer"); // "" = no answer
    QTest::addColumn<int>("reg300");     // register 300 afterwards

    auto h = [](const char *s) { return QByteArray::fromHex(s); };
    QTest::newRow("read 3 config registers") << h("010301000003 0437") << 0 << "01 03 06 05 DC 03 84 00 0A 30 99" << 1;
    QTest::newRow("read version register 50") << h("010300320001 25C5") << 0 << "01 03 02 00 0A 38 43" << 1;
    QTest::newRow("read 16 coils") << h("010100000010 3DC6") << 0 << "01 01 02 80 00 D8 3C" << 1;
    QTest::newRow("read 9 coils from 40") << h("010100280009 7C04") << 0 << "01 01 02 02 00 B8 9C" << 1;
    QTest::newRow("preset at slave 0: echo, stored")
        << h("0006012C1234 4559") << 0 << "00 06 01 2C 12 34 45 59" << 0x1234;
    QTest::newRow("preset at own address") << h("0106012C0005 89FC") << 0 << "01 06 01 2C 00 05 89 FC" << 5;
    QTest::newRow("force coil 3: echo") << h("0105000300FF 7D8A") << 0 << "01 05 00 03 00 FF 7D 8A" << 1;
    QTest::newRow("other slave ignored") << h("020300000001 8439") << 0 << "" << 1;
    QTest::newRow("read at slave 0 ignored") << h("000300000001 85DB") << 0 << "" << 1;
    QTest::newRow("bad crc ignored") << h("0006012C1234 4558") << 0 << "" << 1;
    QTest::newRow("unknown function: exception 1") << h("010400000001 31CA") << 0 << "01 84 01 82 C0" << 1;
    QTest::newRow("beyond register 511: exception 2") << h("010301FE0003 65C7") << 0 << "01 83 02 C0 F1" << 1;
    QTest::newRow("noise before a request") << h("FF0103 010300320001 25C5") << 0 << "01 03 02 00 0A 38 43" << 1;
    QTest::newRow("request in two pieces") << h("010300320001 25C5") << 3 << "01 03 02 00 0A 38 43" << 1;
}

void TstSim::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(int, split);
    QFETCH(QString, answer);
    QFETCH(int, reg300);

    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QCOMPARE(sim.sim().holdingRegister(300), quint16(1)); // factory: open oil sensor warns
    RawMaster m(sim.devicePath());
    QVERIFY(m.open());
    const int expect = int(QByteArray::fromHex(answer.toLatin1()).size());
    QCOMPARE(hex(m.exchange(request, expect, split)), answer);
    QCOMPARE(int(sim.sim().holdingRegister(300)), reg300);
}

void TstSim::factoryConfiguration_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("value");
    QTest::newRow("rated speed") << 256 << 1500;
    QTest::newRow("start attempts (text box)") << 264 << 3;
    QTest::newRow("poles") << 277 << 4;
    QTest::newRow("free register") << 301 << 0;
    QTest::newRow("module address") << 327 << 1;
    QTest::newRow("crank disconnect code") << 330 << 2;
    QTest::newRow("fuel sender PTB") << 339 << 3;
    QTest::newRow("module type AMF") << 355 << 10;
    QTest::newRow("temperature curve ohms x10") << 389 << 1160;
    QTest::newRow("oil curve point 0 ohms x10") << 400 << 250;
    QTest::newRow("fuel curve last value") << 431 << 100;
    QTest::newRow("aux curve unused") << 440 << 0;
}

// The stand-in starts with the factory configuration, read back over the
// line exactly as the tool reads a module.
void TstSim::factoryConfiguration()
{
    QFETCH(int, reg);
    QFETCH(int, value);
    SimFixture sim;
    QVERIFY(sim.start());
    ControllerLink link;
    QVERIFY(sim.attach(link));
    QVERIFY(link.Read(1, 3, qint16(reg), 1, 7));
    QCOMPARE(int(link.responseRegister(0)), value);
}

void TstSim::moduleAddressFromRegister_data()
{
    QTest::addColumn<int>("reg327");
    QTest::addColumn<int>("address");
    QTest::newRow("7") << 7 << 7;
    QTest::newRow("254") << 254 << 254;
    QTest::newRow("0 means 1") << 0 << 1;
    QTest::newRow("255 means 1") << 255 << 1;
}

void TstSim::moduleAddressFromRegister()
{
    QFETCH(int, reg327);
    QFETCH(int, address);
    SimFixture sim;
    QVERIFY(sim.start());
    sim.sim().setHoldingRegister(327, quint16(reg327));
    QCOMPARE(sim.sim().moduleAddress(), address);
    ControllerLink link;
    QVERIFY(sim.attach(link));
    link.setTimeouts(300, 300); // the address is under test, not the time-out
    QVERIFY(link.Read(quint8(address), 3, 355, 1, 7));
    QCOMPARE(quint8(link.responseBuffer().at(0)), quint8(address));
    QVERIFY(!link.Read(quint8(address == 1 ? 2 : 1), 3, 355, 1, 7));
}

void TstSim::faultForCountedRequests()
{
    SimFixture sim;
    QVERIFY(sim.start());
    ControllerLink link;
    QVERIFY(sim.attach(link));
    link.setTimeouts(300, 300);
    sim.sim().setFault(Fault::NoAnswer, 2);
    // Requests for another module do not use up the count.
    QVERIFY(!link.Read(9, 3, 0, 1, 7));
    QVERIFY(!link.Read(1, 3, 0, 1, 7));
    QVERIFY(!link.Read(1, 3, 0, 1, 7));
    QVERIFY(link.Read(1, 3, 0, 1, 7));
    QVERIFY(sim.sim().fault() == Fault::None);
}

void TstSim::commandCoils()
{
    SimFixture sim;
    QVERIFY(sim.start());
    ControllerLink link;
    QVERIFY(sim.attach(link));
    QVERIFY(link.WriteConfig_Value(1, 5, 1, 0xFF)); // Stop
    QVERIFY(sim.sim().coil(43));
    QVERIFY(!sim.sim().coil(41));
    QVERIFY(link.WriteConfig_Value(1, 5, 3, 0xFF)); // Auto
    QVERIFY(sim.sim().coil(41));
    QVERIFY(!sim.sim().coil(43));
    QCOMPARE(sim.sim().commandCount(1), 1);
    QCOMPARE(sim.sim().commandCount(3), 1);
    // Status coils 0..4 do not follow the command coils of the same numbers.
    QVERIFY(!sim.sim().coil(1) && !sim.sim().coil(3));
}

void TstSim::pacedExchangeTakesItsWireTime_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("answerBytes");
    // Requests as an independent master builds them (CRC worked out by hand).
    QTest::newRow("status registers") << QByteArray::fromHex("010300000034441D") << 109;
    QTest::newRow("coils") << QByteArray::fromHex("0101000000503C36") << 15;
    QTest::newRow("one register") << QByteArray::fromHex("01030032000125C5") << 7;
    QTest::newRow("write echo") << QByteArray::fromHex("0006012C000709EC") << 8;
    QTest::newRow("exception") << QByteArray::fromHex("01040000000131CA") << 5;
}

// On the paced line an exchange cannot complete before the line has carried
// the request and the answer: 11 bits a byte at 9600 baud, both ways. The
// clock starts before the request is written and stops when the last byte of
// the answer is in, so the measured time is never below the wire time.
void TstSim::pacedExchangeTakesItsWireTime()
{
    QFETCH(QByteArray, request);
    QFETCH(int, answerBytes);
    SimFixture sim;
    QVERIFY(sim.start());
    sim.sim().setPacing(true);
    RawMaster master(sim.devicePath());
    QVERIFY(master.open());

    QByteArray got;
    qint64 doneNs = -1;
    QElapsedTimer clock;
    QEventLoop loop;
    QObject::connect(&master.port, &QSerialPort::readyRead, &loop, [&] {
        got += master.port.readAll();
        if (got.size() >= answerBytes && doneNs < 0) {
            doneNs = clock.nsecsElapsed();
            loop.quit();
        }
    });
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    clock.start();
    master.port.write(request);
    loop.exec();

    QCOMPARE(got.size(), answerBytes);
    QCOMPARE(sim.requests.size(), 1);
    const qint64 wireNs = (request.size() + answerBytes) * 11'000'000'000LL / 9600;
    QVERIFY2(doneNs >= wireNs, qPrintable(QStringLiteral("%1 ns < %2 ns").arg(doneNs).arg(wireNs)));
}

// The master goes away in the middle of a paced answer and comes back: the
// rest of that answer is not put in front of the next answers.
void TstSim::interruptedAnswerIsDropped()
{
    SimFixture sim;
    QVERIFY(sim.start());
    sim.sim().setPacing(true);
    ControllerLink link;
    QVERIFY(sim.attach(link));
    link.setTimeouts(40, 400); // gives up after about a third of the answer
    QVERIFY(!link.Read(1, 3, 0, 52, 109));
    link.closePort();
    QVERIFY(sim.sim().queuedOutput() > 0); // the tail is still going out
    QTest::qWait(10);
    QVERIFY(link.openPort());
    link.setTimeouts(1000, 400);
    for (int i = 0; i < 5; ++i)
        QVERIFY2(link.Read(1, 3, 0, 52, 109), qPrintable(QStringLiteral("read %1").arg(i)));
}

void TstSim::logLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("frames.log");
    SimFixture sim;
    QVERIFY(sim.sim().setLogFile(path));
    QVERIFY(sim.start());
    ControllerLink link;
    QVERIFY(sim.attach(link));
    QVERIFY(link.Read(1, 3, 50, 1, 7));

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromLatin1(f.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    const QRegularExpression re("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d(\\.\\d{3})? (rx|tx) (.*)$");
    const auto rx = re.match(lines.at(0));
    const auto tx = re.match(lines.at(1));
    QVERIFY2(rx.hasMatch() && tx.hasMatch(), qPrintable(lines.join(" | ")));
    QCOMPARE(rx.captured(2), QStringLiteral("rx"));
    QCOMPARE(rx.captured(3), QStringLiteral("01 03 00 32 00 01 25 C5"));
    QCOMPARE(tx.captured(2), QStringLiteral("tx"));
    QCOMPARE(tx.captured(3), QStringLiteral("01 03 02 00 0A 38 43"));
}

// rdx450-sim prints its pty first, keeps a link to it, answers, and cleans
// up on SIGTERM.
void TstSim::programRunsUntilSignal()
{
    const QString program = qEnvironmentVariable("RDX450_SIM");
    if (program.isEmpty())
        QSKIP("RDX450_SIM is not set (run through ctest)");
    QTemporaryDir dir;
    const QString link = dir.filePath("module");
    QProcess sim;
    sim.start(program, {"--link", link, "--address", "3", "--static"});
    QVERIFY(sim.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine(), 10000);
    const QString pty = QString::fromLocal8Bit(sim.readLine()).trimmed();
    QVERIFY(pty.startsWith("/dev/"));
    QCOMPARE(QFileInfo(link).symLinkTarget(), pty);

    ControllerLink l;
    l.setPortMap(PortMap({link}));
    l.setSelectedEntry("COM1");
    QVERIFY(l.openPort());
    QVERIFY(l.Read(3, 3, 327, 1, 7));
    QCOMPARE(l.responseRegister(0), quint16(3));
    l.closePort();

    ::kill(sim.processId(), SIGTERM);
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(link) && !QFileInfo(link).isSymLink());
}

// The command lines that end at once: the version, and usage errors with
// exit status 2 and one line (QCommandLineParser's own handling exited 1).
void TstSim::programCommandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // the first line of stdout
    QTest::addColumn<QString>("err"); // the whole of stderr
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringLiteral("rdx450-sim " RDX450_VERSION) << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << QStringLiteral("rdx450-sim " RDX450_VERSION) << "";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: rdx450-sim [options]"
                            << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                    << "rdx450-sim: Unknown option 'bogus'. (see rdx450-sim --help)\n";
    QTest::newRow("stray argument") << QStringList{"fast"} << 2 << ""
                                    << "rdx450-sim: unexpected argument 'fast'\n";
}

void TstSim::programCommandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const QString program = qEnvironmentVariable("RDX450_SIM");
    if (program.isEmpty())
        QSKIP("RDX450_SIM is not set (run through ctest)");
    QProcess sim;
    sim.start(program, args);
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), exitCode);
    QCOMPARE(QString::fromLocal8Bit(sim.readAllStandardOutput()).section('\n', 0, 0), out);
    QCOMPARE(QString::fromLocal8Bit(sim.readAllStandardError()), err);
}

QTEST_GUILESS_MAIN(TstSim)
#include "tst_sim.moc"
