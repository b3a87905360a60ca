// Benchmark of the monitoring window: the cost of one poll tick's chart feed
// (one sample on all five series, both charts repainted) and of one cursor
// move, with a short history and with a day of samples at one a second.
// Not a test: it prints figures. Run it through scripts/bench.sh.
#include "monitor/chartdata.h"
#include "monitor/ui/frmteechart.h"
#include "monitor/ui/realtimechart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QWidget>
#include <algorithm>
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

Figures run(int points, int rounds)
{
    ChartData data;
    Frm_TeeChart window(data, nullptr);
    window.show();
    QApplication::processEvents();
    for (int i = 1; i < points; ++i)
        data.feed(sampleAt(i));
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

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = 300;
    const Figures small = run(1000, rounds);
    const Figures day = run(86400, rounds);
    out << "chartbench: median CPU time over " << rounds << " ticks, platform " << QGuiApplication::platformName()
        << "\n";
    out << QStringLiteral("  feed+repaint, 1000 points/series:   %1 ms\n").arg(small.tickMs, 0, 'f', 3);
    out << QStringLiteral("  feed+repaint, 86400 points/series:  %1 ms (x%2 of 1000 points)\n")
               .arg(day.tickMs, 0, 'f', 3)
               .arg(day.tickMs / small.tickMs, 0, 'f', 2);
    out << QStringLiteral("    wall time %1 / %2 ms (1000 / 86400 points)\n")
               .arg(small.tickWallMs, 0, 'f', 3)
               .arg(day.tickWallMs, 0, 'f', 3);
    out << QStringLiteral("    of which feed %1 / %2 ms, repaint %3 / %4 ms (1000 / 86400 points)\n")
               .arg(small.feedMs, 0, 'f', 3)
               .arg(day.feedMs, 0, 'f', 3)
               .arg(small.repaintMs, 0, 'f', 3)
               .arg(day.repaintMs, 0, 'f', 3);
    out << QStringLiteral("  cursor move, 1000 points/series:    %1 ms\n").arg(small.cursorMs, 0, 'f', 3);
    out << QStringLiteral("  cursor move, 86400 points/series:   %1 ms\n").arg(day.cursorMs, 0, 'f', 3);
    const bool ok = day.tickMs < 3.0 && day.tickMs <= 1.2 * small.tickMs && day.cursorMs < 2.0;
    out << (ok ? "  within the goals (< 3 ms, <= 1.2 x, cursor < 2 ms)\n"
               : "  OUTSIDE the goals (< 3 ms, <= 1.2 x, cursor < 2 ms)\n");
    return 0;
}
