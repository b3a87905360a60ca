// rdx450-sim: a stand-in RDX450 module on a pseudo-terminal, or with --tcp on
// a TCP socket (as behind a serial device server in raw mode).
//
// Prints the pty's path (or tcp://HOST:PORT) on its first line, then answers
// until SIGINT or SIGTERM. Behind the module runs an engine model
// (sim/enginemodel.h) that moves once a second unless --static is given.
// Commands read from standard input change the module at run time
// (sim/simcommands.h; --help lists them).
#include "common/version.h"
#include "sim/modulesimulator.h"
#include "sim/simcommands.h"
#include "sim/simoptions.h"
#include "sim/tcplisten.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTextStream>

#include <climits>
#include <csignal>
#include <cstdio>
#include <optional>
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
        QStringLiteral("A stand-in RDX450 module on a pseudo-terminal (or with --tcp on a TCP socket, as\n"
                       "behind a serial device server in raw mode), with a generating set behind it that\n"
                       "starts, runs and stops on the remote commands. Prints the pty (or tcp://HOST:PORT)\n"
                       "on its first line and runs until SIGINT or SIGTERM. Counter presets written to\n"
                       "448..455 set the counters 42..49; calibration coefficients (335, 340..353)\n"
                       "correct the readings.\n\n"
                       "Commands on standard input, one a line:\n")
        + rdx::simCommandSummary());
    p.addOption({{QStringLiteral("h"), QStringLiteral("help")},
        QStringLiteral("List the options and the commands on standard input, and exit.")});
    p.addOption({QStringLiteral("link"), QStringLiteral("Symbolic link to the pty (removed at exit)."),
        QStringLiteral("PATH")});
    p.addOption({QStringLiteral("tcp"),
        QStringLiteral("Serve the module on a TCP socket instead of a pty: the RTU frames as they are, one "
                       "client at a time. PORT alone listens on 127.0.0.1; another address only when given "
                       "([::1]:PORT for IPv6, 0.0.0.0:PORT for every interface); port 0 takes a free one."),
        QStringLiteral("[ADDRESS:]PORT")});
    p.addOption({QStringLiteral("log"), QStringLiteral("Append one line per frame to FILE."), QStringLiteral("FILE")});
    p.addOption({{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Print the version and exit.")});
    rdx::addSimOptions(p);

    auto usage = [](const QString &msg) {
        errStream() << "rdx450-sim: " << msg << Qt::endl;
        return 2;
    };
    // An option the simulator does not know is a usage error (exit 2), as in
    // the other programs; QCommandLineParser::process() would exit 1.
    if (!p.parse(QCoreApplication::arguments()))
        return usage(p.errorText() + QStringLiteral(" (see rdx450-sim --help)"));
    if (p.isSet(QStringLiteral("help"))) {
        // Qt's usage line names the program by the path it was started with.
        const QString help = p.helpText();
        const QByteArray text
            = (QStringLiteral("Usage: rdx450-sim [options]") + help.mid(help.indexOf('\n'))).toLocal8Bit();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return std::fflush(stdout) == 0 ? 0 : 2;
    }
    if (p.isSet(QStringLiteral("version"))) {
        std::fputs("rdx450-sim " RDX450_VERSION "\n", stdout);
        return 0;
    }
    if (!p.positionalArguments().isEmpty())
        return usage(QStringLiteral("unexpected argument '%1'").arg(p.positionalArguments().first()));

    std::optional<rdx::ListenAddress> tcp;
    if (p.isSet(QStringLiteral("tcp"))) {
        if (p.isSet(QStringLiteral("link")))
            return usage(QStringLiteral("--link names a pty; there is none with --tcp"));
        tcp = rdx::parseListenAddress(p.value(QStringLiteral("tcp")));
        if (!tcp)
            return usage(QStringLiteral("--tcp takes PORT, ADDRESS:PORT or [IPV6]:PORT with a numeric address and "
                                        "PORT 0..65535, not '%1'")
                             .arg(p.value(QStringLiteral("tcp"))));
    }

    ModuleSimulator sim;
    if (QString why; !rdx::applySimOptions(p, sim, why))
        return usage(why);
    if (p.isSet(QStringLiteral("log"))) {
        QString why;
        if (!sim.setLogFile(p.value(QStringLiteral("log")), &why))
            return usage(QStringLiteral("cannot open log %1: %2").arg(p.value(QStringLiteral("log")), why));
    }

    // A client that vanishes in the middle of an answer must not end the
    // program (the answers go out with send(), which does not raise it; a
    // closed standard output would).
    std::signal(SIGPIPE, SIG_IGN);

    QString error;
    if (tcp ? !sim.listen(tcp->host, tcp->port, &error) : !sim.start(&error)) {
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
        out << sim.portName() << Qt::endl; // first line: the pty or tcp://HOST:PORT, flushed
    }
    // A second master is turned away while one is served; say so, or the
    // technician sees only a connection that closes.
    QObject::connect(&sim, &ModuleSimulator::clientRefused, &app, [](const QString &peer) {
        errStream() << "rdx450-sim: refused " << peer << ": another client is connected" << Qt::endl;
    });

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
