/*
 * Builds the value-label texts of the scroll bars from the value rule of their row, the auxiliary
 * sensor kind and, for overcurrent, the full load. formatPattern does the patterned rounding, and
 * auxUnit supplies the unit that follows an auxiliary value.
 */
#include "config/displayrules.h"

#include "common/numbers.h"

#include <QChar>
#include <cmath>

namespace rdx {

namespace {

// Unit by auxiliary sensor kind index: 1 gives degrees Celsius, 2 gives kPa and 3 gives percent; 0
// and any other index give no unit.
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

} // namespace

QString valueLabelText(const ValueRule &rule, int v, int auxKind)
{
    switch (rule.kind) {
    case RuleKind::Number: {
        const QString unit = QString::fromLatin1(rule.unit);
        // Without a pattern the divisor is not applied.
        if (!rule.pattern)
            return QString::number(v) + unit;
        return formatPattern(double(v) / rule.divisor, QString::fromLatin1(rule.pattern)) + unit;
    }
    case RuleKind::LowOil:
        // PSI is v times 29/200 at one place: 103 gives 14.935, shown as 14.9.
        return formatPattern(v, QStringLiteral("##0")) + QLatin1String("KPa/")
            + formatPattern(double(v) / 200.0 * 29.0, QStringLiteral("##0.0")) + QLatin1String("PSI");
    case RuleKind::HighWater: {
        // Floored, not rounded: 81 gives 177.8, shown as 177.
        const double fahrenheit = std::floor(double(v) * 9.0 / 5.0 + 32.0);
        return QString::number(v) + QChar(0x00B0) + QLatin1String("C/") + QString::number(qint64(fahrenheit))
            + QChar(0x00B0) + QLatin1Char('F');
    }
    case RuleKind::Aux:
        // "Not Used": the labels show the fixed bounds of the unused bars.
        if (auxKind == 0)
            return QString::fromLatin1(rule.idleText);
        return formatPattern(v, QString::fromLatin1(rule.pattern)) + auxUnit(auxKind);
    case RuleKind::None:
    case RuleKind::Overcurrent:
        break;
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
