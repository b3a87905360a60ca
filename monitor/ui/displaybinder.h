#pragma once
// Binds the controls under a root widget to a DisplayState: when an item
// changes, the control marked with its identifier takes the item's text
// (labels, buttons, frame titles), entries (list boxes), shades (lamps, LEDs,
// banners, or a plain label's background), visibility and enabled state.
//
// A control is bound by the identifier markDisplayItem() gave it, never by
// its objectName alone: the editor's pages carry labels named like display
// items ("Input_Label(1)", "Out_Label(1)"), and a binder whose root holds
// them leaves them alone.
//
// Visibility and the enabled state are applied on every change, as the state
// holds them. Text, entries and shades are applied when they differ from what
// was last applied for that item (nothing at first), so a widget keeps its
// own caption or colour until the state writes one: enabling a button whose
// caption was never set leaves the caption as built.
#include "monitor/displaystate.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <bitset>
#include <optional>

class QWidget;

namespace rdx {

// Makes w the control of a display item: gives it the item's objectName and
// the mark a binder looks for.
void markDisplayItem(QWidget *w, DisplayId id);
// The item w is the control of, if it was marked.
std::optional<DisplayId> displayItemOf(const QWidget *w);

class DisplayBinder : public QObject {
    Q_OBJECT
public:
    // Indexes the marked controls under root and applies every item the state
    // already holds. The binder is a child of root.
    DisplayBinder(DisplayState &state, QWidget *root);

    // Indexes the controls again (after widgets were added under root) and
    // applies the items the state holds to controls not bound before.
    void rescan();

    // The bound control of an item, or null.
    QWidget *widget(DisplayId id) const;

    // Applies one item to one widget; before: what was applied last.
    static void apply(QWidget *w, const DisplayItem &now, const DisplayItem &before);

private:
    void onChanged(DisplayId id);

    DisplayState &m_state;
    QWidget *m_root;
    std::array<QPointer<QWidget>, DisplayIdCount> m_widgets;
    std::array<DisplayItem, DisplayIdCount> m_applied;
};

} // namespace rdx
