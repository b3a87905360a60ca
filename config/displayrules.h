#pragma once
// Value-label texts of the parameter editor's scroll bars. Each scroll bar
// shows its value in a label next to it; how the value becomes text (plain,
// tenths through a display pattern, with or without a unit, the combined
// pressure and temperature forms) is the value rule of its row in the
// parameter table. This file holds the rule type and the formatting.
#include <QString>
namespace rdx {

enum class RuleKind {
    None,        // no value label
    Number,      // v / divisor, plain or through a pattern, then the unit
    LowOil,      // kPa and PSI: 103 -> "103KPa/14.9PSI"
    HighWater,   // degrees C and F, F cut down: 81 -> "81°C/177°F"
    Aux,         // by the auxiliary sensor kind; idleText while the sensor is not used
    Overcurrent, // percent and amperes of the full load (overcurrentLabelText)
};

// A null pattern shows the value as a plain decimal integer. The unit follows
// the number directly; a unit that wants a separator carries its own blank.
struct ValueRule {
    RuleKind kind = RuleKind::None;
    int divisor = 1;
    const char *pattern = nullptr;
    const char *unit = "";
    const char *idleText = nullptr; // Aux: the fixed text of an unused bar
};

// Text of a value label under rule at value v; auxKind = index of the
// auxiliary sensor kind list (used only by the Aux rule). Returns a null
// QString for the kinds the caller words itself (None, Overcurrent).
QString valueLabelText(const ValueRule &rule, int v, int auxKind = 0);
// OICurrent_Trip_Label: p "%    " then fullLoad*p/100 as "##0.0" then "A" (110, 500 -> "110%    550.0A").
QString overcurrentLabelText(int p, double fullLoad);
// Bound label texts of the auxiliary threshold bars by kind: low ("0","0°C","0kPa","0%"), high
// ("1000","1000°C","1000kPa","1000%").
QString auxLowText(int kind);
QString auxHighText(int kind);
} // namespace rdx
