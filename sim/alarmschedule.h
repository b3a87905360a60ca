#pragma once
// Alarms that come and go by themselves on a repeating schedule, so that a
// test or a demonstration sees alarms rise and fall over time without anyone
// typing "alarm N on" and "alarm N off": each cycle keeps its alarm coil
// clear for OFF, then set for ON, and again, on the PC's clock (also with
// --static, which only stops the engine's own clock).
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

class QTimer;

namespace rdx {

class ModuleSimulator;

struct AlarmCycle {
    int coil = 0;
    int onMs = 0;
    int offMs = 0;
    bool operator==(const AlarmCycle &) const = default;
};

// "COIL:ON:OFF": an alarm coil (8..39, 44..47, 70, 71, 73..77) and two
// durations, each decimal seconds (1..86400) or decimal milliseconds with
// "ms" (10ms..86400000ms): "8:2:3", "24:500ms:1500ms". Nothing for anything
// else.
std::optional<AlarmCycle> parseAlarmCycle(const QString &text);

class AlarmSchedule : public QObject {
    Q_OBJECT
public:
    explicit AlarmSchedule(ModuleSimulator &sim, QObject *parent = nullptr);

    // Starts a cycle now: the coil is cleared and set after offMs.
    void add(const AlarmCycle &cycle);
    const QList<AlarmCycle> &cycles() const { return m_cycles; }

private:
    void step(int index);

    ModuleSimulator &m_sim;
    QList<AlarmCycle> m_cycles;
    QList<QTimer *> m_timers;
    QList<bool> m_on;
};

} // namespace rdx
