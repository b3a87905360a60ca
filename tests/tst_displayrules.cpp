// Value-label texts of the editor's scroll bars, the overcurrent trip label,
// the auxiliary bound labels and the display patterns they are built on.
#include "common/numbers.h"
#include "config/displayrules.h"
#include "config/paramtable.h"

#include <QTest>
#include <limits>

using namespace rdx;

// Every function tested takes plain values and returns text or numbers, so QTEST_GUILESS_MAIN
// below needs only a core application.
class TestDisplayRules : public QObject {
    Q_OBJECT
private slots:
    void valueLabel_data();
    void valueLabel();
    void overcurrentLabel_data();
    void overcurrentLabel();
    void auxBoundTexts_data();
    void auxBoundTexts();
    void formatPattern_data();
    void formatPattern();
    void leadingNumber_data();
    void leadingNumber();
};

// The degree sign is built from its code point and appended to the expected texts.
static const QString Deg = QString(QChar(0x00B0));

// Each row gives a Param whose rule is read from paramDef, a scroll value v, an aux kind that only
// the aux rules consult, and the expected label text.
void TestDisplayRules::valueLabel_data()
{
    QTest::addColumn<Param>("control");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("auxKind");
    QTest::addColumn<QString>("expected"); // "<null>": the control has no rule

    // Combined temperature and pressure labels
    QTest::newRow("high water 98") << Param::High_Water_HScroll << 98 << 0 << "98" + Deg + "C/208" + Deg + "F";
    // 81 °C is 177.8 °F, shown as 177: the Fahrenheit part is cut down, not rounded. 98 °C gives
    // 208.4, shown as 208.
    QTest::newRow("high water 81, F cut down")
        << Param::High_Water_HScroll << 81 << 0 << "81" + Deg + "C/177" + Deg + "F";
    QTest::newRow("high water 140") << Param::High_Water_HScroll << 140 << 0 << "140" + Deg + "C/284" + Deg + "F";
    // PSI is kPa × 0.145 to one place: 103 gives 14.935, shown as 14.9, and 400 gives 58.0.
    QTest::newRow("low oil 103") << Param::Low_Oil_Hscroll << 103 << 0 << "103KPa/14.9PSI";
    QTest::newRow("low oil 0") << Param::Low_Oil_Hscroll << 0 << 0 << "0KPa/0.0PSI";
    QTest::newRow("low oil 400") << Param::Low_Oil_Hscroll << 400 << 0 << "400KPa/58.0PSI";

    // Tenths through a pattern; the unit's own blank is the only separator
    QTest::newRow("crank disc. freq, blank unit") << Param::Gen_FDis << 140 << 0 << "14.0 Hz";
    // The scroll value is in tenths, so 475 shows as 47.5Hz.
    QTest::newRow("under frequency") << Param::Gens_LF_HScroll << 475 << 0 << "47.5Hz";
    QTest::newRow("over frequency 0") << Param::Gens_OF_HScroll << 0 << 0 << "0.0Hz";
    QTest::newRow("battery under volts") << Param::Bat_LV_HScroll << 80 << 0 << "8.0V";
    QTest::newRow("battery over volts") << Param::Bat_OV_HScroll << 330 << 0 << "33.0V";
    QTest::newRow("charge alternator") << Param::Charge_Volt_HScroll << 5 << 0 << "0.5V";
    QTest::newRow("input delay 5") << Param::Analog_Timers_HScroll_0 << 5 << 0 << "0.5s";
    QTest::newRow("input delay 200") << Param::Analog_Timers_HScroll_4 << 200 << 0 << "20.0s";

    // Load/stopping timers: seconds or tenths by row
    QTest::newRow("load timer 0 plain") << Param::Load_Timers_HScroll_0 << 1 << 0 << "1s";
    QTest::newRow("load timer 4 plain") << Param::Load_Timers_HScroll_4 << 120 << 0 << "120s";
    QTest::newRow("load timer 5 tenths") << Param::Load_Timers_HScroll_5 << 100 << 0 << "10.0s";
    QTest::newRow("load timer 6 tenths") << Param::Load_Timers_HScroll_6 << 50 << 0 << "5.0s";
    QTest::newRow("load timer 7 plain") << Param::Load_Timers_HScroll_7 << 1296 << 0 << "1296s";
    QTest::newRow("load timer 8 tenths") << Param::Load_Timers_HScroll_8 << 999 << 0 << "99.9s";
    QTest::newRow("load timer 9 tenths") << Param::Load_Timers_HScroll_9 << 30 << 0 << "3.0s";

    // Plain values with a unit
    QTest::newRow("generator under volts") << Param::Gens_LV_HScroll << 196 << 0 << "196V";
    QTest::newRow("mains over volts") << Param::Mains_OV_HScroll << 620 << 0 << "620V";
    QTest::newRow("fuel pump on") << Param::HScroll1 << 25 << 0 << "25%";
    QTest::newRow("low fuel") << Param::Low_Fuel_HScroll << 40 << 0 << "40%";
    QTest::newRow("over speed") << Param::Gen_OS_Hscroll << 1710 << 0 << "1710RPM";
    QTest::newRow("under speed") << Param::Gen_LS_Hscroll << 1200 << 0 << "1200RPM";
    QTest::newRow("crank disc. pickup") << Param::Gen_MagDis << 360 << 0 << "360 RPM";
    QTest::newRow("crank disc. oil") << Param::Gen_OPDis << 200 << 0 << "200KPa";
    QTest::newRow("start timer 2") << Param::Start_Timers_HScroll_2 << 3600 << 0 << "3600s";
    QTest::newRow("start timer 8") << Param::Start_Timers_HScroll_8 << 10 << 0 << "10s";
    // The module address has no unit and shows the bare value.
    QTest::newRow("module address setting") << Param::Soft_Addr_HScroll_1 << 254 << 0 << "254";
    // A non-zero aux kind on a non-aux control leaves the label unchanged.
    QTest::newRow("aux kind ignored elsewhere") << Param::Gens_LV_HScroll << 196 << 2 << "196V";

    // Speed control: speeds, angles, gains without a unit
    QTest::newRow("rated speed") << Param::HScroll3_1 << 1500 << 0 << "1500r/min";
    QTest::newRow("idle slope") << Param::HScroll3_3 << 10 << 0 << "10r/min";
    QTest::newRow("crank angle") << Param::HScroll3_5 << 0 << 0 << "0%";
    QTest::newRow("crank disc. angle") << Param::HScroll3_6 << 100 << 0 << "100%";
    QTest::newRow("position P gain") << Param::HScroll3_0 << 1000 << 0 << "1000";
    QTest::newRow("idle gain") << Param::HScroll3_4 << 500 << 0 << "500";
    QTest::newRow("speed P gain") << Param::HScroll3_7 << 1 << 0 << "1";
    QTest::newRow("position D gain") << Param::HScroll3_16 << 100 << 0 << "100";

    // Auxiliary thresholds by kind
    QTest::newRow("aux not used, bar 0") << Param::Aux_Sensor_1_HScroll_0 << 500 << 0 << "1000";
    // With kind 0 each aux bar shows a fixed text whatever v is: bars 0 and 2 show "1000", and
    // bars 1 and 3 show "0".
    QTest::newRow("aux not used, bar 1") << Param::Aux_Sensor_1_HScroll_1 << 500 << 0 << "0";
    QTest::newRow("aux not used, bar 2") << Param::Aux_Sensor_1_HScroll_2 << 0 << 0 << "1000";
    QTest::newRow("aux not used, bar 3") << Param::Aux_Sensor_1_HScroll_3 << 1000 << 0 << "0";
    // The aux kind picks the unit: 1 is °C, 2 is "kPa" (lower-case k, unlike the oil row's "KPa")
    // and 3 is %. An unknown kind such as −1 gives the plain number.
    QTest::newRow("aux temperature") << Param::Aux_Sensor_1_HScroll_0 << 120 << 1 << "120" + Deg + "C";
    QTest::newRow("aux oil pressure") << Param::Aux_Sensor_1_HScroll_2 << 250 << 2 << "250kPa";
    QTest::newRow("aux fuel level") << Param::Aux_Sensor_1_HScroll_3 << 0 << 3 << "0%";
    QTest::newRow("aux unknown kind: plain") << Param::Aux_Sensor_1_HScroll_1 << 42 << -1 << "42";

    // The overcurrent label is worded by the model from the full load
    QTest::newRow("overcurrent trip") << Param::OICurrent_Trip << 110 << 0 << "<null>";
}

