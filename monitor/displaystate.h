#pragma once
// What the supervision pages show, as plain data. The decoders of the poll
// cycle write into a DisplayState; the widgets of the pages bind to it by the
// objectName of the control an item belongs to ("Bat_Label", "Label16(3)",
// "SHUTDOWN_List", "Test_Misc_Lamp(5)"), and the command line prints it. So
// the rules live in one place, run without a window, and the pages stay thin.
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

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

    // The item of a control; a default item for a name never set.
    const DisplayItem &item(const QString &name) const;
    bool contains(const QString &name) const;
    // Names in the order in which they were first set (the print order).
    const QStringList &names() const { return m_order; }

    // Each setter stores the value and emits itemChanged() when it differs.
    void set(const QString &name, const DisplayItem &item);
    void setText(const QString &name, const QString &text);
    void setEntries(const QString &name, const QStringList &entries);
    void setBackground(const QString &name, Shade shade);
    void setForeground(const QString &name, Shade shade);
    void setVisible(const QString &name, bool visible);
    void setEnabled(const QString &name, bool enabled);

signals:
    void itemChanged(const QString &name);

private:
    DisplayItem &slot(const QString &name);

    QHash<QString, DisplayItem> m_items;
    QStringList m_order;
};

} // namespace rdx
