// The GUI's CPU on "Remote supervision": the main window polling a module at
// 1 Hz with the engine running and no alarm, first with the page alone, then
// with the chart window open beside it. The figure is the process's CPU time
// (user + system, every thread: Qt paints partly on its pool threads), the
// median of windows of 10 s after a warm-up, in per cent of one core.
//
// The module is rdx450-sim in its own process on a pseudo-terminal, so that
// the figure counts the tool alone (the built-in simulator of `rdx450
// --simulate` adds its engine model and its answers). It runs without
// --pace: a paced simulator hands the pseudo-terminal one byte at a time,
// and the kernel wakes the waiting link once for every byte (about 0.15 % of
// a core at 1 Hz on a busy machine), which no serial adapter does (they hand
// bytes on in bursts of their FIFO or USB packet). The link's cost at the
// paced line rate is linkbench's polling row. The runner sends "auto" and
// "start" and waits until the engine runs before it measures.
//
//   supervisionbench                 the rows (60 s each, or
//                                    RDX_BENCH_POLL_SECONDS)
//   supervisionbench --idle SECONDS [--charts] [--paced|--embedded]
//                    [--hidden] [--paints]
//                                    only runs the page for SECONDS after
//                                    the warm-up (for a profiler), printing
//                                    the CPU and the wake-ups of each
//                                    thread: --paced paces the simulator,
//                                    --embedded uses the built-in one,
//                                    --hidden hides the window (the cost
//                                    without painting), --paints counts the
//                                    paint events by widget
#include "bench/benchrun.h"
#include "monitor/displaystate.h"
#include "monitor/pollcycle.h"
#include "monitor/remotecontrol.h"
#include "monitor/ui/chartwindowhost.h"
#include "shell/frmmain.h"
#include "shell/supervisionpage.h"
#include "sim/embeddedmodule.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPaintEvent>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>
#include <time.h>
#include <vector>

using namespace rdx;
using namespace rdx::bench;

namespace {

double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Context switches of each thread of this process, by thread name and id
// (voluntary ones are the wake-ups of a thread that waited).
struct ThreadCount {
    QString name;
    qint64 voluntary = 0;
    qint64 involuntary = 0;
};
std::map<int, ThreadCount> threadCounts()
{
    std::map<int, ThreadCount> counts;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        ThreadCount c;
        for (const QByteArray &line : status.readAll().split('\n')) {
            const QList<QByteArray> kv = line.split(':');
            if (kv.size() != 2)
                continue;
            const QByteArray key = kv.at(0), value = kv.at(1).trimmed();
            if (key == "Name")
                c.name = QString::fromUtf8(value);
            else if (key == "voluntary_ctxt_switches")
                c.voluntary = value.toLongLong();
            else if (key == "nonvoluntary_ctxt_switches")
                c.involuntary = value.toLongLong();
        }
        counts[tid.toInt()] = c;
    }
    return counts;
}

void logWakeups(const std::map<int, ThreadCount> &before, double seconds)
{
    for (const auto &[tid, now] : threadCounts()) {
        const auto was = before.find(tid);
        const qint64 v = now.voluntary - (was != before.end() ? was->second.voluntary : 0);
        const qint64 i = now.involuntary - (was != before.end() ? was->second.involuntary : 0);
        progress(QStringLiteral("  thread %1 %2: %3 wake-ups/s (%4 preempted/s)")
                     .arg(tid)
                     .arg(now.name, -16)
                     .arg(double(v) / seconds, 0, 'f', 1)
                     .arg(double(i) / seconds, 0, 'f', 1));
    }
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Paint events by widget (class and objectName), with the area they asked for.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            const auto *paint = static_cast<QPaintEvent *>(e);
            const QString key = QStringLiteral("%1 %2 in %3")
                                    .arg(QString::fromLatin1(o->metaObject()->className()), o->objectName(),
                                        o->parent() ? o->parent()->objectName() : QString());
            Count &c = m_counts[key];
            if (c.events == 0)
                c.first = paint->region().boundingRect();
            ++c.events;
            for (const QRect &r : paint->region())
                c.pixels += qint64(r.width()) * r.height();
            c.rects += paint->region().rectCount();
        }
        return false;
    }
    void log(double seconds) const
    {
        std::vector<std::pair<QString, Count>> sorted(m_counts.begin(), m_counts.end());
        std::sort(sorted.begin(), sorted.end(),
            [](const auto &a, const auto &b) { return a.second.pixels > b.second.pixels; });
        for (const auto &[key, c] : sorted)
            progress(QStringLiteral("  paint %1: %2/s, %3 px/s, %4 rects an event (first %5,%6 %7x%8)")
                         .arg(key, -60)
                         .arg(double(c.events) / seconds, 0, 'f', 1)
                         .arg(double(c.pixels) / seconds, 0, 'f', 0)
                         .arg(double(c.rects) / double(c.events), 0, 'f', 1)
                         .arg(c.first.x())
                         .arg(c.first.y())
                         .arg(c.first.width())
                         .arg(c.first.height()));
    }

