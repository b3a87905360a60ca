#pragma once
// Test fixture: runs rdx450-cli (the path ctest puts in RDX450_CLI) as a
// separate process and collects its exit code and output lines. The wait runs
// the thread's event loop, so an in-process SimFixture keeps answering.
#include <QString>
#include <QStringList>

#include <functional>

namespace rdx::test {

struct CliRun {
    int exitCode = -1; // -1: did not start, crashed or gave up
    QStringList out;   // stdout lines, empty lines dropped
    QStringList err;   // stderr lines
    QByteArray rawOut; // stdout as written
    QByteArray rawErr; // stderr as written
};

// Gives up after timeoutMs (the process is killed, exitCode -1).
CliRun runCli(const QStringList &args, int timeoutMs = 30000);
// As runCli, with childSetup run in the child before the program starts (to
// close or redirect its standard output, for example).
CliRun runCli(const QStringList &args, const std::function<void()> &childSetup, int timeoutMs = 30000);
// True when RDX450_CLI names the program (the test runs under ctest).
bool cliAvailable();

} // namespace rdx::test
