#pragma once
// The change rules of the configuration editor: what follows when a control
// changes. A scroll bar rewrites its value label; the module address bars,
// its up-down and its box follow each other; the CT primary limits the full
// load; the full load and the trip bar word the overcurrent label; the three
// crank-disconnect boxes show their rows and keep one of the first two
// checked; the auxiliary sensor kind rebuilds its sender list and bounds; a
// module-type option names the module.
#include "config/formstate.h"

#include <optional>

namespace rdx {

class ConfigModel;

class ChangeRules {
public:
    ChangeRules(ConfigModel &model, FormState &form);

    // Runs after control p took the new value v (the handler of p, if any).
    void afterChange(Param p, int v);
    // Writes the value label of a scroll bar from its value.
    void writeValueLabel(Param p);
    // The overcurrent label from the trip bar and the full-load box.
    void writeOvercurrentLabel(std::optional<LabelState> state);
    // The three crank-disconnect boxes from a code 0..5, without their
    // handlers, and the rows they show.
    void applyCrankCode(int code);
    // The module address from the "Current" label.
    void updateAddress();
    // Hides the crank-disconnect rows of the unchecked boxes (design time).
    void hideUncheckedCrankRows();
    // Index of the auxiliary kind list, 0 when it has no selection.
    int auxKind() const;

private:
    void setRowVisible(int box, bool visible);
    void onCrankBox(int box, int checked);
    void onAuxKind(int kind);
    void onModuleOption();

    ConfigModel &m_model;
    FormState &m_form;
};

} // namespace rdx
