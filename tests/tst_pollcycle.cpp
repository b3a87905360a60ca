// The poll cycle against the module simulator on a pseudo-terminal: which
// pages open the port and run the timers, what each tick sends and in which
// order, reconnection, and ticks that fall due while a transaction waits.
#include "monitor/pollcycle.h"
#include "support/simfixture.h"

#include <QTimer>
#include <QtTest>

using namespace rdx;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;
using Outcome = PollCycle::TickOutcome;

namespace {

// The simulator, a link on it and a poll cycle, with one log of every
// request the module received and every hook the cycle called, in order.
struct Rig {
    SimFixture sim;
    ControllerLink link;
    DisplayState display;
    PollCycle poll{link, display};
    QStringList log;

    bool start()
    {
        if (!sim.start())
            return false;
        link.setTimeouts(300, 150);
        QObject::connect(&sim.sim(), &ModuleSimulator::requestReceived, &sim.sim(),
            [this](const QByteArray &, int, int function, int address, int value) {
                log << QStringLiteral("f%1 %2 %3").arg(function).arg(address).arg(value);
            });
        QObject::connect(&poll, &PollCycle::remoteCommandDue, &poll, [this](int coil) {
            log << QStringLiteral("command %1").arg(coil);
            // What the module made of it shows in the log of requests.
            static_cast<void>(link.WriteConfig_Value(quint8(poll.moduleAddress()), 5, qint16(coil), 0x00FF));
        });
        QObject::connect(
            &poll, &PollCycle::gainSetDue, &poll, [this](int index) { log << QStringLiteral("gain %1").arg(index); });
        QObject::connect(&poll, &PollCycle::chartsDue, &poll, [this] { log << QStringLiteral("charts"); });
        QObject::connect(&poll, &PollCycle::counterPresetDue, &poll,
            [this](int which) { log << QStringLiteral("preset %1").arg(which); });
        return sim.attach(link);
    }
    // Supervision page entered with the module answering; the log is cleared.
    bool enterSupervision()
    {
        poll.pageChanged(MainPage::RemoteSupervision);
        log.clear();
        return !poll.linkLost();
    }
    bool enabled(DisplayId id) const { return display.item(id).enabled; }
};

const QString kProbe = QStringLiteral("f3 355 1");
const QString kCaptions = QStringLiteral("f3 308 29");
const QString kStatus = QStringLiteral("f3 0 52");
const QString kCoils = QStringLiteral("f1 0 80");

} // namespace

class TstPollCycle : public QObject {
    Q_OBJECT
private slots:
    void timersHaveTheirNamesAndIntervals();
    void pageRules_data();
    void pageRules();
    void unpluggedModuleThenPluggedIn();
    void moduleLostWhilePolling();
    void queuedRequestsGoOutInTickOrder();
    void tickDuringTransactionIsSkipped();
    void pageChangeDuringTransactionWaitsForIt();
    void innerPageWithPortClosed();
    void singlePhaseDisablesSwitchAfterEveryEntry();
    void adjustTimerFollowsPageWithoutModule();
    void pageChangeWaitsForTransfer();
    void clockTick();
};

void TstPollCycle::timersHaveTheirNamesAndIntervals()
{
    ControllerLink link;
    DisplayState display;
    PollCycle poll(link, display);
    using T = PollCycle::Timer;
    const QList<QPair<T, QPair<QString, int>>> timers{
        {T::Sample, {"Sample_Timer", 1000}},
        {T::Alarms, {"Alarms_Timer", 500}},
        {T::Clock, {"PCTime_Timer", 1000}},
        {T::Adjust, {"TmrAdjust", 500}},
    };
    for (const auto &[which, expected] : timers) {
        const QTimer &timer = poll.timer(which);
        QCOMPARE(timer.objectName(), expected.first);
        QCOMPARE(timer.interval(), expected.second);
        QCOMPARE(timer.timerType(), Qt::PreciseTimer);
        QVERIFY(!timer.isActive());
    }
    QVERIFY(poll.linkLost());
    QCOMPARE(poll.moduleType(), QString("RDX450"));
}

