// RealtimeChart, its view: the live edge, navigation by mouse and keyboard,
// and the additions that are off until switched on (legend, time axis,
// vertical axis following the values, event markers).
#include "monitor/chartdata.h"
#include "monitor/ui/chartlayers.h"
#include "monitor/ui/realtimechart.h"

#include <QKeyEvent>
#include <QPushButton>
#include <qcustomplot.h>

namespace rdx {

namespace {

// The narrowest view, in samples.
constexpr double kMinSamples = 10;
// A key press pans by this share of the view.
constexpr double kPanShare = 0.1;
const char kMarkerLayer[] = "markers";
const QString kLitLive = QStringLiteral("QPushButton { background: #FFD000; color: black; font-weight: bold; }");

} // namespace

void RealtimeChart::buildAdditions()
{
    m_plot->addLayer(QLatin1String(kMarkerLayer), m_plot->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    m_markers = new MarkerLayer(m_plot, m_plot->axisRect(), m_data, m_chart);
    m_markers->setLayer(QLatin1String(kMarkerLayer));

    m_timeTicker.reset(new TimeTicker([this](qint64 i) {
        return i >= 0 && i <= lastPoint() ? m_data.time(m_chart, int(i)).toString(QStringLiteral("HH:mm:ss"))
                                          : QString();
    }));

    QCPLegend *legend = m_plot->legend;
    legend->setVisible(false);
    legend->setBrush(QColor(0, 0, 0, 170));
    legend->setBorderPen(QPen(QColor(0xC0, 0xC0, 0xC0)));
    legend->setTextColor(Qt::white);
    QFont font = legend->font();
    font.setPixelSize(11);
    legend->setFont(font);
    legend->setIconSize(18, 8);
    legend->setRowSpacing(0);
    m_plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
    // The legend holds its items only while it is shown: a hidden legend's
    // items are still measured at every replot.
    for (QCPGraph *g : m_graphs)
        g->removeFromLegend();
    connect(m_plot, &QCustomPlot::legendClick, this, [this](QCPLegend *, QCPAbstractLegendItem *item, QMouseEvent *) {
        if (auto *p = qobject_cast<QCPPlottableLegendItem *>(item)) {
            const auto at = std::find(m_graphs.cbegin(), m_graphs.cend(), p->plottable());
            if (at != m_graphs.cend())
                setSeriesShown(int(at - m_graphs.cbegin()), !(*at)->visible());
        }
    });

    QPen box(QColor(0xFF, 0xFF, 0x60), 1, Qt::DashLine);
    m_plot->selectionRect()->setPen(box);
    m_plot->selectionRect()->setBrush(QColor(0xFF, 0xFF, 0x60, 40));
}

int RealtimeChart::lastPoint() const { return m_data.pointCount(m_chart, 0) - 1; }

void RealtimeChart::setRange(double from, double to)
{
    m_settingRange = true;
    m_plot->xAxis->setRange(from, to);
    m_settingRange = false;
}

void RealtimeChart::applyLiveRange()
{
    // The view keeps its width and ends at the newest sample (or starts at 0).
    const double width = m_plot->xAxis->range().size();
    const double from = qMax(0.0, lastPoint() - width);
    setRange(from, from + width);
}

void RealtimeChart::goLive()
{
    setRange(0, VisibleSamples);
    if (!m_autoY)
        restoreFixedY();
    setLive(true);
    applyLiveRange();
    fitY();
    if (m_pointerIn)
        refreshReadouts();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void RealtimeChart::setLive(bool live)
{
    if (live == m_live && !m_liveButton->styleSheet().isEmpty() == !live)
        return;
    m_live = live;
    // Restyled only when the state changes.
    m_liveButton->setStyleSheet(live ? QString() : kLitLive);
    emit liveChanged(live);
}

void RealtimeChart::userRangeChanged(const QCPRange &range)
{
    // Never before the first point, never narrower than a few samples nor
    // wider than the whole run (or the first 500 samples).
    const double widest = qMax(VisibleSamples, double(lastPoint()));
    const double width = qBound(kMinSamples, range.size(), widest);
    double from = range.size() == width ? range.lower : range.center() - width / 2;
    from = qBound(0.0, from, qMax(0.0, double(lastPoint())));
    if (from != range.lower || width != range.size())
        setRange(from, from + width);
    // The newest sample in sight is the live edge.
    setLive(from + width >= lastPoint());
    fitY();
}

double RealtimeChart::visibleFrom() const { return m_plot->xAxis->range().lower; }
double RealtimeChart::visibleTo() const { return m_plot->xAxis->range().upper; }

int RealtimeChart::firstVisiblePoint() const { return qMax(0, int(std::ceil(visibleFrom()))); }

int RealtimeChart::lastVisiblePoint() const { return qMin(lastPoint(), int(std::floor(visibleTo()))); }

void RealtimeChart::zoomBy(double factor)
{
    const QCPRange r = m_plot->xAxis->range();
    const double width = r.size() / factor;
    if (m_live)
        m_plot->xAxis->setRange(r.upper - width, r.upper);
    else
        m_plot->xAxis->setRange(r.center() - width / 2, r.center() + width / 2);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void RealtimeChart::panBy(double fraction)
{
    const QCPRange r = m_plot->xAxis->range();
    const double by = r.size() * fraction;
    m_plot->xAxis->setRange(r.lower + by, r.upper + by);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

bool RealtimeChart::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Space:
        m_data.toggleRunning(m_chart);
        return true;
    case Qt::Key_End:
        goLive();
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomBy(2);
        return true;
    case Qt::Key_Minus:
        zoomBy(0.5);
        return true;
    case Qt::Key_Left:
        panBy(-kPanShare);
        return true;
    case Qt::Key_Right:
        panBy(kPanShare);
        return true;
    default:
        return false;
    }
}

void RealtimeChart::keyPressEvent(QKeyEvent *event)
{
    if (handleKey(event->key()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void RealtimeChart::setSeriesNames(const QStringList &names)
{
    for (int s = 0; s < seriesCount() && s < names.size(); ++s)
        m_graphs[s]->setName(names[s]);
}

void RealtimeChart::setLegendShown(bool shown)
{
    if (shown == legendShown())
        return;
    // Without the legend nothing could bring a hidden series back.
    if (!shown) {
        for (int s = 0; s < seriesCount(); ++s)
            setSeriesShown(s, true);
    }
    for (int s = 0; s < seriesCount(); ++s) {
        if (!ChartData::isFed(m_chart, s))
            continue;
        if (shown)
            m_graphs[s]->addToLegend();
        else
            m_graphs[s]->removeFromLegend();
    }
    m_plot->legend->setVisible(shown);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

bool RealtimeChart::legendShown() const { return m_plot->legend->visible(); }

void RealtimeChart::setSeriesShown(int series, bool shown)
{
    if (!ChartData::isFed(m_chart, series))
        return;
    QCPGraph *g = m_graphs.at(series);
    g->setVisible(shown);
    if (QCPPlottableLegendItem *item = m_plot->legend->itemWithPlottable(g))
        item->setTextColor(shown ? QColor(Qt::white) : QColor(0x80, 0x80, 0x80));
    fitY();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

bool RealtimeChart::seriesShown(int series) const { return m_graphs.at(series)->visible(); }

void RealtimeChart::setTimeAxis(bool on)
{
    m_timeAxis = on;
    m_plot->xAxis->setTicker(on ? m_timeTicker : m_sampleTicker);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void RealtimeChart::setAutoScaleY(bool on)
{
    m_autoY = on;
    if (on)
        fitY();
    else
        restoreFixedY();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void RealtimeChart::restoreFixedY() { m_plot->yAxis->setRange(0, m_yMax); }

void RealtimeChart::fitY()
{
    if (!m_autoY)
        return;
    // The values of the shown series inside the view, with a margin; never
    // less than a hundredth of the fixed range, so a flat line stays legible.
    QCPRange span;
    bool any = false;
    for (QCPGraph *g : m_graphs) {
        if (!g->visible())
            continue;
        bool found = false;
        const QCPRange r = g->getValueRange(found, QCP::sdBoth, m_plot->xAxis->range());
        if (!found)
            continue;
        span = any ? QCPRange(qMin(span.lower, r.lower), qMax(span.upper, r.upper)) : r;
        any = true;
    }
    if (!any)
        return;
    const double size = qMax(span.size(), m_yMax / 100);
    const double margin = size * 0.05;
    const double mid = span.center();
    m_plot->yAxis->setRange(mid - size / 2 - margin, mid + size / 2 + margin);
}

} // namespace rdx
