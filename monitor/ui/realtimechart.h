#pragma once
// One real-time chart of the monitoring window: a plot of one chart of a
// ChartData (fast lines, fixed axes, the annotation read-outs at fixed pixel
// positions and a cursor that follows the mouse on series 0).
//
// Live view. The x axis shows samples 0..500 until the curve reaches the
// right edge; from then on it scrolls so that the newest samples stay in
// sight. Every point is kept: the user may drag and zoom the x axis with the
// mouse or the keyboard, which leaves the live view when the newest point
// goes out of sight; the "Live" button then lights, and it, End or a
// double-click return to the live view of 500 samples. The view never
// starts before the first point. Ctrl+drag or a right-button drag zooms to a
// box.
//
// Additions that are off until switched on: the legend (its entries hide
// and show a series, which keeps recording), the time of day on the x axis,
// and a vertical axis that follows the visible values.
//
// Drawing cost stays flat however long the day: a new point is appended at
// the end of each series and only the visible samples are drawn, for a
// poll tick as for a mouse move (the cursor and annotations sit on the top
// layer, which shares the plot's single paint buffer).
#include <QColor>
#include <QList>
#include <QPoint>
#include <QSharedPointer>
#include <QString>
#include <QWidget>
#include <array>

class QCustomPlot;
class QCPAxisTicker;
class QCPGraph;
struct QCPRange;
class QCPItemStraightLine;
class QCPItemText;
class QPushButton;

namespace rdx {

class ChartData;
class MarkerLayer;

class RealtimeChart : public QWidget {
    Q_OBJECT
public:
    struct Annotation {
        int tool;     // index among the chart's tools (1 is the cursor)
        QPoint pos;   // pixels from the chart's top-left corner
        QColor color; // text colour
    };
    struct Setup {
        int chart;        // ChartData::SpeedChart or ThrottleChart
        const char *name; // objectName, "TChart1" / "TChart2"
        double yMax;      // the vertical axis shows 0..yMax
        int yPrecision;   // decimals of the vertical labels
        QString yTitle;   // "[RPM]", "[ %]"
        QColor panel;     // colour behind everything
        QList<Annotation> annotations;
    };

    static constexpr double VisibleSamples = 500;
    static constexpr int CursorTool = 1;

    RealtimeChart(ChartData &data, const Setup &setup, QWidget *parent = nullptr);

    QCustomPlot *plot() const { return m_plot; }
    // The small Run/Pause button in the top-left corner.
    QPushButton *button() const { return m_button; }
    // "Live", lit while the view has left the newest samples.
    QPushButton *liveButton() const { return m_liveButton; }
    // Series 0..2 (series 2 of the speed chart stays empty and hidden).
    QCPGraph *series(int index) const { return m_graphs.at(index); }
    int seriesCount() const { return int(m_graphs.size()); }

    void setTitle(const QString &title);
    QString title() const;
    // Annotation tool texts (tools that do not exist read as empty).
    void setToolText(int tool, const QString &text);
    QString toolText(int tool) const;

    // Brings the plot up to the data: appends the new points (or reloads
    // everything after a reset), scrolls when live, repaints when shown.
    void sync();
    // Drops every point and loads the data afresh (after its reset), live.
    void reload();
    // Redraws everything now (the benchmark and the picture use it).
    void replotNow();

    bool isLive() const { return m_live; }
    // Back to the newest 500 samples (and the fixed vertical range unless it
    // follows the values).
    void goLive();
    // The x range shown.
    double visibleFrom() const;
    double visibleTo() const;
    // The points in view (first > last when none).
    int firstVisiblePoint() const;
    int lastVisiblePoint() const;
    // Zooms the x axis by factor (2: half as many samples), at the newest
    // samples when live, else about the middle; pans by a fraction of the
    // view (negative: back in time).
    void zoomBy(double factor);
    void panBy(double fraction);
    // The chart's keys: Space pause/run, End live, + and - zoom, the left
    // and right arrows pan. False for any other key.
    bool handleKey(int key);

    void setSeriesNames(const QStringList &names);
    void setLegendShown(bool shown);
    bool legendShown() const;
    // Hides or shows a series; it keeps recording either way.
    void setSeriesShown(int series, bool shown);
    bool seriesShown(int series) const;
    void setTimeAxis(bool on);
    bool timeAxis() const { return m_timeAxis; }
    void setAutoScaleY(bool on);
    bool autoScaleY() const { return m_autoY; }

    // The pointer moved to pos (chart pixels): read-outs and cursor follow.
    void pointerAt(const QPoint &pos);
    // The cursor of the other chart stands at poll tick tick: this chart's
    // cursor goes to its point of that tick (hidden when it has none).
    void showLinkedCursor(int tick);
    bool cursorShown() const;
    double cursorSample() const;
    MarkerLayer *markers() const { return m_markers; }
    // The text of the event marker at pos (pixels), or empty.
    QString markerTextAt(const QPoint &pos) const;

signals:
    void liveChanged(bool live);
    // The pointer stands on the point of poll tick tick (-1: on no sample).
    void pointerAtTick(int tick);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLook(const Setup &setup);
    void buildTools(const Setup &setup);
    void buildAdditions();
    void applyLiveRange();
    void placeTools();
    // Keeps a range the user chose inside the data, then decides liveness.
    void userRangeChanged(const QCPRange &range);
    void setRange(double from, double to);
    void setLive(bool live);
    void fitY();
    void restoreFixedY();
    // Read-outs and cursor for the pointer's last position.
    void refreshReadouts();
    int lastPoint() const;

    ChartData &m_data;
    int m_chart;
    QCustomPlot *m_plot;
    QPushButton *m_button;
    std::array<QCPGraph *, 3> m_graphs{};
    QPushButton *m_liveButton;
    std::array<QCPItemText *, 8> m_tools{};
    std::array<QPoint, 8> m_toolPos{};
    QCPItemText *m_title = nullptr;
    QCPItemStraightLine *m_cursorX = nullptr;
    QCPItemStraightLine *m_cursorY = nullptr;
    MarkerLayer *m_markers = nullptr;
    QSharedPointer<QCPAxisTicker> m_sampleTicker;
    QSharedPointer<QCPAxisTicker> m_timeTicker;
    double m_yMax = 0;
    QPoint m_pointer;
    bool m_pointerIn = false;
    bool m_live = true;
    bool m_settingRange = false;
    bool m_timeAxis = false;
    bool m_autoY = false;
};

} // namespace rdx