void TstPollCycle::pageRules_data()
{
    using M = MainPage;
    using E = EditPage;
    QTest::addColumn<int>("page");         // MainPage
    QTest::addColumn<int>("inner");        // EditPage
    QTest::addColumn<QString>("expected"); // port, timers running, requests
    const QString live = QStringLiteral("open Sample Alarms PCTime | f3 355 1,f3 308 29");
    QTest::newRow("config manager") << int(M::ConfigManager) << int(E::EngineRun) << "closed | ";
    QTest::newRow("edit, other inner page") << int(M::EditConfig) << int(E::Timers) << "closed | ";
    QTest::newRow("edit, engine run") << int(M::EditConfig) << int(E::EngineRun) << live;
    QTest::newRow("edit, speed control") << int(M::EditConfig) << int(E::SpeedControl) << live;
    QTest::newRow("supervision") << int(M::RemoteSupervision) << int(E::Module) << live;
    QTest::newRow("setup") << int(M::Setup) << int(E::Module) << "open | ";
    QTest::newRow("adjust") << int(M::Adjust) << int(E::Module) << "open TmrAdjust | ";
}

void TstPollCycle::pageRules()
{
    QFETCH(int, page);
    QFETCH(int, inner);
    QFETCH(QString, expected);
    Rig r;
    QVERIFY2(r.start(), qPrintable(r.sim.error()));
    r.poll.pageChanged(MainPage::Adjust); // every timer's state must come from the page
    r.poll.startLiveTimers();
    r.log.clear();

    r.poll.pageChanged(MainPage(page), EditPage(inner));
    QStringList running;
    using T = PollCycle::Timer;
    for (T which : {T::Sample, T::Alarms, T::Clock, T::Adjust})
        if (r.poll.isRunning(which))
            running << r.poll.timer(which).objectName().section('_', 0, 0);
    const QString got = QStringList{r.link.isOpen() ? "open" : "closed"}.join("") + (running.isEmpty() ? "" : " ")
        + running.join(' ') + " | " + r.log.join(',');
    QCOMPARE(got, expected);
}

// No module: no message, buttons disabled, one probe per tick; then the
// module answers and the next tick reconnects and reads the captions.
void TstPollCycle::unpluggedModuleThenPluggedIn()
{
    Rig r;
    QVERIFY2(r.start(), qPrintable(r.sim.error()));
    r.sim.sim().setFault(Fault::NoAnswer);
    r.poll.pageChanged(MainPage::RemoteSupervision);
    QCOMPARE(r.log, QStringList{kProbe});
    QVERIFY(r.poll.linkLost());
    QVERIFY(r.poll.isRunning(PollCycle::Timer::Sample));
    QVERIFY(!r.poll.isRunning(PollCycle::Timer::Alarms));
    QVERIFY(!r.enabled(DisplayId::Remote_Command_0) && !r.enabled(DisplayId::Remote_Command_4)
        && !r.enabled(DisplayId::Change_LN_Command_1));

    r.poll.queueRemoteCommand(0);
    for (int tick = 0; tick < 2; ++tick) {
        r.log.clear();
        QCOMPARE(r.poll.pollTick(), Outcome::Reconnect);
        QCOMPARE(r.log, QStringList{kProbe});
        QCOMPARE(r.display.item(DisplayId::TXD_Lamp).background, Shade::White);
    }
    QCOMPARE(r.poll.pendingRemoteCommand(), 1); // only a connected tick takes it

    r.sim.sim().setFault(Fault::None);
    r.log.clear();
    QCOMPARE(r.poll.pollTick(), Outcome::Reconnect);
    QCOMPARE(r.log, QStringList({kProbe, kCaptions}));
    QVERIFY(!r.poll.linkLost());
    QVERIFY(r.enabled(DisplayId::Frame4) && r.enabled(DisplayId::Remote_Command_0)
        && r.enabled(DisplayId::Change_LN_Command_0));
    QCOMPARE(r.display.item(DisplayId::Label55_0).text, QString("RDX450"));
    QCOMPARE(r.display.item(DisplayId::ModInf_Type_Label).text, QString("RDX450"));

    r.log.clear();
    QCOMPARE(r.poll.pollTick(), Outcome::Polled);
    QCOMPARE(r.log, QStringList({"command 0", "f5 0 255", kStatus, kCoils, "charts"}));
    QCOMPARE(r.display.item(DisplayId::Bat_Label).text, QString("27.6"));
    QCOMPARE(r.display.item(DisplayId::RXD_Lamp).background, Shade::Green);
    QCOMPARE(r.display.item(DisplayId::TXD_Lamp).background, Shade::White);
}

