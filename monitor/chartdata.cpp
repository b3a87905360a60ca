/*
 * Holds the chart samples of a run. feed records each poll as a new tick time and, for each chart
 * that is running, as a new point. A paused chart skips ticks, so each chart stores runs of
 * consecutive ticks that tickOf and firstPointFrom use to convert between a point index and a
 * tick. reset puts point 0 at tick 0 with zeros. readouts builds the hover annotations, markers
 * are kept sorted by time and mapped to points, and row and csv turn ticks into table rows. feed
 * also appends each row to the archive while it is open.
 */
#include "monitor/chartdata.h"

#include <algorithm>

#include "common/numbers.h"
#include "monitor/csvtext.h"

#include <QCoreApplication>
#include <span>

namespace rdx {

namespace {

constexpr char kContext[] = "Charts";
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// One value annotation: which tool shows which series, with its label.
struct ReadoutRow {
    int tool;
    int chart;
    int series;
    const char *label;
    const char *unit;
};

// Over the speed chart its tools 6, 5, 4, 2, 3 show both charts' curves.
const ReadoutRow kSpeedChartReadouts[] = {
    {6, ChartData::SpeedChart, 0, QT_TRANSLATE_NOOP("Charts", "Target Speed:"), "RPM"},
    {5, ChartData::SpeedChart, 1, QT_TRANSLATE_NOOP("Charts", "Actual Speed:"), "RPM"},
    {4, ChartData::ThrottleChart, 0, QT_TRANSLATE_NOOP("Charts", "Target Position:"), "%"},
    {2, ChartData::ThrottleChart, 1, QT_TRANSLATE_NOOP("Charts", "Actual Position(1):"), "%"},
    {3, ChartData::ThrottleChart, 2, QT_TRANSLATE_NOOP("Charts", "Actual Position(2):"), "%"},
};

// Over the throttle chart its tools 2, 3, 4 show its own three curves.
const ReadoutRow kThrottleChartReadouts[] = {
    {2, ChartData::ThrottleChart, 0, QT_TRANSLATE_NOOP("Charts", "Target Position:"), "%"},
    {3, ChartData::ThrottleChart, 1, QT_TRANSLATE_NOOP("Charts", "Actual Position(1):"), "%"},
    {4, ChartData::ThrottleChart, 2, QT_TRANSLATE_NOOP("Charts", "Actual Position(2):"), "%"},
};

// A value as the table holds it: with the decimals the display shows
// (speeds "###0", throttle positions "##0.0"), so that "45.0" stays "45.0".
QString cell(double v, int decimals)
{
    // For example -0.04 with one decimal gives "-0.0", which becomes "0.0".
    QString text = QString::number(v, 'f', decimals);
    // No "-0" or "-0.0" for a value that rounds to zero.
    if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0)
        text.remove(0, 1);
    return text;
}

// Decimals of each chart's fed series in the table.
constexpr int kDecimals[ChartData::ChartCount][ChartData::SeriesPerChart] = {{0, 0, 0}, {1, 1, 1}};

} // namespace

