#include "monitor/ui/onelinediagram.h"

#include "monitor/ui/lamp.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace rdx {

namespace {
QWidget *placeholder(int w, int h)
{
    auto *p = new QWidget;
    p->setFixedSize(w, h);
    return p;
}

QLabel *caption(const QString &text)
{
    auto *l = new QLabel(text);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}
} // namespace

OneLineDiagram::OneLineDiagram(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OneLineDiagram"));
    m_generator = placeholder(52, 48);
    m_breaker = placeholder(40, 48);
    m_bus = placeholder(30, 48);
    m_normal = new Lamp(DisplayId::Test_Lamp_2, Shade::White, 26);
    m_loading = new Lamp(DisplayId::Test_Lamp_3, Shade::White, 26);
    connect(m_loading, &Lamp::shadeChanged, this, qOverload<>(&QWidget::update));

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(2);
    grid->addWidget(m_generator, 0, 0, Qt::AlignCenter);
    grid->addWidget(m_normal, 0, 1, Qt::AlignCenter);
    grid->addWidget(m_breaker, 0, 2, Qt::AlignCenter);
    grid->addWidget(m_loading, 0, 3, Qt::AlignCenter);
    grid->addWidget(m_bus, 0, 4, Qt::AlignCenter);
    grid->addWidget(caption(tr("Generator")), 1, 0);
    grid->addWidget(caption(tr("Gens normal")), 1, 1);
    grid->addWidget(caption(tr("Breaker")), 1, 2);
    grid->addWidget(caption(tr("Gens loading")), 1, 3);
    grid->addWidget(caption(tr("Load")), 1, 4);
    for (int c = 0; c < 5; ++c)
        grid->setColumnStretch(c, 1);
}

void OneLineDiagram::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    const bool closed = m_loading->shade() == Shade::Green;
    const QColor live(0x1f, 0x9a, 0x36);

    const QRect g = m_generator->geometry();
    const QRect b = m_breaker->geometry();
    const QRect bus = m_bus->geometry();
    const qreal y = m_normal->geometry().center().y() + 0.5;
    const qreal r = qMin(g.width(), g.height()) / 2.0 - 3;
    const QPointF gc(g.center().x() + 0.5, y);

    // Conductors: generator to breaker, breaker to bus (live while closed).
    const qreal bx0 = b.center().x() - 14, bx1 = b.center().x() + 14;
    p.setPen(QPen(ink, 3));
    p.drawLine(QPointF(gc.x() + r, y), QPointF(bx0, y));
    p.setPen(QPen(closed ? live : ink, 3));
    p.drawLine(QPointF(bx1, y), QPointF(bus.center().x(), y));

    // Generator: a circle with G and a sine.
    p.setPen(QPen(ink, 2.5));
    p.setBrush(palette().color(QPalette::Base));
    p.drawEllipse(gc, r, r);
    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    p.setFont(f);
    p.drawText(QRectF(gc.x() - r, y - r, 2 * r, r * 1.15), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("G"));
    QPainterPath sine;
    const qreal w = r * 0.9, sy = y + r * 0.42;
    sine.moveTo(gc.x() - w / 2, sy);
    sine.cubicTo(gc.x() - w / 4, sy - r * 0.35, gc.x() - w / 4, sy - r * 0.35, gc.x(), sy);
    sine.cubicTo(gc.x() + w / 4, sy + r * 0.35, gc.x() + w / 4, sy + r * 0.35, gc.x() + w / 2, sy);
    p.setBrush(Qt::NoBrush);
    p.drawPath(sine);

    // Breaker: a square contact, filled and bridged while closed.
    const QRectF box(bx0, y - 14, 28, 28);
    p.setPen(QPen(ink, 2.5));
    p.setBrush(closed ? live : palette().color(QPalette::Base));
    p.drawRect(box);
    if (!closed) {
        p.drawLine(QPointF(box.left() + 5, box.bottom() - 6), QPointF(box.right() - 3, box.top() + 4));
    }

    // Load bus: a heavy bar with feeders.
    p.setPen(QPen(ink, 6, Qt::SolidLine, Qt::FlatCap));
    const qreal x = bus.center().x();
    p.drawLine(QPointF(x, bus.top() + 2), QPointF(x, bus.bottom() - 2));
    p.setPen(QPen(ink, 2));
    for (qreal fy : {bus.top() + 10.0, y + 16.0}) {
        p.drawLine(QPointF(x, fy), QPointF(x + 14, fy));
        p.drawLine(QPointF(x + 14, fy), QPointF(x + 10, fy - 4));
        p.drawLine(QPointF(x + 14, fy), QPointF(x + 10, fy + 4));
    }
}

} // namespace rdx
