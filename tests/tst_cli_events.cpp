// rdx450-cli events against the simulator: the alarms of rdx450-sim's
// repeating schedule rise and fall in the rows with their times, texts and
// kinds; a module that falls silent and answers again gives "link lost" and
// "link recovered"; without --watch the first poll's rows; record --events
// writes the same rows beside the measurements. And the schedule's words.
#include "sim/alarmschedule.h"
#include "sim/enginemodel.h"
#include "support/clirunner.h"
#include "support/simfixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace rdx;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;

namespace {

// Each stdout line is parsed on its own. A line that is not a JSON object gives an empty object,
// which the checks then reject.
QList<QJsonObject> jsonRows(const CliRun &r)
{
    QList<QJsonObject> rows;
    for (const QString &line : r.out)
        rows.append(QJsonDocument::fromJson(line.toUtf8()).object());
    return rows;
}

// "alarm-raised 8" for each row of a coil.
QStringList alarmRows(const QList<QJsonObject> &rows, int coil)
{
    QStringList out;
    for (const QJsonObject &o : rows)
        if (o.value("code").toInt() == coil && o.value("type").toString().startsWith("alarm-"))
            out << o.value("type").toString();
    return out;
}

} // namespace

class TestCliEvents : public QObject {
    Q_OBJECT
private slots:
    // init runs before every test function, so each one is skipped on its own when the CLI is not
    // available.
    void init()
    {
        if (!cliAvailable())
            QSKIP("RDX450_CLI is not set (run under ctest)");
    }
    void alarmCycleWords_data();
    void alarmCycleWords();
    void scheduleGivesRisingAndFalling();
    void linkLostAndRecovered();
    void firstPollWithoutWatch();
    void recordWritesEventsBeside();
};

// A cycle is written as coil:on:off, in seconds unless "ms" is added. A coil of -1 marks a text
// that parseAlarmCycle must refuse: a coil that is not an alarm, zero or too short a time, more
// than 86400 seconds, hex, or only two parts.
void TestCliEvents::alarmCycleWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("coil"); // -1: refused
    QTest::addColumn<int>("onMs");
    QTest::addColumn<int>("offMs");
    QTest::newRow("seconds") << "8:2:3" << 8 << 2000 << 3000;
    QTest::newRow("milliseconds") << "24:500ms:1500ms" << 24 << 500 << 1500;
    QTest::newRow("leading zeros") << "008:02:3" << 8 << 2000 << 3000;
    QTest::newRow("generator fault") << "77:1:1" << 77 << 1000 << 1000;
    QTest::newRow("no alarm coil") << "7:1:1" << -1 << 0 << 0;
    QTest::newRow("mode coil") << "41:1:1" << -1 << 0 << 0;
    QTest::newRow("zero seconds") << "8:0:1" << -1 << 0 << 0;
    QTest::newRow("too short in ms") << "8:5ms:1" << -1 << 0 << 0;
    QTest::newRow("more than a day") << "8:86401:1" << -1 << 0 << 0;
    QTest::newRow("hex") << "0x8:1:1" << -1 << 0 << 0;
    QTest::newRow("two parts") << "8:1" << -1 << 0 << 0;
}

void TestCliEvents::alarmCycleWords()
{
    QFETCH(QString, text);
    QFETCH(int, coil);
    QFETCH(int, onMs);
    QFETCH(int, offMs);
    // The result is tested for presence first; refused texts only need to come back empty.
    const auto c = parseAlarmCycle(text);
    if (coil < 0) {
        QVERIFY(!c);
        return;
    }
    QVERIFY(c);
    // The parsed cycle must match coil, on time and off time exactly, with seconds converted to
    // milliseconds, so "8:2:3" gives 2000 and 3000.
    QCOMPARE(*c, (AlarmCycle{coil, onMs, offMs}));
}

// rdx450-sim --static with two alarm cycles as a program, the CLI watching it.
void TestCliEvents::scheduleGivesRisingAndFalling()
{
    QTemporaryDir dir;
    const QString link = dir.filePath("sim");
    QProcess sim;
    sim.start(qEnvironmentVariable("RDX450_SIM"),
        {"--static", "--link", link, "--alarm-cycle", "8:1500ms:1500ms", "--alarm-cycle", "25:1:2"});
    QVERIFY(sim.waitForStarted(10000));
    QVERIFY(sim.waitForReadyRead(10000));
    const CliRun r = runCli({"--port", link, "events", "--watch", "--json", "--seconds", "6"});
    sim.terminate();
    QVERIFY(sim.waitForFinished(10000));
    // If the run fails, the simulator's stderr is shown.
    QVERIFY2(r.exitCode == 0, sim.readAllStandardError().constData());
    const QList<QJsonObject> rows = jsonRows(r);
    for (const QJsonObject &o : rows) {
        // Every row must carry an ISO time with milliseconds and a non-empty text.
        QVERIFY2(QDateTime::fromString(o.value("time").toString(), Qt::ISODateWithMs).isValid(), qPrintable(r.rawOut));
        QVERIFY(!o.value("text").toString().isEmpty());
    }
    // Rising and falling by turns, whatever the phase the first poll found:
    // a cycle of three seconds shows both states within three polls.
    const QStringList shutdown = alarmRows(rows, 8);
    QVERIFY2(shutdown.size() >= 2, r.rawOut.constData());
    for (int i = 1; i < shutdown.size(); ++i)
        QVERIFY(shutdown.at(i) != shutdown.at(i - 1));
    for (const QJsonObject &o : rows) {
        if (o.value("code").toInt() == 8 && o.value("type").toString().startsWith("alarm-")) {
            QCOMPARE(o.value("kind").toString(), QString("shutdown"));
            QCOMPARE(o.value("text").toString(), QString("Emergency stop"));
        }
        if (o.value("code").toInt() == 25 && o.value("type").toString().startsWith("alarm-")) {
            QCOMPARE(o.value("kind").toString(), QString("warning"));
            QCOMPARE(o.value("text").toString(), QString("Low pressure"));
        }
    }
    // Coil 25 is on for one second and off for two, a three-second period, so six seconds of
    // watching give at least two rows.
    QVERIFY2(alarmRows(rows, 25).size() >= 2, r.rawOut.constData());
}

