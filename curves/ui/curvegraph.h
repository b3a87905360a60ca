#pragma once
// The graph of a curve editor, painted by hand: the rectangle Shape1 with
// its grey grid, the value-axis labels (Label1), the eight point markers
// Dot(0)..Dot(7) in their fixed columns, the red lines Line2(0)..Line2(6)
// joining their centres, and the drag marker DotB over the selected point.
//
// Every position is held in twips of the dialog (see CurveGeometry) and is
// scaled to pixels only when painting; mouse positions are scaled back to
// twips before they are used. The value a marker stands for is therefore the
// same on every screen resolution.
//
// The graph also places a row of widgets under its columns (the resistance
// boxes Text1(i), then the "Ohms" label after the last one) and the unit
// label above the axis, because only it knows where the columns are.
#include "curves/curvegeometry.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <array>

namespace rdx {

class CurveGraph : public QWidget {
    Q_OBJECT
public:
    explicit CurveGraph(const CurveGeometry &g, QWidget *parent = nullptr);

    const CurveGeometry &curveGeometry() const { return m_geo; }

    // ---- markers (twips) ----
    // Places Dot(i) at the height of value v.
    void setMarkerValue(int i, double v);
    double markerTop(int i) const { return m_top[i]; }
    QPointF markerCentre(int i) const;
    // The whole value Dot(i) stands for.
    int valueOf(int i) const;
    double dragMarkerTop() const { return m_dragTop; }

    int selectedPoint() const { return m_selected; }
    // Marks point i as selected and puts the drag marker over it.
    void selectPoint(int i);
    // Drags the selected point: its centre (and the drag marker's) goes to
    // y, kept inside the graph.
    void dragSelectedTo(double y);

    QStringList axisLabels() const { return m_geo.axisLabels(); }

    // ---- widgets placed by the graph ----
    void setColumnWidgets(const QList<QWidget *> &columns, QWidget *trailing);
    void setUnitLabel(QWidget *label);

    // ---- twips <-> pixels of this widget ----
    double twipsPerPixel() const;
    QPointF toPixels(const QPointF &twips) const;
    QPointF toTwips(const QPointF &pixels) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The mouse was pressed on Dot(i) (the selected point's marker lies under
    // the drag marker, where a press starts a drag instead).
    void pointPressed(int i);
    // The drag marker was moved to a new height by the mouse.
    void selectedDragged();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *) override;
    void changeEvent(QEvent *e) override;

private:
    QRectF shapeRect() const; // Shape1, twips
    QRectF markerRect(double x, double top) const;
    QRectF pixelRect(const QRectF &twips) const;
    bool hits(const QRectF &twipsRect, const QPointF &pixel) const;
    int rowTopPixels() const;
    int rowHeightPixels() const;
    // Width a resistance box needs for its longest text, 0 without boxes.
    int boxTextWidthPixels() const;
    double computeTwipsPerPixel(int dpi) const;
    void placeWidgets();

    CurveGeometry m_geo;
    std::array<double, CurveGeometry::Points> m_top{};
    double m_dragTop = 0;
    int m_selected = 0;
    bool m_dragging = false;
    // The part of the dialog the widget shows, twips.
    double m_viewLeft = 0;
    double m_viewTop = 0;
    double m_viewRight = 0;
    double m_viewBottom = 0;
    QList<QWidget *> m_columnWidgets;
    QWidget *m_trailing = nullptr;
    QWidget *m_unitLabel = nullptr;
    // Twips per pixel, worked out for the screen resolution it was made for.
    mutable double m_scale = 0;
    mutable int m_scaleDpi = 0;
};

} // namespace rdx
