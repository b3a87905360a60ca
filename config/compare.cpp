// The comparison walks the register-carried parameters in register order.
// Each compared item is one control, except that the options of a group (the
// power-on mode, the module type) are one parameter, and each curve register
// is one point of its sender curve. Two sides hold the same value when the
// encoders would write the same number (a text box that holds no number is
// compared by its text), so the comparison sees exactly what a write or a
// save of each side would carry.
#include "config/compare.h"

#include "common/numbers.h"
#include "config/configmodel.h"
#include "config/curvecells.h"
#include "config/paramplaces.h"
#include "config/paramtable.h"
#include "config/registers.h"
#include "config/session.h"

#include <QCoreApplication>
#include <QTimer>

namespace rdx {

namespace {

enum class ItemKind { Control, OptionGroup, CurvePoint };

struct Item {
    int reg;
    ItemKind kind;
    Param param = Param::HScroll3_1; // control, or first option of the group
    QList<Param> options;            // the options of a group
    std::optional<CurveCell> cell;   // curve points
};

QString s(const char *latin1) { return QString::fromLatin1(latin1); }

const QList<Item> &items()
{
    static const QList<Item> list = [] {
        QList<Item> l;
        for (int reg = ConfigFirstRegister; reg <= ConfigLastRegister; ++reg) {
            if (isFreeRegister(reg))
                continue;
            if (const std::optional<CurveCell> cell = curveCell(reg)) {
                l.append({reg, ItemKind::CurvePoint, {}, {}, cell});
                continue;
            }
            const QList<const ParamDef *> rows = paramsForRegister(reg);
            const ParamDef &first = *rows.first();
            if (first.kind == ControlKind::Option) {
                Item group{reg, ItemKind::OptionGroup, first.id, {}, {}};
                for (const ParamDef *row : rows)
                    group.options << row->id;
                l.append(group);
            } else {
                // The module address: the "Setting" is what the configuration carries.
                for (const ParamDef *row : rows)
                    if (row->role != RegRole::DecodeOnly)
                        l.append({reg, ItemKind::Control, row->id, {}, {}});
            }
        }
        return l;
    }();
    return list;
}

// What the encoders take from an item: its number, or for a text box that
// holds no number its text (marked so that it never equals a number).
QString held(const ConfigModel &m, const Item &it)
{
    if (it.kind != ItemKind::Control) {
        qint64 v = 0;
        m.encodeRegister(it.reg, v);
        return QString::number(v);
    }
    if (paramDef(it.param).kind == ControlKind::TextBox) {
        qint32 n = 0;
        return textToInt32(m.text(it.param), n) ? QString::number(n) : QLatin1Char('"') + m.text(it.param);
    }
    return QString::number(m.value(it.param));
}

QString withUnit(const QString &text, Param p)
{
    const ParamPlace *place = findPlace(p);
    const QString unit = place ? placeUnit(*place) : QString();
    return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

QString noSelection() { return QCoreApplication::translate("Compare", "(no selection)"); }

// The value as the editor shows it.
QString shown(const ConfigModel &m, const Item &it)
{
    if (it.kind == ItemKind::CurvePoint) {
        const SenderCurveTable &t = m.curves()[it.cell->table];
        return it.cell->resistance ? t.ohms(it.cell->point, 1) : t.value(it.cell->point, 1);
    }
    if (it.kind == ItemKind::OptionGroup) {
        for (Param option : it.options)
            if (m.value(option) == 1)
                return paramCaption(paramDef(option));
        return noSelection();
    }
    const ParamDef &def = paramDef(it.param);
    switch (def.kind) {
    case ControlKind::ScrollBar: {
        const QString label = def.valueLabel ? m.labelText(s(def.valueLabel)) : QString();
        return label.isEmpty() ? QString::number(m.value(it.param)) : label;
    }
    case ControlKind::UpDown: // the display box beside it, or its own number
        return withUnit(def.displayBox ? m.labelText(s(def.displayBox)) : QString::number(m.value(it.param)), it.param);
    case ControlKind::List: {
        const QString entry = m.text(it.param);
        return m.value(it.param) < 0 ? noSelection() : entry;
    }
    case ControlKind::Check:
        return m.value(it.param) ? QCoreApplication::translate("Compare", "Checked")
                                 : QCoreApplication::translate("Compare", "Unchecked");
    case ControlKind::TextBox:
        return withUnit(m.text(it.param), it.param);
    case ControlKind::Option:
        break;
    }
    return QString::number(m.value(it.param));
}

void name(const Item &it, ParamDifference &d)
{
    if (it.kind == ItemKind::CurvePoint) {
        d.group = curveTableCaption(it.cell->table);
        d.caption = curvePointCaption(it.cell->point, it.cell->resistance);
        return;
    }
    const ParamPlace *place = findPlace(it.param);
    if (!place) { // every register-carried control has a place; a test holds the table to it
        d.caption = paramObjectName(it.param);
        return;
    }
    if (it.kind == ItemKind::OptionGroup) { // the group is the frame of the options
        d.group = placeTab(*place);
        d.caption = placeFrame(*place);
        return;
    }
    d.group = placeGroup(*place);
    d.caption = placeCaption(*place);
}

} // namespace

QString ParamDifference::title() const { return group.isEmpty() ? caption : group + QStringLiteral(" / ") + caption; }

QList<ParamDifference> compareConfigurations(const ConfigModel &a, const ConfigModel &b)
{
    QList<ParamDifference> out;
    for (const Item &it : items()) {
        const QString heldA = held(a, it);
        const QString heldB = held(b, it);
        if (heldA == heldB)
            continue;
        ParamDifference d;
        d.reg = it.reg;
        d.control = it.cell ? curveTableName(it.cell->table) : paramObjectName(it.param);
        if (it.kind == ItemKind::OptionGroup) {
            for (Param option : it.options)
                if (a.value(option) != b.value(option))
                    d.controls << paramObjectName(option);
        } else {
            d.controls << d.control;
        }
        name(it, d);
        d.shownA = shown(a, it);
        d.shownB = shown(b, it);
        // A label can show the same text for different values (the auxiliary
        // thresholds while the sensor is not used; the module type options
        // in Chinese): the numbers then tell the two apart.
        if (d.shownA == d.shownB) {
            d.shownA += QStringLiteral(" (%1)").arg(heldA);
            d.shownB += QStringLiteral(" (%1)").arg(heldB);
        }
        out.append(d);
    }
    return out;
}

std::unique_ptr<ConfigModel> factoryModel()
{
    auto m = std::make_unique<ConfigModel>();
    loadFactoryState(*m);
    return m;
}

std::unique_ptr<ConfigModel> modelFromImage(const QByteArray &image)
{
    auto m = factoryModel();
    m->EditConfig_Value(image);
    return m;
}

QList<ParamDifference> compareImages(const QByteArray &a, const QByteArray &b)
{
    return compareConfigurations(*modelFromImage(a), *modelFromImage(b));
}

// ---- LiveComparison ----

struct LiveComparison::Private {
    const ConfigModel &editor;
    std::unique_ptr<ConfigModel> reference;
    QString name;
    QList<ParamDifference> differences;
    QTimer due = QTimer();
};

LiveComparison::LiveComparison(
    const ConfigModel &editor, std::unique_ptr<ConfigModel> reference, const QString &referenceName, QObject *parent)
    : QObject(parent), d(new Private{editor, std::move(reference), referenceName, {}})
{
    d->due.setSingleShot(true);
    d->due.setInterval(0);
    connect(&d->due, &QTimer::timeout, this, &LiveComparison::refresh);
    auto schedule = [this] {
        if (!d->due.isActive())
            d->due.start();
    };
    connect(&editor, &ConfigModel::controlChanged, this, schedule);
    connect(&editor, &ConfigModel::labelChanged, this, schedule);
    connect(&editor, &ConfigModel::curvesChanged, this, schedule);
    d->differences = compareConfigurations(d->editor, *d->reference);
}

LiveComparison::~LiveComparison() = default;

const QList<ParamDifference> &LiveComparison::differences() const { return d->differences; }

const QString &LiveComparison::referenceName() const { return d->name; }

void LiveComparison::refresh()
{
    d->due.stop();
    QList<ParamDifference> now = compareConfigurations(d->editor, *d->reference);
    if (now == d->differences)
        return;
    d->differences = std::move(now);
    emit differencesChanged();
}

} // namespace rdx
