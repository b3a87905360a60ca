// The configuration model: the state of every configuration control, the
// change behaviour that links them, and the codecs between the controls and
// the register image, the register writer's list and the file text.
//
// Change behaviour follows the controls it imitates: a scroll bar, up-down
// control or check box reacts only when its value really changes; a list
// reacts to every assignment of its index; an option reacts to every
// selection. Everything runs synchronously, so a decode is a plain loop over
// the registers in order.
#include "config/configmodel.h"

#include "common/numbers.h"
#include "config/displayrules.h"
#include "config/lists.h"
#include "config/registers.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <optional>

namespace rdx {

namespace {

struct Control {
    const ParamDef *def = nullptr;
    int value = 0;
    int min = 0;
    int max = 0;         // not used by lists: their range is their entries
    QString text;        // text boxes
    QStringList entries; // lists
};

// The threshold rows of the three crank-disconnect boxes.
const char *const crankRows[3][3] = {
    {"Gen_FDis", "Gen_FDis_Label", "Label2(69)"},
    {"Gen_MagDis", "Gen_MagDis_label", "Label2(121)"},
    {"Gen_OPDis", "Gen_OPDis_label", "Label2(70)"},
};

// Crank-disconnect code -> states of hide_Check(0..2).
const int crankCodes[6][3] = {{0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};

const char *const auxBars[4]
    = {"Aux_Sensor_1_HScroll(0)", "Aux_Sensor_1_HScroll(1)", "Aux_Sensor_1_HScroll(2)", "Aux_Sensor_1_HScroll(3)"};

// Sender-type list whose index decides whether a curve block decodes or zeroes.
const char *const curveTestList[4] = {"Edit_TemIn_Combo", "Edit_OilIn_Combo", "Edit_BA1In_Combo", "Edit_BA1In_Combo"};

QString s(const char *latin1) { return QString::fromLatin1(latin1); }

} // namespace

struct ConfigModel::Private {
    ConfigModel *q;
    QHash<QString, Control> controls;
    QHash<QString, QString> labels;
    QHash<QString, LabelState> states;
    QSet<QString> hidden;   // names hidden by a rule (crank-disconnect rows)
    QSet<QString> disabled; // names disabled by a rule (auxiliary sensor)
    QHash<QString, std::function<void(int)>> handlers;
    int address = 1;
    QString moduleType;
    SenderCurves curves;

    Control *ctl(const QString &name)
    {
        auto it = controls.find(name);
        return it == controls.end() ? nullptr : &*it;
    }
    const Control *ctl(const QString &name) const
    {
        auto it = controls.constFind(name);
        return it == controls.constEnd() ? nullptr : &*it;
    }
    int val(const char *name) const
    {
        const Control *c = ctl(s(name));
        return c ? c->value : 0;
    }

    void setLabel(const QString &label, const QString &text, std::optional<LabelState> state = std::nullopt)
    {
        const bool textChanged = labels.value(label) != text || !labels.contains(label);
        bool colorChanged = false;
        if (state && states.value(label, LabelState::Normal) != *state) {
            states.insert(label, *state);
            colorChanged = true;
        }
        labels.insert(label, text);
        if (textChanged || colorChanged)
            emit q->labelChanged(label);
    }

    void setVisible(const QString &name, bool visible)
    {
        const bool was = !hidden.contains(name);
        if (visible)
            hidden.remove(name);
        else
            hidden.insert(name);
        if (was != visible)
            emit q->controlChanged(name);
    }

    void setEnabled(const QString &name, bool enabled)
    {
        const bool was = !disabled.contains(name);
        if (enabled)
            disabled.remove(name);
        else
            disabled.insert(name);
        if (was != enabled)
            emit q->controlChanged(name);
    }

    int auxKind() const { return qMax(0, val("Edit_Aux1_Combo(0)")); }