// The status read fails: the coils are still read and the charts fed; the
// next tick runs the page logic; the last values stay on show.
void TstPollCycle::moduleLostWhilePolling()
{
    Rig r;
    QVERIFY2(r.start(), qPrintable(r.sim.error()));
    QVERIFY(r.enterSupervision());
    QCOMPARE(r.poll.pollTick(), Outcome::Polled);
    r.log.clear();

    r.sim.sim().setFault(Fault::NoAnswer);
    r.sim.sim().setHoldingRegister(24, 250);
    QCOMPARE(r.poll.pollTick(), Outcome::Polled);
    QVERIFY(r.poll.linkLost());
    QCOMPARE(r.log, QStringList({kStatus, kCoils, "charts"}));
    QCOMPARE(r.display.item(DisplayId::Bat_Label).text, QString("27.6"));

    r.log.clear();
    QCOMPARE(r.poll.pollTick(), Outcome::Reconnect);
    QCOMPARE(r.log, QStringList{kProbe});
}

void TstPollCycle::queuedRequestsGoOutInTickOrder()
{
    Rig r;
    QVERIFY2(r.start(), qPrintable(r.sim.error()));
    QVERIFY(r.enterSupervision());
    r.poll.queueCounterPreset(2);
    r.poll.queueGainSet(3);
    r.poll.queueRemoteCommand(1); // Stop, then Start within the same tick
    r.poll.queueRemoteCommand(0);
    QCOMPARE(r.poll.pollTick(), Outcome::Polled);
    QCOMPARE(r.log, QStringList({"command 0", "f5 0 255", "gain 3", kStatus, kCoils, "charts", "preset 2"}));
    QCOMPARE(r.poll.pendingRemoteCommand(), 0);
    QCOMPARE(r.poll.pendingGainSet(), 0);
    QCOMPARE(r.poll.pendingCounterPreset(), 0);

    r.log.clear();
    QCOMPARE(r.poll.pollTick(), Outcome::Polled);
    QCOMPARE(r.log, QStringList({kStatus, kCoils, "charts"}));
}

// A tick that falls due while another transaction waits does nothing at all;
// the queued command goes out once, with the next tick.
void TstPollCycle::tickDuringTransactionIsSkipped()
{
    Rig r;
    QVERIFY2(r.start(), qPrintable(r.sim.error()));
    QVERIFY(r.enterSupervision());
    r.poll.queueRemoteCommand(2);
    r.display.setBackground(DisplayId::TXD_Lamp, Shade::White);
    r.sim.sim().setLateAnswerDelay(100);
    r.sim.sim().setFault(Fault::LateAnswer, 1);

    QList<Outcome> during;
    QTimer::singleShot(20, &r.poll, [&] { during << r.poll.pollTick(); });
    QVERIFY(r.link.Read(1, 3, 50, 1, 7)); // a transfer's probe read, answered late
    QCOMPARE(during, QList<Outcome>{Outcome::Skipped});
    QCOMPARE(r.log, QStringList{"f3 50 1"});
    QCOMPARE(r.poll.pendingRemoteCommand(), 3);
    QCOMPARE(r.display.item(DisplayId::TXD_Lamp).background, Shade::White);

    r.log.clear();
    QCOMPARE(r.poll.pollTick(), Outcome::Polled);
    QCOMPARE(r.poll.pollTick(), Outcome::Polled);
    QCOMPARE(r.log.count("command 2"), 1);
    QCOMPARE(r.sim.sim().commandCount(2), 1);
}

// Leaving for Config Manager while a read waits must not close the port
// under it; the page logic follows as soon as the read is over.
void TstPollCycle::pageChangeDuringTransactionWaitsForIt()
{
    Rig r;
    QVERIFY2(r.start(), qPrintable(r.sim.error()));
    QVERIFY(r.enterSupervision());
    r.poll.pageChanged(MainPage::Adjust);
    r.sim.sim().setLateAnswerDelay(100);
    r.sim.sim().setFault(Fault::LateAnswer, 1);

    bool openDuring = false;
    QTimer::singleShot(20, &r.poll, [&] {
        r.poll.pageChanged(MainPage::ConfigManager);
        openDuring = r.link.isOpen();
    });
    QVERIFY(r.link.Read(1, 3, 50, 1, 7));
    QVERIFY(openDuring);
    QVERIFY(r.poll.pageChangePending());
    QVERIFY(!r.poll.isRunning(PollCycle::Timer::Adjust)); // the calibration tick stops at once
    QTRY_VERIFY_WITH_TIMEOUT(!r.link.isOpen(), 5000);
    QVERIFY(!r.poll.pageChangePending());
    QVERIFY(!r.poll.isRunning(PollCycle::Timer::Sample));
}

