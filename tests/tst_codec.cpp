// The configuration image codec: decoding an image into the controls with
// the rules of the composed registers, and the register writer's list.
#include "config/configmodel.h"
#include "config/paramtable.h"
#include "config/session.h"
#include "support/paramnames.h"

#include <QSignalSpy>
#include <QtTest>

using namespace rdx;
using rdx::test::paramNamed;

namespace {

// The image the model encodes to, laid out like a read answer.
QByteArray imageOf(const ConfigModel &m)
{
    // The buffer holds three leading bytes and then 192 registers of two bytes each, 3 + 2 × 192 =
    // 389, so the register data starts at index 3 and ends at index 388.
    QByteArray img(389, '\0');
    img[0] = 1;
    img[1] = 3;
    img[2] = char(200);
    // Registers 256 to 447 are stored high byte first: register 256 + k takes bytes 3 + 2k and 4 +
    // 2k, so register 447 (k = 191) fills bytes 385 and 386 and the last two bytes stay zero.
    for (int k = 0; k < 192; ++k) {
        qint64 v = 0;
        // qFatal ends the whole run, so a register the model cannot encode stops every case
        // instead of leaving a zero in the image.
        if (!m.encodeRegister(256 + k, v))
            qFatal("register %d does not encode", 256 + k);
        img[3 + 2 * k] = char((v >> 8) & 0xff);
        img[4 + 2 * k] = char(v & 0xff);
    }
    return img;
}

// Overwrites one register of an image laid out as imageOf lays it out, keeping only the low 16
// bits of value: 40000 is stored as 0x9C, 0x40, and 0xffff and 65535 give the same two bytes. reg
// is expected to lie in 256..447.
void put(QByteArray &img, int reg, int value)
{
    img[3 + 2 * (reg - 256)] = char((value >> 8) & 0xff);
    img[4 + 2 * (reg - 256)] = char(value & 0xff);
}

// The saved configuration text serves as a snapshot of every control, so two model states can be
// compared as one string; a model that refuses to save ends the run.
QString fileText(const ConfigModel &m)
{
    QString t;
    if (!m.SaveConfigVal1(t))
        qFatal("configuration does not encode");
    return t;
}

} // namespace

// Each slot builds its own ConfigModel from the factory state, so no case depends on another; each
// _data slot supplies the rows for the slot of the same name.
class TestCodec : public QObject {
    Q_OBJECT
private slots:
    void decodeSingleRegister_data();
    void decodeSingleRegister();
    void decodeModuleType_data();
    void decodeModuleType();
    void decodeCrankDisconnect_data();
    void decodeCrankDisconnect();
    void freeRegistersChangeNothing();
    void curvesFollowSenderTypes();
    void curveResistanceConversions();
    void kindDecodedBeforeItsDependants();
    void moduleAddressFromImage();
    void writerList_data();
    void writerList();
    void writerListUnselectedList();
    void writerListStopsAtNonNumber();
};

