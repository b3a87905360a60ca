// Decoders of the supervision pages, fed with answers built here: the status
// block (registers 0..51), the caption block (308..336) and the 80 coils.
#include "monitor/displaycatalog.h"
#include "monitor/displaystate.h"
#include "monitor/measurementdecode.h"
#include "monitor/statusdecode.h"
#include "shell/core/language.h"

#include <QSignalSpy>
#include <QtTest>

using namespace rdx;
using namespace rdx::monitor;

using Regs = QMap<int, int>;

namespace {

// A read answer: slave 1, function 3, byte count, registers from start, a
// CRC the decoders do not look at.
QByteArray registerAnswer(int start, int count, const Regs &regs)
{
    QByteArray a;
    a.append(char(1)).append(char(3)).append(char(2 * count));
    for (int r = start; r < start + count; ++r) {
        const int v = regs.value(r, 0);
        a.append(char(v >> 8)).append(char(v & 0xFF));
    }
    return a.append(2, '\0');
}

QByteArray statusAnswer(const Regs &regs) { return registerAnswer(0, kStatusBlockCount, regs); }
QByteArray captionAnswer(const Regs &regs) { return registerAnswer(kCaptionBlockStart, kCaptionBlockCount, regs); }

QByteArray coilAnswer(const QList<int> &set)
{
    QByteArray a(kCoilAnswerLength, '\0');
    a[0] = 1;
    a[1] = 1;
    a[2] = 10;
    for (int c : set)
        a[3 + c / 8] = char(quint8(a[3 + c / 8]) | (1 << (c % 8)));
    return a;
}

struct Fixture {
    DisplayState display;
    bool blink = false;
    Fixture() { initialDisplay(display); }
    QString text(const QString &name) const { return display.item(name).text; }
    QStringList entries(const QString &name) const { return display.item(name).entries; }
    Shade bg(const QString &name) const { return display.item(name).background; }
    bool visible(const QString &name) const { return display.item(name).visible; }
    bool enabled(const QString &name) const { return display.item(name).enabled; }
};

} // namespace

class TstMonitorDecode : public QObject {
    Q_OBJECT
private slots:
    void displayStateSignalsChangesOnly();
    void measurements_data();
    void measurements();
    void voltagesFollowTheSwitch();
    void targetSpeedAboveSignedRange();
    void stateText_data();
    void stateText();
    void functionCaptions_data();
    void functionCaptions();
    void acSystemLayout_data();
    void acSystemLayout();
    void commonAlarmFlashes();
    void listsAddRemoveInOrder();
    void sharedTextIndependentPerList();
    void lampsLedsAndInputs_data();
    void lampsLedsAndInputs();
    void alarmsTickShowsListsAndFlashes();
    void shortAnswersChangeNothing();
    void chineseTexts();
    void catalogCoversEveryItemWritten();
};

void TstMonitorDecode::displayStateSignalsChangesOnly()
{
    DisplayState d;
    QSignalSpy spy(&d, &DisplayState::itemChanged);
    d.setText("B", "1");
    d.setText("A", "1");
    d.setText("B", "1"); // same value: no signal
    d.setBackground("B", Shade::Red);
    QCOMPARE(spy.size(), 3);
    QCOMPARE(d.names(), QStringList({"B", "A"}));
    QCOMPARE(d.item("B").text, QString("1"));
    QCOMPARE(d.item("B").background, Shade::Red);
    QVERIFY(!d.contains("C"));
    QCOMPARE(d.item("C"), DisplayItem{});
}

