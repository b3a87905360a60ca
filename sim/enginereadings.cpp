#include "sim/enginereadings.h"

#include <QtMath>
#include <cmath>

namespace rdx {

namespace {

constexpr double kRatedPhaseVolts = 230.0;
constexpr double kNominalAmps = 120.0;
constexpr double kLoadPowerFactor = 0.96;

// Calibration coefficients of the module and the status register each one
// corrects.
enum class CoefKind { Ratio, Offset };
struct Coefficient {
    int reg;
    int reading;
    CoefKind kind;
};
constexpr Coefficient kCoefficients[] = {
    {340, 5, CoefKind::Ratio},
    {341, 6, CoefKind::Ratio},
    {342, 2, CoefKind::Ratio},
    {343, 7, CoefKind::Ratio},
    {344, 8, CoefKind::Ratio},
    {345, 9, CoefKind::Ratio},
    {346, 14, CoefKind::Ratio},
    {347, 15, CoefKind::Ratio},
    {348, 16, CoefKind::Ratio},
    {349, 18, CoefKind::Offset},
    {350, 20, CoefKind::Offset},
    {351, 22, CoefKind::Offset},
    {352, 24, CoefKind::Ratio},
    {353, 25, CoefKind::Ratio},
    {335, 1, CoefKind::Offset},
};

// The raw measurement corrected by the coefficient that belongs to `reading`.
double corrected(const QVector<quint16> &regs, int reading, double raw)
{
    for (const Coefficient &c : kCoefficients) {
        if (c.reading != reading)
            continue;
        const int k = static_cast<qint16>(regs.at(c.reg));
        return c.kind == CoefKind::Ratio ? raw * k / 1000.0 : raw + k;
    }
    return raw;
}

quint16 toRegister(double v)
{
    const double r = std::round(v);
    return static_cast<quint16>(qBound(0.0, r, 65535.0));
}

} // namespace

int NoiseSource::next(int span)
{
    m_state = m_state * 1103515245u + 12345u;
    if (span <= 0)
        return 0;
    return static_cast<int>((m_state >> 16) % static_cast<quint32>(2 * span + 1)) - span;
}

int senderResistance(const QVector<quint16> &regs, int first, double value, int fallback)
{
    struct Point {
        double ohms;
        double value;
    };
    QVector<Point> pts;
    for (int i = 0; i < 8; ++i) {
        const int ohms = regs.at(first + i);
        if (ohms != 0)
            pts.append({double(ohms), double(regs.at(first + 8 + i))});
    }
    if (pts.size() < 2)
        return fallback;
    // Interpolate on the segment whose values enclose `value`; beyond the
    // curve hold the end point.
    for (int i = 0; i + 1 < pts.size(); ++i) {
        const Point &a = pts.at(i);
        const Point &b = pts.at(i + 1);
        const double lo = qMin(a.value, b.value), hi = qMax(a.value, b.value);
        if (value < lo || value > hi)
            continue;
        if (a.value == b.value)
            return qRound(a.ohms);
        return qRound(a.ohms + (b.ohms - a.ohms) * (value - a.value) / (b.value - a.value));
    }
    const Point &nearest
        = std::abs(value - pts.first().value) <= std::abs(value - pts.last().value) ? pts.first() : pts.last();
    return qRound(nearest.ohms);
}

std::optional<double> senderValue(const QVector<quint16> &regs, int first, double ohms)
{
    struct Point {
        double ohms;
        double value;
    };
    QVector<Point> pts;
    for (int i = 0; i < 8; ++i) {
        const int r = regs.at(first + i);
        if (r != 0)
            pts.append({double(r), double(regs.at(first + 8 + i))});
    }
    if (pts.size() < 2)
        return std::nullopt;
    for (int i = 0; i + 1 < pts.size(); ++i) {
        const Point &a = pts.at(i);
        const Point &b = pts.at(i + 1);
        if (ohms < qMin(a.ohms, b.ohms) || ohms > qMax(a.ohms, b.ohms))
            continue;
        if (a.ohms == b.ohms)
            return a.value;
        return a.value + (b.value - a.value) * (ohms - a.ohms) / (b.ohms - a.ohms);
    }
    const Point &nearest
        = std::abs(ohms - pts.first().ohms) <= std::abs(ohms - pts.last().ohms) ? pts.first() : pts.last();
    return nearest.value;
}

void publishReadings(
    QVector<quint16> &regs, const EnginePhysics &p, NoiseSource &noise, const std::function<bool(int)> &writable)
{
    auto put = [&](int reg, double v) {
        if (writable(reg))
            regs[reg] = toRegister(v);
    };
    const double rated = regs.at(256) > 0 ? regs.at(256) : 1500.0;
    const int poles = regs.at(277) > 0 ? regs.at(277) : 4;

    // Throttle actuators, 0.1 %.
    put(4, p.throttleTarget * 10);
    put(5, corrected(regs, 5, p.throttle * 10 + noise.next(2)));
    put(6, corrected(regs, 6, (p.throttle + 0.2) * 10 + noise.next(2)));

    // Generator: the field builds up above 40 % of the rated speed.
    const double excitation = p.speed >= 0.4 * rated ? p.speed / rated : 0.0;
    const double phaseOffset[3] = {1, -1, 0};
    const double ampOffset[3] = {1, -2, 0};
    double volts[3], amps[3];
    for (int ph = 0; ph < 3; ++ph) {
        const double v
            = excitation > 0 ? kRatedPhaseVolts * excitation * p.voltageTrim + phaseOffset[ph] + noise.next(1) : 0.0;
        volts[ph] = corrected(regs, 7 + ph, v);
        const double a = (excitation > 0 && p.loadFraction > 0)
            ? kNominalAmps * p.loadFraction + ampOffset[ph] + noise.next(1)
            : 0.0;
        amps[ph] = corrected(regs, 14 + ph, qMax(0.0, a));
        put(7 + ph, volts[ph]);
        put(14 + ph, amps[ph]);
    }
    for (int ph = 0; ph < 3; ++ph) { // line to line, phases 120° apart
        const double a = volts[ph], b = volts[(ph + 1) % 3];
        put(10 + ph, std::sqrt(a * a + b * b + a * b));
    }
    put(13, excitation > 0 ? p.speed * poles / 120.0 * 10.0 : 0.0);

    // Power from what the module measured.
    double kva = 0;
    for (int ph = 0; ph < 3; ++ph)
        kva += volts[ph] * amps[ph] / 1000.0;
    const double pf = kva > 0 ? kLoadPowerFactor + noise.next(1) / 100.0 : 0.0;
    const double kw = kva * pf;
    put(26, kw);
    put(27, std::sqrt(qMax(0.0, kva * kva - kw * kw)));
    put(28, kva);
    put(29, pf * 100);

    // Engine senders: the resistance the sender shows for the physical
    // value, corrected by its offset, and the value the module reads back
    // from that resistance through the sender curve. Without a usable curve
    // the value is shown as it is.
    auto sender = [&](int valueReg, int inputReg, int curve, double value, int fallbackOhms) {
        const double ohms = corrected(regs, inputReg, senderResistance(regs, curve, value, fallbackOhms));
        put(inputReg, ohms);
        const bool offset = corrected(regs, inputReg, 0) != 0;
        put(valueReg, offset ? senderValue(regs, curve, ohms).value_or(value) : value);
    };
    sender(17, 18, 384, p.temperature, 1160);
    sender(19, 20, 400, p.oilPressure, 1400);
    sender(21, 22, 416, p.fuelLevel, 900);
    // Auxiliary sensor 1, when one is configured: an oil temperature a little
    // below the coolant's.
    if (regs.at(356) != 0) {
        const double aux = p.temperature - 4;
        const int curve = senderValue(regs, 432, 1000) ? 432 : 384;
        sender(0, 1, curve, aux, 1500);
    }

    put(23, p.speed + (p.speed > 0 ? noise.next(3) : 0));
    put(24, corrected(regs, 24, p.battery * 10 + noise.next(1)));
    put(25, corrected(regs, 25, p.charger * 10 + (p.charger > 0 ? noise.next(1) : 0)));
    if (writable(32))
        regs[32] = static_cast<quint16>(qBound(0, qRound(p.targetSpeed), 32767));
}

void moveReadingsForAlarms(
    EnginePhysics &p, const QVector<quint16> &regs, const QVector<bool> &coils, bool fuelled, bool loaded)
{
    auto set = [&coils](std::initializer_list<int> list) {
        for (int c : list)
            if (coils.at(c))
                return true;
        return false;
    };
    // A configured limit, or a usual one when the register holds none.
    auto limit = [&regs](int reg, double unset) { return regs.at(reg) > 0 ? double(regs.at(reg)) : unset; };
    const double rated = limit(256, 1500);
    const double hzToRpm = 120.0 / limit(277, 4);

    if (set({18, 24}))
        p.temperature = qMax(p.temperature, limit(285, 98) + 3);
    if (set({19, 25}) && p.speed > 0)
        p.oilPressure = qMin(p.oilPressure, limit(286, 100) * 0.8);
    if (set({22, 28}))
        p.fuelLevel = qMin(p.fuelLevel, qMax(0.0, limit(287, 10) - 2));
    if (fuelled) { // the engine turns under its own power
        if (set({9}))
            p.speed = qMax(p.speed, limit(282, rated * 1.15) * 1.04);
        if (set({10}))
            p.speed = qMin(p.speed, limit(281, rated * 0.85) * 0.96);
        if (set({12, 75}))
            p.speed = qMax(p.speed, limit(284, 550) / 10 * hzToRpm * 1.03);
        if (set({13, 76}))
            p.speed = qMin(p.speed, limit(283, 450) / 10 * hzToRpm * 0.97);
        if (set({14, 73}))
            p.voltageTrim = limit(279, 264) * 1.04 / kRatedPhaseVolts;
        if (set({15, 74}))
            p.voltageTrim = limit(280, 196) * 0.96 / kRatedPhaseVolts;
    }
    if (set({16, 26, 77}) && loaded)
        p.loadFraction = qMax(p.loadFraction, limit(303, kNominalAmps) * limit(304, 110) / 100 * 1.08 / kNominalAmps);
    if (set({29}))
        p.charger = 0;
    if (set({30}))
        p.battery = qMin(p.battery, limit(297, 200) / 10 - 0.6);
    if (set({31}))
        p.battery = qMax(p.battery, limit(296, 300) / 10 + 0.6);
}

} // namespace rdx
