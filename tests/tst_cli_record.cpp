// rdx450-cli record against the in-process simulator: one flushed row per
// poll whose values are those that status shows, a file that is never
// written over, a silent module, and Ctrl-C ending the recording cleanly.
#include "monitor/displayids.h"
#include "support/clirunner.h"
#include "support/simfixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <sys/stat.h>

using namespace rdx;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;

namespace {

void setImage(ModuleSimulator &sim)
{
    sim.setHoldingRegister(23, 1502);
    sim.setHoldingRegister(24, 276);
    sim.setHoldingRegister(5, 457);
    sim.setHoldingRegister(32, 1500);
    const int runTime[] = {1, 2345, 7, 5};
    for (int i = 0; i < 4; ++i)
        sim.setHoldingRegister(42 + i, quint16(runTime[i]));
}

QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The value `status` printed for an item, found by its objectName.
QString statusValue(const QStringList &lines, DisplayId id)
{
    const QString name = displayObjectName(id);
    for (const QString &l : lines)
        if (l.section('\t', 0, 0) == name)
            return l.section('\t', 1);
    return QStringLiteral("(missing)");
}

} // namespace

class TstCliRecord : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rowsAreWhatStatusShows();
    void refusals_data();
    void refusals();
    void ctrlCEndsCleanly();
    void specialTargets_data();
    void specialTargets();
};

void TstCliRecord::initTestCase()
{
    if (!cliAvailable())
        QSKIP("RDX450_CLI is not set (run through ctest)");
}

void TstCliRecord::rowsAreWhatStatusShows()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    setImage(sim.sim());
    QTemporaryDir dir;
    const QString out = dir.filePath("day.csv");
    const CliRun r = runCli({"--port", sim.devicePath(), "record", "--out", out, "--seconds", "3"});
    QCOMPARE(r.exitCode, 0);

    const QStringList lines = fileLines(out);
    QCOMPARE(lines.size(), 4);
    const QStringList header = lines.first().split(',');
    QCOMPARE(header.first(), QString("PC time"));
    QVERIFY(header.contains(QString::fromUtf8("Aux. Sensor1 [\u00B0C]")));
    QVERIFY(header.contains("Generator voltage 1 (L-N) [V]"));

    const CliRun status = runCli({"--port", sim.devicePath(), "status"});
    QCOMPARE(status.exitCode, 0);
    const QList<QPair<QString, DisplayId>> columns
        = {{"Tachometer [rpm]", DisplayId::Speed_Label}, {"Battery Volt [V]", DisplayId::Bat_Label},
            {"Throttle 1 [%]", DisplayId::Label16_4}, {"Generator Run Time [h:m:s]", DisplayId::GRunTime_Label},
            {"Module state", DisplayId::StateDelay_Label}, {"Software version", DisplayId::ModInf_Ver_Label},
            {"Generator voltage 2 (L-N) [V]", DisplayId::GENS_ULN_Label_1}};
    for (int row = 1; row < lines.size(); ++row) {
        const QStringList fields = lines.at(row).split(',');
        QCOMPARE(fields.size(), header.size());
        QVERIFY(QDateTime::fromString(fields.first(), "yyyy-MM-dd HH:mm:ss").isValid());
        for (const auto &[caption, item] : columns)
            QCOMPARE(fields.at(header.indexOf(caption)), statusValue(status.out, item));
        QCOMPARE(fields.at(header.indexOf("Target speed [rpm]")), QString("1500"));
    }
    QCOMPARE(statusValue(status.out, DisplayId::Speed_Label), QString("1502"));
}

void TstCliRecord::refusals_data()
{
    QTest::addColumn<QString>("existing"); // content of the --out file before, "-" for none
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("earlier recording kept") << "PC time\r\n1\r\n" << false << QStringList{} << 1;
    QTest::newRow("module silent") << "-" << true << QStringList{} << 1;
    QTest::newRow("no --out") << "-" << false << QStringList{"--out", ""} << 2;
    QTest::newRow("bad --seconds") << "-" << false << QStringList{"--seconds", "0"} << 2;
}

void TstCliRecord::refusals()
{
    QFETCH(QString, existing);
    QFETCH(bool, silent);
    QFETCH(QStringList, extra);
    QFETCH(int, exitCode);
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    if (silent)
        sim.sim().setFault(Fault::NoAnswer);
    QTemporaryDir dir;
    const QString out = dir.filePath("rec.csv");
    if (existing != "-") {
        QFile f(out);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(existing.toUtf8());
    }
    QStringList args = {"--port", sim.devicePath(), "record", "--out", out, "--seconds", "2"};
    args += extra;
    const CliRun r = runCli(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY(!r.err.isEmpty());
    if (existing != "-") {
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), existing);
    } else if (exitCode == 1) {
        QVERIFY(!QFile::exists(out));
    }
}

void TstCliRecord::ctrlCEndsCleanly()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    setImage(sim.sim());
    QTemporaryDir dir;
    const QString out = dir.filePath("long.csv");
    QProcess p;
    p.start(qEnvironmentVariable("RDX450_CLI"), {"--port", sim.devicePath(), "record", "--out", out});
    QVERIFY(p.waitForStarted(5000));
    // Rows appear while it runs: each is flushed at once.
    QTRY_VERIFY_WITH_TIMEOUT(fileLines(out).size() >= 3, 15000);
    ::kill(pid_t(p.processId()), SIGINT);
    QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 10000);
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().endsWith("\r\n")); // no half row
}

void TstCliRecord::specialTargets_data()
{
    QTest::addColumn<QString>("place"); // what --out names
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errPart");
    QTest::newRow("FIFO") << "fifo" << 1 << "it is a FIFO (named pipe), not a regular file";
    QTest::newRow("folder") << "folder" << 1 << "it is a folder, not a regular file";
    QTest::newRow("link to nothing") << "dangling" << 1 << "it is a symbolic link to a file that does not exist";
    QTest::newRow("link to an empty file") << "link" << 0 << "rows written";
}

// --out names a FIFO, a folder or a link: what is there is refused with its
// reason and left as it is (nothing blocks on the FIFO), except a link to an
// empty regular file, which the rows go through as cp would.
void TstCliRecord::specialTargets()
{
    QFETCH(QString, place);
    QFETCH(int, exitCode);
    QFETCH(QString, errPart);
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    setImage(sim.sim());
    QTemporaryDir dir;
    const QString out = dir.filePath("rec.csv");
    const QString victim = dir.filePath("victim.csv");
    if (place == "fifo") {
        QVERIFY(::mkfifo(QFile::encodeName(out).constData(), 0644) == 0);
    } else if (place == "folder") {
        QVERIFY(QDir().mkdir(out));
    } else {
        if (place == "link") {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(victim, out));
    }
    const CliRun r = runCli({"--port", sim.devicePath(), "record", "--out", out, "--seconds", "2"}, 20000);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.rawErr.contains(errPart.toUtf8()), r.rawErr.constData());
    const QFileInfo info(out);
    if (place == "fifo")
        QVERIFY(!info.isSymLink() && !info.isFile() && info.exists());
    else if (place == "folder")
        QVERIFY(info.isDir());
    else
        QVERIFY(info.isSymLink());
    if (place == "dangling")
        QVERIFY(!QFileInfo::exists(victim));
    if (place == "link")
        QCOMPARE(fileLines(victim).size(), 3); // header and two rows, in the file the link points to
}

QTEST_GUILESS_MAIN(TstCliRecord)
#include "tst_cli_record.moc"