void TstMonitorDecode::measurements_data()
{
    QTest::addColumn<Regs>("regs");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    QTest::newRow("battery 27.6") << Regs{{24, 276}} << "Bat_Label"
                                  << "27.6";
    QTest::newRow("power factor 0.85") << Regs{{29, 85}} << "PowerF_Label"
                                       << "0.85";
    QTest::newRow("frequency 50.0") << Regs{{13, 500}} << "GENS_Freq_Label"
                                    << "50.0";
    QTest::newRow("temperature never negative") << Regs{{17, 65531}} << "Wt_Label"
                                                << "65531";
    QTest::newRow("aux sensor 2 0.05") << Regs{{2, 5}} << "Label16(2)"
                                       << "0.05";
    QTest::newRow("throttle 0.5") << Regs{{5, 5}} << "Label16(4)"
                                  << "0.5";
    QTest::newRow("speed beyond its pattern") << Regs{{23, 12345}} << "Speed_Label"
                                              << "12345";
    QTest::newRow("maintenance h:m") << Regs{{30, 1234}, {31, 5}} << "Label15"
                                     << "1234:5";
    QTest::newRow("run time") << Regs{{42, 1}, {43, 2345}, {44, 7}, {45, 5}} << "GRunTime_Label"
                              << "12345:07:05";
    QTest::newRow("run time copied") << Regs{{42, 1}, {43, 2345}, {44, 7}, {45, 5}} << "Run_Label(0)"
                                     << "12345:07:05";
    QTest::newRow("starts") << Regs{{46, 2}, {47, 1000}} << "Run_Label(1)"
                            << "21000";
    QTest::newRow("energy largest") << Regs{{48, 65535}, {49, 9999}} << "GEnergy_Label"
                                    << "655359999";
    QTest::newRow("energy copied") << Regs{{48, 3}, {49, 7}} << "Run_Label(2)"
                                   << "30007";
    QTest::newRow("version") << Regs{{50, 10}} << "ModInf_Ver_Label"
                             << "Version 1.0";
}

void TstMonitorDecode::measurements()
{
    QFETCH(Regs, regs);
    QFETCH(QString, label);
    QFETCH(QString, expected);
    Fixture f;
    QVERIFY(Set_Display_Value(statusAnswer(regs), f.display).decoded);
    QCOMPARE(f.text(label), expected);
}

// The button caption names the kind not shown: "L-L" shows 7..9 (L-N).
void TstMonitorDecode::voltagesFollowTheSwitch()
{
    Fixture f;
    const QByteArray answer = statusAnswer({{7, 231}, {8, 229}, {9, 230}, {10, 399}, {11, 398}, {12, 400}});
    Set_Display_Value(answer, f.display);
    QCOMPARE(f.text("GENS_ULN_Label(0)"), QString("231"));
    QCOMPARE(f.text("GENS_ULN_Label(2)"), QString("230"));

    switchLineKind(f.display, 1);
    QCOMPARE(f.text("Change_LN_Command(1)"), QString("L-N"));
    QCOMPARE(f.text("Test_LN_Label(1)"), QString("L-L"));
    Set_Display_Value(answer, f.display);
    QCOMPARE(f.text("GENS_ULN_Label(0)"), QString("399"));
    QCOMPARE(f.text("GENS_ULN_Label(1)"), QString("398"));

    switchLineKind(f.display, 1);
    Set_Display_Value(answer, f.display);
    QCOMPARE(f.text("GENS_ULN_Label(1)"), QString("229"));
}

// A target speed above 32767 is its two's complement; the rest of the block
// is still decoded.
void TstMonitorDecode::targetSpeedAboveSignedRange()
{
    Fixture f;
    const StatusDecode d
        = Set_Display_Value(statusAnswer({{32, 65535}, {36, 2}, {34, 9}, {50, 12}, {47, 3}}), f.display);
    QVERIFY(d.decoded);
    QCOMPARE(d.targetSpeed, qint16(-1));
    QCOMPARE(f.text("StateDelay_Label"), QString("Gens normal runing"));
    QCOMPARE(f.text("Run_Label(1)"), QString("3"));
    QCOMPARE(f.text("ModInf_Ver_Label"), QString("Version 1.2"));
    QCOMPARE(Set_Display_Value(statusAnswer({{32, 1500}}), f.display).targetSpeed, qint16(1500));
}

