// The parameter table. Rows that carry a register come first, in register
// order (the order the decoder and both encoders visit them); the controls
// no register carries but whose rules the editor needs follow. Ranges and
// initial values are the design-time state of the controls: the voltage bars
// get their final maximum from ConfigModel::applyWindowLoadSettings().
// Factory defaults are applied in table order, which is register order; the
// module address is applied after them by the model.
#include "config/paramtable.h"

#include "config/labelnames.h"
#include "config/registers.h"

#include <QCoreApplication>
#include <QHash>
#include <array>

namespace rdx {

namespace {

using K = ControlKind;
using E = Encoding;
using P = Param;

// Builds a scroll-bar row. The encoding follows from the register: reg < 0 gives None and any
// other register gives Value, so the unregistered Mains and transfer bars at the table's end need
// no encoding argument. label, low and high are the objectNames of the labels beside the bar. Only
// those unregistered bars pass hidden as true.
constexpr ParamDef bar(Param id, int min, int max, int initial, int page, int reg, const char *caption,
    const char *label, bool hidden = false, const char *low = nullptr, const char *high = nullptr)
{
    // page fills the slot that updown() fills with its step and the list, check, option and box
    // builders fill with 1.
    ParamDef d{id, paramName(id), K::ScrollBar, min, max, initial, page, reg, reg < 0 ? E::None : E::Value, caption};
    d.valueLabel = label;
    d.hidden = hidden;
    d.lowLabel = low;
    d.highLabel = high;
    return d;
}

// entries picks which list fills the control. The step slot is 1 and the encoding is always Value,
// and every list row in the table names a register.
constexpr ParamDef list(Param id, ListId entries, int reg, const char *caption)
{
    // Lists start empty; their range is their entry count.
    ParamDef d{id, paramName(id), K::List, 0, -1, -1, 1, reg, E::Value, caption};
    d.list = entries;
    return d;
}

// Check boxes range over 0..1. Unlike option(), the caller picks the encoding, although every
// check row in the table passes E::Value.
constexpr ParamDef check(Param id, int initial, int reg, Encoding enc, const char *caption)
{
    return ParamDef{id, paramName(id), K::Check, 0, 1, initial, 1, reg, enc, caption};
}

// Options range over 0..1 and always encode as Value. Several options share one register: Option1
// to Option3 all name 326 and both Module_Option rows name 355, and each group carries its own
// codec through coded().
constexpr ParamDef option(Param id, int initial, int reg, const char *caption)
{
    return ParamDef{id, paramName(id), K::Option, 0, 1, initial, 1, reg, E::Value, caption};
}

// min/max of a text box are the bounds its text is held to when the user
// leaves it; a max of -1 means "the maximum its spin control has then".
constexpr ParamDef box(Param id, int min, int max, int initial, int reg, Encoding enc, const char *caption, Param spin)
{
    // Text boxes step by 1, and the caller picks the encoding: E::Text for the start-count, pickup
    // and two current boxes, E::Value for Generator, and E::None for the unregistered address box.
    ParamDef d{id, paramName(id), K::TextBox, min, max, initial, 1, reg, enc, caption};
    // partner names the spin control paired with the box, and the spin's row names the box back;
    // for example StartNum_Text names UpDown2 and UpDown2 names StartNum_Text.
    d.partner = spin;
    return d;
}

// Builds an up-down paired with a text box. As in bar(), reg < 0 gives no encoding, and every row
// built by this overload passes -1 as its register.
constexpr ParamDef updown(
    Param id, int min, int max, int initial, int step, int reg, const char *caption, Param textBox)
{
    ParamDef d{id, paramName(id), K::UpDown, min, max, initial, step, reg, reg < 0 ? E::None : E::Value, caption};
    d.partner = textBox;
    return d;
}

// An up-down whose number is shown in a display box instead of a text box.
constexpr ParamDef updown(
    Param id, int min, int max, int initial, int step, int reg, const char *caption, QLatin1String displayBox)
{
    ParamDef d{id, paramName(id), K::UpDown, min, max, initial, step, reg, reg < 0 ? E::None : E::Value, caption};
    // Only the character pointer of the label name is stored, so the name passed must stay alive
    // as long as the table; the one caller passes labels::MaintenanceHours.
    d.displayBox = displayBox.data();
    return d;
}

// Returns a copy of the row with its register role set. The two address bars both name register
// 327; one is marked DecodeOnly and the other EncodeOnly.
constexpr ParamDef role(ParamDef d, RegRole r)
{
    d.role = r;
    return d;
}

// Returns a copy with spinFollowsBox set. It is applied only to CT_Prinary_Text, Gen_FullLoad_Text
// and Soft_ADDR_TextBox, and the first two of these also have a max of -1.
constexpr ParamDef spinFollowsBox(ParamDef d)
{
    d.spinFollowsBox = true;
    return d;
}

// Value-label rules.
constexpr ValueRule plain(const char *unit) { return {RuleKind::Number, 1, nullptr, unit}; }
// tenths() and patterned() both build a Number rule with a pattern and differ only in the second
// field, which is 10 here and 1 in patterned() and plain().
constexpr ValueRule tenths(const char *pattern, const char *unit) { return {RuleKind::Number, 10, pattern, unit}; }
constexpr ValueRule patterned(const char *pattern, const char *unit) { return {RuleKind::Number, 1, pattern, unit}; }
// Aux rules carry a fixed pattern, an empty unit and an idle text. The warning bars pass "1000"
// and the shutdown bars pass "0".
constexpr ValueRule aux(const char *idle) { return {RuleKind::Aux, 1, "##0", "", idle}; }
// These rules are named only by their kind, and their other fields keep the defaults of ValueRule.
constexpr ValueRule LowOil{RuleKind::LowOil};
constexpr ValueRule HighWater{RuleKind::HighWater};
constexpr ValueRule Overcurrent{RuleKind::Overcurrent};

// The oil pressure sender list shares its English caption with a check box.
struct Noop3 {
    // The field order must be source and then comment, because QT_TRANSLATE_NOOP3 expands to a
    // brace pair in that order that initialises this aggregate.
    const char *source;
    const char *comment;
};
// The comment "sender type" gives this caption a translation entry of its own, apart from the
// hide_Check_2 check box, which is captioned "Oil pressure" without a comment.
constexpr Noop3 oilSenderCaption = QT_TRANSLATE_NOOP3("Param", "Oil pressure", "sender type");

// Replaces a row's caption and adds the comment that paramCaption() passes to translate(). The oil
// sender row passes the same source text to list() and again here, so only the comment is new.
constexpr ParamDef disambiguated(ParamDef d, Noop3 caption)
{
    d.caption = caption.source;
    d.captionComment = caption.comment;
    return d;
}

// Builds the rows in two parts: the registered rows in the initializer and the unregistered ones
// appended after them. Only paramTable() calls it, so the rows are built once.
QList<ParamDef> buildTable()
{
    // Each builder gives a row with its design-time range and initial value, and the chained calls
    // shows, selects, coded and byDefault add to it. The byDefault value can differ from the
    // initial one: Crank Angle starts at 0 with 45, and Low Oil pressure starts at 400 with 103.
    // Some rows take no byDefault, such as the Combo1 lists and the last three analog delays.
    // Registers 326, 327, 330 and 355 are each named by more than one row.
    QList<ParamDef> t = {
        bar(P::HScroll3_1, 0, 6000, 1500, 1, 256, QT_TRANSLATE_NOOP("Param", "Rated Speed"), "Label2(48)")
            .shows(plain("r/min"))
            .byDefault(1500),
        bar(P::HScroll3_2, 0, 6000, 900, 1, 257, QT_TRANSLATE_NOOP("Param", "Idle Speed"), "Label2(51)")
            .shows(plain("r/min"))
            .byDefault(900),
        bar(P::HScroll3_3, 0, 6000, 10, 1, 258, QT_TRANSLATE_NOOP("Param", "Idle Slope"), "Label2(52)")
            .shows(plain("r/min"))
            .byDefault(10),
        bar(P::HScroll3_4, 1, 1000, 500, 50, 259, QT_TRANSLATE_NOOP("Param", "Idle Gain"), "Label2(53)")
            .shows(plain(""))
            .byDefault(500),
        bar(P::HScroll3_5, 0, 100, 0, 10, 260, QT_TRANSLATE_NOOP("Param", "Crank Angle"), "Label2(54)")
            .shows(plain("%"))
            .byDefault(45),
        bar(P::HScroll3_6, 0, 100, 0, 10, 261, QT_TRANSLATE_NOOP("Param", "Crank Disc. Angle"), "Label2(55)")
            .shows(plain("%"))
            .byDefault(35),
        bar(P::Start_Timers_HScroll_2, 0, 3600, 1, 60, 262, QT_TRANSLATE_NOOP("Param", "Start Delay"),
            "Start_Timers(2)")
            .shows(plain("s"))
            .byDefault(1),
        bar(P::Load_Timers_HScroll_0, 0, 3600, 1, 60, 263, QT_TRANSLATE_NOOP("Param", "Stop Delay"), "Load_Timers(0)")
            .shows(plain("s"))
            .byDefault(1),
        box(P::StartNum_Text, 1, 9, 3, 264, E::Text, QT_TRANSLATE_NOOP("Param", "Number of start attempts"), P::UpDown2)
            .byDefault(3),
        bar(P::Start_Timers_HScroll_3, 0, 300, 0, 60, 265, QT_TRANSLATE_NOOP("Param", "Preheat Time"),
            "Start_Timers(3)")
            .shows(plain("s"))
            .byDefault(0),
        bar(P::Start_Timers_HScroll_4, 3, 60, 5, 1, 266, QT_TRANSLATE_NOOP("Param", "Cranking Delay"),
            "Start_Timers(4)")
            .shows(plain("s"))
            .byDefault(8),
        bar(P::Start_Timers_HScroll_5, 3, 60, 10, 10, 267, QT_TRANSLATE_NOOP("Param", "Crank rest time"),
            "Start_Timers(5)")
            .shows(plain("s"))
            .byDefault(10),
        bar(P::Start_Timers_HScroll_6, 1, 60, 10, 10, 268, QT_TRANSLATE_NOOP("Param", "Safety on delay"),
            "Start_Timers(6)")
            .shows(plain("s"))
            .byDefault(10),
        bar(P::Start_Timers_HScroll_7, 0, 3600, 5, 60, 269, QT_TRANSLATE_NOOP("Param", "Start Idle Delay"),
            "Start_Timers(7)")
            .shows(plain("s"))
            .byDefault(0),
        bar(P::Start_Timers_HScroll_8, 0, 3600, 10, 60, 270, QT_TRANSLATE_NOOP("Param", "Warm Up Delay"),
            "Start_Timers(8)")
            .shows(plain("s"))
            .byDefault(10),
        bar(P::Load_Timers_HScroll_1, 3, 3600, 10, 60, 271, QT_TRANSLATE_NOOP("Param", "Cooling Delay"),
            "Load_Timers(1)")
            .shows(plain("s"))
            .byDefault(10),
        bar(P::Load_Timers_HScroll_2, 0, 3600, 0, 60, 272, QT_TRANSLATE_NOOP("Param", "Stop Idle Delay"),
            "Load_Timers(2)")
            .shows(plain("s"))
            .byDefault(0),
        bar(P::Load_Timers_HScroll_3, 0, 120, 20, 10, 273, QT_TRANSLATE_NOOP("Param", "ETS solenoid hold time"),
            "Load_Timers(3)")
            .shows(plain("s"))
            .byDefault(20),
        bar(P::Load_Timers_HScroll_4, 0, 120, 0, 10, 274, QT_TRANSLATE_NOOP("Param", "Fail to stop delay"),
            "Load_Timers(4)")
            .shows(plain("s"))
            .byDefault(0),
        bar(P::Load_Timers_HScroll_9, 0, 100, 30, 1, 275, QT_TRANSLATE_NOOP("Param", "Breaker Close Pulse"),
            "Load_Timers(9)")
            .shows(tenths("##0.0", "s"))
            .byDefault(50),
        box(P::Magnetic_pickup, 10, 500, 118, 276, E::Text, QT_TRANSLATE_NOOP("Param", "Magnetic pickup"), P::UpDown3)
            .byDefault(118),
        box(P::Generator, 2, 64, 4, 277, E::Value, QT_TRANSLATE_NOOP("Param", "Generator"), P::UpDown1)
            .coded(RegisterCodec::Poles)
            .byDefault(4),
        bar(P::Load_Timers_HScroll_5, 0, 200, 100, 1, 278, QT_TRANSLATE_NOOP("Param", "Gens transient Delay"),
            "Load_Timers(5)")
            .shows(tenths("##0.0", "s"))
            .byDefault(100),
        bar(P::Gens_OV_HScroll, 30, 620, 264, 50, 279, QT_TRANSLATE_NOOP("Param", "Generator Over Volts"),
            "Gens_OV_Label", false, nullptr, "ADJ_Label(39)")
            .shows(plain("V"))
            .byDefault(264),
        bar(P::Gens_LV_HScroll, 30, 620, 196, 50, 280, QT_TRANSLATE_NOOP("Param", "Generator Under Volts"),
            "Gens_LV_Label", false, nullptr, "ADJ_Label(40)")
            .shows(plain("V"))
            .byDefault(196),
        bar(P::Gen_LS_Hscroll, 0, 6000, 1200, 100, 281, QT_TRANSLATE_NOOP("Param", "Engine Under Speed"),
            "Gen_LS_Label")
            .shows(plain("RPM"))
            .byDefault(1200),
        bar(P::Gen_OS_Hscroll, 0, 6000, 1710, 100, 282, QT_TRANSLATE_NOOP("Param", "Engine Over Speed"), "Gen_OS_Label")
            .shows(plain("RPM"))
            .byDefault(1710),
        bar(P::Gens_LF_HScroll, 0, 750, 475, 100, 283, QT_TRANSLATE_NOOP("Param", "Generator Under Frequency"),
            "Gens_LF_Label")
            .shows(tenths("##0.0", "Hz"))
            .byDefault(450),
        bar(P::Gens_OF_HScroll, 0, 750, 570, 100, 284, QT_TRANSLATE_NOOP("Param", "Generator Over Frequency"),
            "Gens_OF_Label")
            .shows(tenths("##0.0", "Hz"))
            .byDefault(570),
        bar(P::High_Water_HScroll, 80, 140, 98, 10, 285, QT_TRANSLATE_NOOP("Param", "High Temperature"),
            "High_Water_Label", false, labels::HighWaterLow.data(), labels::HighWaterHigh.data())
            .shows(HighWater)
            .byDefault(98),
        bar(P::Low_Oil_Hscroll, 0, 400, 400, 10, 286, QT_TRANSLATE_NOOP("Param", "Low Oil pressure"), "Low_Oil_Label")
            .shows(LowOil)
            .byDefault(103),
        bar(P::Low_Fuel_HScroll, 0, 100, 40, 10, 287, QT_TRANSLATE_NOOP("Param", "Low Fuel level"), "Low_Fuel_Label")
            .shows(plain("%"))
            .byDefault(10),
        bar(P::Load_Timers_HScroll_6, 0, 200, 50, 1, 288, QT_TRANSLATE_NOOP("Param", "Speed lose Delay"),
            "Load_Timers(6)")
            .shows(tenths("##0.0", "s"))
            .byDefault(50),
        bar(P::HScroll2, 0, 100, 80, 10, 289, QT_TRANSLATE_NOOP("Param", "Fuel pump off"), "Label12").shows(plain("%")),
        list(P::Combo1_0, ListId::ActiveLevel, 290, nullptr).selects(0),
        list(P::Combo1_1, ListId::ActiveLevel, 291, nullptr).selects(0),
        list(P::Combo1_2, ListId::ActiveLevel, 292, nullptr).selects(0),
        list(P::Combo1_3, ListId::ActiveLevel, 293, nullptr).selects(0),
        list(P::Combo1_4, ListId::ActiveLevel, 294, nullptr).selects(0),
        bar(P::Charge_Volt_HScroll, 0, 300, 60, 10, 295, QT_TRANSLATE_NOOP("Param", "Charge alternator failure"),
            "Charge_Volt_Label")
            .shows(tenths("##0.0", "V"))
            .byDefault(60),
        bar(P::Bat_OV_HScroll, 120, 400, 330, 10, 296, QT_TRANSLATE_NOOP("Param", "Battery Over Voltage"),
            "Bat_OV_Label")
            .shows(tenths("##0.0", "V"))
            .byDefault(330),
        bar(P::Bat_LV_HScroll, 40, 300, 80, 10, 297, QT_TRANSLATE_NOOP("Param", "Battery Under Voltage"),
            "Bat_LV_Label")
            .shows(tenths("##0.0", "V"))
            .byDefault(80),
        bar(P::HScroll1, 0, 100, 25, 10, 298, QT_TRANSLATE_NOOP("Param", "Fuel pump on"), "Label10").shows(plain("%")),
        list(P::Combo2_0, ListId::OpenSensor, 299, QT_TRANSLATE_NOOP("Param", "Open the temperature sensors"))
            .selects(1),
        list(P::Combo2_1, ListId::OpenSensor, 300, QT_TRANSLATE_NOOP("Param", "Open the oil pressure sensors"))
            .selects(1),
        spinFollowsBox(box(P::CT_Prinary_Text, 5, -1, 500, 302, E::Text,
                           QT_TRANSLATE_NOOP("Param", "CT primary (L1,L2,L3)"), P::CT_Prinary_UpDown))
            .byDefault(500),
        spinFollowsBox(box(P::Gen_FullLoad_Text, 5, -1, 500, 303, E::Text,
                           QT_TRANSLATE_NOOP("Param", "Generator full load rating"), P::Gen_FullLoad_UpDown))
            .byDefault(500),
        bar(P::OICurrent_Trip, 50, 130, 50, 1, 304, QT_TRANSLATE_NOOP("Param", "Percentage overcurrent"),
            labels::OvercurrentTrip.data())
            .shows(Overcurrent)
            .byDefault(120),
        bar(P::Load_Timers_HScroll_7, 0, 3600, 1296, 1, 305, QT_TRANSLATE_NOOP("Param", "Overcurrent Delay"),
            "Load_Timers(7)")
            .shows(plain("s"))
            .byDefault(1296),
        updown(P::UpDown14_5, 0, 5000, 0, 1, 306, QT_TRANSLATE_NOOP("Param", "Next Maintenance Time"),
            labels::MaintenanceHours)
            .byDefault(30),
        list(P::Combo3, ListId::Maintenance, 307, QT_TRANSLATE_NOOP("Param", "Maintenance Action"))
            .selects(0)
            .byDefault(0),
        list(P::Edit_Out_Combo_0, ListId::OutputFunctions, 308, nullptr).byDefault(2),
        list(P::Edit_Out_Combo_1, ListId::OutputFunctions, 309, nullptr).byDefault(3),
        list(P::Edit_Out_Combo_2, ListId::OutputFunctions, 310, nullptr).byDefault(5),
        list(P::Edit_Out_Combo_3, ListId::OutputFunctions, 311, nullptr).byDefault(7),
        list(P::Edit_DIn_Combo_0, ListId::InputFunctions, 314, nullptr).selects(1).byDefault(1),
        bar(P::Analog_Timers_HScroll_0, 0, 200, 20, 1, 315, QT_TRANSLATE_NOOP("Param", "Delay"), "Analog_Delay(0)")
            .shows(tenths("#0.0", "s"))
            .byDefault(20),
        list(P::Edit_DIn_Combo_1, ListId::InputFunctions, 316, nullptr).selects(2).byDefault(2),
        bar(P::Analog_Timers_HScroll_1, 0, 200, 20, 1, 317, QT_TRANSLATE_NOOP("Param", "Delay"), "Analog_Delay(1)")
            .shows(tenths("#0.0", "s"))
            .byDefault(20),
        list(P::Edit_DIn_Combo_2, ListId::InputFunctions, 318, nullptr).selects(10),
        bar(P::Analog_Timers_HScroll_2, 0, 200, 20, 1, 319, QT_TRANSLATE_NOOP("Param", "Delay"), "Analog_Delay(2)")
            .shows(tenths("#0.0", "s")),
        list(P::Edit_DIn_Combo_3, ListId::InputFunctions, 320, nullptr).selects(11),
        bar(P::Analog_Timers_HScroll_3, 0, 200, 20, 1, 321, QT_TRANSLATE_NOOP("Param", "Delay"), "Analog_Delay(3)")
            .shows(tenths("#0.0", "s")),
        list(P::Edit_DIn_Combo_4, ListId::InputFunctions, 322, nullptr).selects(12),
        bar(P::Analog_Timers_HScroll_4, 0, 200, 20, 1, 323, QT_TRANSLATE_NOOP("Param", "Delay"), "Analog_Delay(4)")
            .shows(tenths("#0.0", "s")),
        check(P::Check1, 0, 324, E::Value, QT_TRANSLATE_NOOP("Param", "Inhibit WTH STOP")),
        check(P::Check2, 0, 325, E::Value, QT_TRANSLATE_NOOP("Param", "Inhibit OPL STOP")),
        option(P::Option1, 1, 326, QT_TRANSLATE_NOOP("Param", "Stop mode")).coded(RegisterCodec::PowerOnMode),
        option(P::Option2, 0, 326, QT_TRANSLATE_NOOP("Param", "Manual mode")).coded(RegisterCodec::PowerOnMode),
        option(P::Option3, 0, 326, QT_TRANSLATE_NOOP("Param", "Auto mode")).coded(RegisterCodec::PowerOnMode),
        role(bar(P::Soft_Addr_HScroll_0, 1, 254, 1, 10, 327, QT_TRANSLATE_NOOP("Param", "Current"),
                 labels::AddressCurrent.data()),
            RegRole::DecodeOnly)
            .shows(plain("")),
        role(bar(P::Soft_Addr_HScroll_1, 1, 254, 1, 10, 327, QT_TRANSLATE_NOOP("Param", "Setting"),
                 labels::AddressSetting.data()),
            RegRole::EncodeOnly)
            .shows(plain("")),
        list(P::CmbModuleLanguage, ListId::ModuleLanguage, 328, QT_TRANSLATE_NOOP("Param", "Module language"))
            .selects(1)
            .byDefault(1),
        check(P::hide_Check_0, 1, 330, E::Value, QT_TRANSLATE_NOOP("Param", "Generator frequency"))
            .coded(RegisterCodec::CrankDisconnect)
            .byDefault(2),
        check(P::hide_Check_1, 1, 330, E::Value, QT_TRANSLATE_NOOP("Param", "Magnetic pickup"))
            .coded(RegisterCodec::CrankDisconnect),
        check(P::hide_Check_2, 0, 330, E::Value, QT_TRANSLATE_NOOP("Param", "Oil pressure"))
            .coded(RegisterCodec::CrankDisconnect),
        bar(P::Gen_MagDis, 0, 3000, 360, 1, 331, QT_TRANSLATE_NOOP("Param", "Crank disconnect on magnetic pickup"),
            "Gen_MagDis_label")
            .shows(patterned("##0", " RPM"))
            .byDefault(360),
        bar(P::Gen_FDis, 100, 300, 140, 1, 332, QT_TRANSLATE_NOOP("Param", "Crank disconnect on generator frequency"),
            "Gen_FDis_Label")
            .shows(tenths("##0.0", " Hz"))
            .byDefault(140),
        bar(P::Gen_OPDis, 0, 400, 200, 1, 333, QT_TRANSLATE_NOOP("Param", "Crank disconnect on oil press."),
            "Gen_OPDis_label")
            .shows(plain("KPa"))
            .byDefault(200),
        list(P::Edit_Misc_ACsys_Combo, ListId::AcSystem, 336, QT_TRANSLATE_NOOP("Param", "AC System"))
            .selects(0)
            .byDefault(0),
        list(P::Edit_TemIn_Combo, ListId::TempSenders, 337, QT_TRANSLATE_NOOP("Param", "Engine temperature"))
            .selects(8)
            .byDefault(8),
        disambiguated(list(P::Edit_OilIn_Combo, ListId::OilSenders, 338, oilSenderCaption.source), oilSenderCaption)
            .selects(8)
            .byDefault(8),
        list(P::Edit_BA1In_Combo, ListId::FuelSenders, 339, QT_TRANSLATE_NOOP("Param", "Fuel level"))
            .selects(0)
            .byDefault(3),
        option(P::Module_Option_0, 0, 355, QT_TRANSLATE_NOOP("Param", "Auto Start Module"))
            .coded(RegisterCodec::ModuleType)
            .byDefault(10),
        option(P::Module_Option_1, 0, 355, QT_TRANSLATE_NOOP("Param", "AMF Module")).coded(RegisterCodec::ModuleType),
        list(P::Edit_Aux1_Combo_0, ListId::AuxKinds, 356, QT_TRANSLATE_NOOP("Param", "Aux. Sensor 1"))
            .selects(0)
            .byDefault(0),
        list(P::Edit_Aux1_Combo_1, ListId::AuxSenders, 357, nullptr).selects(0).byDefault(0),
        bar(P::Aux_Sensor_1_HScroll_0, 0, 1000, 0, 10, 358, QT_TRANSLATE_NOOP("Param", "Aux. Sensor 1 High Warning"),
            "Aux_Sensor_1_Label(1)", false, "Aux_Sensor_1_Label(2)", "Aux_Sensor_1_Label(3)")
            .shows(aux("1000"))
            .byDefault(0),
        bar(P::Aux_Sensor_1_HScroll_1, 0, 1000, 0, 10, 359, QT_TRANSLATE_NOOP("Param", "Aux. Sensor 1 High Shutdown"),
            "Aux_Sensor_1_Label(7)", false, "Aux_Sensor_1_Label(5)", "Aux_Sensor_1_Label(6)")
            .shows(aux("0"))
            .byDefault(0),
        bar(P::Aux_Sensor_1_HScroll_2, 0, 1000, 0, 10, 360, QT_TRANSLATE_NOOP("Param", "Aux. Sensor 1 Low Warning"),
            "Aux_Sensor_1_Label(11)", false, "Aux_Sensor_1_Label(9)", "Aux_Sensor_1_Label(10)")
            .shows(aux("1000"))
            .byDefault(0),
        bar(P::Aux_Sensor_1_HScroll_3, 0, 1000, 0, 10, 361, QT_TRANSLATE_NOOP("Param", "Aux. Sensor 1 Low Shutdown"),
            "Aux_Sensor_1_Label(15)", false, "Aux_Sensor_1_Label(13)", "Aux_Sensor_1_Label(14)")
            .shows(aux("0"))
            .byDefault(0),
        bar(P::HScroll3_7, 1, 3000, 1, 1, 362, QT_TRANSLATE_NOOP("Param", "P Gain"), "Label2(56)")
            .shows(plain(""))
            .byDefault(1100),
        bar(P::HScroll3_8, 1, 3000, 35, 1, 363, QT_TRANSLATE_NOOP("Param", "I Gain"), "Label2(57)")
            .shows(plain(""))
            .byDefault(35),
        bar(P::HScroll3_9, 1, 3000, 1, 1, 364, QT_TRANSLATE_NOOP("Param", "D Gain"), "Label2(58)")
            .shows(plain(""))
            .byDefault(1),
        bar(P::HScroll3_10, 1, 1000, 300, 1, 365, QT_TRANSLATE_NOOP("Param", "Totol Gain"), "Label2(59)")
            .shows(plain(""))
            .byDefault(300),
        bar(P::HScroll3_11, 1, 1000, 200, 1, 366, QT_TRANSLATE_NOOP("Param", "Window"), "Label2(60)")
            .shows(plain(""))
            .byDefault(200),
        bar(P::HScroll3_12, 1000, 3000, 1100, 100, 367, QT_TRANSLATE_NOOP("Param", "Window Gain"), "Label2(61)")
            .shows(plain(""))
            .byDefault(1100),
        bar(P::HScroll3_13, 0, 1000, 0, 50, 368, QT_TRANSLATE_NOOP("Param", "Position Gain"), "Label2(67)")
            .shows(plain(""))
            .byDefault(0),
        bar(P::HScroll3_14, 0, 100, 0, 10, 369, QT_TRANSLATE_NOOP("Param", "Compensate Gain"), "Label2(68)")
            .shows(plain(""))
            .byDefault(0),
        bar(P::HScroll3_0, 1, 3000, 1000, 1, 370, QT_TRANSLATE_NOOP("Param", "P Gain"), "Label2(13)")
            .shows(plain(""))
            .byDefault(1000),
        bar(P::HScroll3_15, 1, 3000, 300, 1, 371, QT_TRANSLATE_NOOP("Param", "I Gain"), "Label2(18)")
            .shows(plain(""))
            .byDefault(300),
        bar(P::HScroll3_16, 1, 3000, 100, 1, 372, QT_TRANSLATE_NOOP("Param", "D Gain"), "Label2(19)")
            .shows(plain(""))
            .byDefault(100),
    };
    // Controls no register carries.
    t.append({
        updown(P::UpDown2, 1, 10, 3, 1, -1, nullptr, P::StartNum_Text),
        updown(P::UpDown3, 10, 300, 118, 1, -1, nullptr, P::Magnetic_pickup),
        updown(P::UpDown1, 2, 64, 4, 2, -1, QT_TRANSLATE_NOOP("Param", "Poles"), P::Generator),
        updown(P::CT_Prinary_UpDown, 5, 6000, 500, 1, -1, nullptr, P::CT_Prinary_Text),
        updown(P::Gen_FullLoad_UpDown, 5, 6000, 500, 1, -1, nullptr, P::Gen_FullLoad_Text),
        updown(P::Soft_ADDR_UpDown, 1, 254, 1, 1, -1, QT_TRANSLATE_NOOP("Param", "Module Addr"), P::Soft_ADDR_TextBox),
        spinFollowsBox(box(P::Soft_ADDR_TextBox, 1, 254, 1, -1, E::None, QT_TRANSLATE_NOOP("Param", "Module Addr"),
            P::Soft_ADDR_UpDown)),
        bar(P::Mains_OV_HScroll, 30, 620, 276, 50, -1, QT_TRANSLATE_NOOP("Param", "Mains Over Volts"), "Mains_OV_Label",
            true, nullptr, "ADJ_Label(8)")
            .shows(plain("V")),
        bar(P::Mains_LV_HScroll, 30, 620, 184, 50, -1, QT_TRANSLATE_NOOP("Param", "Mains Under Volts"),
            "Mains_LV_Label", true, nullptr, "ADJ_Label(11)")
            .shows(plain("V")),
        bar(P::Start_Timers_HScroll_0, 0, 3600, 10, 60, -1, QT_TRANSLATE_NOOP("Param", "Mains Normal Delay"),
            "Start_Timers(0)", true)
            .shows(plain("s")),
        bar(P::Start_Timers_HScroll_1, 0, 3600, 5, 60, -1, QT_TRANSLATE_NOOP("Param", "Mains Abnormal Delay"),
            "Start_Timers(1)", true)
            .shows(plain("s")),
        bar(P::Load_Timers_HScroll_8, 0, 999, 10, 1, -1, QT_TRANSLATE_NOOP("Param", "Transfer rest Delay"),
            "Load_Timers(8)", true)
            .shows(tenths("##0.0", "s")),
    });
    // Every row appended after the registered block passes -1 as its register, so
    // paramsForRegister(-1) returns exactly those rows.
    return t;
}

} // namespace

// The one instance of the table is a function-local static. It is built on the first call, which
// C++11 and later make thread-safe, and it is never changed afterwards, so pointers to its rows
// stay valid for later lookups.
const QList<ParamDef> &paramTable()
{
    static const QList<ParamDef> table = buildTable();
    return table;
}

// Finds a row by identifier in constant time through an array of row pointers that is filled once
// from the table.
const ParamDef &paramDef(Param p)
{
    // Row i is the row of Param(i) (the table test holds the two lists in step).
    static const std::array<const ParamDef *, ParamCount> index = [] {
        // The array is value-initialised, so every slot holds a null pointer until its row is
        // stored; the lookup below dereferences without a check, so each Param needs a row.
        std::array<const ParamDef *, ParamCount> a{};
        // Each row is filed under its own id and not under its position, so this index by itself
        // does not depend on row order.
        for (const ParamDef &d : paramTable())
            a[std::size_t(d.id)] = &d;
        return a;
    }();
    return *index[std::size_t(p)];
}

// Turns an objectName, for instance a widget's, into its row: null for any name paramId does not
// know, and otherwise the row that paramDef files under that identifier.
const ParamDef *findParam(const QString &name)
{
    const std::optional<Param> p = paramId(name);
    return p ? &paramDef(*p) : nullptr;
}

// Returns the rows that name a register, in table order, and an empty list for a register that no
// row names. A shared register gives several rows: 326 gives Option1, Option2 and Option3, and -1
// gives every unregistered control.
QList<const ParamDef *> paramsForRegister(int reg)
{
    // Indexed once: the codecs ask for every register of every image.
    static const QHash<int, QList<const ParamDef *>> byRegister = [] {
        QHash<int, QList<const ParamDef *>> rows;
        for (const ParamDef &d : paramTable())
            rows[d.reg].append(&d);
        return rows;
    }();
    return byRegister.value(reg);
}

// A register is free when it is a config register that no row names and that lies outside the
// block from ConfigCurveFirstRegister to ConfigLastRegister. There is one flag per config
// register, indexed by reg - ConfigFirstRegister, and all flags start as true.
bool isFreeRegister(int reg)
{
    static const QList<bool> freeRegs = [] {
        QList<bool> f(ConfigRegisterCount, true);
        // A row's register is tested with isConfigRegister before it is used as an index, so a row
        // whose register fails that test clears no flag.
        for (const ParamDef &d : paramTable())
            if (isConfigRegister(d.reg))
                f[d.reg - ConfigFirstRegister] = false;
        // The curve block is marked as taken whether or not any row names its registers.
        for (int r = ConfigCurveFirstRegister; r <= ConfigLastRegister; ++r)
            f[r - ConfigFirstRegister] = false;
        return f;
    }();
    // The isConfigRegister test runs first and short-circuits, so at() is reached only for
    // registers that pass the same test the flags were built with. A register that no row names,
    // such as 301, counts as free if it is a config register below the curve block.
    return isConfigRegister(reg) && freeRegs.at(reg - ConfigFirstRegister);
}

// Translates in the context "Param" and passes captionComment, so two rows with the same source
// text, such as the oil sender list and the hide_Check_2 box, can be translated differently. A row
// with no caption, such as a Combo1 list or UpDown2, gives a null QString.
QString paramCaption(const ParamDef &def)
{
    return def.caption ? QCoreApplication::translate("Param", def.caption, def.captionComment) : QString();
}

// The text shown for value v comes from the row's value-label rule, with auxKind passed on for
// rules that use it. When the rule gives a null string, the plain number is shown instead, so v =
// 1500 gives "1500".
QString paramValueText(const ParamDef &def, int v, int auxKind)
{
    const QString text = valueLabelText(def.rule, v, auxKind);
    return text.isNull() ? QString::number(v) : text;
}

} // namespace rdx
