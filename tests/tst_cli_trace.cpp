// rdx450-cli --trace: the transactions of a command on stderr, against the
// simulator with a fault injected.
#include "link/frames.h"
#include "support/clirunner.h"
#include "support/simfixture.h"

#include <QtTest>

using namespace rdx;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;

Q_DECLARE_METATYPE(rdx::ModuleSimulator::Fault)

class TstCliTrace : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void trace_data();
    void trace();
};

void TstCliTrace::initTestCase()
{
    if (!cliAvailable())
        QSKIP("RDX450_CLI is not set (run through ctest)");
}

void TstCliTrace::trace_data()
{
    QTest::addColumn<QStringList>("args"); // after "--port <sim>"
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("outcome"); // empty: no trace expected
    QTest::addColumn<int>("answerBytes");

    const QStringList read1{"read", "--address", "0", "--count", "1"};
    QTest::newRow("bad CRC traced") << (QStringList{"--trace"} + read1) << Fault::WrongCrc << 1 << "bad CRC" << 7;
    QTest::newRow("option after the command")
        << (read1 + QStringList{"--trace"}) << Fault::None << 0 << "answered" << 7;
    QTest::newRow("time-out traced") << (QStringList{"--trace"} + read1) << Fault::NoAnswer << 1 << "time-out" << 0;
    QTest::newRow("write traced") << QStringList{"--trace", "write", "--address", "300", "--value", "5"} << Fault::None
                                  << 0 << "answered" << 8;
    QTest::newRow("no trace without the option") << read1 << Fault::WrongCrc << 1 << "" << 0;
}

// One trace line per transaction: the request as sent, the bytes that came
// back (a rejected answer too) and the outcome.
void TstCliTrace::trace()
{
    QFETCH(QStringList, args);
    QFETCH(Fault, fault);
    QFETCH(int, exitCode);
    QFETCH(QString, outcome);
    QFETCH(int, answerBytes);
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    sim.sim().setFault(fault);
    const CliRun r = runCli(QStringList{"--port", sim.devicePath()} + args);
    QCOMPARE(r.exitCode, exitCode);

    const QStringList traced = r.err.filter(QStringLiteral("trace: "));
    if (outcome.isEmpty()) {
        QVERIFY2(traced.isEmpty(), qPrintable(traced.join('\n')));
        return;
    }
    QCOMPARE(traced.size(), 1);
    const QString line = traced.first();
    QVERIFY2(line.contains(outcome), qPrintable(line));
    QCOMPARE(sim.requests.size(), 1);
    QVERIFY2(line.contains(QStringLiteral("TX [%1]").arg(hexBytes(sim.requests.first().frame))), qPrintable(line));
    const QString rx = line.section(QStringLiteral("RX ["), 1).section(QLatin1Char(']'), 0, 0);
    QCOMPARE(rx.isEmpty() ? 0 : rx.split(QLatin1Char(' ')).size(), answerBytes);
}

QTEST_MAIN(TstCliTrace)
#include "tst_cli_trace.moc"
