// The link over a TCP connection (a serial device server in raw TCP mode):
// the same transactions as over a serial device, against a loopback peer in
// this thread; connecting, its failures, a dropped connection and
// reconnection; one wake per answer from a peer that sends byte by byte.
#include "link/controllerlink.h"
#include "link/frames.h"
#include "link/serialports.h"
#include "link/transactionreport.h"
#include "support/scriptedprompt.h"
#include "support/tcprtupeer.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace rdx;
using namespace rdx::test;
using F = ControllerLink::Failure;

Q_DECLARE_METATYPE(rdx::ControllerLink::Failure)

namespace {
// A port on the loopback address that nothing listens at (taken, then let go).
quint16 deadPort()
{
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost))
        return 0;
    const quint16 p = s.serverPort();
    s.close();
    return p;
}
} // namespace

class TstTcpLink : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void readAnswered();
    void readFaults_data();
    void readFaults();
    void writeEchoedAtAddressZero();
    void writeUnansweredAsksAndCancels();
    void answerWakesOncePerAnswer();

    void connectFailures_data();
    void connectFailures();
    void connectTimesOut();
    void badAddressSelectedIsRefused();

    void droppedConnection_data();
    void droppedConnection();
    void reconnectsWhenPeerIsBack();

private:
    bool attach();

    std::unique_ptr<TcpRtuPeer> peer;
    std::unique_ptr<ControllerLink> link;
    ScriptedPrompt prompt;
};

void TstTcpLink::init()
{
    peer = std::make_unique<TcpRtuPeer>();
    QVERIFY(peer->listen());
    link = std::make_unique<ControllerLink>();
    prompt.records.clear();
    link->setPrompt(&prompt);
}

void TstTcpLink::cleanup()
{
    link.reset();
    peer.reset();
}

bool TstTcpLink::attach()
{
    link->setPortMap(PortMap::single(peer->url()));
    return link->selectPort(link->portMap().entryName(1));
}

void TstTcpLink::readAnswered()
{
    peer->regs[0] = 1487;
    peer->regs[51] = 0xBEEF;
    QVERIFY2(attach(), qPrintable(link->portError()));
    QVERIFY(link->isOpen());
    QVERIFY(link->isNetworkPort());
    QCOMPARE(link->selectedEntry(), QStringLiteral("COM1 (%1)").arg(peer->url()));
    QSignalSpy sent(link.get(), &ControllerLink::frameSent);
    QSignalSpy reports(link.get(), &ControllerLink::transactionEnded);

    QVERIFY(link->Read(1, 3, 0, 52, 109));
    QCOMPARE(hexBytes(sent.at(0).at(0).toByteArray()), QStringLiteral("01 03 00 00 00 34 44 1D"));
    QCOMPARE(link->responseBuffer().size(), 109);
    QCOMPARE(link->responseRegister(0), quint16(1487));
    QCOMPARE(link->responseRegister(51), quint16(0xBEEF));
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.at(0).at(0).value<TransactionReport>().outcome, TransactionReport::Outcome::Answered);
    // Back to back, as a poll does.
    QVERIFY(link->Read(1, 3, 51, 1, 7));
    QCOMPARE(link->responseRegister(0), quint16(0xBEEF));
    QCOMPARE(peer->connections, 1);
}

void TstTcpLink::readFaults_data()
{
    QTest::addColumn<int>("slave");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<F>("failure");

    QTest::newRow("no answer") << 1 << 0 << true << F::NoAnswer;
    QTest::newRow("another address") << 9 << 0 << false << F::NoAnswer;
    QTest::newRow("exception") << 1 << 60 << false << F::Refused;
}

// The failures a line has, named the same over a connection; the link stays
// usable afterwards.
void TstTcpLink::readFaults()
{
    QFETCH(int, slave);
    QFETCH(int, start);
    QFETCH(bool, silent);
    QFETCH(F, failure);
    QVERIFY(attach());
    link->setTimeouts(150, 100);
    link->setNetworkAllowance(50);
    peer->mode = silent ? TcpRtuPeer::Mode::Silent : TcpRtuPeer::Mode::Answer;
    QVERIFY(!link->Read(quint8(slave), 3, qint16(start), 10, 25));
    QCOMPARE(link->lastFailure(), failure);
    QVERIFY(link->isOpen());
    peer->mode = TcpRtuPeer::Mode::Answer;
    QVERIFY(link->Read(1, 3, 0, 10, 25));
}

