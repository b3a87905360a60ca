// The module simulator on a TCP socket, as a plain TCP client sees it: the
// RTU frames unchanged on the byte stream (requests built by hand with their
// CRC), one client served at a time, and the program's --tcp.
//
// Whether something was answered is told without waiting for a silence: after
// each request a second one (read register 50) follows once the simulator has
// taken the first, and the bytes that came must be the first answer (if any)
// and then exactly the second's.
#include "link/frames.h"
#include "sim/modulesimulator.h"
#include "sim/tcplisten.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace rdx;
using Fault = ModuleSimulator::Fault;

namespace {

QByteArray h(const char *hex) { return QByteArray::fromHex(hex); }
QString hex(const QByteArray &b) { return QString::fromLatin1(b.toHex(' ').toUpper()); }

QByteArray withCrc(QByteArray frame)
{
    const CrcPair crc = crcOf(frame, int(frame.size()));
    frame.append(char(crc.lo));
    frame.append(char(crc.hi));
    return frame;
}

// Read register 50 (the version, 10) and its answer.
const QByteArray kProbe = h("01030032000125C5");
const QByteArray kProbeAnswer = h("010302000A3843");

// A simulator listening on 127.0.0.1, any free port, counting what it takes in.
struct TcpSim {
    TcpSim()
    {
        QObject::connect(&sim, &ModuleSimulator::requestReceived, &sim, [this] { ++requests; });
    }
    bool listen() { return sim.listen(QStringLiteral("127.0.0.1"), 0, &error); }
    ModuleSimulator sim;
    QString error;
    int requests = 0;
};

// A plain TCP master.
struct TcpMaster {
    bool connectTo(quint16 port)
    {
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        return QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000);
    }
    // Collects until at least n bytes have come (the simulator runs in this
    // thread's event loop meanwhile); false after 5 s.
    bool collect(int n)
    {
        return QTest::qWaitFor(
            [&] {
                got += socket.readAll();
                return got.size() >= n;
            },
            5000);
    }
    // Sends the request (in two pieces when split > 0), waits until the
    // simulator has taken it and `expect` bytes have come, then sends the
    // probe and waits for its answer. Returns everything that came.
    QByteArray exchange(TcpSim &s, const QByteArray &request, int expect, int split = 0)
    {
        got.clear();
        const int before = s.requests;
        if (split > 0) {
            socket.write(request.left(split));
            socket.flush();
            QTest::qWait(30);
            socket.write(request.mid(split));
        } else {
            socket.write(request);
        }
        socket.flush();
        // Bytes that end in no request (a bad CRC) are not reported; they
        // need no wait, as nothing answers them.
        const bool isRequest = responseValid(request.right(8), 8);
        const bool taken = !isRequest || QTest::qWaitFor([&] { return s.requests > before; }, 5000);
        if (!taken || !collect(expect))
            return got;
        const int answered = int(got.size());
        socket.write(kProbe);
        socket.flush();
        collect(answered + int(kProbeAnswer.size()));
        return got;
    }
    QTcpSocket socket;
    QByteArray got;
};

// The program's first line, once it has printed one.
QString firstLine(QProcess &p)
{
    if (!QTest::qWaitFor([&] { return p.canReadLine(); }, 10000))
        return {};
    return QString::fromLocal8Bit(p.readLine()).trimmed();
}

} // namespace

class TstSimTcp : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void faults_data();
    void faults();
    void clientLeavesMidAnswer_data();
    void clientLeavesMidAnswer();
    void clientGoneBeforeItsAnswers();
    void secondClientIsRefused();
    void lateAnswerIsNotSentToTheNextClient();
    void portInUse();
    void listenAddress_data();
    void listenAddress();
    void programServesTcp_data();
    void programServesTcp();
    void programOutlivesAVanishedClient();
    void programRefusesTcpArguments_data();
    void programRefusesTcpArguments();
};

