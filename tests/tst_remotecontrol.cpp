// Remote commands, gain writes and counter presets through the poll tick,
// against the module simulator on a pseudo-terminal: what goes on the line
// and in which order, the last click of a tick winning, a preset that stops
// at its first failed write, values that do not fit, the box rules, and the
// simulated engine obeying the commands.
#include "config/configmodel.h"
#include "monitor/commandcodes.h"
#include "monitor/pollcycle.h"
#include "monitor/remotecontrol.h"
#include "sim/enginemodel.h"
#include "support/paramnames.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"

#include <QtTest>

using namespace rdx;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;
using Writes = QList<commands::RegisterWrite>;

// Registering these two types lets QTest's data tables carry a counter and an outcome as columns
// and lets QFETCH read them back.
Q_DECLARE_METATYPE(rdx::commands::Counter)
Q_DECLARE_METATYPE(rdx::Outcome)

using C = rdx::commands::Counter;

namespace {

// The simulator, a link on it with a scripted prompt, the poll cycle on the
// supervision page and the remote control over them.
struct Rig {
    // Members are built in the order they are declared, so the link, display and model must stand
    // above the poll cycle and the remote control that take them by reference.
    SimFixture sim;
    ScriptedPrompt prompt;
    ControllerLink link;
    DisplayState display;
    ConfigModel model;
    PollCycle poll{link, display};
    RemoteControl remote{link, model, poll};

    // Fails if the simulator will not start or the link cannot attach to it; the caller then shows
    // the simulator's error text.
    bool start()
    {
        if (!sim.start())
            return false;
        link.setTimeouts(300, 150);
        // The scripted prompt is in place before attaching, so any message raised while connecting
        // is recorded rather than shown.
        link.setPrompt(&prompt);
        if (!sim.attach(link))
            return false;
        poll.pageChanged(MainPage::RemoteSupervision);
        // Ticks by hand only.
        poll.stopTimers();
        // Connecting and the page change put traffic on the line; clearing it leaves only what a
        // test's own ticks send.
        sim.requests.clear();
        // A rig counts as started only if switching to the supervision page did not drop the link.
        return !poll.linkLost();
    }
    // The requests as "slave function address value".
    QStringList line() const
    {
        QStringList out;
        for (const SimRequest &r : sim.requests)
            out << QStringLiteral("%1 f%2 %3 %4").arg(r.slave).arg(r.function).arg(r.address).arg(r.value);
        return out;
    }
    quint16 reg(int r) { return sim.sim().holdingRegister(r); }
};

// The check stands in the test function itself, so a failed start ends that test at once, with the
// simulator's reason as the message.
#define START_RIG(rig) QVERIFY2((rig).start(), qPrintable((rig).sim.error()))

} // namespace

class TstRemoteControl : public QObject {
    Q_OBJECT
private slots:
    void presetWrites_data();
    void presetWrites();
    void boxRules_data();
    void boxRules();
    void upDownStaysInRange();
    void tickOrder();
    void lastClickOfATickWins();
    void gainWritesItsScrollBar_data();
    void gainWritesItsScrollBar();
    void gainClickWithPortShut();
    void failedWriteEndsPreset_data();
    void failedWriteEndsPreset();
    void valueTooLargeIsRefused();
    void presetShowsInNextPoll();
    void engineObeysCommands();
};

void TstRemoteControl::presetWrites_data()
{
    QTest::addColumn<commands::Counter>("which");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<Writes>("writes");
    using C = commands::Counter;
    // The hours split into a high part of hours / 10000 and a low part of hours % 10000: 123456
    // gives 12 and 3456, then the minutes 30 and a zero word.
    QTest::newRow("run time beyond the spin's range") << C::RunTime << QStringList{"123456", "30", "", ""} << true
                                                      << Writes{{448, 12}, {449, 3456}, {450, 30}, {451, 0}};
    // Only the box of the chosen counter is read, so the minutes and energy texts are ignored; an
    // empty starts box writes zero to both words.
    QTest::newRow("empty starts") << C::Starts << QStringList{"1", "2", "", "9"} << true << Writes{{452, 0}, {453, 0}};
    // Leading blanks are skipped: 10000 splits into 1 and 0.
    QTest::newRow("starts, leading blanks")
        << C::Starts << QStringList{"", "", "  10000", ""} << true << Writes{{452, 1}, {453, 0}};
    QTest::newRow("largest energy") << C::Energy << QStringList{"", "", "", "655359999"} << true
                                    << Writes{{454, 65535}, {455, 9999}};
    // 655360000 would need 65536 in the high word, one more than 16 bits hold, so no plan is made.
    QTest::newRow("energy one above") << C::Energy << QStringList{"", "", "", "655360000"} << false << Writes{};
    QTest::newRow("energy at the spin's maximum")
        << C::Energy << QStringList{"", "", "", "2147483647"} << false << Writes{};
    // Text too long for a 64-bit number is refused instead of wrapping.
    QTest::newRow("hours beyond 64 bits")
        << C::RunTime << QStringList{"99999999999999999999999", "0", "", ""} << false << Writes{};
}