    // The value label of a scroll bar at value v.
    void writeValueLabel(const Control &c)
    {
        const ParamDef &d = *c.def;
        if (!d.valueLabel)
            return;
        const QString name = s(d.name);
        if (name == QLatin1String("OICurrent_Trip")) {
            writeOvercurrentLabel(LabelState::Normal);
            return;
        }
        QString text = valueLabelText(name, c.value, auxKind());
        if (text.isNull())
            text = QString::number(c.value);
        setLabel(s(d.valueLabel), text);
    }

    void writeOvercurrentLabel(std::optional<LabelState> state)
    {
        const Control *box = ctl(QStringLiteral("Gen_FullLoad_Text"));
        const double fullLoad = box ? leadingNumber(box->text) : 0.0;
        setLabel(QStringLiteral("OICurrent_Trip_Label"), overcurrentLabelText(val("OICurrent_Trip"), fullLoad), state);
    }

    void updateAddress()
    {
        const int a = int(roundHalfEven(leadingNumber(labels.value(QStringLiteral("Soft_ADDR_Label(0)")))));
        if (a != address) {
            address = a;
            emit q->moduleAddressChanged(a);
        }
    }

    void setRowVisible(int box, bool visible)
    {
        for (const char *name : crankRows[box])
            setVisible(s(name), visible);
    }

    // Sets a value without range checks or behaviour; emits the change.
    bool store(Control &c, int v)
    {
        if (c.value == v)
            return false;
        c.value = v;
        emit q->controlChanged(s(c.def->name));
        return true;
    }

    void applyCrankCode(int code)
    {
        for (int i = 0; i < 3; ++i)
            store(controls[QStringLiteral("hide_Check(%1)").arg(i)], crankCodes[code][i]);
        for (int i = 0; i < 3; ++i)
            setRowVisible(i, crankCodes[code][i] != 0);
    }

    void onCrankBox(int i, int checked)
    {
        setRowVisible(i, checked != 0);
        if (!val("hide_Check(0)") && !val("hide_Check(1)"))
            q->setValue(QStringLiteral("hide_Check(%1)").arg(i), 1);
    }

    void onAuxKind(int kind)
    {
        if (kind < 0)
            return;
        const bool on = kind > 0;
        setEnabled(QStringLiteral("Edit_Aux1_Combo(1)"), on);
        setEnabled(QStringLiteral("Aux1_Command"), on);
        for (const char *bar : auxBars)
            setEnabled(s(bar), on);

        Control &senders = controls[QStringLiteral("Edit_Aux1_Combo(1)")];
        senders.entries = lists::auxSenderEntries(kind);
        senders.value = lists::auxSenderSelection(kind);
        emit q->controlChanged(QStringLiteral("Edit_Aux1_Combo(1)"));

        if (on)
            q->StandCurve_Value();

        const QString low = auxLowText(kind);
        const QString high = auxHighText(kind);
        for (const char *bar : auxBars) {
            const ParamDef &d = *controls[s(bar)].def;
            setLabel(s(d.valueLabel), low);
            setLabel(s(d.lowLabel), low);
            q->setValue(s(bar), 0);
            setLabel(s(d.highLabel), high);
        }
    }

    void onModuleOption()
    {
        moduleType = QStringLiteral("RDX450");
        setLabel(QStringLiteral("Label55(0)"), QStringLiteral("RDX450"));
        setLabel(QStringLiteral("Module_Label"), QStringLiteral("RDX450"));
        q->reserveMainsEntries();
    }

