// rdx450-cli diff: the line format, the exit codes of diff(1) (0 equal,
// 1 different, 2 trouble), both languages, and a file against the module.
#include "support/clirunner.h"
#include "support/simfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using rdx::test::CliRun;
using rdx::test::runCli;

namespace {

// The value is padded with zeros to five digits, for example 30 becomes "00030". A value above
// 99999 would be longer and shift every later field.
QByteArray withField(QByteArray text, int reg, int value)
{
    return text.replace(10 + 5 * (reg - 256), 5, QByteArray::number(value).rightJustified(5, '0'));
}

} // namespace

class TestCliDiff : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // a is the factory file, and b is the same file with register 262 set to 30. initTestCase
    // creates both before any data function runs, so the trouble rows can use their paths.
    QString a, b;

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Returns true only if the file opened and every byte was written.
    static bool write(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

private slots:
    void initTestCase()
    {
        // Unlike the calibrate and events tests, a missing CLI fails this test instead of skipping
        // it.
        QVERIFY2(rdx::test::cliAvailable(), "RDX450_CLI is not set");
        a = path("a.Tqv");
        b = path("b.Tqv");
        QCOMPARE(runCli({"defaults", "--out", a}).exitCode, 0);
        QFile f(a);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(write(b, withField(f.readAll(), 262, 30)));
    }

    void fileAgainstItself()
    {
        const CliRun run = runCli({"diff", a, a});
        QCOMPARE(run.exitCode, 0);
        // Equal files give exit code 0 with no bytes at all on stdout and nothing on stderr.
        QVERIFY(run.rawOut.isEmpty());
        QVERIFY(run.err.isEmpty());
    }

    void oneDifference_data()
    {
        QTest::addColumn<QStringList>("lang");
        QTest::addColumn<bool>("swap");
        QTest::addColumn<QString>("line");
        // The first file's value is printed before the second's, so swapping the files swaps the
        // last two columns.
        QTest::newRow("en") << QStringList{} << false << "262\tStart Timers / Start Delay\t1s\t30s";
        QTest::newRow("en, B first") << QStringList{} << true << "262\tStart Timers / Start Delay\t30s\t1s";
        QTest::newRow("zh") << QStringList{"--lang", "zh"} << false << "262\t开机定时器 / 开机延时\t1s\t30s";
    }

    void oneDifference()
    {
        QFETCH(QStringList, lang);
        QFETCH(bool, swap);
        const CliRun run = runCli(QStringList{"diff", swap ? b : a, swap ? a : b} + lang);
        QCOMPARE(run.exitCode, 1);
        QTEST(run.out.join('\n'), "line");
        // run.out holds the output split into lines, so the trailing newline can only be checked
        // on rawOut.
        QVERIFY(run.rawOut.endsWith('\n'));
    }

    // Every row must end with exit code 2, the trouble code, and print nothing to stdout.
    void trouble_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << QStringList{"diff", a, path("none.Tqv")} << "no such file";
        QTest::newRow("one file") << QStringList{"diff", a} << "two configuration files";
        QTest::newRow("three files") << QStringList{"diff", a, a, a} << "two configuration files";
        QTest::newRow("--module without --port") << QStringList{"diff", a, "--module"} << "--port";
        QTest::newRow("--module and two files") << QStringList{"diff", a, b, "--module"} << "one configuration file";
        QTest::newRow("bad --lang") << QStringList{"diff", a, b, "--lang", "fr"} << "--lang";
    }

    void trouble()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const CliRun run = runCli(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.rawOut.isEmpty());
        QVERIFY2(run.err.join('\n').contains(message), qPrintable(run.err.join('\n')));
    }

    // A file without the signature counts as trouble (2), not as a difference (1).
    void wrongFileIsTrouble()
    {
        const QString other = path("other.Tqv");
        QVERIFY(write(other, "NOTACONFIG\r\n"));
        const CliRun run = runCli({"diff", other, a});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.rawOut.isEmpty());
    }

    // The module read as "Read from controller" reads it.
    void fileAgainstTheModule()
    {
        // read-config saves the module's registers to a file, and diff --module compares that file
        // with the module read again. The second change goes to register 313, which no parameter
        // uses, so only the 262 line may appear.
        rdx::test::SimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        sim.sim().setHoldingRegister(262, 5);
        const QString m = path("module.Tqv");
        const CliRun read = runCli({"--port", sim.devicePath(), "read-config", "--out", m});
        QVERIFY2(read.exitCode == 0, qPrintable(read.err.join('\n')));

        const CliRun same = runCli({"--port", sim.devicePath(), "diff", m, "--module"});
        QVERIFY2(same.exitCode == 0, qPrintable(same.out.join('\n') + same.err.join('\n')));
        QVERIFY(same.rawOut.isEmpty());

        sim.sim().setHoldingRegister(262, 30);
        sim.sim().setHoldingRegister(313, 99); // no parameter uses it
        const CliRun changed = runCli({"--port", sim.devicePath(), "diff", m, "--module"});
        QCOMPARE(changed.exitCode, 1);
        QCOMPARE(changed.out, QStringList{"262\tStart Timers / Start Delay\t5s\t30s"});
    }

    // A port that is not there is named as such, not as a failed read.
    void missingPortIsTrouble()
    {
        // Opening a path that does not exist must give trouble (2) and a single stderr line naming
        // the port.
        const CliRun run = runCli({"--port", "/nonexistent/tty-rdx", "diff", a, "--module"});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.rawOut.isEmpty());
        QCOMPARE(
            run.err, QStringList{"rdx450-cli: cannot open /nonexistent/tty-rdx: /nonexistent/tty-rdx does not exist"});
    }

    void moduleThatDoesNotAnswerIsTrouble()
    {
        rdx::test::SimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        // NoAnswer is set without a count here, so the module stays silent for every request.
        sim.sim().setFault(rdx::ModuleSimulator::Fault::NoAnswer);
        const CliRun run = runCli({"--port", sim.devicePath(), "diff", a, "--module"});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.rawOut.isEmpty());
        // Only the last stderr line is checked, because earlier lines may come before the final
        // message.
        QVERIFY2(run.err.last().startsWith(
                     QStringLiteral("rdx450-cli: the configuration could not be read from %1: ").arg(sim.devicePath())),
            qPrintable(run.err.join('\n')));
    }

    // Sender-curve points carry the unit their curve editor shows: Ohms for
    // resistances (0.1 ohm steps), the curve's unit for values; the
    // auxiliary curve's unit follows the kind of its sensor (register 356).
    void curvePointUnits_data()
    {
        // For each row only the one register differs, so diff prints a single line carrying the
        // unit of that point.
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("auxKind"); // -1: as the factory file
        QTest::addColumn<QString>("line");
        QTest::newRow("resistance") << 384 << 123 << -1
                                    << "384\tTemperature sender curve / Point 1 resistance\t0 Ohms\t12 Ohms";
        QTest::newRow("temperature") << 392 << 77 << -1
                                     << "392\tTemperature sender curve / Point 1 value\t140 °C\t77 °C";
        QTest::newRow("pressure") << 408 << 555 << -1
                                  << "408\tOil pressure sender curve / Point 1 value\t0 Kpa\t555 Kpa";
        QTest::newRow("fuel level") << 424 << 42 << -1 << "424\tFuel level sender curve / Point 1 value\t0 %\t42 %";
        QTest::newRow("aux, no sensor") << 440 << 66 << -1 << "440\tAux. Sensor 1 sender curve / Point 1 value\t0\t66";
        QTest::newRow("aux, pressure sensor")
            << 440 << 66 << 2 << "440\tAux. Sensor 1 sender curve / Point 1 value\t0 Kpa\t66 Kpa";
        QTest::newRow("aux, level sensor")
            << 440 << 66 << 3 << "440\tAux. Sensor 1 sender curve / Point 1 value\t0 %\t66 %";
    }

    void curvePointUnits()
    {
        QFETCH(int, reg);
        QFETCH(int, value);
        QFETCH(int, auxKind);
        QFile f(a);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray base = f.readAll();
        // Register 356 is changed only when auxKind is 0 or more, so both files share the same
        // sensor kind and only reg differs.
        if (auxKind >= 0)
            base = withField(base, 356, auxKind);
        // Every row rewrites the same two files, so a row never sees the files of an earlier row.
        const QString before = path("curve-a.Tqv"), after = path("curve-b.Tqv");
        QVERIFY(write(before, base));
        QVERIFY(write(after, withField(base, reg, value)));
        const CliRun run = runCli({"diff", before, after});
        QCOMPARE(run.exitCode, 1);
        QTEST(run.out.join('\n'), "line");
    }
};

QTEST_MAIN(TestCliDiff)
#include "tst_cli_diff.moc"
