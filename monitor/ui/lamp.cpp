#include "monitor/ui/lamp.h"

#include "monitor/ui/displaybinder.h"

#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>
#include <map>
#include <tuple>

namespace rdx {

Lamp::Lamp(DisplayId id, Shade shade, int diameter, QWidget *parent)
    : QWidget(parent), m_shade(shade), m_diameter(diameter)
{
    markDisplayItem(this, id);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Lamp::setShade(Shade shade)
{
    if (shade == m_shade)
        return;
    m_shade = shade;
    update();
    emit shadeChanged(shade);
}

void Lamp::applyShades(Shade background, Shade) { setShade(background); }

QSize Lamp::sizeHint() const { return {m_diameter, m_diameter}; }

bool Lamp::lit() const { return m_shade != Shade::White && m_shade != Shade::ButtonFace && m_shade != Shade::Default; }

// Lamps blink on every poll (TXD and RXD on each transaction): a picture is
// drawn once for each look and size, and a repaint only copies it. The
// pictures are few (a handful of shades and sizes) and live for the run.
QPixmap Lamp::picture(const char *kind, const std::function<void(QPainter &)> &draw) const
{
    using Look = std::tuple<const char *, int, QRgb, int, int, qreal>;
    static std::map<Look, QPixmap> pictures;
    const qreal ratio = devicePixelRatioF();
    const Look look{kind, int(m_shade), shadeColor(m_shade).rgba(), width(), height(), ratio};
    if (const auto known = pictures.find(look); known != pictures.end())
        return known->second;
    QPixmap pixmap(size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    pictures.emplace(look, pixmap);
    return pixmap;
}

void Lamp::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, picture("lamp", [this](QPainter &p) { drawLamp(p); }));
}

void Lamp::drawLamp(QPainter &p) const
{
    const qreal d = qMin(width(), height()) - 1;
    const QRectF outer((width() - d) / 2.0, (height() - d) / 2.0, d, d);

    // Bezel: a dark metal ring.
    QLinearGradient ring(outer.topLeft(), outer.bottomRight());
    ring.setColorAt(0, QColor(0x9a, 0x9a, 0x9a));
    ring.setColorAt(1, QColor(0x30, 0x30, 0x30));
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.setBrush(ring);
    p.drawEllipse(outer);

    // Glass: lit lamps glow from the centre, unlit ones stay pale and flat.
    const qreal bezel = qMax<qreal>(2.5, d * 0.14);
    const QRectF glass = outer.adjusted(bezel, bezel, -bezel, -bezel);
    const QColor base = shadeColor(m_shade);
    QRadialGradient fill(glass.center() - QPointF(glass.width() * 0.15, glass.height() * 0.15), glass.width() * 0.7);
    if (lit()) {
        fill.setColorAt(0, base.lighter(160));
        fill.setColorAt(0.6, base);
        fill.setColorAt(1, base.darker(140));
    } else {
        fill.setColorAt(0, QColor(0xff, 0xff, 0xff));
        fill.setColorAt(1, base.darker(112));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(glass);

    // Highlight of the glass.
    const QRectF spot(glass.left() + glass.width() * 0.22, glass.top() + glass.height() * 0.14, glass.width() * 0.34,
        glass.height() * 0.24);
    p.setBrush(QColor(255, 255, 255, lit() ? 150 : 190));
    p.drawEllipse(spot);
}

Led::Led(DisplayId id, QWidget *parent) : Lamp(id, Shade::ButtonFace, 18, parent) { setFixedSize(30, 18); }

void Led::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, picture("led", [this](QPainter &p) { drawLed(p); }));
}

void Led::drawLed(QPainter &p) const
{
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.setBrush(QColor(0x50, 0x50, 0x50));
    p.drawRoundedRect(outer, 4, 4);
    const QRectF glass = outer.adjusted(3, 3, -3, -3);
    const QColor base = shadeColor(m_shade);
    QLinearGradient fill(glass.topLeft(), glass.bottomLeft());
    if (lit()) {
        fill.setColorAt(0, base.lighter(150));
        fill.setColorAt(1, base.darker(115));
    } else {
        fill.setColorAt(0, base.darker(105));
        fill.setColorAt(1, base.darker(135));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(glass, 2, 2);
}

} // namespace rdx
