// rdx450-cli with a standard output that does not take what is written: the
// caller closed it (`>&-`) or it is a full device (/dev/full). Every command
// that prints must end as trouble (exit 2) and say why on stderr, instead of
// reporting success, "different" or polling for ever; a command that prints
// nothing is not disturbed.
#include "support/clirunner.h"
#include "support/simfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace rdx;
using namespace rdx::test;

namespace {

void closeStdout() { ::close(STDOUT_FILENO); }

void stdoutToFull()
{
    const int fd = ::open("/dev/full", O_WRONLY);
    if (fd >= 0)
        ::dup2(fd, STDOUT_FILENO);
}

} // namespace

class TstCliOutput : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString a, b;

private slots:
    void initTestCase()
    {
        if (!cliAvailable())
            QSKIP("RDX450_CLI is not set (run through ctest)");
        a = dir.filePath("a.Tqv");
        b = dir.filePath("b.Tqv");
        QCOMPARE(runCli({"defaults", "--out", a}).exitCode, 0);
        QFile in(a);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray text = in.readAll();
        text.replace(10 + 5 * (262 - 256), 5, "00030");
        QFile out(b);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(text), text.size());
    }

    void failedOutputIsTrouble_data()
    {
        QTest::addColumn<QStringList>("args"); // "A", "B" stand for the two files; "--port" gets the simulator
        QTest::addColumn<int>("usualExit");    // with a working stdout; -1: runs until stopped
        QTest::addColumn<QString>("stdoutTo"); // "closed" or "full"
        QTest::addColumn<int>("exitCode");
        const struct {
            const char *name;
            QStringList args;
            int usualExit;
            int exitCode;
        } commands[] = {
            {"diff, different", {"diff", "A", "B"}, 1, 2},
            {"diff, equal (prints nothing)", {"diff", "A", "A"}, 0, 0},
            {"show", {"show", "A"}, 0, 2},
            {"frame", {"frame", "--function", "3", "--address", "355", "--value", "1"}, 0, 2},
            {"--help", {"--help"}, 0, 2},
            {"status", {"--port", "status"}, 0, 2},
            {"status --json --watch", {"--port", "status", "--json", "--watch"}, -1, 2},
            {"read", {"--port", "read", "--address", "0", "--count", "52"}, 0, 2},
            {"calibrate", {"--port", "calibrate", "--default", "3"}, 0, 2},
        };
        for (const auto &c : commands)
            for (const char *to : {"closed", "full"})
                QTest::addRow("%s, stdout %s", c.name, to) << c.args << c.usualExit << QString(to) << c.exitCode;
    }

    void failedOutputIsTrouble()
    {
        QFETCH(QStringList, args);
        QFETCH(int, usualExit);
        QFETCH(QString, stdoutTo);
        QFETCH(int, exitCode);
        SimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        QStringList full;
        for (const QString &arg : args) {
            full << (arg == "A" ? a : arg == "B" ? b : arg);
            if (arg == "--port")
                full << sim.devicePath();
        }
        if (usualExit >= 0)
            QCOMPARE(runCli(full).exitCode, usualExit);

        const CliRun r = runCli(full, stdoutTo == "closed" ? closeStdout : stdoutToFull, 20000);
        QCOMPARE(r.exitCode, exitCode);
        if (exitCode == 2) {
            QCOMPARE(r.err.size(), 1);
            QVERIFY2(r.err.last().startsWith("rdx450-cli: cannot write to standard output: "), r.rawErr.constData());
            const QString reason = stdoutTo == "closed" ? "Bad file descriptor" : "No space left on device";
            QVERIFY2(r.err.last().contains(reason), r.rawErr.constData());
        } else {
            QVERIFY2(r.err.isEmpty(), r.rawErr.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TstCliOutput)
#include "tst_cli_output.moc"
