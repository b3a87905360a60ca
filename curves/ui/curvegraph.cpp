/*
 * Paints the curve graph and turns mouse presses and drags on its markers into point selection and
 * dragging. Every position stays in twips and is converted to pixels only through twipsPerPixel.
 * That scale is cached for one logical DPI and reset whenever the column widgets, the font or the
 * style change, because it depends on the width a resistance box needs. placeWidgets then lays out
 * the boxes, the trailing label and the unit label at that scale. Marker heights live in m_top and
 * the handle height in m_dragTop; selectPoint and dragSelectedTo keep the two in step, and the
 * mouse handlers emit pointPressed or selectedDragged for the dialog.
 */
#include "curves/ui/curvegraph.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace rdx {

namespace {
// Margins around the graph rectangle, twips.
constexpr double ShapeMargin = 300;   // Shape1 beyond the outer columns
constexpr double AxisSpace = 700;     // axis labels left of Shape1
constexpr double TrailingSpace = 900; // "Ohms" right of the last box
constexpr double TopSpace = 420;      // unit label above the graph
constexpr double RowGap = 180;        // between the graph and the boxes
constexpr double BoxWidth = 500;      // resistance box
constexpr double BoxGap = 36;         // at least between two boxes
// Extra pixels around a marker that still count as a press on it; the
// markers are only about nine pixels wide.
constexpr double HitSlack = 2;
} // namespace

// Every marker starts at the height of value 0 with the handle over point 0. The view runs from
// AxisSpace left of Shape1 to TrailingSpace right of it, and from TopSpace above the graph down to
// RowGap below its bottom, where the box row begins.
CurveGraph::CurveGraph(const CurveGeometry &g, QWidget *parent) : QWidget(parent), m_geo(g)
{
    setObjectName(QStringLiteral("Shape1"));
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < CurveGeometry::Points; ++i)
        m_top[i] = m_geo.markerTopFor(0);
    m_dragTop = m_top[0];
    const QRectF shape = shapeRect();
    m_viewLeft = shape.left() - AxisSpace;
    m_viewRight = shape.right() + TrailingSpace;
    m_viewTop = m_geo.top - TopSpace;
    m_viewBottom = m_geo.bottom() + RowGap;
    // A fixed size policy makes layouts take sizeHint, which follows the current scale.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CurveGraph::setMarkerValue(int i, double v)
{
    // Only Dot(i) moves; the drag marker keeps its height until selectPoint or dragSelectedTo sets
    // it again.
    m_top[i] = m_geo.markerTopFor(v);
    update();
}

QPointF CurveGraph::markerCentre(int i) const { return {m_geo.columns[i], m_top[i] + CurveGeometry::MarkerSize / 2}; }

int CurveGraph::valueOf(int i) const { return m_geo.valueAt(m_top[i]); }

void CurveGraph::selectPoint(int i)
{
    // Out-of-range indices are clamped, so a negative index selects point 0 and one past the end
    // selects the last point.
    m_selected = std::clamp(i, 0, CurveGeometry::Points - 1);
    m_dragTop = m_top[m_selected];
    update();
}

void CurveGraph::dragSelectedTo(double y)
{
    // The clamped centre less half a marker gives the top, so Dot and handle move together and
    // stay inside the graph.
    const double top = m_geo.clampCentre(y) - CurveGeometry::MarkerSize / 2;
    m_top[m_selected] = top;
    m_dragTop = top;
    update();
}

void CurveGraph::setColumnWidgets(const QList<QWidget *> &columns, QWidget *trailing)
{
    m_columnWidgets = columns;
    m_trailing = trailing;
    // Clearing the cached scale forces a recomputation, since the scale depends on the new boxes'
    // text width.
    m_scale = 0;
    for (QWidget *w : columns)
        w->setParent(this);
    if (trailing)
        trailing->setParent(this);
    placeWidgets();
    updateGeometry();
}

void CurveGraph::setUnitLabel(QWidget *label)
{
    m_unitLabel = label;
    label->setParent(this);
    placeWidgets();
}

double CurveGraph::twipsPerPixel() const
{
    const int dpi = logicalDpiY();
    // The cache holds only for the DPI it was computed at; a screen with another DPI recomputes
    // it.
    if (m_scale > 0 && m_scaleDpi == dpi)
        return m_scale;
    m_scaleDpi = dpi;
    m_scale = computeTwipsPerPixel(dpi);
    return m_scale;
}

