// The parts of the report a connected module gives: its counters, its
// measurements, state and active alarms as the supervision pages show them,
// and its calibration coefficients with what each does to its reading.
#include "monitor/calibration.h"
#include "report/htmlparts.h"
#include "report/modulesnapshot.h"

namespace rdx::report {

namespace {

using namespace displayitems;

struct Reading {
    DisplayId item;
    const char *caption;
    const char *unit;
};

// The measurements in the order of the supervision page's groups.
const Reading kGenerator[] = {
    {GENS_ULN_Label_0, "L1", "V"},
    {GENS_ULN_Label_1, "L2", "V"},
    {GENS_ULN_Label_2, "L3", "V"},
    {GENS_Freq_Label, QT_TRANSLATE_NOOP("rdx::report", "Frequency"), "Hz"},
    {Load_I_Label_0, "I1", "A"},
    {Load_I_Label_1, "I2", "A"},
    {Load_I_Label_2, "I3", "A"},
    {Load_Power_Label, QT_TRANSLATE_NOOP("rdx::report", "Active Power"), "kW"},
    {BPower_Label, QT_TRANSLATE_NOOP("rdx::report", "Blind power"), "kVar"},
    {VAPower_Label, QT_TRANSLATE_NOOP("rdx::report", "Apparent Power"), "kVA"},
    {PowerF_Label, QT_TRANSLATE_NOOP("rdx::report", "Power Factor"), ""},
};

const Reading kEngine[] = {
    {Speed_Label, QT_TRANSLATE_NOOP("rdx::report", "Tachometer"), "rpm"},
    {Wt_Label, QT_TRANSLATE_NOOP("rdx::report", "Temperature"), "°C"},
    {Op_Label, QT_TRANSLATE_NOOP("rdx::report", "Oil Pressure"), "kPa"},
    {BA1_Label, QT_TRANSLATE_NOOP("rdx::report", "Fuel level"), "%"},
    {Bat_Label, QT_TRANSLATE_NOOP("rdx::report", "Battery Volt"), "V"},
    {D_Label, QT_TRANSLATE_NOOP("rdx::report", "D+ Volt"), "V"},
    {Label16_3, QT_TRANSLATE_NOOP("rdx::report", "Target Throttle"), "%"},
    {Label16_4, QT_TRANSLATE_NOOP("rdx::report", "Throttle 1"), "%"},
    {Label16_5, QT_TRANSLATE_NOOP("rdx::report", "Throttle Opening2"), "%"},
    {Label16_0, QT_TRANSLATE_NOOP("rdx::report", "Aux. Sensor1"), "°C"},
    {Label16_2, QT_TRANSLATE_NOOP("rdx::report", "Aux. Sensor2"), "V"},
};

const Reading kCounters[] = {
    {Run_Label_0, QT_TRANSLATE_NOOP("rdx::report", "Engine Hours Run"), ""},
    {Run_Label_1, QT_TRANSLATE_NOOP("rdx::report", "Number of starts"), ""},
    {Run_Label_2, QT_TRANSLATE_NOOP("rdx::report", "Generator energy"), "kWh"},
    {Label15, QT_TRANSLATE_NOOP("rdx::report", "Maintenance time(h:m)"), ""},
};

// The mode lamps of the supervision page.
const Reading kModes[] = {
    {Test_Misc_Lamp_0, QT_TRANSLATE_NOOP("rdx::report", "Auto"), ""},
    {Test_Misc_Lamp_1, QT_TRANSLATE_NOOP("rdx::report", "Manual"), ""},
    {Test_Misc_Lamp_4, QT_TRANSLATE_NOOP("rdx::report", "Stop"), ""},
    {Test_Misc_Lamp_3, QT_TRANSLATE_NOOP("rdx::report", "Test"), ""},
};

const char *const kCalibrationRows[calibration::kRowCount] = {
    QT_TRANSLATE_NOOP("rdx::report", "Throttle 1"),
    QT_TRANSLATE_NOOP("rdx::report", "Throttle 2"),
    QT_TRANSLATE_NOOP("rdx::report", "Aux. Sensor 2"),
    "Ua",
    "Ub",
    "Uc",
    "Ia",
    "Ib",
    "Ic",
    QT_TRANSLATE_NOOP("rdx::report", "Water Temp"),
    QT_TRANSLATE_NOOP("rdx::report", "Oil pressure"),
    QT_TRANSLATE_NOOP("rdx::report", "Fuel level sender"),
    QT_TRANSLATE_NOOP("rdx::report", "Battery Volt"),
    QT_TRANSLATE_NOOP("rdx::report", "Charge Volt"),
    QT_TRANSLATE_NOOP("rdx::report", "Aux. Sensor 1"),
};

const char *const kCalibrationGroups[] = {
    QT_TRANSLATE_NOOP("rdx::report", "Gens Volt"),
    QT_TRANSLATE_NOOP("rdx::report", "Load Current"),
    QT_TRANSLATE_NOOP("rdx::report", "Engine"),
    QT_TRANSLATE_NOOP("rdx::report", "Sensors and throttle"),
};

bool lit(const DisplayItem &lamp)
{
    return lamp.background != Shade::Default && lamp.background != Shade::White && lamp.background != Shade::ButtonFace;
}

QString readingsTable(const ModuleSnapshot &m, const QString &caption, const Reading *begin, const Reading *end)
{
    QStringList rows;
    for (const Reading *r = begin; r != end; ++r)
        rows << row({tr(r->caption), m.item(r->item).text, QString::fromUtf8(r->unit)});
    return block(QStringLiteral("<h4>%1</h4>").arg(esc(caption))
        + table({tr("Reading"), tr("Value"), tr("Unit")}, rows, QStringLiteral("readings")));
}

QString listText(const QStringList &entries)
{
    return entries.isEmpty() ? tr("None") : entries.join(QStringLiteral("; "));
}

QString noModule() { return note(tr("No module was connected: this part is read from a connected module.")); }

} // namespace

QString countersBlock(const ModuleSnapshot *module)
{
    if (!module)
        return block(QStringLiteral("<h4>%1</h4>").arg(esc(tr("Counters"))) + noModule());
    return readingsTable(*module, tr("Counters"), std::begin(kCounters), std::end(kCounters));
}

QString moduleSection(const ModuleSnapshot *module)
{
    QString html = QStringLiteral("<section class=\"module\"><h1>%1</h1>\n").arg(esc(tr("Module readings")));
    if (!module)
        return html + noModule() + QStringLiteral("</section>\n");
    const ModuleSnapshot &m = *module;
    html += note(tr("Read at %1.").arg(m.takenAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));

    QStringList modes;
    for (const Reading &r : kModes)
        if (lit(m.item(r.item)))
            modes << tr(r.caption);
    QStringList banners;
    if (m.item(NORMAL_Label).visible)
        banners << tr("NORMAL");
    if (m.item(WARN_Label_1).visible)
        banners << tr("WARNING");
    if (m.item(SHUTDOWN_Label_1).visible)
        banners << tr("SHUTDOWN");
    const QStringList state = {
        row({tr("Module type"), m.item(ModInf_Type_Label).text}),
        row({tr("Software version"), m.item(ModInf_Ver_Label).text}),
        row({tr("Module runing state"), m.item(StateDelay_Label).text}),
        row({tr("Mode"), listText(modes)}),
        row({tr("Indication"), listText(banners)}),
        row({tr("Common alarm"), lit(m.item(Test_Misc_Lamp_5)) ? tr("On") : tr("Off")}),
        row({tr("Generator state"), listText(m.item(GENS_State_List).entries)}),
    };
    html += block(QStringLiteral("<h4>%1</h4>").arg(esc(tr("State")))
        + table({tr("Item"), tr("Value")}, state, QStringLiteral("state")));

    QStringList alarms;
    for (const QString &e : m.item(SHUTDOWN_List).entries)
        alarms << row({tr("Shutdown"), e});
    for (const QString &e : m.item(WARN_List).entries)
        alarms << row({tr("Warning"), e});
    html += block(QStringLiteral("<h4>%1</h4>").arg(esc(tr("Active alarms")))
        + (alarms.isEmpty() ? note(tr("None")) : table({tr("Kind"), tr("Alarm")}, alarms, QStringLiteral("alarms"))));

    const QString kind = m.item(kLineKindHeaders[1]).text;
    html += readingsTable(m, kind.isEmpty() ? tr("Generator") : tr("Generator (%1)").arg(kind), std::begin(kGenerator),
        std::end(kGenerator));
    html += readingsTable(m, tr("Engine"), std::begin(kEngine), std::end(kEngine));
    return html + QStringLiteral("</section>\n");
}

QString calibrationSection(const ModuleSnapshot *module)
{
    QString html = QStringLiteral("<section class=\"calibration\"><h1>%1</h1>\n").arg(esc(tr("Calibration")));
    html += note(tr("A gain coefficient multiplies the reading by coefficient / 1000 (1000: no correction); an offset "
                    "coefficient adds its value in register units (0: no correction)."));
    const bool known = module && module->coefficientsRead;
    if (!known)
        html += note(module ? tr("The module did not answer the read of its coefficients.")
                            : tr("No module was connected: the coefficients are read from a connected module."));
    for (int g = calibration::kFirstGroup; g <= calibration::kLastGroup; ++g) {
        QStringList rows;
        for (int k : calibration::groupRows(g)) {
            const calibration::Row &r = calibration::row(k);
            const bool ratio = r.kind == calibration::Kind::Ratio;
            QString value = QStringLiteral("—"), meaning = ratio ? tr("gain") : tr("offset");
            QString reading;
            if (known) {
                const int K = module->coefficients[std::size_t(k)];
                value = QString::number(K);
                const double percent = (K - calibration::kRatioNeutral) / 10.0;
                meaning = ratio
                    ? tr("gain %1 (%2%3 %)")
                          .arg(QString::number(K / 1000.0, 'f', 3), percent > 0 ? QStringLiteral("+") : QString(),
                              QString::number(percent, 'f', 1))
                    : tr("offset %1%2 (%3%4 on the reading)")
                          .arg(K > 0 ? QStringLiteral("+") : QString())
                          .arg(K)
                          .arg(K > 0 ? QStringLiteral("+") : QString(), QString::number(double(K) / r.scale, 'f', 1));
                reading = module->item(DisplayId(int(DisplayId::LblAdjDis_0) + k)).text;
            }
            rows << row({tr(kCalibrationRows[k]), QString::number(r.coefficientRegister), value, meaning, reading});
        }
        html += block(QStringLiteral("<h4>%1</h4>").arg(esc(tr(kCalibrationGroups[g - 1])))
            + table({tr("Measurement"), tr("Register"), tr("Coefficient"), tr("Meaning"), tr("Reading")}, rows,
                QStringLiteral("coefficients")));
    }
    return html + QStringLiteral("</section>\n");
}

} // namespace rdx::report
