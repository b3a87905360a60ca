#include "config/displayrules.h"

#include "common/numbers.h"

#include <QChar>
#include <cmath>

namespace rdx {

namespace {

enum class Rule {
    Number,    // v / divisor, plain or through a pattern, then the unit
    LowOil,    // kPa and PSI: 103 -> "103KPa/14.9PSI"
    HighWater, // degrees C and F, F cut down: 81 -> "81°C/177°F"
    Aux,       // by the auxiliary sensor kind
};

// One row per scroll bar, or per run of indices of a control array.
// first < 0 marks a single control (no index). A null pattern shows the value
// as a plain decimal integer. The unit follows the number directly; a unit
// that wants a separator carries its own leading blank.
struct RuleRow {
    const char *control;
    int first;
    int last;
    Rule rule;
    int divisor;
    const char *pattern;
    const char *unit;
};

constexpr RuleRow Rules[] = {
    // Threshold 1
    {"Gens_LV_HScroll", -1, -1, Rule::Number, 1, nullptr, "V"},
    {"Gens_OV_HScroll", -1, -1, Rule::Number, 1, nullptr, "V"},
    {"Gens_LF_HScroll", -1, -1, Rule::Number, 10, "##0.0", "Hz"},
    {"Gens_OF_HScroll", -1, -1, Rule::Number, 10, "##0.0", "Hz"},
    {"Mains_OV_HScroll", -1, -1, Rule::Number, 1, nullptr, "V"},
    {"Mains_LV_HScroll", -1, -1, Rule::Number, 1, nullptr, "V"},
    // Threshold 2
    {"Aux_Sensor_1_HScroll", 0, 3, Rule::Aux, 1, "##0", nullptr},
    {"HScroll1", -1, -1, Rule::Number, 1, nullptr, "%"},
    {"HScroll2", -1, -1, Rule::Number, 1, nullptr, "%"},
    {"Low_Fuel_HScroll", -1, -1, Rule::Number, 1, nullptr, "%"},
    {"Low_Oil_Hscroll", -1, -1, Rule::LowOil, 1, nullptr, nullptr},
    {"High_Water_HScroll", -1, -1, Rule::HighWater, 1, nullptr, nullptr},
    {"Bat_LV_HScroll", -1, -1, Rule::Number, 10, "##0.0", "V"},
    {"Bat_OV_HScroll", -1, -1, Rule::Number, 10, "##0.0", "V"},
    {"Gen_OS_Hscroll", -1, -1, Rule::Number, 1, nullptr, "RPM"},
    {"Gen_LS_Hscroll", -1, -1, Rule::Number, 1, nullptr, "RPM"},
    {"Charge_Volt_HScroll", -1, -1, Rule::Number, 10, "##0.0", "V"},
    // Misc, crank disconnect
    {"Gen_FDis", -1, -1, Rule::Number, 10, "##0.0", " Hz"},
    {"Gen_MagDis", -1, -1, Rule::Number, 1, "##0", " RPM"},
    {"Gen_OPDis", -1, -1, Rule::Number, 1, nullptr, "KPa"},
    // Module address ("Current", "Setting")
    {"Soft_Addr_HScroll", 0, 1, Rule::Number, 1, nullptr, ""},
    // Timers
    {"Start_Timers_HScroll", 0, 8, Rule::Number, 1, nullptr, "s"},
    {"Load_Timers_HScroll", 0, 4, Rule::Number, 1, nullptr, "s"},
    {"Load_Timers_HScroll", 5, 6, Rule::Number, 10, "##0.0", "s"},
    {"Load_Timers_HScroll", 7, 7, Rule::Number, 1, nullptr, "s"},
    {"Load_Timers_HScroll", 8, 9, Rule::Number, 10, "##0.0", "s"},
    // Digital input delays
    {"Analog_Timers_HScroll", 0, 4, Rule::Number, 10, "#0.0", "s"},
    // Speed control: speeds, angles, and the gains without a unit
    {"HScroll3", 0, 0, Rule::Number, 1, nullptr, ""},
    {"HScroll3", 1, 3, Rule::Number, 1, nullptr, "r/min"},
    {"HScroll3", 4, 4, Rule::Number, 1, nullptr, ""},
    {"HScroll3", 5, 6, Rule::Number, 1, nullptr, "%"},
    {"HScroll3", 7, 16, Rule::Number, 1, nullptr, ""},
};

// Splits "Name(3)" into "Name" and 3; a name without an index gives -1.
// Returns false for a malformed index.
bool splitControl(const QString &control, QString &base, int &index)
{
    const int open = control.indexOf(QLatin1Char('('));
    if (open < 0) {
        base = control;
        index = -1;
        return true;
    }
    if (!control.endsWith(QLatin1Char(')')))
        return false;
    const QString digits = control.mid(open + 1, control.size() - open - 2);
    if (digits.isEmpty())
        return false;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    index = digits.toInt(&ok);
    base = control.left(open);
    return ok;
}

// Control names are identifiers of the editor, compared without regard to
// case (the forms are "Low_Oil_Hscroll" and "Gen_OS_Hscroll" beside
// "..._HScroll" elsewhere, and callers should not have to remember which).
const RuleRow *findRule(const QString &control, int &index)
{
    QString base;
    if (!splitControl(control, base, index))
        return nullptr;
    for (const RuleRow &row : Rules) {
        if (base.compare(QLatin1String(row.control), Qt::CaseInsensitive) != 0)
            continue;
        if (row.first < 0 ? index < 0 : (index >= row.first && index <= row.last))
            return &row;
    }
    return nullptr;
}

QString auxUnit(int kind)
{
    switch (kind) {
    case 1:
        return QString(QChar(0x00B0)) + QLatin1Char('C');
    case 2:
        return QStringLiteral("kPa");
    case 3:
        return QStringLiteral("%");
    default:
        return QString();
    }
}

QString auxText(int bar, int v, int kind)
{
    if (kind == 0) {
        // "Not Used": the labels show the fixed bounds of the unused bars.
        return (bar == 0 || bar == 2) ? QStringLiteral("1000") : QStringLiteral("0");
    }
    return formatPattern(v, QStringLiteral("##0")) + auxUnit(kind);
}

} // namespace

QString valueLabelText(const QString &control, int v, int auxKind)
{
    int index = -1;
    const RuleRow *row = findRule(control, index);
    if (!row)
        return QString();

    switch (row->rule) {
    case Rule::Number: {
        const QString unit = QString::fromLatin1(row->unit);
        if (!row->pattern)
            return QString::number(v) + unit;
        return formatPattern(double(v) / row->divisor, QString::fromLatin1(row->pattern)) + unit;
    }
    case Rule::LowOil:
        return formatPattern(v, QStringLiteral("##0")) + QLatin1String("KPa/")
            + formatPattern(double(v) / 200.0 * 29.0, QStringLiteral("##0.0")) + QLatin1String("PSI");
    case Rule::HighWater: {
        const double fahrenheit = std::floor(double(v) * 9.0 / 5.0 + 32.0);
        return QString::number(v) + QChar(0x00B0) + QLatin1String("C/") + QString::number(qint64(fahrenheit))
            + QChar(0x00B0) + QLatin1Char('F');
    }
    case Rule::Aux:
        return auxText(index, v, auxKind);
    }
    return QString();
}

QString overcurrentLabelText(int p, double fullLoad)
{
    return QString::number(p) + QLatin1String("%    ") + formatPattern(fullLoad * p / 100.0, QStringLiteral("##0.0"))
        + QLatin1Char('A');
}

QString auxLowText(int kind) { return QStringLiteral("0") + auxUnit(kind); }

QString auxHighText(int kind) { return QStringLiteral("1000") + auxUnit(kind); }

} // namespace rdx
