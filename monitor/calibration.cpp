#include "monitor/calibration.h"

#include "common/numbers.h"

#include <array>
#include <cmath>

namespace rdx::calibration {

namespace {

using enum Kind;

// Rows by the index of their controls.
const std::array<Row, kRowCount> kRows = {{
    {4, 5, 10, "###0.0", "500", 340, Ratio, 10},    // 0 throttle position 1
    {4, 6, 10, "###0.0", "500", 341, Ratio, 10},    // 1 throttle position 2
    {4, 2, 100, "###0.00", "500", 342, Ratio, 100}, // 2 auxiliary sensor 2
    {1, 7, 1, "##0", "220", 343, Ratio, 1},         // 3 generator voltage Ua
    {1, 8, 1, "##0", "220", 344, Ratio, 1},         // 4 Ub
    {1, 9, 1, "##0", "220", 345, Ratio, 1},         // 5 Uc
    {2, 14, 1, "##0", "500", 346, Ratio, 1},        // 6 load current Ia
    {2, 15, 1, "##0", "500", 347, Ratio, 1},        // 7 Ib
    {2, 16, 1, "##0", "500", 348, Ratio, 1},        // 8 Ic
    {3, 18, 10, "###0.0", "3000", 349, Offset, 10}, // 9 water temperature sender
    {3, 20, 10, "###0.0", "3000", 350, Offset, 10}, // 10 oil pressure sender
    {3, 22, 10, "###0.0", "3000", 351, Offset, 10}, // 11 fuel level sender
    {3, 24, 10, "###0.0", "276", 352, Ratio, 10},   // 12 battery voltage
    {3, 25, 10, "###0.0", "276", 353, Ratio, 10},   // 13 charger voltage
    {4, 1, 10, "###0.0", "3000", 335, Offset, 10},  // 14 auxiliary sensor 1
}};

} // namespace

const Row &row(int k) { return kRows.at(std::size_t(k)); }

QList<int> groupRows(int g)
{
    switch (g) {
    case 1:
        return {3, 4, 5};
    case 2:
        return {6, 7, 8};
    case 3:
        return {9, 10, 11, 12, 13};
    case 4:
        return {14, 2, 0, 1};
    default:
        return {};
    }
}

int factorIndex(int coefficientRegister)
{
    if (coefficientRegister >= 340 && coefficientRegister <= 353)
        return coefficientRegister - 340;
    return coefficientRegister == 335 ? 14 : -1;
}

int Int16_Press(int val) { return val > 32767 ? val - 65536 : val; }

quint16 registerValue(int coefficient) { return quint16(coefficient & 0xFFFF); }

QString measurementText(int k, quint16 value)
{
    const Row &r = row(k);
    return formatPattern(double(value) / r.divisor, QLatin1String(r.format));
}

NewCoefficient ratioCoefficient(int K, double T, double M, int S)
{
    const qint64 divisor = roundHalfEven(M * S);
    // A measurement that rounds to no raw unit cannot be divided by either.
    if (M == 0 || divisor == 0)
        return {Verdict::ZeroMeasurement, 0};
    // Far beyond any band anyway; bounded so that the division cannot overflow.
    constexpr qint64 kBound = qint64(1) << 53;
    const qint64 product = qBound(-kBound, roundHalfEven(double(K) * T), kBound);
    const qint64 n = product / divisor; // truncates toward zero
    return {n >= kRatioMin && n <= kRatioMax ? Verdict::Accepted : Verdict::OutOfBand, n};
}

NewCoefficient offsetCoefficient(int K, double T, double M)
{
    const qint64 n = roundHalfEven(double(K) + T - M * 10);
    return {n >= kOffsetMin && n <= kOffsetMax ? Verdict::Accepted : Verdict::OutOfBand, n};
}

NewCoefficient rowCoefficient(int k, int K, const QString &target, const QString &shown, Request request)
{
    const Row &r = row(k);
    const double T = leadingNumber(target);
    const double M = leadingNumber(shown);
    if (r.kind == Ratio)
        return ratioCoefficient(K, T, M, r.scale);
    // "Set All" of the engine group also refuses a sender that reads nothing.
    if (request == Request::WholeGroup && r.group == 3 && M == 0)
        return {Verdict::ZeroMeasurement, 0};
    return offsetCoefficient(K, T, M);
}

int neutralValue(int k) { return row(k).kind == Ratio ? kRatioNeutral : kOffsetNeutral; }

AdjustRequest decodeAdjustCode(int code)
{
    using What = AdjustRequest::What;
    if (code >= 1 && code <= kRowCount)
        return {What::Set, code - 1};
    if (code >= 40 + kFirstGroup && code <= 40 + kLastGroup)
        return {What::SetAll, code - 40};
    if (code >= 50 + kFirstGroup && code <= 50 + kLastGroup)
        return {What::Default, code - 50};
    return {};
}

} // namespace rdx::calibration
