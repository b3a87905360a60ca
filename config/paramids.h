/*
 * The list RDX_PARAMS is expanded three times below, each time with a throwaway macro that is
 * undefined at once: into the enumerators of Param, into the count ParamCount, and into the name
 * array ParamNames. Every expansion walks the same list in the same order, so Param(i) and
 * ParamNames[i] always describe the same control. paramName and paramObjectName go from identifier
 * to name, paramId goes back from name to identifier, and allParams walks every identifier in list
 * order. ParamCount is the bound that any array keyed by Param is sized to.
 */
#pragma once
// The identifiers of the configuration parameters: one per editor control
// that holds configuration state. The list below is the only place where an
// identifier and the control's objectName are written; the enumeration, the
// name lookup and the parameter table all come from it, so a misspelt
// parameter is a compile error and the two cannot drift apart.
//
// The order is the order of the parameter table: the controls a register
// carries in register order, then the controls no register carries.
#include <QLatin1String>
#include <QString>
#include <optional>

// clang-format off
#define RDX_PARAMS(X) \
    X(HScroll3_1, "HScroll3(1)") \
    X(HScroll3_2, "HScroll3(2)") \
    X(HScroll3_3, "HScroll3(3)") \
    X(HScroll3_4, "HScroll3(4)") \
    X(HScroll3_5, "HScroll3(5)") \
    X(HScroll3_6, "HScroll3(6)") \
    X(Start_Timers_HScroll_2, "Start_Timers_HScroll(2)") \
    X(Load_Timers_HScroll_0, "Load_Timers_HScroll(0)") \
    X(StartNum_Text, "StartNum_Text") \
    X(Start_Timers_HScroll_3, "Start_Timers_HScroll(3)") \
    X(Start_Timers_HScroll_4, "Start_Timers_HScroll(4)") \
    X(Start_Timers_HScroll_5, "Start_Timers_HScroll(5)") \
    X(Start_Timers_HScroll_6, "Start_Timers_HScroll(6)") \
    X(Start_Timers_HScroll_7, "Start_Timers_HScroll(7)") \
    X(Start_Timers_HScroll_8, "Start_Timers_HScroll(8)") \
    X(Load_Timers_HScroll_1, "Load_Timers_HScroll(1)") \
    X(Load_Timers_HScroll_2, "Load_Timers_HScroll(2)") \
    X(Load_Timers_HScroll_3, "Load_Timers_HScroll(3)") \
    X(Load_Timers_HScroll_4, "Load_Timers_HScroll(4)") \
    X(Load_Timers_HScroll_9, "Load_Timers_HScroll(9)") \
    X(Magnetic_pickup, "Magnetic_pickup") \
    X(Generator, "Generator") \
    X(Load_Timers_HScroll_5, "Load_Timers_HScroll(5)") \
    X(Gens_OV_HScroll, "Gens_OV_HScroll") \
    X(Gens_LV_HScroll, "Gens_LV_HScroll") \
    X(Gen_LS_Hscroll, "Gen_LS_Hscroll") \
    X(Gen_OS_Hscroll, "Gen_OS_Hscroll") \
    X(Gens_LF_HScroll, "Gens_LF_HScroll") \
    X(Gens_OF_HScroll, "Gens_OF_HScroll") \
    X(High_Water_HScroll, "High_Water_HScroll") \
    X(Low_Oil_Hscroll, "Low_Oil_Hscroll") \
    X(Low_Fuel_HScroll, "Low_Fuel_HScroll") \
    X(Load_Timers_HScroll_6, "Load_Timers_HScroll(6)") \
    X(HScroll2, "HScroll2") \
    X(Combo1_0, "Combo1(0)") \
    X(Combo1_1, "Combo1(1)") \
    X(Combo1_2, "Combo1(2)") \
    X(Combo1_3, "Combo1(3)") \
    X(Combo1_4, "Combo1(4)") \
    X(Charge_Volt_HScroll, "Charge_Volt_HScroll") \
    X(Bat_OV_HScroll, "Bat_OV_HScroll") \
    X(Bat_LV_HScroll, "Bat_LV_HScroll") \
    X(HScroll1, "HScroll1") \
    X(Combo2_0, "Combo2(0)") \
    X(Combo2_1, "Combo2(1)") \
    X(CT_Prinary_Text, "CT_Prinary_Text") \
    X(Gen_FullLoad_Text, "Gen_FullLoad_Text") \
    X(OICurrent_Trip, "OICurrent_Trip") \
    X(Load_Timers_HScroll_7, "Load_Timers_HScroll(7)") \
    X(UpDown14_5, "UpDown14(5)") \
    X(Combo3, "Combo3") \
    X(Edit_Out_Combo_0, "Edit_Out_Combo(0)") \
    X(Edit_Out_Combo_1, "Edit_Out_Combo(1)") \
    X(Edit_Out_Combo_2, "Edit_Out_Combo(2)") \
    X(Edit_Out_Combo_3, "Edit_Out_Combo(3)") \
    X(Edit_DIn_Combo_0, "Edit_DIn_Combo(0)") \
    X(Analog_Timers_HScroll_0, "Analog_Timers_HScroll(0)") \
    X(Edit_DIn_Combo_1, "Edit_DIn_Combo(1)") \
    X(Analog_Timers_HScroll_1, "Analog_Timers_HScroll(1)") \
    X(Edit_DIn_Combo_2, "Edit_DIn_Combo(2)") \
    X(Analog_Timers_HScroll_2, "Analog_Timers_HScroll(2)") \
    X(Edit_DIn_Combo_3, "Edit_DIn_Combo(3)") \
    X(Analog_Timers_HScroll_3, "Analog_Timers_HScroll(3)") \
    X(Edit_DIn_Combo_4, "Edit_DIn_Combo(4)") \
    X(Analog_Timers_HScroll_4, "Analog_Timers_HScroll(4)") \
    X(Check1, "Check1") \
    X(Check2, "Check2") \
    X(Option1, "Option1") \
    X(Option2, "Option2") \
    X(Option3, "Option3") \
    X(Soft_Addr_HScroll_0, "Soft_Addr_HScroll(0)") \
    X(Soft_Addr_HScroll_1, "Soft_Addr_HScroll(1)") \
    X(CmbModuleLanguage, "CmbModuleLanguage") \
    X(hide_Check_0, "hide_Check(0)") \
    X(hide_Check_1, "hide_Check(1)") \
    X(hide_Check_2, "hide_Check(2)") \
    X(Gen_MagDis, "Gen_MagDis") \
    X(Gen_FDis, "Gen_FDis") \
    X(Gen_OPDis, "Gen_OPDis") \
    X(Edit_Misc_ACsys_Combo, "Edit_Misc_ACsys_Combo") \
    X(Edit_TemIn_Combo, "Edit_TemIn_Combo") \
    X(Edit_OilIn_Combo, "Edit_OilIn_Combo") \
    X(Edit_BA1In_Combo, "Edit_BA1In_Combo") \
    X(Module_Option_0, "Module_Option(0)") \
    X(Module_Option_1, "Module_Option(1)") \
    X(Edit_Aux1_Combo_0, "Edit_Aux1_Combo(0)") \
    X(Edit_Aux1_Combo_1, "Edit_Aux1_Combo(1)") \
    X(Aux_Sensor_1_HScroll_0, "Aux_Sensor_1_HScroll(0)") \
    X(Aux_Sensor_1_HScroll_1, "Aux_Sensor_1_HScroll(1)") \
    X(Aux_Sensor_1_HScroll_2, "Aux_Sensor_1_HScroll(2)") \
    X(Aux_Sensor_1_HScroll_3, "Aux_Sensor_1_HScroll(3)") \
    X(HScroll3_7, "HScroll3(7)") \
    X(HScroll3_8, "HScroll3(8)") \
    X(HScroll3_9, "HScroll3(9)") \
    X(HScroll3_10, "HScroll3(10)") \
    X(HScroll3_11, "HScroll3(11)") \
    X(HScroll3_12, "HScroll3(12)") \
    X(HScroll3_13, "HScroll3(13)") \
    X(HScroll3_14, "HScroll3(14)") \
    X(HScroll3_0, "HScroll3(0)") \
    X(HScroll3_15, "HScroll3(15)") \
    X(HScroll3_16, "HScroll3(16)") \
    X(UpDown2, "UpDown2") \
    X(UpDown3, "UpDown3") \
    X(UpDown1, "UpDown1") \
    X(CT_Prinary_UpDown, "CT_Prinary_UpDown") \
    X(Gen_FullLoad_UpDown, "Gen_FullLoad_UpDown") \
    X(Soft_ADDR_UpDown, "Soft_ADDR_UpDown") \
    X(Soft_ADDR_TextBox, "Soft_ADDR_TextBox") \
    X(Mains_OV_HScroll, "Mains_OV_HScroll") \
    X(Mains_LV_HScroll, "Mains_LV_HScroll") \
    X(Start_Timers_HScroll_0, "Start_Timers_HScroll(0)") \
    X(Start_Timers_HScroll_1, "Start_Timers_HScroll(1)") \
    X(Load_Timers_HScroll_8, "Load_Timers_HScroll(8)")
