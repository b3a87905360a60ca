#include "monitor/ui/realtimechart.h"

#include "monitor/chartdata.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>
#include <qcustomplot.h>

namespace rdx {

namespace {

const QColor kSeriesColours[] = {Qt::blue, Qt::red, Qt::green};
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kBackWall(0x80, 0x80, 0x80);
const QColor kLeftWall(0x00, 0x80, 0x80);
const QColor kCursor(0xFF, 0xFF, 0xE0); // light yellow
// QCustomPlot's top layer holds the cursor and the read-outs. It shares the
// plot's one paint buffer: a second buffer the size of the plot would cost
// more memory than a day of samples, and redrawing the plot's visible
// samples for a mouse move costs about a millisecond.
const char kCursorLayer[] = "overlay";
constexpr int kTitlePixels = 13;
constexpr int kLeftWallPixels = 4;
constexpr int kToolPixels = 11;
constexpr int kToolPadding = 3;
constexpr int kToolGap = 3;
// Room above the plot for the title and the three rows of read-outs.
constexpr int kTopMargin = 66;
// The title sits between the coordinate read-out and the value read-outs.
constexpr int kTitleCentreX = 345;

// Sample numbers are whole: never a step below one sample between labels.
class SampleTicker : public QCPAxisTicker {
protected:
    double getTickStep(const QCPRange &range) override { return qMax(1.0, QCPAxisTicker::getTickStep(range)); }
    int getSubTickCount(double tickStep) override
    {
        return tickStep < 5 ? 0 : QCPAxisTicker::getSubTickCount(tickStep);
    }
};

void styleAxis(QCPAxis *axis)
{
    axis->setBasePen(QPen(kSilver));
    axis->setTickPen(QPen(Qt::white));
    axis->setSubTickPen(QPen(Qt::white));
    axis->setTickLabelColor(Qt::white);
    axis->setLabelColor(Qt::red);
    axis->setNumberFormat(QStringLiteral("f"));
    // Solid: dashed lines cost the raster painter far more.
    axis->grid()->setPen(QPen(QColor(0x38, 0x38, 0x38)));
}

// The back wall's outline on the far sides: an axis without ticks or labels.
void styleFrameAxis(QCPAxis *axis)
{
    axis->setVisible(true);
    axis->setTicks(false);
    axis->setTickLabels(false);
    axis->setBasePen(QPen(kBackWall));
}

} // namespace

RealtimeChart::RealtimeChart(ChartData &data, const Setup &setup, QWidget *parent)
    : QWidget(parent),
      m_data(data),
      m_chart(setup.chart),
      m_plot(new QCustomPlot(this)),
      m_button(new QPushButton(m_plot))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_plot);
    m_plot->setObjectName(QLatin1String(setup.name));
    m_plot->setMouseTracking(true);
    m_button->setObjectName(QStringLiteral("Command1(%1)").arg(setup.chart));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setGeometry(3, 3, 56, 22);

    buildLook(setup);
    buildTools(setup);

    connect(m_plot, &QCustomPlot::mouseMove, this, [this](QMouseEvent *e) { pointerAt(e->pos()); });
    connect(m_plot, &QCustomPlot::mouseDoubleClick, this, [this] { goLive(); });
    // A drag or a zoom by the user leaves the live view.
    connect(m_plot->xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this, [this] {
        if (!m_settingRange)
            m_live = false;
    });
    reload();
}

