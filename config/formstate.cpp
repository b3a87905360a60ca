/*
 * Keeps the editor's control values, label texts and label states, and the hidden and disabled
 * sets a rule makes. It emits controlChanged or labelChanged only when a write changes something.
 * The constructor seeds the controls from the parameter table, and copyStateFrom clones another
 * form without signals.
 */
#include "config/formstate.h"

namespace rdx {

FormState::FormState()
{
    for (const ParamDef &p : paramTable()) {
        ControlState &c = (*this)[p.id];
        c.def = &p;
        c.value = p.initial;
        c.min = p.min;
        c.max = p.max;
        if (p.kind == ControlKind::TextBox) {
            // A text box keeps its initial number as text, with its value left at 0.
            c.text = QString::number(p.initial);
            c.value = 0;
        }
    }
}

void FormState::copyStateFrom(const FormState &other)
{
    m_controls = other.m_controls;
    m_labels = other.m_labels;
    m_states = other.m_states;
    m_hidden = other.m_hidden;
    m_disabled = other.m_disabled;
    address = other.address;
    moduleType = other.moduleType;
    curves = other.curves;
}

bool FormState::store(Param p, int v)
{
    ControlState &c = (*this)[p];
    if (c.value == v)
        return false;
    c.value = v;
    touch(p);
    return true;
}

void FormState::setLabel(const QString &name, const QString &text, std::optional<LabelState> state)
{
    // A label not yet stored counts as changed, so a first write of an empty text still emits.
    const bool textChanged = m_labels.value(name) != text || !m_labels.contains(name);
    bool colorChanged = false;
    // An unset state reads as Normal, so giving Normal to a new label is no state change.
    if (state && m_states.value(name, LabelState::Normal) != *state) {
        m_states.insert(name, *state);
        colorChanged = true;
    }
    m_labels.insert(name, text);
    if (textChanged || colorChanged)
        emit labelChanged(name);
}

void FormState::setVisible(const QString &widget, bool visible)
{
    const bool was = !m_hidden.contains(widget);
    if (visible)
        m_hidden.remove(widget);
    else
        m_hidden.insert(widget);
    if (was != visible)
        emit controlChanged(widget);
}

void FormState::setEnabled(const QString &widget, bool enabled)
{
    const bool was = !m_disabled.contains(widget);
    if (enabled)
        m_disabled.remove(widget);
    else
        m_disabled.insert(widget);
    if (was != enabled)
        emit controlChanged(widget);
}

} // namespace rdx
