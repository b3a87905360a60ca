// The configuration model: the facade the editor, the transfers, the files
// and the command line use. It owns the form state, runs the change rules
// when a control changes and hands the whole-configuration work to the
// codecs.
#include "config/configmodel.h"

#include "common/numbers.h"
#include "config/changerules.h"
#include "config/configcodec.h"
#include "config/labelnames.h"
#include "config/registercodecs.h"

#include <QCoreApplication>
#include <algorithm>

namespace rdx {

namespace {

// Turns the table's Latin-1 C strings, such as label names, into QString.
QString s(const char *latin1) { return QString::fromLatin1(latin1); }

} // namespace

// form is declared before rules, so it is constructed first; this matters because rules is handed
// a reference to it.
struct ConfigModel::Private {
    explicit Private(ConfigModel &q) : rules(q, form) { }
    FormState form;
    ChangeRules rules;
    // A counter, not a flag, so nested guards keep it above zero until the outermost one ends.
    int codeChanges = 0; // depth of the operations whose changes are not the user's
    bool modified = false;
};

// While one lives, control changes are the program's own, not edits.
class ConfigModel::CodeChanges {
public:
    // A scope guard: every operation that holds one leaves isModified as it was for the control
    // changes it makes.
    explicit CodeChanges(ConfigModel &m) : m_d(*m.d) { ++m_d.codeChanges; }
    ~CodeChanges() { --m_d.codeChanges; }
    CodeChanges(const CodeChanges &) = delete;
    CodeChanges &operator=(const CodeChanges &) = delete;

private:
    Private &m_d;
};

// connectForm runs last. The labels and hidden rows set up here therefore reach none of the
// model's signals and never set the modified mark.
ConfigModel::ConfigModel(QObject *parent) : QObject(parent), d(std::make_unique<Private>(*this))
{
    FormState &f = d->form;
    // Value labels show the design-time values; the overcurrent label keeps
    // its design caption until the first change.
    for (const ParamDef &p : paramTable())
        if (p.kind == ControlKind::ScrollBar && p.rule.kind != RuleKind::Overcurrent)
            f.setLabel(s(p.valueLabel), paramValueText(p, p.initial, 0));
    f.setLabel(labels::OvercurrentTrip, QStringLiteral("Label40"));
    f.setLabel(labels::MaintenanceHours, QString::number(f[Param::UpDown14_5].value));
    f.setLabel(labels::Module, QStringLiteral("RDX450"));
    for (Param bar : {Param::Aux_Sensor_1_HScroll_0, Param::Aux_Sensor_1_HScroll_1, Param::Aux_Sensor_1_HScroll_2,
             Param::Aux_Sensor_1_HScroll_3}) {
        f.setLabel(s(paramDef(bar).lowLabel), auxLowText(0));
        f.setLabel(s(paramDef(bar).highLabel), auxHighText(0));
    }
    d->rules.hideUncheckedCrankRows();
    connectForm();
}

// Skips all design-time setup, because clone() copies the whole state in right after.
ConfigModel::ConfigModel(Blank) : d(std::make_unique<Private>(*this)) { connectForm(); }

void ConfigModel::connectForm()
{
    connect(&d->form, &FormState::controlChanged, this, &ConfigModel::controlChanged);
    // Only changes made while no CodeChanges guard is alive count as the user's edits.
    connect(&d->form, &FormState::controlChanged, this, [this] {
        if (d->codeChanges == 0)
            setModified(true);
    });
    connect(&d->form, &FormState::labelChanged, this, &ConfigModel::labelChanged);
}

ConfigModel::~ConfigModel() = default;

bool ConfigModel::isModified() const { return d->modified; }

void ConfigModel::setModified(bool modified)
{
    // Repeating the same value emits nothing.
    if (d->modified == modified)
        return;
    d->modified = modified;
    emit modifiedChanged(modified);
}

// The copy gets its own form and rules wired to itself, and no parent.
std::unique_ptr<ConfigModel> ConfigModel::clone() const
{
    std::unique_ptr<ConfigModel> copy(new ConfigModel(Blank{}));
    copy->d->form.copyStateFrom(d->form);
    return copy;
}

int ConfigModel::value(Param p) const
{
    const ControlState &c = d->form[p];
    // Leading number, rounded half-even and clamped to int: a box whose number is 2.5 gives 2, and
    // 3.5 gives 4.
    if (c.def->kind == ControlKind::TextBox)
        return int(qBound<qint64>(qint64(INT_MIN), roundHalfEven(leadingNumber(c.text)), qint64(INT_MAX)));
    return c.value;
}

bool ConfigModel::setValue(Param p, int v)
{
    ControlState &c = d->form[p];
    const ParamDef &def = *c.def;
    switch (def.kind) {
    case ControlKind::TextBox:
        setText(p, QString::number(v));
        return true;
    case ControlKind::List:
        // A list accepts -1 (no selection) up to its last index.
        if (v < -1 || v >= c.entries.size())
            return false;
        d->form.store(p, v);
        break;
    case ControlKind::Option:
        if (v != 0 && v != 1)
            return false;
        // The other options are stored as 0 directly, without running their rules.
        if (v == 1) // selecting one option of a group clears the others
            for (const ParamDef *other : paramsForRegister(def.reg))
                if (other != &def && other->kind == ControlKind::Option)
                    d->form.store(other->id, 0);
        d->form.store(p, v);
        // A deselection returns before afterChange, so only a selection runs the change rules.
        if (v == 0)
            return true;
        break;
    default:
        if (v < c.min || v > c.max)
            return false;
        // When store reports false, the value label and the rules are not rerun. The list and
        // option paths ignore store's result.
        if (!d->form.store(p, v))
            return true;
        // A scroll bar's value label is rewritten by the rules; any other control with a display
        // box shows the plain number.
        if (def.kind == ControlKind::ScrollBar)
            d->rules.writeValueLabel(p);
        else if (def.displayBox)
            d->form.setLabel(s(def.displayBox), QString::number(v));
        break;
    }
    d->rules.afterChange(p, v);
    return true;
}

QString ConfigModel::text(Param p) const
{
    const ControlState &c = d->form[p];
    if (c.def->kind == ControlKind::TextBox)
        return c.text;
    if (c.def->kind == ControlKind::List)
        return c.value >= 0 && c.value < c.entries.size() ? c.entries.at(c.value) : QString();
    return QString::number(c.value);
}

void ConfigModel::setText(Param p, const QString &t)
{
    ControlState &c = d->form[p];
    // Non-text controls and unchanged text are ignored, so neither touches the control.
    if (c.def->kind != ControlKind::TextBox || c.text == t)
        return;
    c.text = t;
    d->form.touch(p);
    // The overcurrent label shows the full load in the box, however the box
    // got its number (typed, loaded, read); its colour stays as it is.
    if (p == Param::Gen_FullLoad_Text && d->form.label(labels::OvercurrentTrip) != QLatin1String("Label40"))
        d->rules.writeOvercurrentLabel(std::nullopt);
}

void ConfigModel::leaveTextBox(Param p)
{
    const ControlState &c = d->form[p];
    const ParamDef &def = *c.def;
    // Only text boxes joined to a spin are bounded here.
    if (def.kind != ControlKind::TextBox || !def.partner)
        return;
    double x = leadingNumber(c.text);
    const double lo = def.min;
    // A negative max in the table means the partner's current max is used. For example, with min 0
    // and a partner max of 500, "620" becomes "500" and the spin moves to 500 when spinFollowsBox
    // is set.
    const double hi = def.max >= 0 ? def.max : d->form[*def.partner].max;
    if (x < lo)
        x = lo;
    if (x > hi)
        x = hi;
    setText(p, plainNumber(x));
    if (def.spinFollowsBox)
        setValue(*def.partner, int(roundHalfEven(x)));
}

void ConfigModel::stepSpin(Param spin, int direction)
{
    const ControlState &c = d->form[spin];
    const ParamDef &def = *c.def;
    if (def.kind != ControlKind::UpDown || direction == 0)
        return;
    // The buttons step the number the user sees. For a spin joined to a text
    // box that is the box's number, which code and typing change without
    // moving the spin (a load, a read, a typed value not yet left).
    const std::optional<Param> box = def.partner;
    const qint64 shown
        = box ? std::clamp<qint64>(roundHalfEven(leadingNumber(d->form[*box].text)), INT_MIN, INT_MAX) : c.value;
    // One press moves by the table's page step.
    const qint64 step = qint64(direction > 0 ? 1 : -1) * def.page;
    // Held to the spin's range; a number outside the range steps into it
    // and never away from the direction pressed.
    const qint64 v = std::clamp<qint64>(shown + step, c.min, c.max);
    // For example, with max 10 and a box showing 15, up gives min(20, 10) = 10, which is below 15
    // and does nothing, while down goes to 10. With a box showing 7 and page 5, up gives 10.
    if (direction > 0 ? v <= shown : v >= shown)
        return;
    // The box is written before the spin, so the spin's change rules run with the new text already
    // in place.
    if (box)
        setText(*box, QString::number(v));
    setValue(spin, int(v));
}

int ConfigModel::minimum(Param p) const { return d->form[p].min; }

int ConfigModel::maximum(Param p) const
{
    const ControlState &c = d->form[p];
    // For a list this is the last index, so -1 when it is empty.
    return c.def->kind == ControlKind::List ? int(c.entries.size()) - 1 : c.max;
}

int ConfigModel::pageStep(Param p) const { return paramDef(p).page; }

QStringList ConfigModel::entries(Param list) const { return d->form[list].entries; }

bool ConfigModel::isEnabled(Param p) const { return isEnabled(paramObjectName(p)); }

// Hidden either by the table's static flag or by a rule.
bool ConfigModel::isVisible(Param p) const { return !paramDef(p).hidden && !d->form.isHidden(paramObjectName(p)); }

bool ConfigModel::isEnabled(const QString &widget) const { return !d->form.isDisabled(widget); }

bool ConfigModel::isVisible(const QString &widget) const
{
    // Names that belong to a parameter go through the parameter check, so the table's hidden flag
    // applies to them too.
    if (const std::optional<Param> p = paramId(widget))
        return isVisible(*p);
    return !d->form.isHidden(widget);
}

QString ConfigModel::labelText(const QString &label) const { return d->form.label(label); }

ConfigModel::LabelState ConfigModel::labelState(const QString &label) const { return d->form.labelState(label); }

void ConfigModel::setLabelText(const QString &label, const QString &text) { d->form.setLabel(label, text); }

QString ConfigModel::boundText(Param p, bool upper) const
{
    const ControlState &c = d->form[p];
    const char *label = upper ? c.def->highLabel : c.def->lowLabel;
    // Falls back to the raw range number when the table names no bound label or the form has none
    // written.
    if (label && d->form.hasLabel(s(label)))
        return d->form.label(s(label));
    return QString::number(upper ? c.max : c.min);
}

int ConfigModel::moduleAddress() const { return d->form.address; }

QString ConfigModel::moduleType() const { return d->form.moduleType; }

void ConfigModel::applyWindowLoadSettings()
{
    const CodeChanges code(*this);
    for (Param bar :
        {Param::Mains_OV_HScroll, Param::Mains_LV_HScroll, Param::Gens_OV_HScroll, Param::Gens_LV_HScroll}) {
        ControlState &c = d->form[bar];
        // The value is clamped directly rather than through setValue, so no value label or change
        // rule runs for it.
        c.max = 620;
        if (c.value > 620)
            c.value = 620;
        d->form.touch(bar);
        d->form.setLabel(s(c.def->highLabel), QStringLiteral("620V"));
    }
}

void ConfigModel::setLoadedFromModule()
{
    d->form.setLabel(labels::FileLoad, QCoreApplication::translate("ConfigModel", "Module current config"));
}

// Every list is filled and cleared before any initial selection is made, so the rules that
// setValue runs always see complete entry lists.
void ConfigModel::fillLists()
{
    const CodeChanges code(*this);
    for (const ParamDef &p : paramTable()) {
        if (p.kind != ControlKind::List)
            continue;
        ControlState &c = d->form[p.id];
        c.entries = lists::entries(p.list);
        c.value = -1;
        d->form.touch(p.id);
    }
    // Initial selections in table order (the auxiliary kind before its sender list).
    for (const ParamDef &p : paramTable())
        if (p.kind == ControlKind::List && p.initialSelection >= 0)
            setValue(p.id, p.initialSelection);
}

void ConfigModel::reserveMainsEntries()
{
    const CodeChanges code(*this);
    const QString reserved = lists::reservedText();
    auto reserve = [&](Param p, int entry) {
        ControlState &c = d->form[p];
        // A list too short for the entry, or already reserved, is left untouched and raises no
        // change.
        if (c.entries.size() <= entry || c.entries.at(entry) == reserved)
            return;
        c.entries[entry] = reserved; // the selected index stays as it was
        d->form.touch(p);
    };
    for (Param p : {Param::Edit_Out_Combo_0, Param::Edit_Out_Combo_1, Param::Edit_Out_Combo_2, Param::Edit_Out_Combo_3})
        reserve(p, 6);
    for (Param p : {Param::Edit_DIn_Combo_0, Param::Edit_DIn_Combo_1})
        reserve(p, 7);
}

void ConfigModel::Stand_Value()
{
    const CodeChanges code(*this);
    // In table order; text boxes are written as code writes them, a coded
    // register through its codec.
    for (const ParamDef &p : paramTable()) {
        // A coded default is decoded as if it were the raw register value, so it passes through
        // the same codec as a read.
        if (p.factoryDefault == NoDefault)
            continue;
        if (p.codec != RegisterCodec::None)
            decodeCodedRegister(*this, p.codec, quint16(p.factoryDefault));
        else
            setValue(p.id, p.factoryDefault);
    }

    // The module address comes last.
    setValue(Param::Soft_Addr_HScroll_0, 1);
    setValue(Param::Soft_Addr_HScroll_1, 1);
    d->form.setLabel(labels::AddressCurrent, QStringLiteral("1"));
    d->form.address = 1;
    // Emitted even when the address was already 1. moduleType below changes without a signal.
    emit moduleAddressChanged(1);

    d->form.moduleType = QStringLiteral("RDX450");
    d->form.setLabel(labels::HighWaterLow, QStringLiteral("80°C"));
    d->form.setLabel(labels::HighWaterHigh, QStringLiteral("140°C"));
    d->form.setLabel(labels::FileLoad, QCoreApplication::translate("ConfigModel", "Default"));
}

void ConfigModel::StandCurve_Value()
{
    const CodeChanges code(*this);
    // The curves depend on the auxiliary kind, so this must follow Stand_Value, which sets that
    // list.
    rdx::StandCurve_Value(d->form.curves, d->rules.auxKind());
    emit curvesChanged();
}

int ConfigModel::auxKind() const { return d->rules.auxKind(); }

int ConfigModel::crankDisconnectCode() const
{
    const int f = value(Param::hide_Check_0);
    const int m = value(Param::hide_Check_1);
    // With the third box set the code is 2f+m+2 (2..5); without it the code is 2f+m-1 (-1..2).
    // f=1, m=0 with the third box clear gives 1; all three set gives 5. All three clear gives -1.
    return value(Param::hide_Check_2) ? 2 * f + m + 2 : 2 * f + m - 1;
}

void ConfigModel::setCrankDisconnectCode(int code)
{
    // Codes outside 0..5 are ignored silently.
    if (code >= 0 && code <= 5)
        d->rules.applyCrankCode(code);
}

void ConfigModel::EditConfig_Value(const QByteArray &image)
{
    // A decode is not an edit; the modified mark stays as it was.
    const CodeChanges code(*this);
    codec::decodeImage(*this, image);
}

bool ConfigModel::encodeRegister(int reg, qint64 &value) const { return codec::encodeRegister(*this, reg, value); }

bool ConfigModel::writerList(int accessLevel, QList<RegisterValue> &out) const
{
    return codec::writerList(*this, accessLevel, out);
}

QList<int> ConfigModel::writerRegisters(int accessLevel) { return codec::writerRegisters(accessLevel); }

bool ConfigModel::SaveConfigVal1(QString &text) const { return codec::fileText(*this, text); }

ConfigModel::LoadResult ConfigModel::LoadConfigVal1(const QString &configVal, const QString &fileName)
{
    // The guard also covers the FileLoad label that loadFileText writes.
    const CodeChanges code(*this);
    return codec::loadFileText(*this, configVal, fileName);
}

SenderCurves &ConfigModel::curves() { return d->form.curves; }

void ConfigModel::announceCurvesEdited()
{
    // curvesChanged is emitted in every case; only the modified mark depends on the guard depth.
    if (d->codeChanges == 0)
        setModified(true);
    emit curvesChanged();
}

const SenderCurves &ConfigModel::curves() const { return d->form.curves; }

Param ConfigModel::senderListParam(SenderList list)
{
    switch (list) {
    case SenderList::Temperature:
        return Param::Edit_TemIn_Combo;
    case SenderList::OilPressure:
        return Param::Edit_OilIn_Combo;
    case SenderList::FuelLevel:
        return Param::Edit_BA1In_Combo;
    case SenderList::AuxSender:
        break;
    }
    // The auxiliary sender maps to Edit_Aux1_Combo_1. The codec instead decides whether the
    // auxiliary curve block decodes from the fuel level list.
    return Param::Edit_Aux1_Combo_1;
}

int ConfigModel::senderType(SenderList list) const { return value(senderListParam(list)); }

// Selects index 1 through setValue, so the list's change rules run as for any assignment.
void ConfigModel::selectCustomCurve(SenderList list) { setValue(senderListParam(list), 1); }

} // namespace rdx
