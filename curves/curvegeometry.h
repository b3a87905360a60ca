#pragma once
// Pure logic of the curve editors: where a marker sits for a value, which
// value a marker position stands for, the modes of the two dialogs, and the
// rules of the resistance boxes and of the unit readouts.
//
// Positions are kept in twips (1/1440 inch) of the dialog, as exact doubles;
// only the graph widget converts them to pixels, when it paints and when it
// reads the mouse. The value read back from a marker therefore does not
// depend on the screen resolution: a marker placed for the whole value v
// always reads v.
#include "curves/sendercurvetable.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace rdx {

struct CurveGeometry {
    static constexpr int Points = 8;
    // Point markers and the drag marker are squares of this side.
    static constexpr double MarkerSize = 135.0;

    double top = 0;    // top edge of the graph (value = fullScale)
    double height = 1; // bottom edge = top + height (value = 0)
    int fullScale = 1;
    std::array<double, Points> columns{}; // marker centre x of points 0..7
    int divisions = 1;                    // grid rows; one axis label per grid line

    double bottom() const { return top + height; }
    // Twips per value unit (2.7625 on the pressure graph).
    double unitHeight() const { return height / fullScale; }

    // Top of the marker whose centre stands for value v.
    double markerTopFor(double v) const;
    // The whole value a marker with this top stands for:
    // floor(FS - floor(c) / (H / FS)) with c the centre's distance below
    // the graph top. Evaluated as floor(c) * FS / H, the same quotient
    // without first rounding H / FS to a double.
    int valueAt(double markerTop) const;
    // A dragged centre y kept inside the graph.
    double clampCentre(double y) const;

    // Value-axis labels, top to bottom ("1200", "1050", ... "0").
    QStringList axisLabels() const;
};

CurveGeometry pressureGeometry();
CurveGeometry temperatureGeometry();
CurveGeometry fuelLevelGeometry();

// What a dialog mode edits.
enum class CurveReadout { Pressure, Temperature, None };

struct CurveMode {
    int mode = 0;
    CurveId table = CurveId::Oil;
    SenderList typeList = SenderList::OilPressure; // the sender-type list whose index is the row shown
    CurveGeometry geometry;
    QString unit; // "Kpa", "°C" or "%"
    CurveReadout readout = CurveReadout::None;
};

// Modes of OPCurve (1, 2) and TemFuelCurve (1, 2, 5, 6); nullopt for others.
std::optional<CurveMode> pressureCurveMode(int mode);
std::optional<CurveMode> temperatureFuelCurveMode(int mode);

// ---- resistance boxes ----
constexpr double MaxResistance = 6000;
// Characters a resistance box accepts: Backspace and codes 46..57
// (full stop, slash, digits).
bool isResistanceChar(QChar c);
// The text a box keeps when left: the plain text of its leading number,
// limited to 0..6000 ("007" -> "7", "12.50" -> "12.5", "3/4" -> "3",
// "" -> "0", "7000" -> "6000").
QString normalisedResistance(const QString &text);
// The text box i takes so that the resistances do not fall from point to
// point: the text of box i - 1 when that holds more, then the text of box
// i + 1 when that holds less. Only box i changes.
QString orderedResistance(const std::array<QString, CurveGeometry::Points> &boxes, int i);

// ---- readouts of the selected value ----
QString barText(int v);        // "2.0Bar" for 200 kPa
QString psiText(int v);        // "29.0Psi" for 200 kPa
QString fahrenheitText(int v); // "212°F" for 100 °C

} // namespace rdx
