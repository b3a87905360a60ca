#include "monitor/ui/realtimechart.h"

#include "common/numbers.h"
#include "monitor/chartdata.h"
#include "monitor/ui/chartlayers.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>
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
      m_button(new QPushButton(m_plot)),
      m_liveButton(new QPushButton(tr("Live"), m_plot))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_plot);
    m_plot->setObjectName(QLatin1String(setup.name));
    m_plot->setMouseTracking(true);
    m_button->setObjectName(QStringLiteral("Command1(%1)").arg(setup.chart));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setGeometry(3, 3, 56, 22);
    m_liveButton->setObjectName(QStringLiteral("Live(%1)").arg(setup.chart));
    m_liveButton->setFocusPolicy(Qt::NoFocus);
    m_liveButton->setGeometry(3, 28, 56, 22);
    m_plot->setFocusPolicy(Qt::StrongFocus);
    m_plot->installEventFilter(this);

    buildLook(setup);
    buildTools(setup);
    buildAdditions();

    connect(m_plot, &QCustomPlot::mouseMove, this, [this](QMouseEvent *e) { pointerAt(e->pos()); });
    connect(m_plot, &QCustomPlot::mouseDoubleClick, this, [this] { goLive(); });
    connect(m_liveButton, &QPushButton::clicked, this, &RealtimeChart::goLive);
    // A drag, a zoom or a box by the user; the live view's own scrolling.
    connect(m_plot->xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this, [this](const QCPRange &r) {
        if (!m_settingRange)
            userRangeChanged(r);
        if (m_pointerIn)
            refreshReadouts();
    });
    connect(&m_data, &ChartData::markersChanged, this, [this] {
        if (isVisible())
            m_plot->replot(QCustomPlot::rpQueuedReplot);
    });
    reload();
}

void RealtimeChart::buildLook(const Setup &setup)
{
    m_plot->setBackground(QBrush(setup.panel));
    m_plot->setNoAntialiasingOnDrag(true);
    m_plot->setPlottingHint(QCP::phFastPolylines, true);
    // A replot marks the plot for the next repaint of the window instead of
    // painting and flushing it at once, so both charts and whatever else
    // changed in the same tick reach the screen together.
    m_plot->setPlottingHint(QCP::phImmediateRefresh, false);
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
    m_sampleTicker.reset(new SampleTicker);
    m_plot->xAxis->setTicker(m_sampleTicker);
    m_plot->xAxis->setNumberPrecision(0);
    m_plot->yAxis->setNumberPrecision(setup.yPrecision);
    m_plot->yAxis->setLabel(setup.yTitle);
    m_plot->yAxis->setRange(0, setup.yMax);
    m_yMax = setup.yMax;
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

    m_title = new StillTextItem(m_plot);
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
        auto *t = new StillTextItem(m_plot);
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
        t->setVisible(false);
        m_tools.at(a.tool) = t;
        m_toolPos.at(a.tool) = a.pos;
    }
}

void RealtimeChart::setTitle(const QString &title) { m_title->setText(title); }

QString RealtimeChart::title() const { return m_title->text(); }

void RealtimeChart::setToolText(int tool, const QString &text)
{
    if (QCPItemText *t = m_tools.at(tool)) {
        if (t->text() == text && t->visible() == !text.isEmpty())
            return;
        t->setText(text);
        t->setVisible(!text.isEmpty());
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
    std::array<int, std::tuple_size_v<decltype(m_tools)>> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int p, int q) { return m_toolPos[p].x() < m_toolPos[q].x(); });
    std::array<double, std::tuple_size_v<decltype(m_tools)>> x{};
    for (int a : order) {
        if (!m_tools[a] || !m_tools[a]->visible())
            continue;
        x[a] = m_toolPos[a].x();
        for (int b = 0; b < int(m_tools.size()); ++b) {
            if (!m_tools[b] || !m_tools[b]->visible() || m_toolPos[b].x() >= m_toolPos[a].x())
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
    // The data started afresh: the first 500 samples in view.
    setRange(0, VisibleSamples);
    if (!m_autoY)
        restoreFixedY();
    setLive(true);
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
    if (m_live) {
        applyLiveRange();
        fitY();
    }
    if (m_pointerIn)
        refreshReadouts();
    if (isVisible())
        m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void RealtimeChart::replotNow() { m_plot->replot(QCustomPlot::rpImmediateRefresh); }

void RealtimeChart::pointerAt(const QPoint &pos)
{
    m_pointer = pos;
    m_pointerIn = true;
    refreshReadouts();
    const QString marker = markerTextAt(pos);
    if (marker.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(m_plot->mapToGlobal(pos), marker, m_plot);
    m_plot->layer(QLatin1String(kCursorLayer))->replot();
    const qint64 sample = roundHalfEven(m_plot->xAxis->pixelToCoord(pos.x()));
    emit pointerAtTick(sample > 0 && sample <= lastPoint() ? m_data.tickOfPoint(m_chart, int(sample)) : -1);
}

void RealtimeChart::refreshReadouts()
{
    const double x = m_plot->xAxis->pixelToCoord(m_pointer.x());
    const double y = m_plot->yAxis->pixelToCoord(m_pointer.y());
    for (const ChartReadout &r : m_data.readouts(m_chart, x, y))
        setToolText(r.tool, r.text);

    // The cursor stands on series 0 at the sample under the pointer; past
    // the last sample there is none.
    const qint64 sample = roundHalfEven(x);
    const std::optional<int> value = m_data.readoutValue(m_chart, 0, sample);
    m_cursorX->point1->setCoords(double(sample), 0);
    m_cursorX->point2->setCoords(double(sample), 1);
    m_cursorY->point1->setCoords(0, value.value_or(0));
    m_cursorY->point2->setCoords(1, value.value_or(0));
    m_cursorX->setVisible(value.has_value());
    m_cursorY->setVisible(value.has_value());
}

void RealtimeChart::showLinkedCursor(int tick)
{
    const int point = tick > 0 ? m_data.pointAtTick(m_chart, tick) : -1;
    m_cursorX->point1->setCoords(point, 0);
    m_cursorX->point2->setCoords(point, 1);
    m_cursorX->setVisible(point > 0);
    m_cursorY->setVisible(false);
    // Queued: a burst of mouse moves over the other chart repaints this one once.
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

bool RealtimeChart::cursorShown() const { return m_cursorX->visible(); }

double RealtimeChart::cursorSample() const { return m_cursorX->point1->key(); }

QString RealtimeChart::markerTextAt(const QPoint &pos) const { return m_markers->textNear(pos); }

bool RealtimeChart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_plot && event->type() == QEvent::Leave)
        m_pointerIn = false;
    if (watched == m_plot && event->type() == QEvent::MouseButtonPress) {
        // Ctrl+drag or a right-button drag draws a box to zoom to; a plain
        // drag moves the view.
        const auto *press = static_cast<QMouseEvent *>(event);
        const bool box = press->button() == Qt::RightButton || press->modifiers().testFlag(Qt::ControlModifier);
        m_plot->setSelectionRectMode(box ? QCP::srmZoom : QCP::srmNone);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace rdx
