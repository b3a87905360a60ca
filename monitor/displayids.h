#pragma once
// The identifiers of the display items: one per control of the supervision
// pages (and of the "Adjust" page) whose text, shade, visibility or enabled
// state the poll and calibration cycles write. The list below is the only
// place where an identifier and its control's objectName are written; the
// enumeration, the name lookup and the display catalogue all come from it, so
// a misspelt item is a compile error and the decoders, the widgets and the
// command line cannot drift apart.
//
// Each row: identifier, objectName, kind of value, panel the control lives on.
// The order is the order in which `rdx450-cli status` prints the items:
// status strip, mimic display, state display, engine run counters; the items
// of the "Adjust" page come last and are not printed there.
#include <QString>
#include <array>
#include <optional>

namespace rdx::monitor {

// What an item's value is, for printing it.
enum class ItemKind {
    Text,    // a label: its text
    Lamp,    // a lamp or LED: its background shade
    List,    // a list box: its entries
    Banner,  // an alarm banner: hidden, or its background shade
    Shown,   // a drawing, frame or label that is shown or hidden
    Enabled, // a button or group that is enabled or disabled
    Button   // a button with a decoded caption that may be hidden or disabled
};

// Where the item's control lives.
enum class DisplayPanel {
    StatusStrip, // the strip above the supervision pages
    Mimic,       // "Mimic display"
    State,       // "State display"
    EngineRun,   // the "Current module reading" of the editor's "Engine  Run" page
    Adjust       // the calibration page
};

} // namespace rdx::monitor

