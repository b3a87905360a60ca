// Change behaviour of the configuration model: the module address controls,
// the text boxes with spin buttons, the overcurrent label, the crank
// disconnect boxes, the auxiliary sensor kind, the module-type options and
// the factory state; a clone of a model.
#include "config/configmodel.h"
#include "config/session.h"
#include "support/paramnames.h"

#include <QSignalSpy>
#include <QtTest>

using namespace rdx;
using rdx::test::paramNamed;

// Each test builds its own ConfigModel, most after loadFactoryState, drives it with setValue,
// setText, leaveTextBox and stepSpin as the editor would, and reads values, texts, ranges, labels
// and visibility back; names in data rows become Param through paramNamed.
class TestConfigModel : public QObject {
    Q_OBJECT
private slots:
    void addressCurrentBarDrivesEverything();
    void addressSettingBarAlone();
    void addressSpinAndBox();
    void leaveTextBox_data();
    void leaveTextBox();
    void ctPrimaryLimitsFullLoad();
    void codeTextDoesNotMoveSpins();
    void spinRangeDiffersFromTypedBound();
    void spinStepsShownNumber_data();
    void spinStepsShownNumber();
    void overcurrentLabelColour();
    void overcurrentLabelFollowsFullLoadBox();
    void crankDisconnectRule_data();
    void crankDisconnectRule();
    void auxKind_data();
    void auxKind();
    void auxKindNotUsedValueLabels();
    void auxKindRestoresDefaultCurves();
    void moduleOptionClickFromCode();
    void factoryState();
    void voltageMaximaBeforeAndAfterWindowLoad();
    void cloneHoldsTheSameState();
};

// Address bar 0 is the one that drives the second bar, the spin, the box, both labels and the
// module address, announcing the change once.
void TestConfigModel::addressCurrentBarDrivesEverything()
{
    ConfigModel m;
    loadFactoryState(m);
    QSignalSpy spy(&m, &ConfigModel::moduleAddressChanged);
    QVERIFY(m.setValue(Param::Soft_Addr_HScroll_0, 9));
    QCOMPARE(m.value(Param::Soft_Addr_HScroll_1), 9);
    QCOMPARE(m.value(Param::Soft_ADDR_UpDown), 9);
    QCOMPARE(m.text(Param::Soft_ADDR_TextBox), QStringLiteral("9"));
    QCOMPARE(m.labelText("Soft_ADDR_Label(0)"), QStringLiteral("9"));
    QCOMPARE(m.labelText("Soft_ADDR_Label(1)"), QStringLiteral("9"));
    QCOMPARE(m.moduleAddress(), 9);
    QCOMPARE(spy.count(), 1);
    // 255 lies past the range (the box clamps 300 to 254), so setValue returns false and the
    // address stays 9.
    QVERIFY(!m.setValue(Param::Soft_Addr_HScroll_0, 255));
    QCOMPARE(m.moduleAddress(), 9);
}

// Bar 1 moves only its own label: bar 0, the box and the address keep the factory 1 and no address
// signal is sent.
void TestConfigModel::addressSettingBarAlone()
{
    ConfigModel m;
    loadFactoryState(m);
    QSignalSpy spy(&m, &ConfigModel::moduleAddressChanged);
    QVERIFY(m.setValue(Param::Soft_Addr_HScroll_1, 40));
    QCOMPARE(m.labelText("Soft_ADDR_Label(1)"), QStringLiteral("40"));
    QCOMPARE(m.value(Param::Soft_Addr_HScroll_0), 1);
    QCOMPARE(m.text(Param::Soft_ADDR_TextBox), QStringLiteral("1"));
    QCOMPARE(m.moduleAddress(), 1);
    QCOMPARE(spy.count(), 0);
}

void TestConfigModel::addressSpinAndBox()
{
    ConfigModel m;
    loadFactoryState(m);
    // One step up from the factory address 1 gives 2 and moves the bar and the address too.
    m.stepSpin(Param::Soft_ADDR_UpDown, +1);
    QCOMPARE(m.value(Param::Soft_Addr_HScroll_0), 2);
    QCOMPARE(m.moduleAddress(), 2);

    // Leaving the box clamps 300 to 254 and pushes it to both bars and the address.
    m.setText(Param::Soft_ADDR_TextBox, QStringLiteral("300"));
    m.leaveTextBox(Param::Soft_ADDR_TextBox);
    QCOMPARE(m.text(Param::Soft_ADDR_TextBox), QStringLiteral("254"));
    QCOMPARE(m.value(Param::Soft_Addr_HScroll_0), 254);
    QCOMPARE(m.value(Param::Soft_Addr_HScroll_1), 254);
    QCOMPARE(m.moduleAddress(), 254);
}

