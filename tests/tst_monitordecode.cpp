// Decoders of the supervision pages, fed with answers built here: the status
// block (registers 0..51), the caption block (308..336) and the 80 coils.
#include "monitor/displaycatalog.h"
#include "monitor/displaystate.h"
#include "monitor/measurementdecode.h"
#include "monitor/statusdecode.h"
#include "monitor/statustables.h"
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
    QString text(DisplayId id) const { return display.item(id).text; }
    QStringList entries(DisplayId id) const { return display.item(id).entries; }
    Shade bg(DisplayId id) const { return display.item(id).background; }
    bool visible(DisplayId id) const { return display.item(id).visible; }
    bool enabled(DisplayId id) const { return display.item(id).enabled; }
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
    const DisplayId a = DisplayId::Bat_Label, b = DisplayId::Wt_Label, c = DisplayId::Op_Label;
    d.setText(b, "1");
    d.setText(a, "1");
    d.setText(b, "1"); // same value: no signal
    d.setBackground(b, Shade::Red);
    QCOMPARE(spy.size(), 3);
    QCOMPARE(spy.at(0).at(0).value<DisplayId>(), b);
    QCOMPARE(d.ids(), QList<DisplayId>({b, a}));
    QCOMPARE(d.item(b).text, QString("1"));
    QCOMPARE(d.item(b).background, Shade::Red);
    QVERIFY(!d.contains(c));
    QCOMPARE(d.item(c), DisplayItem{});
    // An identifier outside the list names nothing and changes nothing.
    d.setText(DisplayId(DisplayIdCount), "1");
    QCOMPARE(spy.size(), 3);
    QVERIFY(!d.contains(DisplayId(-1)));
}

void TstMonitorDecode::measurements_data()
{
    QTest::addColumn<Regs>("regs");
    QTest::addColumn<DisplayId>("label");
    QTest::addColumn<QString>("expected");
    QTest::newRow("battery 27.6") << Regs{{24, 276}} << DisplayId::Bat_Label << "27.6";
    QTest::newRow("power factor 0.85") << Regs{{29, 85}} << DisplayId::PowerF_Label << "0.85";
    QTest::newRow("frequency 50.0") << Regs{{13, 500}} << DisplayId::GENS_Freq_Label << "50.0";
    QTest::newRow("temperature never negative") << Regs{{17, 65531}} << DisplayId::Wt_Label << "65531";
    QTest::newRow("aux sensor 2 0.05") << Regs{{2, 5}} << DisplayId::Label16_2 << "0.05";
    QTest::newRow("throttle 0.5") << Regs{{5, 5}} << DisplayId::Label16_4 << "0.5";
    QTest::newRow("speed beyond its pattern") << Regs{{23, 12345}} << DisplayId::Speed_Label << "12345";
    QTest::newRow("maintenance h:m") << Regs{{30, 1234}, {31, 5}} << DisplayId::Label15 << "1234:5";
    QTest::newRow("run time") << Regs{{42, 1}, {43, 2345}, {44, 7}, {45, 5}} << DisplayId::GRunTime_Label
                              << "12345:07:05";
    QTest::newRow("run time copied") << Regs{{42, 1}, {43, 2345}, {44, 7}, {45, 5}} << DisplayId::Run_Label_0
                                     << "12345:07:05";
    QTest::newRow("starts") << Regs{{46, 2}, {47, 1000}} << DisplayId::Run_Label_1 << "21000";
    QTest::newRow("energy largest") << Regs{{48, 65535}, {49, 9999}} << DisplayId::GEnergy_Label << "655359999";
    QTest::newRow("energy copied") << Regs{{48, 3}, {49, 7}} << DisplayId::Run_Label_2 << "30007";
    QTest::newRow("version") << Regs{{50, 10}} << DisplayId::ModInf_Ver_Label << "Version 1.0";
}

