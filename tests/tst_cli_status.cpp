// rdx450-cli status against the in-process simulator: every display item in
// the fixed order, JSON, Chinese texts, watching, and a module that is silent.
#include "monitor/displaycatalog.h"
#include "support/clirunner.h"
#include "support/simfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

using namespace rdx;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;

namespace {

// A module in alarm: battery 27.6 V, run time 12345:07:05, two shutdowns,
// auto mode, the emergency stop input open.
void setAlarmImage(ModuleSimulator &sim)
{
    // The battery register holds tenths of a volt: 276 is printed as 27.6, and the watch test
    // later writes 241 to see 24.1.
    sim.setHoldingRegister(24, 276);
    // Registers 42..45 carry the run time; the checks below expect the first two words, 1 and
    // 2345, to come out together as 12345 hours, and the last two, 7 and 5, padded to 07 and 05.
    const int runTime[] = {1, 2345, 7, 5};
    for (int i = 0; i < 4; ++i)
        sim.setHoldingRegister(42 + i, quint16(runTime[i]));
    // These five coils make the alarm state described above; the checks read their effect through
    // the shutdown list and the lamp colours, not coil by coil.
    for (int c : {0, 8, 17, 41, 48})
        sim.setCoil(c, true);
}

// The value printed for an item, found by its objectName.
QString valueOf(const QStringList &lines, DisplayId id)
{
    // Each output line is the objectName, a tab, then the value; section('\t', 1) keeps everything
    // after the first tab. Only the first matching line counts. An absent item yields "(missing)",
    // so a failed comparison shows it apart from an empty value.
    const QString name = displayObjectName(id);
    for (const QString &l : lines)
        if (l.section('\t', 0, 0) == name)
            return l.section('\t', 1);
    return QStringLiteral("(missing)");
}

// Lists print one line per entry under the same name, so all matching lines are gathered in output
// order; an empty list gives an empty QStringList.
QStringList entriesOf(const QStringList &lines, DisplayId id)
{
    const QString name = displayObjectName(id);
    QStringList e;
    for (const QString &l : lines)
        if (l.section('\t', 0, 0) == name)
            e << l.section('\t', 1);
    return e;
}

} // namespace

class TstCliStatus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textInCatalogOrder();
    void json();
    void chinese();
    void failures_data();
    void failures();
    void watchRepeats();
    void voltageRowsOfTheAcSystem_data();
    void voltageRowsOfTheAcSystem();
};

void TstCliStatus::initTestCase()
{
    // Skipping in initTestCase skips every slot of this class.
    if (!cliAvailable())
        QSKIP("RDX450_CLI is not set (run through ctest)");
}

void TstCliStatus::textInCatalogOrder()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    setAlarmImage(sim.sim());
    // runCli runs the command as its own process; out holds stdout split into lines.
    const CliRun r = runCli({"--port", sim.devicePath(), "status"});
    QCOMPARE(r.exitCode, 0);
    // A successful status writes nothing on stderr.
    QVERIFY(r.err.isEmpty());

    QCOMPARE(valueOf(r.out, DisplayId::Bat_Label), QString("27.6"));
    QCOMPARE(valueOf(r.out, DisplayId::GRunTime_Label), QString("12345:07:05"));
    QCOMPARE(valueOf(r.out, DisplayId::Run_Label_0), QString("12345:07:05"));
    // The entries must come in this order, one line each.
    QCOMPARE(entriesOf(r.out, DisplayId::SHUTDOWN_List), QStringList({"Emergency stop", "Failed to start"}));
    // With shutdowns active, the shutdown lamp is red while the warning and normal labels are
    // hidden.
    QCOMPARE(valueOf(r.out, DisplayId::SHUTDOWN_Label_1), QString("red"));
    QCOMPARE(valueOf(r.out, DisplayId::WARN_Label_1), QString("hidden"));
    QCOMPARE(valueOf(r.out, DisplayId::NORMAL_Label), QString("hidden"));
    QCOMPARE(valueOf(r.out, DisplayId::Test_Misc_Lamp_5), QString("red"));
    QCOMPARE(valueOf(r.out, DisplayId::Test_Misc_Lamp_0), QString("red"));
    QCOMPARE(valueOf(r.out, DisplayId::Line3_6), QString("shown"));
    QCOMPARE(valueOf(r.out, DisplayId::Remote_Command_0), QString("enabled"));
    QCOMPARE(valueOf(r.out, DisplayId::RXD_Lamp), QString("green"));

    // One line per item in the catalog's order; lists one line per entry.
    QStringList expected;
    // Plain items add their name once; a list adds name=entry for each entry it printed, so an
    // empty list adds nothing. The entries are taken from the output itself, so only their
    // position is checked here.
    for (const monitor::CatalogItem &item : monitor::supervisionCatalog()) {
        if (item.kind != monitor::ItemKind::List)
            expected << item.name;
        else
            for (const QString &e : entriesOf(r.out, item.id))
                expected << item.name + "=" + e;
    }
    QStringList got;
    for (const QString &l : r.out) {
        const QString name = l.section('\t', 0, 0);
        // An output line counts as a list entry only through the "_List" suffix of its name, so
        // this matches the expected list only while the catalog's list items carry that suffix.
        got << (name.endsWith("_List") ? name + "=" + l.section('\t', 1) : name);
    }
    // Any missing, extra or reordered line fails the comparison.
    QCOMPARE(got, expected);
}