// typed is what lands in the box and expectedText what it holds after leaving; expectedSpin -1
// means the spin keeps its value. The bounds seen here: CT 5 to 6000, poles 2 to 64, pickup up to
// 500, starts 1 to 9.
void TestConfigModel::leaveTextBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<int>("expectedSpin"); // -1: the spin keeps its value

    // The box keeps 12.5 while the spin gets 12, the even neighbour of 12.5.
    QTest::newRow("CT fraction kept, spin rounded") << "CT_Prinary_Text"
                                                    << "12.5"
                                                    << "12.5"
                                                    << "CT_Prinary_UpDown" << 12;
    // 13.5 lies between 13 and 14 and goes to the even 14.
    QTest::newRow("CT half to even up") << "CT_Prinary_Text"
                                        << "13.5"
                                        << "13.5"
                                        << "CT_Prinary_UpDown" << 14;
    // Only the leading number is read; the letters are dropped from the box.
    QTest::newRow("CT trailing letters") << "CT_Prinary_Text"
                                         << "12abc"
                                         << "12"
                                         << "CT_Prinary_UpDown" << 12;
    QTest::newRow("CT below 5") << "CT_Prinary_Text"
                                << "3"
                                << "5"
                                << "CT_Prinary_UpDown" << 5;
    QTest::newRow("CT above spin max") << "CT_Prinary_Text"
                                       << "7000"
                                       << "6000"
                                       << "CT_Prinary_UpDown" << 6000;
    // No leading number counts as below the range and gives the lower bound 5.
    QTest::newRow("CT no number") << "CT_Prinary_Text"
                                  << "abc"
                                  << "5"
                                  << "CT_Prinary_UpDown" << 5;
    // Leaving the poles box never moves its spin: odd counts and fractions stay in the box alone.
    QTest::newRow("poles odd stays") << "Generator"
                                     << "5"
                                     << "5"
                                     << "UpDown1" << -1;
    // The box is rewritten from the number read, so the trailing zero goes.
    QTest::newRow("poles trailing zero") << "Generator"
                                         << "4.50"
                                         << "4.5"
                                         << "UpDown1" << -1;
    QTest::newRow("poles above 64") << "Generator"
                                    << "70"
                                    << "64"
                                    << "UpDown1" << -1;
    // The leading space is skipped; 1 is raised to 2.
    QTest::newRow("poles below 2") << "Generator"
                                   << " 1"
                                   << "2"
                                   << "UpDown1" << -1;
    // 400 is past the spin's 300 but within the typed bound of 500, so the box keeps it.
    QTest::newRow("pickup above spin, below typed bound") << "Magnetic_pickup"
                                                          << "400"
                                                          << "400"
                                                          << "UpDown3" << -1;
    QTest::newRow("pickup above 500") << "Magnetic_pickup"
                                      << "600"
                                      << "500"
                                      << "UpDown3" << -1;
    QTest::newRow("starts above 9") << "StartNum_Text"
                                    << "10"
                                    << "9"
                                    << "UpDown2" << -1;
    QTest::newRow("starts below 1") << "StartNum_Text"
                                    << "0"
                                    << "1"
                                    << "UpDown2" << -1;
    // Here the box as well as the spin is rounded: 12.5 gives 12 in both.
    QTest::newRow("address half to even") << "Soft_ADDR_TextBox"
                                          << " 12.5"
                                          << "12"
                                          << "Soft_ADDR_UpDown" << 12;
}

// Each row starts from the factory state; the spin's value before the edit is the reference for
// rows that expect it to stay.
void TestConfigModel::leaveTextBox()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, expectedText);
    QFETCH(QString, spin);
    QFETCH(int, expectedSpin);
    ConfigModel m;
    loadFactoryState(m);
    const int spinBefore = m.value(paramNamed(spin));
    m.setText(paramNamed(box), typed);
    m.leaveTextBox(paramNamed(box));
    QCOMPARE(m.text(paramNamed(box)), expectedText);
    QCOMPARE(m.value(paramNamed(spin)), expectedSpin < 0 ? spinBefore : expectedSpin);
}

