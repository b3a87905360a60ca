#pragma once
// The parts a real-time chart adds to QCustomPlot: the tickers of its
// horizontal axis (sample numbers, or the time of day of the samples), the
// layer that marks events (alarms, state changes, commands) on the plot, and
// the text items that keep a picture of themselves.
#include <QColor>
#include <QString>
#include <functional>
#include <qcustomplot.h>

namespace rdx {

class ChartData;
struct ChartMarker;

// Sample numbers are whole: never a step below one sample between labels.
class SampleTicker : public QCPAxisTicker {
protected:
    double getTickStep(const QCPRange &range) override;
    int getSubTickCount(double tickStep) override;
};

// Ticks labelled with the time of day (hh:mm:ss) of the sample there; a
// tick where no sample is has no label. At one sample a second the steps are
// whole clock units (5 s, 10 s, 30 s, 1 min, 5 min, ...) apart while the
// chart runs.
class TimeTicker : public SampleTicker {
public:
    // label: the text of sample index, or empty.
    explicit TimeTicker(std::function<QString(qint64)> label);

protected:
    double getTickStep(const QCPRange &range) override;
    QString getTickLabel(double tick, const QLocale &locale, QChar formatChar, int precision) override;

private:
    std::function<QString(qint64)> m_label;
};

// The event markers of one chart: a thin vertical line in the colour of the
// kind with a small flag at the top. Only the markers inside the visible x
// range are drawn; their place is found from the data at each paint, so new
// points and resets need no bookkeeping here.
class MarkerLayer : public QCPLayerable {
public:
    MarkerLayer(QCustomPlot *plot, QCPAxisRect *rect, const ChartData &data, int chart);

    static QColor colour(int kind);
    // The hover text of the marker nearest to pos (pixels), within a few
    // pixels; empty when none is near.
    QString textNear(const QPointF &pos) const;
    // Pixel x of each marker in view, in marker order (for tests).
    QList<double> visibleX() const;

protected:
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;
    QRect clipRect() const override;

private:
    // Calls f(marker, pixel x) for each marker inside the visible range.
    void forVisible(const std::function<void(const ChartMarker &, double)> &f) const;

    QCPAxisRect *m_rect;
    const ChartData &m_data;
    int m_chart;
};

// A text item (a title, a tool's read-out) that is laid out and drawn once
// and then copied at every replot while nothing it shows has changed: the
// chart replots every second, and shaping the same dozen texts again each
// time was most of its cost. The copy is pixel for pixel what QCPItemText
// draws (it is QCPItemText's own drawing, made on a picture at the same
// device pixels). A rotated item, a scaled painter or a high-density buffer
// is drawn directly.
class StillTextItem : public QCPItemText {
public:
    using QCPItemText::QCPItemText;
    // How often the picture was made (for tests).
    int pictureCount() const { return m_pictures; }

protected:
    void draw(QCPPainter *painter) override;

private:
    // Everything the picture depends on.
    struct Look {
        QString text;
        QFont font;
        QColor colour;
        QPen pen;
        QBrush brush;
        QMargins padding;
        Qt::Alignment placing;
        Qt::Alignment textAlignment;
        QPointF at; // the item's position, device pixels
        QRect clip; // QCPItemText draws nothing outside it (the plot before its first layout is small)
        bool antialiased = false;
        bool operator==(const Look &) const = default;
    };
    Look m_look;
    QImage m_picture;
    QPoint m_origin; // where the picture goes, device pixels
    int m_pictures = 0;
};

} // namespace rdx
