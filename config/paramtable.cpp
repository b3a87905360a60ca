// The parameter table. Rows that carry a register come first, in register
// order (the order the decoder and both encoders visit them); the controls
// no register carries but whose rules the editor needs follow. Ranges and
// initial values are the design-time state of the controls: the voltage bars
// get their final maximum from ConfigModel::applyWindowLoadSettings().
#include "config/paramtable.h"

#include <QCoreApplication>
#include <QHash>

namespace rdx {

namespace {

using K = ControlKind;
using E = Encoding;

constexpr ParamDef bar(const char *name, int min, int max, int initial, int page, int reg, const char *caption,
    const char *label, bool hidden = false, const char *low = nullptr, const char *high = nullptr)
{
    return ParamDef{name, K::ScrollBar, min, max, initial, page, reg, reg < 0 ? E::None : E::Value, caption, label,
        nullptr, hidden, low, high};
}

constexpr ParamDef list(const char *name, int reg, const char *caption)
{
    // Lists start empty; their range is their entry count.
    return ParamDef{name, K::List, 0, -1, -1, 1, reg, E::Value, caption, nullptr, nullptr, false};
}

constexpr ParamDef check(const char *name, int initial, int reg, Encoding enc, const char *caption)
{
    return ParamDef{name, K::Check, 0, 1, initial, 1, reg, enc, caption, nullptr, nullptr, false};
}

constexpr ParamDef option(const char *name, int initial, int reg, const char *caption)
{
    return ParamDef{name, K::Option, 0, 1, initial, 1, reg, E::Code, caption, nullptr, nullptr, false};
}

// min/max of a text box are the bounds its text is held to when the user
// leaves it; a max of -1 means "the maximum its spin control has then".
constexpr ParamDef box(
    const char *name, int min, int max, int initial, int reg, Encoding enc, const char *caption, const char *spin)
{
    return ParamDef{name, K::TextBox, min, max, initial, 1, reg, enc, caption, nullptr, spin, false};
}

constexpr ParamDef updown(
    const char *name, int min, int max, int initial, int step, int reg, const char *caption, const char *textBox)
{
    return ParamDef{
        name, K::UpDown, min, max, initial, step, reg, reg < 0 ? E::None : E::Value, caption, nullptr, textBox, false};
}

constexpr ParamDef curve(const char *name, int reg)
{
    return ParamDef{name, K::TextBox, 0, 0, 0, 0, reg, E::Curve, nullptr, nullptr, nullptr, false};
}

// The oil pressure sender list shares its English caption with a check box.
struct Noop3 {
    const char *source;
    const char *comment;
};
constexpr Noop3 oilSenderCaption = QT_TRANSLATE_NOOP3("Param", "Oil pressure", "sender type");

QList<ParamDef> buildTable()
{
    QList<ParamDef> t = {
        bar("HScroll3(1)", 0, 6000, 1500, 1, 256, QT_TRANSLATE_NOOP("Param", "Rated Speed"), "Label2(48)"),
        bar("HScroll3(2)", 0, 6000, 900, 1, 257, QT_TRANSLATE_NOOP("Param", "Idle Speed"), "Label2(51)"),
        bar("HScroll3(3)", 0, 6000, 10, 1, 258, QT_TRANSLATE_NOOP("Param", "Idle Slope"), "Label2(52)"),
        bar("HScroll3(4)", 1, 1000, 500, 50, 259, QT_TRANSLATE_NOOP("Param", "Idle Gain"), "Label2(53)"),
        bar("HScroll3(5)", 0, 100, 0, 10, 260, QT_TRANSLATE_NOOP("Param", "Crank Angle"), "Label2(54)"),
        bar("HScroll3(6)", 0, 100, 0, 10, 261, QT_TRANSLATE_NOOP("Param", "Crank Disc. Angle"), "Label2(55)"),
        bar("Start_Timers_HScroll(2)", 0, 3600, 1, 60, 262, QT_TRANSLATE_NOOP("Param", "Start Delay"),
            "Start_Timers(2)"),
        bar("Load_Timers_HScroll(0)", 0, 3600, 1, 60, 263, QT_TRANSLATE_NOOP("Param", "Stop Delay"), "Load_Timers(0)"),
        box("StartNum_Text", 1, 9, 3, 264, E::Text, QT_TRANSLATE_NOOP("Param", "Number of start attempts"), "UpDown2"),
        bar("Start_Timers_HScroll(3)", 0, 300, 0, 60, 265, QT_TRANSLATE_NOOP("Param", "Preheat Time"),
            "Start_Timers(3)"),
        bar("Start_Timers_HScroll(4)", 3, 60, 5, 1, 266, QT_TRANSLATE_NOOP("Param", "Cranking Delay"),
            "Start_Timers(4)"),
        bar("Start_Timers_HScroll(5)", 3, 60, 10, 10, 267, QT_TRANSLATE_NOOP("Param", "Crank rest time"),
            "Start_Timers(5)"),
        bar("Start_Timers_HScroll(6)", 1, 60, 10, 10, 268, QT_TRANSLATE_NOOP("Param", "Safety on delay"),
            "Start_Timers(6)"),
        bar("Start_Timers_HScroll(7)", 0, 3600, 5, 60, 269, QT_TRANSLATE_NOOP("Param", "Start Idle Delay"),
            "Start_Timers(7)"),
        bar("Start_Timers_HScroll(8)", 0, 3600, 10, 60, 270, QT_TRANSLATE_NOOP("Param", "Warm Up Delay"),
            "Start_Timers(8)"),
        bar("Load_Timers_HScroll(1)", 3, 3600, 10, 60, 271, QT_TRANSLATE_NOOP("Param", "Cooling Delay"),
            "Load_Timers(1)"),
        bar("Load_Timers_HScroll(2)", 0, 3600, 0, 60, 272, QT_TRANSLATE_NOOP("Param", "Stop Idle Delay"),
            "Load_Timers(2)"),
        bar("Load_Timers_HScroll(3)", 0, 120, 20, 10, 273, QT_TRANSLATE_NOOP("Param", "ETS solenoid hold time"),
            "Load_Timers(3)"),
        bar("Load_Timers_HScroll(4)", 0, 120, 0, 10, 274, QT_TRANSLATE_NOOP("Param", "Fail to stop delay"),
            "Load_Timers(4)"),
        bar("Load_Timers_HScroll(9)", 0, 100, 30, 1, 275, QT_TRANSLATE_NOOP("Param", "Breaker Close Pulse"),
            "Load_Timers(9)"),
        box("Magnetic_pickup", 10, 500, 118, 276, E::Text, QT_TRANSLATE_NOOP("Param", "Magnetic pickup"), "UpDown3"),
        box("Generator", 2, 64, 4, 277, E::Code, QT_TRANSLATE_NOOP("Param", "Generator"), "UpDown1"),
        bar("Load_Timers_HScroll(5)", 0, 200, 100, 1, 278, QT_TRANSLATE_NOOP("Param", "Gens transient Delay"),
            "Load_Timers(5)"),
        bar("Gens_OV_HScroll", 30, 620, 264, 50, 279, QT_TRANSLATE_NOOP("Param", "Generator Over Volts"),
            "Gens_OV_Label", false, nullptr, "ADJ_Label(39)"),
        bar("Gens_LV_HScroll", 30, 620, 196, 50, 280, QT_TRANSLATE_NOOP("Param", "Generator Under Volts"),
            "Gens_LV_Label", false, nullptr, "ADJ_Label(40)"),
        bar("Gen_LS_Hscroll", 0, 6000, 1200, 100, 281, QT_TRANSLATE_NOOP("Param", "Engine Under Speed"),
            "Gen_LS_Label"),
        bar("Gen_OS_Hscroll", 0, 6000, 1710, 100, 282, QT_TRANSLATE_NOOP("Param", "Engine Over Speed"), "Gen_OS_Label"),
        bar("Gens_LF_HScroll", 0, 750, 475, 100, 283, QT_TRANSLATE_NOOP("Param", "Generator Under Frequency"),
            "Gens_LF_Label"),
        bar("Gens_OF_HScroll", 0, 750, 570, 100, 284, QT_TRANSLATE_NOOP("Param", "Generator Over Frequency"),
            "Gens_OF_Label"),
        bar("High_Water_HScroll", 80, 140, 98, 10, 285, QT_TRANSLATE_NOOP("Param", "High Temperature"),
            "High_Water_Label", false, "ADJ_Label(118)", "ADJ_Label(121)"),
        bar("Low_Oil_Hscroll", 0, 400, 400, 10, 286, QT_TRANSLATE_NOOP("Param", "Low Oil pressure"), "Low_Oil_Label"),
        bar("Low_Fuel_HScroll", 0, 100, 40, 10, 287, QT_TRANSLATE_NOOP("Param", "Low Fuel level"), "Low_Fuel_Label"),
        bar("Load_Timers_HScroll(6)", 0, 200, 50, 1, 288, QT_TRANSLATE_NOOP("Param", "Speed lose Delay"),
            "Load_Timers(6)"),
        bar("HScroll2", 0, 100, 80, 10, 289, QT_TRANSLATE_NOOP("Param", "Fuel pump off"), "Label12"),
        list("Combo1(0)", 290, nullptr),
        list("Combo1(1)", 291, nullptr),
        list("Combo1(2)", 292, nullptr),
        list("Combo1(3)", 293, nullptr),
        list("Combo1(4)", 294, nullptr),
        bar("Charge_Volt_HScroll", 0, 300, 60, 10, 295, QT_TRANSLATE_NOOP("Param", "Charge alternator failure"),
            "Charge_Volt_Label"),
        bar("Bat_OV_HScroll", 120, 400, 330, 10, 296, QT_TRANSLATE_NOOP("Param", "Battery Over Voltage"),
            "Bat_OV_Label"),
        bar("Bat_LV_HScroll", 40, 300, 80, 10, 297, QT_TRANSLATE_NOOP("Param", "Battery Under Voltage"),
            "Bat_LV_Label"),
        bar("HScroll1", 0, 100, 25, 10, 298, QT_TRANSLATE_NOOP("Param", "Fuel pump on"), "Label10"),
        list("Combo2(0)", 299, QT_TRANSLATE_NOOP("Param", "Open the temperature sensors")),
        list("Combo2(1)", 300, QT_TRANSLATE_NOOP("Param", "Open the oil pressure sensors")),
        box("CT_Prinary_Text", 5, -1, 500, 302, E::Text, QT_TRANSLATE_NOOP("Param", "CT primary (L1,L2,L3)"),
            "CT_Prinary_UpDown"),
        box("Gen_FullLoad_Text", 5, -1, 500, 303, E::Text, QT_TRANSLATE_NOOP("Param", "Generator full load rating"),
            "Gen_FullLoad_UpDown"),
        bar("OICurrent_Trip", 50, 130, 50, 1, 304, QT_TRANSLATE_NOOP("Param", "Percentage overcurrent"),
            "OICurrent_Trip_Label"),
        bar("Load_Timers_HScroll(7)", 0, 3600, 1296, 1, 305, QT_TRANSLATE_NOOP("Param", "Overcurrent Delay"),
            "Load_Timers(7)"),
        updown("UpDown14(5)", 0, 5000, 0, 1, 306, QT_TRANSLATE_NOOP("Param", "Next Maintenance Time"), "RunText(5)"),
        list("Combo3", 307, QT_TRANSLATE_NOOP("Param", "Maintenance Action")),
        list("Edit_Out_Combo(0)", 308, nullptr),
        list("Edit_Out_Combo(1)", 309, nullptr),
        list("Edit_Out_Combo(2)", 310, nullptr),
        list("Edit_Out_Combo(3)", 311, nullptr),
        list("Edit_DIn_Combo(0)", 314, nullptr),
        bar("Analog_Timers_HScroll(0)", 0, 200, 20, 1, 315, QT_TRANSLATE_NOOP("Param", "Delay"), "Analog_Delay(0)"),
        list("Edit_DIn_Combo(1)", 316, nullptr),
        bar("Analog_Timers_HScroll(1)", 0, 200, 20, 1, 317, QT_TRANSLATE_NOOP("Param", "Delay"), "Analog_Delay(1)"),
        list("Edit_DIn_Combo(2)", 318, nullptr),
        bar("Analog_Timers_HScroll(2)", 0, 200, 20, 1, 319, QT_TRANSLATE_NOOP("Param", "Delay"), "Analog_Delay(2)"),
        list("Edit_DIn_Combo(3)", 320, nullptr),
        bar("Analog_Timers_HScroll(3)", 0, 200, 20, 1, 321, QT_TRANSLATE_NOOP("Param", "Delay"), "Analog_Delay(3)"),
        list("Edit_DIn_Combo(4)", 322, nullptr),
        bar("Analog_Timers_HScroll(4)", 0, 200, 20, 1, 323, QT_TRANSLATE_NOOP("Param", "Delay"), "Analog_Delay(4)"),
        check("Check1", 0, 324, E::Value, QT_TRANSLATE_NOOP("Param", "Inhibit WTH STOP")),
        check("Check2", 0, 325, E::Value, QT_TRANSLATE_NOOP("Param", "Inhibit OPL STOP")),
        option("Option1", 1, 326, QT_TRANSLATE_NOOP("Param", "Stop mode")),
        option("Option2", 0, 326, QT_TRANSLATE_NOOP("Param", "Manual mode")),
        option("Option3", 0, 326, QT_TRANSLATE_NOOP("Param", "Auto mode")),
        bar("Soft_Addr_HScroll(0)", 1, 254, 1, 10, 327, QT_TRANSLATE_NOOP("Param", "Current"), "Soft_ADDR_Label(0)"),
        bar("Soft_Addr_HScroll(1)", 1, 254, 1, 10, 327, QT_TRANSLATE_NOOP("Param", "Setting"), "Soft_ADDR_Label(1)"),
        list("CmbModuleLanguage", 328, QT_TRANSLATE_NOOP("Param", "Module language")),
        check("hide_Check(0)", 1, 330, E::Code, QT_TRANSLATE_NOOP("Param", "Generator frequency")),
        check("hide_Check(1)", 1, 330, E::Code, QT_TRANSLATE_NOOP("Param", "Magnetic pickup")),
        check("hide_Check(2)", 0, 330, E::Code, QT_TRANSLATE_NOOP("Param", "Oil pressure")),
        bar("Gen_MagDis", 0, 3000, 360, 1, 331, QT_TRANSLATE_NOOP("Param", "Crank disconnect on magnetic pickup"),
            "Gen_MagDis_label"),
        bar("Gen_FDis", 100, 300, 140, 1, 332, QT_TRANSLATE_NOOP("Param", "Crank disconnect on generator frequency"),
            "Gen_FDis_Label"),
        bar("Gen_OPDis", 0, 400, 200, 1, 333, QT_TRANSLATE_NOOP("Param", "Crank disconnect on oil press."),
            "Gen_OPDis_label"),
        list("Edit_Misc_ACsys_Combo", 336, QT_TRANSLATE_NOOP("Param", "AC System")),
        list("Edit_TemIn_Combo", 337, QT_TRANSLATE_NOOP("Param", "Engine temperature")),
        list("Edit_OilIn_Combo", 338, QT_TRANSLATE_NOOP("Param", "Oil pressure")),
        list("Edit_BA1In_Combo", 339, QT_TRANSLATE_NOOP("Param", "Fuel level")),
        option("Module_Option(0)", 0, 355, QT_TRANSLATE_NOOP("Param", "Auto Start Module")),
        option("Module_Option(1)", 0, 355, QT_TRANSLATE_NOOP("Param", "AMF Module")),
        list("Edit_Aux1_Combo(0)", 356, QT_TRANSLATE_NOOP("Param", "Aux. Sensor 1")),
        list("Edit_Aux1_Combo(1)", 357, nullptr),
        bar("Aux_Sensor_1_HScroll(0)", 0, 1000, 0, 10, 358, QT_TRANSLATE_NOOP("Param", "Aux. Sensor 1 High Warning"),
            "Aux_Sensor_1_Label(1)", false, "Aux_Sensor_1_Label(2)", "Aux_Sensor_1_Label(3)"),
        bar("Aux_Sensor_1_HScroll(1)", 0, 1000, 0, 10, 359, QT_TRANSLATE_NOOP("Param", "Aux. Sensor 1 High Shutdown"),
            "Aux_Sensor_1_Label(7)", false, "Aux_Sensor_1_Label(5)", "Aux_Sensor_1_Label(6)"),
        bar("Aux_Sensor_1_HScroll(2)", 0, 1000, 0, 10, 360, QT_TRANSLATE_NOOP("Param", "Aux. Sensor 1 Low Warning"),
            "Aux_Sensor_1_Label(11)", false, "Aux_Sensor_1_Label(9)", "Aux_Sensor_1_Label(10)"),
        bar("Aux_Sensor_1_HScroll(3)", 0, 1000, 0, 10, 361, QT_TRANSLATE_NOOP("Param", "Aux. Sensor 1 Low Shutdown"),
            "Aux_Sensor_1_Label(15)", false, "Aux_Sensor_1_Label(13)", "Aux_Sensor_1_Label(14)"),
        bar("HScroll3(7)", 1, 3000, 1, 1, 362, QT_TRANSLATE_NOOP("Param", "P Gain"), "Label2(56)"),
        bar("HScroll3(8)", 1, 3000, 35, 1, 363, QT_TRANSLATE_NOOP("Param", "I Gain"), "Label2(57)"),
        bar("HScroll3(9)", 1, 3000, 1, 1, 364, QT_TRANSLATE_NOOP("Param", "D Gain"), "Label2(58)"),
        bar("HScroll3(10)", 1, 1000, 300, 1, 365, QT_TRANSLATE_NOOP("Param", "Totol Gain"), "Label2(59)"),
        bar("HScroll3(11)", 1, 1000, 200, 1, 366, QT_TRANSLATE_NOOP("Param", "Window"), "Label2(60)"),
        bar("HScroll3(12)", 1000, 3000, 1100, 100, 367, QT_TRANSLATE_NOOP("Param", "Window Gain"), "Label2(61)"),
        bar("HScroll3(13)", 0, 1000, 0, 50, 368, QT_TRANSLATE_NOOP("Param", "Position Gain"), "Label2(67)"),
        bar("HScroll3(14)", 0, 100, 0, 10, 369, QT_TRANSLATE_NOOP("Param", "Compensate Gain"), "Label2(68)"),
        bar("HScroll3(0)", 1, 3000, 1000, 1, 370, QT_TRANSLATE_NOOP("Param", "P Gain"), "Label2(13)"),
        bar("HScroll3(15)", 1, 3000, 300, 1, 371, QT_TRANSLATE_NOOP("Param", "I Gain"), "Label2(18)"),
        bar("HScroll3(16)", 1, 3000, 100, 1, 372, QT_TRANSLATE_NOOP("Param", "D Gain"), "Label2(19)"),
    };
    // Curve registers: row 1 of the four sender tables, 8 resistances then 8 values each.
    static const char *const tables[4] = {"TempCurve", "OilCurve", "FuelCurve", "AuxCurve"};
    for (int r = 384; r <= 447; ++r)
        t.append(curve(tables[(r - 384) / 16], r));

    // Controls no register carries.
    t.append({
        updown("UpDown2", 1, 10, 3, 1, -1, nullptr, "StartNum_Text"),
        updown("UpDown3", 10, 300, 118, 1, -1, nullptr, "Magnetic_pickup"),
        updown("UpDown1", 2, 64, 4, 2, -1, QT_TRANSLATE_NOOP("Param", "Poles"), "Generator"),
        updown("CT_Prinary_UpDown", 5, 6000, 500, 1, -1, nullptr, "CT_Prinary_Text"),
        updown("Gen_FullLoad_UpDown", 5, 6000, 500, 1, -1, nullptr, "Gen_FullLoad_Text"),
        updown("Soft_ADDR_UpDown", 1, 254, 1, 1, -1, QT_TRANSLATE_NOOP("Param", "Module Addr"), "Soft_ADDR_TextBox"),
        box("Soft_ADDR_TextBox", 1, 254, 1, -1, E::None, QT_TRANSLATE_NOOP("Param", "Module Addr"), "Soft_ADDR_UpDown"),
        bar("Mains_OV_HScroll", 30, 620, 276, 50, -1, QT_TRANSLATE_NOOP("Param", "Mains Over Volts"), "Mains_OV_Label",
            true, nullptr, "ADJ_Label(8)"),
        bar("Mains_LV_HScroll", 30, 620, 184, 50, -1, QT_TRANSLATE_NOOP("Param", "Mains Under Volts"), "Mains_LV_Label",
            true, nullptr, "ADJ_Label(11)"),
        bar("Start_Timers_HScroll(0)", 0, 3600, 10, 60, -1, QT_TRANSLATE_NOOP("Param", "Mains Normal Delay"),
            "Start_Timers(0)", true),
        bar("Start_Timers_HScroll(1)", 0, 3600, 5, 60, -1, QT_TRANSLATE_NOOP("Param", "Mains Abnormal Delay"),
            "Start_Timers(1)", true),
        bar("Load_Timers_HScroll(8)", 0, 999, 10, 1, -1, QT_TRANSLATE_NOOP("Param", "Transfer rest Delay"),
            "Load_Timers(8)", true),
    });
    for (ParamDef &d : t) {
        if (qstrcmp(d.name, "Soft_Addr_HScroll(0)") == 0)
            d.role = RegRole::DecodeOnly;
        else if (qstrcmp(d.name, "Soft_Addr_HScroll(1)") == 0)
            d.role = RegRole::EncodeOnly;
        if (qstrcmp(d.name, "CT_Prinary_Text") == 0 || qstrcmp(d.name, "Gen_FullLoad_Text") == 0
            || qstrcmp(d.name, "Soft_ADDR_TextBox") == 0)
            d.spinFollowsBox = true;
        if (qstrcmp(d.name, "Edit_OilIn_Combo") == 0)
            d.captionComment = oilSenderCaption.comment; // not the crank-disconnect check box
    }
    return t;
}

} // namespace

const QList<ParamDef> &paramTable()
{
    static const QList<ParamDef> table = buildTable();
    return table;
}

const ParamDef *findParam(const QString &name)
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const QList<ParamDef> &t = paramTable();
        for (int i = 0; i < t.size(); ++i)
            h.insert(QString::fromLatin1(t.at(i).name), i);
        return h;
    }();
    const auto it = index.constFind(name);
    return it == index.constEnd() ? nullptr : &paramTable().at(*it);
}

QList<const ParamDef *> paramsForRegister(int reg)
{
    QList<const ParamDef *> rows;
    for (const ParamDef &d : paramTable())
        if (d.reg == reg)
            rows.append(&d);
    return rows;
}

bool isFreeRegister(int reg)
{
    static const QList<bool> freeRegs = [] {
        QList<bool> f(192, true);
        for (const ParamDef &d : paramTable())
            if (d.reg >= 256 && d.reg <= 447)
                f[d.reg - 256] = false;
        return f;
    }();
    return reg >= 256 && reg <= 447 && freeRegs.at(reg - 256);
}

QString paramCaption(const ParamDef &def)
{
    return def.caption ? QCoreApplication::translate("Param", def.caption, def.captionComment) : QString();
}

} // namespace rdx
