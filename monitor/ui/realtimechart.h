#pragma once
// One real-time chart of the monitoring window: a plot of one chart of a
// ChartData (fast lines, fixed axes, the annotation read-outs at fixed pixel
// positions and a cursor that follows the mouse on series 0).
//
// Live view. The x axis shows samples 0..500 until the curve reaches the
// right edge; from then on it scrolls so that the newest 500 samples stay in
// sight. Every point is kept: the user may drag and zoom the x axis with the
// mouse, which leaves the live view, and a double-click returns to it.
//
// Drawing cost stays flat however long the day: a new point is appended at
// the end of each series and only the visible samples are drawn, for a
// poll tick as for a mouse move (the cursor and annotations sit on the top
// layer, which shares the plot's single paint buffer).
#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>

class QCustomPlot;
class QCPGraph;
class QCPItemStraightLine;
class QCPItemText;
class QPushButton;

namespace rdx {

class ChartData;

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
    void goLive();
    // The x range shown, for tests.
    double visibleFrom() const;
    double visibleTo() const;

    // The pointer moved to pos (chart pixels): read-outs and cursor follow.
    void pointerAt(const QPoint &pos);

private:
    void buildLook(const Setup &setup);
    void buildTools(const Setup &setup);
    void applyLiveRange();
    void placeTools();

    ChartData &m_data;
    int m_chart;
    QCustomPlot *m_plot;
    QPushButton *m_button;
    std::array<QCPGraph *, 3> m_graphs{};
    std::array<QCPItemText *, 7> m_tools{};
    std::array<QPoint, 7> m_toolPos{};
    QCPItemText *m_title = nullptr;
    QCPItemStraightLine *m_cursorX = nullptr;
    QCPItemStraightLine *m_cursorY = nullptr;
    bool m_live = true;
    bool m_settingRange = false;
};

} // namespace rdx