// clang-format on

namespace rdx {

// Enumerators take the values 0, 1, 2, ... in list order, so HScroll3_1 is 0 and HScroll3_2 is 1.
// int(p) is therefore the index of p in ParamNames and in every array sized by ParamCount.
enum class Param : int {
// Each list entry becomes its identifier followed by a comma, and the name argument is dropped;
// the macro is undefined right after so the next expansion can define its own.
#define RDX_PARAM_ENUMERATOR(id, name) id,
    RDX_PARAMS(RDX_PARAM_ENUMERATOR)
#undef RDX_PARAM_ENUMERATOR
};

// Counts by expanding each entry to +1 after the leading 0, so a list of three entries would give
// 0 +1 +1 +1 = 3; the count cannot fall out of step with the enumeration when entries are added or
// removed.
constexpr int ParamCount = 0
#define RDX_PARAM_COUNT(id, name) +1
    RDX_PARAMS(RDX_PARAM_COUNT)
#undef RDX_PARAM_COUNT
    ;

// The bound is ParamCount, so a surplus initialiser is a compile error. Each entry becomes its
// quoted objectName at the index its enumerator has.
inline constexpr const char *ParamNames[ParamCount] = {
#define RDX_PARAM_NAME(id, name) name,
    RDX_PARAMS(RDX_PARAM_NAME)
#undef RDX_PARAM_NAME
};

// The control's objectName, e.g. "Start_Timers_HScroll(3)".
constexpr const char *paramName(Param p)
{
    // The conversion comes before the range test, so a Param cast from any int, negative or past
    // the end, is checked rather than used as an index.
    const int i = int(p);
    // An out-of-range identifier gives an empty name instead of reading outside ParamNames.
    // Because the function is constexpr, it also serves the constexpr row builders of the
    // parameter table.
    return i >= 0 && i < ParamCount ? ParamNames[i] : "";
}
// Wraps paramName in a QString read as Latin-1, so it yields the same text as paramName for every
// identifier.
QString paramObjectName(Param p);
// The parameter a name from outside (a widget's objectName, a command line)
// stands for; nullopt when it names none.
std::optional<Param> paramId(const QString &name);

// Every parameter in table order, for range-for loops.
struct AllParams {
    // A minimal iterator over plain indices: it holds no container, only the current int, and
    // builds each Param when dereferenced.
    struct It {
        int i;
        // Returns the identifier by value, made from the index, so a range-for variable is a copy
        // and not a reference into any table.
        Param operator*() const { return Param(i); }
        It &operator++()
        {
            ++i;
            return *this;
        }
        // Only inequality is defined, which is all that a range-for loop compares against end().
        bool operator!=(const It &o) const { return i != o.i; }
    };
    It begin() const { return {0}; }
    // The range is the half-open [0, ParamCount), so a loop visits Param(0) through
    // Param(ParamCount - 1) once each, in list order.
    It end() const { return {ParamCount}; }
};
// A constexpr instance lets callers write for (Param p : allParams) without building a list of
// identifiers.
inline constexpr AllParams allParams{};

} // namespace rdx
