/*
 * Connects the signals of the poll cycle, remote control, calibration cycle and configuration
 * transfers to an EventLog, building events from what each one reports. Poll answers and link
 * changes go through an EventDetector, which decides which events a poll gives and times them with
 * the recorder's clock. Every other event is stamped in add(). The ConfigModel and RemoteControl
 * captured by reference in the lambdas must outlive those connections.
 */
#include "monitor/eventrecorder.h"

#include "config/configmodel.h"
#include "config/transfers.h"
#include "monitor/calibrationcycle.h"
#include "monitor/commandcodes.h"
#include "monitor/eventlog.h"
#include "monitor/pollcycle.h"
#include "monitor/remotecontrol.h"

#include <QFileInfo>

namespace rdx {

namespace {
// Fills type, code, result and note from an outcome; the time is set later by add().
Event outcomeEvent(EventType type, int code, Outcome outcome)
{
    Event e;
    e.type = type;
    e.code = code;
    e.result = eventResult(outcome);
    e.note = outcomeNote(outcome);
    return e;
}

// Shows a run box as its parsed number when commands::boxNumber() reads one, else as its raw text.
// A box index past the list gives an empty string through QStringList::value().
QString boxNumberText(const QStringList &boxes, int box)
{
    const auto n = commands::boxNumber(boxes.value(box));
    return n ? QString::number(*n) : boxes.value(box);
}
} // namespace

EventRecorder::EventRecorder(EventLog &log, QObject *parent)
    : QObject(parent), m_log(log), m_clock([] { return QDateTime::currentDateTime(); })
{
}

void EventRecorder::add(Event event)
{
    // Any time already in the event is overwritten.
    event.time = m_clock();
    m_log.add(event);
}

void EventRecorder::watch(PollCycle &poll)
{
    connect(&poll, &PollCycle::polled, this, [this](const QByteArray &status, const QByteArray &coils) {
        // One polled answer pair becomes a sample that may yield several events, all added to the
        // log in one call.
        m_log.add(m_detector.poll(pollSample(status, coils), m_clock()));
    });
    connect(&poll, &PollCycle::linkStateChanged, this, [this](bool answering, const QDateTime &lastAnswer) {
        m_log.add(m_detector.link(answering, lastAnswer, m_clock()));
    });
}

void EventRecorder::watch(RemoteControl &remote, const ConfigModel &model)
{
    connect(&remote, &RemoteControl::remoteCommandSent, this,
        [this](int coil, Outcome outcome) { add(outcomeEvent(EventType::RemoteCommand, coil, outcome)); });
    connect(&remote, &RemoteControl::gainSent, this, [this, &model](int index, Outcome outcome) {
        Event e = outcomeEvent(EventType::GainSet, index, outcome);
        // For a gain index that has a parameter, the event carries the model's current value of
        // it; other indexes leave value as built.
        if (const std::optional<Param> bar = commands::gainParam(index))
            e.value = model.value(*bar);
        add(e);
    });
    connect(&remote, &RemoteControl::counterPresetSent, this, [this, &remote](int which, const WriteOutcome &result) {
        Event e = outcomeEvent(EventType::CounterPreset, which, result.outcome);
        const QStringList boxes = remote.runTexts();
        // Preset 1 joins boxes 0 and 1 as "a:bb", the second padded to two digits, so boxes
        // reading 12 and 5 give "12:05". Preset 2 uses box 2, and any other preset uses box 3.
        const QString numbers = which == 1
            ? boxNumberText(boxes, 0) + QLatin1Char(':') + boxNumberText(boxes, 1).rightJustified(2, QLatin1Char('0'))
            : boxNumberText(boxes, which == 2 ? 2 : 3);
        // The numbers stand in the note's place; a refusal says why beside them.
        e.note = numbers;
        add(e);
    });
}

void EventRecorder::watch(CalibrationCycle &calibration)
{
    connect(
        &calibration, &CalibrationCycle::tickDone, this, [this, &calibration](CalibrationCycle::TickOutcome outcome) {
            // Only a tick carried out gives events; any other tick outcome records nothing.
            if (outcome != CalibrationCycle::TickOutcome::Carried)
                return;
            for (const CalibrationCycle::RowResult &r : calibration.lastResults()) {
                Event e;
                e.type = EventType::Calibration;
                e.code = r.row;
                e.value = r.value;
                // Each written or unconfirmed row gives one Calibration event with its row number
                // and value.
                switch (r.outcome) {
                case CalibrationCycle::RowOutcome::Written:
                    e.result = EventResult::Done;
                    break;
                case CalibrationCycle::RowOutcome::NotConfirmed:
                    e.result = EventResult::NotConfirmed;
                    break;
                case CalibrationCycle::RowOutcome::ZeroMeasurement:
                case CalibrationCycle::RowOutcome::OutOfBand:
                    // Nothing was sent; such a row is no event.
                    continue;
                }
                add(e);
            }
        });
}

void EventRecorder::watch(ConfigTransfers &transfers)
{
    connect(&transfers, &ConfigTransfers::commandEnded, this,
        [this](ConfigTransfers::Command command, Outcome outcome, const QString &path) {
            // Read is the default, and its case leaves the type as ConfigRead.
            EventType type = EventType::ConfigRead;
            switch (command) {
            case ConfigTransfers::Command::Read:
                break;
            case ConfigTransfers::Command::Write:
                type = EventType::ConfigWrite;
                break;
            case ConfigTransfers::Command::Load:
                type = EventType::ConfigLoad;
                break;
            case ConfigTransfers::Command::Save:
                type = EventType::ConfigSave;
                break;
            }
            // Configuration events carry code -1. Only a transfer that is Done and has a path
            // names the file, by its name without directories; otherwise the note stays the
            // outcome's note.
            Event e = outcomeEvent(type, -1, outcome);
            if (outcome == Outcome::Done && !path.isEmpty())
                e.note = QFileInfo(path).fileName();
            add(e);
        });
}

} // namespace rdx