double CurveGraph::computeTwipsPerPixel(int dpi) const
{
    // 1440 twips per inch divided by the DPI: at 96 DPI this gives 15 twips per pixel, and a DPI
    // of 0 or less falls back to 96.
    const double screen = 1440.0 / (dpi > 0 ? dpi : 96);
    // The graph is drawn larger when a resistance box would not show its
    // widest text between two columns at the screen's own scale (a large
    // font, a wide script): the columns then spread until it does.
    const int box = boxTextWidthPixels();
    if (box <= 0)
        return screen;
    double spacing = m_geo.columns[1] - m_geo.columns[0];
    for (int i = 2; i < CurveGeometry::Points; ++i)
        spacing = std::min(spacing, m_geo.columns[i] - m_geo.columns[i - 1]);
    // Example: the narrowest column gap is 1000 twips and a box needs 60 px. Then min(964, 500) /
    // 60 ≈ 8.3 twips per pixel, below 15, so the graph grows. If the box needs only 30 px, 500 /
    // 30 ≈ 16.7 and the screen's 15 is used.
    return std::min(screen, std::min(spacing - BoxGap, BoxWidth) / box);
}

int CurveGraph::boxTextWidthPixels() const
{
    int widest = 0;
    for (QWidget *w : m_columnWidgets) {
        const auto *edit = qobject_cast<const QLineEdit *>(w);
        if (!edit)
            continue;
        // The longest text a box holds after it is left: four digits, or a
        // resistance with two decimals where the box takes that many characters.
        const QString sample
            = edit->maxLength() < 7 ? QString(edit->maxLength(), QLatin1Char('0')) : QStringLiteral("0000.00");
        const QFontMetrics fm = edit->fontMetrics();
        const QMargins text = edit->textMargins();
        // QLineEdit keeps two pixels free on each side of its text.
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit);
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        const QSize contents(fm.horizontalAdvance(sample) + 4 + 1 + text.left() + text.right(), fm.height());
        // The style adds its frame and padding for a sunken line edit; the widest box over all
        // column widgets wins.
        widest = std::max(widest, edit->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, contents, edit).width());
    }
    return widest;
}

QPointF CurveGraph::toPixels(const QPointF &twips) const
{
    const double k = twipsPerPixel();
    // At 15 twips per pixel, a point 1500 twips right of m_viewLeft lands on pixel 100.
    return {(twips.x() - m_viewLeft) / k, (twips.y() - m_viewTop) / k};
}

QPointF CurveGraph::toTwips(const QPointF &pixels) const
{
    const double k = twipsPerPixel();
    return {m_viewLeft + pixels.x() * k, m_viewTop + pixels.y() * k};
}

// Rounding up starts the widget row on the first whole pixel below the view's bottom edge.
int CurveGraph::rowTopPixels() const { return int(std::ceil(toPixels({0, m_viewBottom}).y())); }

int CurveGraph::rowHeightPixels() const
{
    int h = 0;
    for (QWidget *w : m_columnWidgets)
        h = std::max(h, w->sizeHint().height());
    if (m_trailing)
        h = std::max(h, m_trailing->sizeHint().height());
    return h;
}

QSize CurveGraph::sizeHint() const
{
    const double k = twipsPerPixel();
    const int w = int(std::ceil((m_viewRight - m_viewLeft) / k));
    // Height is the row top plus the tallest row widget plus 2 pixels.
    const int h = rowTopPixels() + rowHeightPixels() + 2;
    return {w, h};
}

void CurveGraph::placeWidgets()
{
    const int rowTop = rowTopPixels();
    const int rowH = rowHeightPixels();
    // A box is at least BoxWidth wide: 33 px at 15 twips per pixel, or wider if its text needs it.
    const int boxW = std::max(int(std::lround(BoxWidth / twipsPerPixel())), boxTextWidthPixels());
    for (int i = 0; i < m_columnWidgets.size() && i < CurveGeometry::Points; ++i) {
        const double cx = toPixels({m_geo.columns[i], 0}).x();
        m_columnWidgets[i]->setGeometry(int(std::lround(cx - boxW / 2.0)), rowTop, boxW, rowH);
    }
    if (m_trailing) {
        // The trailing label starts 90 twips right of the last box's nominal right edge.
        const double x = toPixels({m_geo.columns[CurveGeometry::Points - 1] + BoxWidth / 2 + 90, 0}).x();
        m_trailing->setGeometry(int(std::lround(x)), rowTop, m_trailing->sizeHint().width(), rowH);
    }
    if (m_unitLabel) {
        // The unit label sits at the view's left edge, 60 twips below the view's top, shifted 4 px
        // right.
        const QPointF p = toPixels({m_viewLeft, m_geo.top - TopSpace + 60});
        m_unitLabel->setGeometry(
            int(p.x()) + 4, int(p.y()), m_unitLabel->sizeHint().width(), m_unitLabel->sizeHint().height());
    }
}

void CurveGraph::resizeEvent(QResizeEvent *) { placeWidgets(); }

void CurveGraph::changeEvent(QEvent *e)
{
    // A new font or style changes the box text width, so the scale is recomputed and the widgets
    // are placed again.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        m_scale = 0;
        placeWidgets();
        updateGeometry();
    }
    QWidget::changeEvent(e);
}

