// rdx450-sim: a stand-in RDX450 module on a pseudo-terminal.
//
// Prints the pty's path on its first line, then answers until SIGINT or
// SIGTERM. Behind the module runs an engine model (sim/enginemodel.h) that
// moves once a second unless --static is given. Commands read from standard
// input change the module at run time (sim/simcommands.h; --help lists them).
#include "common/numbers.h"
#include "sim/enginemodel.h"
#include "sim/modulesimulator.h"
#include "sim/simcommands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTextStream>

#include <climits>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

using rdx::ModuleSimulator;

namespace {

int g_signalFd[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalFd[0], &c, 1);
}

// A decimal option within lo..hi, as rdx450-cli reads its numbers.
bool decimalOption(const QCommandLineParser &p, const QString &name, qint64 lo, qint64 hi, qint64 &value)
{
    return rdx::parseDecimal(p.value(name), value) && value >= lo && value <= hi;
}

QTextStream &errStream()
{
    static QTextStream s(stderr);
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rdx450-sim"));

    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("A stand-in RDX450 module on a pseudo-terminal, with a generating set behind it\n"
                       "that starts, runs and stops on the remote commands. Prints the pty on its first\n"
                       "line and runs until SIGINT or SIGTERM. Counter presets written to 448..455\n"
                       "set the counters 42..49; calibration coefficients (335, 340..353) correct\n"
                       "the readings.\n\n"
                       "Commands on standard input, one a line:\n")
        + rdx::simCommandSummary());
    p.addHelpOption();
    p.addOption({QStringLiteral("link"), QStringLiteral("Symbolic link to the pty (removed at exit)."),
        QStringLiteral("PATH")});
    p.addOption({QStringLiteral("log"), QStringLiteral("Append one line per frame to FILE."), QStringLiteral("FILE")});
    p.addOption({QStringLiteral("fault"),
        QStringLiteral("Fault to inject from the start: %1.")
            .arg(ModuleSimulator::faultNames().join(QStringLiteral(", "))),
        QStringLiteral("NAME")});
    p.addOption({QStringLiteral("fault-count"),
        QStringLiteral("Number of requests the fault applies to (default: all)."), QStringLiteral("N")});
    p.addOption({QStringLiteral("pace"),
        QStringLiteral("Model the line at its real rate (9600 baud, 8N2, 11 bits a byte): a request takes its bytes'\n"
                       "time to arrive before the answer starts, and every answer byte takes its own.")});
    p.addOption(
        {QStringLiteral("address"), QStringLiteral("Module address 1..254 (register 327)."), QStringLiteral("N")});
    p.addOption({QStringLiteral("static"),
        QStringLiteral(
            "Nothing changes by itself: the engine stands still (commands still act; \"advance N\" moves it).")});
    p.addOption({QStringLiteral("seed"),
        QStringLiteral("Seed of the measurement noise (default 1); the same seed gives the same values."),
        QStringLiteral("N")});
    p.addOption({QStringLiteral("max-delay"),
        QStringLiteral(
            "Longest timed step of the start and stop sequence in seconds, 0 = the configured delays (default %1).")
            .arg(rdx::EngineModel::DefaultDelayCap),
        QStringLiteral("S")});
    p.addOption({QStringLiteral("set"), QStringLiteral("Set holding register REG to VALUE and pin it (repeatable)."),
        QStringLiteral("REG=VALUE")});
    p.addOption({QStringLiteral("coil"), QStringLiteral("Set status coil N to 0 or 1 and pin it (repeatable)."),
        QStringLiteral("N=0|1")});
    p.process(app);

    auto usage = [](const QString &msg) {
        errStream() << "rdx450-sim: " << msg << Qt::endl;
        return 2;
    };

    ModuleSimulator sim;
    if (p.isSet(QStringLiteral("address"))) {
        qint64 a = 0;
        if (!decimalOption(p, QStringLiteral("address"), 1, 254, a))
            return usage(QStringLiteral("--address takes 1..254"));
        sim.setHoldingRegister(327, static_cast<quint16>(a));
    }
    if (p.isSet(QStringLiteral("fault"))) {
        const auto f = ModuleSimulator::faultFromName(p.value(QStringLiteral("fault")));
        if (!f)
            return usage(
                QStringLiteral("unknown fault '%1' (one of: %2)")
                    .arg(p.value(QStringLiteral("fault")), ModuleSimulator::faultNames().join(QStringLiteral(", "))));
        int count = ModuleSimulator::Permanent;
        if (p.isSet(QStringLiteral("fault-count"))) {
            qint64 n = 0;
            if (!decimalOption(p, QStringLiteral("fault-count"), 1, INT_MAX, n))
                return usage(QStringLiteral("--fault-count takes a positive number"));
            count = int(n);
        }
        sim.setFault(*f, count);
    }
    if (p.isSet(QStringLiteral("seed"))) {
        qint64 seed = 0;
        if (!decimalOption(p, QStringLiteral("seed"), 0, 4294967295LL, seed))
            return usage(QStringLiteral("--seed takes a whole number 0..4294967295"));
        sim.engine().setSeed(uint(seed));
    }
    if (p.isSet(QStringLiteral("max-delay"))) {
        qint64 cap = 0;
        if (!decimalOption(p, QStringLiteral("max-delay"), 0, INT_MAX, cap))
            return usage(QStringLiteral("--max-delay takes 0 or a number of seconds"));
        sim.engine().setDelayCap(int(cap));
    }
    for (const QString &a : p.values(QStringLiteral("set"))) {
        const auto r = rdx::parseRegisterAssignment(a);
        if (!r)
            return usage(QStringLiteral("--set takes REG=VALUE with REG 0..511 and VALUE 0..65535, not '%1'").arg(a));
        sim.setHoldingRegister(r->first, r->second);
    }
    for (const QString &a : p.values(QStringLiteral("coil"))) {
        const auto c = rdx::parseCoilAssignment(a);
        if (!c)
            return usage(QStringLiteral("--coil takes N=0 or N=1 with N 0..79, not '%1'").arg(a));
        sim.setCoil(c->first, c->second);
    }
    sim.setPacing(p.isSet(QStringLiteral("pace")));
    sim.setLiveValues(!p.isSet(QStringLiteral("static")));
    if (p.isSet(QStringLiteral("log"))) {
        QString why;
        if (!sim.setLogFile(p.value(QStringLiteral("log")), &why))
            return usage(QStringLiteral("cannot open log %1: %2").arg(p.value(QStringLiteral("log")), why));
    }

    QString error;
    if (!sim.start(&error)) {
        errStream() << "rdx450-sim: " << error << Qt::endl;
        return 1;
    }

    const QString link = p.value(QStringLiteral("link"));
    if (!link.isEmpty()) {
        const QFileInfo existing(link);
        if (existing.isSymLink())
            QFile::remove(link);
        if (!QFile::link(sim.devicePath(), link)) {
            errStream() << "rdx450-sim: cannot create link " << link << Qt::endl;
            return 1;
        }
    }

    {
        QTextStream out(stdout);
        out << sim.devicePath() << Qt::endl; // first line: the pty, flushed
    }

    // Signals end the event loop through a socket pair, the only safe way out
    // of a signal handler.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFd) == 0) {
        auto *sn = new QSocketNotifier(g_signalFd[1], QSocketNotifier::Read, &app);
        QObject::connect(sn, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
        struct sigaction sa { };
        sa.sa_handler = onSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(SIGINT, &sa, nullptr);
        sigaction(SIGTERM, &sa, nullptr);
    }

    // Run-time commands on standard input.
    QFile in;
    QSocketNotifier *stdinNotifier = nullptr;
    if (in.open(stdin, QIODevice::ReadOnly)) {
        stdinNotifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
        QObject::connect(stdinNotifier, &QSocketNotifier::activated, &app, [&] {
            char buf[256];
            const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf - 1);
            if (n <= 0) { // end of input: stop listening, keep running
                stdinNotifier->setEnabled(false);
                return;
            }
            static QByteArray pending;
            pending.append(buf, static_cast<int>(n));
            int nl;
            while ((nl = pending.indexOf('\n')) >= 0) {
                const QString line = QString::fromLocal8Bit(pending.left(nl));
                pending.remove(0, nl + 1);
                const rdx::SimCommandError e = rdx::runSimCommand(sim, line);
                if (e != rdx::SimCommandError::None)
                    errStream() << "rdx450-sim: " << line.trimmed() << ": " << rdx::simCommandErrorText(e) << Qt::endl;
            }
        });
    }

    const int rc = app.exec();
    sim.stop();
    if (!link.isEmpty())
        QFile::remove(link);
    return rc;
}
