// The long-running commands, record and status --watch: a module that
// answers only after a while is waited for (said once, and once more when it
// answers), and Ctrl-C or SIGTERM ends the command cleanly, taking the port's
// lock file with it, whether the module answers or is still waited for.
#include "link/portlock.h"
#include "support/clirunner.h"
#include "support/simfixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

using namespace rdx;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;

namespace {

QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
}

} // namespace

class TstCliLive : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!cliAvailable())
            QSKIP("RDX450_CLI is not set (run through ctest)");
    }

    // The module is silent for its first two requests: the connection test
    // of the start and of the first tick fail, the second tick's succeeds.
    void recordWaitsForTheModule()
    {
        SimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        sim.sim().setFault(Fault::NoAnswer, 2);
        QTemporaryDir dir;
        const QString out = dir.filePath("late.csv");
        const CliRun r = runCli({"--port", sim.devicePath(), "record", "--out", out, "--seconds", "5"});
        QCOMPARE(r.exitCode, 0);
        // Five ticks: two spent waiting, three rows.
        const QStringList lines = fileLines(out);
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines.first().startsWith("PC time,"));
        QCOMPARE(r.err.size(), 3);
        QVERIFY2(
            r.err.at(0).endsWith("does not answer at address 1 on " + sim.devicePath() + "; retrying every second"),
            r.rawErr.constData());
        QCOMPARE(r.err.at(1), "rdx450-cli: the module answers at address 1 on " + sim.devicePath());
        QVERIFY2(r.err.at(2).contains("3 rows written"), r.rawErr.constData());
        // One connection test a tick while waiting, as the page retries.
        QCOMPARE(sim.requests.at(0).address, 355);
        QCOMPARE(sim.requests.at(1).address, 355);
        QCOMPARE(sim.requests.at(2).address, 355);
    }

    void watchWaitsForTheModule()
    {
        SimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        sim.sim().setFault(Fault::NoAnswer, 3);
        QProcess p;
        p.start(qEnvironmentVariable("RDX450_CLI"), {"--port", sim.devicePath(), "status", "--json", "--watch"});
        QVERIFY(p.waitForStarted(10000));
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += p.readAllStandardOutput()).count('\n') >= 2, 20000);
        p.terminate();
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        const QStringList err = QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(err.size(), 2);
        QVERIFY(err.at(0).endsWith("; retrying every second"));
        QVERIFY(err.at(1).endsWith("the module answers at address 1 on " + sim.devicePath()));
        for (const QByteArray &line : output.trimmed().split('\n'))
            QVERIFY2(QJsonDocument::fromJson(line).isObject(), line.constData());
    }

    // `status --watch | head -1`: the reader goes away. The watch ends as
    // trouble with the reason instead of being killed by SIGPIPE, so its
    // port lock goes with it.
    void watchWhoseReaderLeaves()
    {
        SimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        QProcess p;
        p.setChildProcessModifier([] {
            int fds[2];
            if (::pipe(fds) == 0) {
                ::dup2(fds[1], STDOUT_FILENO);
                ::close(fds[0]); // nobody reads: the first write breaks the pipe
                ::close(fds[1]);
            }
        });
        p.start(qEnvironmentVariable("RDX450_CLI"), {"--port", sim.devicePath(), "status", "--json", "--watch"});
        QVERIFY(p.waitForStarted(10000));
        // The simulator answers from this thread's event loop: keep it running.
        QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 15000);
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(p.readAllStandardError().contains("cannot write to standard output: Broken pipe"));
        QVERIFY(sim.requests.size() >= 2); // it did run: test, captions, poll
        const PortLockInfo left = inspectPortLock(sim.devicePath());
        QVERIFY2(left.path.isEmpty(), qPrintable(left.path));
    }

    void stopRemovesTheLock_data()
    {
        QTest::addColumn<QStringList>("args"); // after "--port <sim>"; "OUT" is a new file
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("exitCode");
        const QStringList watch = {"status", "--json", "--watch"};
        const QStringList record = {"record", "--out", "OUT"};
        QTest::newRow("status --watch, Ctrl-C") << watch << false << SIGINT << 0;
        QTest::newRow("status --watch, SIGTERM") << watch << false << SIGTERM << 0;
        QTest::newRow("status --watch, waiting, SIGTERM") << watch << true << SIGTERM << 1;
        QTest::newRow("record, Ctrl-C") << record << false << SIGINT << 0;
        QTest::newRow("record, waiting, SIGTERM") << record << true << SIGTERM << 1;
    }

    void stopRemovesTheLock()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, silent);
        QFETCH(int, signal);
        QFETCH(int, exitCode);
        SimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        if (silent)
            sim.sim().setFault(Fault::NoAnswer);
        QTemporaryDir dir;
        args.replaceInStrings(QRegularExpression("^OUT$"), dir.filePath("rec.csv"));
        QProcess p;
        p.start(qEnvironmentVariable("RDX450_CLI"), QStringList{"--port", sim.devicePath()} + args);
        QVERIFY(p.waitForStarted(10000));
        // Running: two status reads (polling) or two connection tests (waiting).
        const int probe = silent ? 355 : 0;
        auto seen = [&] {
            int n = 0;
            for (const SimRequest &q : sim.requests)
                n += q.function == 3 && q.address == probe;
            return n;
        };
        QTRY_VERIFY_WITH_TIMEOUT(seen() >= 2, 20000);
        const PortLockInfo held = inspectPortLock(sim.devicePath());
        QVERIFY2(!held.path.isEmpty(), "the running command holds no lock");
        QCOMPARE(held.pid, p.processId());

        ::kill(pid_t(p.processId()), signal);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), exitCode);
        QVERIFY2(!QFile::exists(held.path), qPrintable(held.path));
    }
};

QTEST_GUILESS_MAIN(TstCliLive)
#include "tst_cli_live.moc"