// The CT primary sets the maximum of the full-load spin: 6000 in the factory state, 200 once the
// CT box is left at 200.
void TestConfigModel::ctPrimaryLimitsFullLoad()
{
    ConfigModel m;
    loadFactoryState(m);
    QCOMPARE(m.maximum(Param::Gen_FullLoad_UpDown), 6000);
    m.setText(Param::CT_Prinary_Text, QStringLiteral("200"));
    m.leaveTextBox(Param::CT_Prinary_Text);
    QCOMPARE(m.maximum(Param::Gen_FullLoad_UpDown), 200);
    // Lowering the CT below the rating leaves the rating's box until it is left.
    QCOMPARE(m.text(Param::Gen_FullLoad_Text), QStringLiteral("500"));

    // Leaving the box clamps 7000 to the new maximum 200 and 3 up to the lower bound 5, moving the
    // spin each time.
    m.setText(Param::Gen_FullLoad_Text, QStringLiteral("7000"));
    m.leaveTextBox(Param::Gen_FullLoad_Text);
    QCOMPARE(m.text(Param::Gen_FullLoad_Text), QStringLiteral("200"));
    QCOMPARE(m.value(Param::Gen_FullLoad_UpDown), 200);
    m.setText(Param::Gen_FullLoad_Text, QStringLiteral("3"));
    m.leaveTextBox(Param::Gen_FullLoad_Text);
    QCOMPARE(m.text(Param::Gen_FullLoad_Text), QStringLiteral("5"));
    QCOMPARE(m.value(Param::Gen_FullLoad_UpDown), 5);

    // The spin buttons of the CT move the limit too.
    m.stepSpin(Param::CT_Prinary_UpDown, -1);
    // The spin steps the CT from 200 to 199, and the full-load maximum follows.
    QCOMPARE(m.text(Param::CT_Prinary_Text), QStringLiteral("199"));
    QCOMPARE(m.maximum(Param::Gen_FullLoad_UpDown), 199);
}

void TestConfigModel::codeTextDoesNotMoveSpins()
{
    ConfigModel m;
    loadFactoryState(m);
    // Text set from code changes neither the spin (it stays at 500) nor the full-load maximum, so
    // 3000 passes when the full-load box is left.
    m.setText(Param::CT_Prinary_Text, QStringLiteral("100"));
    QCOMPARE(m.value(Param::CT_Prinary_UpDown), 500);
    QCOMPARE(m.maximum(Param::Gen_FullLoad_UpDown), 6000);
    m.setText(Param::Gen_FullLoad_Text, QStringLiteral("3000"));
    m.leaveTextBox(Param::Gen_FullLoad_Text);
    QCOMPARE(m.text(Param::Gen_FullLoad_Text), QStringLiteral("3000"));
}

// The pickup spin stops at 300 while typing allows 500; the starts spin reaches 10 while typing is
// held to 9; the poles spin steps by 2.
void TestConfigModel::spinRangeDiffersFromTypedBound()
{
    ConfigModel m;
    loadFactoryState(m);
    m.setText(Param::Magnetic_pickup, QStringLiteral("299"));
    m.stepSpin(Param::UpDown3, +1);
    QCOMPARE(m.text(Param::Magnetic_pickup), QStringLiteral("300"));
    // A second step up at 300 leaves both the spin and the box at 300.
    m.stepSpin(Param::UpDown3, +1);
    QCOMPARE(m.value(Param::UpDown3), 300);
    QCOMPARE(m.text(Param::Magnetic_pickup), QStringLiteral("300"));

    m.setText(Param::StartNum_Text, QStringLiteral("9"));
    m.stepSpin(Param::UpDown2, +1);
    QCOMPARE(m.text(Param::StartNum_Text), QStringLiteral("10")); // the spin reaches 10, typing only 9
    // Leaving the box applies the typed bound and pulls 10 back to 9.
    m.leaveTextBox(Param::StartNum_Text);
    QCOMPARE(m.text(Param::StartNum_Text), QStringLiteral("9"));

    // From 4, one step gives "6".
    QVERIFY(m.setValue(Param::UpDown1, 4));
    m.stepSpin(Param::UpDown1, +1);
    QCOMPARE(m.text(Param::Generator), QStringLiteral("6"));
}

