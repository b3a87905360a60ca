#pragma once
// The samples behind the two real-time charts of the monitoring window: the
// speed chart (target speed, actual speed) and the throttle chart (target
// throttle position, throttle positions 1 and 2), one point per poll tick
// while a chart runs. The data lives here, without a window, so that it is
// fed from the first poll tick whether or not the window is shown, and so
// that the read-outs under the mouse and the saved table can be checked on
// their own. The window only draws what it finds here.
//
// Points. Every fed series starts with the point (0, 0); the x of a point is
// its index, so a sample is appended at x = the point count and a paused chart
// resumes at the next x, leaving no gap. The chart and series numbers are
// those of the window: series 2 of the speed chart exists but is never fed.
#include "common/guardedsave.h"
#include "config/outcome.h"
#include "monitor/displaystate.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>
#include <array>

namespace rdx {

// The values one poll tick offers the charts.
struct ChartSample {
    QDateTime time;
    double targetSpeed = 0;
    double speed = 0;
    double targetThrottle = 0;
    double throttle1 = 0;
    double throttle2 = 0;
};

// An annotation text that the pointer position produced.
struct ChartReadout {
    int tool; // annotation index on the chart under the pointer
    QString text;
};

class ChartData : public QObject {
    Q_OBJECT
public:
    enum Chart { SpeedChart = 0, ThrottleChart = 1 };
    static constexpr int ChartCount = 2;
    static constexpr int SeriesPerChart = 3;

    explicit ChartData(QObject *parent = nullptr);

    // Both charts running; every fed series holds only (0, 0), stamped now.
    void reset(const QDateTime &now = QDateTime::currentDateTime());
    // One poll tick: each running chart gets one point on each fed series.
    void feed(const ChartSample &sample);

    bool isRunning(int chart) const;
    // Pause when running, run when paused; returns the new running state.
    bool toggleRunning(int chart);

    // Series 0 and 1 of the speed chart, all three of the throttle chart.
    static bool isFed(int chart, int series);
    // Points of a series (0 for the series never fed).
    int pointCount(int chart, int series) const;
    // Value of point index (0 <= index < pointCount()).
    double y(int chart, int series, int index) const;
    // Time of the poll tick that gave point index of a chart's series.
    QDateTime time(int chart, int index) const;
    // Poll ticks since the last reset (0 right after it).
    int tickCount() const { return int(m_tickTimes.size()) - 1; }

    // What a read-out shows for sample x of a series, rounded to a whole
    // number: 0 for x <= 0, the last sample's value past the end.
    int readoutValue(int chart, int series, qint64 x) const;
    // The annotation texts for the pointer at (x, y) in the axis values of
    // chart: tool 0 with the coordinates, then one value tool per curve, with
    // labels in the language installed now.
    QList<ChartReadout> readouts(int chart, double x, double y) const;

    // The table of what was seen: one row per poll tick since the reset
    // (sample 0 is the starting point), its PC time, and each chart's values
    // at that tick; a chart that was paused leaves its cells empty.
    QString csv() const;
    // Writes csv() to a file the user named, through the guarded save.
    SaveOutcome saveCsv(const QString &path) const;

signals:
    void wasReset();
    // A poll tick was fed (the charts that ran have a new point).
    void fed();
    void runningChanged(int chart, bool running);

private:
    // The poll ticks of a chart's points, as runs of consecutive ticks: a
    // chart that was never paused has one run, whatever the day's length.
    struct TickRun {
        int firstPoint;
        int firstTick;
    };
    struct ChartPoints {
        bool running = true;
        std::array<QVector<double>, SeriesPerChart> series;
        QVector<TickRun> runs;
        int count = 0; // points
        // The poll tick of point index; 0 (the reset) outside the points.
        int tickOf(int index) const;
    };
    void append(ChartPoints &chart, int tick, std::initializer_list<double> values);

    std::array<ChartPoints, ChartCount> m_charts;
    QVector<QDateTime> m_tickTimes;
};

// The number as the annotations show it: "-" before a negative number, one
// blank before any other (" 12", "-3", " 0").
QString annotationNumber(qint64 value);

// The values the poll tick offers the charts, from what the display shows
// now (Speed_Label, Label16(3..5)) and the kept target speed.
ChartSample chartSample(
    const DisplayState &display, qint16 targetSpeed, const QDateTime &now = QDateTime::currentDateTime());

} // namespace rdx
