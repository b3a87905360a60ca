/*
 * Builds the header and data rows of a recording, one data row per poll, from a single column
 * table. Each table entry pairs a caption and unit with the display item whose current text fills
 * that column. Both functions walk the same table, so the header and every row stay aligned column
 * for column, with the PC time always first. recordHeader reads the display only to name the
 * voltage kind. recordRow copies each item's text as shown, and the caller passes in the target
 * speed.
 */
#include "monitor/recordcolumns.h"

#include <QString>
#include <optional>

namespace rdx::monitor {

namespace {

using namespace displayitems;

// No item: the target speed kept by the status decode.
struct RecordColumn {
    const char *caption;
    const char *unit;
    // Empty only for the target speed column. For that column recordRow writes the number the
    // caller passes instead of a display text.
    std::optional<DisplayId> item;
};

// The order of this table is the column order of both the header and every row, so adding, moving
// or removing an entry changes both together.
const RecordColumn kColumns[] = {
    {"Aux. Sensor1", "\u00B0C", Label16_0},
    {"Aux. Sensor2", "V", Label16_2},
    {"Target Throttle", "%", Label16_3},
    {"Throttle 1", "%", Label16_4},
    {"Throttle Opening2", "%", Label16_5},
    {"Generator voltage 1", "V", GENS_ULN_Label_0},
    {"Generator voltage 2", "V", GENS_ULN_Label_1},
    {"Generator voltage 3", "V", GENS_ULN_Label_2},
    {"Frequency", "Hz", GENS_Freq_Label},
    {"I1", "A", Load_I_Label_0},
    {"I2", "A", Load_I_Label_1},
    {"I3", "A", Load_I_Label_2},
    {"Temperature", "\u00B0C", Wt_Label},
    {"Oil Pressure", "kPa", Op_Label},
    {"Fuel level", "%", BA1_Label},
    {"Tachometer", "rpm", Speed_Label},
    {"Target speed", "rpm", std::nullopt},
    {"Battery Volt", "V", Bat_Label},
    {"D+ Volt", "V", D_Label},
    {"Active Power", "kW", Load_Power_Label},
    {"Blind power", "kVar", BPower_Label},
    {"Apparent Power", "kVA", VAPower_Label},
    {"Power Factor", "", PowerF_Label},
    {"Maintenance time(h:m)", "", Label15},
    {"Module state", "", StateDelay_Label},
    {"Generator Run Time", "h:m:s", GRunTime_Label},
    {"Number of starts", "", Run_Label_1},
    {"Generator Energy", "kWh", GEnergy_Label},
    {"Software version", "", ModInf_Ver_Label},
};

} // namespace

QStringList recordHeader(const DisplayState &display)
{
    // When this header text is empty, the voltage captions get no suffix. For example, with kind
    // "L-N" the caption is "Generator voltage 1 (L-N) [V]"; with an empty kind it is "Generator
    // voltage 1 [V]".
    const QString kind = display.item(kLineKindHeaders[1]).text;
    QStringList header = {QStringLiteral("PC time")};
    for (const RecordColumn &c : kColumns) {
        QString caption = QString::fromUtf8(c.caption);
        if (caption.startsWith(QLatin1String("Generator voltage")) && !kind.isEmpty())
            caption += QStringLiteral(" (%1)").arg(kind);
        const QString unit = QString::fromUtf8(c.unit);
        // A column with no unit, such as power factor, number of starts or software version, keeps
        // its bare caption without empty brackets.
        header.append(unit.isEmpty() ? caption : caption + QStringLiteral(" [%1]").arg(unit));
    }
    return header;
}

QStringList recordRow(const DisplayState &display, qint16 targetSpeed, const QDateTime &now)
{
    QStringList row = {now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
    for (const RecordColumn &c : kColumns)
        row.append(c.item ? display.item(*c.item).text : QString::number(targetSpeed));
    return row;
}

} // namespace rdx::monitor
