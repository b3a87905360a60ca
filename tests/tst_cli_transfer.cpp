// rdx450-cli read-config and write-config against in-process module
// simulators. The command runs as its own process; this test keeps its event
// loop running meanwhile so that the simulators answer.
#include "config/paramtable.h"
#include "support/clirunner.h"
#include "support/simfixture.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <sys/stat.h>

using namespace rdx;
using rdx::test::SimFixture;

namespace {

// Unlike rdx::test::CliRun, this keeps stdout and stderr as whole strings, so exact texts, line
// ends included, can be compared.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The whole output as text, for the checks below.
CliRun runCli(const QStringList &args)
{
    // The limit of 120000 ms leaves room for a whole configuration transfer.
    const rdx::test::CliRun run = rdx::test::runCli(args, 120000);
    return {run.exitCode, QString::fromUtf8(run.rawOut), QString::fromUtf8(run.rawErr)};
}

} // namespace

// init and cleanup give each test function fresh source and target simulators and an empty
// temporary folder.
class TestCliTransfer : public QObject {
    Q_OBJECT

    std::unique_ptr<SimFixture> source;
    std::unique_ptr<SimFixture> target;
    std::unique_ptr<QTemporaryDir> dir;

private slots:
    void init()
    {
        // Here a missing RDX450_CLI fails the test instead of skipping it.
        QVERIFY2(!qEnvironmentVariable("RDX450_CLI").isEmpty(), "RDX450_CLI is not set");
        source = std::make_unique<SimFixture>();
        target = std::make_unique<SimFixture>();
        QVERIFY2(source->start(), qPrintable(source->error()));
        QVERIFY2(target->start(), qPrintable(target->error()));
        dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        // Resetting the temporary folder removes it together with the files the tests wrote.
        source.reset();
        target.reset();
        dir.reset();
    }

