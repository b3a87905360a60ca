// Benchmark of the bus scan: `rdx450-cli scan` over all 254 addresses with
// the default probe time-out, against the paced simulator (its own process,
// `rdx450-sim --pace --static --address 37`) on a pseudo-terminal and over
// TCP on loopback (`--tcp 127.0.0.1:0`, as behind a serial device server), as
// a technician would run it on a line with one module. The goal is half a
// minute for the whole range; beside it stands the line's budget: per silent
// address the frame gap, the request's line time and the probe time-out, and
// for the module its two exchanges. The run also checks that
// the module, and nothing else, was found. Not a test: it prints a row
// (bench/benchrun.h). Run it through scripts/bench.sh.
#include "bench/benchrun.h"

#include <QCoreApplication>

#include <vector>

using namespace rdx::bench;

namespace {

constexpr int kModuleAt = 37;
constexpr int kAddresses = 254;
constexpr int kProbeMs = 80;                 // rdx450-cli scan's default
constexpr double kByteMs = 11000.0 / 9600.0; // line time of one byte, 8N2 at 9600 baud
constexpr double kGapMs = 3.5 * kByteMs;     // silence before each request
constexpr double kGoalSeconds = 30.0;
constexpr int kRuns = 3;

// The time the line needs: every address the gap, the 8-byte request and
// the probe time-out, except the module's, which takes its 7-byte answer and
// a second exchange for its version.
double lineBudgetSeconds()
{
    const double silent = kGapMs + 8 * kByteMs + kProbeMs;
    const double module = 2 * (kGapMs + 8 * kByteMs + 7 * kByteMs);
    return ((kAddresses - 1) * silent + module) / 1000.0;
}

// One row: the simulator started with the extra arguments, scanned kRuns times.
void scanRow(const QString &transport, const QStringList &simArgs)
{
    const QString name = QStringLiteral("scan of 254 addresses with one module present (paced simulator, %1; "
                                        "median of %2)")
                             .arg(transport)
                             .arg(kRuns);
    auto fail = [&](const QString &why) {
        progress(QStringLiteral("scanbench: ") + why);
        printRow(name, QStringLiteral("failed: ") + why, QStringLiteral("-"), -1, QStringLiteral("-"), false);
    };
    SimulatorChild sim;
    if (!sim.start(QStringLiteral(RDX_SIM_PROGRAM),
            QStringList{QStringLiteral("--pace"), QStringLiteral("--static"), QStringLiteral("--address"),
                QString::number(kModuleAt)}
                + simArgs))
        return fail(QStringLiteral("the simulator did not start or named no port"));
    const QString port = sim.port();
    progress(QStringLiteral("scanbench: paced simulator at address %1 on %2").arg(kModuleAt).arg(port));

    std::vector<double> seconds;
    QString why;
    for (int run = 0; run < kRuns && why.isEmpty(); ++run) {
        const ProcessRun r
            = runProcess(QStringLiteral(RDX_BENCH_CLI), {QStringLiteral("--port"), port, QStringLiteral("scan")});
        const QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (r.exitCode != 0)
            why = QStringLiteral("rdx450-cli scan exited with %1").arg(r.exitCode);
        else if (lines.size() != 2 || !lines.at(0).startsWith(QStringLiteral("%1  RDX450").arg(kModuleAt)))
            why = QStringLiteral("the scan did not list address %1 alone: %2").arg(kModuleAt).arg(lines.join(" / "));
        else
            seconds.push_back(r.wallMs / 1000.0);
        progress(QStringLiteral("scanbench: run %1: %2 s").arg(run + 1).arg(r.wallMs / 1000.0, 0, 'f', 2));
    }
    if (!why.isEmpty())
        return fail(why);
    const double figure = median(seconds);
    const double budget = lineBudgetSeconds();
    // The goal is absolute; the budget beside it is what the line would take
    // if every request's line time came on top of the time-out (on a real
    // line the time-out runs while the request goes out, so a scan is faster).
    printRow(name, QStringLiteral("%1 s").arg(figure, 0, 'f', 2),
        QStringLiteral("%1 s line budget").arg(budget, 0, 'f', 2), -1,
        QStringLiteral("<= %1 s").arg(kGoalSeconds, 0, 'f', 0), figure <= kGoalSeconds);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    scanRow(QStringLiteral("serial"), {});
    scanRow(QStringLiteral("TCP on loopback"), {QStringLiteral("--tcp"), QStringLiteral("127.0.0.1:0")});
    return 0;
}
