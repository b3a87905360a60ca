#include "monitor/measurementdecode.h"

#include "common/numbers.h"
#include "monitor/statustables.h"

namespace rdx::monitor {

namespace {

using namespace displayitems;

bool holds(const QByteArray &answer, int count) { return answer.size() >= 3 + 2 * count; }

// Row k (1 or 2) of the generator voltages: value, frame, unit label.
void showVoltageRow(DisplayState &display, int k, bool visible)
{
    const VoltageRow &row = kSwitchedVoltageRows[std::size_t(k - 1)];
    display.setVisible(row.value, visible);
    display.setVisible(row.frame, visible);
    display.setVisible(row.unit, visible);
}

QString tableText(std::span<const Text> table, int code)
{
    return code >= 0 && code < int(table.size()) ? translated(table[code]) : QString();
}

QString seconds() { return translated(QT_TRANSLATE_NOOP3("Monitor", "s", "seconds")); }

QString withTimer(const QString &text, int value, const QString &gap = QStringLiteral("  "))
{
    return text + gap + formatPattern(value, QStringLiteral("####0")) + QStringLiteral("  ") + seconds();
}

QString counter(qint64 high, qint64 low)
{
    return formatPattern(double(high * 10000 + low), QStringLiteral("##########0"));
}

} // namespace

quint16 answerRegister(const QByteArray &answer, int start, int reg)
{
    const int at = 3 + 2 * (reg - start);
    if (at < 3 || at + 1 >= answer.size())
        return 0;
    return quint16(quint8(answer.at(at)) << 8 | quint8(answer.at(at + 1)));
}

QString outConfig(int outVal) { return tableText(outputFunctionTexts(), outVal); }
QString Display_InputConfig(int InVal) { return tableText(inputFunctionTexts(), InVal); }

int Set_Display_Caption(const QByteArray &answer, DisplayState &display)
{
    if (!holds(answer, kCaptionBlockCount))
        return -1;
    auto low = [&](int reg) { return answerRegister(answer, kCaptionBlockStart, reg) & 0xFF; };

    for (int n = 1; n <= 4; ++n)
        display.setText(kOutputCaptions[std::size_t(n - 1)], outConfig(low(307 + n)));
    for (int n = 1; n <= 5; ++n)
        display.setText(kInputCaptions[std::size_t(n - 1)], Display_InputConfig(low(312 + 2 * n)));

    const QString ll = QLatin1String(kLineToLine), ln = QLatin1String(kLineToNeutral);
    const int acSystem = low(336);
    switch (acSystem) {
    case 0: // 3 phase, 4 wire
        showVoltageRow(display, 1, true);
        showVoltageRow(display, 2, true);
        display.setVisible(kLineKindButtons[1], true);
        break;
    case 1: // 2 phase, 3 wire: the second value only as a phase-to-neutral voltage
        showVoltageRow(display, 1, display.item(kLineKindHeaders[0]).text == ln);
        showVoltageRow(display, 2, false);
        display.setEnabled(kLineKindButtons[1], true);
        break;
    case 2: // single phase, 2 wire: one phase-to-neutral voltage, no switch
        display.setEnabled(kLineKindButtons[0], false);
        display.setEnabled(kLineKindButtons[1], false);
        display.setText(kLineKindButtons[0], ll);
        display.setText(kLineKindButtons[1], ll);
        display.setText(kLineKindHeaders[0], ln);
        display.setText(kLineKindHeaders[1], ln);
        showVoltageRow(display, 1, false);
        showVoltageRow(display, 2, false);
        break;
    case 3: // 3 phase, 3 wire: phase-to-phase voltages only
        display.setText(kLineKindButtons[0], ln);
        display.setText(kLineKindHeaders[0], ll);
        showVoltageRow(display, 1, true);
        showVoltageRow(display, 2, true);
        display.setVisible(kLineKindButtons[1], false);
        display.setText(kLineKindButtons[1], ln);
        display.setText(kLineKindHeaders[1], ll);
        break;
    default:
        break;
    }
    return acSystem;
}

std::optional<QString> moduleStateText(int g, int P, int m, int D, int t)
{
    switch (m) {
    case 0:
        return withTimer(translated(QT_TRANSLATE_NOOP3("Monitor", "Start delay", "module state")), D);
    case 1:
        return withTimer(translated(QT_TRANSLATE_NOOP3("Monitor", "Stop delay", "module state")), D);
    case 2:
        break;
    default:
        return std::nullopt;
    }
    if (t == 1)
        return withTimer(translated(QT_TRANSLATE_NOOP3("Monitor", "Transfer rest", "module state")), D);
    if (t != 0)
        return std::nullopt;
    const auto rows = gensStateRows();
    if (g < 0 || g >= int(rows.size()))
        return QString();
    const GensStateRow &row = rows[g];
    const QString text = translated(row.text);
    if (!row.withTimer)
        return text;
    // "Wait stop" joins its timer with one blank.
    return withTimer(text, P, g == 13 ? QStringLiteral(" ") : QStringLiteral("  "));
}

StatusDecode Set_Display_Value(const QByteArray &answer, DisplayState &display)
{
    StatusDecode result;
    if (!holds(answer, kStatusBlockCount))
        return result;
    auto reg = [&](int r) { return answerRegister(answer, 0, r); };

    // Measurements; the voltage rows follow the L-L / L-N switch, whose
    // caption names the kind not shown.
    const bool showLineToNeutral = display.item(kLineKindButtons[1]).text == QLatin1String(kLineToLine);
    for (const MeasurementRow &row : measurementRows()) {
        const int r = row.llReg >= 0 && !showLineToNeutral ? row.llReg : row.reg;
        display.setText(row.item, formatPattern(double(reg(r)) / row.divisor, QLatin1String(row.pattern)));
    }
    display.setText(Label15,
        formatPattern(reg(30), QStringLiteral("###0")) + QLatin1Char(':')
            + formatPattern(reg(31), QStringLiteral("#0")));

    result.targetSpeed = qint16(reg(32));

    if (const auto state = moduleStateText(reg(34) & 0xFF, reg(35), reg(36) & 0xFF, reg(37), reg(38) & 0xFF))
        display.setText(StateDelay_Label, *state);

    const QString runTime = counter(reg(42), reg(43)) + QLatin1Char(':') + formatPattern(reg(44), QStringLiteral("00"))
        + QLatin1Char(':') + formatPattern(reg(45), QStringLiteral("00"));
    display.setText(GRunTime_Label, runTime);
    display.setText(kRunReadings[0], runTime);
    display.setText(kRunReadings[1], counter(reg(46), reg(47)));
    const QString energy = counter(reg(48), reg(49));
    display.setText(GEnergy_Label, energy);
    display.setText(kRunReadings[2], energy);

    display.setText(ModInf_Ver_Label, QStringLiteral("Version ") + softwareVersionText(reg(50)));
    result.decoded = true;
    return result;
}

QString softwareVersionText(quint16 tenths) { return formatPattern(tenths / 10.0, QStringLiteral("####0.0")); }

void switchLineKind(DisplayState &display, int index)
{
    const QString ll = QLatin1String(kLineToLine), ln = QLatin1String(kLineToNeutral);
    if (index < 0 || index >= int(kLineKindButtons.size()))
        return;
    const DisplayId button = kLineKindButtons[std::size_t(index)];
    const bool wasLineToLine = display.item(button).text == ll;
    display.setText(button, wasLineToLine ? ln : ll);
    display.setText(kLineKindHeaders[std::size_t(index)], wasLineToLine ? ll : ln);
}

} // namespace rdx::monitor