void RealtimeChart::buildLook(const Setup &setup)
{
    m_plot->setBackground(QBrush(setup.panel));
    m_plot->setNoAntialiasingOnDrag(true);
    m_plot->setPlottingHint(QCP::phFastPolylines, true);
    m_plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    QCPAxisRect *rect = m_plot->axisRect();
    rect->setRangeDrag(Qt::Horizontal);
    rect->setRangeZoom(Qt::Horizontal);
    // The back wall is clear: the panel shows through.
    rect->setBackground(Qt::NoBrush);

    styleAxis(m_plot->xAxis);
    styleAxis(m_plot->yAxis);
    styleFrameAxis(m_plot->xAxis2);
    styleFrameAxis(m_plot->yAxis2);
    m_plot->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new SampleTicker));
    m_plot->xAxis->setNumberPrecision(0);
    m_plot->yAxis->setNumberPrecision(setup.yPrecision);
    m_plot->yAxis->setLabel(setup.yTitle);
    m_plot->yAxis->setRange(0, setup.yMax);
    // The room left of the plot is fixed and the same in every chart,
    // whatever its scale, so that charts stacked in one window start their
    // plot areas at the same x: a tick label of seven characters ("00000.0")
    // and the axis title beside it.
    const QCPAxis *y = m_plot->yAxis;
    const int left = y->padding() + y->tickLengthOut() + y->tickLabelPadding()
        + QFontMetrics(y->tickLabelFont()).horizontalAdvance(QStringLiteral("00000.0")) + y->labelPadding()
        + QFontMetrics(y->labelFont()).height() + y->offset();
    rect->setAutoMargins(QCP::msRight | QCP::msBottom);
    rect->setMargins(QMargins(left, kTopMargin, 0, 0));
    m_settingRange = true;
    m_plot->xAxis->setRange(0, VisibleSamples);
    m_settingRange = false;

    // The left wall: a teal band along the vertical axis.
    auto *wall = new QCPItemRect(m_plot);
    wall->setLayer(QStringLiteral("background"));
    wall->topLeft->setType(QCPItemPosition::ptAxisRectRatio);
    wall->topLeft->setCoords(0, 0);
    wall->bottomRight->setParentAnchorX(wall->topLeft);
    wall->bottomRight->setTypeX(QCPItemPosition::ptAbsolute);
    wall->bottomRight->setTypeY(QCPItemPosition::ptAxisRectRatio);
    wall->bottomRight->setCoords(kLeftWallPixels, 1);
    wall->setPen(Qt::NoPen);
    wall->setBrush(kLeftWall);

    for (int s = 0; s < int(m_graphs.size()); ++s) {
        QCPGraph *g = m_plot->addGraph();
        g->setPen(QPen(kSeriesColours[s], 2));
        g->setLineStyle(QCPGraph::lsLine);
        g->setAdaptiveSampling(true);
        g->setAntialiased(false);
        g->setVisible(ChartData::isFed(m_chart, s));
        m_graphs[s] = g;
    }

    m_title = new QCPItemText(m_plot);
    m_title->setClipToAxisRect(false);
    m_title->position->setType(QCPItemPosition::ptAbsolute);
    m_title->position->setCoords(kTitleCentreX, 5);
    m_title->setPositionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(kTitlePixels);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setColor(Qt::yellow);
}

void RealtimeChart::buildTools(const Setup &setup)
{
    m_plot->layer(QLatin1String(kCursorLayer))->setMode(QCPLayer::lmLogical);

    auto cursorLine = [this] {
        auto *line = new QCPItemStraightLine(m_plot);
        line->setLayer(QLatin1String(kCursorLayer));
        line->setPen(QPen(kCursor));
        line->setVisible(false);
        return line;
    };
    m_cursorX = cursorLine();
    m_cursorY = cursorLine();

    for (const Annotation &a : setup.annotations) {
        auto *t = new QCPItemText(m_plot);
        t->setObjectName(QStringLiteral("%1.Tool(%2)").arg(QLatin1String(setup.name)).arg(a.tool));
        t->setLayer(QLatin1String(kCursorLayer));
        t->setClipToAxisRect(false);
        t->position->setType(QCPItemPosition::ptAbsolute);
        t->position->setCoords(a.pos);
        t->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        t->setColor(a.color);
        t->setBrush(QBrush(Qt::white));
        t->setPen(QPen(Qt::gray));
        t->setPadding(QMargins(kToolPadding, 1, kToolPadding, 1));
        QFont font = t->font();
        font.setPixelSize(kToolPixels);
        font.setStretch(QFont::SemiCondensed);
        t->setFont(font);
        m_tools.at(a.tool) = t;
        m_toolPos.at(a.tool) = a.pos;
    }
}

void RealtimeChart::setTitle(const QString &title) { m_title->setText(title); }

