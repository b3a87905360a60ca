/*
 * Extends QCustomPlot for the real-time chart. SampleTicker keeps tick steps at one sample or more
 * and drops sub-ticks on small steps. TimeTicker picks the first clock interval wide enough for
 * the tick count and labels only whole ticks through its callback. MarkerLayer asks ChartData for
 * every marker's point on each draw or hover query, and draws or describes only those inside the
 * bottom axis range. StillTextItem keeps an image of QCPItemText's own drawing and redraws it only
 * when its Look changes.
 */
#include "monitor/ui/chartlayers.h"

#include "monitor/chartdata.h"

#include <QCoreApplication>

namespace rdx {

namespace {

// How near (pixels) the pointer must come to a marker to show its text.
constexpr double kHoverPixels = 4;
// Width and height, in pixels, of the triangle at the top of a marker line.
constexpr int kFlagPixels = 6;

// Any kind not listed gives an empty name.
QString kindName(ChartMarkerKind kind)
{
    switch (kind) {
    case ChartMarkerKind::Alarm:
        return QCoreApplication::translate("Charts", "Alarm");
    case ChartMarkerKind::StateChange:
        return QCoreApplication::translate("Charts", "State");
    case ChartMarkerKind::Command:
        return QCoreApplication::translate("Charts", "Command");
    }
    return {};
}

} // namespace

double SampleTicker::getTickStep(const QCPRange &range) { return qMax(1.0, QCPAxisTicker::getTickStep(range)); }

// A step below 5 gets no sub-ticks; at a step of 2, sub-ticks would fall between whole samples.
int SampleTicker::getSubTickCount(double tickStep)
{
    return tickStep < 5 ? 0 : QCPAxisTicker::getSubTickCount(tickStep);
}

TimeTicker::TimeTicker(std::function<QString(qint64)> label) : m_label(std::move(label)) { }

double TimeTicker::getTickStep(const QCPRange &range)
{
    static constexpr double kSteps[]
        = {1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 10800, 21600, 43200, 86400};
    // For a span of 600 with 5 ticks the wanted step is 120, so 120 is chosen. A span needing more
    // than 86400 per tick falls back to SampleTicker's step. qMax guards against a tick count of
    // zero.
    const double wanted = range.size() / qMax(1.0, double(tickCount()));
    for (double step : kSteps) {
        if (step >= wanted)
            return step;
    }
    return SampleTicker::getTickStep(range);
}

QString TimeTicker::getTickLabel(double tick, const QLocale &, QChar, int)
{
    const double whole = std::round(tick);
    // Only ticks within 1e-6 of a whole sample are labelled; a tick at 10.5 gets no text.
    return std::abs(tick - whole) < 1e-6 ? m_label(qint64(whole)) : QString();
}

MarkerLayer::MarkerLayer(QCustomPlot *plot, QCPAxisRect *rect, const ChartData &data, int chart)
    : QCPLayerable(plot), m_rect(rect), m_data(data), m_chart(chart)
{
}

QColor MarkerLayer::colour(int kind)
{
    switch (ChartMarkerKind(kind)) {
    case ChartMarkerKind::Alarm:
        return QColor(0xFF, 0x40, 0x40);
    case ChartMarkerKind::StateChange:
        return QColor(0x40, 0xE0, 0xFF);
    case ChartMarkerKind::Command:
        return QColor(0xFF, 0xC0, 0x00);
    }
    // Any kind not listed is drawn white.
    return Qt::white;
}

void MarkerLayer::forVisible(const std::function<void(const ChartMarker &, double)> &f) const
{
    const QCPAxis *x = m_rect->axis(QCPAxis::atBottom);
    const QCPRange range = x->range();
    for (const ChartMarker &m : m_data.markers()) {
        const int point = m_data.markerPoint(m_chart, m);
        // A negative point means the marker has no place on this chart. The range test is
        // inclusive at both ends.
        if (point < 0 || point < range.lower || point > range.upper)
            continue;
        f(m, x->coordToPixel(point));
    }
}

QList<double> MarkerLayer::visibleX() const
{
    QList<double> out;
    forVisible([&](const ChartMarker &, double px) { out.append(px); });
    return out;
}

QString MarkerLayer::textNear(const QPointF &pos) const
{
    if (!m_rect->rect().contains(pos.toPoint()))
        return {};
    // The first pass finds the smallest distance, capped at kHoverPixels. The second pass takes
    // every marker within half a pixel of that distance. For example, with markers at 100 and 103
    // and the pointer at 101, best is 1, so only the marker at 100 is listed.
    double best = kHoverPixels;
    forVisible([&](const ChartMarker &, double px) { best = qMin(best, std::abs(px - pos.x())); });
    // Markers at the same point are told together.
    QStringList lines;
    forVisible([&](const ChartMarker &m, double px) {
        if (std::abs(px - pos.x()) <= best + 0.5 && std::abs(px - pos.x()) <= kHoverPixels)
            lines.append(m.time.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') + kindName(m.kind)
                + QStringLiteral(": ") + m.text);
    });
    return lines.join(QLatin1Char('\n'));
}

// Marker lines and flags are drawn without antialiasing, whatever the plot's default.
void MarkerLayer::applyDefaultAntialiasingHint(QCPPainter *painter) const { painter->setAntialiasing(false); }

// Clipping to the axis rect keeps marker lines off the axes and margins.
QRect MarkerLayer::clipRect() const { return m_rect->rect(); }

void MarkerLayer::draw(QCPPainter *painter)
{
    const QRect r = m_rect->rect();
    forVisible([&](const ChartMarker &m, double px) {
        const QColor c = colour(int(m.kind));
        painter->setPen(QPen(c, 1, Qt::DashLine));
        painter->drawLine(QLineF(px, r.top(), px, r.bottom()));
        painter->setPen(Qt::NoPen);
        painter->setBrush(c);
        // A right-pointing triangle whose left edge lies on the line, starting at its top.
        const QPointF flag[] = {{px, double(r.top())}, {px + kFlagPixels, r.top() + kFlagPixels / 2.0},
            {px, double(r.top() + kFlagPixels)}};
        painter->drawPolygon(flag, 3);
    });
}

void StillTextItem::draw(QCPPainter *painter)
{
    const QTransform toDevice = painter->transform();
    const QPaintDevice *device = painter->device();
    // A rotated item, a scaling or rotating painter, a missing device, or a pixel ratio other than
    // 1 is drawn by QCPItemText directly, uncached.
    if (!qFuzzyIsNull(rotation()) || toDevice.type() > QTransform::TxTranslate || !device
        || !qFuzzyCompare(device->devicePixelRatioF(), 1.0)) {
        QCPItemText::draw(painter);
        return;
    }
    const Look look{text(), mainFont(), mainColor(), mainPen(), mainBrush(), padding(), positionAlignment(),
        textAlignment(), toDevice.map(position->pixelPosition()), clipRect(),
        painter->testRenderHint(QPainter::Antialiasing)};
    // The picture is rebuilt only when none exists or any field of the Look differs from the last
    // one drawn.
    if (m_picture.isNull() || !(look == m_look)) {
        // The box QCPItemText draws has the item's corner anchors as corners
        // (measuring the text, so only here); the pen and the glyphs'
        // antialiasing may spill a little past it.
        const QRectF box = QRectF(topLeft->pixelPosition(), bottomRight->pixelPosition()).normalized();
        // For a 1-pixel pen, the area grows by 3 pixels on each side.
        const int spill = qCeil(mainPen().widthF()) + 2;
        const QRect area = toDevice.mapRect(box).toAlignedRect().adjusted(-spill, -spill, spill, spill);
        m_look = look;
        m_origin = area.topLeft();
        m_picture = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        m_picture.fill(Qt::transparent);
        // Drawn by QCPItemText itself, shifted by whole pixels only, so the
        // glyphs fall on the same sub-pixel positions as on the plot.
        QCPPainter picture(&m_picture);
        picture.setModes(painter->modes());
        picture.setRenderHints(painter->renderHints());
        // The painter's own transform is shifted by the area's integer origin, so the text lands
        // at (0,0)-relative pixels inside the image.
        picture.setTransform(toDevice * QTransform::fromTranslate(-m_origin.x(), -m_origin.y()));
        QCPItemText::draw(&picture);
        ++m_pictures;
    }
    // The layer's clip still applies: it is kept in device pixels.
    painter->save();
    // An identity transform makes m_origin a device-pixel position, matching where the picture was
    // taken from.
    painter->setTransform(QTransform());
    painter->drawImage(m_origin, m_picture);
    painter->restore();
}

} // namespace rdx
