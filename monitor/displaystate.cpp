#include "monitor/displaystate.h"

namespace rdx {

QString shadeName(Shade shade)
{
    switch (shade) {
    case Shade::White:
        return QStringLiteral("white");
    case Shade::Red:
        return QStringLiteral("red");
    case Shade::Green:
        return QStringLiteral("green");
    case Shade::Yellow:
        return QStringLiteral("yellow");
    case Shade::ButtonFace:
        return QStringLiteral("buttonface");
    case Shade::Default:
        break;
    }
    return {};
}

DisplayState::DisplayState(QObject *parent) : QObject(parent) { }

const DisplayItem &DisplayState::item(const QString &name) const
{
    static const DisplayItem none;
    const auto it = m_items.constFind(name);
    return it == m_items.constEnd() ? none : *it;
}

bool DisplayState::contains(const QString &name) const { return m_items.contains(name); }

DisplayItem &DisplayState::slot(const QString &name)
{
    auto it = m_items.find(name);
    if (it == m_items.end()) {
        m_order.append(name);
        it = m_items.insert(name, DisplayItem{});
    }
    return *it;
}

void DisplayState::set(const QString &name, const DisplayItem &item)
{
    const bool known = m_items.contains(name);
    DisplayItem &current = slot(name);
    if (known && current == item)
        return;
    current = item;
    emit itemChanged(name);
}

void DisplayState::setText(const QString &name, const QString &text)
{
    DisplayItem next = item(name);
    next.text = text;
    set(name, next);
}

void DisplayState::setEntries(const QString &name, const QStringList &entries)
{
    DisplayItem next = item(name);
    next.entries = entries;
    set(name, next);
}

void DisplayState::setBackground(const QString &name, Shade shade)
{
    DisplayItem next = item(name);
    next.background = shade;
    set(name, next);
}

void DisplayState::setForeground(const QString &name, Shade shade)
{
    DisplayItem next = item(name);
    next.foreground = shade;
    set(name, next);
}

void DisplayState::setVisible(const QString &name, bool visible)
{
    DisplayItem next = item(name);
    next.visible = visible;
    set(name, next);
}

void DisplayState::setEnabled(const QString &name, bool enabled)
{
    DisplayItem next = item(name);
    next.enabled = enabled;
    set(name, next);
}

} // namespace rdx