void TstMonitorDecode::stateText_data()
{
    QTest::addColumn<Regs>("regs"); // 34 g, 35 P, 36 m, 37 D, 38 t
    QTest::addColumn<QString>("expected");
    const QString kept = QStringLiteral("(kept)");
    QTest::newRow("start delay") << Regs{{36, 0}, {37, 5}} << "Start delay  5  s";
    QTest::newRow("stop delay") << Regs{{36, 1}, {37, 12}} << "Stop delay  12  s";
    QTest::newRow("transfer rest") << Regs{{36, 2}, {38, 1}, {37, 3}} << "Transfer rest  3  s";
    QTest::newRow("normal running, no number") << Regs{{36, 2}, {34, 9}, {35, 44}} << "Gens normal runing";
    QTest::newRow("cranking, four blanks") << Regs{{36, 2}, {34, 3}, {35, 4}} << "Cranking      4  s";
    QTest::newRow("wait stop, one blank") << Regs{{36, 2}, {34, 13}, {35, 12}} << "Wait stop 12  s";
    QTest::newRow("failed to stop") << Regs{{36, 2}, {34, 14}, {35, 7}} << "Failed to stop";
    QTest::newRow("state 20 empty") << Regs{{36, 2}, {34, 20}} << "";
    QTest::newRow("only low bytes count")
        << Regs{{36, 0x0102}, {38, 0x0100}, {34, 0x0305}, {35, 9}} << "Safe time  9  s";
    QTest::newRow("m = 3 keeps") << Regs{{36, 3}} << kept;
    QTest::newRow("t = 2 keeps") << Regs{{36, 2}, {38, 2}} << kept;
}

void TstMonitorDecode::stateText()
{
    QFETCH(Regs, regs);
    QFETCH(QString, expected);
    Fixture f;
    f.display.setText("StateDelay_Label", "(kept)");
    Set_Display_Value(statusAnswer(regs), f.display);
    QCOMPARE(f.text("StateDelay_Label"), expected);
}

void TstMonitorDecode::functionCaptions_data()
{
    QTest::addColumn<Regs>("regs");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    QTest::newRow("output 14 reserved") << Regs{{308, 14}} << "Out_Label(1)"
                                        << "Reserved";
    QTest::newRow("output 17 reserved") << Regs{{311, 17}} << "Out_Label(4)"
                                        << "Reserved";
    QTest::newRow("output 18 empty") << Regs{{309, 18}} << "Out_Label(2)"
                                     << "";
    QTest::newRow("output 13") << Regs{{310, 13}} << "Out_Label(3)"
                               << "In auto mode";
    QTest::newRow("output high byte ignored") << Regs{{308, 0x0101}} << "Out_Label(1)"
                                              << "Common alarm";
    QTest::newRow("input 1 at 314") << Regs{{314, 10}} << "Input_Label(1)"
                                    << "Remote start";
    QTest::newRow("input 5 at 322") << Regs{{322, 14}} << "Input_Label(5)"
                                    << "Coolant level shutdown";
    QTest::newRow("input 15 reserved") << Regs{{318, 15}} << "Input_Label(3)"
                                       << "Reserved";
    QTest::newRow("input 16 empty") << Regs{{320, 16}} << "Input_Label(4)"
                                    << "";
    QTest::newRow("odd register unused") << Regs{{315, 3}} << "Input_Label(1)"
                                         << "Not used";
}

void TstMonitorDecode::functionCaptions()
{
    QFETCH(Regs, regs);
    QFETCH(QString, label);
    QFETCH(QString, expected);
    Fixture f;
    Set_Display_Caption(captionAnswer(regs), f.display);
    QCOMPARE(f.text(label), expected);
}

void TstMonitorDecode::acSystemLayout_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("mainsHeader"); // Test_LN_Label(0) before the decode
    // Rows 2 and 3 (value, frame, unit), button 1 visible/enabled/caption,
    // header 1, button 0 enabled/caption, header 0.
    QTest::addColumn<QString>("expected");
    const QString start = "row2 0 row3 0 b1 1 0 L-L h1 L-N b0 0 L-L h0 ";
    QTest::newRow("3 phase 4 wire") << 0 << "L-N"
                                    << "row2 1 row3 1 b1 1 0 L-L h1 L-N b0 0 L-L h0 L-N";
    QTest::newRow("2 phase 3 wire, L-N") << 1 << "L-N"
                                         << "row2 1 row3 0 b1 1 1 L-L h1 L-N b0 0 L-L h0 L-N";
    QTest::newRow("2 phase 3 wire, mains on L-L") << 1 << "L-L"
                                                  << "row2 0 row3 0 b1 1 1 L-L h1 L-N b0 0 L-L h0 L-L";
    QTest::newRow("single phase") << 2 << "L-L"
                                  << "row2 0 row3 0 b1 1 0 L-L h1 L-N b0 0 L-L h0 L-N";
    QTest::newRow("3 phase 3 wire") << 3 << "L-N"
                                    << "row2 1 row3 1 b1 0 0 L-N h1 L-L b0 0 L-N h0 L-L";
    QTest::newRow("unknown: no change") << 9 << "L-N" << start + "L-N";
}

