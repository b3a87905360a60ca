/*
 * Turns user clicks into requests queued on the poll cycle. When the poll tick calls back, it
 * sends each request as single writes over the controller link and reports how the send ended
 * through a signal. The four counter boxes are kept as text and read again at send time. Remote
 * commands force a coil at the module address, while gains and counter presets write single
 * registers at address 0. A preset writes its registers in order and stops at the first busy or
 * failed write. presetStopWords turns such a stop into the message shown to the user.
 */
#include "monitor/remotecontrol.h"

#include "config/configmodel.h"
#include "link/controllerlink.h"
#include "monitor/commandcodes.h"
#include "monitor/pollcycle.h"

#include <algorithm>

namespace rdx {

namespace {
constexpr quint8 kPresetAddress = 0; // every single-register write goes to address 0
// Function code 5 forces a single coil; function code 6 presets a single register.
constexpr quint8 kForceCoil = 5, kPresetRegister = 6;
} // namespace

RemoteControl::RemoteControl(ControllerLink &link, ConfigModel &model, PollCycle &poll, QObject *parent)
    : QObject(parent),
      m_link(link),
      m_model(model),
      m_poll(poll),
      m_runText(commands::kRunTextCount, QStringLiteral("0"))
{
    // The tick emits these in its order and waits for each handler; each send
    // reports how it ended through its ...Sent signal.
    connect(&poll, &PollCycle::remoteCommandDue, this, &RemoteControl::sendRemoteCommand);
    connect(&poll, &PollCycle::gainSetDue, this, &RemoteControl::sendGain);
    connect(&poll, &PollCycle::counterPresetDue, this, &RemoteControl::sendCounterPreset);
}

RemoteControl::~RemoteControl() = default;

QString RemoteControl::runText(int box) const { return m_runText.value(box); }

void RemoteControl::setRunText(int box, const QString &text)
{
    if (box < 0 || box >= commands::kRunTextCount)
        return;
    // Only the minutes box is capped. Equal text returns before emitting, so stepping at a limit
    // or retyping the same value sends no runTextChanged.
    const QString shown = box == 1 ? commands::capped(text, commands::kMinutesMax) : text;
    if (shown == m_runText.at(box))
        return;
    m_runText[box] = shown;
    emit runTextChanged(box);
}

void RemoteControl::stepUpDown(int box, int direction)
{
    if (box < 0 || box >= commands::kRunTextCount || direction == 0)
        return;
    const quint64 max = commands::upDownMaximum(box);
    // A box that does not parse, or holds more than the maximum, starts from the maximum. For
    // example, empty text stepped by -1 gives max - 1, and stepped by +1 stays at max.
    quint64 v = std::min(commands::boxNumber(m_runText.at(box)).value_or(max), max);
    if (direction > 0 && v < max)
        ++v;
    else if (direction < 0 && v > 0)
        --v;
    setRunText(box, QString::number(v));
}

void RemoteControl::remoteCommandClicked(int index)
{
    if (index >= 0 && index < commands::kRemoteCommandCount)
        m_poll.queueRemoteCommand(index);
}

Outcome RemoteControl::gainSetClicked(int index)
{
    if (!commands::gainParam(index))
        return Outcome::ValueOutOfRange;
    // The port is opened at the click, so a port that cannot open is reported at once and nothing
    // is queued.
    if (!m_link.openPort()) {
        m_link.prompt().inform(UserPrompt::Icon::Warning, tr("Error"), tr("The COM can't open!"));
        return Outcome::PortNotOpen;
    }
    m_poll.queueGainSet(index);
    return Outcome::Done;
}

Outcome RemoteControl::counterPresetClicked(int which)
{
    if (which < 1 || which > 3)
        return Outcome::ValueOutOfRange;
    // The click checks the box contents so the user is told at once. sendCounterPreset checks
    // again with whatever the boxes hold at send time.
    if (!commands::presetWrites(commands::Counter(which), m_runText)) {
        tellTooLarge();
        return Outcome::ValueOutOfRange;
    }
    m_poll.queueCounterPreset(which);
    return Outcome::Done;
}

Outcome RemoteControl::write(quint8 slave, quint8 function, int address, int value)
{
    // A request that finds the link engaged is not sent; saying "cancelled"
    // would be wrong, and asking Retry would interrupt the other exchange.
    if (m_link.busy())
        return Outcome::Busy;
    // Any false return from the link maps to Cancelled, the case where the write was not echoed
    // and the user gave up.
    return m_link.WriteConfig_Value(slave, function, qint16(address), value) ? Outcome::Done : Outcome::Cancelled;
}

Outcome RemoteControl::sendRemoteCommand(int coil)
{
    Outcome outcome = Outcome::ValueOutOfRange;
    if (coil >= 0 && coil < commands::kRemoteCommandCount)
        outcome = write(quint8(m_poll.moduleAddress()), kForceCoil, coil, commands::kCoilCommandValue);
    emit remoteCommandSent(coil, outcome);
    return outcome;
}

Outcome RemoteControl::sendGain(int index)
{
    Outcome outcome = Outcome::ValueOutOfRange;
    if (const std::optional<Param> bar = commands::gainParam(index))
        outcome = write(kPresetAddress, kPresetRegister, commands::gainRegister(index), m_model.value(*bar));
    emit gainSent(index, outcome);
    return outcome;
}

WriteOutcome RemoteControl::sendCounterPreset(int which)
{
    WriteOutcome result;
    result.outcome = Outcome::ValueOutOfRange;
    // The boxes are read now, not at the click: they may have changed since.
    const auto writes
        = which >= 1 && which <= 3 ? commands::presetWrites(commands::Counter(which), m_runText) : std::nullopt;
    if (!writes) {
        if (which >= 1 && which <= 3)
            tellTooLarge();
    } else {
        result.outcome = Outcome::Done;
        // notSent starts with every register of the preset. Each attempted write removes the front
        // entry, so after a stop, notSent holds the registers never attempted. On Busy, the busy
        // register also stays in notSent.
        for (const commands::RegisterWrite &w : *writes)
            result.notSent.append(w.reg);
        for (const commands::RegisterWrite &w : *writes) {
            // Example with writes to registers A then B: A succeeds, so A leaves notSent and
            // enters written. If B then fails, B leaves notSent, becomes failedRegister, and the
            // outcome is that failure.
            result.outcome = write(kPresetAddress, kPresetRegister, w.reg, w.value);
            if (result.outcome == Outcome::Busy)
                break; // not sent
            result.notSent.removeFirst();
            if (result.outcome != Outcome::Done) {
                // The rest stays unwritten; the registers before keep their
                // new values.
                result.failedRegister = w.reg;
                break;
            }
            result.written.append(w.reg);
        }
    }
    emit counterPresetSent(which, result);
    return result;
}

WriteStopWords RemoteControl::presetStopWords(int which, const WriteOutcome &w)
{
    // A preset stops early at a write the user gave up on.
    if (w.outcome != Outcome::Cancelled || which < 1 || which > 3)
        return {};
    QString counter;
    switch (commands::Counter(which)) {
    case commands::Counter::RunTime:
        counter = tr("engine run time");
        break;
    case commands::Counter::Starts:
        counter = tr("number of starts");
        break;
    case commands::Counter::Energy:
        counter = tr("generator energy");
        break;
    }
    // Four wordings for the ways a stopped preset can leave the counter. writeStopWords picks
    // among them from w.
    const WriteStopAdvice advice{
        tr("The %1 now holds a mix of old and new values. Set it again.").arg(counter),
        tr("The %1 may now hold a mix of old and new values. Set it again.").arg(counter),
        tr("The module may have taken that register only. Set the %1 again.").arg(counter),
        tr("The %1 keeps its value.").arg(counter),
    };
    return writeStopWords(w, tr("Write error"), advice);
}

void RemoteControl::tellTooLarge()
{
    m_link.prompt().inform(UserPrompt::Icon::Warning, tr("Error"),
        tr("The value is too large for the module's counter! Nothing was written."));
}

} // namespace rdx