QString annotationNumber(qint64 value)
{
    // Gives 5 as " 5" and -5 as "-5", so signed and unsigned numbers take the same width.
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

ChartSample chartSample(const DisplayState &display, qint16 targetSpeed, const QDateTime &now)
{
    // Values are read back from the texts shown, so the chart records what the display shows. The
    // target speed comes from the caller.
    auto shown = [&](DisplayId id) { return leadingNumber(display.item(id).text); };
    ChartSample s;
    s.time = now;
    s.targetSpeed = targetSpeed;
    s.speed = shown(DisplayId::Speed_Label);
    s.targetThrottle = shown(DisplayId::Label16_3);
    s.throttle1 = shown(DisplayId::Label16_4);
    s.throttle2 = shown(DisplayId::Label16_5);
    return s;
}

ChartData::ChartData(QObject *parent) : QObject(parent) { reset(); }

void ChartData::reset(const QDateTime &now)
{
    // Every chart restarts running with one point at tick 0: zero in each fed series and nothing
    // in the unfed one.
    m_tickTimes = {now};
    m_markers.clear();
    for (int c = 0; c < ChartCount; ++c) {
        ChartPoints &chart = m_charts[c];
        chart.running = true;
        chart.runs = {{0, 0}};
        chart.count = 1;
        for (int s = 0; s < SeriesPerChart; ++s)
            chart.series[s] = isFed(c, s) ? QVector<double>{0.0} : QVector<double>{};
    }
    emit wasReset();
}

void ChartData::append(ChartPoints &chart, int tick, std::initializer_list<double> values)
{
    int s = 0;
    for (double v : values)
        chart.series[s++].append(v);
    // A new run begins when the tick does not follow the previous point's. For example, points
    // 0..4 at ticks 0..4, a pause over ticks 5..7 and a point at tick 8 add the run {5, 8}.
    if (chart.tickOf(chart.count - 1) + 1 != tick)
        chart.runs.append({chart.count, tick});
    ++chart.count;
}

int ChartData::ChartPoints::tickOf(int index) const
{
    // Outside 0..count-1 the answer is 0.
    if (index < 0 || index >= count)
        return 0;
    // The last run that starts at or before index.
    const auto after
        = std::upper_bound(runs.cbegin(), runs.cend(), index, [](int i, const TickRun &r) { return i < r.firstPoint; });
    // runs[0] starts at point 0 from reset, so a run always comes before index. With runs
    // {0,0},{5,8}, index 6 lies in {5,8} and gives tick 9.
    const TickRun &run = *(after - 1);
    return run.firstTick + (index - run.firstPoint);
}

int ChartData::ChartPoints::firstPointFrom(int tick) const
{
    // The last run that starts at or before tick.
    const auto after
        = std::upper_bound(runs.cbegin(), runs.cend(), tick, [](int t, const TickRun &r) { return t < r.firstTick; });
    // Returns the first point whose tick is at or after tick. With runs {0,0},{5,8} and count 10,
    // tick 6 falls in the gap and gives 5, tick 9 gives 6, and tick 20 gives count.
    if (after == runs.cbegin())
        return 0;
    const TickRun &run = *(after - 1);
    const int runEnd = after == runs.cend() ? count : after->firstPoint;
    const int point = run.firstPoint + (tick - run.firstTick);
    return point < runEnd ? point : runEnd;
}

int ChartData::pointAtTick(int chart, int tick) const
{
    const ChartPoints &c = m_charts.at(chart);
    const int point = c.firstPointFrom(tick);
    // -1 when the chart was paused at that tick.
    return point < c.count && c.tickOf(point) == tick ? point : -1;
}

void ChartData::feed(const ChartSample &sample)
{
    m_tickTimes.append(sample.time);
    const int tick = tickCount();
    // -1 marks a paused chart, whose cells the row then leaves blank.
    std::array<int, ChartCount> points = {-1, -1};
    if (m_charts[SpeedChart].running) {
        points[SpeedChart] = m_charts[SpeedChart].count;
        append(m_charts[SpeedChart], tick, {sample.targetSpeed, sample.speed});
    }
    if (m_charts[ThrottleChart].running) {
        points[ThrottleChart] = m_charts[ThrottleChart].count;
        append(m_charts[ThrottleChart], tick, {sample.targetThrottle, sample.throttle1, sample.throttle2});
    }
    if (m_archive.isOpen()) {
        const SaveOutcome kept = m_archive.append(row(tick, points));
        // The archive has closed itself, so no further rows are kept. The reason is stored and
        // signalled.
        if (!kept.ok()) {
            m_archiveProblem = kept.localizedReason();
            emit runKeepingFailed(m_archiveProblem);
        }
    }
    emit fed();
}

bool ChartData::isRunning(int chart) const { return m_charts.at(chart).running; }

bool ChartData::toggleRunning(int chart)
{
    bool &running = m_charts.at(chart).running;
    running = !running;
    emit runningChanged(chart, running);
    return running;
}

bool ChartData::isFed(int chart, int series)
{
    // The speed chart feeds series 0 and 1; the throttle chart feeds 0 to 2.
    return series >= 0 && series < SeriesPerChart && (chart == ThrottleChart || series < 2);
}

int ChartData::pointCount(int chart, int series) const { return int(m_charts.at(chart).series.at(series).size()); }

double ChartData::y(int chart, int series, int index) const { return m_charts.at(chart).series.at(series).at(index); }

QDateTime ChartData::time(int chart, int index) const { return m_tickTimes.value(m_charts.at(chart).tickOf(index)); }

std::optional<int> ChartData::readoutValue(int chart, int series, qint64 x) const
{
    const QVector<double> &points = m_charts.at(chart).series.at(series);
    // x is a point index: 0 or less reads the starting point's value.
    if (x <= 0)
        return 0;
    // Past the newest sample there is nothing to read.
    if (x >= points.size())
        return std::nullopt;
    return int(roundHalfEven(points.at(x)));
}

QList<ChartReadout> ChartData::readouts(int chart, double x, double y) const
{
    // Rounds halves to even, so a cursor at 2.5 reads point 2.
    const qint64 px = roundHalfEven(x);
    const qint64 py = roundHalfEven(y);
    const bool speed = chart == SpeedChart;
    QList<ChartReadout> out;
    out.append({0,
        QStringLiteral("X: ") + annotationNumber(px) + QStringLiteral("  Y: ") + annotationNumber(py)
            + (speed ? QStringLiteral("RPM") : QStringLiteral("%"))});
    // Over the speed chart, the throttle chart's curves are read at the same point index.
    const auto rows = speed ? std::span<const ReadoutRow>(kSpeedChartReadouts)
                            : std::span<const ReadoutRow>(kThrottleChartReadouts);
    for (const ReadoutRow &row : rows) {
        const std::optional<int> v = readoutValue(row.chart, row.series, px);
        out.append({row.tool,
            QCoreApplication::translate(kContext, row.label)
                + (v ? annotationNumber(*v) + QLatin1String(row.unit) : QString())});
    }
    // The time of day of a real sample of this chart (not the starting point).
    const bool sampled = px > 0 && px < m_charts.at(chart).count;
    out.append({TimeTool,
        sampled ? QCoreApplication::translate("Charts", "Time:") + QLatin1Char(' ')
                + time(chart, int(px)).toString(QStringLiteral("HH:mm:ss"))
                : QString()});
    return out;
}

void ChartData::addMarker(const QDateTime &time, ChartMarkerKind kind, const QString &text)
{
    // Events come in time order; one that does not goes to its place.
    const auto at = std::upper_bound(
        m_markers.begin(), m_markers.end(), time, [](const QDateTime &t, const ChartMarker &m) { return t < m.time; });
    m_markers.insert(at, {time, kind, text});
    // Once past the limit the earliest marker goes.
    if (m_markers.size() > MaxMarkers)
        m_markers.removeFirst();
    emit markersChanged();
}

int ChartData::markerPoint(int chart, const ChartMarker &marker) const
{
    if (marker.time < m_tickTimes.first())
        return -1;
    // The first tick at or after the marker (tickCount() + 1: the next one).
    const int tick
        = int(std::lower_bound(m_tickTimes.cbegin() + 1, m_tickTimes.cend(), marker.time) - m_tickTimes.cbegin());
    return m_charts.at(chart).firstPointFrom(tick);
}

QString ChartData::csvHeader()
{
    return csvRow({QStringLiteral("PC time"), QStringLiteral("Speed chart point"), QStringLiteral("Target speed [RPM]"),
        QStringLiteral("Speed [RPM]"), QStringLiteral("Throttle chart point"), QStringLiteral("Target throttle [%]"),
        QStringLiteral("Throttle 1 [%]"), QStringLiteral("Throttle 2 [%]")});
}

QString ChartData::row(int tick, const std::array<int, ChartCount> &points) const
{
    // Each chart adds its point index and then the values of its fed series.
    QStringList fields = {m_tickTimes.at(tick).toString(kTimeFormat)};
    for (int c = 0; c < ChartCount; ++c) {
        const int p = points[c];
        fields.append(p >= 0 ? QString::number(p) : QString());
        for (int s = 0; s < SeriesPerChart; ++s) {
            if (isFed(c, s))
                fields.append(p >= 0 ? cell(m_charts[c].series[s].at(p), kDecimals[c][s]) : QString());
        }
    }
    return csvRow(fields);
}

QString ChartData::csv(int firstTick, int lastTick) const
{
    QString text = csvHeader();
    // Tick 0, the starting point, is never written. to is clipped to the ticks that exist.
    const int from = qMax(1, firstTick);
    const int to = qMin(lastTick, tickCount());
    // Each chart's points are in tick order: walk them alongside the ticks.
    std::array<int, ChartCount> next = {m_charts[0].firstPointFrom(from), m_charts[1].firstPointFrom(from)};
    for (int tick = from; tick <= to; ++tick) {
        std::array<int, ChartCount> points = {-1, -1};
        for (int c = 0; c < ChartCount; ++c) {
            if (next[c] < m_charts[c].count && m_charts[c].tickOf(next[c]) == tick)
                points[c] = next[c]++;
        }
        text += row(tick, points);
    }
    return text;
}

SaveOutcome ChartData::saveCsv(const QString &path, int firstTick, int lastTick) const
{
    return saveFileAtomically(path, csv(firstTick, lastTick).toUtf8());
}

SaveOutcome ChartData::keepRunIn(const QString &path, int maxRows)
{
    const QString all = csv();
    const QString header = csvHeader();
    // Header and rows go separately, because the archive keeps the header to put it back when it
    // drops rows.
    const SaveOutcome kept = m_archive.start(path, header, all.mid(header.size()), tickCount(), maxRows);
    m_archiveProblem = kept.ok() ? QString() : kept.localizedReason();
    return kept;
}

QString ChartData::wholeRunCsv() const
{
    bool ok = false;
    const QByteArray kept = m_archive.path().isEmpty() ? QByteArray() : m_archive.contents(&ok);
    // The archive file is used when it has a path and reads back; otherwise the table is built
    // from the points in memory.
    return ok ? QString::fromUtf8(kept) : csv();
}

SaveOutcome ChartData::saveWholeRun(const QString &path) const
{
    return saveFileAtomically(path, wholeRunCsv().toUtf8());
}

} // namespace rdx