private:
    struct Count {
        qint64 events = 0;
        qint64 pixels = 0;
        qint64 rects = 0;
        QRect first;
    };
    std::map<QString, Count> m_counts;
};

struct Window {
    double percent = -1;
    int ticks = 0;
    int failed = 0;
};

// The page as it runs: CPU over `seconds`, with the poll ticks counted.
Window measure(FrmMain &main, int seconds)
{
    Window w;
    const QMetaObject::Connection counting
        = QObject::connect(&main.poll(), &PollCycle::tickDone, &main, [&w, &main](PollCycle::TickOutcome outcome) {
              if (outcome == PollCycle::TickOutcome::Polled && !main.poll().linkLost())
                  ++w.ticks;
              else
                  ++w.failed;
          });
    const std::map<int, ThreadCount> before = threadCounts();
    const double cpu0 = processCpuMs();
    const qint64 t0 = monotonicNs();
    wait(seconds * 1000);
    const double cpu = processCpuMs() - cpu0;
    const double wallMs = double(monotonicNs() - t0) / 1e6;
    QObject::disconnect(counting);
    w.percent = 100.0 * cpu / wallMs;
    progress(QStringLiteral("supervisionbench: %1 % of a core over %2 s, %3 polls (%4 failed)")
                 .arg(w.percent, 0, 'f', 3)
                 .arg(wallMs / 1000, 0, 'f', 1)
                 .arg(w.ticks)
                 .arg(w.failed));
    logWakeups(before, wallMs / 1000);
    return w;
}

// The engine turns and no alarm is up: the speed reads above zero and the
// NORMAL banner is shown.
bool running(FrmMain &main)
{
    const DisplayState &d = main.display();
    return !main.poll().linkLost() && d.item(DisplayId::Speed_Label).text.toDouble() > 100
        && d.item(DisplayId::NORMAL_Label).visible && !d.item(DisplayId::WARN_Label_1).visible
        && !d.item(DisplayId::SHUTDOWN_Label_1).visible;
}

// The page for `seconds` in windows of 10 s: the median of the windows'
// figures (a busy machine makes a single window an outlier now and then),
// the polls of all of them.
Window measureWindows(FrmMain &main, int seconds)
{
    std::vector<double> percent;
    Window all;
    for (int w = 0; w < qMax(1, seconds / 10); ++w) {
        const Window one = measure(main, 10);
        percent.push_back(one.percent);
        all.ticks += one.ticks;
        all.failed += one.failed;
    }
    all.percent = median(percent);
    return all;
}

// Waits (up to a minute) until the engine runs, then warms up.
bool warmUp(FrmMain &main)
{
    for (int s = 0; s < 60 && !running(main); ++s)
        wait(1000);
    progress(QStringLiteral("supervisionbench: engine %1, speed %2")
                 .arg(running(main) ? QStringLiteral("running") : QStringLiteral("NOT running"),
                     main.display().item(DisplayId::Speed_Label).text));
    wait(10000);
    return running(main);
}