void TstCliStatus::json()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    setAlarmImage(sim.sim());
    const CliRun r = runCli({"--port", sim.devicePath(), "status", "--json"});
    QCOMPARE(r.exitCode, 0);
    // The JSON snapshot is a single line on stdout.
    QCOMPARE(r.out.size(), 1);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.rawOut, &error);
    QVERIFY2(doc.isObject(), qPrintable(error.errorString()));
    const QJsonObject o = doc.object();
    // Every display item, then the link.
    QCOMPARE(o.size(), monitor::supervisionCatalog().size() + 2);
    QCOMPARE(o.value("Link").toString(), QString("answering"));
    // LastAnswer is an ISO 8601 time with milliseconds; qAbs accepts a skew of under a minute in
    // either direction.
    const QDateTime lastAnswer = QDateTime::fromString(o.value("LastAnswer").toString(), Qt::ISODateWithMs);
    QVERIFY(lastAnswer.isValid());
    QVERIFY(qAbs(lastAnswer.secsTo(QDateTime::currentDateTime())) < 60);
    QCOMPARE(o.value(displayObjectName(DisplayId::Bat_Label)).toString(), QString("27.6"));
    QCOMPARE(o.value(displayObjectName(DisplayId::SHUTDOWN_List)).toArray(),
        QJsonArray({"Emergency stop", "Failed to start"}));
    // A list with no entries is an empty array; the key count above makes sure its key is present.
    QCOMPARE(o.value(displayObjectName(DisplayId::MAINS_State_List)).toArray(), QJsonArray());
    QCOMPARE(o.value(displayObjectName(DisplayId::Test_Misc_Lamp_0)).toString(), QString("red"));
}

void TstCliStatus::chinese()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    setAlarmImage(sim.sim());
    // The same alarm image as the English run: only the texts change, and the shutdown entries
    // keep their order.
    const CliRun r = runCli({"--port", sim.devicePath(), "status", "--lang", "zh"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(entriesOf(r.out, DisplayId::SHUTDOWN_List),
        QStringList({QString::fromUtf8("紧急停机"), QString::fromUtf8("起动失败")}));
    QCOMPARE(valueOf(r.out, DisplayId::StateDelay_Label), QString::fromUtf8("发电机组正常运行"));
}

void TstCliStatus::failures_data()
{
    QTest::addColumn<QStringList>("args"); // after "--port <sim> status"
    QTest::addColumn<QString>("module");   // "silent", "bad captions" or "answers"
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errPart");
    QTest::addColumn<int>("requests");
    // With the fault set, the single request goes unanswered and the command gives up after it.
    QTest::newRow("silent module") << QStringList{} << "silent" << 1 << "does not answer at address 1" << 1;
    // The simulator answers at address 1, so address 7 gets no answer either.
    QTest::newRow("other address") << QStringList{"--slave", "7"} << "answers" << 1 << "does not answer at address 7"
                                   << 1;
    // The first request is answered; the handler below spoils the answer to the request at
    // register 308 with a bad CRC, which the command reports as no answer after two requests in
    // all.
    QTest::newRow("caption read fails") << QStringList{} << "bad captions" << 1 << "does not answer" << 2;
    // Address 0 is refused as a usage error, exit code 2, before any request goes out; the message
    // names the option.
    QTest::newRow("slave 0 refused") << QStringList{"--slave", "0"} << "answers" << 2 << "--slave" << 0;
}

// One stderr line, nothing on stdout, a non-zero exit.
void TstCliStatus::failures()
{
    QFETCH(QStringList, args);
    QFETCH(QString, module);
    QFETCH(int, exitCode);
    QFETCH(QString, errPart);
    QFETCH(int, requests);
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    if (module == "silent")
        sim.sim().setFault(Fault::NoAnswer);
    // The handler runs on each request the simulator receives, and the fault count 1 spoils just
    // one answer. The simulator is also the connection's context, so the connection ends with it.
    QObject::connect(
        &sim.sim(), &ModuleSimulator::requestReceived, &sim.sim(), [&](const QByteArray &, int, int, int address) {
            if (module == "bad captions" && address == 308)
                sim.sim().setFault(Fault::WrongCrc, 1);
        });
    const CliRun r = runCli(QStringList{"--port", sim.devicePath(), "status"} + args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err.size(), 1);
    QVERIFY2(r.err.at(0).contains(errPart), qPrintable(r.err.at(0)));
    // requests holds every request the simulator received, so the count shows nothing more was
    // sent after the failure.
    QCOMPARE(sim.requests.size(), requests);
}

void TstCliStatus::watchRepeats()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QProcess p;
    // --watch does not end by itself, so the command is started with QProcess instead of runCli
    // and terminated below.
    p.start(qEnvironmentVariable("RDX450_CLI"), {"--port", sim.devicePath(), "status", "--json", "--watch"});
    QVERIFY(p.waitForStarted(10000));
    QByteArray output;
    // QTRY_VERIFY_WITH_TIMEOUT runs the event loop between tries, so the simulator keeps
    // answering; output grows with each read until it holds two complete lines, that is two
    // snapshots.
    QTRY_VERIFY_WITH_TIMEOUT((output += p.readAllStandardOutput()).count('\n') >= 2, 15000);
    sim.sim().setHoldingRegister(24, 241);
    // Seeing the new value shows that later snapshots read the module again instead of repeating
    // the first one.
    QTRY_VERIFY_WITH_TIMEOUT((output += p.readAllStandardOutput()).contains("\"Bat_Label\":\"24.1\""), 15000);
    p.terminate();
    QVERIFY(p.waitForFinished(10000));
    // Every line, the last one before termination included, must parse as a complete JSON object.
    const QList<QByteArray> snapshots = output.trimmed().split('\n');
    for (const QByteArray &s : snapshots)
        QVERIFY2(QJsonDocument::fromJson(s).isObject(), s.constData());
    int statusReads = 0;
    for (const SimRequest &q : sim.requests)
        statusReads += q.function == 3 && q.address == 0;
    QVERIFY(statusReads >= 3);
}

