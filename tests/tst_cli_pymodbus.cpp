// rdx450-cli over tcp:// against a peer no one here wrote: pymodbus's Modbus
// server with its RTU framer on a TCP port (support/rtuovertcp_slave.py), as
// a module behind a serial device server in raw TCP mode. Also the usage
// errors of --port addresses and the words of a refused or closed connection.
#include "support/clirunner.h"

#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>

#include <QtTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace rdx::test;

namespace {
const QString kPython = QStringLiteral("/usr/bin/python3");
constexpr int kUnit = 17;
// Holding registers 0..5 of the slave.
const QList<int> kRegs{1487, 48879, 0, 1, 65535, 300};
} // namespace

class TstCliPymodbus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void readRegisters_data();
    void readRegisters();
    void readFailures_data();
    void readFailures();
    void badAddressIsUsageError_data();
    void badAddressIsUsageError();
    void refusedConnection();
    void connectionClosedByServer();

private:
    QString url() const { return QStringLiteral("tcp://127.0.0.1:%1").arg(m_port); }
    QProcess m_slave;
    quint16 m_port = 0;
    QString m_skip; // why the pymodbus rows cannot run, empty when they can
};

void TstCliPymodbus::initTestCase()
{
    QVERIFY2(cliAvailable(), "RDX450_CLI does not name rdx450-cli (run under ctest)");
    if (!QFileInfo(kPython).isExecutable()) {
        m_skip = QStringLiteral("%1 is not installed (scripts/setup.sh installs python3-pymodbus)").arg(kPython);
        return;
    }
    QStringList args{QStringLiteral(RDX_PYMODBUS_SLAVE), QString::number(kUnit)};
    QStringList regs;
    for (int r : kRegs)
        regs.append(QString::number(r));
    args.append(regs.join(QLatin1Char(',')));
    m_slave.setProcessChannelMode(QProcess::SeparateChannels);
    m_slave.start(kPython, args);
    QVERIFY2(m_slave.waitForStarted(10000), qPrintable(m_slave.errorString()));
    // One line: "LISTENING <port>", or "NO PYMODBUS ..." (exit 3).
    while (!m_slave.canReadLine() && m_slave.state() == QProcess::Running)
        m_slave.waitForReadyRead(20000);
    const QString line = QString::fromUtf8(m_slave.readLine()).trimmed();
    if (line.startsWith(QLatin1String("NO PYMODBUS"))) {
        m_skip = QStringLiteral("pymodbus is missing (scripts/setup.sh installs python3-pymodbus): %1").arg(line);
        return;
    }
    QVERIFY2(line.startsWith(QLatin1String("LISTENING ")),
        qPrintable(line + QString::fromUtf8(m_slave.readAllStandardError())));
    m_port = quint16(line.section(QLatin1Char(' '), 1).toUInt());
    QVERIFY(m_port > 0);
}

void TstCliPymodbus::cleanupTestCase()
{
    if (m_slave.state() != QProcess::NotRunning) {
        m_slave.kill();
        m_slave.waitForFinished(5000);
    }
}

void TstCliPymodbus::readRegisters_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("count");
    QTest::newRow("all six") << 0 << 6;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("the last two") << 4 << 2;
}

void TstCliPymodbus::readRegisters()
{
    if (!m_skip.isEmpty())
        QSKIP(qPrintable(m_skip));
    QFETCH(int, address);
    QFETCH(int, count);
    const CliRun r = runCli({"read", "--port", url(), "--slave", QString::number(kUnit), "--address",
        QString::number(address), "--count", QString::number(count)});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err.join('\n')));
    QStringList expected;
    for (int i = address; i < address + count; ++i)
        expected.append(QString::number(kRegs.at(i)));
    QCOMPARE(r.out, expected);
}

void TstCliPymodbus::readFailures_data()
{
    QTest::addColumn<int>("slave");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("words");
    // A unit the server does not have is not answered; registers it does
    // not hold are refused with exception 2.
    QTest::newRow("another unit") << kUnit + 1 << 0 << "no answer of 7 bytes within the time-out";
    QTest::newRow("no such register") << kUnit << 40 << "exception 2 (illegal data address)";
}

void TstCliPymodbus::readFailures()
{
    if (!m_skip.isEmpty())
        QSKIP(qPrintable(m_skip));
    QFETCH(int, slave);
    QFETCH(int, address);
    QFETCH(QString, words);
    const CliRun r = runCli({"read", "--port", url(), "--slave", QString::number(slave), "--address",
        QString::number(address), "--count", "1"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.join('\n').contains(words), qPrintable(r.err.join('\n')));
    // The server is left in order: the next read is answered.
    const CliRun again
        = runCli({"read", "--port", url(), "--slave", QString::number(kUnit), "--address", "0", "--count", "1"});
    QCOMPARE(again.out, QStringList{QString::number(kRegs.at(0))});
}

void TstCliPymodbus::badAddressIsUsageError_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("words");
    QTest::newRow("no port number") << "tcp://127.0.0.1"
                                    << "the address needs a port";
    QTest::newRow("port 0") << "tcp://127.0.0.1:0"
                            << "1..65535";
    QTest::newRow("port too high") << "tcp://127.0.0.1:65536"
                                   << "1..65535";
    QTest::newRow("no host") << "tcp://:502"
                             << "needs a host";
    QTest::newRow("other scheme") << "udp://127.0.0.1:502"
                                  << "only tcp://";
    QTest::newRow("path after") << "tcp://gw:502/x"
                                << "1..65535";
}

void TstCliPymodbus::badAddressIsUsageError()
{
    QFETCH(QString, port);
    QFETCH(QString, words);
    const CliRun r = runCli({"read", "--port", port, "--address", "0", "--count", "1"});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.join('\n').contains(words), qPrintable(r.err.join('\n')));
}

void TstCliPymodbus::refusedConnection()
{
    quint16 dead = 0;
    {
        QTcpServer s;
        QVERIFY(s.listen(QHostAddress::LocalHost));
        dead = s.serverPort();
    }
    const CliRun r
        = runCli({"read", "--port", QStringLiteral("tcp://127.0.0.1:%1").arg(dead), "--address", "0", "--count", "1"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.join('\n').contains(QStringLiteral("refused the connection")), qPrintable(r.err.join('\n')));
}

// A server that takes the connection and closes it at once (a serial server
// whose port is taken by another client, or a gateway in the wrong mode): the
// CLI says the connection was closed, not that the module is silent.
void TstCliPymodbus::connectionClosedByServer()
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(listener >= 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    QVERIFY(::bind(listener, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0);
    QVERIFY(::listen(listener, 4) == 0);
    QVERIFY(::getsockname(listener, reinterpret_cast<sockaddr *>(&a), &len) == 0);
    std::thread closer([listener] {
        const int c = ::accept(listener, nullptr, nullptr);
        if (c >= 0)
            ::close(c);
    });
    const CliRun r = runCli({"status", "--port", QStringLiteral("tcp://127.0.0.1:%1").arg(ntohs(a.sin_port))});
    ::shutdown(listener, SHUT_RDWR); // ends an accept() that never got its client
    closer.join();
    ::close(listener);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.join('\n').contains(QStringLiteral("was closed by the other end")), qPrintable(r.err.join('\n')));
}

QTEST_GUILESS_MAIN(TstCliPymodbus)
#include "tst_cli_pymodbus.moc"