void TstMonitorDecode::measurements()
{
    QFETCH(Regs, regs);
    QFETCH(DisplayId, label);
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
    QCOMPARE(f.text(DisplayId::GENS_ULN_Label_0), QString("231"));
    QCOMPARE(f.text(DisplayId::GENS_ULN_Label_2), QString("230"));

    switchLineKind(f.display, 1);
    QCOMPARE(f.text(DisplayId::Change_LN_Command_1), QString("L-N"));
    QCOMPARE(f.text(DisplayId::Test_LN_Label_1), QString("L-L"));
    Set_Display_Value(answer, f.display);
    QCOMPARE(f.text(DisplayId::GENS_ULN_Label_0), QString("399"));
    QCOMPARE(f.text(DisplayId::GENS_ULN_Label_1), QString("398"));

    switchLineKind(f.display, 1);
    Set_Display_Value(answer, f.display);
    QCOMPARE(f.text(DisplayId::GENS_ULN_Label_1), QString("229"));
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
    QCOMPARE(f.text(DisplayId::StateDelay_Label), QString("Gens normal runing"));
    QCOMPARE(f.text(DisplayId::Run_Label_1), QString("3"));
    QCOMPARE(f.text(DisplayId::ModInf_Ver_Label), QString("Version 1.2"));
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
    f.display.setText(DisplayId::StateDelay_Label, "(kept)");
    Set_Display_Value(statusAnswer(regs), f.display);
    QCOMPARE(f.text(DisplayId::StateDelay_Label), expected);
}

void TstMonitorDecode::functionCaptions_data()
{
    QTest::addColumn<Regs>("regs");
    QTest::addColumn<DisplayId>("label");
    QTest::addColumn<QString>("expected");
    QTest::newRow("output 14 reserved") << Regs{{308, 14}} << DisplayId::Out_Label_1 << "Reserved";
    QTest::newRow("output 17 reserved") << Regs{{311, 17}} << DisplayId::Out_Label_4 << "Reserved";
    QTest::newRow("output 18 empty") << Regs{{309, 18}} << DisplayId::Out_Label_2 << "";
    QTest::newRow("output 13") << Regs{{310, 13}} << DisplayId::Out_Label_3 << "In auto mode";
    QTest::newRow("output high byte ignored") << Regs{{308, 0x0101}} << DisplayId::Out_Label_1 << "Common alarm";
    QTest::newRow("input 1 at 314") << Regs{{314, 10}} << DisplayId::Input_Label_1 << "Remote start";
    QTest::newRow("input 5 at 322") << Regs{{322, 14}} << DisplayId::Input_Label_5 << "Coolant level shutdown";
    QTest::newRow("input 15 reserved") << Regs{{318, 15}} << DisplayId::Input_Label_3 << "Reserved";
    QTest::newRow("input 16 empty") << Regs{{320, 16}} << DisplayId::Input_Label_4 << "";
    QTest::newRow("odd register unused") << Regs{{315, 3}} << DisplayId::Input_Label_1 << "Not used";
}

void TstMonitorDecode::functionCaptions()
{
    QFETCH(Regs, regs);
    QFETCH(DisplayId, label);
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
    // Rows 2 and 3: value, frame, unit label.
    const DisplayId rows[2][3] = {{DisplayId::GENS_ULN_Label_1, DisplayId::Shape8_5, DisplayId::Test_Lamp_Label_5},
        {DisplayId::GENS_ULN_Label_2, DisplayId::Shape8_6, DisplayId::Test_Lamp_Label_6}};
    // Start from rows 2 and 3 hidden, so that each case shows what it sets.
    for (const auto &r : rows)
        for (DisplayId id : r)
            f.display.setVisible(id, false);
    f.display.setText(DisplayId::Test_LN_Label_0, mainsHeader);
    QCOMPARE(Set_Display_Caption(captionAnswer({{336, system}}), f.display), system);

    auto row = [&](int k) {
        const auto &r = rows[k - 1];
        const bool v = f.visible(r[0]);
        const bool same = f.visible(r[1]) == v && f.visible(r[2]) == v;
        return same ? QString::number(v) : QStringLiteral("mixed");
    };
    const QString got = QStringLiteral("row2 %1 row3 %2 b1 %3 %4 %5 h1 %6 b0 %7 %8 h0 %9")
                            .arg(row(1), row(2))
                            .arg(int(f.visible(DisplayId::Change_LN_Command_1)))
                            .arg(int(f.enabled(DisplayId::Change_LN_Command_1)))
                            .arg(f.text(DisplayId::Change_LN_Command_1), f.text(DisplayId::Test_LN_Label_1))
                            .arg(int(f.enabled(DisplayId::Change_LN_Command_0)))
                            .arg(f.text(DisplayId::Change_LN_Command_0), f.text(DisplayId::Test_LN_Label_0));
    QCOMPARE(got, expected);
}

