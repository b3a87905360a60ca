// Benchmark of the monitoring window: the cost of one poll tick's chart feed
// (one sample on all five series, both charts repainted) and of one cursor
// move, with a short history and with a day of samples at one a second; and
// the peak memory of the charts holding that day. Not a test: it prints rows.
// Run it through scripts/bench.sh.
//
// chartbench --day-rss (a child the runner starts): the chart window fed a
// day of samples and repainted, with the legends, the time axis and event
// markers on, then ends; its peak RSS is the figure. chartbench --bare-rss:
// the reference, a bare QCustomPlot holding the same points in five graphs.
#include "bench/benchrun.h"
#include "monitor/chartdata.h"
#include "monitor/ui/frmteechart.h"
#include "monitor/ui/realtimechart.h"

#include <QCheckBox>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <qcustomplot.h>
#include <time.h>
#include <vector>

using namespace rdx;

namespace {

ChartSample sampleAt(int i)
{
    ChartSample s;
    s.time = QDateTime::currentDateTime();
    s.targetSpeed = 1500;
    s.speed = 1500 + 40 * std::sin(i / 30.0);
    s.targetThrottle = 50;
    s.throttle1 = 50 + 10 * std::sin(i / 20.0);
    s.throttle2 = 48 + 10 * std::sin(i / 25.0);
    return s;
}

// The machine is shared: the figures are the CPU time of this thread, which
// other programs' load does not inflate (the wall time is printed beside).
class Stopwatch {
public:
    void start()
    {
        m_wall.start();
        m_cpu = cpuNs();
    }
    double cpuMs() const { return (cpuNs() - m_cpu) / 1e6; }
    double wallMs() const { return m_wall.nsecsElapsed() / 1e6; }

private:
    static qint64 cpuNs()
    {
        timespec ts;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
    QElapsedTimer m_wall;
    qint64 m_cpu = 0;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Figures {
    double tickWallMs;
    double tickMs;
    double feedMs;
    double repaintMs;
    double cursorMs;
};

// Legends, time axis and an event marker every five minutes of the run.
void switchAdditionsOn(Frm_TeeChart &window, ChartData &data, int points)
{
    window.legendSwitch()->setChecked(true);
    window.timeAxisSwitch()->setChecked(true);
    const QDateTime start = data.tickTime(0);
    for (int i = 0; i < points; i += 300)
        data.addMarker(start.addSecs(i), ChartMarkerKind(i / 300 % 3), QStringLiteral("event %1").arg(i));
}

Figures run(int points, int rounds, bool additions)
{
    ChartData data;
    Frm_TeeChart window(data, nullptr);
    window.show();
    QApplication::processEvents();
    for (int i = 1; i < points; ++i)
        data.feed(sampleAt(i));
    if (additions)
        switchAdditionsOn(window, data, points);
    QApplication::processEvents();

    std::vector<double> ticksWall, ticks, feeds, repaints, cursor;
    Stopwatch t;
    for (int r = 0; r < rounds; ++r) {
        t.start();
        data.feed(sampleAt(points + r));
        feeds.push_back(t.cpuMs());
        t.start();
        window.TChart1()->replotNow();
        window.TChart2()->replotNow();
        repaints.push_back(t.cpuMs());
    }
    for (int r = 0; r < rounds; ++r) {
        t.start();
        data.feed(sampleAt(points + rounds + r));
        window.TChart1()->replotNow();
        window.TChart2()->replotNow();
        ticks.push_back(t.cpuMs());
        ticksWall.push_back(t.wallMs());
    }
    QWidget *plot = window.TChart1()->plot();
    for (int r = 0; r < rounds; ++r) {
        const QPoint pos(80 + (r * 7) % (plot->width() - 100), 80 + (r * 3) % (plot->height() - 110));
        t.start();
        window.TChart1()->pointerAt(pos);
        plot->repaint();
        cursor.push_back(t.cpuMs());
    }
    return {median(ticksWall), median(ticks), median(feeds), median(repaints), median(cursor)};
}

} // namespace

// A day at one sample a second.
constexpr int kDay = 86400;

// The samples of a day as the module gives them: per tick five values
// (target speed, speed, target throttle, throttle 1 and 2) of 8 bytes and
// the tick's time stamp of 8 bytes.
constexpr double kDaySampleMiB = kDay * (5 * 8 + 8) / (1024.0 * 1024.0);

int dayInCharts(int argc, char **argv)
{
    QApplication app(argc, argv);
    ChartData data;
    Frm_TeeChart window(data, nullptr);
    window.show();
    QApplication::processEvents();
    for (int i = 1; i < kDay; ++i)
        data.feed(sampleAt(i));
    switchAdditionsOn(window, data, kDay);
    window.TChart1()->replotNow();
    window.TChart2()->replotNow();
    QApplication::processEvents();
    return 0;
}

// The same day in a bare QCustomPlot: two plots, the five graphs' points,
// shown and painted once.
int dayInBarePlot(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto *top = new QCustomPlot(&window);
    auto *bottom = new QCustomPlot(&window);
    top->setGeometry(0, 0, 800, 280);
    bottom->setGeometry(0, 280, 800, 280);
    window.resize(800, 580);
    QVector<double> keys(kDay);
    std::array<QVector<double>, 5> values;
    for (auto &v : values)
        v.resize(kDay);
    for (int i = 0; i < kDay; ++i) {
        const ChartSample s = sampleAt(i);
        keys[i] = i;
        values[0][i] = s.targetSpeed;
        values[1][i] = s.speed;
        values[2][i] = s.targetThrottle;
        values[3][i] = s.throttle1;
        values[4][i] = s.throttle2;
    }
    for (int g = 0; g < 5; ++g)
        (g < 2 ? top : bottom)->addGraph()->setData(keys, values[g], true);
    keys = {};
    values = {};
    window.show();
    QApplication::processEvents();
    top->replot(QCustomPlot::rpImmediateRefresh);
    bottom->replot(QCustomPlot::rpImmediateRefresh);
    QApplication::processEvents();
    return 0;
}

void memoryRow()
{
    const int runs = 5;
    std::vector<double> day, minimal, bare;
    const QString self = QCoreApplication::applicationFilePath();
    for (int i = 0; i < runs; ++i) {
        day.push_back(bench::runProcess(self, {QStringLiteral("--day-rss")}).peakRssMiB);
        bare.push_back(bench::runProcess(self, {QStringLiteral("--bare-rss")}).peakRssMiB);
        minimal.push_back(bench::runProcess(QStringLiteral(RDX_BENCH_MINIMALWIDGETS), {}).peakRssMiB);
    }
    const double b = bench::median(bare);
    bench::printRow(
        QStringLiteral("GUI charts peak RSS after a day of samples / bare QCustomPlot with the same points"),
        bench::mib(bench::median(day)), bench::mib(b), bench::median(day) / b, QStringLiteral("<= 1.2"),
        bench::median(day) <= 1.2 * b);
    const double d = bench::median(day), m = bench::median(minimal);
    const double reference = m + kDaySampleMiB;
    bench::printRow(QStringLiteral("GUI charts peak RSS after a day of samples / (minimal Widgets + sample data)"),
        bench::mib(d), QStringLiteral("%1 + %2 data").arg(bench::mib(m), bench::mib(kDaySampleMiB)), d / reference,
        QStringLiteral("<= 1.5"), d <= 1.5 * reference);
}

int main(int argc, char **argv)
{
    if (argc == 2 && QByteArray(argv[1]) == "--day-rss")
        return dayInCharts(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == "--bare-rss")
        return dayInBarePlot(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = 300;
    const Figures small = run(1000, rounds, false);
    const Figures day = run(kDay, rounds, false);
    const Figures dressed = run(kDay, rounds, true);
    bench::progress(QStringLiteral("chartbench: median CPU time of this thread over %1 ticks, platform %2; wall per "
                                   "tick %3 / %4 ms; feed %5 / %6 ms, repaint %7 / %8 ms (1,000 / 86,400 points)")
                        .arg(rounds)
                        .arg(QGuiApplication::platformName())
                        .arg(small.tickWallMs, 0, 'f', 3)
                        .arg(day.tickWallMs, 0, 'f', 3)
                        .arg(small.feedMs, 0, 'f', 3)
                        .arg(day.feedMs, 0, 'f', 3)
                        .arg(small.repaintMs, 0, 'f', 3)
                        .arg(day.repaintMs, 0, 'f', 3));
    bench::printRow(QStringLiteral("chart feed+repaint per tick, 86,400 points a series (CPU)"), bench::ms(day.tickMs),
        QStringLiteral("-"), -1, QStringLiteral("<= 3 ms"), day.tickMs <= 3.0);
    bench::printRow(QStringLiteral("chart feed+repaint per tick, 86,400 / 1,000 points a series (CPU)"),
        bench::ms(day.tickMs), bench::ms(small.tickMs) + QStringLiteral(" at 1,000"), day.tickMs / small.tickMs,
        QStringLiteral("<= 1.2"), day.tickMs <= 1.2 * small.tickMs);
    bench::printRow(QStringLiteral("chart feed+repaint per tick, 86,400 points, legends, time axis, markers (CPU)"),
        bench::ms(dressed.tickMs), bench::ms(day.tickMs) + QStringLiteral(" without"), dressed.tickMs / day.tickMs,
        QStringLiteral("<= 3 ms"), dressed.tickMs <= 3.0);
    bench::printRow(QStringLiteral("chart crosshair move, 86,400 points a series (CPU)"), bench::ms(day.cursorMs),
        bench::ms(small.cursorMs) + QStringLiteral(" at 1,000"), -1, QStringLiteral("<= 3 ms"), day.cursorMs <= 3.0);
    memoryRow();
    return 0;
}
