/*
 * Parses "COIL:ON:OFF" texts into cycles and runs each added cycle on its own single-shot precise
 * timer, which toggles the cycle's coil through the engine's setAlarm and restarts itself for the
 * next phase. The cycles, timers and on flags sit in three parallel lists; add only appends, so
 * the index each timer's lambda captures keeps pointing at its own cycle.
 */
#include "sim/alarmschedule.h"

#include "common/numbers.h"
#include "sim/enginemodel.h"
#include "sim/modulesimulator.h"

#include <QTimer>

namespace rdx {

namespace {
// Milliseconds of "N" (seconds) or "Nms".
std::optional<int> duration(QString text)
{
    // The suffix is tested and chopped before parsing, so "500ms" parses as 500 and "2" as 2
    // seconds.
    const bool ms = text.endsWith(QLatin1String("ms"));
    if (ms)
        text.chop(2);
    qint64 n = 0;
    if (!parseDecimal(text, n))
        return std::nullopt;
    if (ms)
        return n >= 10 && n <= 86400000 ? std::optional<int>(int(n)) : std::nullopt;
    // Seconds are turned into milliseconds: "2" gives 2000, and the top value 86400 gives
    // 86400000, which still fits an int.
    return n >= 1 && n <= 86400 ? std::optional<int>(int(n * 1000)) : std::nullopt;
}
} // namespace

std::optional<AlarmCycle> parseAlarmCycle(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return std::nullopt;
    qint64 coil = 0;
    // The range test comes before the int cast, so a huge number cannot wrap into a valid coil.
    if (!parseDecimal(parts.at(0), coil) || coil < 0 || coil > 79 || !EngineModel::isAlarmCoil(int(coil)))
        return std::nullopt;
    const auto on = duration(parts.at(1));
    const auto off = duration(parts.at(2));
    if (!on || !off)
        return std::nullopt;
    return AlarmCycle{int(coil), *on, *off};
}

AlarmSchedule::AlarmSchedule(ModuleSimulator &sim, QObject *parent) : QObject(parent), m_sim(sim) { }

void AlarmSchedule::add(const AlarmCycle &cycle)
{
    // Taken before the appends, so it is the position the new cycle gets in all three lists.
    const int index = int(m_cycles.size());
    m_cycles.append(cycle);
    m_on.append(false);
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    m_timers.append(timer);
    connect(timer, &QTimer::timeout, this, [this, index] { step(index); });
    // Starts cleared to match the false on flag; the result is discarded.
    static_cast<void>(m_sim.engine().setAlarm(cycle.coil, false));
    timer->start(cycle.offMs);
}

void AlarmSchedule::step(int index)
{
    const AlarmCycle &c = m_cycles.at(index);
    const bool on = !m_on.at(index);
    m_on[index] = on;
    // The coil was checked when the cycle was read.
    static_cast<void>(m_sim.engine().setAlarm(c.coil, on));
    // For "8:2:3" the coil is cleared at add, set after 3 s, cleared 2 s later, set again 3 s
    // after that.
    m_timers.at(index)->start(on ? c.onMs : c.offMs);
}

} // namespace rdx
