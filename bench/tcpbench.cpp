// Benchmark of the link over TCP on the loopback address against the paced
// simulator: how close the configuration read and one status poll come to
// the time the line itself needs, as over a serial device. The simulator
// runs as its own process (rdx450-sim --tcp 127.0.0.1:0 --pace), serving the
// module as a serial device server in raw TCP mode does, each byte at its
// line time, and the link connects to the port it prints
// (tcp://127.0.0.1:PORT). Not a test: it prints rows (bench/benchrun.h).
// Run it through scripts/bench.sh.
#include "bench/benchrun.h"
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
#include <QProcess>

using namespace rdx;
using namespace rdx::bench;

namespace {

constexpr double kByteMs = 11000.0 / 9600.0; // line time of one byte, 8N2 at 9600 baud

// rdx450-sim --tcp 127.0.0.1:0 --pace --static in its own process; its
// first line is the address it serves.
class PacedModule {
public:
    bool start()
    {
        m_process.start(QStringLiteral(RDX_SIM_PROGRAM),
            {QStringLiteral("--tcp"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--pace"),
                QStringLiteral("--static")});
        if (!m_process.waitForStarted(10000))
            return false;
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(10000))
                return false;
        url = QString::fromLocal8Bit(m_process.readLine()).trimmed();
        return url.startsWith(QStringLiteral("tcp://"));
    }
    ~PacedModule()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    QString url;

private:
    QProcess m_process;
};

// The line time of what a link puts on the line and takes from it while it
// lives: the bytes, and the frame gap before each request.
class WireCounter {
public:
    explicit WireCounter(ControllerLink &link)
    {
        m_sent = QObject::connect(&link, &ControllerLink::frameSent, &link, [this](const QByteArray &frame) {
            m_bytes += frame.size();
            ++m_requests;
        });
        m_received = QObject::connect(
            &link, &ControllerLink::frameReceived, &link, [this](const QByteArray &frame) { m_bytes += frame.size(); });
    }
    ~WireCounter()
    {
        QObject::disconnect(m_sent);
        QObject::disconnect(m_received);
    }
    double ms() const
    {
        return static_cast<double>(m_bytes) * kByteMs
            + static_cast<double>(m_requests) * static_cast<double>(ControllerLink::FrameGapNs) / 1e6;
    }

private:
    qint64 m_bytes = 0;
    qint64 m_requests = 0;
    QMetaObject::Connection m_sent, m_received;
};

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
    PacedModule module;
    if (!module.start()) {
        progress(QStringLiteral("tcpbench: the simulator did not start (%1)").arg(QStringLiteral(RDX_SIM_PROGRAM)));
        return 1;
    }
    progress(QStringLiteral("tcpbench: paced simulator at %1").arg(module.url));
    readAndPoll(module.url);
    return 0;
}
