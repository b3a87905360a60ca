// rdx450-cli: scripting and diagnostics over the same code paths as the GUI.
#include "cli/commands.h"
#include "shell/core/language.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace rdx::cli {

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

namespace {
QString &usageCommand()
{
    static QString name;
    return name;
}
} // namespace

void setUsageCommand(const QString &name) { usageCommand() = name; }

int usage(const QString &message)
{
    out().flush();
    const QString help = usageCommand().isEmpty() ? QStringLiteral("rdx450-cli --help")
                                                  : QStringLiteral("rdx450-cli %1 --help").arg(usageCommand());
    err() << "rdx450-cli: " << message << " (see " << help << ')' << Qt::endl;
    return 2;
}

bool progressWanted() { return ::isatty(STDERR_FILENO) == 1; }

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

int main(int argc, char **argv)
{
    holdClosedStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rdx450-cli"));
    rdx::setLanguage(rdx::Language::English);
    const int rc = runCommandLine(QCoreApplication::arguments());
    // Whatever the command found, output that did not reach its reader is
    // trouble: a caller must not take a cut-off listing for the whole one.
    if (const int trouble = outputTrouble(); trouble != 0)
        return trouble;
    return rc;
}