void TstSimTcp::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("split");
    QTest::addColumn<bool>("paced");
    QTest::addColumn<QString>("answer"); // "" = no answer
    QTest::addColumn<int>("reg300");     // register 300 afterwards

    QTest::newRow("read 3 registers") << h("0103010000030437") << 0 << false << "01 03 06 05 DC 03 84 00 0A 30 99" << 1;
    QTest::newRow("read 3 registers, paced")
        << h("0103010000030437") << 0 << true << "01 03 06 05 DC 03 84 00 0A 30 99" << 1;
    QTest::newRow("read 16 coils") << h("0101000000103DC6") << 0 << false << "01 01 02 80 00 D8 3C" << 1;
    QTest::newRow("preset at address 0: echo, stored")
        << h("0006012C12344559") << 0 << false << "00 06 01 2C 12 34 45 59" << 0x1234;
    QTest::newRow("preset at address 0, paced")
        << h("0006012C12344559") << 0 << true << "00 06 01 2C 12 34 45 59" << 0x1234;
    QTest::newRow("other module ignored") << h("0203000000018439") << 0 << false << "" << 1;
    QTest::newRow("bad crc ignored") << h("0006012C12344558") << 0 << false << "" << 1;
    QTest::newRow("request in two pieces")
        << h("0103010000030437") << 3 << true << "01 03 06 05 DC 03 84 00 0A 30 99" << 1;
    QTest::newRow("a flood of noise before a request")
        << (QByteArray(65536, char(0xFF)) + h("0006012C12344559")) << 0 << false << "00 06 01 2C 12 34 45 59" << 0x1234;
}

void TstSimTcp::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(int, split);
    QFETCH(bool, paced);
    QFETCH(QString, answer);
    QFETCH(int, reg300);

    TcpSim s;
    QVERIFY2(s.listen(), qPrintable(s.error));
    s.sim.setPacing(paced);
    TcpMaster m;
    QVERIFY(m.connectTo(s.sim.tcpPort()));
    QVERIFY(QTest::qWaitFor([&] { return s.sim.hasClient(); }, 5000));
    const QByteArray expected = QByteArray::fromHex(answer.toLatin1());
    QCOMPARE(hex(m.exchange(s, request, int(expected.size()), split)), hex(expected + kProbeAnswer));
    QCOMPARE(int(s.sim.holdingRegister(300)), reg300);
}

void TstSimTcp::faults_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QByteArray>("answer"); // to the probe while the fault applies
    QTest::newRow("no answer") << Fault::NoAnswer << QByteArray();
    QTest::newRow("wrong crc") << Fault::WrongCrc << h("010302000A3819");
    QTest::newRow("short") << Fault::ShortAnswer << h("010302000A38");
    QTest::newRow("long") << Fault::LongAnswer << h("010302000A384300");
    QTest::newRow("garbage in front") << Fault::Garbage << h("FF00A5010302000A3843");
    QTest::newRow("exception 4") << Fault::ExceptionAnswer << withCrc(h("018304"));
}

// An injected fault applies to the answers over TCP as on the pty: here to
// one request, the one after it is answered as it should be.
void TstSimTcp::faults()
{
    QFETCH(Fault, fault);
    QFETCH(QByteArray, answer);
    TcpSim s;
    QVERIFY2(s.listen(), qPrintable(s.error));
    TcpMaster m;
    QVERIFY(m.connectTo(s.sim.tcpPort()));
    s.sim.setFault(fault, 1);
    QCOMPARE(hex(m.exchange(s, kProbe, int(answer.size()))), hex(answer + kProbeAnswer));
    QCOMPARE(s.sim.fault(), Fault::None);
}

void TstSimTcp::clientLeavesMidAnswer_data()
{
    QTest::addColumn<bool>("reset");
    QTest::newRow("closes") << false;
    QTest::newRow("resets") << true;
}

// The client goes away while a paced answer is going out: the simulator
// (and this test program) lives on, drops the rest of that answer, and
// serves the next client with nothing of it in front.
void TstSimTcp::clientLeavesMidAnswer()
{
    QFETCH(bool, reset);
    TcpSim s;
    QVERIFY2(s.listen(), qPrintable(s.error));
    s.sim.setPacing(true);
    QSignalSpy gone(&s.sim, &ModuleSimulator::clientGone);
    {
        TcpMaster first;
        QVERIFY(first.connectTo(s.sim.tcpPort()));
        first.socket.write(withCrc(h("01030000007D"))); // 125 registers: 255 bytes, about 290 ms
        QVERIFY(first.collect(10));
        QVERIFY(s.sim.queuedOutput() > 0);
        if (reset)
            first.socket.abort();
        else
            first.socket.disconnectFromHost();
    }
    QVERIFY(gone.wait(5000));
    QVERIFY(!s.sim.hasClient());
    QCOMPARE(s.sim.queuedOutput(), 0);

    TcpMaster next;
    QVERIFY(next.connectTo(s.sim.tcpPort()));
    QCOMPARE(hex(next.exchange(s, kProbe, int(kProbeAnswer.size()))), hex(kProbeAnswer + kProbeAnswer));
}