// Inner page 7 on a closed port: the first tick's reads fail, the second
// opens the port and tests the link.
void TstPollCycle::innerPageWithPortClosed()
{
    Rig r;
    QVERIFY2(r.start(), qPrintable(r.sim.error()));
    QVERIFY(r.enterSupervision());
    r.poll.pageChanged(MainPage::EditConfig);
    QVERIFY(!r.link.isOpen());
    QVERIFY(!r.poll.isRunning(PollCycle::Timer::Sample));

    r.poll.innerPageChanged(EditPage::SpeedControl);
    QVERIFY(r.poll.isRunning(PollCycle::Timer::Sample));
    QVERIFY(!r.link.isOpen());
    r.log.clear();
    QCOMPARE(r.poll.pollTick(), Outcome::Polled);
    QVERIFY(r.poll.linkLost());
    QCOMPARE(r.log, QStringList{"charts"});

    r.log.clear();
    QCOMPARE(r.poll.pollTick(), Outcome::Reconnect);
    QVERIFY(r.link.isOpen());
    QCOMPARE(r.log, QStringList({kProbe, kCaptions}));
    QVERIFY(!r.poll.linkLost());
}

void TstPollCycle::singlePhaseDisablesSwitchAfterEveryEntry()
{
    Rig r;
    QVERIFY2(r.start(), qPrintable(r.sim.error()));
    r.sim.sim().setHoldingRegister(336, 2);
    for (int entry = 0; entry < 2; ++entry) {
        QVERIFY(r.enterSupervision());
        QVERIFY(r.enabled(DisplayId::Remote_Command_0));
        QVERIFY(!r.enabled(DisplayId::Change_LN_Command_0));
        QVERIFY(!r.enabled(DisplayId::Change_LN_Command_1));
        QCOMPARE(r.poll.acSystem(), 2);
        r.poll.pageChanged(MainPage::Setup);
    }
}

void TstPollCycle::adjustTimerFollowsPageWithoutModule()
{
    Rig r;
    QVERIFY2(r.start(), qPrintable(r.sim.error()));
    r.poll.pageChanged(MainPage::Adjust);
    QVERIFY(r.poll.isRunning(PollCycle::Timer::Adjust));
    r.sim.sim().setFault(Fault::NoAnswer);
    r.poll.pageChanged(MainPage::RemoteSupervision);
    QVERIFY(r.poll.linkLost());
    QVERIFY(!r.poll.isRunning(PollCycle::Timer::Adjust));
    QVERIFY(r.poll.isRunning(PollCycle::Timer::Clock));
}

// A configuration transfer owns the port to its end: a page change meanwhile,
// the calibration tick's included, takes effect only when it ends.
void TstPollCycle::pageChangeWaitsForTransfer()
{
    ControllerLink link;
    DisplayState display;
    PollCycle poll(link, display);
    poll.setTransferRunning(true);
    poll.pageChanged(MainPage::Adjust);
    poll.innerPageChanged(EditPage::SpeedControl);
    QVERIFY(poll.pageChangePending());
    QVERIFY(!poll.isRunning(PollCycle::Timer::Adjust));
    QVERIFY(!poll.isRunning(PollCycle::Timer::Sample));
    poll.setTransferRunning(false);
    QVERIFY(!poll.pageChangePending());
    QCOMPARE(poll.selectedPage(), MainPage::Adjust);
    QVERIFY(poll.isRunning(PollCycle::Timer::Adjust));
    QVERIFY(!poll.isRunning(PollCycle::Timer::Sample));
}

void TstPollCycle::clockTick()
{
    ControllerLink link;
    DisplayState display;
    PollCycle poll(link, display);
    display.setBackground(DisplayId::RXD_Lamp, Shade::Green);
    display.setBackground(DisplayId::TXD_Lamp, Shade::Green);
    poll.showClock(QDateTime(QDate(2024, 3, 5), QTime(17, 8, 9)));
    QCOMPARE(display.item(DisplayId::PCDate_Label).text, QString("2024-03-05"));
    QCOMPARE(display.item(DisplayId::PCTime_Label).text, QString("17:08:09"));
    QCOMPARE(display.item(DisplayId::RXD_Lamp).background, Shade::White);
    QCOMPARE(display.item(DisplayId::TXD_Lamp).background, Shade::White);
}

QTEST_GUILESS_MAIN(TstPollCycle)
#include "tst_pollcycle.moc"
