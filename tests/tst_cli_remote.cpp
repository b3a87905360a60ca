// rdx450-cli command and preset against the in-process simulator: each
// command forces its coil at the module address, a run-time preset lands in
// 448..451 and shows in the next status, and every refusal or failure is one
// stderr line with a non-zero exit and nothing written.
#include "monitor/displayids.h"
#include "support/clirunner.h"
#include "support/simfixture.h"

#include <QtTest>

using namespace rdx;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;

namespace {

// The value printed for an item, found by its objectName.
QString valueOf(const QStringList &lines, DisplayId id)
{
    const QString name = displayObjectName(id);
    for (const QString &l : lines)
        if (l.section('\t', 0, 0) == name)
            return l.section('\t', 1);
    return QStringLiteral("(missing)");
}

QList<SimRequest> coilWrites(const SimFixture &sim)
{
    QList<SimRequest> out;
    for (const SimRequest &r : sim.requests)
        if (r.function == 5)
            out << r;
    return out;
}

} // namespace

class TstCliRemote : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void commands_data();
    void commands();
    void runTimePresetShowsInStatus();
    void startsAndEnergy();
    void refusals_data();
    void refusals();
    void presetCutPartWay();
};

void TstCliRemote::initTestCase()
{
    if (!cliAvailable())
        QSKIP("RDX450_CLI is not set (run through ctest)");
}

void TstCliRemote::commands_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("coil");
    QTest::addColumn<int>("slave");
    QTest::newRow("start") << "start" << 0 << 1;
    QTest::newRow("stop") << "stop" << 1 << 1;
    QTest::newRow("test") << "test" << 2 << 1;
    QTest::newRow("auto at address 7") << "auto" << 3 << 7;
    QTest::newRow("manual") << "manual" << 4 << 1;
}

void TstCliRemote::commands()
{
    QFETCH(QString, word);
    QFETCH(int, coil);
    QFETCH(int, slave);
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    sim.sim().setHoldingRegister(327, quint16(slave));
    QStringList args{"--port", sim.devicePath(), "command", word};
    if (slave != 1)
        args << "--slave" << QString::number(slave);
    const CliRun r = runCli(args);
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err.join('\n')));
    const QList<SimRequest> forced = coilWrites(sim);
    QCOMPARE(forced.size(), 1);
    QCOMPARE(forced.first().slave, slave);
    QCOMPARE(forced.first().address, coil);
    QCOMPARE(forced.first().frame.mid(4, 2), QByteArray::fromHex("00FF"));
    QCOMPARE(sim.sim().commandCount(coil), 1);
    if (coil >= 2) // the mode coils follow: test 40, auto 41, manual 42
        QVERIFY(sim.sim().coil(38 + coil));
}

void TstCliRemote::runTimePresetShowsInStatus()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    const CliRun r = runCli({"--port", sim.devicePath(), "preset", "runtime", "--hours", "123456", "--minutes", "30"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.err.isEmpty());
    QList<quint16> regs;
    for (int reg = 448; reg <= 451; ++reg)
        regs << sim.sim().holdingRegister(reg);
    QCOMPARE(regs, (QList<quint16>{12, 3456, 30, 0}));
    for (const SimRequest &w : sim.writes())
        QCOMPARE(w.slave, 0);

    const CliRun status = runCli({"--port", sim.devicePath(), "status"});
    QCOMPARE(status.exitCode, 0);
    QCOMPARE(valueOf(status.out, DisplayId::Run_Label_0), QStringLiteral("123456:30:00"));
}

void TstCliRemote::startsAndEnergy()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QCOMPARE(runCli({"--port", sim.devicePath(), "preset", "starts", "--count", "20001"}).exitCode, 0);
    QCOMPARE(runCli({"--port", sim.devicePath(), "preset", "energy", "--kwh", "655359999"}).exitCode, 0);
    QList<quint16> regs;
    for (int reg = 452; reg <= 455; ++reg)
        regs << sim.sim().holdingRegister(reg);
    QCOMPARE(regs, (QList<quint16>{2, 1, 65535, 9999}));
}

void TstCliRemote::refusals_data()
{
    QTest::addColumn<QStringList>("args"); // after "--port <sim>"
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errPart");
    QTest::newRow("energy too large") << QStringList{"preset", "energy", "--kwh", "655360000"} << false << 1
                                      << "too large";
    QTest::newRow("minutes above 59") << QStringList{"preset", "runtime", "--hours", "1", "--minutes", "60"} << false
                                      << 2 << "--minutes";
    QTest::newRow("not digits") << QStringList{"preset", "starts", "--count", "-5"} << false << 2 << "--count";
    QTest::newRow("unknown counter") << QStringList{"preset", "oil", "--count", "5"} << false << 2 << "runtime";
    QTest::newRow("unknown command") << QStringList{"command", "reboot"} << false << 2 << "reboot";
    QTest::newRow("silent module") << QStringList{"command", "start"} << true << 1 << "does not answer";
}

void TstCliRemote::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(bool, silent);
    QFETCH(int, exitCode);
    QFETCH(QString, errPart);
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    if (silent)
        sim.sim().setFault(Fault::NoAnswer);
    const CliRun r = runCli(QStringList{"--port", sim.devicePath()} + args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err.size(), 1);
    QVERIFY2(r.err.at(0).contains(errPart), qPrintable(r.err.at(0)));
    QVERIFY(sim.writes().isEmpty());
    QVERIFY(coilWrites(sim).isEmpty());
}

// The module misses the minutes of a run-time preset: the hours are new, the
// seconds old, and the command says which registers went out and that the
// counter must be set again.
void TstCliRemote::presetCutPartWay()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    sim.sim().setHoldingRegister(451, 17);
    bool lost = false;
    connect(&sim.sim(), &ModuleSimulator::requestReceived, this,
        [&](const QByteArray &, int, int function, int address, int) {
            if (function == 6 && address == 450 && !lost) {
                lost = true;
                sim.sim().setFault(Fault::NoAnswer, 1);
            }
        });
    const CliRun r = runCli({"--port", sim.devicePath(), "preset", "runtime", "--hours", "123456", "--minutes", "30"});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err,
        (QStringList{"rdx450-cli: Write error: Communication failure!",
            "rdx450-cli: The module did not confirm register 450. Registers written: 448..449 (2 of 4). Not sent: "
            "451. The engine run time now holds a mix of old and new values. Set it again."}));
    QCOMPARE(sim.sim().holdingRegister(448), quint16(12));
    QCOMPARE(sim.sim().holdingRegister(449), quint16(3456));
    QCOMPARE(sim.sim().holdingRegister(451), quint16(17));
}

QTEST_GUILESS_MAIN(TstCliRemote)
#include "tst_cli_remote.moc"
