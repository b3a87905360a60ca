/*
 * Builds a borderless column of two auto-repeating arrow buttons that step an integer by one.
 * Every step goes through setValue, which clamps to m_min..m_max and emits valueChanged only when
 * the stored value moves.
 */
#include "curves/ui/updowncontrol.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace rdx {

UpDownControl::UpDownControl(QWidget *parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    for (QToolButton *b : {m_up, m_down}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setFixedSize(16, 11);
        lay->addWidget(b);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    connect(m_up, &QToolButton::clicked, this, [this] { setValue(m_value + 1); });
    connect(m_down, &QToolButton::clicked, this, [this] { setValue(m_value - 1); });
    setFocusPolicy(Qt::NoFocus);
}

void UpDownControl::setRange(int min, int max)
{
    m_min = min;
    // A reversed range collapses to its minimum, e.g. setRange(10, 3) gives 10..10. The current
    // value is then clamped again, so it never stays outside the new range.
    m_max = std::max(min, max);
    setValue(m_value);
}

void UpDownControl::setValue(int v)
{
    v = std::clamp(v, m_min, m_max);
    // Equal values return silently, so pressing up while already at the maximum emits nothing.
    if (v == m_value)
        return;
    m_value = v;
    emit valueChanged(v);
}

} // namespace rdx
