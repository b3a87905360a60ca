// Change behaviour follows the controls it imitates: a scroll bar, up-down
// control or check box reacts only when its value really changes; a list
// reacts to every assignment of its index; an option reacts to every
// selection. ConfigModel::setValue() decides whether a change happened and
// calls afterChange(); everything runs synchronously.
#include "config/changerules.h"

#include "common/numbers.h"
#include "config/configmodel.h"
#include "config/labelnames.h"

namespace rdx {

namespace {

// The crank-disconnect boxes and the rows (control, value label, caption) each shows.
struct CrankRow {
    Param box;
    Param bar;
    QLatin1String caption;
};
constexpr CrankRow crankRows[3] = {
    {Param::hide_Check_0, Param::Gen_FDis, labels::CrankFrequencyCaption},
    {Param::hide_Check_1, Param::Gen_MagDis, labels::CrankPickupCaption},
    {Param::hide_Check_2, Param::Gen_OPDis, labels::CrankPressureCaption},
};

// Crank-disconnect code -> states of the three boxes.
constexpr int crankCodes[6][3] = {{0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};

constexpr Param auxBars[4] = {Param::Aux_Sensor_1_HScroll_0, Param::Aux_Sensor_1_HScroll_1,
    Param::Aux_Sensor_1_HScroll_2, Param::Aux_Sensor_1_HScroll_3};

QString s(const char *latin1) { return QString::fromLatin1(latin1); }

} // namespace

ChangeRules::ChangeRules(ConfigModel &model, FormState &form) : m_model(model), m_form(form) { }

int ChangeRules::auxKind() const { return qMax(0, m_form[Param::Edit_Aux1_Combo_0].value); }

void ChangeRules::writeValueLabel(Param p)
{
    const ControlState &c = m_form[p];
    const ParamDef &d = *c.def;
    if (!d.valueLabel)
        return;
    if (d.rule.kind == RuleKind::Overcurrent) {
        writeOvercurrentLabel(LabelState::Normal);
        return;
    }
    m_form.setLabel(s(d.valueLabel), paramValueText(d, c.value, auxKind()));
}

void ChangeRules::writeOvercurrentLabel(std::optional<LabelState> state)
{
    const double fullLoad = leadingNumber(m_form[Param::Gen_FullLoad_Text].text);
    m_form.setLabel(
        labels::OvercurrentTrip, overcurrentLabelText(m_form[Param::OICurrent_Trip].value, fullLoad), state);
}

void ChangeRules::updateAddress()
{
    const int a = int(roundHalfEven(leadingNumber(m_form.label(labels::AddressCurrent))));
    if (a != m_form.address) {
        m_form.address = a;
        emit m_model.moduleAddressChanged(a);
    }
}

void ChangeRules::setRowVisible(int box, bool visible)
{
    const CrankRow &row = crankRows[box];
    m_form.setVisible(paramObjectName(row.bar), visible);
    m_form.setVisible(s(paramDef(row.bar).valueLabel), visible);
    m_form.setVisible(row.caption, visible);
}

void ChangeRules::hideUncheckedCrankRows()
{
    for (int i = 0; i < 3; ++i)
        if (!m_form[crankRows[i].box].value)
            setRowVisible(i, false);
}

void ChangeRules::applyCrankCode(int code)
{
    for (int i = 0; i < 3; ++i)
        m_form.store(crankRows[i].box, crankCodes[code][i]);
    for (int i = 0; i < 3; ++i)
        setRowVisible(i, crankCodes[code][i] != 0);
}

void ChangeRules::onCrankBox(int box, int checked)
{
    setRowVisible(box, checked != 0);
    if (!m_form[Param::hide_Check_0].value && !m_form[Param::hide_Check_1].value)
        m_model.setValue(crankRows[box].box, 1);
}

void ChangeRules::onAuxKind(int kind)
{
    if (kind < 0)
        return;
    const bool on = kind > 0;
    m_form.setEnabled(paramObjectName(Param::Edit_Aux1_Combo_1), on);
    m_form.setEnabled(labels::AuxCurveButton, on);
    for (Param bar : auxBars)
        m_form.setEnabled(paramObjectName(bar), on);

    ControlState &senders = m_form[Param::Edit_Aux1_Combo_1];
    senders.entries = lists::auxSenderEntries(kind);
    senders.value = lists::auxSenderSelection(kind);
    m_form.touch(Param::Edit_Aux1_Combo_1);

    if (on)
        m_model.StandCurve_Value();

    const QString low = auxLowText(kind);
    const QString high = auxHighText(kind);
    for (Param bar : auxBars) {
        const ParamDef &d = paramDef(bar);
        m_form.setLabel(s(d.valueLabel), low);
        m_form.setLabel(s(d.lowLabel), low);
        m_model.setValue(bar, 0);
        m_form.setLabel(s(d.highLabel), high);
    }
}

void ChangeRules::onModuleOption()
{
    m_form.moduleType = QStringLiteral("RDX450");
    m_form.setLabel(labels::ModuleState, QStringLiteral("RDX450"));
    m_form.setLabel(labels::Module, QStringLiteral("RDX450"));
    m_model.reserveMainsEntries();
}

void ChangeRules::afterChange(Param p, int v)
{
    switch (p) {
    case Param::Soft_Addr_HScroll_0:
        m_model.setValue(Param::Soft_Addr_HScroll_1, v);
        m_model.setValue(Param::Soft_ADDR_UpDown, v);
        updateAddress();
        break;
    case Param::Soft_Addr_HScroll_1:
        updateAddress();
        break;
    case Param::Soft_ADDR_UpDown:
        m_model.setValue(Param::Soft_Addr_HScroll_0, v);
        m_model.setText(Param::Soft_ADDR_TextBox, QString::number(v));
        break;
    case Param::CT_Prinary_UpDown:
        // Only the range moves: the full-load spin keeps its value and its
        // box its text until the box is next left, which holds the box to
        // the new maximum and sets the spin from it, a change that
        // rewrites the overcurrent label with the new full load.
        m_form[Param::Gen_FullLoad_UpDown].max = v;
        m_form.touch(Param::Gen_FullLoad_UpDown);
        break;
    case Param::Gen_FullLoad_UpDown:
        writeOvercurrentLabel(LabelState::Warning);
        break;
    case Param::hide_Check_0:
        onCrankBox(0, v);
        break;
    case Param::hide_Check_1:
        onCrankBox(1, v);
        break;
    case Param::hide_Check_2:
        onCrankBox(2, v);
        break;
    case Param::Edit_Aux1_Combo_0:
        onAuxKind(v);
        break;
    case Param::Module_Option_0:
    case Param::Module_Option_1:
        onModuleOption();
        break;
    default:
        break;
    }
}

} // namespace rdx