void TstMonitorDecode::acSystemLayout()
{
    QFETCH(int, system);
    QFETCH(QString, mainsHeader);
    QFETCH(QString, expected);
    Fixture f;
    // Start from rows 2 and 3 hidden, so that each case shows what it sets.
    for (int k = 1; k <= 2; ++k) {
        f.display.setVisible(QString("GENS_ULN_Label(%1)").arg(k), false);
        f.display.setVisible(QString("Shape8(%1)").arg(4 + k), false);
        f.display.setVisible(QString("Test_Lamp_Label(%1)").arg(4 + k), false);
    }
    f.display.setText("Test_LN_Label(0)", mainsHeader);
    QCOMPARE(Set_Display_Caption(captionAnswer({{336, system}}), f.display), system);

    auto row = [&](int k) {
        const bool v = f.visible(QString("GENS_ULN_Label(%1)").arg(k));
        const bool same = f.visible(QString("Shape8(%1)").arg(4 + k)) == v
            && f.visible(QString("Test_Lamp_Label(%1)").arg(4 + k)) == v;
        return same ? QString::number(v) : QStringLiteral("mixed");
    };
    const QString got = QStringLiteral("row2 %1 row3 %2 b1 %3 %4 %5 h1 %6 b0 %7 %8 h0 %9")
                            .arg(row(1), row(2))
                            .arg(int(f.visible("Change_LN_Command(1)")))
                            .arg(int(f.enabled("Change_LN_Command(1)")))
                            .arg(f.text("Change_LN_Command(1)"), f.text("Test_LN_Label(1)"))
                            .arg(int(f.enabled("Change_LN_Command(0)")))
                            .arg(f.text("Change_LN_Command(0)"), f.text("Test_LN_Label(0)"));
    QCOMPARE(got, expected);
}

void TstMonitorDecode::commonAlarmFlashes()
{
    Fixture f;
    QStringList seen;
    for (int tick = 0; tick < 3; ++tick) {
        Display_Status(coilAnswer({0}), f.display);
        seen << shadeName(f.bg("Test_Misc_Lamp(5)"));
        QVERIFY(!f.visible("NORMAL_Label"));
    }
    QCOMPARE(seen, QStringList({"red", "white", "red"}));
    Display_Status(coilAnswer({}), f.display);
    QCOMPARE(f.bg("Test_Misc_Lamp(5)"), Shade::White);
    QVERIFY(f.visible("NORMAL_Label"));
    QCOMPARE(f.bg("NORMAL_Label"), Shade::Green);
    QCOMPARE(f.display.item("NORMAL_Label").foreground, Shade::White);
}

void TstMonitorDecode::listsAddRemoveInOrder()
{
    Fixture f;
    Display_Status(coilAnswer({17, 8}), f.display);
    QCOMPARE(f.entries("SHUTDOWN_List"), QStringList({"Emergency stop", "Failed to start"}));
    Display_Status(coilAnswer({8, 17, 24}), f.display);
    QCOMPARE(f.entries("SHUTDOWN_List"), QStringList({"Emergency stop", "Failed to start"}));
    QCOMPARE(f.entries("WARN_List"), QStringList({"High temp"}));
    // Entries keep their order of appearance: a later one goes last.
    Display_Status(coilAnswer({17, 44}), f.display);
    QCOMPARE(f.entries("SHUTDOWN_List"), QStringList({"Failed to start", "Temp. sensor open"}));
    Display_Status(coilAnswer({8, 17, 44, 35}), f.display);
    QCOMPARE(f.entries("SHUTDOWN_List"), QStringList({"Failed to start", "Temp. sensor open", "Emergency stop"}));
    QCOMPARE(f.entries("WARN_List"), QStringList({"Temp. sensor open\""}));
    QCOMPARE(f.entries("WARN_List").at(0).size(), 18);
    Display_Status(coilAnswer({7, 72, 77}), f.display);
    QCOMPARE(f.entries("GENS_State_List"), QStringList({"Gens loading", "Gens normal", "Gens over current"}));
    QVERIFY(f.entries("SHUTDOWN_List").isEmpty());
    QVERIFY(f.entries("MAINS_State_List").isEmpty());
}

