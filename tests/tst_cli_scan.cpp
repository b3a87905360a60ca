// rdx450-cli scan against the in-process simulator: the lines it prints for
// a module, for an address that answers unlike an RDX450 and for a silent
// range, JSON, its usage errors and exit codes, and Ctrl-C in the middle.
#include "support/clirunner.h"
#include "support/simfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

using namespace rdx;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;

namespace {
constexpr int kModuleAt = 37;
} // namespace

class TstCliScan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void lines_data();
    void lines();
    void json();
    void usageErrors_data();
    void usageErrors();
    void portThatDoesNotOpen();
    void interrupted();

private:
    std::unique_ptr<SimFixture> m_sim;
};

void TstCliScan::initTestCase()
{
    if (!cliAvailable())
        QSKIP("RDX450_CLI is not set (run through ctest)");
}

void TstCliScan::init()
{
    m_sim = std::make_unique<SimFixture>();
    QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
    m_sim->sim().setHoldingRegister(327, kModuleAt);
}

void TstCliScan::cleanup() { m_sim.reset(); }

void TstCliScan::lines_data()
{
    QTest::addColumn<QStringList>("range");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("summary"); // a pattern

    QTest::newRow("the module") << QStringList{"--from", "30", "--to", "40"} << Fault::None
                                << QStringList{"37  RDX450  version 1.0"}
                                << R"(^1 module found at 11 addresses in \d+\.\d s$)";
    QTest::newRow("one address, the module's")
        << QStringList{"--from", "37", "--to", "37"} << Fault::None << QStringList{"37  RDX450  version 1.0"}
        << R"(^1 module found at 1 address in \d+\.\d s$)";
    QTest::newRow("nobody") << QStringList{"--from", "1", "--to", "3"} << Fault::None << QStringList{}
                            << R"(^no module answered at 3 addresses in \d+\.\d s$)";
    QTest::newRow("an exception")
        << QStringList{"--from", "36", "--to", "38"} << Fault::ExceptionAnswer
        << QStringList{"37  answered, not an RDX450: exception 4 (server device failure)"}
        << R"(^no module answered at 3 addresses in \d+\.\d s; 1 other address answered, not as an RDX450$)";
    QTest::newRow("a bad CRC")
        << QStringList{"--from", "37", "--to", "38"} << Fault::WrongCrc
        << QStringList{"37  answered, not an RDX450: bad CRC"}
        << R"(^no module answered at 2 addresses in \d+\.\d s; 1 other address answered, not as an RDX450$)";
}

void TstCliScan::lines()
{
    QFETCH(QStringList, range);
    QFETCH(Fault, fault);
    QFETCH(QStringList, found);
    QFETCH(QString, summary);
    m_sim->sim().setFault(fault);
    const CliRun r = runCli(QStringList{"--port", m_sim->devicePath(), "scan", "--probe-timeout", "150"} + range);
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err.join('\n')));
    QCOMPARE(r.out.mid(0, r.out.size() - 1), found);
    QVERIFY2(QRegularExpression(summary).match(r.out.value(r.out.size() - 1)).hasMatch(), qPrintable(r.out.join('\n')));
}

void TstCliScan::json()
{
    const CliRun r = runCli(
        {"--port", m_sim->devicePath(), "scan", "--from", "35", "--to", "38", "--probe-timeout", "150", "--json"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out.size(), 1);
    QJsonParseError error{};
    const QJsonObject o = QJsonDocument::fromJson(r.out.first().toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(o.value("from").toInt(), 35);
    QCOMPARE(o.value("to").toInt(), 38);
    QCOMPARE(o.value("probeTimeoutMs").toInt(), 150);
    QCOMPARE(o.value("probed").toInt(), 4);
    QCOMPARE(o.value("complete").toBool(), true);
    const QJsonArray found = o.value("found").toArray();
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.at(0).toObject().value("address").toInt(), kModuleAt);
    QCOMPARE(found.at(0).toObject().value("type").toString(), QStringLiteral("RDX450"));
    QCOMPARE(found.at(0).toObject().value("version").toString(), QStringLiteral("1.0"));
}

void TstCliScan::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("--from 0") << QStringList{"--from", "0"} << "--from takes a whole number from 1 to 254";
    QTest::newRow("--to 255") << QStringList{"--to", "255"} << "--to takes a whole number from 1 to 254";
    QTest::newRow("from above to") << QStringList{"--from", "40", "--to", "30"} << "--from 40 is above --to 30";
    QTest::newRow("time-out too short") << QStringList{"--probe-timeout", "19"}
                                        << "--probe-timeout takes a whole number from 20 to 2000";
    QTest::newRow("time-out too long") << QStringList{"--probe-timeout", "2001"}
                                       << "--probe-timeout takes a whole number from 20 to 2000";
    QTest::newRow("not a number") << QStringList{"--to", "4x"} << "--to takes a whole number from 1 to 254";
    QTest::newRow("no --slave") << QStringList{"--slave", "3"} << "Unknown option 'slave'.";
}

void TstCliScan::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const CliRun r = runCli(QStringList{"--port", m_sim->devicePath(), "scan"} + args);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.value(0).contains(message), qPrintable(r.err.join('\n')));
    QVERIFY(m_sim->requests.isEmpty()); // nothing was sent
}

void TstCliScan::portThatDoesNotOpen()
{
    const CliRun r = runCli({"--port", "/dev/rdx-no-such-device", "scan", "--to", "3"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.value(0).contains("/dev/rdx-no-such-device does not exist"), qPrintable(r.err.join('\n')));
}

void TstCliScan::interrupted()
{
    // A module early in a long range: found before Ctrl-C comes.
    m_sim->sim().setHoldingRegister(327, 2);
    QProcess p;
    QSignalSpy finished(&p, &QProcess::finished);
    p.start(qEnvironmentVariable("RDX450_CLI"), {"--port", m_sim->devicePath(), "scan", "--probe-timeout", "100"});
    QVERIFY(p.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->requests.size() >= 5, 20000);
    ::kill(static_cast<pid_t>(p.processId()), SIGINT);
    QVERIFY(finished.wait(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QStringList out = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(out.size(), 2);
    QCOMPARE(out.at(0), QStringLiteral("2  RDX450  version 1.0"));
    const QRegularExpressionMatch m
        = QRegularExpression(R"(^1 module found at (\d+) addresses in \d+\.\d s \(interrupted: (\d+) not probed\)$)")
              .match(out.at(1));
    QVERIFY2(m.hasMatch(), qPrintable(out.at(1)));
    QCOMPARE(m.captured(1).toInt() + m.captured(2).toInt(), 254);
    QVERIFY(m.captured(1).toInt() < 254);
}

QTEST_GUILESS_MAIN(TstCliScan)
#include "tst_cli_scan.moc"