// The spin buttons step the number the box shows, also when code or typing
// put it there without moving the spin (a loaded file, a read, a typed
// number not yet left); a number outside the spin range steps into it.
void TestConfigModel::spinStepsShownNumber_data()
{
    // shown is text put in the box without leaving it; expectedSpin -1 means the spin keeps its
    // value.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedSpin"); // -1: the spin keeps its value

    QTest::newRow("attempts 9 up") << "StartNum_Text"
                                   << "9"
                                   << "UpDown2" << +1 << "10" << 10;
    QTest::newRow("attempts 9 down") << "StartNum_Text"
                                     << "9"
                                     << "UpDown2" << -1 << "8" << 8;
    QTest::newRow("CT 12 up") << "CT_Prinary_Text"
                              << "12"
                              << "CT_Prinary_UpDown" << +1 << "13" << 13;
    // The fraction is rounded first, 12.5 to 12, then stepped to 13.
    QTest::newRow("CT fraction rounds first") << "CT_Prinary_Text"
                                              << "12.5"
                                              << "CT_Prinary_UpDown" << +1 << "13" << 13;
    // An empty box counts as below the range, and a step up enters it at the lower bound 5.
    QTest::newRow("CT empty box up") << "CT_Prinary_Text"
                                     << ""
                                     << "CT_Prinary_UpDown" << +1 << "5" << 5;
    // Below the range, a step down leaves both the box and the spin as they were.
    QTest::newRow("CT below range down stays") << "CT_Prinary_Text"
                                               << "3"
                                               << "CT_Prinary_UpDown" << -1 << "3" << -1;
    QTest::newRow("pickup above spin range up stays") << "Magnetic_pickup"
                                                      << "400"
                                                      << "UpDown3" << +1 << "400" << -1;
    // Above the spin's 300, a step down enters the range at 300 itself.
    QTest::newRow("pickup above spin range down enters it") << "Magnetic_pickup"
                                                            << "400"
                                                            << "UpDown3" << -1 << "300" << 300;
    // Poles step by 2, so 5 gives 7.
    QTest::newRow("poles odd up by 2") << "Generator"
                                       << "5"
                                       << "UpDown1" << +1 << "7" << 7;
    QTest::newRow("address box") << "Soft_ADDR_TextBox"
                                 << "40"
                                 << "Soft_ADDR_UpDown" << +1 << "41" << 41;
}

// Besides the box and spin, a CT step must carry the full-load maximum and an address step the
// module address.
void TestConfigModel::spinStepsShownNumber()
{
    QFETCH(QString, box);
    QFETCH(QString, shown);
    QFETCH(QString, spin);
    QFETCH(int, direction);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedSpin);
    ConfigModel m;
    loadFactoryState(m);
    const int spinBefore = m.value(paramNamed(spin));
    m.setText(paramNamed(box), shown);
    m.stepSpin(paramNamed(spin), direction);
    QCOMPARE(m.text(paramNamed(box)), expectedText);
    QCOMPARE(m.value(paramNamed(spin)), expectedSpin < 0 ? spinBefore : expectedSpin);
    if (spin == QLatin1String("CT_Prinary_UpDown") && expectedSpin >= 0)
        QCOMPARE(m.maximum(Param::Gen_FullLoad_UpDown), expectedSpin);
    if (spin == QLatin1String("Soft_ADDR_UpDown"))
        QCOMPARE(m.moduleAddress(), expectedSpin);
}

// Without the factory state the label still holds its placeholder text; with full load 500 and
// trip 110% it reads 550.0A, 500 × 1.1.
void TestConfigModel::overcurrentLabelColour()
{
    ConfigModel m;
    QCOMPARE(m.labelText("OICurrent_Trip_Label"), QStringLiteral("Label40"));
    m.setText(Param::Gen_FullLoad_Text, QStringLiteral("500"));
    QVERIFY(m.setValue(Param::OICurrent_Trip, 110));
    QCOMPARE(m.labelText("OICurrent_Trip_Label"), QStringLiteral("110%    550.0A"));
    QCOMPARE(m.labelState("OICurrent_Trip_Label"), ConfigModel::LabelState::Normal);

    // labelChanged carries the label's name as its only argument, which contains() matches.
    QSignalSpy spy(&m, &ConfigModel::labelChanged);
    // The spin steps the shown 500 to 499: 110% of 499 is 548.9 A, now shown as Warning where
    // 550.0 A was Normal.
    m.stepSpin(Param::Gen_FullLoad_UpDown, -1);
    QCOMPARE(m.labelText("OICurrent_Trip_Label"), QStringLiteral("110%    548.9A"));
    QCOMPARE(m.labelState("OICurrent_Trip_Label"), ConfigModel::LabelState::Warning);
    QVERIFY(spy.contains(QVariantList{QStringLiteral("OICurrent_Trip_Label")}));

    // At 100% the same 499 A gives 499.0A and Normal again.
    QVERIFY(m.setValue(Param::OICurrent_Trip, 100));
    QCOMPARE(m.labelText("OICurrent_Trip_Label"), QStringLiteral("100%    499.0A"));
    QCOMPARE(m.labelState("OICurrent_Trip_Label"), ConfigModel::LabelState::Normal);

    // A CT primary lowered below the full load: once the full-load box is
    // held to the new limit, the label shows that full load, in red.
    m.setText(Param::CT_Prinary_Text, QStringLiteral("200"));
    // With the CT at 200 and the full-load box left at 200, 100% gives 200.0A, shown as Warning.
    m.leaveTextBox(Param::CT_Prinary_Text);
    m.setText(Param::Gen_FullLoad_Text, QStringLiteral("200"));
    m.leaveTextBox(Param::Gen_FullLoad_Text);
    QCOMPARE(m.value(Param::Gen_FullLoad_UpDown), 200);
    QCOMPARE(m.labelText("OICurrent_Trip_Label"), QStringLiteral("100%    200.0A"));
    QCOMPARE(m.labelState("OICurrent_Trip_Label"), ConfigModel::LabelState::Warning);
}