void TstMonitorDecode::sharedTextIndependentPerList()
{
    Fixture f;
    Display_Status(coilAnswer({11, 33, 16, 26}), f.display); // "Lost speed", "Gens OverCur" in both
    QCOMPARE(f.entries("SHUTDOWN_List"), QStringList({"Lost speed", "Gens OverCur"}));
    QCOMPARE(f.entries("WARN_List"), QStringList({"Gens OverCur", "Lost speed"})); // coil order: 26, 33
    Display_Status(coilAnswer({33, 16}), f.display);
    QCOMPARE(f.entries("SHUTDOWN_List"), QStringList({"Gens OverCur"}));
    QCOMPARE(f.entries("WARN_List"), QStringList({"Lost speed"}));
}

void TstMonitorDecode::lampsLedsAndInputs_data()
{
    QTest::addColumn<int>("coil");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("whenSet"); // shade name, or shown/hidden
    QTest::addColumn<QString>("whenClear");
    QTest::newRow("test mode") << 40 << "Test_Misc_Lamp(3)"
                               << "red"
                               << "white";
    QTest::newRow("auto mode") << 41 << "Test_Misc_Lamp(0)"
                               << "red"
                               << "white";
    QTest::newRow("manual mode") << 42 << "Test_Misc_Lamp(1)"
                                 << "red"
                                 << "white";
    QTest::newRow("stop mode") << 43 << "Test_Misc_Lamp(4)"
                               << "red"
                               << "white";
    QTest::newRow("gens loading") << 7 << "Test_Lamp(3)"
                                  << "green"
                                  << "white";
    QTest::newRow("gens normal") << 72 << "Test_Lamp(2)"
                                 << "green"
                                 << "white";
    QTest::newRow("start relay") << 56 << "start_out_LED"
                                 << "yellow"
                                 << "buttonface";
    QTest::newRow("fuel relay") << 57 << "fuel_out_LED"
                                << "yellow"
                                << "buttonface";
    QTest::newRow("output 1") << 58 << "OUT1_LED"
                              << "yellow"
                              << "buttonface";
    QTest::newRow("output 4") << 61 << "OUT4_LED"
                              << "yellow"
                              << "buttonface";
    QTest::newRow("emergency stop drawn open when set") << 48 << "Line3(6)"
                                                        << "shown"
                                                        << "hidden";
    QTest::newRow("emergency stop closed segment") << 48 << "Line4(6)"
                                                   << "hidden"
                                                   << "shown";
    QTest::newRow("input 1 drawn closed when set") << 49 << "Line4(0)"
                                                   << "shown"
                                                   << "hidden";
    QTest::newRow("input 1 open segment") << 49 << "Line3(0)"
                                          << "hidden"
                                          << "shown";
    QTest::newRow("input 5") << 53 << "Line4(4)"
                             << "shown"
                             << "hidden";
}

void TstMonitorDecode::lampsLedsAndInputs()
{
    QFETCH(int, coil);
    QFETCH(QString, item);
    QFETCH(QString, whenSet);
    QFETCH(QString, whenClear);
    Fixture f;
    auto state = [&] {
        const DisplayItem &d = f.display.item(item);
        return item.startsWith("Line") ? QString(d.visible ? "shown" : "hidden") : shadeName(d.background);
    };
    Display_Status(coilAnswer({coil}), f.display);
    QCOMPARE(state(), whenSet);
    Display_Status(coilAnswer({}), f.display);
    QCOMPARE(state(), whenClear);
}