// A control is first put in a known state different from the default, then
// one register of the factory image is changed and decoded.
void TestCodec::decodeSingleRegister_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("before"); // text for boxes, value otherwise; empty: factory state
    // reg is a register number in 256..447 and regValue the 16-bit value put there; every other
    // register keeps its factory encoding.
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("regValue");
    QTest::addColumn<QString>("expected");

    // With 8 poles set first, a decoded 0 must show 4 and 70 must leave 8, so a decode that
    // ignores the register fails both rows.
    QTest::newRow("poles 0 shows 4") << "Generator"
                                     << "8" << 277 << 0 << "4";
    QTest::newRow("poles 6") << "Generator"
                             << "8" << 277 << 6 << "6";
    QTest::newRow("poles beyond spin range") << "Generator"
                                             << "8" << 277 << 70 << "8";
    // The factory state shows 264; values 29, 700 and 40000 leave it, while 620 is taken, so the
    // accepted range lies between these bounds.
    QTest::newRow("OV above 32767 unchanged") << "Gens_OV_HScroll"
                                              << "" << 279 << 40000 << "264";
    QTest::newRow("OV above range unchanged") << "Gens_OV_HScroll"
                                              << "" << 279 << 700 << "264";
    QTest::newRow("OV in range") << "Gens_OV_HScroll"
                                 << "" << 279 << 620 << "620";
    QTest::newRow("OV below range unchanged") << "Gens_OV_HScroll"
                                              << "" << 279 << 29 << "264";
    QTest::newRow("text box takes any value") << "Magnetic_pickup"
                                              << "" << 276 << 40000 << "40000";
    // Option2 is set first; 3 leaves it set, 2 selects Option3 and 0 clears Option2.
    QTest::newRow("power-on mode 3 unchanged") << "Option2"
                                               << "1" << 326 << 3 << "1";
    QTest::newRow("power-on mode 2") << "Option3"
                                     << "" << 326 << 2 << "1";
    QTest::newRow("power-on mode 0 clears others") << "Option2"
                                                   << "1" << 326 << 0 << "0";
    QTest::newRow("fuel sender 4 is first Reserved") << "Edit_BA1In_Combo"
                                                     << "" << 339 << 4 << "4";
    // A fuel sender value past the list leaves the factory selection, which this row expects to be
    // 3.
    QTest::newRow("fuel sender 6 beyond list") << "Edit_BA1In_Combo"
                                               << "" << 339 << 6 << "3";
    // 65535 read as a signed 16-bit number is negative, and the row expects Combo3 to keep the 2
    // set before.
    QTest::newRow("list index above 32767") << "Combo3"
                                            << "2" << 307 << 65535 << "2";
    QTest::newRow("check box") << "Check1"
                               << "" << 324 << 1 << "1";
    // A check box takes 0 or 1; 2 leaves the factory state unchecked.
    QTest::newRow("check box 2 refused") << "Check1"
                                         << "" << 324 << 2 << "0";
}

void TestCodec::decodeSingleRegister()
{
    QFETCH(QString, control);
    QFETCH(QString, before);
    QFETCH(int, reg);
    QFETCH(int, regValue);
    QFETCH(QString, expected);

    ConfigModel m;
    loadFactoryState(m);
    // The image is taken before the control is moved to before, so the image still carries the
    // factory values and only reg differs from them; a decode that ignores reg leaves before
    // showing.
    QByteArray img = imageOf(m);
    if (!before.isEmpty()) {
        // The Generator row sets the number through Param::UpDown1 and the text of the Generator
        // control directly; the other controls take the number by setValue.
        if (control == QLatin1String("Generator")) {
            QVERIFY(m.setValue(Param::UpDown1, before.toInt()));
            m.setText(paramNamed(control), before);
        } else {
            QVERIFY(m.setValue(paramNamed(control), before.toInt()));
        }
    }
    put(img, reg, regValue);
    m.EditConfig_Value(img);
    // Text boxes are compared by their text and every other control by its value written as a
    // decimal string, so one expected column serves both kinds.
    const bool isText = paramDef(paramNamed(control)).kind == ControlKind::TextBox;
    QCOMPARE(isText ? m.text(paramNamed(control)) : QString::number(m.value(paramNamed(control))), expected);
}

void TestCodec::decodeModuleType_data()
{
    // In these rows autoStart is true exactly where the low byte of the value is odd: 11, 1 and
    // 0x15 = 21.
    QTest::addColumn<int>("regValue");
    QTest::addColumn<bool>("autoStart");
    QTest::newRow("11") << 11 << true;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("10") << 10 << false;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("high byte ignored") << 0x0b00 << false; // 2816, low byte 0
    QTest::newRow("low byte 0x15") << 0x0015 << true;
}

void TestCodec::decodeModuleType()
{
    QFETCH(int, regValue);
    QFETCH(bool, autoStart);
    ConfigModel m;
    loadFactoryState(m);
    QByteArray img = imageOf(m);
    // Start from the opposite selection so that a decode that does nothing fails.
    QVERIFY(m.setValue(autoStart ? Param::Module_Option_1 : Param::Module_Option_0, 1));
    // Register 355 holds the module type.
    put(img, 355, regValue);
    m.EditConfig_Value(img);
    QCOMPARE(m.value(Param::Module_Option_0), autoStart ? 1 : 0);
    QCOMPARE(m.value(Param::Module_Option_1), autoStart ? 0 : 1);
    qint64 code = 0;
    QVERIFY(m.encodeRegister(355, code));
    // Encoding gives 11 or 10 whatever code was read, so 1 or 0x0015 decode to automatic start but
    // are written back as 11.
    QCOMPARE(code, autoStart ? 11 : 10);
}