// After a decode (a read or a loaded file) and while the full-load box is
// typed in, the overcurrent label shows the full load the box holds.
void TestConfigModel::overcurrentLabelFollowsFullLoadBox()
{
    ConfigModel m;
    loadFactoryState(m);
    // Factory values: 120% of 500 A is 600.0 A.
    QCOMPARE(m.labelText("OICurrent_Trip_Label"), QStringLiteral("120%    600.0A"));

    // writerList returns the factory state as register and value pairs.
    QList<ConfigModel::RegisterValue> regs;
    QVERIFY(m.writerList(3, regs));
    // Register r goes to bytes 3 + 2 × (r − 256), high byte first; register 447 ends at byte 386,
    // inside the 390-byte image.
    QByteArray image(390, '\0');
    for (const auto &r : regs) {
        const qint64 v = r.reg == 302 ? 400 : r.reg == 303 ? 300 : r.value; // CT primary, full load
        image[3 + 2 * (r.reg - 256)] = char(v >> 8);
        image[4 + 2 * (r.reg - 256)] = char(v & 0xFF);
    }
    // Decoding the image sets the full-load box to 300, so the label shows 120% of 300 = 360.0 A.
    m.EditConfig_Value(image);
    QCOMPARE(m.text(Param::Gen_FullLoad_Text), QStringLiteral("300"));
    QCOMPARE(m.value(Param::OICurrent_Trip), 120);
    QCOMPARE(m.labelText("OICurrent_Trip_Label"), QStringLiteral("120%    360.0A"));
    QCOMPARE(m.labelState("OICurrent_Trip_Label"), ConfigModel::LabelState::Normal);

    // Typing 250 without leaving the box already changes the label: 250 × 1.2 = 300.0 A.
    m.setText(Param::Gen_FullLoad_Text, QStringLiteral("250"));
    QCOMPARE(m.labelText("OICurrent_Trip_Label"), QStringLiteral("120%    300.0A"));
}

// start and expected hold hide_Check(0..2), that is frequency, pickup and oil; box is the check
// changed and set its new value.
void TestConfigModel::crankDisconnectRule_data()
{
    QTest::addColumn<QList<int>>("start"); // frequency, pickup, oil
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("set");
    QTest::addColumn<QList<int>>("expected");

    // Unchecking pickup would leave only oil, so the change is refused and the state stays.
    QTest::newRow("uncheck pickup with oil only left") << QList<int>{0, 1, 1} << 1 << 0 << QList<int>{0, 1, 1};
    // The only frequency or pickup check cannot be cleared either.
    QTest::newRow("uncheck the only frequency") << QList<int>{1, 0, 0} << 0 << 0 << QList<int>{1, 0, 0};
    // Frequency may go while pickup remains.
    QTest::newRow("uncheck frequency, pickup remains") << QList<int>{1, 1, 0} << 0 << 0 << QList<int>{0, 1, 0};
    QTest::newRow("check oil") << QList<int>{1, 1, 0} << 2 << 1 << QList<int>{1, 1, 1};
    QTest::newRow("uncheck oil") << QList<int>{0, 1, 1} << 2 << 0 << QList<int>{0, 1, 0};
}