void TstTcpLink::writeEchoedAtAddressZero()
{
    QVERIFY(attach());
    QVERIFY(link->WriteConfig_Value(0, 6, 300, 1234));
    QVERIFY(link->WriteConfig_Value(1, 5, 2, 255));
    QCOMPARE(peer->received.size(), 2);
    QCOMPARE(peer->received.at(0), *buildWriteRequest(0, 6, 300, 1234));
    QVERIFY(prompt.records.isEmpty());
}

// A converting gateway answers no write to address 0: the user is asked,
// Retry sends the same frame again, Cancel ends it.
void TstTcpLink::writeUnansweredAsksAndCancels()
{
    QVERIFY(attach());
    link->setTimeouts(150, 100);
    link->setNetworkAllowance(50);
    peer->mode = TcpRtuPeer::Mode::Silent;
    prompt.script({UserPrompt::Answer::Retry, UserPrompt::Answer::Cancel});
    QVERIFY(!link->WriteConfig_Value(0, 6, 300, 7));
    QCOMPARE(prompt.records.size(), 2);
    QCOMPARE(prompt.records.at(0).text, QStringLiteral("Communication failure!"));
    QCOMPARE(peer->received.size(), 2);
    QCOMPARE(peer->received.at(1), peer->received.at(0));
    QCOMPARE(link->lastFailure(), F::NoAnswer);
}

// A server that passes the answer on as each byte comes off the line: the
// socket's low-water mark keeps the wait asleep until the whole answer is
// there (the end of the connection would wake it too).
void TstTcpLink::answerWakesOncePerAnswer()
{
    QVERIFY(attach());
    peer->byteGapMs = 1;
    QVERIFY(link->Read(1, 3, 0, 52, 109));
    QCOMPARE(link->lastWaitWakeups(), 1);
    QVERIFY(link->WriteConfig_Value(0, 6, 300, 1));
    QCOMPARE(link->lastWaitWakeups(), 1);
}

void TstTcpLink::connectFailures_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<F>("failure");
    QTest::newRow("refused") << QStringLiteral("tcp://127.0.0.1:%1").arg(deadPort()) << F::ConnectionRefused;
    QTest::newRow("host not found") << QStringLiteral("tcp://no-such-host.invalid:4001") << F::HostNotFound;
}

// A port that does not connect: the selection message says the port cannot
// open and why, and the port stays closed; the CLI and the message name it.
void TstTcpLink::connectFailures()
{
    QFETCH(QString, url);
    QFETCH(F, failure);
    link->setPortMap(PortMap::single(url));
    QVERIFY(!link->selectPort(QStringLiteral("COM1")));
    QCOMPARE(link->lastFailure(), failure);
    QVERIFY(!link->isOpen());
    QVERIFY(!link->busy());
    QCOMPARE(prompt.records.size(), 1);
    const QString text = prompt.records.at(0).text;
    QVERIFY2(text.startsWith(QStringLiteral("The Com1 can't open! Please select other one!\n")), qPrintable(text));
    QVERIFY2(text.contains(url.mid(6)), qPrintable(text));
    QCOMPARE(text.section(QLatin1Char('\n'), 1), link->connectionSentence());
    // The open-port operation fails the same way, without a message.
    QVERIFY(!link->openPort());
    QCOMPARE(link->lastFailure(), failure);
    QCOMPARE(prompt.records.size(), 1);
}

// A server whose queue of connections is full drops further attempts, which
// then hang: the connect time-out ends them, and the thread is not held.
void TstTcpLink::connectTimesOut()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
    QCOMPARE(::listen(fd, 0), 0);
    socklen_t len = sizeof a;
    QCOMPARE(::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len), 0);
    const QString url = QStringLiteral("tcp://127.0.0.1:%1").arg(ntohs(a.sin_port));
    // Fill the queue (never accepted).
    std::vector<std::unique_ptr<QTcpSocket>> fillers;
    for (int i = 0; i < 3; ++i) {
        fillers.push_back(std::make_unique<QTcpSocket>());
        fillers.back()->connectToHost(QHostAddress::LocalHost, ntohs(a.sin_port));
    }
    QTest::qWait(100);

    link->setConnectTimeout(300);
    link->setPortMap(PortMap::single(url));
    link->setSelectedEntry(QStringLiteral("COM1"));
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&] { ++ticks; });
    tick.start(20);
    const bool opened = link->openPort();
    ::close(fd);
    if (opened)
        QSKIP("the system accepted a connection beyond the listen queue");
    QCOMPARE(link->lastFailure(), F::ConnectTimedOut);
    QVERIFY2(ticks > 0, "the event loop ran while connecting");
    QVERIFY(link->connectionSentence().contains(QStringLiteral("300 ms")));
}