// The client sends three requests and closes at once: the answer to the
// first is written to a socket the client has closed, which answers with a
// reset, and the next ones meet the reset (EPIPE). The next client is served.
// (Whether EPIPE would come as SIGPIPE and end the program shows only in
// programOutlivesAVanishedClient: QtNetwork ignores SIGPIPE in this process.)
void TstSimTcp::clientGoneBeforeItsAnswers()
{
    TcpSim s;
    QVERIFY2(s.listen(), qPrintable(s.error));
    QSignalSpy gone(&s.sim, &ModuleSimulator::clientGone);
    {
        TcpMaster first;
        QVERIFY(first.connectTo(s.sim.tcpPort()));
        first.socket.write(kProbe + kProbe + kProbe);
        first.socket.disconnectFromHost();
        QVERIFY(QTest::qWaitFor([&] { return first.socket.state() == QAbstractSocket::UnconnectedState; }, 5000));
    }
    QVERIFY(gone.wait(5000));
    QCOMPARE(s.requests, 3);
    TcpMaster next;
    QVERIFY(next.connectTo(s.sim.tcpPort()));
    QCOMPARE(hex(next.exchange(s, kProbe, int(kProbeAnswer.size()))), hex(kProbeAnswer + kProbeAnswer));
}

// One master at a time, as on a serial server's raw port: a second
// connection is closed at once while the first is served; once the first has
// closed, a client connecting right after is served.
void TstSimTcp::secondClientIsRefused()
{
    TcpSim s;
    QVERIFY2(s.listen(), qPrintable(s.error));
    QSignalSpy refused(&s.sim, &ModuleSimulator::clientRefused);
    auto first = std::make_unique<TcpMaster>();
    QVERIFY(first->connectTo(s.sim.tcpPort()));
    QVERIFY(QTest::qWaitFor([&] { return s.sim.hasClient(); }, 5000));

    TcpMaster second;
    second.socket.connectToHost(QStringLiteral("127.0.0.1"), s.sim.tcpPort());
    QVERIFY(QTest::qWaitFor([&] { return refused.size() == 1; }, 5000));
    QVERIFY(QTest::qWaitFor([&] { return second.socket.state() == QAbstractSocket::UnconnectedState; }, 5000));
    QCOMPARE(second.socket.error(), QAbstractSocket::RemoteHostClosedError);
    QCOMPARE(hex(first->exchange(s, kProbe, int(kProbeAnswer.size()))), hex(kProbeAnswer + kProbeAnswer));

    // Closed and connected again at once: whichever the simulator sees
    // first, the new connection is the one served.
    first->socket.disconnectFromHost();
    first.reset();
    TcpMaster third;
    QVERIFY(third.connectTo(s.sim.tcpPort()));
    QCOMPARE(hex(third.exchange(s, kProbe, int(kProbeAnswer.size()))), hex(kProbeAnswer + kProbeAnswer));
    QCOMPARE(refused.size(), 1);
}

// A late answer belongs to the master that asked: when that one has gone, it
// is not put in front of the next client's answers.
void TstSimTcp::lateAnswerIsNotSentToTheNextClient()
{
    TcpSim s;
    QVERIFY2(s.listen(), qPrintable(s.error));
    s.sim.setLateAnswerDelay(400);
    s.sim.setFault(Fault::LateAnswer, 1);
    QSignalSpy gone(&s.sim, &ModuleSimulator::clientGone);
    QSignalSpy sent(&s.sim, &ModuleSimulator::answerSent);
    {
        TcpMaster first;
        QVERIFY(first.connectTo(s.sim.tcpPort()));
        first.socket.write(kProbe);
        QVERIFY(QTest::qWaitFor([&] { return s.requests == 1; }, 5000));
        first.socket.disconnectFromHost();
    }
    QVERIFY(gone.wait(5000));
    TcpMaster next;
    QVERIFY(next.connectTo(s.sim.tcpPort()));
    QTest::qWait(600); // the late answer's time has passed
    QCOMPARE(sent.size(), 0);
    QCOMPARE(hex(next.exchange(s, kProbe, int(kProbeAnswer.size()))), hex(kProbeAnswer + kProbeAnswer));
}