void TestCodec::decodeCrankDisconnect_data()
{
    // before is a crank code decoded first; regValue is decoded over it.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("regValue");
    QTest::addColumn<int>("expected");
    QTest::newRow("1 over pickup only") << 0 << 1 << 1;
    QTest::newRow("4 over pickup only") << 0 << 4 << 4;
    QTest::newRow("2 over all three") << 5 << 2 << 2;
    QTest::newRow("0 over frequency only") << 1 << 0 << 0;
    QTest::newRow("3 over frequency and oil") << 4 << 3 << 3;
    QTest::newRow("6 unchanged") << 3 << 6 << 3;
    QTest::newRow("65535 unchanged") << 4 << 65535 << 4;
}

void TestCodec::decodeCrankDisconnect()
{
    QFETCH(int, before);
    QFETCH(int, regValue);
    QFETCH(int, expected);
    // Row n of this table gives the three boxes for crank code n: code 3 gives {0, 1, 1}, boxes 1
    // and 2 checked. Codes 6 and above have no row, and expected is always a code in 0..5.
    static const int boxes[6][3] = {{0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};

    ConfigModel m;
    loadFactoryState(m);
    QByteArray img = imageOf(m);
    // The first decode sets a known code, so a value the second decode refuses shows up as before
    // left in place.
    put(img, 330, before);
    m.EditConfig_Value(img);
    QCOMPARE(m.crankDisconnectCode(), before);
    put(img, 330, regValue);
    m.EditConfig_Value(img);
    QCOMPARE(m.crankDisconnectCode(), expected);
    // Each name here is the widget whose visibility follows the check box of the same index.
    static const char *const rows[3] = {"Gen_FDis", "Gen_MagDis_label", "Label2(70)"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(m.value(paramNamed(QStringLiteral("hide_Check(%1)").arg(i))), boxes[expected][i]);
        QCOMPARE(m.isVisible(rows[i]), boxes[expected][i] == 1);
    }
}

void TestCodec::freeRegistersChangeNothing()
{
    ConfigModel m;
    loadFactoryState(m);
    // An auxiliary sensor kind is chosen first so that the image carries a non-factory state for
    // the free registers to disturb.
    QVERIFY(m.setValue(Param::Edit_Aux1_Combo_0, 2)); // a state where many rules could fire
    QByteArray img = imageOf(m);
    const QString before = fileText(m);
    int freeCount = 0;
    // Every free register gets 0xffff, the value most likely to trip a range rule if any decode
    // step read it.
    for (int reg = 256; reg <= 447; ++reg)
        if (isFreeRegister(reg)) {
            put(img, reg, 0xffff);
            ++freeCount;
        }
    // 32 of the 192 registers are free, so 160 carry parameters.
    QCOMPARE(freeCount, 32);
    QVERIFY(isFreeRegister(301) && isFreeRegister(335) && isFreeRegister(340) && isFreeRegister(383));
    QVERIFY(!isFreeRegister(355) && !isFreeRegister(336));
    m.EditConfig_Value(img);
    // The saved text compares every control at once, so any change made by a free register shows
    // here.
    QCOMPARE(fileText(m), before);
}

void TestCodec::curvesFollowSenderTypes()
{
    ConfigModel m;
    loadFactoryState(m);
    QByteArray img = imageOf(m);
    // Registers 384 to 447 hold the four sender curves; each is filled with 1000 + reg so every
    // point can be traced back to its register.
    for (int reg = 384; reg <= 447; ++reg)
        put(img, reg, 1000 + reg);
    // The temperature sender is in use while oil and fuel are not, so only the temperature curve
    // should take its points.
    put(img, 337, 2); // temperature sender in use
    put(img, 338, 0); // oil pressure not used
    put(img, 339, 0); // fuel level not used ...
    put(img, 356, 1); // ... while the auxiliary sensor is used
    put(img, 357, 1);
    m.EditConfig_Value(img);

    const SenderCurves &c = m.curves();
    for (int p = 0; p < 8; ++p) {
        // Resistances are stored in tenths and shown as whole numbers: point 0 reads register 384,
        // which holds 1384, shown as 138.
        QCOMPARE(c.TempCurve.ohms(p, 1), QString::number((1000 + 384 + p) / 10));
        // Curve values are shown as stored: point 0 reads register 392, which holds 1392.
        QCOMPARE(c.TempCurve.value(p, 1), QString::number(1000 + 392 + p));
        QCOMPARE(c.OilCurve.ohms(p, 1), QStringLiteral("0"));
        QCOMPARE(c.OilCurve.value(p, 1), QStringLiteral("0"));
        QCOMPARE(c.FuelCurve.ohms(p, 1), QStringLiteral("0"));
        QCOMPARE(c.FuelCurve.value(p, 1), QStringLiteral("0"));
        // Although the auxiliary sensor is in use, its curve stays at 0 while register 339 says
        // the fuel sender is not used.
        QCOMPARE(c.AuxCurve.ohms(p, 1), QStringLiteral("0"));
        QCOMPARE(c.AuxCurve.value(p, 1), QStringLiteral("0"));
    }

    put(img, 339, 1); // fuel level in use: the auxiliary curve decodes too
    m.EditConfig_Value(img);
    // The auxiliary curve reads resistances from 432 and values from 440: point 3 reads 435, which
    // holds 1435, shown as 143, and value 7 reads 447.
    QCOMPARE(m.curves().AuxCurve.ohms(3, 1), QString::number((1000 + 435) / 10));
    QCOMPARE(m.curves().AuxCurve.value(7, 1), QString::number(1000 + 447));
}

void TestCodec::curveResistanceConversions()
{
    ConfigModel m;
    loadFactoryState(m);
    QByteArray img = imageOf(m);
    put(img, 384, 255);
    // 60000 is above 32767 and still decodes as a positive number of tenths, shown as 6000.
    put(img, 385, 60000);
    m.EditConfig_Value(img);
    // 255 tenths is shown as 25, with the tenth dropped.
    QCOMPARE(m.curves().TempCurve.ohms(0, 1), QStringLiteral("25"));
    QCOMPARE(m.curves().TempCurve.ohms(1, 1), QStringLiteral("6000"));

    // Typed resistances are turned back into tenths: 25.5 gives 255, and 2.45 gives 24.5 tenths,
    // which becomes 24.
    m.curves().TempCurve.setOhms(0, 1, QStringLiteral("25.5"));
    m.curves().TempCurve.setOhms(2, 1, QStringLiteral("2.45"));
    qint64 v = 0;
    QVERIFY(m.encodeRegister(384, v));
    QCOMPARE(v, qint64(255));
    QVERIFY(m.encodeRegister(385, v));
    QCOMPARE(v, qint64(60000));
    QVERIFY(m.encodeRegister(386, v));
    QCOMPARE(v, qint64(24)); // 24.5 -> even neighbour
}

// The kind (356) comes before its sender type, thresholds and curves, so the
// values of the image replace the resets the kind makes.
void TestCodec::kindDecodedBeforeItsDependants()
{
    ConfigModel m;
    loadFactoryState(m);
    QByteArray img = imageOf(m);
    // Register 356 is the auxiliary sensor kind; 357, 358, 361 and 440 are values that the kind
    // resets when it changes.
    put(img, 356, 2);
    put(img, 357, 6);
    put(img, 358, 500);
    put(img, 361, 20);
    put(img, 440, 777);
    m.EditConfig_Value(img);
    QCOMPARE(m.value(Param::Edit_Aux1_Combo_0), 2);
    QCOMPARE(m.value(Param::Edit_Aux1_Combo_1), 6);
    QCOMPARE(m.value(Param::Aux_Sensor_1_HScroll_0), 500);
    // The label beside the first threshold bar follows the decoded value, with its unit appended.
    QCOMPARE(m.labelText("Aux_Sensor_1_Label(1)"), QStringLiteral("500kPa"));
    QCOMPARE(m.value(Param::Aux_Sensor_1_HScroll_3), 20);
    QCOMPARE(m.curves().AuxCurve.value(0, 1), QStringLiteral("777"));
    // The threshold bar is enabled after the decode.
    QVERIFY(m.isEnabled(Param::Aux_Sensor_1_HScroll_0));
}

void TestCodec::moduleAddressFromImage()
{
    ConfigModel m;
    loadFactoryState(m);
    // The spy is created after the factory state is loaded, so it counts only what the decode
    // emits.
    QSignalSpy spy(&m, &ConfigModel::moduleAddressChanged);
    QByteArray img = imageOf(m);
    put(img, 327, 17);
    m.EditConfig_Value(img);
    QCOMPARE(m.moduleAddress(), 17);
    // The decode emits the change of address once, carrying the new address.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 17);
    QCOMPARE(m.value(Param::Soft_Addr_HScroll_1), 17);
    QCOMPARE(m.text(Param::Soft_ADDR_TextBox), QStringLiteral("17"));
    QCOMPARE(m.labelText("Soft_ADDR_Label(0)"), QStringLiteral("17"));

    // The setting bar is what 327 encodes.
    QVERIFY(m.setValue(Param::Soft_Addr_HScroll_1, 30));
    qint64 v = 0;
    QVERIFY(m.encodeRegister(327, v));
    QCOMPARE(v, qint64(30));
    QCOMPARE(m.moduleAddress(), 17);
}

void TestCodec::writerList_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("count");
    // Levels 4 and 5 add register 355 to the 159 written at every level: the 160 registers that
    // are not free.
    for (int level = 0; level <= 5; ++level)
        QTest::addRow("level %d", level) << level << (level >= 4 ? 160 : 159);
}