void TstTcpLink::badAddressSelectedIsRefused()
{
    const PortMap before = PortMap(QStringList{"/nonexistent/ttyQ"});
    link->setPortMap(before);
    QVERIFY(!link->selectNetworkAddress(QStringLiteral("tcp://gateway")));
    QCOMPARE(link->lastFailure(), F::BadAddress);
    QCOMPARE(prompt.records.size(), 1);
    QVERIFY2(
        prompt.records.at(0).text.contains(QStringLiteral("tcp://HOST:PORT")), qPrintable(prompt.records.at(0).text));
    QCOMPARE(link->portMap().devices(), before.devices());

    // A good one joins the map after the others and opens.
    QVERIFY(link->selectNetworkAddress(QStringLiteral(" TCP://127.0.0.1:%1 ").arg(peer->port())));
    QCOMPARE(link->portNumber(), 2);
    QCOMPARE(link->portMap().device(2), peer->url());
    QVERIFY(link->isOpen());
    QVERIFY(link->Read(1, 3, 0, 1, 7));
}

void TstTcpLink::droppedConnection_data()
{
    QTest::addColumn<bool>("duringRead");
    QTest::newRow("while a read waits") << true;
    QTest::newRow("while idle") << false;
}

// The far end closes the connection: the port is closed at once (the poll
// tick's reopening then connects again), a read waiting on it fails as a lost
// connection without sitting out its time-out, and the report says so.
void TstTcpLink::droppedConnection()
{
    QFETCH(bool, duringRead);
    QVERIFY(attach());
    link->setTimeouts(30000, 400);
    QSignalSpy closed(link.get(), &ControllerLink::portClosed);
    QSignalSpy reports(link.get(), &ControllerLink::transactionEnded);
    if (duringRead) {
        peer->mode = TcpRtuPeer::Mode::DropOnRequest;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!link->Read(1, 3, 0, 52, 109));
        QVERIFY2(clock.elapsed() < 20000, "the read ended with the connection, not by its time-out");
        QCOMPARE(link->lastFailure(), F::ConnectionLost);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.at(0).at(0).value<TransactionReport>().outcome, TransactionReport::Outcome::ConnectionLost);
    } else {
        peer->dropConnections();
        QTRY_VERIFY_WITH_TIMEOUT(!link->isOpen(), 5000);
        QVERIFY(!link->Read(1, 3, 0, 52, 109));
        QCOMPARE(link->lastFailure(), F::ConnectionLost);
    }
    QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 5000);
    QVERIFY(!link->isOpen());
    QVERIFY(link->connectionSentence().contains(QStringLiteral("closed by the other end")));
    // The server is still there: the open-port operation connects again.
    peer->mode = TcpRtuPeer::Mode::Answer;
    QVERIFY(link->openPort());
    QVERIFY(link->Read(1, 3, 0, 52, 109));
    QCOMPARE(peer->connections, 2);
}

// The server goes away and comes back at the same port: opening fails while
// it is away, and connects once it listens again.
void TstTcpLink::reconnectsWhenPeerIsBack()
{
    QVERIFY(attach());
    const quint16 port = peer->port();
    peer->shutDown();
    QTRY_VERIFY_WITH_TIMEOUT(!link->isOpen(), 5000);
    QVERIFY(!link->openPort());
    QCOMPARE(link->lastFailure(), F::ConnectionRefused);
    QVERIFY(peer->listen(port));
    QVERIFY(link->openPort());
    QVERIFY(link->Read(1, 3, 0, 10, 25));
}

QTEST_GUILESS_MAIN(TstTcpLink)
#include "tst_tcplink.moc"
