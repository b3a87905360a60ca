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

// A value as the table holds it: as plain as the display showed it.
QString cell(double v) { return plainNumber(v); }

} // namespace

QString annotationNumber(qint64 value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

ChartSample chartSample(const DisplayState &display, qint16 targetSpeed, const QDateTime &now)
{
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
    m_tickTimes = {now};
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
    if (chart.tickOf(chart.count - 1) + 1 != tick)
        chart.runs.append({chart.count, tick});
    ++chart.count;
}

int ChartData::ChartPoints::tickOf(int index) const
{
    if (index < 0 || index >= count)
        return 0;
    // The last run that starts at or before index.
    const auto after
        = std::upper_bound(runs.cbegin(), runs.cend(), index, [](int i, const TickRun &r) { return i < r.firstPoint; });
    const TickRun &run = *(after - 1);
    return run.firstTick + (index - run.firstPoint);
}

void ChartData::feed(const ChartSample &sample)
{
    m_tickTimes.append(sample.time);
    const int tick = tickCount();
    if (m_charts[SpeedChart].running)
        append(m_charts[SpeedChart], tick, {sample.targetSpeed, sample.speed});
    if (m_charts[ThrottleChart].running)
        append(m_charts[ThrottleChart], tick, {sample.targetThrottle, sample.throttle1, sample.throttle2});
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
    return series >= 0 && series < SeriesPerChart && (chart == ThrottleChart || series < 2);
}

int ChartData::pointCount(int chart, int series) const { return int(m_charts.at(chart).series.at(series).size()); }

double ChartData::y(int chart, int series, int index) const { return m_charts.at(chart).series.at(series).at(index); }

QDateTime ChartData::time(int chart, int index) const { return m_tickTimes.value(m_charts.at(chart).tickOf(index)); }

int ChartData::readoutValue(int chart, int series, qint64 x) const
{
    const QVector<double> &points = m_charts.at(chart).series.at(series);
    if (x <= 0 || points.isEmpty())
        return 0;
    // Past the newest sample the read-out stays on it.
    const qint64 index = qMin<qint64>(x, points.size() - 1);
    return int(roundHalfEven(points.at(index)));
}

QList<ChartReadout> ChartData::readouts(int chart, double x, double y) const
{
    const qint64 px = roundHalfEven(x);
    const qint64 py = roundHalfEven(y);
    const bool speed = chart == SpeedChart;
    QList<ChartReadout> out;
    out.append({0,
        QStringLiteral("X: ") + annotationNumber(px) + QStringLiteral("  Y: ") + annotationNumber(py)
            + (speed ? QStringLiteral("RPM") : QStringLiteral("%"))});
    const auto rows = speed ? std::span<const ReadoutRow>(kSpeedChartReadouts)
                            : std::span<const ReadoutRow>(kThrottleChartReadouts);
    for (const ReadoutRow &row : rows) {
        out.append({row.tool,
            QCoreApplication::translate(kContext, row.label) + annotationNumber(readoutValue(row.chart, row.series, px))
                + QLatin1String(row.unit)});
    }
    return out;
}

QString ChartData::csv() const
{
    QString text = csvRow({QStringLiteral("Sample"), QStringLiteral("PC time"), QStringLiteral("Target speed [RPM]"),
        QStringLiteral("Speed [RPM]"), QStringLiteral("Target throttle [%]"), QStringLiteral("Throttle 1 [%]"),
        QStringLiteral("Throttle 2 [%]")});
    // Each chart's points are in tick order: walk them alongside the ticks.
    std::array<int, ChartCount> next = {0, 0};
    for (int tick = 0; tick < int(m_tickTimes.size()); ++tick) {
        QStringList row = {QString::number(tick), m_tickTimes.at(tick).toString(kTimeFormat)};
        for (int c = 0; c < ChartCount; ++c) {
            const ChartPoints &chart = m_charts[c];
            const bool has = next[c] < chart.count && chart.tickOf(next[c]) == tick;
            for (int s = 0; s < SeriesPerChart; ++s) {
                if (!isFed(c, s))
                    continue;
                row.append(has ? cell(chart.series[s].at(next[c])) : QString());
            }
            if (has)
                ++next[c];
        }
        text += csvRow(row);
    }
    return text;
}

SaveOutcome ChartData::saveCsv(const QString &path) const { return saveFileAtomically(path, csv().toUtf8()); }

} // namespace rdx
