/*
 * Maps curve values to marker positions and back in twips, builds the axis labels, and defines the
 * graph geometries and the dialog modes. The remaining helpers tidy the text of the resistance
 * boxes and format the Bar, Psi and °F readouts.
 */
#include "curves/curvegeometry.h"

#include "common/numbers.h"

#include <cmath>

namespace rdx {

double CurveGeometry::markerTopFor(double v) const
{
    return top + (fullScale - v) * height / fullScale - MarkerSize / 2;
}

// With a marker top of 2010 on that graph: c = 1657.5, floor gives 1657, 1657 * 1200 / 3315 =
// 599.82, and floor(1200 - 599.82) = 600, the value the marker was placed for.
int CurveGeometry::valueAt(double markerTop) const
{
    const double c = markerTop + MarkerSize / 2 - top;
    return int(std::floor(fullScale - std::floor(c) * fullScale / height));
}

double CurveGeometry::clampCentre(double y) const
{
    if (y < top)
        return top;
    if (y > bottom())
        return bottom();
    return y;
}

QStringList CurveGeometry::axisLabels() const
{
    QStringList out;
    // The product is divided as integers after it is formed, so the pressure graph gives nine
    // labels 150 apart.
    for (int k = 0; k <= divisions; ++k)
        out << QString::number(fullScale - k * fullScale / divisions);
    return out;
}

static constexpr std::array<double, 8> PressureColumns{660, 1196, 1791, 2387, 2982, 3577, 4170, 4770};
static constexpr std::array<double, 8> TemFuelColumns{720, 1305, 1890, 2475, 3060, 3645, 4230, 4815};

// Fields in order: top, height, fullScale, columns, divisions.
CurveGeometry pressureGeometry() { return {420, 3315, 1200, PressureColumns, 8}; }

CurveGeometry temperatureGeometry() { return {720, 2670, 250, TemFuelColumns, 5}; }

// The fuel level graph is raised by 50 twips at the top, its bottom unchanged.
CurveGeometry fuelLevelGeometry() { return {720 - 50, 2670 + 50, 200, TemFuelColumns, 5}; }

std::optional<CurveMode> pressureCurveMode(int mode)
{
    switch (mode) {
    case 1:
        return CurveMode{1, CurveId::Oil, SenderList::OilPressure, pressureGeometry(), "Kpa", CurveReadout::Pressure};
    case 2:
        return CurveMode{2, CurveId::Aux, SenderList::AuxSender, pressureGeometry(), "Kpa", CurveReadout::Pressure};
    default:
        return std::nullopt;
    }
}

std::optional<CurveMode> temperatureFuelCurveMode(int mode)
{
    const QString celsius = QStringLiteral("°C");
    const QString percent = QStringLiteral("%");
    // Modes 5 and 6 put the auxiliary table on the temperature graph or the fuel-level graph.
    switch (mode) {
    case 1:
        return CurveMode{
            1, CurveId::Temp, SenderList::Temperature, temperatureGeometry(), celsius, CurveReadout::Temperature};
    case 2:
        return CurveMode{2, CurveId::Fuel, SenderList::FuelLevel, fuelLevelGeometry(), percent, CurveReadout::None};
    case 5:
        return CurveMode{
            5, CurveId::Aux, SenderList::AuxSender, temperatureGeometry(), celsius, CurveReadout::Temperature};
    case 6:
        return CurveMode{6, CurveId::Aux, SenderList::AuxSender, fuelLevelGeometry(), percent, CurveReadout::None};
    default:
        return std::nullopt;
    }
}

bool isResistanceChar(QChar c) { return c == QChar(8) || (c.unicode() >= 46 && c.unicode() <= 57); }

QString normalisedResistance(const QString &text)
{
    const double v = leadingNumber(text);
    if (v > MaxResistance)
        return plainNumber(MaxResistance);
    // A negative resistance can only be pasted; it would wrap around in the
    // unsigned curve register, so it is kept at 0.
    if (!(v >= 0))
        return QStringLiteral("0");
    // Only values from 0 to 6000 reach here; a NaN fails v >= 0 above and reads "0".
    return plainNumber(v);
}

QString orderedResistance(const std::array<QString, CurveGeometry::Points> &boxes, int i)
{
    QString t = boxes[i];
    // The right-hand test compares with t after the left-hand one. With 40, 10, 20, box 1 first
    // takes "40", then "20".
    if (i > 0 && leadingNumber(boxes[i - 1]) > leadingNumber(t))
        t = boxes[i - 1];
    if (i < CurveGeometry::Points - 1 && leadingNumber(boxes[i + 1]) < leadingNumber(t))
        t = boxes[i + 1];
    return t;
}

// The kPa value is divided by 100, so 250 reads 2.5.
QString barText(int v) { return formatPattern(v / 100.0, QStringLiteral("##0.0")) + QStringLiteral("Bar"); }

QString psiText(int v) { return formatPattern(v * 0.145, QStringLiteral("##0.0")) + QStringLiteral("Psi"); }

QString fahrenheitText(int v)
{
    return formatPattern(v * 9.0 / 5.0 + 32, QStringLiteral("##0")) + QStringLiteral("°F");
}

} // namespace rdx
