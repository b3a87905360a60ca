/*
 * Turns the raw status and coil answers of a poll into a PollSample. It then compares each sample
 * with the last one read, to give module state, mode and alarm events. It also turns changes in
 * whether the link answers into link events. The detector keeps the last coils, state code, mode
 * and link state, and a missing part of a sample leaves the stored value as it was.
 */
#include "monitor/eventdetector.h"

#include "monitor/measurementdecode.h"
#include "monitor/statusdecode.h"
#include "monitor/statustables.h"

namespace rdx {

namespace {
constexpr int kFirstModeCoil = 40; // 40 test, 41 auto, 42 manual, 43 stop
constexpr int kModeCoils = 4;
} // namespace

PollSample pollSample(const QByteArray &statusAnswer, const QByteArray &coilAnswer)
{
    PollSample s;
    // The answer must hold 3 bytes plus kCoilCount / 8 bytes; a shorter answer leaves coils empty.
    if (coilAnswer.size() >= 3 + monitor::kCoilCount / 8) {
        std::bitset<80> coils;
        for (int c = 0; c < monitor::kCoilCount; ++c)
            coils[std::size_t(c)] = monitor::answerCoil(coilAnswer, c);
        s.coils = coils;
    }
    if (statusAnswer.size() >= 3 + 2 * monitor::kStatusBlockCount) {
        // Only the low byte of registers 34, 36 and 38 of block 0 feeds moduleStateCode().
        auto reg = [&](int r) { return monitor::answerRegister(statusAnswer, 0, r) & 0xFF; };
        s.stateCode = moduleStateCode(reg(34), reg(36), reg(38));
    }
    return s;
}

QList<Event> EventDetector::poll(const PollSample &sample, const QDateTime &now)
{
    QList<Event> out;
    if (sample.stateCode && sample.stateCode != m_state) {
        m_state = sample.stateCode;
        out.append(makeEvent(now, EventType::ModuleState, *m_state));
    }
    if (!sample.coils)
        return out;
    const std::bitset<80> &coils = *sample.coils;
    // The four mode coils form a bit mask, bit i for coil 40 + i; coils 40 and 42 set give 1 | 4 =
    // 5. Because m_mode starts empty, the first coil read always gives a Mode event, even for 0.
    int mode = 0;
    for (int i = 0; i < kModeCoils; ++i)
        if (coils[std::size_t(kFirstModeCoil + i)])
            mode |= 1 << i;
    if (mode != m_mode) {
        m_mode = mode;
        out.append(makeEvent(now, EventType::Mode, mode));
    }
    // On the first coil read each listed coil is compared with false, so every set alarm is raised
    // with a note and clear ones give nothing.
    const bool first = !m_coils;
    for (const monitor::CoilRow &row : monitor::coilRows()) {
        // Coils that belong to no list are not tracked.
        if (!row.list)
            continue;
        const auto c = std::size_t(row.coil);
        const bool was = !first && (*m_coils)[c];
        if (coils[c] == was)
            continue;
        Event e = makeEvent(now, coils[c] ? EventType::AlarmRaised : EventType::AlarmCleared, row.coil);
        if (first)
            e.note = QStringLiteral("active at the first poll");
        out.append(e);
    }
    m_coils = coils;
    return out;
}

QList<Event> EventDetector::link(bool answering, const QDateTime &lastAnswer, const QDateTime &now)
{
    QList<Event> out;
    if (m_answering == answering || (!m_answering && answering)) {
        m_answering = answering;
        return out;
    }
    m_answering = answering;
    if (answering) {
        out.append(makeEvent(now, EventType::LinkRecovered));
    } else {
        Event e = makeEvent(now, EventType::LinkLost);
        // LinkLost carries the last answer time in milliseconds since the epoch, or 0 when no
        // answer was ever received.
        e.value = lastAnswer.isValid() ? lastAnswer.toMSecsSinceEpoch() : 0;
        out.append(e);
    }
    return out;
}

} // namespace rdx