void TstSimTcp::portInUse()
{
    TcpSim a;
    QVERIFY2(a.listen(), qPrintable(a.error));
    ModuleSimulator b;
    QString error;
    QVERIFY(!b.listen(QStringLiteral("127.0.0.1"), a.sim.tcpPort(), &error));
    QVERIFY(!b.isRunning());
    QVERIFY2(error.startsWith(QStringLiteral("cannot listen on tcp://127.0.0.1:%1: ").arg(a.sim.tcpPort())),
        qPrintable(error));
    // A simulator already on its pty does not listen as well.
    ModuleSimulator c;
    QVERIFY(c.start());
    QVERIFY(!c.listen(QStringLiteral("127.0.0.1"), 0, &error));
    QVERIFY(c.portName().startsWith(QStringLiteral("/dev/")));
}

void TstSimTcp::listenAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host"); // "" = refused
    QTest::addColumn<int>("port");
    QTest::newRow("port alone: loopback") << "15020"
                                          << "127.0.0.1" << 15020;
    QTest::newRow("port 0") << "0"
                            << "127.0.0.1" << 0;
    QTest::newRow("loopback") << "127.0.0.1:502"
                              << "127.0.0.1" << 502;
    QTest::newRow("every interface, asked for") << "0.0.0.0:502"
                                                << "0.0.0.0" << 502;
    QTest::newRow("localhost") << "localhost:7"
                               << "127.0.0.1" << 7;
    QTest::newRow("ipv6 in brackets") << "[::1]:65535"
                                      << "::1" << 65535;
    QTest::newRow("ipv6 without brackets") << "::1:502"
                                           << "" << 0;
    QTest::newRow("host name") << "gateway.local:502"
                               << "" << 0;
    QTest::newRow("port too large") << "65536"
                                    << "" << 0;
    QTest::newRow("negative port") << "-1"
                                   << "" << 0;
    QTest::newRow("hex port") << "0x1F4"
                              << "" << 0;
    QTest::newRow("no port") << "127.0.0.1:"
                             << "" << 0;
    QTest::newRow("no host") << ":502"
                             << "" << 0;
    QTest::newRow("blank") << " 502"
                           << "" << 0;
    QTest::newRow("empty") << ""
                           << "" << 0;
}

void TstSimTcp::listenAddress()
{
    QFETCH(QString, text);
    QFETCH(QString, host);
    QFETCH(int, port);
    const auto a = parseListenAddress(text);
    if (host.isEmpty()) {
        QVERIFY(!a);
        return;
    }
    QVERIFY(a);
    QCOMPARE(a->host, host);
    QCOMPARE(int(a->port), port);
}

void TstSimTcp::programServesTcp_data()
{
    QTest::addColumn<QString>("tcp");
    QTest::addColumn<QString>("host"); // as the first line shows it
    QTest::newRow("address and port 0") << "127.0.0.1:0"
                                        << "127.0.0.1";
    QTest::newRow("port alone: loopback") << "0"
                                          << "127.0.0.1";
    QTest::newRow("ipv6 loopback") << "[::1]:0"
                                   << "[::1]";
}

