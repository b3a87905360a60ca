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
            link.WriteConfig_Value(quint8(poll.moduleAddress()), 5, qint16(coil), 0x00FF);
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
        poll.pageChanged(PollCycle::SupervisionTab, 0);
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
    void clockTick();
};

void TstPollCycle::timersHaveTheirNamesAndIntervals()
{
    ControllerLink link;
    DisplayState display;
    PollCycle poll(link, display);
    const QList<QPair<QTimer *, QPair<QString, int>>> timers{
        {poll.sampleTimer(), {"Sample_Timer", 1000}},
        {poll.alarmsTimer(), {"Alarms_Timer", 500}},
        {poll.clockTimer(), {"PCTime_Timer", 1000}},
        {poll.adjustTimer(), {"TmrAdjust", 500}},
    };
    for (const auto &[timer, expected] : timers) {
        QCOMPARE(timer->objectName(), expected.first);
        QCOMPARE(timer->interval(), expected.second);
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        QVERIFY(!timer->isActive());
    }
    QVERIFY(poll.linkLost());
    QCOMPARE(poll.moduleType(), QString("RDX450"));
}

void TstPollCycle::pageRules_data()
{
    QTest::addColumn<int>("tab1");
    QTest::addColumn<int>("tab2");
    QTest::addColumn<QString>("expected"); // port, timers running, requests
    QTest::newRow("config manager") << 0 << 5 << "closed | ";
    QTest::newRow("edit, other inner page") << 1 << 3 << "closed | ";
    QTest::newRow("edit, engine run") << 1 << 5 << "open Sample Alarms PCTime | f3 355 1,f3 308 29";
    QTest::newRow("edit, speed control") << 1 << 7 << "open Sample Alarms PCTime | f3 355 1,f3 308 29";
    QTest::newRow("supervision") << 2 << 0 << "open Sample Alarms PCTime | f3 355 1,f3 308 29";
    QTest::newRow("setup") << 3 << 0 << "open | ";
    QTest::newRow("adjust") << 4 << 0 << "open TmrAdjust | ";
}

void TstPollCycle::pageRules()
{
    QFETCH(int, tab1);
    QFETCH(int, tab2);
    QFETCH(QString, expected);
    Rig r;
    QVERIFY2(r.start(), qPrintable(r.sim.error()));
    r.poll.pageChanged(PollCycle::AdjustTab, 0); // every timer's state must come from the page
    r.poll.sampleTimer()->start();
    r.poll.alarmsTimer()->start();
    r.poll.clockTimer()->start();
    r.log.clear();

    r.poll.pageChanged(tab1, tab2);
    QStringList running;
    for (QTimer *t : {r.poll.sampleTimer(), r.poll.alarmsTimer(), r.poll.clockTimer(), r.poll.adjustTimer()})
        if (t->isActive())
            running << t->objectName().section('_', 0, 0);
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
    r.poll.pageChanged(PollCycle::SupervisionTab, 0);
    QCOMPARE(r.log, QStringList{kProbe});
    QVERIFY(r.poll.linkLost());
    QVERIFY(r.poll.sampleTimer()->isActive());
    QVERIFY(!r.poll.alarmsTimer()->isActive());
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
    r.poll.pageChanged(PollCycle::AdjustTab, 0);
    r.sim.sim().setLateAnswerDelay(100);
    r.sim.sim().setFault(Fault::LateAnswer, 1);

    bool openDuring = false;
    QTimer::singleShot(20, &r.poll, [&] {
        r.poll.pageChanged(PollCycle::ConfigTab, 0);
        openDuring = r.link.isOpen();
    });
    QVERIFY(r.link.Read(1, 3, 50, 1, 7));
    QVERIFY(openDuring);
    QVERIFY(r.poll.pageChangePending());
    QVERIFY(!r.poll.adjustTimer()->isActive()); // the calibration tick stops at once
    QTRY_VERIFY_WITH_TIMEOUT(!r.link.isOpen(), 5000);
    QVERIFY(!r.poll.pageChangePending());
    QVERIFY(!r.poll.sampleTimer()->isActive());
}

// Inner page 7 on a closed port: the first tick's reads fail, the second
// opens the port and tests the link.
void TstPollCycle::innerPageWithPortClosed()
{
    Rig r;
    QVERIFY2(r.start(), qPrintable(r.sim.error()));
    QVERIFY(r.enterSupervision());
    r.poll.pageChanged(PollCycle::EditTab, 0);
    QVERIFY(!r.link.isOpen());
    QVERIFY(!r.poll.sampleTimer()->isActive());

    r.poll.innerPageChanged(PollCycle::SpeedControlPage);
    QVERIFY(r.poll.sampleTimer()->isActive());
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
        r.poll.pageChanged(PollCycle::SetupTab, 0);
    }
}

void TstPollCycle::adjustTimerFollowsPageWithoutModule()
{
    Rig r;
    QVERIFY2(r.start(), qPrintable(r.sim.error()));
    r.poll.pageChanged(PollCycle::AdjustTab, 0);
    QVERIFY(r.poll.adjustTimer()->isActive());
    r.sim.sim().setFault(Fault::NoAnswer);
    r.poll.pageChanged(PollCycle::SupervisionTab, 0);
    QVERIFY(r.poll.linkLost());
    QVERIFY(!r.poll.adjustTimer()->isActive());
    QVERIFY(r.poll.clockTimer()->isActive());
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