// The generator voltage rows the page hides for an AC system are marked in
// the text and the JSON, as the frame and unit around them are.
void TstCliStatus::voltageRowsOfTheAcSystem_data()
{
    QTest::addColumn<int>("system"); // low byte of register 336
    QTest::addColumn<bool>("row1Shown");
    QTest::addColumn<bool>("row2Shown");
    QTest::newRow("3 phase, 4 wire") << 0 << true << true;
    QTest::newRow("2 phase, 3 wire") << 1 << true << false;
    QTest::newRow("single phase") << 2 << false << false;
    QTest::newRow("3 phase, 3 wire") << 3 << true << true;
}

void TstCliStatus::voltageRowsOfTheAcSystem()
{
    QFETCH(int, system);
    QFETCH(bool, row1Shown);
    QFETCH(bool, row2Shown);
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    // The system code is written with a high byte of zero.
    sim.sim().setHoldingRegister(336, quint16(system));
    // Text and JSON come from two runs against the same register image.
    const CliRun text = runCli({"--port", sim.devicePath(), "status"});
    QCOMPARE(text.exitCode, 0);
    const CliRun json = runCli({"--port", sim.devicePath(), "status", "--json"});
    QCOMPARE(json.exitCode, 0);
    const QJsonObject o = QJsonDocument::fromJson(json.rawOut).object();

    // Each generator voltage row is paired with the frame shape drawn around it.
    const struct {
        DisplayId value, frame;
        bool shown;
    } rows[] = {{DisplayId::GENS_ULN_Label_1, DisplayId::Shape8_5, row1Shown},
        {DisplayId::GENS_ULN_Label_2, DisplayId::Shape8_6, row2Shown}};
    for (const auto &row : rows) {
        const QString value = valueOf(text.out, row.value);
        // A hidden row still prints its value, with " (hidden)" appended, so the value is never
        // empty or absent.
        QVERIFY2(!value.isEmpty() && value != "(missing)", qPrintable(value));
        QCOMPARE(value.endsWith(" (hidden)"), !row.shown);
        QCOMPARE(valueOf(text.out, row.frame), row.shown ? QString("shown") : QString("hidden"));
        // The JSON string equals the text value, the " (hidden)" mark included.
        QCOMPARE(o.value(displayObjectName(row.value)).toString(), value);
    }
    // The first row is never hidden.
    QVERIFY(!valueOf(text.out, DisplayId::GENS_ULN_Label_0).endsWith("(hidden)"));
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstCliStatus)
#include "tst_cli_status.moc"