void TestConfigModel::crankDisconnectRule()
{
    QFETCH(QList<int>, start);
    QFETCH(int, box);
    QFETCH(int, set);
    QFETCH(QList<int>, expected);
    // For each check: its own row, its label and one more label, all visible exactly when the
    // check is set.
    static const char *const rows[3][3] = {{"Gen_FDis", "Gen_FDis_Label", "Label2(69)"},
        {"Gen_MagDis", "Gen_MagDis_label", "Label2(121)"}, {"Gen_OPDis", "Gen_OPDis_label", "Label2(70)"}};
    // No factory state: the checks start from the model's defaults.
    ConfigModel m;
    // Reach the start state in an order the rule lets through.
    for (int i : {2, 0, 1})
        if (start[i])
            QVERIFY(m.setValue(paramNamed(QStringLiteral("hide_Check(%1)").arg(i)), 1));
    // Checks are set first and cleared afterwards, so no clearing step ever meets a state the rule
    // refuses.
    for (int i : {0, 1, 2})
        if (!start[i])
            QVERIFY(m.setValue(paramNamed(QStringLiteral("hide_Check(%1)").arg(i)), 0));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m.value(paramNamed(QStringLiteral("hide_Check(%1)").arg(i))), start[i]);

    // setValue returns true even when the rule keeps the old state, as the refused rows show.
    QVERIFY(m.setValue(paramNamed(QStringLiteral("hide_Check(%1)").arg(box)), set));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(m.value(paramNamed(QStringLiteral("hide_Check(%1)").arg(i))), expected[i]);
        for (const char *name : rows[i])
            QCOMPARE(m.isVisible(name), expected[i] == 1);
    }
}

// kind is the index in Edit_Aux1_Combo_0 (0 not used, 1 temperature, 2 oil pressure, 3 fuel
// level); entries and selected describe the second combo afterwards, low and high the bound labels
// with their unit.
void TestConfigModel::auxKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::newRow("not used") << 0 << 1 << 0 << "0"
                              << "1000";
    QTest::newRow("temperature") << 1 << 10 << 8 << QString::fromUtf8("0°C") << QString::fromUtf8("1000°C");
    QTest::newRow("oil pressure") << 2 << 10 << 8 << "0kPa"
                                  << "1000kPa";
    QTest::newRow("fuel level") << 3 << 6 << 3 << "0%"
                                << "1000%";
}

void TestConfigModel::auxKind()
{
    QFETCH(int, kind);
    QFETCH(int, entries);
    QFETCH(int, selected);
    QFETCH(QString, low);
    QFETCH(QString, high);
    ConfigModel m;
    loadFactoryState(m);
    // Leave a state the new kind must reset.
    QVERIFY(m.setValue(Param::Edit_Aux1_Combo_0, kind == 1 ? 2 : 1));
    // Bars at 300 to 303 make the reset to 0 visible.
    for (int i = 0; i < 4; ++i)
        QVERIFY(m.setValue(paramNamed(QStringLiteral("Aux_Sensor_1_HScroll(%1)").arg(i)), 300 + i));

    QVERIFY(m.setValue(Param::Edit_Aux1_Combo_0, kind));
    QCOMPARE(m.entries(Param::Edit_Aux1_Combo_1).size(), entries);
    QCOMPARE(m.value(Param::Edit_Aux1_Combo_1), selected);
    const bool enabled = kind != 0;
    QCOMPARE(m.isEnabled(Param::Edit_Aux1_Combo_1), enabled);
    QCOMPARE(m.isEnabled("Aux1_Command"), enabled);
    // Low and high bound labels of bar i sit at these indexes.
    static const int lowLabels[4] = {2, 5, 9, 13};
    static const int highLabels[4] = {3, 6, 10, 14};
    for (int i = 0; i < 4; ++i) {
        const QString bar = QStringLiteral("Aux_Sensor_1_HScroll(%1)").arg(i);
        QCOMPARE(m.value(paramNamed(bar)), 0);
        QCOMPARE(m.isEnabled(bar), enabled);
        QCOMPARE(m.labelText(QStringLiteral("Aux_Sensor_1_Label(%1)").arg(lowLabels[i])), low);
        QCOMPARE(m.labelText(QStringLiteral("Aux_Sensor_1_Label(%1)").arg(highLabels[i])), high);
        QCOMPARE(m.boundText(paramNamed(bar), false), low);
        QCOMPARE(m.boundText(paramNamed(bar), true), high);
    }
    // For fuel level the selected entry 3 reads "PTB".
    if (kind == 3)
        QCOMPARE(m.text(Param::Edit_Aux1_Combo_1), QStringLiteral("PTB"));
}