void TstMonitorDecode::alarmsTickShowsListsAndFlashes()
{
    Fixture f;
    const QStringList banners{
        "SHUTDOWN_Label(0)", "SHUTDOWN_Label(1)", "WARN_Label(0)", "WARN_Label(1)", "NORMAL_Label"};
    for (const QString &b : banners)
        QVERIFY2(!f.visible(b), qPrintable(b));

    Display_Status(coilAnswer({8, 17}), f.display);
    QVERIFY(!f.visible("SHUTDOWN_Label(1)")); // the banners wait for the alarm tick
    QStringList phases;
    for (int tick = 0; tick < 3; ++tick) {
        alarmsTick(f.display, f.blink);
        QVERIFY(f.visible("SHUTDOWN_List") && f.visible("SHUTDOWN_Label(0)") && f.visible("SHUTDOWN_Label(1)"));
        for (const QString l : {"SHUTDOWN_Label(0)", "SHUTDOWN_Label(1)"})
            phases << shadeName(f.bg(l)) + "/" + shadeName(f.display.item(l).foreground);
    }
    QCOMPARE(phases, QStringList({"red/white", "red/white", "white/red", "white/red", "red/white", "red/white"}));
    QVERIFY(!f.visible("WARN_Label(0)") && !f.visible("WARN_List"));
    QVERIFY(!f.visible("MAINS_State_List") && !f.visible("MAINS_State_Label"));

    Display_Status(coilAnswer({25, 72}), f.display);
    alarmsTick(f.display, f.blink);
    QVERIFY(!f.visible("SHUTDOWN_Label(0)") && !f.visible("SHUTDOWN_Label(1)") && !f.visible("SHUTDOWN_List"));
    QVERIFY(f.visible("WARN_Label(0)") && f.visible("WARN_Label(1)") && f.visible("WARN_List"));
    QCOMPARE(f.bg("WARN_Label(1)"), Shade::Yellow);
    QVERIFY(f.visible("GENS_State_List") && f.visible("GENS_State_Label"));
    QVERIFY(!f.visible("MAINS_State_List"));
}

void TstMonitorDecode::shortAnswersChangeNothing()
{
    Fixture f;
    QSignalSpy spy(&f.display, &DisplayState::itemChanged);
    QVERIFY(!Set_Display_Value(statusAnswer({{24, 276}}).left(100), f.display).decoded);
    QCOMPARE(Set_Display_Caption(captionAnswer({}).left(50), f.display), -1);
    QVERIFY(!Display_Status(coilAnswer({0}).left(10), f.display));
    QCOMPARE(spy.size(), 0);
}

void TstMonitorDecode::chineseTexts()
{
    QVERIFY(setLanguage(Language::Chinese));
    Fixture f;
    Set_Display_Value(statusAnswer({{36, 2}, {34, 3}, {35, 4}}), f.display);
    const QString cranking = f.text("StateDelay_Label");
    Set_Display_Value(statusAnswer({{36, 0}, {37, 5}}), f.display);
    const QString startDelay = f.text("StateDelay_Label");
    Display_Status(coilAnswer({11, 33, 35, 44, 73}), f.display);
    Set_Display_Caption(captionAnswer({{308, 14}, {314, 5}}), f.display);
    const QStringList shutdown = f.entries("SHUTDOWN_List"), warn = f.entries("WARN_List"),
                      gens = f.entries("GENS_State_List");
    const QString out1 = f.text("Out_Label(1)"), in1 = f.text("Input_Label(1)");
    setLanguage(Language::English);

    QCOMPARE(cranking, QString::fromUtf8("正在起动      4  秒"));
    QCOMPARE(startDelay, QString::fromUtf8("开机延时  5  秒"));
    QCOMPARE(shutdown, QStringList({QString::fromUtf8("速度信号丢失停机"), QString::fromUtf8("温度传感器开路停机")}));
    QCOMPARE(warn, QStringList({QString::fromUtf8("转速丢失警告报警"), QString::fromUtf8("温度传感器开路警告")}));
    QCOMPARE(gens, QStringList({QString::fromUtf8("发电过压")}));
    QCOMPARE(out1, QString::fromUtf8("保留"));
    QCOMPARE(in1, QString::fromUtf8("温度过高时散热停机"));
}

// Everything the decoders write is something the command line prints.
void TstMonitorDecode::catalogCoversEveryItemWritten()
{
    Fixture f;
    Regs all;
    for (int r = 0; r < 52; ++r)
        all[r] = 1;
    Set_Display_Value(statusAnswer(all), f.display);
    QList<int> coils;
    for (int c = 0; c < kCoilCount; ++c)
        coils << c;
    Display_Status(coilAnswer(coils), f.display);
    for (int system = 0; system <= 3; ++system)
        Set_Display_Caption(captionAnswer({{336, system}}), f.display);
    alarmsTick(f.display, f.blink);

    QStringList names;
    for (const CatalogItem &item : displayCatalog())
        names << item.name;
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size()); // no name twice
    for (const QString &name : f.display.names())
        QVERIFY2(names.contains(name), qPrintable(name));
}

QTEST_GUILESS_MAIN(TstMonitorDecode)
#include "tst_monitordecode.moc"