void TestCliEvents::linkLostAndRecovered()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    sim.sim().setLiveValues(false);
    // Polls 3 and 4 get no answer (each poll is two reads, a reconnection
    // one or two).
    int reads = 0;
    // Each poll is expected to read function 3 from address 0 once. On the third such read the
    // NoAnswer fault is set with 3, which by the comment above leaves polls 3 and 4 without an
    // answer.
    QObject::connect(&sim.sim(), &ModuleSimulator::requestReceived, &sim.sim(),
        [&](const QByteArray &, int, int function, int address, int) {
            if ((function == 3 && address == 0) && ++reads == 3)
                sim.sim().setFault(Fault::NoAnswer, 3);
        });
    const CliRun r = runCli({"--port", sim.devicePath(), "events", "--watch", "--seconds", "7", "--lang", "zh"});
    QCOMPARE(r.exitCode, 0);
    QStringList link;
    for (const QString &line : r.out) {
        const QStringList cells = line.split('\t');
        // Plain output has four tab-separated cells. Cell 1 is the kind and cell 2 the event, so
        // the link rows can be picked out by their Chinese kind.
        QCOMPARE(cells.size(), 4);
        if (cells.at(1) == QString::fromUtf8("通讯"))
            link << cells.at(2);
    }
    // Exactly one "link lost" followed by one "link recovered" is expected, in that order.
    QCOMPARE(link, QStringList({QString::fromUtf8("模块无应答"), QString::fromUtf8("模块恢复应答")}));
}

void TestCliEvents::firstPollWithoutWatch()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    sim.sim().setLiveValues(false);
    // The alarm is set before the CLI starts, so the single poll finds it already active and
    // reports it as raised with that detail.
    QVERIFY(sim.sim().engine().setAlarm(17, true));
    const CliRun r = runCli({"--port", sim.devicePath(), "events", "--json"});
    QCOMPARE(r.exitCode, 0);
    const QList<QJsonObject> rows = jsonRows(r);
    QStringList types;
    for (const QJsonObject &o : rows)
        types << o.value("type").toString();
    QVERIFY(types.contains("module-state"));
    QVERIFY(types.contains("mode"));
    QCOMPARE(alarmRows(rows, 17), QStringList({"alarm-raised"}));
    QVERIFY(r.rawOut.contains("\"detail\":\"raised: active at the first poll\""));

    // --seconds without --watch is a usage error.
    const CliRun usage = runCli({"--port", sim.devicePath(), "events", "--seconds", "3"});
    QCOMPARE(usage.exitCode, 2);
}

void TestCliEvents::recordWritesEventsBeside()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    sim.sim().setLiveValues(false);
    QVERIFY(sim.sim().engine().setAlarm(24, true));
    QTemporaryDir dir;
    const QString csv = dir.filePath("day.csv"), events = dir.filePath("events.csv");
    const CliRun r = runCli({"--port", sim.devicePath(), "record", "--out", csv, "--events", events, "--seconds", "2"});
    QCOMPARE(r.exitCode, 0);
    QFile f(events);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    // The events file uses CRLF line ends.
    QVERIFY2(lines.size() >= 4, qPrintable(lines.join('\n'))); // header, state, mode, the warning
    QCOMPARE(lines.at(0), QString("Time,Kind,Event,Detail"));
    // Coil 24 must give exactly one warning row for "High temp".
    QVERIFY(lines.filter(",Warning,High temp,raised: active at the first poll").size() == 1);

    // Never over a file that holds data, and never the measurements' file.
    const CliRun again = runCli(
        {"--port", sim.devicePath(), "record", "--out", dir.filePath("b.csv"), "--events", events, "--seconds", "1"});
    // The events file from the first run already holds data, so the second run is refused with
    // exit code 1 before it creates its measurements file.
    QCOMPARE(again.exitCode, 1);
    QVERIFY(!QFile::exists(dir.filePath("b.csv")));
    const CliRun same = runCli({"--port", sim.devicePath(), "record", "--out", dir.filePath("c.csv"), "--events",
        dir.filePath("c.csv"), "--seconds", "1"});
    // Using the same path for measurements and events is a usage error, exit code 2.
    QCOMPARE(same.exitCode, 2);
}

QTEST_GUILESS_MAIN(TestCliEvents)
#include "tst_cli_events.moc"
