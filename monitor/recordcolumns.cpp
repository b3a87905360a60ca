#include "monitor/recordcolumns.h"

#include <QString>

namespace rdx::monitor {

namespace {

// item == nullptr: the target speed kept by the status decode.
struct RecordColumn {
    const char *caption;
    const char *unit;
    const char *item;
};

const RecordColumn kColumns[] = {
    {"Aux. Sensor1", "\u00B0C", "Label16(0)"},
    {"Aux. Sensor2", "V", "Label16(2)"},
    {"Target Throttle", "%", "Label16(3)"},
    {"Throttle 1", "%", "Label16(4)"},
    {"Throttle Opening2", "%", "Label16(5)"},
    {"Generator voltage 1", "V", "GENS_ULN_Label(0)"},
    {"Generator voltage 2", "V", "GENS_ULN_Label(1)"},
    {"Generator voltage 3", "V", "GENS_ULN_Label(2)"},
    {"Frequency", "Hz", "GENS_Freq_Label"},
    {"I1", "A", "Load_I_Label(0)"},
    {"I2", "A", "Load_I_Label(1)"},
    {"I3", "A", "Load_I_Label(2)"},
    {"Temperature", "\u00B0C", "Wt_Label"},
    {"Oil Pressure", "kPa", "Op_Label"},
    {"Fuel level", "%", "BA1_Label"},
    {"Tachometer", "rpm", "Speed_Label"},
    {"Target speed", "rpm", nullptr},
    {"Battery Volt", "V", "Bat_Label"},
    {"D+ Volt", "V", "D_Label"},
    {"Active Power", "kW", "Load_Power_Label"},
    {"Blind power", "kVar", "BPower_Label"},
    {"Apparent Power", "kVA", "VAPower_Label"},
    {"Power Factor", "", "PowerF_Label"},
    {"Maintenance time(h:m)", "", "Label15"},
    {"Module state", "", "StateDelay_Label"},
    {"Generator Run Time", "h:m:s", "GRunTime_Label"},
    {"Number of starts", "", "Run_Label(1)"},
    {"Generator Energy", "kWh", "GEnergy_Label"},
    {"Software version", "", "ModInf_Ver_Label"},
};

} // namespace

QStringList recordHeader(const DisplayState &display)
{
    const QString kind = display.item(QStringLiteral("Test_LN_Label(1)")).text;
    QStringList header = {QStringLiteral("PC time")};
    for (const RecordColumn &c : kColumns) {
        QString caption = QString::fromUtf8(c.caption);
        if (caption.startsWith(QLatin1String("Generator voltage")) && !kind.isEmpty())
            caption += QStringLiteral(" (%1)").arg(kind);
        const QString unit = QString::fromUtf8(c.unit);
        header.append(unit.isEmpty() ? caption : caption + QStringLiteral(" [%1]").arg(unit));
    }
    return header;
}

QStringList recordRow(const DisplayState &display, qint16 targetSpeed, const QDateTime &now)
{
    QStringList row = {now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
    for (const RecordColumn &c : kColumns)
        row.append(c.item ? display.item(QLatin1String(c.item)).text : QString::number(targetSpeed));
    return row;
}

} // namespace rdx::monitor
