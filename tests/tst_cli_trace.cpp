// rdx450-cli --trace: the transactions of a command on stderr, against the
// simulator with a fault injected and against a standard Modbus slave; the
// trace and the error line name what the module did.
#include "link/frames.h"
#include "support/clirunner.h"
#include "support/simfixture.h"
#include "support/standardslave.h"

#include <QtTest>

using namespace rdx;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;

// QTest::addColumn<Fault> and QFETCH need Fault registered as a metatype.
Q_DECLARE_METATYPE(rdx::ModuleSimulator::Fault)

class TstCliTrace : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void trace_data();
    void trace();
    void standardSlave_data();
    void standardSlave();
};

void TstCliTrace::initTestCase()
{
    if (!cliAvailable())
        QSKIP("RDX450_CLI is not set (run through ctest)");
}

// answerBytes counts the bytes inside "RX [...]": a one-register read is answered with 7 (address,
// function, byte count, two data bytes, two CRC bytes), a write echo with 8, an exception with 5,
// a time-out with 0.
void TstCliTrace::trace_data()
{
    QTest::addColumn<QStringList>("args"); // after "--port <sim>"
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("outcome"); // empty: no trace expected
    QTest::addColumn<int>("answerBytes");
    QTest::addColumn<QString>("error"); // the last line on stderr; empty: not looked at

    const QStringList read1{"read", "--address", "0", "--count", "1"};
    const QStringList write300{"write", "--address", "300", "--value", "5"};
    QTest::newRow("bad CRC traced") << (QStringList{"--trace"} + read1) << Fault::WrongCrc << 1 << "bad CRC" << 7
                                    << "rdx450-cli: read failed: the answer's CRC is wrong";
    // The option is accepted after the command as well.
    QTest::newRow("option after the command")
        << (read1 + QStringList{"--trace"}) << Fault::None << 0 << "answered" << 7 << "";
    // The error names the 7 bytes that a one-register read waits for.
    QTest::newRow("time-out traced") << (QStringList{"--trace"} + read1) << Fault::NoAnswer << 1 << "time-out" << 0
                                     << "rdx450-cli: read failed: no answer of 7 bytes within the time-out";
    QTest::newRow("write traced") << (QStringList{"--trace"} + write300) << Fault::None << 0 << "answered" << 8 << "";
    // Without --trace the spoiled read still fails, but no "trace: " line appears; answerBytes is
    // not used then.
    QTest::newRow("no trace without the option") << read1 << Fault::WrongCrc << 1 << "" << 0 << "";
    QTest::newRow("read refused") << (QStringList{"--trace"} + read1) << Fault::ExceptionAnswer << 1
                                  << "refused: exception 4 (server device failure)" << 5
                                  << "rdx450-cli: read failed: the module refused the request: exception 4 (server "
                                     "device failure)";
    // The same exception is worded differently for a write than for a read.
    QTest::newRow("write refused") << (QStringList{"--trace"} + write300) << Fault::ExceptionAnswer << 1
                                   << "refused: exception 4 (server device failure)" << 5
                                   << "rdx450-cli: Write error: Communication failure! The module refused the "
                                      "request: exception 4 (server device failure).";
    QTest::newRow("write echo with a bad CRC")
        << (QStringList{"--trace"} + write300) << Fault::WrongCrc << 1 << "bad CRC" << 8
        << "rdx450-cli: Write error: Communication failure! The echo has a "
           "bad CRC.";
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
    QFETCH(QString, error);
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    sim.sim().setFault(fault);
    const CliRun r = runCli(QStringList{"--port", sim.devicePath()} + args);
    QCOMPARE(r.exitCode, exitCode);
    // QStringList::contains matches a whole line, so the expected error must be one complete
    // stderr line.
    if (!error.isEmpty())
        QVERIFY2(r.err.contains(error), qPrintable(r.err.join('\n')));

    const QStringList traced = r.err.filter(QStringLiteral("trace: "));
    if (outcome.isEmpty()) {
        QVERIFY2(traced.isEmpty(), qPrintable(traced.join('\n')));
        return;
    }
    QCOMPARE(traced.size(), 1);
    const QString line = traced.first();
    QVERIFY2(line.contains(outcome), qPrintable(line));
    // One request reached the simulator, so the failure was not retried.
    QCOMPARE(sim.requests.size(), 1);
    // The TX part must show exactly the bytes the simulator received, as hexBytes formats them.
    QVERIFY2(line.contains(QStringLiteral("TX [%1]").arg(hexBytes(sim.requests.first().frame))), qPrintable(line));
    // Takes the text between "RX [" and the next "]"; bytes are separated by single spaces, and an
    // empty bracket counts as 0 because splitting an empty string gives one element.
    const QString rx = line.section(QStringLiteral("RX ["), 1).section(QLatin1Char(']'), 0, 0);
    QCOMPARE(rx.isEmpty() ? 0 : rx.split(QLatin1Char(' ')).size(), answerBytes);
}

void TstCliTrace::standardSlave_data()
{
    QTest::addColumn<QStringList>("args"); // after "--port <slave> --trace"
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("error");
    // The coil command sends the value 00 FF; the standard slave echoes 00 00, and the mismatch is
    // reported.
    QTest::newRow("coil 00 FF echoed as 00 00")
        << QStringList{"coil", "--coil", "2"} << "echo mismatch: value 00 FF sent, 00 00 echoed"
        << "rdx450-cli: Write error: Communication failure! The echo does not match the request: value 00 FF sent, "
           "00 00 echoed.";
    // Register 300 lies outside the slave's 0..15, so it answers with exception 2.
    QTest::newRow("register it does not have")
        << QStringList{"read", "--address", "300", "--count", "1"} << "refused: exception 2 (illegal data address)"
        << "rdx450-cli: read failed: the module refused the request: exception 2 (illegal data address)";
}

// A peer that is no RDX450 (a coil forced only by FF 00, registers 0..15):
// the trace and the error line say what it did.
void TstCliTrace::standardSlave()
{
    QFETCH(QStringList, args);
    QFETCH(QString, outcome);
    QFETCH(QString, error);
    StandardSlave slave;
    QVERIFY(slave.start());
    const CliRun r = runCli(QStringList{"--port", slave.devicePath(), "--trace"} + args);
    QCOMPARE(r.exitCode, 1);
    // requests is a count here; 1 means no retry followed.
    QCOMPARE(slave.requests, 1);
    const QStringList traced = r.err.filter(QStringLiteral("trace: "));
    QCOMPARE(traced.size(), 1);
    // The spaces around the outcome require it to stand as a separate part of the trace line.
    QVERIFY2(traced.first().contains(" " + outcome + " "), qPrintable(traced.first()));
    QVERIFY2(r.err.contains(error), qPrintable(r.err.join('\n')));
}

QTEST_MAIN(TstCliTrace)
#include "tst_cli_trace.moc"