void TestCodec::writerList()
{
    QFETCH(int, level);
    QFETCH(int, count);
    ConfigModel m;
    loadFactoryState(m);
    QList<ConfigModel::RegisterValue> list;
    QVERIFY(m.writerList(level, list));
    QCOMPARE(list.size(), count);
    // Starting at 255 makes 256 the lowest register accepted, and the strict order check also
    // rules out duplicates.
    int previous = 255;
    bool has355 = false;
    for (const auto &rv : list) {
        QVERIFY2(rv.reg > previous, qPrintable(QString::number(rv.reg)));
        QVERIFY(!isFreeRegister(rv.reg));
        previous = rv.reg;
        if (rv.reg == 355) {
            has355 = true;
            // Register 355 is listed with value 0, not with what encodeRegister gives for it.
            QCOMPARE(rv.value, qint64(0));
        } else {
            qint64 v = 0;
            QVERIFY(m.encodeRegister(rv.reg, v));
            QCOMPARE(rv.value, v);
        }
    }
    QCOMPARE(has355, level >= 4);
    QCOMPARE(list.first().reg, 256);
    QCOMPARE(list.last().reg, 447);
    // In the factory state register 256 is written as 1500.
    QCOMPARE(list.first().value, qint64(1500));
}

void TestCodec::writerListUnselectedList()
{
    ConfigModel m;
    loadFactoryState(m);
    // -1 stands for a list with nothing selected.
    QVERIFY(m.setValue(Param::Combo3, -1));
    QList<ConfigModel::RegisterValue> list;
    QVERIFY(m.writerList(3, list));
    const auto it = std::find_if(list.cbegin(), list.cend(), [](const auto &rv) { return rv.reg == 307; });
    QVERIFY(it != list.cend());
    // The writer list carries the -1 as it is in register 307.
    QCOMPARE(it->value, qint64(-1));
    // A file cannot carry it: the save refuses instead of shifting every later field.
    QString text;
    QVERIFY(!m.SaveConfigVal1(text));
}

void TestCodec::writerListStopsAtNonNumber()
{
    ConfigModel m;
    loadFactoryState(m);
    // CT_Prinary_Text feeds register 302, and 12abc is not a number.
    m.setText(Param::CT_Prinary_Text, QStringLiteral("12abc"));
    QList<ConfigModel::RegisterValue> list;
    // The list is false but not empty: it keeps each register written before the one that failed.
    QVERIFY(!m.writerList(3, list));
    QVERIFY(!list.isEmpty());
    // Register 301 is free, so 300 is the last register listed before 302.
    QCOMPARE(list.last().reg, 300); // everything before 302, nothing after
    m.setText(Param::CT_Prinary_Text, QStringLiteral(" 12.5 "));
    QVERIFY(m.writerList(3, list));
    qint64 v = 0;
    QVERIFY(m.encodeRegister(302, v));
    // The spaces are accepted and 12.5 is written to register 302 as 12.
    QCOMPARE(v, qint64(12));
}

QTEST_GUILESS_MAIN(TestCodec)
#include "tst_codec.moc"