    void installHandlers()
    {
        handlers.insert(QStringLiteral("Soft_Addr_HScroll(0)"), [this](int v) {
            q->setValue(QStringLiteral("Soft_Addr_HScroll(1)"), v);
            q->setValue(QStringLiteral("Soft_ADDR_UpDown"), v);
            updateAddress();
        });
        handlers.insert(QStringLiteral("Soft_Addr_HScroll(1)"), [this](int) { updateAddress(); });
        handlers.insert(QStringLiteral("Soft_ADDR_UpDown"), [this](int v) {
            q->setValue(QStringLiteral("Soft_Addr_HScroll(0)"), v);
            q->setText(QStringLiteral("Soft_ADDR_TextBox"), QString::number(v));
        });
        handlers.insert(QStringLiteral("CT_Prinary_UpDown"), [this](int v) {
            // Only the range moves: the full-load spin keeps its value and its
            // box its text until the box is next left, which holds the box to
            // the new maximum and sets the spin from it, a change that
            // rewrites the overcurrent label with the new full load.
            controls[QStringLiteral("Gen_FullLoad_UpDown")].max = v;
            emit q->controlChanged(QStringLiteral("Gen_FullLoad_UpDown"));
        });
        handlers.insert(
            QStringLiteral("Gen_FullLoad_UpDown"), [this](int) { writeOvercurrentLabel(LabelState::Warning); });
        for (int i = 0; i < 3; ++i)
            handlers.insert(QStringLiteral("hide_Check(%1)").arg(i), [this, i](int v) { onCrankBox(i, v); });
        handlers.insert(QStringLiteral("Edit_Aux1_Combo(0)"), [this](int v) { onAuxKind(v); });
        handlers.insert(QStringLiteral("Module_Option(0)"), [this](int) { onModuleOption(); });
        handlers.insert(QStringLiteral("Module_Option(1)"), [this](int) { onModuleOption(); });
    }

    qint64 curveRegister(int reg) const
    {
        const int block = (reg - 384) / 16;
        const int inBlock = (reg - 384) % 16;
        const SenderCurveTable &t = curves[CurveId(block)];
        return inBlock < 8 ? ohmsToRegister(t.ohms(inBlock, 1)) : valueToRegister(t.value(inBlock - 8, 1));
    }

    void decodeCurve(int reg, quint16 v)
    {
        const int block = (reg - 384) / 16;
        const int inBlock = (reg - 384) % 16;
        SenderCurveTable &t = curves[CurveId(block)];
        const bool used = val(curveTestList[block]) != 0;
        if (inBlock < 8)
            t.setOhms(inBlock, 1, used ? registerToOhms(v) : QStringLiteral("0"));
        else
            t.setValue(inBlock - 8, 1, used ? registerToValue(v) : QStringLiteral("0"));
    }