void TstMonitorDecode::commonAlarmFlashes()
{
    Fixture f;
    QStringList seen;
    for (int tick = 0; tick < 3; ++tick) {
        Display_Status(coilAnswer({0}), f.display);
        seen << shadeName(f.bg(DisplayId::Test_Misc_Lamp_5));
        QVERIFY(!f.visible(DisplayId::NORMAL_Label));
    }
    QCOMPARE(seen, QStringList({"red", "white", "red"}));
    Display_Status(coilAnswer({}), f.display);
    QCOMPARE(f.bg(DisplayId::Test_Misc_Lamp_5), Shade::White);
    QVERIFY(f.visible(DisplayId::NORMAL_Label));
    QCOMPARE(f.bg(DisplayId::NORMAL_Label), Shade::Green);
    QCOMPARE(f.display.item(DisplayId::NORMAL_Label).foreground, Shade::White);
}

void TstMonitorDecode::listsAddRemoveInOrder()
{
    Fixture f;
    Display_Status(coilAnswer({17, 8}), f.display);
    QCOMPARE(f.entries(DisplayId::SHUTDOWN_List), QStringList({"Emergency stop", "Failed to start"}));
    Display_Status(coilAnswer({8, 17, 24}), f.display);
    QCOMPARE(f.entries(DisplayId::SHUTDOWN_List), QStringList({"Emergency stop", "Failed to start"}));
    QCOMPARE(f.entries(DisplayId::WARN_List), QStringList({"High temp"}));
    // Entries keep their order of appearance: a later one goes last.
    Display_Status(coilAnswer({17, 44}), f.display);
    QCOMPARE(f.entries(DisplayId::SHUTDOWN_List), QStringList({"Failed to start", "Temp. sensor open"}));
    Display_Status(coilAnswer({8, 17, 44, 35}), f.display);
    QCOMPARE(
        f.entries(DisplayId::SHUTDOWN_List), QStringList({"Failed to start", "Temp. sensor open", "Emergency stop"}));
    QCOMPARE(f.entries(DisplayId::WARN_List), QStringList({"Temp. sensor open\""}));
    QCOMPARE(f.entries(DisplayId::WARN_List).at(0).size(), 18);
    Display_Status(coilAnswer({7, 72, 77}), f.display);
    QCOMPARE(f.entries(DisplayId::GENS_State_List), QStringList({"Gens loading", "Gens normal", "Gens over current"}));
    QVERIFY(f.entries(DisplayId::SHUTDOWN_List).isEmpty());
    QVERIFY(f.entries(DisplayId::MAINS_State_List).isEmpty());
}

void TstMonitorDecode::sharedTextIndependentPerList()
{
    Fixture f;
    Display_Status(coilAnswer({11, 33, 16, 26}), f.display); // "Lost speed", "Gens OverCur" in both
    QCOMPARE(f.entries(DisplayId::SHUTDOWN_List), QStringList({"Lost speed", "Gens OverCur"}));
    QCOMPARE(f.entries(DisplayId::WARN_List), QStringList({"Gens OverCur", "Lost speed"})); // coil order: 26, 33
    Display_Status(coilAnswer({33, 16}), f.display);
    QCOMPARE(f.entries(DisplayId::SHUTDOWN_List), QStringList({"Gens OverCur"}));
    QCOMPARE(f.entries(DisplayId::WARN_List), QStringList({"Lost speed"}));
}