// The plan is worked out without any link: an empty optional means the value does not fit, and
// then no writes are compared.
void TstRemoteControl::presetWrites()
{
    QFETCH(commands::Counter, which);
    QFETCH(QStringList, boxes);
    QFETCH(bool, fits);
    QFETCH(Writes, writes);
    const auto planned = commands::presetWrites(which, boxes);
    QCOMPARE(planned.has_value(), fits);
    if (fits)
        QCOMPARE(*planned, writes);
}

// Box 0 holds the hours, 1 the minutes, 2 the starts and 3 the energy; only the minutes box is
// capped while typing, the others are checked when a preset is planned.
void TstRemoteControl::boxRules_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("minutes above 59") << 1 << "75"
                                      << "59";
    QTest::newRow("minutes 59 stay") << 1 << "59"
                                     << "59";
    QTest::newRow("minutes emptied") << 1 << ""
                                     << "";
    QTest::newRow("hours are not capped") << 0 << "123456"
                                          << "123456";
    QTest::newRow("energy is not capped") << 3 << "9999999999"
                                          << "9999999999";
}

void TstRemoteControl::boxRules()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ControllerLink link;
    DisplayState display;
    ConfigModel model;
    PollCycle poll(link, display);
    RemoteControl remote(link, model, poll);
    // No port is opened; the box rules apply as soon as the text is set, and the capped text is
    // what the box then reports.
    remote.setRunText(box, typed);
    QCOMPARE(remote.runText(box), shown);

    // Only digits and backspace pass the key filter; letters, signs, the decimal point, spaces and
    // a control character are all refused.
    QVERIFY(commands::keyAccepted(QLatin1Char('7')));
    QVERIFY(commands::keyAccepted(QLatin1Char('\b')));
    for (char c : {'x', '-', '.', ' ', '\x16'})
        QVERIFY(!commands::keyAccepted(QLatin1Char(c)));
}

void TstRemoteControl::upDownStaysInRange()
{
    ControllerLink link;
    DisplayState display;
    ConfigModel model;
    PollCycle poll(link, display);
    RemoteControl remote(link, model, poll);
    // Two steps up from 58 stop at 59, the minutes' cap.
    remote.setRunText(1, QStringLiteral("58"));
    remote.stepUpDown(1, +1);
    remote.stepUpDown(1, +1);
    QCOMPARE(remote.runText(1), QStringLiteral("59"));
    remote.setRunText(2, QStringLiteral("0"));
    // The starts box does not step below zero, but still steps up from it.
    remote.stepUpDown(2, -1);
    QCOMPARE(remote.runText(2), QStringLiteral("0"));
    remote.stepUpDown(2, +1);
    QCOMPARE(remote.runText(2), QStringLiteral("1"));
}

