#include "editor/spinboxrow.h"

#include "common/numbers.h"
#include "config/configmodel.h"
#include "config/paramtable.h"
#include "monitor/commandcodes.h"
#include "monitor/ui/runtextrules.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace rdx {

void FocusLineEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    emit focusLeft();
}

SpinBoxRow::SpinBoxRow(ConfigModel &model, Param param, const QString &unit, QObject *parent)
    : ParamRow(model, param, parent)
{
    if (m_def->kind == ControlKind::UpDown) {
        m_spin = param;
        m_box = m_def->partner; // none: the up-down shows its number in a box of its own
    } else {
        m_box = param;
        m_spin = m_def->partner;
    }
    const QString editName = m_box ? paramObjectName(*m_box) : QString::fromLatin1(m_def->displayBox);

    m_cell = new QWidget;
    auto *lay = new QHBoxLayout(m_cell);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    m_edit = new FocusLineEdit;
    m_edit->setObjectName(editName);
    m_edit->setFixedWidth(m_edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    m_buttons = new SpinArrows;
    m_buttons->setObjectName(m_spin ? paramObjectName(*m_spin) : QString());
    m_buttons->attachTo(m_edit);
    m_unit = new QLabel(unit);
    lay->addWidget(m_edit);
    lay->addWidget(m_buttons);
    lay->addWidget(m_unit);
    lay->addStretch(1);

    if (m_box) {
        connect(m_edit, &QLineEdit::textEdited, this, [this](const QString &t) { m_model.setText(*m_box, t); });
    } else {
        // An up-down control's own box (the maintenance time) takes digits
        // only, and a number above the control's maximum becomes that
        // maximum as soon as it is typed.
        RunTextRules::apply(m_edit);
        connect(m_edit, &QLineEdit::textEdited, this, [this](const QString &t) {
            const QString shown = commands::capped(t, quint64(qMax(0, m_model.maximum(*m_spin))));
            if (shown != t)
                m_edit->setText(shown);
        });
    }
    connect(m_edit, &FocusLineEdit::focusLeft, this, &SpinBoxRow::left);
    connect(m_buttons, &SpinArrows::stepped, this, [this](int direction) {
        if (!m_spin)
            return;
        m_model.stepSpin(*m_spin, direction);
        refresh();
    });
}

QStringList SpinBoxRow::watchedControls() const
{
    QStringList names{m_control};
    for (const std::optional<Param> &p : {m_box, m_spin})
        if (p && *p != id())
            names << paramObjectName(*p);
    return names;
}

int SpinBoxRow::place(QGridLayout *grid, int row, int column)
{
    grid->addWidget(m_cell, row, column, 1, -1);
    return column + 1;
}

void SpinBoxRow::left()
{
    if (!m_box) {
        // An up-down control shown in a box of its own: the typed number,
        // rounded and held to the control's range, becomes its value.
        const qint64 v = roundHalfEven(leadingNumber(m_edit->text()));
        m_model.setValue(
            *m_spin, static_cast<int>(std::clamp<qint64>(v, m_model.minimum(*m_spin), m_model.maximum(*m_spin))));
        refresh();
        return;
    }
    // The box may have been changed without textEdited (undo, drag and drop).
    if (m_model.text(*m_box) != m_edit->text())
        m_model.setText(*m_box, m_edit->text());
    m_model.leaveTextBox(*m_box);
    refresh();
}

void SpinBoxRow::refresh()
{
    const QString text = !m_box ? QString::number(m_model.value(*m_spin)) : m_model.text(*m_box);
    if (m_edit->text() != text)
        m_edit->setText(text); // setText() does not emit textEdited
    applyState({m_cell});
}

} // namespace rdx