void TstMonitorDecode::lampsLedsAndInputs_data()
{
    QTest::addColumn<int>("coil");
    QTest::addColumn<DisplayId>("item");
    QTest::addColumn<QString>("whenSet"); // shade name, or shown/hidden
    QTest::addColumn<QString>("whenClear");
    QTest::newRow("test mode") << 40 << DisplayId::Test_Misc_Lamp_3 << "red"
                               << "white";
    QTest::newRow("auto mode") << 41 << DisplayId::Test_Misc_Lamp_0 << "red"
                               << "white";
    QTest::newRow("manual mode") << 42 << DisplayId::Test_Misc_Lamp_1 << "red"
                                 << "white";
    QTest::newRow("stop mode") << 43 << DisplayId::Test_Misc_Lamp_4 << "red"
                               << "white";
    QTest::newRow("gens loading") << 7 << DisplayId::Test_Lamp_3 << "green"
                                  << "white";
    QTest::newRow("gens normal") << 72 << DisplayId::Test_Lamp_2 << "green"
                                 << "white";
    QTest::newRow("start relay") << 56 << DisplayId::start_out_LED << "yellow"
                                 << "buttonface";
    QTest::newRow("fuel relay") << 57 << DisplayId::fuel_out_LED << "yellow"
                                << "buttonface";
    QTest::newRow("output 1") << 58 << DisplayId::OUT1_LED << "yellow"
                              << "buttonface";
    QTest::newRow("output 4") << 61 << DisplayId::OUT4_LED << "yellow"
                              << "buttonface";
    QTest::newRow("emergency stop drawn open when set") << 48 << DisplayId::Line3_6 << "shown"
                                                        << "hidden";
    QTest::newRow("emergency stop closed segment") << 48 << DisplayId::Line4_6 << "hidden"
                                                   << "shown";
    QTest::newRow("input 1 drawn closed when set") << 49 << DisplayId::Line4_0 << "shown"
                                                   << "hidden";
    QTest::newRow("input 1 open segment") << 49 << DisplayId::Line3_0 << "hidden"
                                          << "shown";
    QTest::newRow("input 5") << 53 << DisplayId::Line4_4 << "shown"
                             << "hidden";
}

void TstMonitorDecode::lampsLedsAndInputs()
{
    QFETCH(int, coil);
    QFETCH(DisplayId, item);
    QFETCH(QString, whenSet);
    QFETCH(QString, whenClear);
    Fixture f;
    auto state = [&] {
        const DisplayItem &d = f.display.item(item);
        return catalogItem(item).kind == ItemKind::Shown ? QString(d.visible ? "shown" : "hidden")
                                                         : shadeName(d.background);
    };
    Display_Status(coilAnswer({coil}), f.display);
    QCOMPARE(state(), whenSet);
    Display_Status(coilAnswer({}), f.display);
    QCOMPARE(state(), whenClear);
}