void TstRemoteControl::tickOrder()
{
    Rig rig;
    START_RIG(rig);
    // Gain index 3 writes register 362 + 3 = 365, with the value the scroll bar holds at tick
    // time.
    rig.model.setValue(Param::HScroll3_10, 456);
    rig.remote.setRunText(0, QStringLiteral("123456"));
    rig.remote.setRunText(1, QStringLiteral("30"));
    // The preset first, the command last: the tick's order decides, not the clicks'.
    QCOMPARE(rig.remote.counterPresetClicked(1), Outcome::Done);
    QCOMPARE(rig.remote.gainSetClicked(3), Outcome::Done);
    rig.remote.remoteCommandClicked(0);

    // The order on the line is the command, the gain write, the two reads of slave 1, then the
    // four preset writes, though the clicks came in the reverse order.
    QCOMPARE(rig.poll.pollTick(), PollCycle::TickOutcome::Polled);
    const QStringList expected{"1 f5 0 255", "0 f6 365 456", "1 f3 0 52", "1 f1 0 80", "0 f6 448 12", "0 f6 449 3456",
        "0 f6 450 30", "0 f6 451 0"};
    QCOMPARE(rig.line(), expected);
    // The command's value bytes on the line: 00 FF.
    QCOMPARE(rig.sim.requests.first().frame.mid(4, 2), QByteArray::fromHex("00FF"));
    QCOMPARE(rig.sim.sim().commandCount(0), 1);
    QCOMPARE(rig.reg(365), quint16(456));
    // Each pending request is cleared once the tick has sent it.
    QCOMPARE(rig.poll.pendingRemoteCommand() + rig.poll.pendingGainSet() + rig.poll.pendingCounterPreset(), 0);
    QVERIFY(rig.prompt.records.isEmpty());

    // Nothing queued: the next tick only reads.
    rig.sim.requests.clear();
    QCOMPARE(rig.poll.pollTick(), PollCycle::TickOutcome::Polled);
    QCOMPARE(rig.line(), (QStringList{"1 f3 0 52", "1 f1 0 80"}));
}

void TstRemoteControl::lastClickOfATickWins()
{
    Rig rig;
    START_RIG(rig);
    rig.remote.remoteCommandClicked(1); // Stop
    // Only Start reaches the line: the Stop command counter stays at zero.
    rig.remote.remoteCommandClicked(0); // Start, in the same second
    QCOMPARE(rig.remote.gainSetClicked(0), Outcome::Done);
    // The later gain click replaces the earlier one: index 10 writes register 372, and index 0's
    // register 362 is not written.
    QCOMPARE(rig.remote.gainSetClicked(10), Outcome::Done);
    rig.remote.setRunText(2, QStringLiteral("5"));
    rig.remote.setRunText(3, QStringLiteral("7"));
    QCOMPARE(rig.remote.counterPresetClicked(2), Outcome::Done);
    // The energy preset replaces the starts preset, so the starts box's 5 is never written and the
    // energy 7 splits into 0 and 7.
    QCOMPARE(rig.remote.counterPresetClicked(3), Outcome::Done);
    QCOMPARE(rig.poll.pollTick(), PollCycle::TickOutcome::Polled);
    QCOMPARE(
        rig.line(), (QStringList{"1 f5 0 255", "0 f6 372 100", "1 f3 0 52", "1 f1 0 80", "0 f6 454 0", "0 f6 455 7"}));
    QCOMPARE(rig.sim.sim().commandCount(1), 0);
}

void TstRemoteControl::gainWritesItsScrollBar_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("reg");
    // The register is 362 plus the gain index, while the scroll bar's number follows no such
    // order: index 8 takes HScroll3(0).
    QTest::newRow("speed P gain") << 0 << "HScroll3(7)" << 362;
    QTest::newRow("compensate gain") << 7 << "HScroll3(14)" << 369;
    QTest::newRow("position P gain") << 8 << "HScroll3(0)" << 370;
    QTest::newRow("position D gain") << 10 << "HScroll3(16)" << 372;
}

void TstRemoteControl::gainWritesItsScrollBar()
{
    QFETCH(int, index);
    QFETCH(QString, control);
    QFETCH(int, reg);
    Rig rig;
    START_RIG(rig);
    // Adding 37 to the bar's minimum keeps the value inside its range, so the model accepts it.
    const int value = rig.model.minimum(paramNamed(control)) + 37;
    QVERIFY(rig.model.setValue(paramNamed(control), value));
    QCOMPARE(rig.remote.gainSetClicked(index), Outcome::Done);
    // Moved again before the tick: the tick sends what the bar shows then.
    QVERIFY(rig.model.setValue(paramNamed(control), value + 1));
    QCOMPARE(rig.poll.pollTick(), PollCycle::TickOutcome::Polled);
    // One gain click gives exactly one write, to slave 0, and the register ends with the value the
    // bar showed at the tick.
    QCOMPARE(rig.sim.writes().size(), 1);
    QCOMPARE(rig.sim.writes().first().slave, 0);
    QCOMPARE(rig.sim.writes().first().address, reg);
    QCOMPARE(int(rig.reg(reg)), value + 1);
}

