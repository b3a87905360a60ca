// rdx450-cli: scripting and diagnostics over the same code paths as the GUI.
#include "cli/commands.h"
#include "cli/linksetup.h"
#include "cli/trace.h"
#include "common/numbers.h"
#include "config/configfile.h"
#include "shell/core/language.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace rdx::cli {

namespace {
QList<Command> &registry()
{
    static QList<Command> r;
    return r;
}
} // namespace

void registerCommand(const Command &c) { registry().append(c); }
const QList<Command> &commands() { return registry(); }

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

bool outputFailed(QString *reason)
{
    QTextStream &s = out();
    s.flush();
    // The stream keeps its first failure; stdio keeps the error flag of the
    // stream it writes through.
    if (s.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return false;
    if (reason) {
        const auto *file = qobject_cast<const QFile *>(s.device());
        *reason = file && file->error() != QFileDevice::NoError ? file->errorString()
                                                                : QString::fromLocal8Bit(std::strerror(errno));
    }
    return true;
}

int outputTrouble()
{
    QString reason;
    if (!outputFailed(&reason))
        return 0;
    err() << "rdx450-cli: cannot write to standard output: " << reason << Qt::endl;
    return 2;
}

int fail(const QString &message)
{
    out().flush();
    err() << "rdx450-cli: " << message << Qt::endl;
    return 1;
}

int usage(const QString &message)
{
    out().flush();
    err() << "rdx450-cli: " << message << " (see rdx450-cli --help)" << Qt::endl;
    return 2;
}

void addCommonOptions(QCommandLineParser &p)
{
    p.addHelpOption();
    p.addOption({kPort, QStringLiteral("Serial device of the module (a name without '/' is in /dev)."),
        QStringLiteral("DEVICE")});
    p.addOption({kSlave, QStringLiteral("Slave address (module address)."), QStringLiteral("N")});
    p.addOption({QStringLiteral("retries"), QStringLiteral("Answer Retry to a failed write up to N times."),
        QStringLiteral("N")});
    p.addOption({QStringLiteral("trace"),
        QStringLiteral("Print every transaction on the line (bytes both ways, outcome) on stderr.")});
    p.addOption({QStringLiteral("lang"), QStringLiteral("Language of texts: en or zh."), QStringLiteral("LANG"),
        QStringLiteral("en")});
}

bool parse(QCommandLineParser &p, const QStringList &args, int &exitCode)
{
    if (!p.parse(args)) {
        exitCode = usage(p.errorText());
        return false;
    }
    if (p.isSet(QStringLiteral("help"))) {
        out() << p.helpText();
        out().flush();
        exitCode = 0;
        return false;
    }
    const QString lang = p.value(QStringLiteral("lang"));
    if (lang != QLatin1String("en") && lang != QLatin1String("zh")) {
        exitCode = usage(QStringLiteral("--lang takes en or zh"));
        return false;
    }
    if (!setLanguage(lang == QLatin1String("zh") ? Language::Chinese : Language::English)) {
        // A build without Qt's Linguist tools carries no Chinese texts.
        err() << "rdx450-cli: this build has no Chinese interface; the texts stay English\n";
        err().flush();
    }
    return true;
}

bool intOption(const QCommandLineParser &p, const QString &name, int lo, int hi, int &value)
{
    if (!p.isSet(name))
        return true;
    qint64 v = 0;
    if (!parseDecimal(p.value(name), v) || v < lo || v > hi) {
        usage(QStringLiteral("--%1 takes a whole number from %2 to %3").arg(name).arg(lo).arg(hi));
        return false;
    }
    value = static_cast<int>(v);
    return true;
}

} // namespace rdx::cli

using namespace rdx::cli;

// A standard stream the caller closed (`>&-`) leaves its descriptor free, and
// the next file or serial port opened would take it: output meant for the
// terminal would go to the module. Each closed one gets a descriptor open for
// reading only, so that writes to it fail (and are reported) instead.
static void holdClosedStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = ::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

static void printHelp()
{
    out() << "Usage: rdx450-cli [--port DEVICE] COMMAND [options]\n\nCommands:\n";
    for (const Command &c : commands())
        out() << "  " << QString::fromLatin1(c.name).leftJustified(14) << c.summary << '\n';
    out() << "\nrdx450-cli COMMAND --help shows the options of a command.\n";
    out().flush();
}

static int runCommand(const QStringList &args)
{
    // The command is the first word that is neither an option nor the value
    // of an option that takes one.
    static const QStringList valued = {"--port", "--slave", "--retries", "--lang", "--out", "--function", "--address",
        "--count", "--value", "--coil", "--level", "--data-dir", "--hours", "--minutes", "--kwh", "--seconds", "--row",
        "--target", "--default", "--against", "--site", "--technician"};
    QString name;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a.startsWith(QLatin1Char('-'))) {
            if (valued.contains(a))
                ++i;
            continue;
        }
        name = a;
        break;
    }
    if (name.isEmpty()) {
        if (args.contains("--help") || args.contains("-h")) {
            printHelp();
            return 0;
        }
        return usage(QStringLiteral("no command given"));
    }
    for (const Command &c : commands())
        if (name == QLatin1String(c.name))
            return c.run(args);
    return usage(QStringLiteral("unknown command '%1'").arg(name));
}

int main(int argc, char **argv)
{
    holdClosedStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rdx450-cli"));
    rdx::setLanguage(rdx::Language::English);
    const QStringList args = QCoreApplication::arguments();
    setTraceEnabled(args.contains(QStringLiteral("--trace")));
    const int rc = runCommand(args);
    // Whatever the command found, output that did not reach its reader is
    // trouble: a caller must not take a cut-off listing for the whole one.
    if (const int trouble = outputTrouble(); trouble != 0)
        return trouble;
    return rc;
}