// clang-format off
#define RDX_DISPLAY_ITEMS(X) \
    /* status strip */ \
    X(TXD_Lamp, "TXD_Lamp", Lamp, StatusStrip) \
    X(RXD_Lamp, "RXD_Lamp", Lamp, StatusStrip) \
    X(PCDate_Label, "PCDate_Label", Text, StatusStrip) \
    X(PCTime_Label, "PCTime_Label", Text, StatusStrip) \
    X(Label55_0, "Label55(0)", Text, StatusStrip) \
    X(NORMAL_Label, "NORMAL_Label", Banner, StatusStrip) \
    X(WARN_Label_0, "WARN_Label(0)", Banner, State) \
    X(WARN_Label_1, "WARN_Label(1)", Banner, StatusStrip) \
    X(SHUTDOWN_Label_0, "SHUTDOWN_Label(0)", Banner, State) \
    X(SHUTDOWN_Label_1, "SHUTDOWN_Label(1)", Banner, StatusStrip) \
    /* mimic display: the measurements in decode order */ \
    X(Label16_0, "Label16(0)", Text, Mimic) \
    X(Label16_2, "Label16(2)", Text, Mimic) \
    X(Label16_3, "Label16(3)", Text, Mimic) \
    X(Label16_4, "Label16(4)", Text, Mimic) \
    X(Label16_5, "Label16(5)", Text, Mimic) \
    X(GENS_ULN_Label_0, "GENS_ULN_Label(0)", Text, Mimic) \
    X(GENS_ULN_Label_1, "GENS_ULN_Label(1)", Text, Mimic) \
    X(GENS_ULN_Label_2, "GENS_ULN_Label(2)", Text, Mimic) \
    X(GENS_Freq_Label, "GENS_Freq_Label", Text, Mimic) \
    X(Load_I_Label_0, "Load_I_Label(0)", Text, Mimic) \
    X(Load_I_Label_1, "Load_I_Label(1)", Text, Mimic) \
    X(Load_I_Label_2, "Load_I_Label(2)", Text, Mimic) \
    X(Wt_Label, "Wt_Label", Text, Mimic) \
    X(Op_Label, "Op_Label", Text, Mimic) \
    X(BA1_Label, "BA1_Label", Text, Mimic) \
    X(Speed_Label, "Speed_Label", Text, Mimic) \
    X(Bat_Label, "Bat_Label", Text, Mimic) \
    X(D_Label, "D_Label", Text, Mimic) \
    X(Load_Power_Label, "Load_Power_Label", Text, Mimic) \
    X(BPower_Label, "BPower_Label", Text, Mimic) \
    X(VAPower_Label, "VAPower_Label", Text, Mimic) \
    X(PowerF_Label, "PowerF_Label", Text, Mimic) \
    X(Label15, "Label15", Text, Mimic) \
    X(StateDelay_Label, "StateDelay_Label", Text, Mimic) \
    /* mimic display: the voltage switch and rows, lamps, remote commands */ \
    X(Test_LN_Label_0, "Test_LN_Label(0)", Text, Mimic) \
    X(Change_LN_Command_0, "Change_LN_Command(0)", Button, Mimic) \
    X(Test_LN_Label_1, "Test_LN_Label(1)", Text, Mimic) \
    X(Change_LN_Command_1, "Change_LN_Command(1)", Button, Mimic) \
    X(Shape8_5, "Shape8(5)", Shown, Mimic) \
    X(Test_Lamp_Label_5, "Test_Lamp_Label(5)", Shown, Mimic) \
    X(Shape8_6, "Shape8(6)", Shown, Mimic) \
    X(Test_Lamp_Label_6, "Test_Lamp_Label(6)", Shown, Mimic) \
    X(Test_Misc_Lamp_5, "Test_Misc_Lamp(5)", Lamp, Mimic) \
    X(Test_Lamp_3, "Test_Lamp(3)", Lamp, Mimic) \
    X(Test_Misc_Lamp_3, "Test_Misc_Lamp(3)", Lamp, Mimic) \
    X(Test_Misc_Lamp_0, "Test_Misc_Lamp(0)", Lamp, Mimic) \
    X(Test_Misc_Lamp_1, "Test_Misc_Lamp(1)", Lamp, Mimic) \
    X(Test_Misc_Lamp_4, "Test_Misc_Lamp(4)", Lamp, Mimic) \
    X(Test_Lamp_2, "Test_Lamp(2)", Lamp, Mimic) \
    X(Frame4, "Frame4", Enabled, Mimic) \
    X(Remote_Command_0, "Remote_Command(0)", Enabled, Mimic) \
    X(Remote_Command_1, "Remote_Command(1)", Enabled, Mimic) \
    X(Remote_Command_2, "Remote_Command(2)", Enabled, Mimic) \
    X(Remote_Command_3, "Remote_Command(3)", Enabled, Mimic) \
    X(Remote_Command_4, "Remote_Command(4)", Enabled, Mimic) \
    /* state display */ \
    X(GENS_State_Label, "GENS_State_Label", Shown, State) \
    X(GENS_State_List, "GENS_State_List", List, State) \
    X(MAINS_State_Label, "MAINS_State_Label", Shown, State) \
    X(MAINS_State_List, "MAINS_State_List", List, State) \
    X(SHUTDOWN_List, "SHUTDOWN_List", List, State) \
    X(WARN_List, "WARN_List", List, State) \
    X(Input_Label_1, "Input_Label(1)", Text, State) \
    X(Input_Label_2, "Input_Label(2)", Text, State) \
    X(Input_Label_3, "Input_Label(3)", Text, State) \
    X(Input_Label_4, "Input_Label(4)", Text, State) \
    X(Input_Label_5, "Input_Label(5)", Text, State) \
    X(Line3_0, "Line3(0)", Shown, State) \
    X(Line4_0, "Line4(0)", Shown, State) \
    X(Line3_1, "Line3(1)", Shown, State) \
    X(Line4_1, "Line4(1)", Shown, State) \
    X(Line3_2, "Line3(2)", Shown, State) \
    X(Line4_2, "Line4(2)", Shown, State) \
    X(Line3_3, "Line3(3)", Shown, State) \
    X(Line4_3, "Line4(3)", Shown, State) \
    X(Line3_4, "Line3(4)", Shown, State) \
    X(Line4_4, "Line4(4)", Shown, State) \
    X(Line3_6, "Line3(6)", Shown, State) \
    X(Line4_6, "Line4(6)", Shown, State) \
    X(Out_Label_1, "Out_Label(1)", Text, State) \
    X(Out_Label_2, "Out_Label(2)", Text, State) \
    X(Out_Label_3, "Out_Label(3)", Text, State) \
    X(Out_Label_4, "Out_Label(4)", Text, State) \
    X(start_out_LED, "start_out_LED", Lamp, State) \
    X(fuel_out_LED, "fuel_out_LED", Lamp, State) \
    X(OUT1_LED, "OUT1_LED", Lamp, State) \
    X(OUT2_LED, "OUT2_LED", Lamp, State) \
    X(OUT3_LED, "OUT3_LED", Lamp, State) \
    X(OUT4_LED, "OUT4_LED", Lamp, State) \
    X(ModInf_Type_Label, "ModInf_Type_Label", Text, State) \
    X(ModInf_Ver_Label, "ModInf_Ver_Label", Text, State) \
    /* engine run counters */ \
    X(GRunTime_Label, "GRunTime_Label", Text, Mimic) \
    X(GEnergy_Label, "GEnergy_Label", Text, Mimic) \
    X(Run_Label_0, "Run_Label(0)", Text, EngineRun) \
    X(Run_Label_1, "Run_Label(1)", Text, EngineRun) \
    X(Run_Label_2, "Run_Label(2)", Text, EngineRun) \
    /* calibration page: communication lamps, measurements, coefficients */ \
    X(ShpTxd, "ShpTxd", Lamp, Adjust) \
    X(ShpRxd, "ShpRxd", Lamp, Adjust) \
    X(LblAdjDis_0, "LblAdjDis(0)", Text, Adjust) \
    X(LblAdjDis_1, "LblAdjDis(1)", Text, Adjust) \
    X(LblAdjDis_2, "LblAdjDis(2)", Text, Adjust) \
    X(LblAdjDis_3, "LblAdjDis(3)", Text, Adjust) \
    X(LblAdjDis_4, "LblAdjDis(4)", Text, Adjust) \
    X(LblAdjDis_5, "LblAdjDis(5)", Text, Adjust) \
    X(LblAdjDis_6, "LblAdjDis(6)", Text, Adjust) \
    X(LblAdjDis_7, "LblAdjDis(7)", Text, Adjust) \
    X(LblAdjDis_8, "LblAdjDis(8)", Text, Adjust) \
    X(LblAdjDis_9, "LblAdjDis(9)", Text, Adjust) \
    X(LblAdjDis_10, "LblAdjDis(10)", Text, Adjust) \
    X(LblAdjDis_11, "LblAdjDis(11)", Text, Adjust) \
    X(LblAdjDis_12, "LblAdjDis(12)", Text, Adjust) \
    X(LblAdjDis_13, "LblAdjDis(13)", Text, Adjust) \
    X(LblAdjDis_14, "LblAdjDis(14)", Text, Adjust) \
    X(LblAdjFactor_0, "LblAdjFactor(0)", Text, Adjust) \
    X(LblAdjFactor_1, "LblAdjFactor(1)", Text, Adjust) \
    X(LblAdjFactor_2, "LblAdjFactor(2)", Text, Adjust) \
    X(LblAdjFactor_3, "LblAdjFactor(3)", Text, Adjust) \
    X(LblAdjFactor_4, "LblAdjFactor(4)", Text, Adjust) \
    X(LblAdjFactor_5, "LblAdjFactor(5)", Text, Adjust) \
    X(LblAdjFactor_6, "LblAdjFactor(6)", Text, Adjust) \
    X(LblAdjFactor_7, "LblAdjFactor(7)", Text, Adjust) \
    X(LblAdjFactor_8, "LblAdjFactor(8)", Text, Adjust) \
    X(LblAdjFactor_9, "LblAdjFactor(9)", Text, Adjust) \
    X(LblAdjFactor_10, "LblAdjFactor(10)", Text, Adjust) \
    X(LblAdjFactor_11, "LblAdjFactor(11)", Text, Adjust) \
    X(LblAdjFactor_12, "LblAdjFactor(12)", Text, Adjust) \
    X(LblAdjFactor_13, "LblAdjFactor(13)", Text, Adjust) \
    X(LblAdjFactor_14, "LblAdjFactor(14)", Text, Adjust)