void TstRemoteControl::gainClickWithPortShut()
{
    ScriptedPrompt prompt;
    ControllerLink link;
    link.setPrompt(&prompt);
    // The only port entry names a device that does not exist, so opening it fails.
    link.setPortMap(PortMap(QStringList{QStringLiteral("/nonexistent/tty-rdx")}));
    link.setSelectedEntry(link.portMap().entryName(1));
    DisplayState display;
    ConfigModel model;
    PollCycle poll(link, display);
    RemoteControl remote(link, model, poll);
    // The click fails at once with nothing queued, and the one error message is recorded by the
    // prompt.
    QCOMPARE(remote.gainSetClicked(2), Outcome::PortNotOpen);
    QCOMPARE(poll.pendingGainSet(), 0);
    QCOMPARE(prompt.records.size(), 1);
    QCOMPARE(prompt.records.first().title, QStringLiteral("Error"));
    QCOMPARE(prompt.records.first().text, QStringLiteral("The COM can't open!"));
}

void TstRemoteControl::failedWriteEndsPreset_data()
{
    QTest::addColumn<commands::Counter>("which");
    QTest::addColumn<QString>("value"); // hours for the run time (30 minutes), else the count
    QTest::addColumn<int>("lostAt");    // the write whose answer the module loses once
    QTest::addColumn<bool>("retry");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QList<int>>("written");
    QTest::addColumn<QList<int>>("notSent");
    QTest::addColumn<QString>("words"); // what the user is told after the retry prompt
    // 123456789 splits into 12345 and 6789; the first write goes unconfirmed, so it is not counted
    // as written, and 455 is never sent after Cancel.
    QTest::newRow("energy, high part lost, cancel")
        << C::Energy << "123456789" << 454 << false << QStringList{"0 f6 454 12345"} << Outcome::Cancelled
        << QList<int>{} << QList<int>{455}
        << "The module did not confirm register 454.\nNo register was written. Not sent: 455.\nThe module may have "
           "taken that register only. Set the generator energy again.";
    // On Retry, register 454 is sent a second time and answered, and the preset then goes on to
    // 455.
    QTest::newRow("energy, high part lost, retry: the rest follows")
        << C::Energy << "123456789" << 454 << true << QStringList{"0 f6 454 12345", "0 f6 454 12345", "0 f6 455 6789"}
        << Outcome::Done << QList<int>{454, 455} << QList<int>{} << "";
    // 98765 splits into 9 and 8765; losing the low part's answer leaves the high part counted as
    // written, and there is nothing left unsent.
    QTest::newRow("energy 98765, low part lost")
        << C::Energy << "98765" << 455 << false << QStringList{"0 f6 454 9", "0 f6 455 8765"} << Outcome::Cancelled
        << QList<int>{454} << QList<int>{}
        << "The module did not confirm register 455.\nRegisters written: 454 (1 of 2).\nThe generator energy may now "
           "hold a mix of old and new values. Set it again.";
    // Losing the minutes' answer leaves 448 and 449 written and 451 never sent, so the counter
    // holds a mix of old and new words.
    QTest::newRow("run time, minutes lost: a mix")
        << C::RunTime << "123456" << 450 << false << QStringList{"0 f6 448 12", "0 f6 449 3456", "0 f6 450 30"}
        << Outcome::Cancelled << QList<int>{448, 449} << QList<int>{451}
        << "The module did not confirm register 450.\nRegisters written: 448..449 (2 of 4). Not sent: 451.\nThe "
           "engine run time now holds a mix of old and new values. Set it again.";
}