void row(const QString &name, const Window &w, int seconds, double goal)
{
    const bool polled = w.failed == 0 && w.ticks >= seconds - 2;
    const QString goalText = QStringLiteral("<= %1 % of a core").arg(goal, 0, 'f', 1);
    if (!polled) {
        printRow(name, QStringLiteral("%1 polls, %2 failed").arg(w.ticks).arg(w.failed), QStringLiteral("-"), -1,
            goalText, false);
        return;
    }
    printRow(name, QStringLiteral("%1 % of a core").arg(w.percent, 0, 'f', 3), QStringLiteral("%1 polls").arg(w.ticks),
        -1, goalText, w.percent <= goal);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const qsizetype idleAt = args.indexOf(QStringLiteral("--idle"));
    const int idleSeconds = idleAt > 0 && idleAt + 1 < args.size() ? args.at(idleAt + 1).toInt() : 0;
    const bool embedded = args.contains(QStringLiteral("--embedded"));

    QTemporaryDir dir;
    SimulatorChild external;
    std::unique_ptr<EmbeddedModule> builtIn;
    QString device;
    if (embedded) {
        QString error;
        builtIn = EmbeddedModule::start(&error);
        if (builtIn)
            device = builtIn->devicePath();
    } else if (external.start(QStringLiteral(RDX_SIM_PROGRAM),
                   args.contains(QStringLiteral("--paced")) ? QStringList{QStringLiteral("--pace")} : QStringList{})) {
        // Auto mode: the set starts and goes on load.
        external.process().write("auto\nstart\n");
        if (external.process().waitForBytesWritten(5000))
            device = external.port();
    }
    if (!dir.isValid() || device.isEmpty()) {
        progress(QStringLiteral("supervisionbench: the simulator did not start"));
        return 1;
    }
    progress(QStringLiteral("supervisionbench: module on %1 (%2)")
                 .arg(device, embedded ? QStringLiteral("built-in") : QStringLiteral("rdx450-sim")));

    FrmMain main(FrmMain::Options{PortMap(QStringList{device}), DataPlaces(dir.path()), 3, nullptr});
    main.load();
    main.show();
    main.SSTab1()->setCurrentIndex(FrmMain::RemoteSupervision);
    if (embedded)
        main.remote().remoteCommandClicked(0); // "Start"; the built-in module runs in auto mode
    if (!warmUp(main)) {
        progress(QStringLiteral("supervisionbench: the module does not answer"));
        return 1;
    }

    if (idleSeconds > 0) {
        if (args.contains(QStringLiteral("--charts"))) {
            main.charts()->showWindow();
            wait(5000);
        }
        progress(QStringLiteral("supervisionbench: idling %1 s (pid %2)")
                     .arg(idleSeconds)
                     .arg(QCoreApplication::applicationPid()));
        if (args.contains(QStringLiteral("--hidden")))
            main.hide();
        PaintCounter paints;
        if (args.contains(QStringLiteral("--paints")))
            app.installEventFilter(&paints);
        measure(main, idleSeconds);
        paints.log(idleSeconds);
        return 0;
    }

    const int seconds = qEnvironmentVariableIsSet("RDX_BENCH_POLL_SECONDS")
        ? qMax(10, qEnvironmentVariableIntValue("RDX_BENCH_POLL_SECONDS"))
        : 60;
    const Window page = measureWindows(main, seconds);
    main.charts()->showWindow();
    wait(10000);
    const Window charts = measureWindows(main, seconds);
    row(QStringLiteral("GUI on Remote supervision, 1 Hz, %1 s: CPU, all threads (median of %2 windows of 10 s)")
            .arg(seconds)
            .arg(seconds / 10),
        page, seconds, 0.3);
    row(QStringLiteral(
            "GUI on Remote supervision, chart window open, 1 Hz, %1 s: CPU, all threads (median of %2 x 10 s)")
            .arg(seconds)
            .arg(seconds / 10),
        charts, seconds, 0.5);
    return 0;
}
