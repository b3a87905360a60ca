// rdx450-cli report: with --module, the simulator's configuration, readings
// and calibration coefficients are in the page; --against lists what differs
// as `diff` words it; usage errors and a target that cannot be written.
#include "support/clirunner.h"
#include "support/simfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using rdx::test::CliRun;
using rdx::test::runCli;

namespace {

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QByteArray withField(QByteArray text, int reg, int value)
{
    return text.replace(10 + 5 * (reg - 256), 5, QByteArray::number(value).rightJustified(5, '0'));
}

} // namespace

class TestCliReport : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString a, b;

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY2(rdx::test::cliAvailable(), "RDX450_CLI is not set");
        a = path("a.Tqv");
        b = path("b.Tqv");
        QCOMPARE(runCli({"defaults", "--out", a}).exitCode, 0);
        QFile in(a), out(b);
        QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        out.write(withField(in.readAll(), 262, 30));
    }

    void moduleReadingsAndCoefficients()
    {
        rdx::test::SimFixture sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        sim.sim().setHoldingRegister(262, 7);     // start delay 7 s in the configuration
        sim.sim().setHoldingRegister(343, 1010);  // Ua: gain 1.010
        sim.sim().setHoldingRegister(350, 65521); // oil pressure sender: offset -15
        sim.sim().setHoldingRegister(24, 276);    // battery 27.6 V
        sim.sim().setHoldingRegister(17, 1500);   // speed
        const QString out = path("module.html");
        const CliRun run = runCli({"--port", sim.devicePath(), "report", "--module", "--out", out, "--technician",
            "Li Wei", "--against-defaults"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err.join('\n')));
        const QString html = readAll(out);
        // The configuration read from the module.
        QVERIFY(html.contains(QStringLiteral("data-param=\"Start_Timers_HScroll(2)\">7s</td>")));
        QVERIFY(html.contains(QStringLiteral("<td>262</td><td>Start Timers / Start Delay</td><td>7s</td><td>1s</td>")));
        // The coefficients, with what they mean.
        QVERIFY(html.contains(QStringLiteral("<td>Ua</td><td>343</td><td>1010</td><td>gain 1.010 (+1.0 %)</td>")));
        QVERIFY(html.contains(
            QStringLiteral("<td>Oil pressure</td><td>350</td><td>-15</td><td>offset -15 (-1.5 on the reading)</td>")));
        QVERIFY(
            html.contains(QStringLiteral("<td>Battery Volt</td><td>352</td><td>1000</td><td>gain 1.000 (0.0 %)</td>")));
        // The measurements and the module's own details.
        QVERIFY(html.contains(QStringLiteral("<td>Battery Volt</td><td>27.6</td><td>V</td>")));
        QVERIFY(html.contains(QStringLiteral("<td>Tachometer</td><td>1500</td><td>rpm</td>")));
        QVERIFY(html.contains(QStringLiteral("<td>Technician</td><td>Li Wei</td>")));
        QVERIFY(!html.contains(QStringLiteral("No module was connected")));
    }

    void differencesFromAReference()
    {
        const QString out = path("against.html");
        const CliRun run = runCli({"report", b, "--against", a, "--out", out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err.join('\n')));
        const QString html = readAll(out);
        // diff b a says: 262<TAB>Start Timers / Start Delay<TAB>30s<TAB>1s
        const CliRun diff = runCli({"diff", b, a});
        QCOMPARE(diff.out.size(), 1);
        const QStringList f = diff.out.first().split('\t');
        QVERIFY(
            html.contains(QStringLiteral("<td>%1</td><td>%2</td><td>%3</td><td>%4</td>").arg(f[0], f[1], f[2], f[3])));
        QVERIFY(html.contains(QStringLiteral("Differences from a.Tqv")));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString out = path("r.html");
        QTest::newRow("no --out") << QStringList{"report", a} << 2 << "--out";
        QTest::newRow("no file") << QStringList{"report", "--out", out} << 2 << "one configuration file";
        QTest::newRow("--module and a file")
            << QStringList{"report", a, "--module", "--port", "x", "--out", out} << 2 << "takes no configuration file";
        QTest::newRow("--module without --port") << QStringList{"report", "--module", "--out", out} << 2 << "--port";
        QTest::newRow("both references") << QStringList{"report", a, "--against", a, "--against-defaults", "--out", out}
                                         << 2 << "not both";
        QTest::newRow("missing file") << QStringList{"report", path("none.Tqv"), "--out", out} << 1 << "none.Tqv";
        QTest::newRow("target is a folder") << QStringList{"report", a, "--out", dir.path()} << 1 << "cannot write";
        QTest::newRow("port does not exist") << QStringList{"--port", "/nonexistent/tty-rdx", "report", "--module",
            "--out", out} << 1 << "cannot open /nonexistent/tty-rdx: /nonexistent/tty-rdx does not exist";
    }

    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const CliRun run = runCli(args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.join('\n').contains(message), qPrintable(run.err.join('\n')));
        QVERIFY(!QFile::exists(path("r.html")));
    }
};

QTEST_MAIN(TestCliReport)
#include "tst_cli_report.moc"