// clang-format on

namespace rdx {

// A display item of the supervision side. The editor's pages have labels of
// the same objectName ("Input_Label(1)", "Out_Label(1)"); those are not
// display items and have no identifier of this type.
enum class DisplayId : int {
#define RDX_DISPLAY_ENUMERATOR(id, name, kind, panel) id,
    RDX_DISPLAY_ITEMS(RDX_DISPLAY_ENUMERATOR)
#undef RDX_DISPLAY_ENUMERATOR
};

constexpr int DisplayIdCount = 0
#define RDX_DISPLAY_COUNT(id, name, kind, panel) +1
    RDX_DISPLAY_ITEMS(RDX_DISPLAY_COUNT)
#undef RDX_DISPLAY_COUNT
    ;

inline constexpr const char *DisplayNames[DisplayIdCount] = {
#define RDX_DISPLAY_NAME(id, name, kind, panel) name,
    RDX_DISPLAY_ITEMS(RDX_DISPLAY_NAME)
#undef RDX_DISPLAY_NAME
};

// The control's objectName, e.g. "Change_LN_Command(1)".
constexpr const char *displayName(DisplayId id)
{
    const int i = int(id);
    return i >= 0 && i < DisplayIdCount ? DisplayNames[i] : "";
}
QString displayObjectName(DisplayId id);
// The item a name from outside (a widget's objectName, a line of the command
// line's output) stands for; nullopt when it names none.
std::optional<DisplayId> displayId(const QString &name);

// Every item in list order, for range-for loops.
struct AllDisplayIds {
    struct It {
        int i;
        DisplayId operator*() const { return DisplayId(i); }
        It &operator++()
        {
            ++i;
            return *this;
        }
        bool operator!=(const It &o) const { return i != o.i; }
    };
    It begin() const { return {0}; }
    It end() const { return {DisplayIdCount}; }
};
inline constexpr AllDisplayIds allDisplayIds{};

// ---- families of indexed items, in index order (each one is checked
// against its objectNames when the library is compiled) ----
namespace displayitems {

using enum DisplayId;

// The L-L / L-N switch: index 0 the (hidden) mains pair, 1 the generator.
inline constexpr std::array<DisplayId, 2> kLineKindButtons = {Change_LN_Command_0, Change_LN_Command_1};
inline constexpr std::array<DisplayId, 2> kLineKindHeaders = {Test_LN_Label_0, Test_LN_Label_1};

// The generator voltages GENS_ULN_Label(0..2); rows 1 and 2 have a frame
// Shape8(4 + k) and a unit label Test_Lamp_Label(4 + k) that come and go
// with them.
inline constexpr std::array<DisplayId, 3> kGeneratorVoltages = {GENS_ULN_Label_0, GENS_ULN_Label_1, GENS_ULN_Label_2};
inline constexpr std::array<DisplayId, 3> kLoadCurrents = {Load_I_Label_0, Load_I_Label_1, Load_I_Label_2};
struct VoltageRow {
    DisplayId value, frame, unit;
};
inline constexpr std::array<VoltageRow, 2> kSwitchedVoltageRows = {{
    {GENS_ULN_Label_1, Shape8_5, Test_Lamp_Label_5},
    {GENS_ULN_Label_2, Shape8_6, Test_Lamp_Label_6},
}};

// Remote_Command(0..4): Start, Stop, Test, Auto, Manual.
inline constexpr std::array<DisplayId, 5> kRemoteCommands
    = {Remote_Command_0, Remote_Command_1, Remote_Command_2, Remote_Command_3, Remote_Command_4};

// Captions of digital inputs 1..5 and relay outputs 1..4, and the LEDs of
// relay outputs 1..4.
inline constexpr std::array<DisplayId, 5> kInputCaptions
    = {Input_Label_1, Input_Label_2, Input_Label_3, Input_Label_4, Input_Label_5};
inline constexpr std::array<DisplayId, 4> kOutputCaptions = {Out_Label_1, Out_Label_2, Out_Label_3, Out_Label_4};
inline constexpr std::array<DisplayId, 4> kOutputLeds = {OUT1_LED, OUT2_LED, OUT3_LED, OUT4_LED};

// A digital input drawn as a contact: the lifted blade Line3(k) shows it
// open, the straight one Line4(k) closed.
struct Contact {
    DisplayId open, closed;
};
inline constexpr std::array<Contact, 5> kInputContacts = {{
    {Line3_0, Line4_0},
    {Line3_1, Line4_1},
    {Line3_2, Line4_2},
    {Line3_3, Line4_3},
    {Line3_4, Line4_4},
}};
inline constexpr Contact kEmergencyStopContact = {Line3_6, Line4_6};

// The "Current module reading" fields: run time, starts, energy.
inline constexpr std::array<DisplayId, 3> kRunReadings = {Run_Label_0, Run_Label_1, Run_Label_2};

// The calibration rows 0..14: measured value and current coefficient.
inline constexpr std::array<DisplayId, 15> kAdjustMeasurements
    = {LblAdjDis_0, LblAdjDis_1, LblAdjDis_2, LblAdjDis_3, LblAdjDis_4, LblAdjDis_5, LblAdjDis_6, LblAdjDis_7,
        LblAdjDis_8, LblAdjDis_9, LblAdjDis_10, LblAdjDis_11, LblAdjDis_12, LblAdjDis_13, LblAdjDis_14};
inline constexpr std::array<DisplayId, 15> kAdjustFactors = {LblAdjFactor_0, LblAdjFactor_1, LblAdjFactor_2,
    LblAdjFactor_3, LblAdjFactor_4, LblAdjFactor_5, LblAdjFactor_6, LblAdjFactor_7, LblAdjFactor_8, LblAdjFactor_9,
    LblAdjFactor_10, LblAdjFactor_11, LblAdjFactor_12, LblAdjFactor_13, LblAdjFactor_14};

} // namespace displayitems

} // namespace rdx
