// Benchmark of the link over TCP on the loopback address against the paced
// simulator: how close the configuration read and one status poll come to
// the time the line itself needs, as over a serial device. The simulator
// runs as its own process (rdx450-sim --tcp 127.0.0.1:0 --pace), serving the
// module as a serial device server in raw TCP mode does, each byte at its
// line time, and the link connects to the port it prints
// (tcp://127.0.0.1:PORT). Not a test: it prints rows (bench/benchrun.h).
// Run it through scripts/bench.sh.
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

using namespace rdx;
using namespace rdx::bench;

namespace {

double ms(const QElapsedTimer &t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

void failRow(const QString &name, const QString &why)
{
    progress(QStringLiteral("%1: %2").arg(name, why));
    printRow(name, QStringLiteral("failed: ") + why, QStringLiteral("-"), -1, QStringLiteral("-"), false);
}

// The configuration read (it opens and closes the port, so every run
// connects anew) and one status poll on the supervision page, five times.
void readAndPoll(const QString &url)
{
    const QString name = QStringLiteral("configuration read and one status poll over TCP on loopback, paced "
                                        "(wall / wire, medians of 5)");
    ControllerLink link;
    const PortMap map = PortMap::single(url);
    link.setPortMap(map);
    link.setSelectedEntry(map.entryName(1));
    ConfigModel model;
    loadFactoryState(model);
    ConfigTransfers transfers(link, model);
    DisplayState display;
    PollCycle poll(link, display);
    std::vector<double> readWall, readWire, pollWall, pollWire;
    for (int run = 0; run < 5; ++run) {
        {
            WireCounter wire(link);
            QElapsedTimer t;
            t.start();
            if (transfers.readFromController() != Outcome::Done)
                return failRow(name, QStringLiteral("the read did not succeed"));
            readWall.push_back(ms(t));
            readWire.push_back(wire.ms());
        }
        poll.setModuleAddress(1);
        poll.pageChanged(MainPage::RemoteSupervision);
        poll.stopTimers();
        if (poll.linkLost())
            return failRow(name, QStringLiteral("the module does not answer"));
        WireCounter wire(link);
        QElapsedTimer t;
        t.start();
        if (poll.pollTick() != PollCycle::TickOutcome::Polled || poll.linkLost())
            return failRow(name, QStringLiteral("a poll failed"));
        pollWall.push_back(ms(t));
        pollWire.push_back(wire.ms());
        poll.pageChanged(MainPage::ConfigManager);
    }
    progress(QStringLiteral("tcpbench: read %1 / %2 ms wire, poll %3 / %4 ms wire")
                 .arg(median(readWall), 0, 'f', 2)
                 .arg(median(readWire), 0, 'f', 2)
                 .arg(median(pollWall), 0, 'f', 2)
                 .arg(median(pollWire), 0, 'f', 2));
    const double wall = median(readWall) + median(pollWall);
    const double wire = median(readWire) + median(pollWire);
    const double ratio = wire > 0 ? wall / wire : 0;
    printRow(name, QStringLiteral("%1 ms").arg(wall, 0, 'f', 2), QStringLiteral("%1 ms wire").arg(wire, 0, 'f', 2),
        ratio, QStringLiteral("<= 1.03"), wire > 0 && ratio <= 1.03);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The simulator serves on a free loopback port and names it on its first line.
    SimulatorChild module;
    if (!module.start(QStringLiteral(RDX_SIM_PROGRAM),
            {QStringLiteral("--tcp"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--pace"),
                QStringLiteral("--static")})
        || !module.port().startsWith(QStringLiteral("tcp://"))) {
        progress(QStringLiteral("tcpbench: the simulator did not start (%1)").arg(QStringLiteral(RDX_SIM_PROGRAM)));
        return 1;
    }
    progress(QStringLiteral("tcpbench: paced simulator at %1").arg(module.port()));
    readAndPoll(module.port());
    return 0;
}
