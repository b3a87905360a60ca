#pragma once
// Calibration of the module's analogue measurements against a reference
// instrument: the rows and groups of the "Adjust" page and the arithmetic
// that turns an old coefficient, the displayed measurement and the true value
// typed by the technician into a new coefficient. Pure functions and tables;
// the tick that reads and writes the module is CalibrationCycle.
//
// Two kinds of coefficient live in the module (registers 340..353 and 335):
//  - ratio coefficients scale a raw measurement by K/1000 (1000 = gain 1);
//  - offset coefficients add K raw units to it (0 = no offset), stored as
//    16-bit two's complement.
// Targets are typed in raw register units; the raw value of a displayed
// measurement is the displayed number times the row's scale S.
#include <QList>
#include <QString>
#include <QtGlobal>

namespace rdx::calibration {

inline constexpr int kRowCount = 15;
inline constexpr int kFirstGroup = 1, kLastGroup = 4;

// The coefficient block: 20 holding registers from 335 (answer of 45 bytes).
inline constexpr int kFactorBlockStart = 335;
inline constexpr int kFactorBlockCount = 20;
inline constexpr int kFactorAnswerLength = 45;

// Allowed bands of a new coefficient.
inline constexpr int kRatioMin = 701, kRatioMax = 1299;
inline constexpr int kOffsetMin = -199, kOffsetMax = 199;
inline constexpr int kRatioNeutral = 1000, kOffsetNeutral = 0;

enum class Kind { Ratio, Offset };

struct Row {
    int group;          // 1..4
    int statusRegister; // where the measurement is read
    int divisor;        // displayed value = register / divisor
    const char *format; // display pattern of the measurement
    const char *defaultTarget;
    int coefficientRegister;
    Kind kind;
    int scale; // S: raw units per displayed unit
};

// Row k (0..14), the index of the row's controls.
const Row &row(int k);
// Rows of group g (1..4) in processing order; empty for any other g.
QList<int> groupRows(int g);
// The entry of the coefficient array that belongs to a register (340..353 ->
// 0..13, 335 -> 14), or -1.
int factorIndex(int coefficientRegister);

// The signed value of a 16-bit register: v - 65536 above 32767.
int Int16_Press(int val);
// The register value that carries a signed coefficient (two's complement).
quint16 registerValue(int coefficient);

// The displayed text of row k's measurement from its status register value.
QString measurementText(int k, quint16 registerValue);

// Why a new coefficient is not written.
enum class Verdict {
    Accepted,
    ZeroMeasurement, // "voltage can't be 0!"
    OutOfBand        // "The error margin is too big,Can't adjust!"
};

struct NewCoefficient {
    Verdict verdict = Verdict::Accepted;
    qint64 value = 0; // computed even when out of band (0 for a zero measurement)
};

// Ratio row: N = R(K*T) integer-divided by R(M*S), truncated toward zero,
// R rounding halves to even. A zero measurement is refused.
NewCoefficient ratioCoefficient(int K, double T, double M, int S);
// Offset row: N = R(K + T - M*10).
NewCoefficient offsetCoefficient(int K, double T, double M);

// Which button asked for a row: a "Set" of the row alone, or "Set All" of
// its group (in group 3 the offset rows then refuse a zero measurement too).
enum class Request { Single, WholeGroup };
// The rule of row k: K its current coefficient, target the typed text and
// shown the displayed measurement, both read as leading numbers.
NewCoefficient rowCoefficient(
    int k, int K, const QString &target, const QString &shown, Request request = Request::Single);

// The neutral coefficient of row k: 1000 for a ratio, 0 for an offset.
int neutralValue(int k);

// PendingAdjustCode: 0 none, 1..15 Set of row code-1, 41..44 Set All of
// group code-40, 51..54 Default of group code-50.
struct AdjustRequest {
    enum class What { None, Set, SetAll, Default } what = What::None;
    int index = 0; // row or group
};
AdjustRequest decodeAdjustCode(int code);

} // namespace rdx::calibration
