#pragma once
// What the supervision pages show, as plain data. The decoders of the poll
// cycle write into a DisplayState by the identifier of the item
// (DisplayId::Bat_Label, DisplayId::SHUTDOWN_List, ...); the widgets of the
// pages are bound to it by the same identifiers, and the command line prints
// it. So the rules live in one place, run without a window, and the pages
// stay thin.
#include "monitor/displayids.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <bitset>

namespace rdx {

// The colours the display uses. Widgets map them to real colours; the command
// line prints shadeName().
enum class Shade { Default, White, Red, Green, Yellow, ButtonFace };

// "white", "red", "green", "yellow", "buttonface"; empty for Default.
QString shadeName(Shade shade);

struct DisplayItem {
    QString text;                      // label text or button caption
    QStringList entries;               // list boxes, in order of appearance
    Shade background = Shade::Default; // lamps, LEDs, banners
    Shade foreground = Shade::Default; // text colour of banners
    bool visible = true;
    bool enabled = true;
    bool operator==(const DisplayItem &) const = default;
};

class DisplayState : public QObject {
    Q_OBJECT
public:
    explicit DisplayState(QObject *parent = nullptr);

    // The item's value; a default item for one never set.
    const DisplayItem &item(DisplayId id) const;
    bool contains(DisplayId id) const;
    // The items set so far, in the order in which they were first set.
    const QList<DisplayId> &ids() const { return m_order; }

    // Each setter stores the value and emits itemChanged() when it differs.
    void set(DisplayId id, const DisplayItem &item);
    void setText(DisplayId id, const QString &text);
    void setEntries(DisplayId id, const QStringList &entries);
    void setBackground(DisplayId id, Shade shade);
    void setForeground(DisplayId id, Shade shade);
    void setVisible(DisplayId id, bool visible);
    void setEnabled(DisplayId id, bool enabled);

signals:
    void itemChanged(rdx::DisplayId id);

private:
    std::array<DisplayItem, DisplayIdCount> m_items;
    std::bitset<DisplayIdCount> m_set;
    QList<DisplayId> m_order;
};

} // namespace rdx
