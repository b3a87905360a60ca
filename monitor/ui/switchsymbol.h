#pragma once
// A digital input drawn as a contact: two terminals and a blade. The blade
// exists twice, as two child segments that are the controls of two display
// items: Line4(k) straight across the terminals (closed) and Line3(k) lifted
// off the right terminal (open). Showing one and hiding the other selects the
// drawn state; the symbol itself draws only the terminals.
#include "monitor/displayids.h"

#include <QWidget>

namespace rdx {

class SwitchBlade : public QWidget {
    Q_OBJECT
public:
    SwitchBlade(DisplayId id, bool closed, QWidget *parent);
    bool closed() const { return m_closed; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_closed;
};

class SwitchSymbol : public QWidget {
    Q_OBJECT
public:
    // contact: the items of the two segments; closedAtRest: the segment shown
    // before any decode (a normally closed contact starts closed).
    SwitchSymbol(const displayitems::Contact &contact, bool closedAtRest, QWidget *parent = nullptr);

    SwitchBlade *openBlade() const { return m_open; }
    SwitchBlade *closedBlade() const { return m_closed; }
    // True while the straight segment is the one shown.
    bool drawnClosed() const;

    QSize sizeHint() const override { return {92, 34}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    SwitchBlade *m_open;
    SwitchBlade *m_closed;
};

// Geometry shared by the symbol and its blades.
namespace switchgeom {
QPointF leftPin(const QSizeF &size);
QPointF rightPin(const QSizeF &size);
} // namespace switchgeom

} // namespace rdx
