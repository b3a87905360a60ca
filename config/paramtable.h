#pragma once
// The parameter table: one row per editor control that holds configuration
// state, with its kind, range, design-time value, page step, register and
// encoding, caption and labels. The model, the codecs and the editor's pages
// are all driven from these rows.
#include <QList>
#include <QString>

namespace rdx {

enum class ControlKind { ScrollBar, UpDown, List, Check, Option, TextBox };
enum class Encoding { None, Value, Text, Code, Curve };
// Which codec direction uses a row's register: the module address is decoded
// into the "Current" bar and encoded from the "Setting" bar.
enum class RegRole { Both, DecodeOnly, EncodeOnly };

struct ParamDef {
    const char *name; // control name, e.g. "Start_Timers_HScroll(3)"
    ControlKind kind;
    int min;
    int max;
    int initial;
    int page; // page step (scroll bars), increment (up-downs)
    int reg;  // register 256..447, or -1
    Encoding enc;
    const char *caption;             // English caption (translated in context "Param"), may be null
    const char *valueLabel;          // label showing the value, may be null
    const char *spin;                // text box: its spin control; up-down: its text box; else null
                                     // (UpDown14(5) shows its value in the display box RunText(5),
                                     // which the model keeps as a label: labelText("RunText(5)"))
    bool hidden;                     // a row nothing ever shows
    const char *lowLabel = nullptr;  // scroll bars: label of the lower bound, may be null
    const char *highLabel = nullptr; // scroll bars: label of the upper bound, may be null
    RegRole role = RegRole::Both;
    const char *captionComment = nullptr; // disambiguation of the caption's translation
    bool spinFollowsBox = false;          // text box: leaving it sets its spin to the rounded number
};

// All rows, in register order for those that carry a register.
const QList<ParamDef> &paramTable();
const ParamDef *findParam(const QString &name);
// Rows that carry register reg (several for the composed codes), in table order.
QList<const ParamDef *> paramsForRegister(int reg);
// Registers 256..447 that no control carries.
bool isFreeRegister(int reg);
// The caption of a row in the current language (empty when it has none).
QString paramCaption(const ParamDef &def);

} // namespace rdx