void TstMonitorDecode::alarmsTickShowsListsAndFlashes()
{
    Fixture f;
    for (DisplayId b : {DisplayId::SHUTDOWN_Label_0, DisplayId::SHUTDOWN_Label_1, DisplayId::WARN_Label_0,
             DisplayId::WARN_Label_1, DisplayId::NORMAL_Label})
        QVERIFY2(!f.visible(b), displayName(b));

    Display_Status(coilAnswer({8, 17}), f.display);
    QVERIFY(!f.visible(DisplayId::SHUTDOWN_Label_1)); // the banners wait for the alarm tick
    QStringList phases;
    for (int tick = 0; tick < 3; ++tick) {
        alarmsTick(f.display, f.blink);
        QVERIFY(f.visible(DisplayId::SHUTDOWN_List) && f.visible(DisplayId::SHUTDOWN_Label_0)
            && f.visible(DisplayId::SHUTDOWN_Label_1));
        for (DisplayId l : {DisplayId::SHUTDOWN_Label_0, DisplayId::SHUTDOWN_Label_1})
            phases << shadeName(f.bg(l)) + "/" + shadeName(f.display.item(l).foreground);
    }
    QCOMPARE(phases, QStringList({"red/white", "red/white", "white/red", "white/red", "red/white", "red/white"}));
    QVERIFY(!f.visible(DisplayId::WARN_Label_0) && !f.visible(DisplayId::WARN_List));
    QVERIFY(!f.visible(DisplayId::MAINS_State_List) && !f.visible(DisplayId::MAINS_State_Label));

    Display_Status(coilAnswer({25, 72}), f.display);
    alarmsTick(f.display, f.blink);
    QVERIFY(!f.visible(DisplayId::SHUTDOWN_Label_0) && !f.visible(DisplayId::SHUTDOWN_Label_1)
        && !f.visible(DisplayId::SHUTDOWN_List));
    QVERIFY(
        f.visible(DisplayId::WARN_Label_0) && f.visible(DisplayId::WARN_Label_1) && f.visible(DisplayId::WARN_List));
    QCOMPARE(f.bg(DisplayId::WARN_Label_1), Shade::Yellow);
    QVERIFY(f.visible(DisplayId::GENS_State_List) && f.visible(DisplayId::GENS_State_Label));
    QVERIFY(!f.visible(DisplayId::MAINS_State_List));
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
    const QString cranking = f.text(DisplayId::StateDelay_Label);
    Set_Display_Value(statusAnswer({{36, 0}, {37, 5}}), f.display);
    const QString startDelay = f.text(DisplayId::StateDelay_Label);
    Display_Status(coilAnswer({11, 33, 35, 44, 73}), f.display);
    Set_Display_Caption(captionAnswer({{308, 14}, {314, 5}}), f.display);
    const QStringList shutdown = f.entries(DisplayId::SHUTDOWN_List), warn = f.entries(DisplayId::WARN_List),
                      gens = f.entries(DisplayId::GENS_State_List);
    const QString out1 = f.text(DisplayId::Out_Label_1), in1 = f.text(DisplayId::Input_Label_1);
    setLanguage(Language::English);

    QCOMPARE(cranking, QString::fromUtf8("正在起动      4  秒"));
    QCOMPARE(startDelay, QString::fromUtf8("开机延时  5  秒"));
    QCOMPARE(shutdown, QStringList({QString::fromUtf8("速度信号丢失停机"), QString::fromUtf8("温度传感器开路停机")}));
    QCOMPARE(warn, QStringList({QString::fromUtf8("转速丢失警告报警"), QString::fromUtf8("温度传感器开路警告")}));
    QCOMPARE(gens, QStringList({QString::fromUtf8("发电过压")}));
    QCOMPARE(out1, QString::fromUtf8("保留"));
    QCOMPARE(in1, QString::fromUtf8("温度过高时散热停机"));
}

// The catalogue comes from the identifier list: each objectName once, each
// name leads back to its item, and the tables of the decoders use items of
// the kind their rows write. Everything the decoders write is something the
// command line prints.
void TstMonitorDecode::catalogCoversEveryItemWritten()
{
    QSet<QString> names;
    for (const CatalogItem &item : displayCatalog()) {
        QVERIFY2(!names.contains(item.name), qPrintable(item.name));
        names.insert(item.name);
        QCOMPARE(displayId(item.name), std::optional(item.id));
        QCOMPARE(&catalogItem(item.id), &item);
    }
    QCOMPARE(names.size(), DisplayIdCount);
    for (const char *unknown : {"", "Input_Label(6)", "Bat_label", "Label16(1)", "Input_Label"})
        QVERIFY2(!displayId(QString::fromLatin1(unknown)), unknown);

    for (const MeasurementRow &row : measurementRows())
        QCOMPARE(catalogItem(row.item).kind, ItemKind::Text);
    for (const CoilRow &row : coilRows()) {
        if (row.lamp)
            QCOMPARE(catalogItem(*row.lamp).kind, ItemKind::Lamp);
        if (row.list)
            QCOMPARE(catalogItem(*row.list).kind, ItemKind::List);
        if (row.input) {
            QCOMPARE(catalogItem(row.input->open).kind, ItemKind::Shown);
            QCOMPARE(catalogItem(row.input->closed).kind, ItemKind::Shown);
        }
    }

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

    QVERIFY(!f.display.ids().isEmpty());
    for (DisplayId id : f.display.ids())
        QVERIFY2(supervisionCatalog().contains(catalogItem(id)), displayName(id));
}

QTEST_GUILESS_MAIN(TstMonitorDecode)
#include "tst_monitordecode.moc"