void TestConfigModel::auxKindNotUsedValueLabels()
{
    ConfigModel m;
    loadFactoryState(m);
    QVERIFY(m.setValue(Param::Edit_Aux1_Combo_0, 0));
    QVERIFY(m.setValue(Param::Aux_Sensor_1_HScroll_0, 250));
    QVERIFY(m.setValue(Param::Aux_Sensor_1_HScroll_1, 250));
    // With kind 0 the labels carry no unit: the bars at 250 give "1000" and "0".
    QCOMPARE(m.labelText("Aux_Sensor_1_Label(1)"), QStringLiteral("1000"));
    QCOMPARE(m.labelText("Aux_Sensor_1_Label(7)"), QStringLiteral("0"));
    QVERIFY(m.setValue(Param::Edit_Aux1_Combo_0, 3));
    QVERIFY(m.setValue(Param::Aux_Sensor_1_HScroll_2, 45));
    // After switching to fuel level, bar 2 at 45 reads "45%".
    QCOMPARE(m.labelText("Aux_Sensor_1_Label(11)"), QStringLiteral("45%"));
}

// Kind 0 keeps an edited temperature curve and sends no curvesChanged; kind 2 restores the default
// curves and announces them once.
void TestConfigModel::auxKindRestoresDefaultCurves()
{
    ConfigModel m;
    loadFactoryState(m);
    QSignalSpy spy(&m, &ConfigModel::curvesChanged);
    m.curves().TempCurve.setOhms(3, 1, QStringLiteral("77"));
    QVERIFY(m.setValue(Param::Edit_Aux1_Combo_0, 0));
    QCOMPARE(m.curves().TempCurve.ohms(3, 1), QStringLiteral("77"));
    QCOMPARE(spy.count(), 0);
    QVERIFY(m.setValue(Param::Edit_Aux1_Combo_0, 2));
    QCOMPARE(m.curves().TempCurve.ohms(3, 1), QStringLiteral("39"));
    QCOMPARE(m.curves().AuxCurve.value(6, 6), QStringLiteral("69")); // DATCON oil curve
    QCOMPARE(spy.count(), 1);
}

void TestConfigModel::moduleOptionClickFromCode()
{
    ConfigModel m;
    // fillLists without the factory state leaves no module type chosen.
    m.fillLists();
    QCOMPARE(m.moduleType(), QString());
    QVERIFY(m.setValue(Param::Module_Option_0, 1));
    QCOMPARE(m.moduleType(), QStringLiteral("RDX450"));
    QCOMPARE(m.labelText("Label55(0)"), QStringLiteral("RDX450"));
    QCOMPARE(m.labelText("Module_Label"), QStringLiteral("RDX450"));
    QCOMPARE(m.entries(Param::Edit_Out_Combo_2).at(6), QStringLiteral("Reserved"));
    // Options work as a group: choosing option 1 clears option 0.
    QVERIFY(m.setValue(Param::Module_Option_1, 1));
    QCOMPARE(m.value(Param::Module_Option_0), 0);
}

