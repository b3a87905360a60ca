// Configuration files: the file text, loading it back, and the disk helpers
// that never leave a damaged file.
#include "config/configfile.h"
#include "config/configmodel.h"
#include "config/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace rdx;

namespace {

// Encodes the model with SaveConfigVal1; a failure stops the whole test process with qFatal,
// because every caller needs valid text to compare.
QString fileText(const ConfigModel &m)
{
    QString t;
    if (!m.SaveConfigVal1(t))
        qFatal("configuration does not encode");
    return t;
}

// Register 256 starts after a 10-character header and each register takes 5 characters: register
// 257 at 15, register 447 at 965, ending at 970, the full text length.
QString field(const QString &text, int reg) { return text.mid(10 + 5 * (reg - 256), 5); }

// Works on a copy, since the text is passed by value, and replaces exactly the 5 characters that
// field() reads.
QString withField(QString text, int reg, const QString &value) { return text.replace(10 + 5 * (reg - 256), 5, value); }

// An unopenable file yields an empty array, which differs from any content written before.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Covers the text format, decoding from text, and the disk helpers with their refusals.
class TestConfigFile : public QObject {
    Q_OBJECT
private slots:
    void factoryFileText();
    void roundTripRestoresModel();
    void load_data();
    void load();
    void diskRoundTrip();
    void diskFailuresChangeNothing();
    void loadRefuses_data();
    void loadRefuses();
    void saveRefusesNonRegularTarget();
};

void TestConfigFile::factoryFileText()
{
    ConfigModel m;
    loadFactoryState(m);
    const QString t = fileText(m);
    // 970 characters are the 10-character header plus 192 five-digit fields, registers 256 to 447.
    QCOMPARE(t.size(), 970);
    // The header is RDX45000 followed by two more characters; the load rows show the last two are
    // not checked.
    QVERIFY(t.startsWith(QLatin1String("RDX4500000")));
    QCOMPARE(field(t, 256), QStringLiteral("01500"));
    QCOMPARE(field(t, 257), QStringLiteral("00900"));
    QCOMPARE(field(t, 355), QStringLiteral("00010"));
    QCOMPARE(field(t, 330), QStringLiteral("00002"));
    QCOMPARE(field(t, 327), QStringLiteral("00001"));
    QCOMPARE(field(t, 301), QStringLiteral("00000"));
    QCOMPARE(field(t, 385), QStringLiteral("00210")); // default custom temperature curve, 21 ohms
}

// Every control the file carries, plus the labels that follow them, comes
// back after a save and a load into a model that held something else.
void TestConfigFile::roundTripRestoresModel()
{
    // Changes touch a combo, bars, an option, a check box, a text box and a curve cell, so every
    // kind of control the file carries is covered.
    ConfigModel a;
    loadFactoryState(a);
    QVERIFY(a.setValue(Param::Edit_Aux1_Combo_0, 3));
    QVERIFY(a.setValue(Param::Aux_Sensor_1_HScroll_2, 12));
    QVERIFY(a.setValue(Param::Module_Option_0, 1));
    QVERIFY(a.setValue(Param::hide_Check_2, 1));
    QVERIFY(a.setValue(Param::Option3, 1));
    QVERIFY(a.setValue(Param::Soft_Addr_HScroll_0, 77));
    a.setText(Param::CT_Prinary_Text, QStringLiteral("1200"));
    a.curves().OilCurve.setValue(4, 1, QStringLiteral("650"));
    const QString text = fileText(a);

    ConfigModel b;
    loadFactoryState(b);
    // b starts from the factory state, so any field the load failed to restore would show up when
    // b is encoded again.
    QCOMPARE(b.LoadConfigVal1(text, QStringLiteral("x.Tqv")), ConfigModel::LoadResult::Decoded);
    QCOMPARE(fileText(b), text);
    QCOMPARE(b.labelText("FileLoad_Label"), QStringLiteral("x.Tqv"));
    // Labels are rebuilt by the load: aux kind 3 is fuel level, so bar 2 at 12 reads "12%".
    QCOMPARE(b.labelText("Aux_Sensor_1_Label(11)"), QStringLiteral("12%"));
    QCOMPARE(b.moduleAddress(), 77);
    // hide_Check_2 at 1 makes Gen_OPDis visible, the same rule crankDisconnectRule exercises.
    QVERIFY(b.isVisible(Param::Gen_OPDis));
    QCOMPARE(b.curves().OilCurve.value(4, 1), QStringLiteral("650"));
}

// Rows start from the factory text with register 256 set to 1234; register 256 drives HScroll3(1)
// (factory 1500) and register 279 drives Gens_OV_HScroll (factory 264).
void TestConfigFile::load_data()
{
    ConfigModel m;
    loadFactoryState(m);
    const QString factory = fileText(m);
    QString changed = withField(factory, 256, QStringLiteral("01234"));

    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("fileLabel");
    QTest::addColumn<int>("ratedSpeed"); // HScroll3(1) afterwards
    QTest::addColumn<int>("overVolts");  // Gens_OV_HScroll afterwards

    using R = ConfigModel::LoadResult;
    // A trailing CRLF, as written on disk, is accepted.
    QTest::newRow("with line end") << changed + "\r\n" << int(R::Decoded) << "f.Tqv" << 1234 << 264;
    // Characters 8 and 9 are replaced and the file still decodes.
    QTest::newRow("any two characters after RDX45000")
        << "RDX45000XY" + changed.mid(10) << int(R::Decoded) << "f.Tqv" << 1234 << 264;
    // Every register decodes as 0; bars whose range excludes 0 keep their state.
    QTest::newRow("signature only") << "RDX45000" << int(R::Decoded) << "f.Tqv" << 0 << 264;
    // Only the header and registers 256 and 257 remain; 256 gives 1234, and the missing register
    // 279 decodes as 0, which the over-volts bar cannot take, so it keeps 264.
    QTest::newRow("short text") << changed.left(20) << int(R::Decoded) << "f.Tqv" << 1234 << 264;
    // The signature check is case sensitive: a refused file leaves the label at "Default" and the
    // rated speed at the factory 1500.
    QTest::newRow("lower-case signature")
        << "rdx45000" + changed.mid(8) << int(R::WrongFile) << "Default" << 1500 << 264;
    // Empty text has no signature and is refused the same way.
    QTest::newRow("empty") << QString() << int(R::WrongFile) << "Default" << 1500 << 264;
    // A refused file changes nothing, "File loaded" included.
    QTest::newRow("field 70000 refuses the file")
        << withField(changed, 300, QStringLiteral("70000")) << int(R::FieldOutOfRange) << "Default" << 1500 << 264;
    // Register 447 is the last field; a sign makes the value negative and refuses the whole file.
    QTest::newRow("negative field") << withField(changed, 447, QStringLiteral("-0001")) << int(R::FieldOutOfRange)
                                    << "Default" << 1500 << 264;
    // 1e999 parses to a number far beyond any field range, so it is refused rather than decoded.
    QTest::newRow("field too large for a number refuses the file")
        << withField(changed, 300, QStringLiteral("1e999")) << int(R::FieldOutOfRange) << "Default" << 1500 << 264;
    // Half to even: 300.5 lies between 300 and 301 and goes to the even 300; 301.5 would give 302.
    QTest::newRow("fraction rounds half to even")
        << withField(changed, 279, QStringLiteral("300.5")) << int(R::Decoded) << "f.Tqv" << 1234 << 300;
    // Reading stops at the first letter, so "31x99" is 31.
    QTest::newRow("letters read as the number before them")
        << withField(changed, 279, QStringLiteral("31x99")) << int(R::Decoded) << "f.Tqv" << 1234 << 31;
}

// Each row starts from the factory state and loads under the name f.Tqv; the file label becomes
// that name only when the text is decoded.
void TestConfigFile::load()
{
    QFETCH(QString, text);
    QFETCH(int, result);
    QFETCH(QString, fileLabel);
    QFETCH(int, ratedSpeed);
    QFETCH(int, overVolts);
    ConfigModel m;
    loadFactoryState(m);
    QCOMPARE(int(m.LoadConfigVal1(text, QStringLiteral("f.Tqv"))), result);
    QCOMPARE(m.labelText("FileLoad_Label"), fileLabel);
    QCOMPARE(m.value(Param::HScroll3_1), ratedSpeed);
    QCOMPARE(m.value(Param::Gens_OV_HScroll), overVolts);
}

void TestConfigFile::diskRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file name contains a space, and the label later shows the name without its folder.
    const QString path = dir.filePath(QStringLiteral("unit 1.Tqv"));
    ConfigModel a;
    loadFactoryState(a);
    // The label shows tenths: 475 reads "47.5Hz".
    QVERIFY(a.setValue(Param::Gens_LF_HScroll, 475));
    QCOMPARE(saveConfigFile(a, path).outcome, Outcome::Done);
    const QByteArray bytes = readAll(path);
    // 970 characters of text plus CRLF make 972 bytes, written as Latin-1.
    QCOMPARE(bytes.size(), 972);
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(QString::fromLatin1(bytes.left(970)), fileText(a));