void TestDisplayRules::valueLabel()
{
    QFETCH(Param, control);
    QFETCH(int, v);
    QFETCH(int, auxKind);
    QFETCH(QString, expected);

    const QString text = valueLabelText(paramDef(control).rule, v, auxKind);
    if (expected == QLatin1String("<null>")) {
        // isNull tells "no rule" apart from an empty label; a rule that returned "" would fail
        // here.
        QVERIFY2(text.isNull(), qPrintable(text));
    } else {
        QCOMPARE(text, expected);
    }
}

void TestDisplayRules::overcurrentLabel_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<double>("fullLoad");
    QTest::addColumn<QString>("expected");
    // The label is the percentage, four blanks, then p% of the full load in amps to one place. 130
    // × 12.5 = 16.25 shows as 16.3, and a zero full load gives 0.0A.
    QTest::newRow("110% of 500 A") << 110 << 500.0 << "110%    550.0A";
    QTest::newRow("no full load") << 50 << 0.0 << "50%    0.0A";
    QTest::newRow("fractional rating") << 130 << 12.5 << "130%    16.3A";
    QTest::newRow("large rating") << 130 << 6000.0 << "130%    7800.0A";
}

void TestDisplayRules::overcurrentLabel()
{
    QFETCH(int, p);
    QFETCH(double, fullLoad);
    QFETCH(QString, expected);
    QCOMPARE(overcurrentLabelText(p, fullLoad), expected);
}