void TestConfigModel::factoryState()
{
    ConfigModel m;
    // Created before loadFactoryState, so the spy sees that loading the factory state announces
    // the address.
    QSignalSpy address(&m, &ConfigModel::moduleAddressChanged);
    loadFactoryState(m);
    QCOMPARE(m.labelText("FileLoad_Label"), QStringLiteral("Default"));
    QCOMPARE(m.labelText("ADJ_Label(118)"), QString::fromUtf8("80°C"));
    QCOMPARE(m.labelText("ADJ_Label(121)"), QString::fromUtf8("140°C"));
    QCOMPARE(m.boundText(Param::High_Water_HScroll, true), QString::fromUtf8("140°C"));
    QCOMPARE(m.labelText("Soft_ADDR_Label(0)"), QStringLiteral("1"));
    QCOMPARE(m.moduleAddress(), 1);
    QVERIFY(!address.isEmpty());
    QCOMPARE(m.moduleType(), QStringLiteral("RDX450"));
    QCOMPARE(m.labelText("OICurrent_Trip_Label"), QStringLiteral("120%    600.0A"));
    // The factory state shows only the frequency check's row and hides the oil one.
    QCOMPARE(m.crankDisconnectCode(), 2);
    QVERIFY(!m.isVisible(Param::Gen_OPDis));
    QVERIFY(m.isVisible(Param::Gen_FDis));
    QVERIFY(!m.isVisible(Param::Mains_OV_HScroll));
    QVERIFY(!m.isEnabled("Aux1_Command"));
    QCOMPARE(m.text(Param::Generator), QStringLiteral("4"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(m.entries(paramNamed(QStringLiteral("Edit_Out_Combo(%1)").arg(i))).at(6), QStringLiteral("Reserved"));
    QCOMPARE(m.text(Param::Edit_Out_Combo_3), QStringLiteral("Open ATS"));
    QCOMPARE(m.labelText("Gens_LF_Label"), QStringLiteral("45.0Hz"));
    QCOMPARE(m.curves().FuelCurve.value(7, 1), QStringLiteral("100"));
}

void TestConfigModel::voltageMaximaBeforeAndAfterWindowLoad()
{
    ConfigModel m;
    // Before applyWindowLoadSettings the voltage labels are empty.
    QVERIFY(m.labelText("ADJ_Label(39)").isEmpty());
    m.applyWindowLoadSettings();
    QCOMPARE(m.maximum(Param::Mains_LV_HScroll), 620);
    // 621 is one past the maximum 620 and is refused.
    QVERIFY(!m.setValue(Param::Gens_OV_HScroll, 621));
    for (const char *label : {"ADJ_Label(8)", "ADJ_Label(11)", "ADJ_Label(39)", "ADJ_Label(40)"})
        QCOMPARE(m.labelText(label), QStringLiteral("620V"));
    QCOMPARE(m.boundText(Param::Gens_LV_HScroll, true), QStringLiteral("620V"));
}

// A clone holds every part of the state a model built step by step holds
// (what saves, rule-made labels, visibility and enabling, curves, the
// address), is a model of its own and runs the same rules afterwards.
void TestConfigModel::cloneHoldsTheSameState()
{
    ConfigModel built;
    loadFactoryState(built);
    QVERIFY(built.setValue(Param::Edit_Aux1_Combo_0, 3));
    QVERIFY(built.setValue(Param::Aux_Sensor_1_HScroll_2, 45));
    built.curves().TempCurve.setOhms(3, 1, QStringLiteral("77"));
    QVERIFY(built.setValue(Param::Soft_Addr_HScroll_0, 9));
    const std::unique_ptr<ConfigModel> copy = built.clone();

    // Compares encoded text, five rule-made labels, enabling, visibility, combo entries, a curve
    // cell, the address and the module type; step names the failing stage.
    auto sameState = [&](const char *step) {
        QString a, b;
        QVERIFY2(built.SaveConfigVal1(a) && copy->SaveConfigVal1(b), step);
        QVERIFY2(a == b, step);
        for (const char *label : {"FileLoad_Label", "Aux_Sensor_1_Label(11)", "Aux_Sensor_1_Label(1)",
                 "OICurrent_Trip_Label", "Gens_LF_Label"})
            QVERIFY2(copy->labelText(label) == built.labelText(label), label);
        QVERIFY2(copy->isEnabled("Aux1_Command") == built.isEnabled("Aux1_Command"), step);
        QVERIFY2(copy->isVisible(Param::Gen_OPDis) == built.isVisible(Param::Gen_OPDis), step);
        QVERIFY2(copy->entries(Param::Edit_Out_Combo_2) == built.entries(Param::Edit_Out_Combo_2), step);
        QVERIFY2(copy->curves().TempCurve.ohms(3, 1) == built.curves().TempCurve.ohms(3, 1), step);
        QVERIFY2(copy->moduleAddress() == built.moduleAddress() && copy->moduleType() == built.moduleType(), step);
    };
    sameState("cloned");
    QCOMPARE(copy->curves().TempCurve.ohms(3, 1), QStringLiteral("77"));
    QCOMPARE(copy->moduleAddress(), 9);

    // A change of the clone is announced by the clone and leaves the model.
    QSignalSpy changed(copy.get(), &ConfigModel::controlChanged);
    QSignalSpy labels(copy.get(), &ConfigModel::labelChanged);
    // The spies watch only the clone: its change is announced by it, while the values below show
    // the original unchanged.
    QVERIFY(copy->setValue(Param::Edit_Aux1_Combo_0, 0));
    QVERIFY(!changed.isEmpty());
    QVERIFY(!labels.isEmpty());
    QCOMPARE(built.value(Param::Edit_Aux1_Combo_0), 3);
    QCOMPARE(built.labelText("Aux_Sensor_1_Label(11)"), QStringLiteral("45%"));
    // The same change of the model brings both to the same state again.
    QVERIFY(built.setValue(Param::Edit_Aux1_Combo_0, 0));
    // The same change made on the original brings both to equal state again, showing the clone
    // runs the same rules.
    sameState("changed alike");
}

QTEST_GUILESS_MAIN(TestConfigModel)
#include "tst_configmodel.moc"
