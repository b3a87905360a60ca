#pragma once
// The form state of the configuration editor: what every configuration
// control holds (value, text, range, entries), the texts of the labels the
// model writes, which widgets a rule has hidden or disabled, and the module
// address and type. It stores and announces; the change rules that link
// controls live in config/changerules.h.
#include "config/paramtable.h"
#include "curves/sendercurvetable.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <array>
#include <optional>

namespace rdx {

// How a label is to be shown: the overcurrent label turns to Warning when
// the full load is changed and back to Normal when the trip bar moves.
enum class LabelState { Normal, Warning };

struct ControlState {
    const ParamDef *def = nullptr;
    int value = 0;
    int min = 0;
    int max = 0;         // not used by lists: their range is their entries
    QString text;        // text boxes
    QStringList entries; // lists
};

class FormState : public QObject {
    Q_OBJECT
public:
    // Every control at its design-time state (the Initial column), lists empty.
    FormState();

    ControlState &operator[](Param p) { return m_controls[std::size_t(p)]; }
    const ControlState &operator[](Param p) const { return m_controls[std::size_t(p)]; }
    // Sets a value without range checks or behaviour; emits the change.
    // Returns false when the value was already v.
    bool store(Param p, int v);
    // Takes every control, label, label state, rule-made visibility and
    // enabling, the address, the module type and the curves of other. Emits
    // nothing: meant for a form that no view shows yet.
    void copyStateFrom(const FormState &other);
    // Announces a change made through operator[].
    void touch(Param p) { emit controlChanged(paramObjectName(p)); }

    QString label(const QString &name) const { return m_labels.value(name); }
    bool hasLabel(const QString &name) const { return m_labels.contains(name); }
    LabelState labelState(const QString &name) const { return m_states.value(name, LabelState::Normal); }
    // Writes a label; emits when its text or state changes. A state left
    // out keeps the label's state as it is.
    void setLabel(const QString &name, const QString &text, std::optional<LabelState> state = std::nullopt);

    // Widgets by objectName (controls, their labels, buttons).
    bool isHidden(const QString &widget) const { return m_hidden.contains(widget); }
    bool isDisabled(const QString &widget) const { return m_disabled.contains(widget); }
    void setVisible(const QString &widget, bool visible);
    void setEnabled(const QString &widget, bool enabled);

    int address = 1;
    QString moduleType;
    SenderCurves curves;

signals:
    void controlChanged(const QString &control);
    void labelChanged(const QString &label);

private:
    std::array<ControlState, ParamCount> m_controls;
    QHash<QString, QString> m_labels;
    QHash<QString, LabelState> m_states;
    QSet<QString> m_hidden;   // hidden by a rule (crank-disconnect rows)
    QSet<QString> m_disabled; // disabled by a rule (auxiliary sensor)
};

} // namespace rdx