// Each aux kind labels its bounds 0 and 1000 with the same unit its threshold labels use; kind 0
// has none.
void TestDisplayRules::auxBoundTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::newRow("not used") << 0 << "0"
                              << "1000";
    QTest::newRow("temperature") << 1 << "0" + Deg + "C"
                                 << "1000" + Deg + "C";
    QTest::newRow("oil pressure") << 2 << "0kPa"
                                  << "1000kPa";
    QTest::newRow("fuel level") << 3 << "0%"
                                << "1000%";
}

void TestDisplayRules::auxBoundTexts()
{
    QFETCH(int, kind);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QCOMPARE(auxLowText(kind), low);
    QCOMPARE(auxHighText(kind), high);
}

// '0' always printed, '#' only when significant; rounding half away from
// zero on the decimal form of the value.
void TestDisplayRules::formatPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("v");
    QTest::addColumn<QString>("expected");
    QTest::newRow("##0.0 half up") << "##0.0" << 0.05 << "0.1";
    QTest::newRow("##0.0 zero") << "##0.0" << 0.0 << "0.0";
    QTest::newRow("##0.0 carry") << "##0.0" << 99.96 << "100.0";
    // 1.45 has no exact binary form, yet it rounds to 1.5, and 14.935 rounds to 14.94. −2.25 goes
    // away from zero to −2.3.
    QTest::newRow("##0.0 decimal half") << "##0.0" << 1.45 << "1.5";
    QTest::newRow("##0.0 negative") << "##0.0" << -2.25 << "-2.3";
    QTest::newRow("##0 zero") << "##0" << 0.0 << "0";
    QTest::newRow("##0 half") << "##0" << 2.5 << "3";
    // '#' places do not limit the width, so a number longer than the pattern prints in full.
    QTest::newRow("##0 wider than pattern") << "##0" << 1234.0 << "1234";
    QTest::newRow("#0.0") << "#0.0" << 0.5 << "0.5";
    QTest::newRow("###0.00 pads places") << "###0.00" << 2.5 << "2.50";
    QTest::newRow("###0.00 decimal half") << "###0.00" << 14.935 << "14.94";
    QTest::newRow("###0.00 rounds to zero") << "###0.00" << 0.004 << "0.00";
    QTest::newRow("####0") << "####0" << 7.0 << "7";
    QTest::newRow("##########0 zero") << "##########0" << 0.0 << "0";
    QTest::newRow("##########0 32-bit") << "##########0" << 4294967295.0 << "4294967295";
    // 1e20 is above the largest qint64, about 9.2e18, and still prints all 21 digits.
    QTest::newRow("##########0 beyond 64-bit") << "##########0" << 1e20 << "100000000000000000000";
}

void TestDisplayRules::formatPattern()
{
    QFETCH(QString, pattern);
    QFETCH(double, v);
    QFETCH(QString, expected);
    QCOMPARE(rdx::formatPattern(v, pattern), expected);
}

// Text to number wherever the editor and the files read one, and the
// rounding that makes it an integer.
void TestDisplayRules::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<qint64>("rounded");
    const double inf = std::numeric_limits<double>::infinity();
    // Leading blanks are skipped, and a leading zero does not change the base, so " 064" is 64.
    QTest::newRow("blanks and leading zero") << " 064" << 64.0 << qint64(64);
    QTest::newRow("trailing letters") << "12abc" << 12.0 << qint64(12);
    QTest::newRow("no number") << "abc" << 0.0 << qint64(0);
    QTest::newRow("exponent") << "1.5e2x" << 150.0 << qint64(150);
    // An exponent marker with no digits after it is ignored, leaving 7.
    QTest::newRow("exponent without digits") << "7e+" << 7.0 << qint64(7);
    // roundHalfEven sends halves to the even neighbour: 12.5 gives 12, 13.5 gives 14 and −0.5
    // gives 0.
    QTest::newRow("half to even, down") << "12.5" << 12.5 << qint64(12);
    QTest::newRow("half to even, up") << "13.5" << 13.5 << qint64(14);
    QTest::newRow("negative half") << "-0.5" << -0.5 << qint64(0);
    // Too large for a double: an infinity (a file field reading so is out of
    // range), never 0; the rounding saturates instead of overflowing.
    QTest::newRow("overflow") << "1e999" << inf << std::numeric_limits<qint64>::max();
    QTest::newRow("negative overflow") << "-1e999" << -inf << std::numeric_limits<qint64>::min();
    // A value too small for a double reads as 0 rather than failing.
    QTest::newRow("underflow") << "1e-999" << 0.0 << qint64(0);
}

void TestDisplayRules::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(qint64, rounded);
    const double x = rdx::leadingNumber(text);
    QCOMPARE(x, number);
    // Both stages are checked on the same text: the parsed double exactly, then its rounding to
    // qint64.
    QCOMPARE(roundHalfEven(x), rounded);
}

QTEST_GUILESS_MAIN(TestDisplayRules)
#include "tst_displayrules.moc"
