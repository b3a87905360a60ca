#include "support/clirunner.h"

#include <QProcess>
#include <QSignalSpy>

namespace rdx::test {

bool cliAvailable() { return !qEnvironmentVariable("RDX450_CLI").isEmpty(); }

CliRun runCli(const QStringList &args, int timeoutMs) { return runCli(args, {}, timeoutMs); }

CliRun runCli(const QStringList &args, const std::function<void()> &childSetup, int timeoutMs)
{
    CliRun r;
    QProcess p;
    if (childSetup)
        p.setChildProcessModifier(childSetup);
    QSignalSpy finished(&p, &QProcess::finished);
    p.start(qEnvironmentVariable("RDX450_CLI"), args);
    if (!p.waitForStarted(10000))
        return r;
    if (!finished.wait(timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.rawOut = p.readAllStandardOutput();
    r.out = QString::fromUtf8(r.rawOut).split('\n', Qt::SkipEmptyParts);
    r.rawErr = p.readAllStandardError();
    r.err = QString::fromUtf8(r.rawErr).split('\n', Qt::SkipEmptyParts);
    return r;
}

} // namespace rdx::test
