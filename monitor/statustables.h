#pragma once
// The module's status map as data: one row per status register that the
// supervision pages show, one row per status coil, and the text tables that
// turn function codes and state numbers into words. The decoders walk these
// tables; nothing about a register or a coil is spelled out in code.
//
// Texts are English source texts, translated at the moment they are shown
// (context "Monitor"; the comment tells apart equal English words whose
// Chinese differs, e.g. "Lost speed" as a shutdown and as a warning).
#include "monitor/displaystate.h"

#include <QString>
#include <optional>
#include <span>

namespace rdx::monitor {

inline constexpr char kTextContext[] = "Monitor";

// An English source text and its disambiguation, as QT_TRANSLATE_NOOP3 gives it.
struct Text {
    const char *source = nullptr;
    const char *comment = nullptr;
};

// The text in the language installed now; empty for a null source.
QString translated(const Text &text);

// A measurement shown as a number through a display pattern:
// value = register / divisor. llReg is the register shown instead while the
// generator display shows phase-to-phase values (-1: none).
struct MeasurementRow {
    int reg;
    int llReg;
    int divisor;
    const char *pattern;
    DisplayId item;
};
// In decode order.
std::span<const MeasurementRow> measurementRows();

// Function texts of the relay outputs and the digital inputs, by code.
std::span<const Text> outputFunctionTexts();
std::span<const Text> inputFunctionTexts();

// Generator state texts by state number, and whether the state timer follows.
struct GensStateRow {
    Text text;
    bool withTimer;
};
std::span<const GensStateRow> gensStateRows();

// One status coil and what it drives. A row may set a lamp (on/off shades),
// add or remove a list entry, or draw a digital input (its closed blade
// shown while closed, its open blade while open; inverted inputs are drawn
// open when the coil is set).
struct CoilRow {
    int coil;
    std::optional<DisplayId> lamp = std::nullopt;
    Shade on = Shade::Default;
    Shade off = Shade::Default;
    std::optional<DisplayId> list = std::nullopt;
    Text text;
    std::optional<displayitems::Contact> input = std::nullopt;
    bool inverted = false;
};
// In decode order (coil order). Coil 0, the common alarm, is not in the
// table: its lamp flashes and it shows NORMAL_Label, see Display_Status.
std::span<const CoilRow> coilRows();

} // namespace rdx::monitor
