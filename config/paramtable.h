#pragma once
// The parameter table: one row per editor control that holds configuration
// state, with every fact the program keeps about it: its kind, range,
// design-time value, page step, register and encoding, caption and labels,
// the rule its value label follows, its list and initial selection, its
// factory default and, for the composed registers, its codec. The model, the
// codecs and the editor's pages are all driven from these rows; adding a
// parameter means one row here and its identifier in config/paramids.h.
#include "config/displayrules.h"
#include "config/lists.h"
#include "config/paramids.h"

#include <QList>
#include <QString>
#include <optional>

namespace rdx {

enum class ControlKind { ScrollBar, UpDown, List, Check, Option, TextBox };
enum class Encoding { None, Value, Text, Code };
// Which codec direction uses a row's register: the module address is decoded
// into the "Current" bar and encoded from the "Setting" bar.
enum class RegRole { Both, DecodeOnly, EncodeOnly };
// The registers whose number is composed from, or spread over, several
// controls (Encoding::Code); every row of such a register names its codec.
enum class RegisterCodec {
    None,
    Poles,           // generator poles: the box and its spin; 0 reads as 4
    PowerOnMode,     // the selected power-on option 0..2
    CrankDisconnect, // the three crank-disconnect boxes as one code 0..5
    ModuleType,      // the module-type options: 11 or 10
};

// Marks a row without a factory default.
constexpr int NoDefault = INT_MIN;

struct ParamDef {
    Param id;
    const char *name; // objectName of the control, from config/paramids.h
    ControlKind kind;
    int min;
    int max;
    int initial;
    int page; // page step (scroll bars), increment (up-downs)
    int reg;  // register 256..383, or -1
    Encoding enc;
    const char *caption;              // English caption (translated in context "Param"), may be null
    const char *valueLabel = nullptr; // label showing the value, may be null
    // Text box: its spin control; up-down: its text box.
    std::optional<Param> partner = std::nullopt;
    // An up-down shown in a display box instead (the model keeps it as a label).
    const char *displayBox = nullptr;
    bool hidden = false;             // a row nothing ever shows
    const char *lowLabel = nullptr;  // scroll bars: label of the lower bound, may be null
    const char *highLabel = nullptr; // scroll bars: label of the upper bound, may be null
    RegRole role = RegRole::Both;
    const char *captionComment = nullptr; // disambiguation of the caption's translation
    bool spinFollowsBox = false;          // text box: leaving it sets its spin to the rounded number
    ValueRule rule = {};                  // how the value label words the value
    ListId list = ListId::None;           // lists: the entries it is filled with
    int initialSelection = -1;            // lists: the selection the filling makes, -1 none
    // The factory default. Defaults are applied in table order; a row with a
    // codec holds the register number and is applied through the codec.
    int factoryDefault = NoDefault;
    RegisterCodec codec = RegisterCodec::None;

    constexpr ParamDef shows(ValueRule r) const
    {
        ParamDef d = *this;
        d.rule = r;
        return d;
    }
    constexpr ParamDef byDefault(int v) const
    {
        ParamDef d = *this;
        d.factoryDefault = v;
        return d;
    }
    constexpr ParamDef selects(int index) const
    {
        ParamDef d = *this;
        d.initialSelection = index;
        return d;
    }
    constexpr ParamDef coded(RegisterCodec c) const
    {
        ParamDef d = *this;
        d.enc = Encoding::Code;
        d.codec = c;
        return d;
    }
};

// All rows, in register order for those that carry a register; row i is the
// row of Param(i).
const QList<ParamDef> &paramTable();
const ParamDef &paramDef(Param p);
// The row of a name from outside; null when the name is not a parameter.
const ParamDef *findParam(const QString &name);
// Rows that carry register reg (several for the composed codes), in table order.
QList<const ParamDef *> paramsForRegister(int reg);
// Registers 256..447 that neither a control nor a sender curve carries.
bool isFreeRegister(int reg);
// The caption of a row in the current language (empty when it has none).
QString paramCaption(const ParamDef &def);
// The text of a row's value label at value v (the overcurrent trip row and
// rows without a rule: the plain number).
QString paramValueText(const ParamDef &def, int v, int auxKind = 0);

} // namespace rdx
