#include "monitor/statustables.h"

#include <QCoreApplication>

namespace rdx::monitor {

QString translated(const Text &text)
{
    if (!text.source)
        return {};
    return QCoreApplication::translate(kTextContext, text.source, text.comment);
}

namespace {

// ------------------------------------------------------- measurements ----

const MeasurementRow kMeasurements[] = {
    {0, -1, 1, "0", "Label16(0)"},          // auxiliary sensor 1
    {2, -1, 100, "##0.00", "Label16(2)"},   // auxiliary sensor 2
    {4, -1, 10, "##0.0", "Label16(3)"},     // target throttle position
    {5, -1, 10, "##0.0", "Label16(4)"},     // throttle 1
    {6, -1, 10, "##0.0", "Label16(5)"},     // throttle 2
    {7, 10, 1, "##0", "GENS_ULN_Label(0)"}, // generator voltages, L-N or L-L
    {8, 11, 1, "##0", "GENS_ULN_Label(1)"},
    {9, 12, 1, "##0", "GENS_ULN_Label(2)"},
    {13, -1, 10, "##0.0", "GENS_Freq_Label"},
    {14, -1, 1, "##0", "Load_I_Label(0)"},
    {15, -1, 1, "##0", "Load_I_Label(1)"},
    {16, -1, 1, "##0", "Load_I_Label(2)"},
    {17, -1, 1, "0", "Wt_Label"},            // engine temperature
    {19, -1, 1, "0", "Op_Label"},            // oil pressure
    {21, -1, 1, "0", "BA1_Label"},           // fuel level
    {23, -1, 1, "###0", "Speed_Label"},
    {24, -1, 10, "##0.0", "Bat_Label"},
    {25, -1, 10, "##0.0", "D_Label"},        // charger D+
    {26, -1, 1, "####0", "Load_Power_Label"},
    {27, -1, 1, "####0", "BPower_Label"},
    {28, -1, 1, "####0", "VAPower_Label"},
    {29, -1, 100, "####0.00", "PowerF_Label"},
};

// ----------------------------------------------------- function texts ----

#define OUT(x) QT_TRANSLATE_NOOP3("Monitor", x, "output function")
const Text kOutputFunctions[] = {
    OUT("Not used"), OUT("Common alarm"), OUT("Energized to stop"), OUT("Idle control"),
    OUT("Preheat control"), OUT("Close gens"), OUT("Reserved"), OUT("Open ATS"),
    OUT("Raise speed"), OUT("Drop speed"), OUT("Generator run output"), OUT("Fuel pump control"),
    OUT("High speed control"), OUT("In auto mode"), OUT("Reserved"), OUT("Reserved"),
    OUT("Reserved"), OUT("Reserved"),
};
#undef OUT

#define IN(x) QT_TRANSLATE_NOOP3("Monitor", x, "input function")
const Text kInputFunctions[] = {
    IN("Not used"), IN("High temp input"), IN("Low pressure input"), IN("Warn input"),
    IN("Shutdown input"), IN("WTH STOP by cool"), IN("Gens closed input"), IN("Reserved"),
    IN("Inhibit WTH STOP"), IN("Inhibit OPL STOP"), IN("Remote start"), IN("Fuel level warn"),
    IN("Coolant level warn"), IN("Fuel level shutdown"), IN("Coolant level shutdown"), IN("Reserved"),
};
#undef IN

#define ST(x) QT_TRANSLATE_NOOP3("Monitor", x, "module state")
const GensStateRow kGensStates[] = {
    {ST("Generator Stand-by"), false},
    {ST("Preheat time"), true},
    {ST("Fuel output"), true},
    {ST("Cranking    "), true},
    {ST("Crank rest"), true},
    {ST("Safe time"), true},
    {ST("Start idle"), true},
    {ST("Start Warm up"), true},
    {ST("Gens waiting load"), false},
    {ST("Gens normal runing"), false},
    {ST("Cooling time"), true},
    {ST("Stop idle"), true},
    {ST("ETS hold time"), true},
    {ST("Wait stop"), true},
    {ST("Failed to stop"), false},
};
#undef ST

// -------------------------------------------------------------- coils ----

constexpr const char *kGens = "GENS_State_List";
constexpr const char *kShutdown = "SHUTDOWN_List";
constexpr const char *kWarn = "WARN_List";

constexpr CoilRow entry(int coil, const char *list, Text text) { return {coil, nullptr, Shade::Default, Shade::Default, list, text}; }
constexpr CoilRow shutdown(int coil, Text text) { return entry(coil, kShutdown, text); }
constexpr CoilRow warning(int coil, Text text) { return entry(coil, kWarn, text); }
constexpr CoilRow lamp(int coil, const char *name, Shade on, Shade off) { return {coil, name, on, off, nullptr, {}}; }
constexpr CoilRow input(int coil, int k, bool inverted) { return {coil, nullptr, Shade::Default, Shade::Default, nullptr, {}, k, inverted}; }

#define SD(x) QT_TRANSLATE_NOOP3("Monitor", x, "shutdown")
#define WN(x) QT_TRANSLATE_NOOP3("Monitor", x, "warning")
#define GS(x) QT_TRANSLATE_NOOP3("Monitor", x, "generator state")
const CoilRow kCoils[] = {
    {7, "Test_Lamp(3)", Shade::Green, Shade::White, kGens, GS("Gens loading")},
    shutdown(8, SD("Emergency stop")),
    shutdown(9, SD("Over speed")),
    shutdown(10, SD("Under speed")),
    shutdown(11, SD("Lost speed")),
    shutdown(12, SD("Gens over freq")),
    shutdown(13, SD("Gens under freq")),
    shutdown(14, SD("Gens over volt")),
    shutdown(15, SD("Gens under volt")),
    shutdown(16, SD("Gens OverCur")),
    shutdown(17, SD("Failed to start")),
    shutdown(18, SD("High temp alarm")),
    shutdown(19, SD("Low pressure alarm")),
    shutdown(20, SD("No gens freq")),
    shutdown(21, SD("Input shutdown")),
    shutdown(22, SD("Fuel level low")),
    shutdown(23, SD("Coolant level low")),
    warning(24, WN("High temp")),
    warning(25, WN("Low pressure")),
    warning(26, WN("Gens OverCur")),
    warning(27, WN("Failed to stop")),
    warning(28, WN("Fuel level Low")),
    warning(29, WN("Failed to charge")),
    warning(30, WN("Under battery")),
    warning(31, WN("Over battery")),
    warning(32, WN("Input warn")),
    warning(33, WN("Lost speed")),
    warning(34, WN("Coolant level low")),
    warning(35, WN("Temp. sensor open\"")),
    warning(36, WN("Oil pressure sensor open")),
    warning(37, WN("Maintenance warn")),
    warning(38, WN("Aux Sensor 1 High")),
    warning(39, WN("Aux Sensor 1 Low")),
    lamp(40, "Test_Misc_Lamp(3)", Shade::Red, Shade::White), // test mode
    lamp(41, "Test_Misc_Lamp(0)", Shade::Red, Shade::White), // auto mode
    lamp(42, "Test_Misc_Lamp(1)", Shade::Red, Shade::White), // manual mode
    lamp(43, "Test_Misc_Lamp(4)", Shade::Red, Shade::White), // stop mode
    shutdown(44, SD("Temp. sensor open")),
    shutdown(45, SD("Oil pressure sensor open")),
    shutdown(46, SD("Maintenance shutdown")),
    shutdown(47, SD("ETC fault shutdown")),
    input(48, 6, true), // emergency stop, a normally closed contact
    input(49, 0, false),
    input(50, 1, false),
    input(51, 2, false),
    input(52, 3, false),
    input(53, 4, false),
    lamp(56, "start_out_LED", Shade::Yellow, Shade::ButtonFace),
    lamp(57, "fuel_out_LED", Shade::Yellow, Shade::ButtonFace),
    lamp(58, "OUT1_LED", Shade::Yellow, Shade::ButtonFace),
    lamp(59, "OUT2_LED", Shade::Yellow, Shade::ButtonFace),
    lamp(60, "OUT3_LED", Shade::Yellow, Shade::ButtonFace),
    lamp(61, "OUT4_LED", Shade::Yellow, Shade::ButtonFace),
    shutdown(70, SD("Aux Sensor 1 High")),
    shutdown(71, SD("Aux Sensor 1 Low")),
    {72, "Test_Lamp(2)", Shade::Green, Shade::White, kGens, GS("Gens normal")},
    entry(73, kGens, GS("Gens over volt")),
    entry(74, kGens, GS("Gens under volt")),
    entry(75, kGens, GS("Gens over freq")),
    entry(76, kGens, GS("Gens under freq")),
    entry(77, kGens, GS("Gens over current")),
};
#undef SD
#undef WN
#undef GS

} // namespace

std::span<const MeasurementRow> measurementRows() { return kMeasurements; }
std::span<const Text> outputFunctionTexts() { return kOutputFunctions; }
std::span<const Text> inputFunctionTexts() { return kInputFunctions; }
std::span<const GensStateRow> gensStateRows() { return kGensStates; }
std::span<const CoilRow> coilRows() { return kCoils; }

} // namespace rdx::monitor
