#pragma once
// The measured side of the stand-in module: from the physical state of the
// engine and generator (speed, temperatures, load ...) to the status
// registers 0..31 as the module would report them, including its sender
// input readings and its calibration coefficients.
//
// The module corrects its raw measurements with coefficients kept in
// registers 335 and 340..353: ratio coefficients (1000 = gain 1) multiply a
// reading by K/1000, offset coefficients (0 = none) add K in the reading's
// own units. The stand-in applies them the same way, so a coefficient written
// by the calibration page changes the next reading. An offset on a sender
// input moves the resistance the module measures, and so the value it reads
// from the sender curve: temperature, oil pressure, fuel level and the
// auxiliary sensor follow their offset.
#include <QVector>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace rdx {

// What the engine model knows about the set at one moment, in physical units.
struct EnginePhysics {
    double speed = 0;          // rpm
    double targetSpeed = 0;    // rpm
    double throttleTarget = 0; // %
    double throttle = 0;       // % (actuator 1; actuator 2 follows it)
    double temperature = 25;   // °C
    double oilPressure = 0;    // kPa
    double fuelLevel = 75;     // %
    double battery = 25.6;     // V
    double charger = 0;        // V (D+)
    double loadFraction = 0;   // 0 = no load, 1 = the nominal load
    double voltageTrim = 1;    // generator voltage as a share of the regulated voltage
};

// Small, reproducible noise: a linear congruential generator.
class NoiseSource {
public:
    void seed(quint32 s) { m_state = s; }
    // A whole number in -span..span.
    int next(int span);

private:
    quint32 m_state = 1;
};

// Resistance (0.1 Ω) of a sender whose curve lies in 16 registers from
// `first` (eight resistances, then eight values), at the given value. Points
// with a zero resistance are unused. Falls back to `fallback` when the curve
// has fewer than two usable points.
int senderResistance(const QVector<quint16> &regs, int first, double value, int fallback);

// The value (in the curve's units) a sender curve in 16 registers from
// `first` gives for a resistance in 0.1 Ω, interpolated between the points
// and held at the ends; nothing when the curve has fewer than two usable
// points.
std::optional<double> senderValue(const QVector<quint16> &regs, int first, double ohms);

// Writes the measurement registers (0..29 and 32) from the physics. Registers
// for which `writable` says false are left alone (they were pinned by hand).
void publishReadings(
    QVector<quint16> &regs, const EnginePhysics &p, NoiseSource &noise, const std::function<bool(int)> &writable);

// An alarm set by hand moves the quantity it is about past its configured
// limit (temperature above 285, oil pressure below 286, fuel below 287,
// speed beyond 281/282, frequency beyond 283/284, voltage beyond 279/280,
// current above 303 x 304 %, no charging, battery beyond 296/297), and holds
// it there while the alarm coil is set. Speed, frequency and voltage move
// only while the engine is fuelled, the current only while the set is on
// load.
void moveReadingsForAlarms(
    EnginePhysics &p, const QVector<quint16> &regs, const QVector<bool> &coils, bool fuelled, bool loaded);

} // namespace rdx