QString RealtimeChart::title() const { return m_title->text(); }

void RealtimeChart::setToolText(int tool, const QString &text)
{
    if (QCPItemText *t = m_tools.at(tool)) {
        t->setText(text);
        t->setVisible(true);
        placeTools();
    }
}

void RealtimeChart::placeTools()
{
    // Each tool stands where it belongs; a longer text (English labels are
    // wider than the Chinese ones the places were chosen for) pushes the
    // tools to its right further right instead of covering them.
    auto extent = [](const QCPItemText *t, double x) {
        const QFontMetrics fm(t->font());
        return QRectF(x, 0, fm.horizontalAdvance(t->text()) + 2 * kToolPadding + 2, fm.height() + 2);
    };
    // Left to right, so that a tool's pushers are placed before it.
    std::array<int, 7> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int p, int q) { return m_toolPos[p].x() < m_toolPos[q].x(); });
    std::array<double, 7> x{};
    for (int a : order) {
        if (!m_tools[a])
            continue;
        x[a] = m_toolPos[a].x();
        for (int b = 0; b < int(m_tools.size()); ++b) {
            if (!m_tools[b] || m_toolPos[b].x() >= m_toolPos[a].x())
                continue;
            const QRectF left = extent(m_tools[b], x[b]).translated(0, m_toolPos[b].y());
            const QRectF self = extent(m_tools[a], x[a]).translated(0, m_toolPos[a].y());
            if (left.top() < self.bottom() && self.top() < left.bottom())
                x[a] = qMax(x[a], left.right() + kToolGap);
        }
        m_tools[a]->position->setCoords(x[a], m_toolPos[a].y());
    }
}

QString RealtimeChart::toolText(int tool) const
{
    const QCPItemText *t = tool >= 0 && tool < int(m_tools.size()) ? m_tools.at(tool) : nullptr;
    return t ? t->text() : QString();
}

void RealtimeChart::reload()
{
    for (QCPGraph *g : m_graphs)
        g->data()->clear();
    m_live = true;
    sync();
}

void RealtimeChart::sync()
{
    for (int s = 0; s < int(m_graphs.size()); ++s) {
        QCPGraph *g = m_graphs[s];
        const int have = g->dataCount();
        const int want = m_data.pointCount(m_chart, s);
        if (want < have) { // the data was started afresh
            reload();
            return;
        }
        for (int i = have; i < want; ++i)
            g->addData(i, m_data.y(m_chart, s, i));
    }
    if (m_live)
        applyLiveRange();
    if (isVisible())
        m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void RealtimeChart::replotNow() { m_plot->replot(QCustomPlot::rpImmediateRefresh); }

void RealtimeChart::applyLiveRange()
{
    const double last = m_data.pointCount(m_chart, 0) - 1;
    const double from = qMax(0.0, last - VisibleSamples);
    m_settingRange = true;
    m_plot->xAxis->setRange(from, from + VisibleSamples);
    m_settingRange = false;
}

void RealtimeChart::goLive()
{
    m_live = true;
    applyLiveRange();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

double RealtimeChart::visibleFrom() const { return m_plot->xAxis->range().lower; }
double RealtimeChart::visibleTo() const { return m_plot->xAxis->range().upper; }

void RealtimeChart::pointerAt(const QPoint &pos)
{
    const double x = m_plot->xAxis->pixelToCoord(pos.x());
    const double y = m_plot->yAxis->pixelToCoord(pos.y());
    for (const ChartReadout &r : m_data.readouts(m_chart, x, y))
        setToolText(r.tool, r.text);

    // The cursor stands on series 0 at the sample under the pointer.
    const double sample = std::round(x);
    m_cursorX->point1->setCoords(sample, 0);
    m_cursorX->point2->setCoords(sample, 1);
    const double value = m_data.readoutValue(m_chart, 0, qint64(sample));
    m_cursorY->point1->setCoords(0, value);
    m_cursorY->point2->setCoords(1, value);
    m_cursorX->setVisible(true);
    m_cursorY->setVisible(true);
    m_plot->layer(QLatin1String(kCursorLayer))->replot();
}

} // namespace rdx
