#pragma once
// Binds the widgets under a root widget to a DisplayState by objectName: when
// an item changes, the child named like it takes the item's text (labels,
// buttons, frame titles), entries (list boxes), shades (lamps, LEDs, banners,
// or a plain label's background), visibility and enabled state.
//
// Visibility and the enabled state are applied on every change, as the state
// holds them. Text, entries and shades are applied when they differ from what
// was last applied for that name (nothing at first), so a widget keeps its
// own caption or colour until the state writes one: enabling a button whose
// caption was never set leaves the caption as built.
#include "monitor/displaystate.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace rdx {

class DisplayBinder : public QObject {
    Q_OBJECT
public:
    // Indexes the named children of root and applies every item the state
    // already holds. The binder is a child of root.
    DisplayBinder(DisplayState &state, QWidget *root);

    // Indexes the children again (after widgets were added under root) and
    // applies the items the state holds to widgets not bound before.
    void rescan();

    // The bound widget of a name, or null.
    QWidget *widget(const QString &name) const;

    // Applies one item to one widget; before: what was applied last.
    static void apply(QWidget *w, const DisplayItem &now, const DisplayItem &before);

private:
    void onChanged(const QString &name);

    DisplayState &m_state;
    QWidget *m_root;
    QHash<QString, QPointer<QWidget>> m_widgets;
    QHash<QString, DisplayItem> m_applied;
};

} // namespace rdx
