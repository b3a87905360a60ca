#include "shell/flagpicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace rdx {

namespace {

QPainterPath star(QPointF centre, qreal outer, qreal rotationDeg)
{
    QPainterPath path;
    const qreal inner = outer * 0.382;
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2) ? inner : outer;
        const qreal a = qDegreesToRadians(rotationDeg - 90.0 + i * 36.0);
        const QPointF p(centre.x() + r * qCos(a), centre.y() + r * qSin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

void paintChinese(QPainter &p, const QRectF &r)
{
    p.fillRect(r, QColor(0xDE, 0x29, 0x10));
    const qreal u = r.height() / 20.0; // the flag is laid out on a 30 x 20 grid
    const QColor yellow(0xFF, 0xDE, 0x00);
    p.setPen(Qt::NoPen);
    p.setBrush(yellow);
    p.drawPath(star(r.topLeft() + QPointF(5 * u, 5 * u), 3 * u, 0));
    const QPointF small[] = {{10, 2}, {12, 4}, {12, 7}, {10, 9}};
    for (const QPointF &s : small) {
        const QPointF c = r.topLeft() + s * u;
        // Each small star points at the centre of the big one.
        const QPointF toBig = QPointF(5, 5) - s;
        const qreal angle = qRadiansToDegrees(qAtan2(toBig.y(), toBig.x())) + 90.0;
        p.drawPath(star(c, 1 * u, angle));
    }
}

void paintEnglish(QPainter &p, const QRectF &r)
{
    const QColor blue(0x01, 0x21, 0x69), red(0xC8, 0x10, 0x2E);
    p.fillRect(r, blue);
    const qreal w = r.width(), h = r.height();
    p.setPen(QPen(Qt::white, h / 5.0));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(QPen(red, h / 15.0));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(r.left(), r.top() + h * 0.4 - h / 15.0, w, h * 0.2 + 2 * h / 15.0), Qt::white);
    p.fillRect(QRectF(r.left() + w * 0.5 - h * 0.1 - h / 15.0, r.top(), h * 0.2 + 2 * h / 15.0, h), Qt::white);
    p.fillRect(QRectF(r.left(), r.top() + h * 0.4, w, h * 0.2), red);
    p.fillRect(QRectF(r.left() + w * 0.5 - h * 0.1, r.top(), h * 0.2, h), red);
}

} // namespace

FlagPicture::FlagPicture(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

QSize FlagPicture::sizeHint() const { return {36, 24}; }

void FlagPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Keep the 3:2 shape whatever size the layout gives.
    QRectF r = rect().adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal h = qMin(r.height(), r.width() * 2.0 / 3.0);
    r = QRectF(r.left(), r.center().y() - h / 2.0, h * 1.5, h);
    p.save();
    p.setClipRect(r);
    if (m_kind == Kind::Chinese)
        paintChinese(p, r);
    else
        paintEnglish(p, r);
    p.restore();
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void FlagPicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace rdx
