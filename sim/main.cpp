// rdx450-sim: a stand-in RDX450 module on a pseudo-terminal.
//
// Prints the pty's path on its first line, then answers until SIGINT or
// SIGTERM. Commands read from standard input change the module at run time:
//   fault NAME [COUNT]   inject a fault for COUNT requests (default: until changed)
//   set REGISTER VALUE   store a holding register
//   coil COIL 0|1        set a status coil
#include "sim/modulesimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTextStream>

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

QTextStream &errStream()
{
    static QTextStream s(stderr);
    return s;
}

bool runCommand(ModuleSimulator &sim, const QString &line)
{
    const QStringList w = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (w.isEmpty())
        return true;
    bool ok1 = false, ok2 = true;
    if (w.at(0) == QLatin1String("fault") && w.size() >= 2) {
        const auto f = ModuleSimulator::faultFromName(w.at(1));
        const int count = w.size() >= 3 ? w.at(2).toInt(&ok2) : ModuleSimulator::Permanent;
        if (!f || !ok2)
            return false;
        sim.setFault(*f, count);
        return true;
    }
    if (w.at(0) == QLatin1String("set") && w.size() == 3) {
        const int r = w.at(1).toInt(&ok1, 0);
        const uint v = w.at(2).toUInt(&ok2, 0);
        if (!ok1 || !ok2 || r < 0 || r >= ModuleSimulator::RegisterCount || v > 65535)
            return false;
        sim.setHoldingRegister(r, static_cast<quint16>(v));
        return true;
    }
    if (w.at(0) == QLatin1String("coil") && w.size() == 3) {
        const int c = w.at(1).toInt(&ok1, 0);
        if (!ok1 || c < 0 || c >= ModuleSimulator::CoilCount || (w.at(2) != QLatin1String("0") && w.at(2) != QLatin1String("1")))
            return false;
        sim.setCoil(c, w.at(2) == QLatin1String("1"));
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rdx450-sim"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("A stand-in RDX450 module on a pseudo-terminal."));
    p.addHelpOption();
    p.addOption({QStringLiteral("link"), QStringLiteral("Symbolic link to the pty (removed at exit)."), QStringLiteral("PATH")});
    p.addOption({QStringLiteral("log"), QStringLiteral("Append one line per frame to FILE."), QStringLiteral("FILE")});
    p.addOption({QStringLiteral("fault"), QStringLiteral("Fault to inject from the start: %1.").arg(ModuleSimulator::faultNames().join(QStringLiteral(", "))), QStringLiteral("NAME")});
    p.addOption({QStringLiteral("fault-count"), QStringLiteral("Number of requests the fault applies to (default: all)."), QStringLiteral("N")});
    p.addOption({QStringLiteral("pace"), QStringLiteral("Send answers at the real line rate (9600 baud, 8N2).")});
    p.addOption({QStringLiteral("address"), QStringLiteral("Module address 1..254 (register 327)."), QStringLiteral("N")});
    p.addOption({QStringLiteral("static"), QStringLiteral("Keep the live values fixed.")});
    p.process(app);

    auto usage = [](const QString &msg) {
        errStream() << "rdx450-sim: " << msg << Qt::endl;
        return 2;
    };

    ModuleSimulator sim;
    if (p.isSet(QStringLiteral("address"))) {
        bool ok = false;
        const int a = p.value(QStringLiteral("address")).toInt(&ok);
        if (!ok || a < 1 || a > 254)
            return usage(QStringLiteral("--address takes 1..254"));
        sim.setHoldingRegister(327, static_cast<quint16>(a));
    }
    if (p.isSet(QStringLiteral("fault"))) {
        const auto f = ModuleSimulator::faultFromName(p.value(QStringLiteral("fault")));
        if (!f)
            return usage(QStringLiteral("unknown fault '%1' (one of: %2)").arg(p.value(QStringLiteral("fault")), ModuleSimulator::faultNames().join(QStringLiteral(", "))));
        int count = ModuleSimulator::Permanent;
        if (p.isSet(QStringLiteral("fault-count"))) {
            bool ok = false;
            count = p.value(QStringLiteral("fault-count")).toInt(&ok);
            if (!ok || count < 1)
                return usage(QStringLiteral("--fault-count takes a positive number"));
        }
        sim.setFault(*f, count);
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
        struct sigaction sa {};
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
                if (!runCommand(sim, line))
                    errStream() << "rdx450-sim: bad command: " << line.trimmed() << Qt::endl;
            }
        });
    }

    const int rc = app.exec();
    sim.stop();
    if (!link.isEmpty())
        QFile::remove(link);
    return rc;
}