void TstRemoteControl::failedWriteEndsPreset()
{
    QFETCH(commands::Counter, which);
    QFETCH(QString, value);
    QFETCH(int, lostAt);
    QFETCH(bool, retry);
    QFETCH(QStringList, writes);
    QFETCH(Outcome, outcome);
    QFETCH(QList<int>, written);
    QFETCH(QList<int>, notSent);
    QFETCH(QString, words);
    Rig rig;
    START_RIG(rig);
    // Old counter values unlike any the presets send.
    for (int r = 448; r <= 455; ++r)
        rig.sim.sim().setHoldingRegister(r, quint16(7000 + r));
    if (which == C::RunTime) {
        rig.remote.setRunText(0, value);
        rig.remote.setRunText(1, QStringLiteral("30"));
    } else {
        rig.remote.setRunText(which == C::Starts ? 2 : 3, value);
    }
    // The click only queues the preset; the result is signalled during the tick, so connecting
    // after the click still catches it.
    QCOMPARE(rig.remote.counterPresetClicked(int(which)), Outcome::Done);
    std::optional<WriteOutcome> sent;
    connect(&rig.remote, &RemoteControl::counterPresetSent, this, [&](int, const WriteOutcome &w) { sent = w; });
    // One answer is scripted, for the single retry prompt the lost write raises.
    rig.prompt.script({retry ? UserPrompt::Answer::Retry : UserPrompt::Answer::Cancel});
    // The two reads answer; the module takes one write and loses its answer.
    bool lost = false;
    connect(&rig.sim.sim(), &ModuleSimulator::requestReceived, this,
        [&](const QByteArray &, int, int function, int address, int) {
            // The flag limits the fault to the first write of that register, so a retried write is
            // answered. The fault lasts one request, so that write is still taken by the module.
            if (function == 6 && address == lostAt && !lost) {
                lost = true;
                rig.sim.sim().setFault(Fault::NoAnswer, 1);
            }
        });
    QCOMPARE(rig.poll.pollTick(), PollCycle::TickOutcome::Polled);

    QStringList line;
    for (const SimRequest &r : rig.sim.writes())
        line << QStringLiteral("%1 f%2 %3 %4").arg(r.slave).arg(r.function).arg(r.address).arg(r.value);
    QCOMPARE(line, writes);
    QVERIFY(sent.has_value());
    QCOMPARE(sent->outcome, outcome);
    QCOMPARE(sent->written, written);
    // A finished preset names no failed register, shown as -1; a cancelled one names the register
    // whose answer was lost.
    QCOMPARE(sent->failedRegister, outcome == Outcome::Done ? -1 : lostAt);
    QCOMPARE(sent->notSent, notSent);
    // The retry prompt comes first, unchanged.
    QCOMPARE(rig.prompt.records.size(), 1);
    QCOMPARE(rig.prompt.records.first().title, QStringLiteral("Write error"));
    QCOMPARE(rig.prompt.records.first().text, QStringLiteral("Communication failure!"));
    // The words come from the preset's result alone, after the retry prompt; a finished preset
    // gives no text and no title.
    const WriteStopWords stop = RemoteControl::presetStopWords(int(which), *sent);
    QCOMPARE(stop.text(), words);
    QCOMPARE(stop.title, words.isEmpty() ? QString() : QStringLiteral("Write error"));
    // The registers named written hold their new values, those never sent
    // their old ones.
    for (const int r : written)
        QVERIFY(line.contains(QStringLiteral("0 f6 %1 %2").arg(r).arg(rig.reg(r))));
    for (const int r : notSent)
        QCOMPARE(rig.reg(r), quint16(7000 + r));
    // The tick still counts as polled: the reads answered, and only the write went unconfirmed.
    QVERIFY(!rig.poll.linkLost()); // a write failure does not lose the link
}

void TstRemoteControl::valueTooLargeIsRefused()
{
    Rig rig;
    START_RIG(rig);
    // At the click: a message, nothing queued.
    rig.remote.setRunText(3, QStringLiteral("655360000"));
    // 655360000 is refused when clicked, with a warning and nothing queued.
    QCOMPARE(rig.remote.counterPresetClicked(3), Outcome::ValueOutOfRange);
    QCOMPARE(rig.poll.pendingCounterPreset(), 0);
    QCOMPARE(rig.prompt.records.size(), 1);
    QCOMPARE(rig.prompt.records.first().icon, UserPrompt::Icon::Warning);

    // Made too large after the click: refused at the tick, nothing written.
    rig.remote.setRunText(3, QStringLiteral("655359999"));
    QCOMPARE(rig.remote.counterPresetClicked(3), Outcome::Done);
    // The tick reads the box again, not the value seen at the click, so the larger text is refused
    // then and the same warning is shown a second time.
    rig.remote.setRunText(3, QStringLiteral("700000000"));
    QCOMPARE(rig.poll.pollTick(), PollCycle::TickOutcome::Polled);
    QVERIFY(rig.sim.writes().isEmpty());
    QCOMPARE(rig.prompt.records.size(), 2);
    QCOMPARE(rig.prompt.records.at(1).text, rig.prompt.records.at(0).text);
}

