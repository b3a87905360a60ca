// Process cost of the command-line tool: "rdx450-cli frame" (no port, no
// module: only the program's start and end) against the least Qt
// command-line program, minimalcore, built alongside. Wall time and peak
// resident memory, the median of interleaved runs.
#include "bench/benchrun.h"

#include <QCoreApplication>

using namespace rdx::bench;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = 21;
    const QStringList frameArgs{"frame", "--function", "3", "--address", "0", "--value", "1"};
    std::vector<double> cliWall, cliRss, refWall, refRss;
    // One unmeasured run of each fills the page cache.
    runProcess(QStringLiteral(RDX_BENCH_CLI), frameArgs);
    runProcess(QStringLiteral(RDX_BENCH_MINIMALCORE), {});
    for (int i = 0; i < runs; ++i) {
        const ProcessRun cli = runProcess(QStringLiteral(RDX_BENCH_CLI), frameArgs);
        const ProcessRun ref = runProcess(QStringLiteral(RDX_BENCH_MINIMALCORE), {});
        if (cli.exitCode != 0 || ref.exitCode != 0) {
            progress(QStringLiteral("clibench: a run failed (exit %1 / %2)").arg(cli.exitCode).arg(ref.exitCode));
            return 1;
        }
        cliWall.push_back(cli.wallMs);
        cliRss.push_back(cli.peakRssMiB);
        refWall.push_back(ref.wallMs);
        refRss.push_back(ref.peakRssMiB);
    }
    progress(QStringLiteral("clibench: %1 runs each").arg(runs));
    const double wall = median(cliWall), wallRef = median(refWall);
    const double rss = median(cliRss), rssRef = median(refRss);
    printRow(QStringLiteral("CLI frame: wall time / minimal QCoreApplication"), ms(wall),
        ms(wallRef) + QStringLiteral(" minimal"), wall / wallRef, QStringLiteral("<= 1.5"), wall <= 1.5 * wallRef);
    printRow(QStringLiteral("CLI frame: peak RSS / minimal QCoreApplication"), mib(rss),
        mib(rssRef) + QStringLiteral(" minimal"), rss / rssRef, QStringLiteral("<= 1.5"), rss <= 1.5 * rssRef);
    return 0;
}
