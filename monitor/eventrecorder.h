#pragma once
// Feeds the event history from the parts that see the events happen: the
// poll cycle (alarms, module state and mode, the link), the remote control
// (commands, gain sets, counter presets, each with how it ended), the
// calibration cycle (the coefficients written) and the configuration
// transfers (read, write, load, save). The main window and the command-line
// tool watch what they have; the recorder only listens and never acts.
#include "monitor/eventdetector.h"

#include <QObject>
#include <functional>

namespace rdx {

class CalibrationCycle;
class ConfigModel;
class ConfigTransfers;
class EventLog;
class PollCycle;
class RemoteControl;

class EventRecorder : public QObject {
    Q_OBJECT
public:
    explicit EventRecorder(EventLog &log, QObject *parent = nullptr);

    void watch(PollCycle &poll);
    // The model gives the value a gain set wrote.
    void watch(RemoteControl &remote, const ConfigModel &model);
    void watch(CalibrationCycle &calibration);
    void watch(ConfigTransfers &transfers);

    // The PC clock (replaced by tests).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

private:
    void add(Event event);

    EventLog &m_log;
    EventDetector m_detector;
    std::function<QDateTime()> m_clock;
};

} // namespace rdx