void TstRemoteControl::presetShowsInNextPoll()
{
    Rig rig;
    START_RIG(rig);
    rig.remote.setRunText(0, QStringLiteral("123456"));
    rig.remote.setRunText(1, QStringLiteral("30"));
    QCOMPARE(rig.remote.counterPresetClicked(1), Outcome::Done);
    // A tick reads before it writes the preset, so the display still shows the old run time after
    // the first tick and shows 123456:30:00 only after the second.
    QCOMPARE(rig.poll.pollTick(), PollCycle::TickOutcome::Polled);
    QCOMPARE(
        (QList<quint16>{rig.reg(448), rig.reg(449), rig.reg(450), rig.reg(451)}), (QList<quint16>{12, 3456, 30, 0}));
    QVERIFY(rig.display.item(DisplayId::Run_Label_0).text != QStringLiteral("123456:30:00"));
    QCOMPARE(rig.poll.pollTick(), PollCycle::TickOutcome::Polled);
    QCOMPARE(rig.display.item(DisplayId::Run_Label_0).text, QStringLiteral("123456:30:00"));

    // An empty starts box presets zero, which the display shows as "0" after the next read.
    rig.remote.setRunText(2, QString());
    QCOMPARE(rig.remote.counterPresetClicked(2), Outcome::Done);
    QCOMPARE(rig.poll.pollTick(), PollCycle::TickOutcome::Polled);
    QCOMPARE(rig.poll.pollTick(), PollCycle::TickOutcome::Polled);
    QCOMPARE(rig.reg(452), quint16(0));
    QCOMPARE(rig.reg(453), quint16(0));
    QCOMPARE(rig.display.item(DisplayId::Run_Label_1).text, QStringLiteral("0"));
}

void TstRemoteControl::engineObeysCommands()
{
    Rig rig;
    START_RIG(rig);
    ModuleSimulator &m = rig.sim.sim();
    // Each command is sent by one tick of its own, so the simulated engine sees them one at a
    // time.
    auto command = [&](int index) {
        rig.remote.remoteCommandClicked(index);
        QCOMPARE(rig.poll.pollTick(), PollCycle::TickOutcome::Polled);
    };
    // Stop: cooling, then stand-by, stop mode.
    command(1);
    QCOMPARE(m.holdingRegister(34), quint16(EngineModel::State::Cooling));
    m.engine().advance(60);
    QCOMPARE(m.holdingRegister(34), quint16(EngineModel::State::StandBy));
    QVERIFY(m.coil(43));
    // Start from stop mode (a start by hand, manual mode): through the start
    // sequence to running off load, waiting for load, speed up.
    command(0);
    QList<quint16> states{m.holdingRegister(34)};
    // Each change of state is recorded, up to 60 steps, stopping at WaitLoad; the checks below
    // need the states to rise through Cranking in numeric order.
    for (int s = 0; s < 60 && states.last() != quint16(EngineModel::State::WaitLoad); ++s) {
        m.engine().advance(1);
        if (m.holdingRegister(34) != states.last())
            states << m.holdingRegister(34);
    }
    QVERIFY(states.first() != quint16(EngineModel::State::StandBy));
    QVERIFY(states.contains(quint16(EngineModel::State::Cranking)));
    QVERIFY(std::is_sorted(states.begin(), states.end()));
    QCOMPARE(states.last(), quint16(EngineModel::State::WaitLoad));
    QVERIFY(m.holdingRegister(23) > 1000);
    // Modes: test, auto, manual light coils 40, 41, 42, one at a time; in
    // test and auto mode the set takes the load, in manual mode it waits.
    const int modeCoil[] = {0, 0, 40, 41, 42};
    const EngineModel::State modeState[]
        = {{}, {}, EngineModel::State::Running, EngineModel::State::Running, EngineModel::State::WaitLoad};
    for (int index : {2, 3, 4}) {
        command(index);
        for (int c = 40; c <= 43; ++c)
            QCOMPARE(m.coil(c), c == modeCoil[index]);
        QCOMPARE(m.holdingRegister(34), quint16(modeState[index]));
        // Coil 7 is lit only while the set is Running, so it is off in manual mode.
        QCOMPARE(m.coil(7), modeState[index] == EngineModel::State::Running);
    }
    // Five commands were sent, but only one Start and one Stop.
    QCOMPARE(m.commandCount(0), 1);
    QCOMPARE(m.commandCount(1), 1);
}

QTEST_MAIN(TstRemoteControl)
#include "tst_remotecontrol.moc"
