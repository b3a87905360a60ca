/*
 * Keeps one DisplayItem per display identifier in a fixed array, a bitset marking which
 * identifiers have been set, and a list of identifiers in the order they were first set. Each
 * field setter reads the current item, changes one field and hands the whole item to set(). Only
 * set() records first use and emits itemChanged(), which it does on a first set or on a real
 * difference.
 */
#include "monitor/displaystate.h"

namespace rdx {

// Default, and any value outside the listed cases, yields an empty string.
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

const DisplayItem &DisplayState::item(DisplayId id) const
{
    // A shared default item stands for identifiers that were never set or are out of range, so
    // callers always get a readable reference.
    static const DisplayItem none;
    return contains(id) ? m_items[std::size_t(id)] : none;
}

bool DisplayState::contains(DisplayId id) const
{
    const int i = int(id);
    return i >= 0 && i < DisplayIdCount && m_set.test(std::size_t(i));
}

void DisplayState::set(DisplayId id, const DisplayItem &item)
{
    const int i = int(id);
    if (i < 0 || i >= DisplayIdCount)
        return;
    DisplayItem &current = m_items[std::size_t(i)];
    // A first set always emits, even when the value equals the default item; later sets emit only
    // when the value differs.
    if (!m_set.test(std::size_t(i))) {
        m_set.set(std::size_t(i));
        m_order.append(id);
    } else if (current == item) {
        return;
    }
    current = item;
    emit itemChanged(id);
}

void DisplayState::setText(DisplayId id, const QString &text)
{
    // Starting from item(id) keeps the other fields; for an unset identifier they start at the
    // DisplayItem defaults, with visible and enabled true.
    DisplayItem next = item(id);
    next.text = text;
    set(id, next);
}

void DisplayState::setEntries(DisplayId id, const QStringList &entries)
{
    DisplayItem next = item(id);
    next.entries = entries;
    set(id, next);
}

void DisplayState::setBackground(DisplayId id, Shade shade)
{
    DisplayItem next = item(id);
    next.background = shade;
    set(id, next);
}

void DisplayState::setForeground(DisplayId id, Shade shade)
{
    DisplayItem next = item(id);
    next.foreground = shade;
    set(id, next);
}

void DisplayState::setVisible(DisplayId id, bool visible)
{
    DisplayItem next = item(id);
    next.visible = visible;
    set(id, next);
}

void DisplayState::setEnabled(DisplayId id, bool enabled)
{
    DisplayItem next = item(id);
    next.enabled = enabled;
    set(id, next);
}

} // namespace rdx
