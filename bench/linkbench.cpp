// Benchmark of the link against the paced simulator: how close the
// configuration read, the configuration write and one status poll come to
// the time the line itself needs (the bytes each exchange carries, 11 bits
// a byte at 9600 baud, and the RTU frame gap of 3.5 characters of silence
// before each request), the CPU that polling at 1 Hz costs, and the CPU of
// one status read by rdx450-cli next to Debian's mbpoll reading the same
// registers. The simulator runs as its own process (rdx450-sim --pace), so
// this process carries only the tool's work. Not a test: it prints rows
// (bench/benchrun.h). Run it through scripts/bench.sh.
#include "bench/benchrun.h"
#include "bench/wirecounter.h"
#include "config/configmodel.h"
#include "config/outcome.h"
#include "config/session.h"
#include "config/transfers.h"
#include "link/controllerlink.h"
#include "link/serialports.h"
#include "monitor/displaystate.h"
#include "monitor/pollcycle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace rdx;
using namespace rdx::bench;

namespace {

constexpr int kStatusRegisters = 52;

double ms(const QElapsedTimer &t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

double processCpuMs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void attach(ControllerLink &link, const QString &pty)
{
    const PortMap map = PortMap::single(pty);
    link.setPortMap(map);
    link.setSelectedEntry(map.entryName(1));
}

void failRow(const QString &name, const QString &why)
{
    progress(QStringLiteral("%1: %2").arg(name, why));
    printRow(name, QStringLiteral("failed: ") + why, QStringLiteral("-"), -1, QStringLiteral("-"), false);
}

// A row whose goal is figure / reference <= limit.
void ratioRow(const QString &name, double figure, double reference, const QString &unit, const QString &referenceNote,
    double limit)
{
    const double ratio = reference > 0 ? figure / reference : 0;
    printRow(name, QStringLiteral("%1 %2").arg(figure, 0, 'f', 2).arg(unit),
        QStringLiteral("%1 %2 %3").arg(reference, 0, 'f', 2).arg(unit, referenceNote), ratio,
        QStringLiteral("<= %1").arg(limit, 0, 'f', 2), reference > 0 && ratio <= limit);
}

void configurationRead(const QString &pty)
{
    const QString name = QStringLiteral("configuration read (wall / wire, median of 5)");
    ControllerLink link;
    attach(link, pty);
    ConfigModel model;
    loadFactoryState(model);
    ConfigTransfers transfers(link, model);
    std::vector<double> wall, wire;
    for (int run = 0; run < 5; ++run) {
        WireCounter wireCount(link);
        QElapsedTimer t;
        t.start();
        if (transfers.readFromController() != Outcome::Done)
            return failRow(name, QStringLiteral("the read did not succeed"));
        wall.push_back(ms(t));
        wire.push_back(wireCount.ms());
    }
    ratioRow(name, median(wall), median(wire), QStringLiteral("ms"), QStringLiteral("wire"), 1.03);
}

void configurationWrite(const QString &pty)
{
    const QString name = QStringLiteral("configuration write without the final wait (wall / wire, median of 3)");
    const QString nameWait
        = QStringLiteral("configuration write with the 1 s final wait (wall / wire + 1 s, median of 3)");
    ControllerLink link;
    attach(link, pty);
    ConfigModel model;
    loadFactoryState(model);
    ConfigTransfers transfers(link, model);
    std::vector<double> wall, wallWithWait, wire;
    for (int run = 0; run < 3; ++run) {
        link.closePort(); // as on the page the write starts from
        WireCounter wireCount(link);
        QElapsedTimer t;
        double lastWrite = 0;
        QObject::connect(&transfers, &ConfigTransfers::registerWritten, &link, [&] { lastWrite = ms(t); });
        t.start();
        const Outcome outcome = transfers.writeToController(3).outcome;
        const double total = ms(t);
        QObject::disconnect(&transfers, &ConfigTransfers::registerWritten, &link, nullptr);
        if (outcome != Outcome::Done) {
            failRow(nameWait, QStringLiteral("the write did not succeed"));
            return failRow(name, QStringLiteral("the write did not succeed"));
        }
        wall.push_back(lastWrite);
        wallWithWait.push_back(total);
        wire.push_back(wireCount.ms());
    }
    ratioRow(name, median(wall), median(wire), QStringLiteral("ms"), QStringLiteral("wire"), 1.05);
    ratioRow(
        nameWait, median(wallWithWait), median(wire) + 1000, QStringLiteral("ms"), QStringLiteral("wire + wait"), 1.05);
}

// The link on the supervision page, as the main window enters it; false
// when the module does not answer.
bool enterSupervision(PollCycle &poll)
{
    poll.setModuleAddress(1);
    poll.pageChanged(MainPage::RemoteSupervision);
    poll.stopTimers();
    return !poll.linkLost();
}

void statusPoll(const QString &pty)
{
    const QString name = QStringLiteral("one status poll (wall / wire, median of 9)");
    ControllerLink link;
    attach(link, pty);
    DisplayState display;
    PollCycle poll(link, display);
    if (!enterSupervision(poll))
        return failRow(name, QStringLiteral("the module does not answer"));
    std::vector<double> wall, wire;
    for (int run = 0; run < 9; ++run) {
        WireCounter wireCount(link);
        QElapsedTimer t;
        t.start();
        if (poll.pollTick() != PollCycle::TickOutcome::Polled || poll.linkLost())
            return failRow(name, QStringLiteral("a poll failed"));
        wall.push_back(ms(t));
        wire.push_back(wireCount.ms());
    }
    ratioRow(name, median(wall), median(wire), QStringLiteral("ms"), QStringLiteral("wire"), 1.03);
}

// The poll cycle with its own timers, as the GUI runs it on the supervision
// page, for `seconds` in windows of 10 s.
void pollingCpu(const QString &pty, int seconds)
{
    const int windows = qMax(1, seconds / 10);
    const QString name
        = QStringLiteral("polling at 1 Hz, %1 s: CPU (median of %2 windows of 10 s)").arg(seconds).arg(windows);
    ControllerLink link;
    attach(link, pty);
    DisplayState display;
    PollCycle poll(link, display);
    if (!enterSupervision(poll))
        return failRow(name, QStringLiteral("the module does not answer"));
    int polled = 0, lost = 0;
    QObject::connect(&poll, &PollCycle::tickDone, &poll, [&](PollCycle::TickOutcome outcome) {
        if (outcome == PollCycle::TickOutcome::Polled && !poll.linkLost())
            ++polled;
        else
            ++lost;
    });
    poll.startLiveTimers();
    std::vector<double> percent, perTick;
    for (int w = 0; w < windows; ++w) {
        const int ticksBefore = polled;
        const double cpu0 = processCpuMs();
        QElapsedTimer t;
        t.start();
        QEventLoop loop;
        QTimer::singleShot(10000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpu = processCpuMs() - cpu0;
        percent.push_back(100.0 * cpu / ms(t));
        perTick.push_back(cpu / qMax(1, polled - ticksBefore));
        progress(QStringLiteral("polling window %1: %2 % of a core").arg(w + 1).arg(percent.back(), 0, 'f', 3));
    }
    poll.pageChanged(MainPage::ConfigManager);
    if (lost > 0 || polled < windows * 9)
        return failRow(name, QStringLiteral("%1 polls, %2 failed or skipped").arg(polled).arg(lost));
    const double p = median(percent);
    printRow(name, QStringLiteral("%1 % of a core (%2 ms a tick)").arg(p, 0, 'f', 3).arg(median(perTick), 0, 'f', 2),
        QStringLiteral("-"), -1, QStringLiteral("<= 0.5 % of a core"), p <= 0.5);
}

// mbpoll polling the status block without end (-l: as fast as the line
// lets it) until it has printed `polls` polls; its CPU time (user + system)
// in ms, or -1 when it failed. `polls` = 1 runs it with -1 (poll once).
double mbpollCpuMs(const QStringList &args, int polls)
{
    std::vector<QByteArray> bytes;
    // mbpoll's output to a pipe is buffered by the block: line by line
    // (stdbuf, the same process), its polls are counted as they end and it
    // is stopped right after the last one measured, not several polls later.
    const QString stdbuf = QStandardPaths::findExecutable(QStringLiteral("stdbuf"));
    if (!stdbuf.isEmpty())
        bytes = {stdbuf.toLocal8Bit(), QByteArrayLiteral("-oL")};
    for (const QString &a : args)
        bytes.push_back(a.toLocal8Bit());
    if (polls == 1)
        bytes.push_back(QByteArrayLiteral("-1"));
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (rc != 0) {
        ::close(out[0]);
        return -1;
    }
    // Each poll begins with "-- Polling slave"; the next one starting means
    // the one before has been printed whole.
    QByteArray seen;
    int started = 0;
    char buf[4096];
    while (true) {
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        seen.append(buf, n);
        started = int(seen.count("-- Polling slave"));
        if (polls > 1 && started > polls) {
            ::kill(pid, SIGTERM);
            break;
        }
    }
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid)
        return -1;
    const bool ok = polls == 1 ? WIFEXITED(status) && WEXITSTATUS(status) == 0 && started == 1 : started > polls;
    if (!ok || seen.contains("timeout") || seen.contains("Connection timed out"))
        return -1;
    auto msOf = [](const timeval &tv) {
        return static_cast<double>(tv.tv_sec) * 1e3 + static_cast<double>(tv.tv_usec) / 1e3;
    };
    return msOf(usage.ru_utime) + msOf(usage.ru_stime);
}

// A child of this program (--reads N PTY): opens the link and reads the
// status block N times, 20 ms apart, printing each read's registers one a
// line, as mbpoll -l 20 does; exit 0 when every read was answered.
int readsChild(const QString &pty, int reads)
{
    ControllerLink link;
    attach(link, pty);
    if (!link.openPort())
        return 1;
    const int expected = 5 + 2 * kStatusRegisters;
    QTextStream out(stdout);
    for (int r = 0; r < reads; ++r) {
        if (r > 0) {
            QEventLoop pause;
            QTimer::singleShot(20, Qt::PreciseTimer, &pause, &QEventLoop::quit);
            pause.exec();
        }
        if (!link.Read(1, 3, 0, kStatusRegisters, quint8(expected)))
            return 1;
        for (int i = 0; i < kStatusRegisters; ++i)
            out << link.responseRegister(i) << '\n';
        out.flush();
    }
    return 0;
}

// CPU of one read of the status block once the program runs, as a poller
// pays it every second, measured the same way on both sides: each program
// runs as a child reading the block 21 times and once, and a read costs the
// difference of their CPU times (user + system, from wait4) over 20, so
// that neither side counts its program start or end (the CLI rows measure
// those against a bare Qt program). Ours is the link of rdx450-cli in this
// program's --reads mode (the request, the wait, the checks, the values
// turned into text), 20 ms apart as mbpoll -l 20 polls.
void cpuPerRead(const QString &pty)
{
    constexpr int kReads = 20;
    const QString name
        = QStringLiteral("CPU per status read, running: the link vs mbpoll (median of 5 x %1 reads)").arg(kReads);
    const QString mbpoll = QStandardPaths::findExecutable(QStringLiteral("mbpoll"));
    if (mbpoll.isEmpty())
        return failRow(name, QStringLiteral("mbpoll is not installed"));
    const QString count = QString::number(kStatusRegisters);
    // Registers numbered from 1 (mbpoll's default): 1..52 are the status block 0..51.
    const QStringList reference = {mbpoll, QStringLiteral("-m"), QStringLiteral("rtu"), QStringLiteral("-a"),
        QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("9600"), QStringLiteral("-P"), QStringLiteral("none"),
        QStringLiteral("-s"), QStringLiteral("2"), QStringLiteral("-t"), QStringLiteral("4"), QStringLiteral("-r"),
        QStringLiteral("1"), QStringLiteral("-c"), count, QStringLiteral("-l"), QStringLiteral("20"), pty};
    const QString self = QCoreApplication::applicationFilePath();
    auto ourCpuMs = [&](int reads) {
        const ProcessRun run = runProcess(self, {QStringLiteral("--reads"), QString::number(reads), pty});
        return run.exitCode == 0 && run.out.count('\n') == reads * kStatusRegisters ? run.cpuMs : -1.0;
    };
    std::vector<double> ours, theirs;
    for (int run = 0; run < 5; ++run) {
        const double ourOnce = ourCpuMs(1);
        const double ourMany = ourCpuMs(kReads + 1);
        if (ourOnce < 0 || ourMany < 0)
            return failRow(name, QStringLiteral("a read by the link failed"));
        ours.push_back(qMax(0.0, ourMany - ourOnce) / kReads);
        const double once = mbpollCpuMs(reference, 1);
        const double many = mbpollCpuMs(reference, kReads + 1);
        if (once < 0 || many < 0)
            return failRow(name, QStringLiteral("mbpoll failed"));
        theirs.push_back(qMax(0.0, many - once) / kReads);
        progress(QStringLiteral("CPU per read, run %1: link %2 ms (%3 - %4), mbpoll %5 ms (%6 - %7)")
                     .arg(run + 1)
                     .arg(ours.back(), 0, 'f', 3)
                     .arg(ourMany, 0, 'f', 2)
                     .arg(ourOnce, 0, 'f', 2)
                     .arg(theirs.back(), 0, 'f', 3)
                     .arg(many, 0, 'f', 2)
                     .arg(once, 0, 'f', 2));
    }
    ratioRow(name, median(ours), median(theirs), QStringLiteral("ms"), QStringLiteral("mbpoll"), 1.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--reads")
        return readsChild(QString::fromLocal8Bit(argv[3]), QByteArray(argv[2]).toInt());
    SimulatorChild module;
    if (!module.start(QStringLiteral(RDX_SIM_PROGRAM), {QStringLiteral("--pace"), QStringLiteral("--static")})) {
        progress(QStringLiteral("linkbench: the simulator did not start (%1)").arg(QStringLiteral(RDX_SIM_PROGRAM)));
        return 1;
    }
    progress(QStringLiteral("linkbench: paced simulator on %1").arg(module.port()));
    const int pollSeconds = qEnvironmentVariableIsSet("RDX_BENCH_POLL_SECONDS")
        ? qMax(10, qEnvironmentVariableIntValue("RDX_BENCH_POLL_SECONDS"))
        : 60;
    configurationRead(module.port());
    configurationWrite(module.port());
    statusPoll(module.port());
    cpuPerRead(module.port());
    pollingCpu(module.port(), pollSeconds);
    return 0;
}