    ConfigModel b;
    loadFactoryState(b);
    QCOMPARE(loadConfigFile(b, path), Outcome::Done);
    QCOMPARE(b.labelText("FileLoad_Label"), QStringLiteral("unit 1.Tqv"));
    QCOMPARE(b.labelText("Gens_LF_Label"), QStringLiteral("47.5Hz"));
    QCOMPARE(fileText(b), fileText(a));
}

void TestConfigFile::diskFailuresChangeNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ConfigModel m;
    loadFactoryState(m);
    const QString before = fileText(m);

    // A file that cannot be read.
    QCOMPARE(loadConfigFile(m, dir.filePath(QStringLiteral("missing.Tqv"))), Outcome::FileUnreadable);
    // A failed read sets no file label and leaves every value as it was.
    QCOMPARE(m.labelText("FileLoad_Label"), QStringLiteral("Default"));
    QCOMPARE(fileText(m), before);

    // A folder that does not exist.
    QCOMPARE(saveConfigFile(m, dir.filePath(QStringLiteral("no/such/folder/a.Tqv"))).outcome, Outcome::WriteFailed);

    // A configuration that cannot be encoded leaves the existing file whole.
    const QString path = dir.filePath(QStringLiteral("keep.Tqv"));
    // A good file is written first, so the refused save below has something to leave whole.
    QCOMPARE(saveConfigFile(m, path).outcome, Outcome::Done);
    const QByteArray good = readAll(path);
    // Letters in a numeric box make encoding fail with NotANumber before anything is written; the
    // byte comparison below shows the earlier file untouched.
    m.setText(Param::Magnetic_pickup, QStringLiteral("abc"));
    QCOMPARE(saveConfigFile(m, path).outcome, Outcome::NotANumber);
    QCOMPARE(readAll(path), good);
}

