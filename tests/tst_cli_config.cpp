// The configuration commands of rdx450-cli, run as a separate process.
#include "support/clirunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The exit code starts at -1, so a Run that is never filled in never reads as a success.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The whole output as text, for the checks below.
Run cli(const QStringList &args)
{
    // The raw bytes are decoded whole as UTF-8, so the checks see line ends and multi-line text
    // unchanged.
    const rdx::test::CliRun run = rdx::test::runCli(args, 120000);
    return {run.exitCode, QString::fromUtf8(run.rawOut), QString::fromUtf8(run.rawErr)};
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array, so a missing file fails the
    // comparisons rather than the helper.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // The helper reports success only if the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A .Tqv file is a 10-character header followed by one 5-character field per register from 256
// upward. Register 283, for example, starts at offset 10 + 5 × 27 = 145. The value must be exactly
// five characters, or every later field shifts. The text is taken by value, so the caller's copy
// stays as it was.
QByteArray withField(QByteArray text, int reg, const char *value)
{
    return text.replace(10 + 5 * (reg - 256), 5, value);
}

} // namespace

class TestCliConfig : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void defaultsFile();
    void show_data();
    void show();
    void showChinese();
    void showRejects_data();
    void showRejects();
    void resave();

private:
    QTemporaryDir m_dir;
    // The bytes of the factory file made in initTestCase; every other test builds its input from
    // them.
    QByteArray m_defaults;
    QString path(const QString &name) const { return m_dir.filePath(name); }
};

void TestCliConfig::initTestCase()
{
    // A missing RDX450_CLI fails this test instead of skipping it.
    QVERIFY2(!qEnvironmentVariable("RDX450_CLI").isEmpty(), "RDX450_CLI is not set");
    QVERIFY(m_dir.isValid());
    const Run r = cli({"defaults", "--out", path("defaults.Tqv")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    m_defaults = readAll(path("defaults.Tqv"));
}

void TestCliConfig::defaultsFile()
{
    // 972 bytes is 10 header characters, plus 192 fields of 5 (registers 256 to 447), plus the
    // closing CRLF.
    QCOMPARE(m_defaults.size(), 972);
    QVERIFY(m_defaults.startsWith("RDX450000001500009000001000500"));
    QVERIFY(m_defaults.endsWith("\r\n"));
    // Register 355 is field 99, at offset 10 + 5 × 99 = 505.
    QCOMPARE(m_defaults.mid(10 + 5 * 99, 5), QByteArray("00010")); // register 355
    // Without --out, defaults is a usage error with exit code 2.
    const Run r = cli({"defaults"});
    QCOMPARE(r.exitCode, 2);
}

// A reg of 0 means the factory file is shown unchanged. Each expected line is register, name,
// stored value and shown text, separated by tabs.
void TestCliConfig::show_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("expectedLine");
    QTest::newRow("factory timer") << 0 << QByteArray() << "275\tLoad_Timers_HScroll(9)\t50\t5.0s";
    QTest::newRow("frequency") << 283 << QByteArray("00475") << "283\tGens_LF_HScroll\t475\t47.5Hz";
    QTest::newRow("list") << 309 << QByteArray("00013") << "309\tEdit_Out_Combo(1)\t13\tIn auto mode";
    QTest::newRow("text box") << 276 << QByteArray("40000") << "276\tMagnetic_pickup\t40000\t40000";
    // A field of 00000 for the poles is expected to show as 4.
    QTest::newRow("poles 0") << 277 << QByteArray("00000") << "277\tGenerator\t4\t4";
    QTest::newRow("option") << 326 << QByteArray("00001") << "326\tOption2\t1\tManual mode";
    QTest::newRow("module type") << 355 << QByteArray("00011") << "355\tModule_Option(0)\t1\tAuto Start Module";
    QTest::newRow("check box") << 330 << QByteArray("00004") << "330\thide_Check(1)\t0\tunchecked";
    // 700 lies outside this parameter's range, so show is expected to report the factory value 264
    // instead.
    QTest::newRow("out of range keeps default") << 279 << QByteArray("00700") << "279\tGens_OV_HScroll\t264\t264V";
    QTest::newRow("curve cell") << 384 << QByteArray("00255") << "384\tTempCurve\t250\t25";
    QTest::newRow("address") << 327 << QByteArray("00042") << "327\tSoft_Addr_HScroll(1)\t42\t42";
}

void TestCliConfig::show()
{
    QFETCH(int, reg);
    QFETCH(QByteArray, field);
    QFETCH(QString, expectedLine);
    QByteArray text = m_defaults;
    // For a reg of 0, the factory text is written unchanged.
    if (reg)
        text = withField(text, reg, field.constData());
    QVERIFY(writeAll(path("show.Tqv"), text));
    const Run r = cli({"show", path("show.Tqv")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The line count exceeds the 160 registers because register 330 adds two more check-box lines
    // and register 327 adds a second line for its bars.
    QCOMPARE(lines.size(), 163); // 160 registers, two extra boxes of 330, both bars of 327
    QVERIFY2(lines.contains(expectedLine), qPrintable(r.out.left(400)));
    QVERIFY(lines.first().startsWith(QLatin1String("256\tHScroll3(1)\t")));
    QVERIFY(lines.last().startsWith(QLatin1String("447\tAuxCurve\t")));
}

void TestCliConfig::showChinese()
{
    const Run r = cli({"show", path("defaults.Tqv"), "--lang", "zh"});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY(r.out.contains(QString::fromUtf8("338\tEdit_OilIn_Combo\t8\tPTC\n")));
    QVERIFY(r.out.contains(QString::fromUtf8("307\tCombo3\t0\t无效\n")));
    QVERIFY(r.out.contains(QString::fromUtf8("355\tModule_Option(1)\t1\tRDX450\n")));
}

void TestCliConfig::showRejects_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("wrong signature") << QByteArray("RDX46000") << "Load in the mistake doCument!";
    // An empty text means the test body builds the input itself.
    QTest::newRow("field 70000") << QByteArray() << "outside 0..65535";
}

void TestCliConfig::showRejects()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    if (text.isEmpty())
        text = withField(m_defaults, 300, "70000");
    QVERIFY(writeAll(path("bad.Tqv"), text));
    const Run r = cli({"show", path("bad.Tqv")});
    // A refusal must be the CLI's own non-zero exit code, not -1.
    QVERIFY(r.exitCode != 0);
    QVERIFY(r.exitCode != -1);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
}

void TestCliConfig::resave()
{
    // The input keeps a real change at 283 and adds noise the resave must undo: a value in
    // register 301, two other header characters and no final CRLF. The expected output is the
    // factory file with only 283 changed, so the header, the line end and register 301 all come
    // back as in the factory file.
    QByteArray in = withField(m_defaults, 283, "00475");
    in = withField(in, 301, "12345"); // free register: saved as 0
    in.replace(8, 2, "XY");           // any two characters after RDX45000
    in.chop(2);                       // no line end
    QVERIFY(writeAll(path("in.Tqv"), in));
    const Run r = cli({"resave", path("in.Tqv"), "--out", path("out.Tqv")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QByteArray expected = withField(m_defaults, 283, "00475");
    QCOMPARE(readAll(path("out.Tqv")), expected);

    // When the input file is missing, resave fails and must not leave an output file behind.
    const Run bad = cli({"resave", path("missing.Tqv"), "--out", path("out2.Tqv")});
    QVERIFY(bad.exitCode != 0);
    QVERIFY(!QFile::exists(path("out2.Tqv")));
}

QTEST_GUILESS_MAIN(TestCliConfig)
#include "tst_cli_config.moc"