// rdx450-sim --tcp prints tcp://HOST:PORT first (the bound port), answers a
// client over it, logs the frames with --log, and ends on SIGTERM.
void TstSimTcp::programServesTcp()
{
    QFETCH(QString, tcp);
    QFETCH(QString, host);
    const QString program = qEnvironmentVariable("RDX450_SIM");
    if (program.isEmpty())
        QSKIP("RDX450_SIM is not set (run through ctest)");
    if (host.startsWith('[') && !ModuleSimulator().listen(QStringLiteral("::1"), 0))
        QSKIP("no IPv6 loopback on this machine");
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("frames.log"));
    QProcess sim;
    sim.start(program, {"--tcp", tcp, "--static", "--address", "3", "--log", log});
    QVERIFY(sim.waitForStarted());
    const QString line = firstLine(sim);
    const auto m = QRegularExpression(QStringLiteral("^tcp://(.*):(\\d+)$")).match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));
    QCOMPARE(m.captured(1), host);
    const quint16 port = quint16(m.captured(2).toUInt());
    QVERIFY(port != 0);

    QTcpSocket client;
    client.connectToHost(host.startsWith('[') ? QStringLiteral("::1") : host, port);
    QVERIFY(client.waitForConnected(5000));
    client.write(withCrc(h("030301470001"))); // register 327 at address 3
    QByteArray got;
    while (got.size() < 7 && client.waitForReadyRead(5000))
        got += client.readAll();
    QCOMPARE(hex(got), hex(withCrc(h("0303020003"))));
    client.disconnectFromHost();
    QFile frames(log);
    QVERIFY(frames.open(QIODevice::ReadOnly));
    const QString logged = QString::fromLatin1(frames.readAll());
    QVERIFY2(logged.contains(QStringLiteral(" rx 03 03 01 47 00 01 "))
            && logged.contains(QStringLiteral(" tx 03 03 02 00 03 ")),
        qPrintable(logged));

    ::kill(sim.processId(), SIGTERM);
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
}

// As clientGoneBeforeItsAnswers, against the program: the answers written
// after the client has gone do not end it.
void TstSimTcp::programOutlivesAVanishedClient()
{
    const QString program = qEnvironmentVariable("RDX450_SIM");
    if (program.isEmpty())
        QSKIP("RDX450_SIM is not set (run through ctest)");
    QProcess sim;
    sim.start(program, {"--tcp", "0", "--static"});
    QVERIFY(sim.waitForStarted());
    const quint16 port = quint16(firstLine(sim).section(':', -1).toUInt());
    QVERIFY(port != 0);
    for (int round = 0; round < 3; ++round) {
        QTcpSocket gone;
        gone.connectToHost(QStringLiteral("127.0.0.1"), port);
        QVERIFY(gone.waitForConnected(5000));
        gone.write(kProbe + kProbe + kProbe + kProbe);
        gone.disconnectFromHost();
        QVERIFY(gone.state() == QAbstractSocket::UnconnectedState || gone.waitForDisconnected(5000));
    }
    QTcpSocket next;
    next.connectToHost(QStringLiteral("127.0.0.1"), port);
    QVERIFY(next.waitForConnected(5000));
    next.write(kProbe);
    QByteArray got;
    while (got.size() < kProbeAnswer.size() && next.waitForReadyRead(5000))
        got += next.readAll();
    QCOMPARE(hex(got), hex(kProbeAnswer));
    QCOMPARE(sim.state(), QProcess::Running);
    ::kill(sim.processId(), SIGTERM);
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
}

void TstSimTcp::programRefusesTcpArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("err");
    QTest::newRow("--tcp with --link") << QStringList{"--tcp", "0", "--link", "/tmp/rdx-sim-unused"}
                                       << "rdx450-sim: --link names a pty; there is none with --tcp\n";
    QTest::newRow("host name") << QStringList{"--tcp", "gateway.local:502"}
                               << "rdx450-sim: --tcp takes PORT, ADDRESS:PORT or [IPV6]:PORT with a numeric "
                                  "address and PORT 0..65535, not 'gateway.local:502'\n";
    QTest::newRow("port too large") << QStringList{"--tcp", "70000"}
                                    << "rdx450-sim: --tcp takes PORT, ADDRESS:PORT or [IPV6]:PORT with a numeric "
                                       "address and PORT 0..65535, not '70000'\n";
}

// Usage errors: exit status 2, one line, nothing on standard output.
void TstSimTcp::programRefusesTcpArguments()
{
    QFETCH(QStringList, args);
    QFETCH(QString, err);
    const QString program = qEnvironmentVariable("RDX450_SIM");
    if (program.isEmpty())
        QSKIP("RDX450_SIM is not set (run through ctest)");
    QProcess sim;
    sim.start(program, args);
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 2);
    QCOMPARE(sim.readAllStandardOutput(), QByteArray());
    QCOMPARE(QString::fromLocal8Bit(sim.readAllStandardError()), err);
}

QTEST_GUILESS_MAIN(TstSimTcp)
#include "tst_simtcp.moc"
