#include "monitor/ui/switchsymbol.h"

#include "monitor/ui/displaybinder.h"

#include <QPainter>

namespace rdx {

namespace switchgeom {
QPointF leftPin(const QSizeF &size) { return {size.width() * 0.28, size.height() * 0.70}; }
QPointF rightPin(const QSizeF &size) { return {size.width() * 0.72, size.height() * 0.70}; }
} // namespace switchgeom

namespace {
const QColor kInk(0x20, 0x20, 0x20);
const QColor kClosedInk(0x1f, 0x9a, 0x36);
} // namespace

SwitchBlade::SwitchBlade(DisplayId id, bool closed, QWidget *parent) : QWidget(parent), m_closed(closed)
{
    markDisplayItem(this, id);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SwitchBlade::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF a = switchgeom::leftPin(size());
    const QPointF b = switchgeom::rightPin(size());
    p.setPen(QPen(m_closed ? kClosedInk : kInk, 3, Qt::SolidLine, Qt::RoundCap));
    if (m_closed) {
        p.drawLine(a, b);
    } else {
        // Lifted about 30 degrees off the right terminal.
        const qreal len = b.x() - a.x();
        p.drawLine(a, QPointF(a.x() + len * 0.88, a.y() - len * 0.5));
    }
}

SwitchSymbol::SwitchSymbol(const displayitems::Contact &contact, bool closedAtRest, QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_open = new SwitchBlade(contact.open, false, this);
    m_closed = new SwitchBlade(contact.closed, true, this);
    m_open->setVisible(!closedAtRest);
    m_closed->setVisible(closedAtRest);
}

bool SwitchSymbol::drawnClosed() const { return !m_closed->isHidden() && m_open->isHidden(); }

void SwitchSymbol::resizeEvent(QResizeEvent *)
{
    m_open->setGeometry(rect());
    m_closed->setGeometry(rect());
}

void SwitchSymbol::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF a = switchgeom::leftPin(size());
    const QPointF b = switchgeom::rightPin(size());
    p.setPen(QPen(kInk, 2));
    // Leads to the edges, then the two terminals.
    p.drawLine(QPointF(2, a.y()), a);
    p.drawLine(b, QPointF(width() - 2, b.y()));
    p.setBrush(Qt::white);
    p.drawEllipse(a, 3.5, 3.5);
    p.drawEllipse(b, 3.5, 3.5);
}

} // namespace rdx