QRectF CurveGraph::shapeRect() const
{
    const double left = m_geo.columns.front() - ShapeMargin;
    const double right = m_geo.columns.back() + ShapeMargin;
    return {left, m_geo.top, right - left, m_geo.height};
}

QRectF CurveGraph::markerRect(double x, double top) const
{
    return {x - CurveGeometry::MarkerSize / 2, top, CurveGeometry::MarkerSize, CurveGeometry::MarkerSize};
}

QRectF CurveGraph::pixelRect(const QRectF &twips) const
{
    return {toPixels(twips.topLeft()), toPixels(twips.bottomRight())};
}

bool CurveGraph::hits(const QRectF &twipsRect, const QPointF &pixel) const
{
    // The slack is added in pixels, so the press tolerance does not change with the scale.
    return pixelRect(twipsRect).adjusted(-HitSlack, -HitSlack, HitSlack, HitSlack).contains(pixel);
}

void CurveGraph::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // Shape1 and its grid.
    const QRectF shape = pixelRect(shapeRect());
    p.fillRect(shape, Qt::white);
    p.setPen(QPen(QColor(192, 192, 192), 1));
    const QStringList labels = axisLabels();
    // Only the inner lines are drawn here; drawRect below draws the edges.
    for (int k = 1; k < m_geo.divisions; ++k) {
        const double y = shape.top() + shape.height() * k / m_geo.divisions;
        p.drawLine(QPointF(shape.left(), y), QPointF(shape.right(), y));
    }
    for (double x : m_geo.columns) {
        const double px = toPixels({x, 0}).x();
        p.drawLine(QPointF(px, shape.top()), QPointF(px, shape.bottom()));
    }
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(shape);

    // Label1: one label per grid line, right-aligned against the rectangle.
    const QFontMetricsF fm(font());
    // Label k sits on the line at k/divisions of the height, starting at the top edge. Its text is
    // right-aligned in the strip from x 0 to 4 px left of Shape1.
    for (int k = 0; k < labels.size(); ++k) {
        const double y = shape.top() + shape.height() * k / m_geo.divisions;
        const QRectF r(0, y - fm.height() / 2, shape.left() - 4, fm.height());
        p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, labels[k]);
    }

    // Line2(0..6) between the marker centres.
    p.setClipRect(rect().adjusted(0, 0, 0, -(height() - rowTopPixels())));
    p.setPen(QPen(Qt::red, 1.5));
    for (int i = 0; i + 1 < CurveGeometry::Points; ++i)
        p.drawLine(toPixels(markerCentre(i)), toPixels(markerCentre(i + 1)));

    // Dot(0..7): filled discs.
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(0, 0, 160));
    for (int i = 0; i < CurveGeometry::Points; ++i)
        p.drawEllipse(pixelRect(markerRect(m_geo.columns[i], m_top[i])));

    // DotB: a square handle with a cross, drawn over the selected point.
    const QRectF handle = pixelRect(markerRect(m_geo.columns[m_selected], m_dragTop)).adjusted(-1, -1, 1, 1);
    p.setPen(QPen(QColor(160, 0, 0), 1));
    p.setBrush(QColor(255, 200, 0));
    p.drawRect(handle);
    p.drawLine(QPointF(handle.left(), handle.center().y()), QPointF(handle.right(), handle.center().y()));
    p.drawLine(QPointF(handle.center().x(), handle.top()), QPointF(handle.center().x(), handle.bottom()));
}

void CurveGraph::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(e);
    const QPointF pos = e->position();
    // The handle is tested first, so a press on the selected point starts a drag instead of
    // emitting pointPressed. A press that hits no marker is simply dropped.
    if (hits(markerRect(m_geo.columns[m_selected], m_dragTop), pos)) {
        m_dragging = true;
        setCursor(Qt::SizeVerCursor);
        return;
    }
    // When markers overlap, the first in column order gets the press.
    for (int i = 0; i < CurveGeometry::Points; ++i) {
        if (hits(markerRect(m_geo.columns[i], m_top[i]), pos)) {
            emit pointPressed(i);
            return;
        }
    }
}

void CurveGraph::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_dragging)
        return QWidget::mouseMoveEvent(e);
    // Only the y position is used, since points move only vertically; selectedDragged is emitted
    // after every move.
    dragSelectedTo(toTwips(e->position()).y());
    emit selectedDragged();
}

void CurveGraph::mouseReleaseEvent(QMouseEvent *e)
{
    // Only a left-button release ends a drag; other releases go to QWidget.
    if (m_dragging && e->button() == Qt::LeftButton) {
        m_dragging = false;
        unsetCursor();
        return;
    }
    QWidget::mouseReleaseEvent(e);
}

} // namespace rdx
