// rdx450-cli calibrate: one calibration tick with one request, against the
// simulator program and the in-process simulator; refusals and failures end
// with a non-zero exit code and the page's message.
#include "support/clirunner.h"
#include "support/simfixture.h"

#include <QProcess>
#include <QtTest>

using namespace rdx;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;

// Each slot runs the rdx450-cli program as a separate process. Most slots serve it an in-process
// SimFixture; workedExampleWithSimProgram starts the separate simulator program instead.
class TstCliCalibrate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void workedExampleWithSimProgram();
    void refusals_data();
    void refusals();
    void defaultOfGroup();
    void failures_data();
    void failures();
    void usageErrors_data();
    void usageErrors();
};

// A QSKIP in initTestCase skips every test function of the class, so a plain build without ctest
// reports skips rather than failures.
void TstCliCalibrate::initTestCase()
{
    if (!cliAvailable())
        QSKIP("RDX450_CLI is not set (run through ctest)");
}

// The simulator program starts with register 24 at 270 and register 352 at 1000. Calibrating row
// 12 to a target of 276 is expected to store 1022, which equals 1000 × 276 / 270 (1022.2) with the
// fraction dropped.
void TstCliCalibrate::workedExampleWithSimProgram()
{
    QProcess simProcess;
    simProcess.start(qEnvironmentVariable("RDX450_SIM"), {"--static", "--set", "24=270", "--set", "352=1000"});
    QVERIFY(simProcess.waitForStarted());
    // The simulator prints the device path as its first line, so the test waits up to ten seconds
    // for a whole line before reading it.
    QTRY_VERIFY_WITH_TIMEOUT(simProcess.canReadLine(), 10000);
    const QString pty = QString::fromLocal8Bit(simProcess.readLine()).trimmed();

    const CliRun r = runCli({"--port", pty, "calibrate", "--row", "12", "--target", "276"});
    // A separate read of holding register 352 with function 3 checks that the value reached the
    // module, not just that calibrate printed it.
    const CliRun check = runCli({"--port", pty, "read", "--function", "3", "--address", "352", "--count", "1"});
    // The simulator is stopped before any comparison, because a failing QCOMPARE returns at once
    // and would leave the process running.
    simProcess.terminate();
    QVERIFY(simProcess.waitForFinished(10000));

    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err.join('\n')));
    // Calibrate prints each written register as "register<TAB>value".
    QCOMPARE(r.out, QStringList{"352\t1022"});
    QCOMPARE(check.out, QStringList{"1022"});
}

// Each row presets one register to a value that calibrate refuses before writing. The expected
// message follows the --lang given, which the "reads zero" rows show in both languages.
void TstCliCalibrate::refusals_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("message");
    QTest::newRow("too far") << 8 << 150 << "4"
                             << "en"
                             << "Warn: The error margin is too big,Can't adjust!";
    QTest::newRow("reads zero") << 15 << 0 << "7"
                                << "en"
                                << "Warn: voltage can't be 0!";
    QTest::newRow("reads zero, Chinese") << 15 << 0 << "7"
                                         << "zh"
                                         << "警告: 电压不能为0！";
}

void TstCliCalibrate::refusals()
{
    QFETCH(int, reg);
    QFETCH(int, value);
    QFETCH(QString, row);
    QFETCH(QString, lang);
    QFETCH(QString, message);
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    // Only the register named by the row is changed; every other register keeps the simulator's
    // start value.
    sim.sim().setHoldingRegister(reg, quint16(value));
    const CliRun r = runCli({"--port", sim.devicePath(), "--lang", lang, "calibrate", "--row", row, "--target", "220"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err, QStringList{"rdx450-cli: " + message});
    // A refusal must leave the module untouched, so the fixture must have recorded no write at
    // all.
    QVERIFY(sim.writes().isEmpty());
}

// Registers 352 and 350 are moved off their defaults first (1100 and 0xFFF1), so the later checks
// prove that --default 3 rewrote them. The group is expected to cover registers 349 to 353 with
// the values 0, 0, 0, 1000 and 1000.
void TstCliCalibrate::defaultOfGroup()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    sim.sim().setHoldingRegister(352, 1100);
    sim.sim().setHoldingRegister(350, 0xFFF1);
    const CliRun r = runCli({"--port", sim.devicePath(), "calibrate", "--default", "3"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, (QStringList{"349\t0", "350\t0", "351\t0", "352\t1000", "353\t1000"}));
    QCOMPARE(sim.sim().holdingRegister(352), quint16(1000));
    QCOMPARE(sim.sim().holdingRegister(350), quint16(0));
}

// The two rows fail at different stages: a silent module fails on the first read, while "write
// unconfirmed" lets the reads through and drops the answer to the write.
void TstCliCalibrate::failures_data()
{
    QTest::addColumn<bool>("onWrite"); // false: the module is silent altogether
    QTest::addColumn<QString>("message");
    QTest::newRow("silent module") << false << "the module does not answer at address 1";
    QTest::newRow("write unconfirmed") << true << "register 352: the module did not confirm the value 1022";
}

void TstCliCalibrate::failures()
{
    QFETCH(bool, onWrite);
    QFETCH(QString, message);
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    sim.sim().setHoldingRegister(24, 270);
    // On the first request with function 6, the Modbus write of a single register, the NoAnswer
    // fault is set with the argument 1, so only the reads before it get answers.
    if (onWrite)
        QObject::connect(&sim.sim(), &ModuleSimulator::requestReceived, &sim.sim(),
            [&](const QByteArray &, int, int function, int, int) {
                if (function == 6)
                    sim.sim().setFault(Fault::NoAnswer, 1);
            });
    else
        sim.sim().setFault(Fault::NoAnswer);
    const CliRun r = runCli({"--port", sim.devicePath(), "calibrate", "--row", "12", "--target", "276"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.out.isEmpty());
    // Exactly one stderr line is expected; contains() is used because the message may carry a
    // prefix.
    QCOMPARE(r.err.size(), 1);
    QVERIFY2(r.err.first().contains(message), qPrintable(r.err.first()));
    // The unanswered write is still recorded by the fixture, hence one write. When the module is
    // silent, the read fails first and no write is recorded.
    QCOMPARE(sim.writes().size(), onWrite ? 1 : 0);
}

// Each row is a combination that the argument checks must reject: a missing or clashing option,
// row 15 or group 0.
void TstCliCalibrate::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("row without target") << QStringList{"calibrate", "--row", "12"};
    QTest::newRow("target without row") << QStringList{"calibrate", "--default", "1", "--target", "5"};
    QTest::newRow("row and default") << QStringList{"calibrate", "--row", "1", "--target", "5", "--default", "1"};
    QTest::newRow("no request") << QStringList{"calibrate"};
    QTest::newRow("row 15") << QStringList{"calibrate", "--row", "15", "--target", "5"};
    QTest::newRow("group 0") << QStringList{"calibrate", "--default", "0"};
}

void TstCliCalibrate::usageErrors()
{
    QFETCH(QStringList, args);
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    const CliRun r = runCli(QStringList{"--port", sim.devicePath()} + args);
    // Exit code 2 marks a usage error, and the empty request list shows that the port was never
    // used.
    QCOMPARE(r.exitCode, 2);
    QVERIFY(sim.requests.isEmpty());
}

// QTEST_GUILESS_MAIN builds the test on QCoreApplication, since no widget is needed.
QTEST_GUILESS_MAIN(TstCliCalibrate)
#include "tst_cli_calibrate.moc"