    void readThenWriteRoundTrips()
    {
        ModuleSimulator &a = source->sim();
        // A configuration unlike the factory one, at module address 9.
        const QList<QPair<int, int>> changes
            = {{262, 45}, {279, 300}, {283, 455}, {302, 800}, {303, 650}, {306, 250}, {307, 1}, {326, 2}, {327, 9},
                {330, 5}, {337, 5}, {356, 1}, {357, 3}, {358, 90}, {359, 95}, {360, 10}, {361, 5}, {362, 1234}};
        // One of these changes moves the module to address 9, which is why the read below uses
        // --slave 9.
        for (const auto &c : changes)
            a.setHoldingRegister(c.first, static_cast<quint16>(c.second));
        // Eight pairs of registers, 432..439 and 440..447; for p = 3 they hold 310 and 90.
        for (int p = 0; p < 8; ++p) {
            a.setHoldingRegister(432 + p, static_cast<quint16>(100 + 70 * p)); // 0.1 ohm, whole ohms
            a.setHoldingRegister(440 + p, static_cast<quint16>(120 - 10 * p));
        }
        // The target holds calibration coefficients and other free registers
        // of its own, and a module type the write leaves alone.
        ModuleSimulator &b = target->sim();
        // Free registers get a value tied to their number, 1000 + r, so any write over them shows
        // up in the comparison below.
        for (int r = 256; r <= 447; ++r)
            if (isFreeRegister(r))
                b.setHoldingRegister(r, static_cast<quint16>(1000 + r));
        b.setHoldingRegister(355, 11);
        // Indexed by register number; the entries below 256 stay unused.
        QVector<quint16> before(448);
        for (int r = 256; r <= 447; ++r)
            before[r] = b.holdingRegister(r);

        const QString file = dir->filePath(QStringLiteral("module.Tqv"));
        const CliRun read = runCli({QStringLiteral("--port"), source->devicePath(), QStringLiteral("read-config"),
            QStringLiteral("--slave"), QStringLiteral("9"), QStringLiteral("--out"), file});
        QVERIFY2(read.exitCode == 0, qPrintable(read.err));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // 972 = 10 + 192 × 5 + 2: ten leading characters, one five-digit field for each register
        // 256..447, and CRLF. The out-of-range file below is built with the same layout.
        QCOMPARE(f.size(), 972);

        // The file carries address 9; the target still answers at 1.
        const CliRun write = runCli({QStringLiteral("--port"), target->devicePath(), QStringLiteral("write-config"),
            file, QStringLiteral("--slave"), QStringLiteral("1")});
        QVERIFY2(write.exitCode == 0, qPrintable(write.err));
        // Progress is for a terminal; a script's log gets nothing on success.
        QVERIFY2(write.err.isEmpty(), qPrintable(write.err));

        // Free registers and the module type at 355 must keep the target's own values; every other
        // register must equal the source's.
        for (int r = 256; r <= 447; ++r) {
            const bool untouched = isFreeRegister(r) || r == 355;
            const quint16 expected = untouched ? before.at(r) : a.holdingRegister(r);
            if (b.holdingRegister(r) != expected)
                QFAIL(qPrintable(
                    QStringLiteral("register %1: %2, expected %3").arg(r).arg(b.holdingRegister(r)).arg(expected)));
        }
        // Exactly 159 writes, so a retry or a write to a register that is left alone would raise
        // the count.
        QCOMPARE(target->writes().size(), 159);
        // Each write carries slave address 0, not the 1 given with --slave.
        for (const auto &w : target->writes())
            QCOMPARE(w.slave, 0);
        // The written configuration carried address 9, and the target has taken it.
        QCOMPARE(target->sim().moduleAddress(), 9);

        // The source answers at 9: probed at 3 it stays silent, and the write
        // says so and sends nothing.
        const CliRun again = runCli({QStringLiteral("--port"), source->devicePath(), QStringLiteral("write-config"),
            file, QStringLiteral("--slave"), QStringLiteral("3")});
        // The probe at address 3 gets no answer, so the command fails with exit 1 before any
        // write.
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.err.contains(QStringLiteral("does not answer at address 3")), qPrintable(again.err));
        QVERIFY(source->writes().isEmpty());
    }

    // On a terminal the write shows its progress, on one line rewritten in place.
    void progressOnATerminal()
    {
        const QString file = dir->filePath(QStringLiteral("defaults.Tqv"));
        // defaults writes a factory configuration file without a module.
        QCOMPARE(runCli({QStringLiteral("defaults"), QStringLiteral("--out"), file}).exitCode, 0);
        // script(1) gives the command a pseudo-terminal for its output.
        const QString command = QStringLiteral("'%1' --port '%2' write-config '%3'")
                                    .arg(qEnvironmentVariable("RDX450_CLI"), target->devicePath(), file);
        QProcess p;
        QSignalSpy finished(&p, &QProcess::finished);
        // -q keeps script quiet, -e returns the command's exit code and -c gives the command; the
        // typescript goes to /dev/null.
        p.start(QStringLiteral("script"), {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
        if (!p.waitForStarted(10000))
            QSKIP("script(1) is not installed");
        // Waiting through the spy runs the event loop, so the target simulator answers while the
        // process writes.
        QVERIFY(finished.wait(120000));
        QCOMPARE(p.exitCode(), 0);
        const QByteArray shown = p.readAllStandardOutput();
        // Progress steps are separated by carriage returns, so each one overwrites the last on the
        // same line, and the run ends with 100% and a line end.
        QVERIFY2(shown.contains("\r52%\r") && shown.endsWith("\r100%\r\n"), shown.right(80).constData());
        // A percentage followed by a new line and then the next step would mean progress printed
        // line by line.
        QVERIFY(!shown.contains("%\n5"));
    }

    void readFailsCleanly_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("silent module") << true << QStringList{} << 1 << "Communication failure!";
        // The module answers at 1, so address 5 gets no answer.
        QTest::newRow("wrong slave") << false << QStringList{QStringLiteral("--slave"), QStringLiteral("5")} << 1
                                     << "Communication failure!";
        // Address 300 is a usage error with exit code 2, and the message names the option.
        QTest::newRow("bad slave") << false << QStringList{QStringLiteral("--slave"), QStringLiteral("300")} << 2
                                   << "--slave";
    }
    void readFailsCleanly()
    {
        QFETCH(bool, silent);
        QFETCH(QStringList, extra);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        if (silent)
            source->sim().setFault(ModuleSimulator::Fault::NoAnswer);
        const QString file = dir->filePath(QStringLiteral("out.Tqv"));
        const CliRun run = runCli(QStringList{QStringLiteral("--port"), source->devicePath(),
                                      QStringLiteral("read-config"), QStringLiteral("--out"), file}
            + extra);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A failed read leaves no output file behind.
        QVERIFY(!QFile::exists(file));
    }

    // The file is checked before the module is read: nothing goes out to a
    // module whose configuration could not be kept.
    void readConfigChecksTheTargetFirst_data()
    {
        QTest::addColumn<QString>("target"); // "@dir": the temporary folder, "@fifo": a FIFO in it,
                                             // "@nofolder": a file in a missing folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << "@dir"
                                  << "it is a folder, not a regular file";
        QTest::newRow("a FIFO") << "@fifo"
                                << "it is a FIFO (named pipe), not a regular file";
        QTest::newRow("a missing folder") << "@nofolder"
                                          << "No such file or directory";
    }
    void readConfigChecksTheTargetFirst()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        // The folder case passes the temporary folder itself as the output path.
        QString path = dir->path();
        if (target == QLatin1String("@fifo")) {
            path = dir->filePath(QStringLiteral("fifo.Tqv"));
            // mkfifo creates a named pipe with mode 0600; it must succeed before the command runs.
            QCOMPARE(::mkfifo(qPrintable(path), 0600), 0);
        } else if (target == QLatin1String("@nofolder")) {
            path = dir->filePath(QStringLiteral("none/out.Tqv"));
        }
        const CliRun run = runCli({QStringLiteral("--port"), source->devicePath(), QStringLiteral("read-config"),
            QStringLiteral("--out"), path});
        QCOMPARE(run.exitCode, 1);
        // The whole of stderr is one exact line; for the missing folder, the reason is the
        // system's text for a missing file.
        QCOMPARE(run.err, QStringLiteral("rdx450-cli: cannot write %1: %2\n").arg(path, reason));
        // No request reached the module, because the output path is refused first.
        QVERIFY(source->requests.isEmpty());
    }

    void writeOfAWrongFile()
    {
        const QString file = dir->filePath(QStringLiteral("other.Tqv"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The content is not a configuration, so the load refuses it.
        f.write("NOTACONFIG\r\n");
        f.close();
        const CliRun run
            = runCli({QStringLiteral("--port"), target->devicePath(), QStringLiteral("write-config"), file});
        QCOMPARE(run.exitCode, 1);
        // One line: the load's own message is not repeated above it.
        QCOMPARE(run.err,
            QStringLiteral("rdx450-cli: %1: Load in the mistake doCument! (not a configuration file)\n").arg(file));
        // Nothing is sent to the module once the file is refused.
        QVERIFY(target->requests.isEmpty());
    }

    // A refused file says why (it said only "X was not loaded").
    void writeOfARefusedFileSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: a FIFO
        QTest::addColumn<QString>("reason");
        // The right length, 10 + 5 + 191 × 5 + 2 = 972 bytes, but the first field, 70000, is above
        // 65535.
        QByteArray outOfRange = "RDX4500000" + QByteArray("70000") + QByteArray(191 * 5, '0') + "\r\n";
        QTest::newRow("field out of range") << outOfRange << "a field holds a number outside 0..65535";
        // An empty content cell stands for a FIFO, which is made below instead of a file.
        QTest::newRow("FIFO") << QByteArray() << "not a regular file";
        // 70000 bytes, far beyond the 972 of a configuration file.
        QTest::newRow("too large") << QByteArray(70000, '0') << "too large";
    }
    void writeOfARefusedFileSaysWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString file = dir->filePath(QStringLiteral("refused.Tqv"));
        if (content.isEmpty()) {
            QCOMPARE(::mkfifo(qPrintable(file), 0600), 0);
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const CliRun run
            = runCli({QStringLiteral("--port"), target->devicePath(), QStringLiteral("write-config"), file});
        QCOMPARE(run.exitCode, 1);
        // Exactly one newline, so the reason comes in a single line.
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QVERIFY(target->requests.isEmpty());
    }

    void unansweredRegister_data()
    {
        QTest::addColumn<int>("faultAt");
        QTest::addColumn<int>("retries");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("lastRegister");
        QTest::addColumn<QString>("summary");
        // Registers 256..299 give 44 confirmed writes before register 300 goes unanswered; with no
        // retry the command stops there.
        QTest::newRow("cancel at once")
            << 300 << 0 << 1 << 300
            << "rdx450-cli: The module did not confirm register 300. Registers written: 256..299 (44 of 159). Not "
               "sent: 302..447. The module now holds a mix of old and new values. Write the configuration again.\n";
        // Nothing comes before register 256, so no register counts as written.
        QTest::newRow("first register given up")
            << 256 << 0 << 1 << 256
            << "rdx450-cli: The module did not confirm register 256. No register was written. Not sent: 257..447. "
               "The module may have taken that register only. Write the configuration again.\n";
        // The fault covers two attempts, so two retries reach a third attempt that is answered,
        // and the write runs to 447; the summary is not checked.
        QTest::newRow("two retries carry it") << 300 << 2 << 0 << 447 << "";
    }
    void unansweredRegister()
    {
        QFETCH(int, faultAt);
        QFETCH(int, retries);
        QFETCH(int, exitCode);
        QFETCH(int, lastRegister);
        QFETCH(QString, summary);
        // The module misses one register twice, then answers again.
        bool faulted = false;
        connect(&target->sim(), &ModuleSimulator::requestReceived, this,
            [this, &faulted, faultAt](const QByteArray &, int, int function, int address, int) {
                // Function 6 writes a single register.
                if (function == 6 && address == faultAt && !faulted) {
                    faulted = true;
                    // The count 2 covers this request and the next one to arrive.
                    target->sim().setFault(ModuleSimulator::Fault::NoAnswer, 2);
                }
            });
        const QString file = dir->filePath(QStringLiteral("defaults.Tqv"));
        const CliRun defaults = runCli({QStringLiteral("defaults"), QStringLiteral("--out"), file});
        QVERIFY2(defaults.exitCode == 0, qPrintable(defaults.err));
        QStringList args{QStringLiteral("--port"), target->devicePath(), QStringLiteral("write-config"), file};
        // Rows with 0 leave --retries out.
        if (retries > 0)
            args << QStringLiteral("--retries") << QString::number(retries);
        const CliRun run = runCli(args);
        QCOMPARE(run.exitCode, exitCode);
        // Each unanswered attempt reports a write error, even when a retry then carries the
        // register.
        QVERIFY2(run.err.contains(QStringLiteral("Write error")), qPrintable(run.err));
        // The last line says which registers went out, so the technician
        // knows the module holds a mix and writes again.
        if (!summary.isEmpty())
            QVERIFY2(run.err.endsWith(summary), qPrintable(run.err));
        // The last write went to the register that failed, or to 447 when the transfer finished.
        QCOMPARE(target->writes().last().address, lastRegister);
        if (exitCode != 0) {
            // Collects the distinct registers written apart from the faulted one. With the fault
            // at 256 there are none; with it at 300 the last is 299. So the registers went out in
            // ascending order and stopped at the failure.
            QList<int> confirmed;
            for (const auto &w : target->writes())
                if (w.address != faultAt && !confirmed.contains(w.address))
                    confirmed << w.address;
            QCOMPARE(confirmed.isEmpty(), faultAt == 256);
            if (!confirmed.isEmpty())
                QCOMPARE(confirmed.last(), faultAt - 1);
        }
    }
};

QTEST_MAIN(TestCliTransfer)
#include "tst_cli_transfer.moc"
