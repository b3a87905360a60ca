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
//
// Beyond the curves it keeps the markers of events (alarms, state changes,
// commands) to show on the charts, and, when given a file, the rows of the
// whole run, which outlive a reset (see ChartArchive).
#include "common/guardedsave.h"
#include "config/outcome.h"
#include "monitor/chartarchive.h"
#include "monitor/displaystate.h"

#include <optional>

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>
#include <array>
#include <climits>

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

// An event to mark on both charts at its time.
enum class ChartMarkerKind { Alarm, StateChange, Command };
struct ChartMarker {
    QDateTime time;
    ChartMarkerKind kind;
    QString text;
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
    // The annotation that shows the time of the point under the pointer.
    static constexpr int TimeTool = 7;
    // Markers kept at most (the oldest go first).
    static constexpr int MaxMarkers = 5000;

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
    // The poll tick of point index of a chart (0, the reset, outside).
    int tickOfPoint(int chart, int index) const { return m_charts.at(chart).tickOf(index); }
    // The point of a chart fed by poll tick tick, or -1 (paused then).
    int pointAtTick(int chart, int tick) const;
    QDateTime tickTime(int tick) const { return m_tickTimes.value(tick); }

    // What a read-out shows for sample x of a series, rounded to a whole
    // number: 0 for x <= 0, nothing past the last sample.
    std::optional<int> readoutValue(int chart, int series, qint64 x) const;
    // The annotation texts for the pointer at (x, y) in the axis values of
    // chart: tool 0 with the coordinates, then one value tool per curve, with
    // labels in the language installed now (past the last sample the label
    // alone), then TimeTool with the time of day of the point (empty where
    // there is no sample).
    QList<ChartReadout> readouts(int chart, double x, double y) const;

    // Event markers, in time order.
    void addMarker(const QDateTime &time, ChartMarkerKind kind, const QString &text);
    const QVector<ChartMarker> &markers() const { return m_markers; }
    // Where a marker stands on a chart: the first point fed at or after its
    // time (the point count when that tick is still to come), or -1 when it
    // lies before the reset.
    int markerPoint(int chart, const ChartMarker &marker) const;

    // The table of what was seen: one row per poll tick from firstTick to
    // lastTick (clamped to 1..tickCount(); the starting point is no reading),
    // its PC time, then for each chart the number of its point and its values
    // with the decimals the display shows; a chart that was paused leaves its
    // cells empty. With the header row, in English.
    QString csv(int firstTick = 1, int lastTick = INT_MAX) const;
    static QString csvHeader();
    // Writes csv() to a file the user named, through the guarded save.
    SaveOutcome saveCsv(const QString &path, int firstTick = 1, int lastTick = INT_MAX) const;

    // Keeps the rows of the whole run in path (a file of the data folder)
    // from now on, beginning with the rows since the reset.
    [[nodiscard("a run that is not kept must be told")]] SaveOutcome keepRunIn(
        const QString &path, int maxRows = ChartArchive::DefaultMaxRows);
    // Why the run is not kept (after a failed write), or empty.
    QString runKeepingProblem() const { return m_archiveProblem; }
    bool keepsRun() const { return m_archive.isOpen(); }
    // The table of the whole run: the kept file when there is one, else the
    // rows since the reset.
    QString wholeRunCsv() const;
    SaveOutcome saveWholeRun(const QString &path) const;

signals:
    void wasReset();
    // A poll tick was fed (the charts that ran have a new point).
    void fed();
    void runningChanged(int chart, bool running);
    void markersChanged();
    // Writing the kept run failed (reason in the interface's language).
    void runKeepingFailed(const QString &reason);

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
        // The first point fed at or after tick (count when none is).
        int firstPointFrom(int tick) const;
    };
    void append(ChartPoints &chart, int tick, std::initializer_list<double> values);
    // The table row of a tick (>= 1), given each chart's point at it or -1.
    QString row(int tick, const std::array<int, ChartCount> &points) const;

    std::array<ChartPoints, ChartCount> m_charts;
    QVector<QDateTime> m_tickTimes;
    QVector<ChartMarker> m_markers;
    ChartArchive m_archive;
    QString m_archiveProblem;
};

// The number as the annotations show it: "-" before a negative number, one
// blank before any other (" 12", "-3", " 0").
QString annotationNumber(qint64 value);

// The values the poll tick offers the charts, from what the display shows
// now (Speed_Label, Label16(3..5)) and the kept target speed.
ChartSample chartSample(
    const DisplayState &display, qint16 targetSpeed, const QDateTime &now = QDateTime::currentDateTime());

} // namespace rdx
