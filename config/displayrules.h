#pragma once
// Value-label texts of the parameter editor's scroll bars. Each scroll bar
// shows its value in a label next to it; how the value becomes text (plain,
// tenths through a display pattern, with or without a unit, the combined
// pressure and temperature forms) is one row of the rule table in
// displayrules.cpp.
#include <QString>
namespace rdx {
// Text of the value label of a scroll-bar parameter (control name as in the editor, e.g. "Gens_LF_HScroll",
// "Load_Timers_HScroll(5)", "Aux_Sensor_1_HScroll(2)", "Soft_Addr_HScroll(0)", "HScroll3(4)") at value v; auxKind =
// index of Edit_Aux1_Combo(0) (used only by the Aux_Sensor_1_HScroll bars). Returns a null QString for a control that
// has no value-label rule.
QString valueLabelText(const QString &control, int v, int auxKind = 0);
// OICurrent_Trip_Label: p "%    " then fullLoad*p/100 as "##0.0" then "A" (110, 500 -> "110%    550.0A").
QString overcurrentLabelText(int p, double fullLoad);
// Bound label texts of the auxiliary threshold bars by kind: low ("0","0°C","0kPa","0%"), high
// ("1000","1000°C","1000kPa","1000%").
QString auxLowText(int kind);
QString auxHighText(int kind);
} // namespace rdx