// kind is either an absolute path used as it stands or a name inside the test's temporary folder,
// prepared by loadRefuses.
void TestConfigFile::loadRefuses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("reason");
    QTest::newRow("character device") << "/dev/zero" << int(Outcome::NotRegularFile);
    QTest::newRow("FIFO (would block)") << "fifo" << int(Outcome::NotRegularFile);
    QTest::newRow("folder") << "folder" << int(Outcome::NotRegularFile);
    // Valid text padded with spaces to one byte past MaxConfigFileSize, so only the size can
    // refuse it.
    QTest::newRow("one byte over the limit") << "large" << int(Outcome::FileTooLarge);
    QTest::newRow("missing") << "missing" << int(Outcome::FileUnreadable);
}

// Only a regular file of at most 64 KB is read: a device or a huge file
// could take all memory, a FIFO would block for ever. Nothing changes.
void TestConfigFile::loadRefuses()
{
    QFETCH(QString, kind);
    QFETCH(int, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Only the device row starts with '/'; every other kind lives in the temporary folder.
    QString path = kind.startsWith('/') ? kind : dir.filePath(kind);
    // mkfifo makes a named pipe readable and writable by the owner; opening it for reading would
    // wait for a writer that never comes.
    if (kind == "fifo")
        QCOMPARE(::mkfifo(qPrintable(path), 0600), 0);
    if (kind == "folder")
        QVERIFY(QDir().mkpath(path));
    if (kind == "large") {
        ConfigModel m;
        loadFactoryState(m);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // leftJustified pads to exactly MaxConfigFileSize + 1 bytes.
        f.write(fileText(m).toLatin1().leftJustified(MaxConfigFileSize + 1, ' '));
    }
    ConfigModel m;
    loadFactoryState(m);
    const QString before = fileText(m);
    // Each refusal keeps both the encoded text and the "Default" label.
    QCOMPARE(int(loadConfigFile(m, path)), reason);
    QCOMPARE(fileText(m), before);
    QCOMPARE(m.labelText("FileLoad_Label"), QStringLiteral("Default"));
}

// Saving over something that is not a regular file (a device node, a FIFO)
// is refused: the atomic replace would turn it into a plain file.
void TestConfigFile::saveRefusesNonRegularTarget()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath("fifo");
    QCOMPARE(::mkfifo(qPrintable(fifo), 0600), 0);
    ConfigModel m;
    loadFactoryState(m);
    // The refusal is returned before any write, and stat confirms the path is still a FIFO
    // afterwards.
    QCOMPARE(saveConfigFile(m, fifo).outcome, Outcome::NotRegularFile);
    // Zero-initialised, so st holds no stray bits if stat fails.
    struct stat st { };
    QCOMPARE(::stat(qPrintable(fifo), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    // A regular file is still replaced.
    const QString file = dir.filePath("a.Tqv");
    // 972 bytes: the 970-character text plus CRLF.
    QCOMPARE(saveConfigFile(m, file).outcome, Outcome::Done);
    QCOMPARE(QFileInfo(file).size(), 972);
}

QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"