    bool textBoxNumber(const char *name, qint64 &value) const
    {
        const Control *c = ctl(s(name));
        qint32 n = 0;
        if (!c || !textToInt32(c->text, n))
            return false;
        value = n;
        return true;
    }
};

ConfigModel::ConfigModel(QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->q = this;
    for (const ParamDef &p : paramTable()) {
        if (p.enc == Encoding::Curve)
            continue;
        Control c;
        c.def = &p;
        c.value = p.initial;
        c.min = p.min;
        c.max = p.max;
        if (p.kind == ControlKind::TextBox) {
            c.text = QString::number(p.initial);
            c.value = 0;
        }
        d->controls.insert(s(p.name), c);
    }
    // Value labels show the design-time values; the overcurrent label keeps
    // its design caption until the first change.
    for (const Control &c : std::as_const(d->controls)) {
        if (c.def->kind == ControlKind::ScrollBar)
            d->labels.insert(s(c.def->valueLabel), [&] {
                const QString t = valueLabelText(s(c.def->name), c.value, 0);
                return t.isNull() ? QString::number(c.value) : t;
            }());
    }
    d->labels.insert(QStringLiteral("Soft_ADDR_Label(0)"), QStringLiteral("1"));
    d->labels.insert(QStringLiteral("Soft_ADDR_Label(1)"), QStringLiteral("1"));
    d->labels.insert(QStringLiteral("OICurrent_Trip_Label"), QStringLiteral("Label40"));
    d->labels.insert(QStringLiteral("RunText(5)"), QString::number(d->val("UpDown14(5)")));
    d->labels.insert(QStringLiteral("Module_Label"), QStringLiteral("RDX450"));
    for (const char *bar : auxBars) {
        const ParamDef &p = *d->controls[s(bar)].def;
        d->labels.insert(s(p.lowLabel), auxLowText(0));
        d->labels.insert(s(p.highLabel), auxHighText(0));
    }
    for (int i = 0; i < 3; ++i)
        if (!d->controls[QStringLiteral("hide_Check(%1)").arg(i)].value)
            for (const char *name : crankRows[i])
                d->hidden.insert(s(name));
    d->installHandlers();
}

ConfigModel::~ConfigModel() = default;

bool ConfigModel::has(const QString &control) const { return d->ctl(control) != nullptr; }

const ParamDef *ConfigModel::def(const QString &control) const
{
    const Control *c = d->ctl(control);
    return c ? c->def : nullptr;
}

int ConfigModel::value(const QString &control) const
{
    const Control *c = d->ctl(control);
    if (!c)
        return 0;
    if (c->def->kind == ControlKind::TextBox)
        return int(qBound<qint64>(qint64(INT_MIN), roundHalfEven(leadingNumber(c->text)), qint64(INT_MAX)));
    return c->value;
}

bool ConfigModel::setValue(const QString &control, int v)
{
    Control *c = d->ctl(control);
    if (!c)
        return false;
    const ParamDef &p = *c->def;
    switch (p.kind) {
    case ControlKind::TextBox:
        setText(control, QString::number(v));
        return true;
    case ControlKind::List:
        if (v < -1 || v >= c->entries.size())
            return false;
        d->store(*c, v);
        break;
    case ControlKind::Option:
        if (v != 0 && v != 1)
            return false;
        if (v == 1) // selecting one option of a group clears the others
            for (const ParamDef *other : paramsForRegister(p.reg))
                if (other != &p && other->kind == ControlKind::Option)
                    d->store(d->controls[s(other->name)], 0);
        d->store(*c, v);
        if (v == 0)
            return true;
        break;
    default:
        if (v < c->min || v > c->max)
            return false;
        if (!d->store(*c, v))
            return true;
        if (p.kind == ControlKind::ScrollBar)
            d->writeValueLabel(*c);
        else if (p.kind == ControlKind::UpDown && p.spin && !d->ctl(s(p.spin)))
            d->setLabel(s(p.spin), QString::number(v)); // a display box, not an edit box
        break;
    }
    const auto h = d->handlers.constFind(control);
    if (h != d->handlers.constEnd())
        (*h)(v);
    return true;
}

QString ConfigModel::text(const QString &control) const
{
    const Control *c = d->ctl(control);
    if (!c)
        return {};
    if (c->def->kind == ControlKind::TextBox)
        return c->text;
    if (c->def->kind == ControlKind::List)
        return c->value >= 0 && c->value < c->entries.size() ? c->entries.at(c->value) : QString();
    return QString::number(c->value);
}

void ConfigModel::setText(const QString &control, const QString &t)
{
    Control *c = d->ctl(control);
    if (!c || c->def->kind != ControlKind::TextBox || c->text == t)
        return;
    c->text = t;
    emit controlChanged(control);
    // The overcurrent label shows the full load in the box, however the box
    // got its number (typed, loaded, read); its colour stays as it is.
    if (control == QLatin1String("Gen_FullLoad_Text")
        && d->labels.value(QStringLiteral("OICurrent_Trip_Label")) != QLatin1String("Label40"))
        d->writeOvercurrentLabel(std::nullopt);
}

void ConfigModel::leaveTextBox(const QString &control)
{
    Control *c = d->ctl(control);
    if (!c || c->def->kind != ControlKind::TextBox || !c->def->spin)
        return;
    const ParamDef &p = *c->def;
    const Control *spin = d->ctl(s(p.spin));
    double x = leadingNumber(c->text);
    const double lo = p.min;
    const double hi = p.max >= 0 ? p.max : (spin ? spin->max : 0);
    if (x < lo)
        x = lo;
    if (x > hi)
        x = hi;
    setText(control, plainNumber(x));
    if (p.spinFollowsBox)
        setValue(s(p.spin), int(roundHalfEven(x)));
}

void ConfigModel::stepSpin(const QString &spin, int direction)
{
    Control *c = d->ctl(spin);
    if (!c || c->def->kind != ControlKind::UpDown || direction == 0)
        return;
    // The buttons step the number the user sees. For a spin joined to a text
    // box that is the box's number, which code and typing change without
    // moving the spin (a load, a read, a typed value not yet left).
    const Control *box = c->def->spin ? d->ctl(s(c->def->spin)) : nullptr;
    const qint64 shown = box ? std::clamp<qint64>(roundHalfEven(leadingNumber(box->text)), INT_MIN, INT_MAX) : c->value;
    const qint64 step = qint64(direction > 0 ? 1 : -1) * c->def->page;
    // Held to the spin's range; a number outside the range steps into it
    // and never away from the direction pressed.
    const qint64 v = std::clamp<qint64>(shown + step, c->min, c->max);
    if (direction > 0 ? v <= shown : v >= shown)
        return;
    if (box)
        setText(s(c->def->spin), QString::number(v));
    setValue(spin, int(v));
}

int ConfigModel::minimum(const QString &control) const
{
    const Control *c = d->ctl(control);
    return c ? c->min : 0;
}

int ConfigModel::maximum(const QString &control) const
{
    const Control *c = d->ctl(control);
    if (!c)
        return 0;
    return c->def->kind == ControlKind::List ? int(c->entries.size()) - 1 : c->max;
}

int ConfigModel::pageStep(const QString &control) const
{
    const Control *c = d->ctl(control);
    return c ? c->def->page : 0;
}

QStringList ConfigModel::entries(const QString &list) const
{
    const Control *c = d->ctl(list);
    return c ? c->entries : QStringList();
}

bool ConfigModel::isEnabled(const QString &control) const { return !d->disabled.contains(control); }

bool ConfigModel::isVisible(const QString &control) const
{
    if (d->hidden.contains(control))
        return false;
    const ParamDef *p = findParam(control);
    return !(p && p->hidden);
}

QString ConfigModel::labelText(const QString &label) const { return d->labels.value(label); }

ConfigModel::LabelState ConfigModel::labelState(const QString &label) const
{
    return d->states.value(label, LabelState::Normal);
}

void ConfigModel::setLabelText(const QString &label, const QString &text) { d->setLabel(label, text); }

QString ConfigModel::boundText(const QString &control, bool upper) const
{
    const Control *c = d->ctl(control);
    if (!c)
        return {};
    const char *label = upper ? c->def->highLabel : c->def->lowLabel;
    if (label && d->labels.contains(s(label)))
        return d->labels.value(s(label));
    return QString::number(upper ? c->max : c->min);
}

int ConfigModel::moduleAddress() const { return d->address; }

QString ConfigModel::moduleType() const { return d->moduleType; }

void ConfigModel::applyWindowLoadSettings()
{
    static const char *const bars[4] = {"Mains_OV_HScroll", "Mains_LV_HScroll", "Gens_OV_HScroll", "Gens_LV_HScroll"};
    for (const char *bar : bars) {
        Control &c = d->controls[s(bar)];
        c.max = 620;
        if (c.value > 620)
            c.value = 620;
        emit controlChanged(s(bar));
        d->setLabel(s(c.def->highLabel), QStringLiteral("620V"));
    }
}

void ConfigModel::setLoadedFromModule()
{
    d->setLabel(QStringLiteral("FileLoad_Label"), QCoreApplication::translate("ConfigModel", "Module current config"));
}

void ConfigModel::fillLists()
{
    for (Control &c : d->controls) {
        if (c.def->kind != ControlKind::List)
            continue;
        c.entries = lists::entries(s(c.def->name));
        c.value = -1;
        emit controlChanged(s(c.def->name));
    }
    // Initial selections in table order (the auxiliary kind before its sender list).
    for (const ParamDef &p : paramTable()) {
        if (p.kind != ControlKind::List)
            continue;
        const int sel = lists::initialSelection(s(p.name));
        if (sel >= 0)
            setValue(s(p.name), sel);
    }
}

void ConfigModel::reserveMainsEntries()
{
    const QString reserved = lists::reservedText();
    auto reserve = [&](const QString &name, int entry) {
        Control *c = d->ctl(name);
        if (!c || c->entries.size() <= entry || c->entries.at(entry) == reserved)
            return;
        c->entries[entry] = reserved; // the selected index stays as it was
        emit controlChanged(name);
    };
    for (int i = 0; i < 4; ++i)
        reserve(QStringLiteral("Edit_Out_Combo(%1)").arg(i), 6);
    for (int i = 0; i < 2; ++i)
        reserve(QStringLiteral("Edit_DIn_Combo(%1)").arg(i), 7);
}

void ConfigModel::Stand_Value()
{
    struct Default {
        const char *control;
        int value;
    };
    // In register order; text boxes are written as code writes them.
    static const Default first[] = {
        {"HScroll3(1)", 1500},
        {"HScroll3(2)", 900},
        {"HScroll3(3)", 10},
        {"HScroll3(4)", 500},
        {"HScroll3(5)", 45},
        {"HScroll3(6)", 35},
        {"Start_Timers_HScroll(2)", 1},
        {"Load_Timers_HScroll(0)", 1},
        {"StartNum_Text", 3},
        {"Start_Timers_HScroll(3)", 0},
        {"Start_Timers_HScroll(4)", 8},
        {"Start_Timers_HScroll(5)", 10},
        {"Start_Timers_HScroll(6)", 10},
        {"Start_Timers_HScroll(7)", 0},
        {"Start_Timers_HScroll(8)", 10},
        {"Load_Timers_HScroll(1)", 10},
        {"Load_Timers_HScroll(2)", 0},
        {"Load_Timers_HScroll(3)", 20},
        {"Load_Timers_HScroll(4)", 0},
        {"Load_Timers_HScroll(9)", 50},
        {"Magnetic_pickup", 118},
        {"UpDown1", 4},
        {"Load_Timers_HScroll(5)", 100},
        {"Gens_OV_HScroll", 264},
        {"Gens_LV_HScroll", 196},
        {"Gen_LS_Hscroll", 1200},
        {"Gen_OS_Hscroll", 1710},
        {"Gens_LF_HScroll", 450},
        {"Gens_OF_HScroll", 570},
        {"High_Water_HScroll", 98},
        {"Low_Oil_Hscroll", 103},
        {"Low_Fuel_HScroll", 10},
        {"Load_Timers_HScroll(6)", 50},
        {"Charge_Volt_HScroll", 60},
        {"Bat_OV_HScroll", 330},
        {"Bat_LV_HScroll", 80},
        {"CT_Prinary_Text", 500},
        {"Gen_FullLoad_Text", 500},
        {"OICurrent_Trip", 120},
        {"Load_Timers_HScroll(7)", 1296},
        {"UpDown14(5)", 30},
        {"Combo3", 0},
        {"Edit_Out_Combo(0)", 2},
        {"Edit_Out_Combo(1)", 3},
        {"Edit_Out_Combo(2)", 5},
        {"Edit_Out_Combo(3)", 7},
        {"Edit_DIn_Combo(0)", 1},
        {"Analog_Timers_HScroll(0)", 20},
        {"Edit_DIn_Combo(1)", 2},
        {"Analog_Timers_HScroll(1)", 20},
        {"CmbModuleLanguage", 1},
    };
    static const Default second[] = {
        {"Gen_MagDis", 360},
        {"Gen_FDis", 140},
        {"Gen_OPDis", 200},
        {"Edit_Misc_ACsys_Combo", 0},
        {"Edit_TemIn_Combo", 8},
        {"Edit_OilIn_Combo", 8},
        {"Edit_BA1In_Combo", 3},
        {"Module_Option(1)", 1},
        {"Edit_Aux1_Combo(0)", 0},
        {"Edit_Aux1_Combo(1)", 0},
        {"Aux_Sensor_1_HScroll(0)", 0},
        {"Aux_Sensor_1_HScroll(1)", 0},
        {"Aux_Sensor_1_HScroll(2)", 0},
        {"Aux_Sensor_1_HScroll(3)", 0},
        {"HScroll3(7)", 1100},
        {"HScroll3(8)", 35},
        {"HScroll3(9)", 1},
        {"HScroll3(10)", 300},
        {"HScroll3(11)", 200},
        {"HScroll3(12)", 1100},
        {"HScroll3(13)", 0},
        {"HScroll3(14)", 0},
        {"HScroll3(0)", 1000},
        {"HScroll3(15)", 300},
        {"HScroll3(16)", 100},
    };
    for (const Default &x : first) {
        setValue(s(x.control), x.value);
        if (qstrcmp(x.control, "UpDown1") == 0)
            setText(QStringLiteral("Generator"), QString::number(x.value));
    }
    d->applyCrankCode(2);
    for (const Default &x : second)
        setValue(s(x.control), x.value);

    // The module address comes last.
    setValue(QStringLiteral("Soft_Addr_HScroll(0)"), 1);
    setValue(QStringLiteral("Soft_Addr_HScroll(1)"), 1);
    d->setLabel(QStringLiteral("Soft_ADDR_Label(0)"), QStringLiteral("1"));
    d->address = 1;
    emit moduleAddressChanged(1);

    d->moduleType = QStringLiteral("RDX450");
    d->setLabel(QStringLiteral("ADJ_Label(118)"), QStringLiteral("80°C"));
    d->setLabel(QStringLiteral("ADJ_Label(121)"), QStringLiteral("140°C"));
    d->setLabel(QStringLiteral("FileLoad_Label"), QCoreApplication::translate("ConfigModel", "Default"));
}

void ConfigModel::StandCurve_Value()
{
    rdx::StandCurve_Value(d->curves, d->auxKind());
    emit curvesChanged();
}

int ConfigModel::auxKind() const { return d->auxKind(); }

int ConfigModel::crankDisconnectCode() const
{
    const int f = d->val("hide_Check(0)");
    const int m = d->val("hide_Check(1)");
    return d->val("hide_Check(2)") ? 2 * f + m + 2 : 2 * f + m - 1;
}

void ConfigModel::EditConfig_Value(const QByteArray &image)
{
    QByteArray img = image;
    if (img.size() < 387)
        img.append(QByteArray(387 - img.size(), '\0'));
    bool curvesTouched = false;
    for (int k = 0; k < 192; ++k) {
        const int reg = 256 + k;
        const quint16 v = quint16(quint8(img.at(3 + 2 * k)) * 256 + quint8(img.at(4 + 2 * k)));
        if (isFreeRegister(reg))
            continue;
        if (reg >= 384) {
            d->decodeCurve(reg, v);
            curvesTouched = true;
            continue;
        }
        const QList<const ParamDef *> rows = paramsForRegister(reg);
        const ParamDef &p = *rows.first();
        if (p.enc == Encoding::Code) {
            switch (reg) {
            case 277: { // generator poles; 0 stands for 4
                const int poles = v == 0 ? 4 : v;
                if (poles <= 32767 && setValue(QStringLiteral("UpDown1"), poles))
                    setText(QStringLiteral("Generator"), QString::number(poles));
                break;
            }
            case 326: // power-on mode
                if (v <= 2)
                    setValue(QStringLiteral("Option%1").arg(v + 1), 1);
                break;
            case 330: // crank disconnect: the three boxes together
                if (v <= 5)
                    d->applyCrankCode(v);
                break;
            case 355: // module type: the last digit of the low byte
                setValue((v & 0xff) % 10 ? QStringLiteral("Module_Option(0)") : QStringLiteral("Module_Option(1)"), 1);
                break;
            }
            continue;
        }
        for (const ParamDef *row : rows) {
            if (row->role == RegRole::EncodeOnly)
                continue;
            if (row->enc == Encoding::Text)
                setText(s(row->name), QString::number(v));
            else if (v <= 32767)
                setValue(s(row->name), v); // refused when outside the control's range
        }
    }
    if (curvesTouched)
        emit curvesChanged();
}

bool ConfigModel::encodeRegister(int reg, qint64 &value) const
{
    value = 0;
    if (reg < 256 || reg > 447)
        return false;
    if (isFreeRegister(reg))
        return true;
    if (reg >= 384) {
        value = d->curveRegister(reg);
        return true;
    }
    switch (reg) {
    case 277:
        return d->textBoxNumber("Generator", value);
    case 326:
        value = d->val("Option1") ? 0 : d->val("Option2") ? 1 : 2;
        return true;
    case 330:
        value = crankDisconnectCode();
        return true;
    case 355:
        value = d->val("Module_Option(0)") ? 11 : 10;
        return true;
    }
    for (const ParamDef *row : paramsForRegister(reg)) {
        if (row->role == RegRole::DecodeOnly)
            continue;
        if (row->enc == Encoding::Text)
            return d->textBoxNumber(row->name, value);
        value = d->val(row->name);
        return true;
    }
    return false;
}

bool ConfigModel::writerList(int accessLevel, QList<RegisterValue> &out) const
{
    out.clear();
    for (int reg = 256; reg <= 447; ++reg) {
        if (isFreeRegister(reg))
            continue;
        if (reg == 355) { // the module type is never sent; the top levels clear it
            if (accessLevel >= 4)
                out.append({reg, 0});
            continue;
        }
        qint64 v = 0;
        if (!encodeRegister(reg, v))
            return false;
        out.append({reg, v});
    }
    return true;
}

bool ConfigModel::SaveConfigVal1(QString &text) const
{
    QString t = QStringLiteral("RDX4500000");
    t.reserve(970);
    for (int reg = 256; reg <= 447; ++reg) {
        qint64 v = 0;
        // A value that does not fit a register would shift every later field.
        if (!encodeRegister(reg, v) || v < 0 || v > 65535)
            return false;
        t += QStringLiteral("%1").arg(v, 5, 10, QLatin1Char('0'));
    }
    text = t;
    return true;
}

ConfigModel::LoadResult ConfigModel::LoadConfigVal1(const QString &configVal, const QString &fileName)
{
    if (!configVal.startsWith(QLatin1String("RDX45000")))
        return LoadResult::WrongFile;
    // Every field is checked before anything changes: a refused file leaves
    // the editor and "File loaded" as they were.
    QByteArray image(ConfigImageSize, '\0');
    for (int k = 0; k < 192; ++k) {
        const double x = leadingNumber(configVal.mid(10 + 5 * k, 5));
        if (!(x > -0.5 - 1e-9 && x < 65535.5 + 1e-9))
            return LoadResult::FieldOutOfRange;
        const qint64 n = roundHalfEven(x);
        if (n < 0 || n > 65535)
            return LoadResult::FieldOutOfRange;
        image[3 + 2 * k] = char(n / 256);
        image[4 + 2 * k] = char(n % 256);
    }
    d->setLabel(QStringLiteral("FileLoad_Label"), fileName);
    EditConfig_Value(image);
    return LoadResult::Decoded;
}

SenderCurves &ConfigModel::curves() { return d->curves; }

const SenderCurves &ConfigModel::curves() const { return d->curves; }

} // namespace rdx
