/*
 * Holds the module's status map as constant tables and hands each out as a span. Measurement rows
 * pair a register with a divisor and a display pattern; for example, a raw 1234 in register 2 with
 * divisor 100 shows as 12.34 through "##0.00". The generator voltage rows also name the register
 * used when the display shows line-to-line values. Texts are stored untranslated as source and
 * comment pairs marked for the translation tools, and become words in the current language only
 * through translated(). The coil table is built with small constexpr helpers that fill in defaults
 * for rows driving only a list, a lamp or an input.
 */
#include "monitor/statustables.h"

#include <QCoreApplication>

namespace rdx::monitor {

QString translated(const Text &text)
{
    // A default Text, such as lamp and input rows carry, yields an empty string without a lookup.
    if (!text.source)
        return {};
    // The context is always kTextContext. It matches the "Monitor" context given to every marked
    // text below, so the strings extracted for translation and the lookup use the same context.
    return QCoreApplication::translate(kTextContext, text.source, text.comment);
}

namespace {

using namespace displayitems;

// ------------------------------------------------------- measurements ----

const MeasurementRow kMeasurements[] = {
    {0, -1, 1, "0", Label16_0},          // auxiliary sensor 1
    {2, -1, 100, "##0.00", Label16_2},   // auxiliary sensor 2
    {4, -1, 10, "##0.0", Label16_3},     // target throttle position
    {5, -1, 10, "##0.0", Label16_4},     // throttle 1
    {6, -1, 10, "##0.0", Label16_5},     // throttle 2
    {7, 10, 1, "##0", GENS_ULN_Label_0}, // generator voltages, L-N or L-L
    {8, 11, 1, "##0", GENS_ULN_Label_1},
    {9, 12, 1, "##0", GENS_ULN_Label_2},
    {13, -1, 10, "##0.0", GENS_Freq_Label},
    {14, -1, 1, "##0", Load_I_Label_0},
    {15, -1, 1, "##0", Load_I_Label_1},
    {16, -1, 1, "##0", Load_I_Label_2},
    {17, -1, 1, "0", Wt_Label},  // engine temperature
    {19, -1, 1, "0", Op_Label},  // oil pressure
    {21, -1, 1, "0", BA1_Label}, // fuel level
    {23, -1, 1, "###0", Speed_Label},
    {24, -1, 10, "##0.0", Bat_Label},
    {25, -1, 10, "##0.0", D_Label}, // charger D+
    {26, -1, 1, "####0", Load_Power_Label},
    {27, -1, 1, "####0", BPower_Label},
    {28, -1, 1, "####0", VAPower_Label},
    {29, -1, 100, "####0.00", PowerF_Label},
};

// ----------------------------------------------------- function texts ----

const Text kOutputFunctions[] = {
    QT_TRANSLATE_NOOP3("Monitor", "Not used", "output function"),
    QT_TRANSLATE_NOOP3("Monitor", "Common alarm", "output function"),
    QT_TRANSLATE_NOOP3("Monitor", "Energized to stop", "output function"),
    QT_TRANSLATE_NOOP3("Monitor", "Idle control", "output function"),
    QT_TRANSLATE_NOOP3("Monitor", "Preheat control", "output function"),
    QT_TRANSLATE_NOOP3("Monitor", "Close gens", "output function"),
    QT_TRANSLATE_NOOP3("Monitor", "Reserved", "output function"),
    QT_TRANSLATE_NOOP3("Monitor", "Open ATS", "output function"),
    QT_TRANSLATE_NOOP3("Monitor", "Raise speed", "output function"),
    QT_TRANSLATE_NOOP3("Monitor", "Drop speed", "output function"),
    QT_TRANSLATE_NOOP3("Monitor", "Generator run output", "output function"),
    QT_TRANSLATE_NOOP3("Monitor", "Fuel pump control", "output function"),
    QT_TRANSLATE_NOOP3("Monitor", "High speed control", "output function"),
    QT_TRANSLATE_NOOP3("Monitor", "In auto mode", "output function"),
    QT_TRANSLATE_NOOP3("Monitor", "Reserved", "output function"),
    QT_TRANSLATE_NOOP3("Monitor", "Reserved", "output function"),
    QT_TRANSLATE_NOOP3("Monitor", "Reserved", "output function"),
    QT_TRANSLATE_NOOP3("Monitor", "Reserved", "output function"),
};

// Indexed by input function code from 0. An English text equal to an output text, such as "Not
// used", is a separate translation because its comment differs.
const Text kInputFunctions[] = {
    QT_TRANSLATE_NOOP3("Monitor", "Not used", "input function"),
    QT_TRANSLATE_NOOP3("Monitor", "High temp input", "input function"),
    QT_TRANSLATE_NOOP3("Monitor", "Low pressure input", "input function"),
    QT_TRANSLATE_NOOP3("Monitor", "Warn input", "input function"),
    QT_TRANSLATE_NOOP3("Monitor", "Shutdown input", "input function"),
    QT_TRANSLATE_NOOP3("Monitor", "WTH STOP by cool", "input function"),
    QT_TRANSLATE_NOOP3("Monitor", "Gens closed input", "input function"),
    QT_TRANSLATE_NOOP3("Monitor", "Reserved", "input function"),
    QT_TRANSLATE_NOOP3("Monitor", "Inhibit WTH STOP", "input function"),
    QT_TRANSLATE_NOOP3("Monitor", "Inhibit OPL STOP", "input function"),
    QT_TRANSLATE_NOOP3("Monitor", "Remote start", "input function"),
    QT_TRANSLATE_NOOP3("Monitor", "Fuel level warn", "input function"),
    QT_TRANSLATE_NOOP3("Monitor", "Coolant level warn", "input function"),
    QT_TRANSLATE_NOOP3("Monitor", "Fuel level shutdown", "input function"),
    QT_TRANSLATE_NOOP3("Monitor", "Coolant level shutdown", "input function"),
    QT_TRANSLATE_NOOP3("Monitor", "Reserved", "input function"),
};

// Indexed by state number from 0. The flag says whether the state timer goes with the text. For
// example, state 1 "Preheat time" has a timer, while state 0 "Generator Stand-by" does not.
const GensStateRow kGensStates[] = {
    {QT_TRANSLATE_NOOP3("Monitor", "Generator Stand-by", "module state"), false},
    {QT_TRANSLATE_NOOP3("Monitor", "Preheat time", "module state"), true},
    {QT_TRANSLATE_NOOP3("Monitor", "Fuel output", "module state"), true},
    {QT_TRANSLATE_NOOP3("Monitor", "Cranking    ", "module state"), true},
    {QT_TRANSLATE_NOOP3("Monitor", "Crank rest", "module state"), true},
    {QT_TRANSLATE_NOOP3("Monitor", "Safe time", "module state"), true},
    {QT_TRANSLATE_NOOP3("Monitor", "Start idle", "module state"), true},
    {QT_TRANSLATE_NOOP3("Monitor", "Start Warm up", "module state"), true},
    {QT_TRANSLATE_NOOP3("Monitor", "Gens waiting load", "module state"), false},
    {QT_TRANSLATE_NOOP3("Monitor", "Gens normal runing", "module state"), false},
    {QT_TRANSLATE_NOOP3("Monitor", "Cooling time", "module state"), true},
    {QT_TRANSLATE_NOOP3("Monitor", "Stop idle", "module state"), true},
    {QT_TRANSLATE_NOOP3("Monitor", "ETS hold time", "module state"), true},
    {QT_TRANSLATE_NOOP3("Monitor", "Wait stop", "module state"), true},
    {QT_TRANSLATE_NOOP3("Monitor", "Failed to stop", "module state"), false},
};

// -------------------------------------------------------------- coils ----

constexpr DisplayId kGens = GENS_State_List;
// Short names that keep each coil row on one line.
constexpr DisplayId kShutdown = SHUTDOWN_List;
constexpr DisplayId kWarn = WARN_List;

// A row that only adds or removes a list entry. It sets no lamp, and both shades stay Default.
constexpr CoilRow entry(int coil, DisplayId list, Text text)
{
    return {coil, std::nullopt, Shade::Default, Shade::Default, list, text};
}
// Shutdown and warning rows differ only in their target list. The same English text can sit in
// both lists, told apart by its comment.
constexpr CoilRow shutdown(int coil, Text text) { return entry(coil, kShutdown, text); }
constexpr CoilRow warning(int coil, Text text) { return entry(coil, kWarn, text); }
// A row that only colours a lamp. Its empty Text means no list entry is touched.
constexpr CoilRow lamp(int coil, DisplayId id, Shade on, Shade off) { return {coil, id, on, off, std::nullopt, {}}; }
// A row that only draws a contact. inverted marks a normally closed contact, drawn open while its
// coil is set.
constexpr CoilRow input(int coil, Contact contact, bool inverted)
{
    return {coil, std::nullopt, Shade::Default, Shade::Default, std::nullopt, {}, contact, inverted};
}

// Kept in ascending coil order, the decode order coilRows promises. Coil 0 is absent because
// Display_Status handles it itself. Coils 7 and 72 use the full form because each lights a lamp
// and also keeps an entry in the generator state list. Coils with no row (1 to 6, 54, 55, 62 to
// 69, 78 and 79) change nothing on the display.
const CoilRow kCoils[] = {
    {7, Test_Lamp_3, Shade::Green, Shade::White, kGens,
        QT_TRANSLATE_NOOP3("Monitor", "Gens loading", "generator state")},
    shutdown(8, QT_TRANSLATE_NOOP3("Monitor", "Emergency stop", "shutdown")),
    shutdown(9, QT_TRANSLATE_NOOP3("Monitor", "Over speed", "shutdown")),
    shutdown(10, QT_TRANSLATE_NOOP3("Monitor", "Under speed", "shutdown")),
    shutdown(11, QT_TRANSLATE_NOOP3("Monitor", "Lost speed", "shutdown")),
    shutdown(12, QT_TRANSLATE_NOOP3("Monitor", "Gens over freq", "shutdown")),
    shutdown(13, QT_TRANSLATE_NOOP3("Monitor", "Gens under freq", "shutdown")),
    shutdown(14, QT_TRANSLATE_NOOP3("Monitor", "Gens over volt", "shutdown")),
    shutdown(15, QT_TRANSLATE_NOOP3("Monitor", "Gens under volt", "shutdown")),
    shutdown(16, QT_TRANSLATE_NOOP3("Monitor", "Gens OverCur", "shutdown")),
    shutdown(17, QT_TRANSLATE_NOOP3("Monitor", "Failed to start", "shutdown")),
    shutdown(18, QT_TRANSLATE_NOOP3("Monitor", "High temp alarm", "shutdown")),
    shutdown(19, QT_TRANSLATE_NOOP3("Monitor", "Low pressure alarm", "shutdown")),
    shutdown(20, QT_TRANSLATE_NOOP3("Monitor", "No gens freq", "shutdown")),
    shutdown(21, QT_TRANSLATE_NOOP3("Monitor", "Input shutdown", "shutdown")),
    shutdown(22, QT_TRANSLATE_NOOP3("Monitor", "Fuel level low", "shutdown")),
    shutdown(23, QT_TRANSLATE_NOOP3("Monitor", "Coolant level low", "shutdown")),
    warning(24, QT_TRANSLATE_NOOP3("Monitor", "High temp", "warning")),
    warning(25, QT_TRANSLATE_NOOP3("Monitor", "Low pressure", "warning")),
    warning(26, QT_TRANSLATE_NOOP3("Monitor", "Gens OverCur", "warning")),
    warning(27, QT_TRANSLATE_NOOP3("Monitor", "Failed to stop", "warning")),
    warning(28, QT_TRANSLATE_NOOP3("Monitor", "Fuel level Low", "warning")),
    warning(29, QT_TRANSLATE_NOOP3("Monitor", "Failed to charge", "warning")),
    warning(30, QT_TRANSLATE_NOOP3("Monitor", "Under battery", "warning")),
    warning(31, QT_TRANSLATE_NOOP3("Monitor", "Over battery", "warning")),
    warning(32, QT_TRANSLATE_NOOP3("Monitor", "Input warn", "warning")),
    warning(33, QT_TRANSLATE_NOOP3("Monitor", "Lost speed", "warning")),
    warning(34, QT_TRANSLATE_NOOP3("Monitor", "Coolant level low", "warning")),
    warning(35, QT_TRANSLATE_NOOP3("Monitor", "Temp. sensor open\"", "warning")),
    warning(36, QT_TRANSLATE_NOOP3("Monitor", "Oil pressure sensor open", "warning")),
    warning(37, QT_TRANSLATE_NOOP3("Monitor", "Maintenance warn", "warning")),
    warning(38, QT_TRANSLATE_NOOP3("Monitor", "Aux Sensor 1 High", "warning")),
    warning(39, QT_TRANSLATE_NOOP3("Monitor", "Aux Sensor 1 Low", "warning")),
    lamp(40, Test_Misc_Lamp_3, Shade::Red, Shade::White), // test mode
    lamp(41, Test_Misc_Lamp_0, Shade::Red, Shade::White), // auto mode
    lamp(42, Test_Misc_Lamp_1, Shade::Red, Shade::White), // manual mode
    lamp(43, Test_Misc_Lamp_4, Shade::Red, Shade::White), // stop mode
    shutdown(44, QT_TRANSLATE_NOOP3("Monitor", "Temp. sensor open", "shutdown")),
    shutdown(45, QT_TRANSLATE_NOOP3("Monitor", "Oil pressure sensor open", "shutdown")),
    shutdown(46, QT_TRANSLATE_NOOP3("Monitor", "Maintenance shutdown", "shutdown")),
    shutdown(47, QT_TRANSLATE_NOOP3("Monitor", "ETC fault shutdown", "shutdown")),
    input(48, kEmergencyStopContact, true), // a normally closed contact
    input(49, kInputContacts[0], false),
    input(50, kInputContacts[1], false),
    input(51, kInputContacts[2], false),
    input(52, kInputContacts[3], false),
    input(53, kInputContacts[4], false),
    lamp(56, start_out_LED, Shade::Yellow, Shade::ButtonFace),
    lamp(57, fuel_out_LED, Shade::Yellow, Shade::ButtonFace),
    lamp(58, OUT1_LED, Shade::Yellow, Shade::ButtonFace),
    lamp(59, OUT2_LED, Shade::Yellow, Shade::ButtonFace),
    lamp(60, OUT3_LED, Shade::Yellow, Shade::ButtonFace),
    lamp(61, OUT4_LED, Shade::Yellow, Shade::ButtonFace),
    shutdown(70, QT_TRANSLATE_NOOP3("Monitor", "Aux Sensor 1 High", "shutdown")),
    shutdown(71, QT_TRANSLATE_NOOP3("Monitor", "Aux Sensor 1 Low", "shutdown")),
    {72, Test_Lamp_2, Shade::Green, Shade::White, kGens,
        QT_TRANSLATE_NOOP3("Monitor", "Gens normal", "generator state")},
    entry(73, kGens, QT_TRANSLATE_NOOP3("Monitor", "Gens over volt", "generator state")),
    entry(74, kGens, QT_TRANSLATE_NOOP3("Monitor", "Gens under volt", "generator state")),
    entry(75, kGens, QT_TRANSLATE_NOOP3("Monitor", "Gens over freq", "generator state")),
    entry(76, kGens, QT_TRANSLATE_NOOP3("Monitor", "Gens under freq", "generator state")),
    entry(77, kGens, QT_TRANSLATE_NOOP3("Monitor", "Gens over current", "generator state")),
};

} // namespace

// Each span views a static array, so it stays valid for the whole program, and its size follows
// the initialiser.
std::span<const MeasurementRow> measurementRows() { return kMeasurements; }
// Indexed by function code. A code past size() has no text, so callers must bound the code before
// indexing.
std::span<const Text> outputFunctionTexts() { return kOutputFunctions; }
std::span<const Text> inputFunctionTexts() { return kInputFunctions; }
std::span<const GensStateRow> gensStateRows() { return kGensStates; }
std::span<const CoilRow> coilRows() { return kCoils; }

} // namespace rdx::monitor
