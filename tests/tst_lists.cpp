// List contents in both languages, the initial selections, and the
// reserve-mains-entries operation.
#include "config/configmodel.h"
#include "config/session.h"
#include "shell/core/language.h"
#include "support/paramnames.h"

#include <QtTest>

using namespace rdx;
using rdx::test::paramNamed;

class TestLists : public QObject {
    Q_OBJECT
private slots:
    // Language is process-wide state, so it is set back to English after every test function; a
    // Chinese test would otherwise change the lists that later tests build.
    void cleanup() { setLanguage(Language::English); }
    void englishEntries_data();
    void englishEntries();
    void chineseEntries_data();
    void chineseEntries();
    void chineseAuxSenderWording();
    void initialSelections();
    void reserveMainsEntries();
};

// Each row gives a list by its parameter name, with the element index in parentheses for arrayed
// controls, then the expected entry count, one index and the text there; for example, "output
// reserved" expects 18 entries, the last at index 17.
void TestLists::englishEntries_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("AC system") << "Edit_Misc_ACsys_Combo" << 4 << 3 << "3 phase,3 wire";
    QTest::newRow("module language") << "CmbModuleLanguage" << 2 << 1 << "Chinese";
    QTest::newRow("temperature") << "Edit_TemIn_Combo" << 10 << 6 << "DATCON";
    QTest::newRow("oil pressure") << "Edit_OilIn_Combo" << 10 << 9 << "Reserved";
    QTest::newRow("fuel level") << "Edit_BA1In_Combo" << 6 << 3 << "PTB";
    QTest::newRow("aux kind") << "Edit_Aux1_Combo(0)" << 4 << 0 << "Not Used";
    QTest::newRow("aux sender at kind 0") << "Edit_Aux1_Combo(1)" << 1 << 0 << "Not used";
    QTest::newRow("open sensor") << "Combo2(1)" << 3 << 2 << "Shutdown";
    QTest::newRow("input function") << "Edit_DIn_Combo(4)" << 17 << 15 << "Inhibit start auto";
    QTest::newRow("active level") << "Combo1(2)" << 2 << 1 << "Open to activate";
    QTest::newRow("output function") << "Edit_Out_Combo(1)" << 18 << 13 << "In auto mode";
    QTest::newRow("output reserved") << "Edit_Out_Combo(1)" << 18 << 17 << "Reserved";
    QTest::newRow("maintenance") << "Combo3" << 3 << 1 << "Warn";
}

// The maximum is checked as count - 1, so the AC system list with 4 entries must report a maximum
// of 3.
void TestLists::englishEntries()
{
    QFETCH(QString, list);
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(QString, text);
    setLanguage(Language::English);
    // The model is built and filled only after setLanguage, so fillLists produces its entries in
    // the language just chosen.
    ConfigModel m;
    m.fillLists();
    const QStringList e = m.entries(paramNamed(list));
    QCOMPARE(e.size(), count);
    QCOMPARE(e.at(index), text);
    QCOMPARE(m.maximum(paramNamed(list)), count - 1);
}

// Only single entries are compared here, not list sizes; the same index 6 reads plain "DATCON" in
// the temperature list but carries extra wording in the oil list.
void TestLists::chineseEntries_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("oil DATCON") << "Edit_OilIn_Combo" << 6 << QString::fromUtf8("DATCON(10Bar电阻型)");
    QTest::newRow("temperature DATCON") << "Edit_TemIn_Combo" << 6 << "DATCON";
    QTest::newRow("sender not used") << "Edit_TemIn_Combo" << 0 << QString::fromUtf8("不使用");
    QTest::newRow("input not used") << "Edit_DIn_Combo(3)" << 0 << QString::fromUtf8("未使用");
    QTest::newRow("output not used") << "Edit_Out_Combo(0)" << 0 << QString::fromUtf8("未使用");
    QTest::newRow("maintenance not used") << "Combo3" << 0 << QString::fromUtf8("无效");
    QTest::newRow("aux kind not used") << "Edit_Aux1_Combo(0)" << 0 << QString::fromUtf8("不使用");
    QTest::newRow("fuel reserved") << "Edit_BA1In_Combo" << 5 << QString::fromUtf8("保留");
    QTest::newRow("AC system") << "Edit_Misc_ACsys_Combo" << 2 << QString::fromUtf8("单相2线");
    QTest::newRow("active level") << "Combo1(0)" << 1 << QString::fromUtf8("断开有效");
    QTest::newRow("output function") << "Edit_Out_Combo(2)" << 7 << QString::fromUtf8("分闸");
    QTest::newRow("input function") << "Edit_DIn_Combo(2)" << 7 << QString::fromUtf8("市电合闸状态输入");
}

void TestLists::chineseEntries()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(QString, text);
    // Unlike the English call, the Chinese switch is checked to succeed, since every row depends
    // on it.
    QVERIFY(setLanguage(Language::Chinese));
    ConfigModel m;
    m.fillLists();
    QCOMPARE(m.entries(paramNamed(list)).at(index), text);
}

// Starts from loadFactoryState instead of fillLists, and checks that entry 6 of the aux sender
// list depends on the aux kind: it is plain "DATCON" at kind 1 and gains the oil-style wording at
// kind 2.
void TestLists::chineseAuxSenderWording()
{
    QVERIFY(setLanguage(Language::Chinese));
    ConfigModel m;
    loadFactoryState(m);
    QCOMPARE(m.labelText("FileLoad_Label"), QString::fromUtf8("默认"));
    QVERIFY(m.setValue(Param::Edit_Aux1_Combo_0, 1));
    QCOMPARE(m.entries(Param::Edit_Aux1_Combo_1).at(6), QStringLiteral("DATCON"));
    QVERIFY(m.setValue(Param::Edit_Aux1_Combo_0, 2));
    QCOMPARE(m.entries(Param::Edit_Aux1_Combo_1).at(6), QString::fromUtf8("DATCON(10Bar电阻型)"));
    QCOMPARE(m.entries(Param::Edit_Aux1_Combo_1).at(0), QString::fromUtf8("不使用"));
    // Reserved entries of the outputs in Chinese after the module type click.
    QCOMPARE(m.entries(Param::Edit_Out_Combo_0).at(6), QString::fromUtf8("保留"));
    // After this call the file-load label changes from its factory-state text to the text for a
    // configuration read from the module.
    m.setLoadedFromModule();
    QCOMPARE(m.labelText("FileLoad_Label"), QString::fromUtf8("模块当前配置"));
}

// No language is set here, so this relies on English being in effect; every list holds a valid
// index except the first output list, whose expected value is -1.
void TestLists::initialSelections()
{
    ConfigModel m;
    m.fillLists();
    const QList<QPair<const char *, int>> expected = {
        {"Edit_Misc_ACsys_Combo", 0},
        {"CmbModuleLanguage", 1},
        {"Edit_TemIn_Combo", 8},
        {"Edit_OilIn_Combo", 8},
        {"Edit_BA1In_Combo", 0},
        {"Edit_Aux1_Combo(0)", 0},
        {"Edit_Aux1_Combo(1)", 0},
        {"Combo2(0)", 1},
        {"Combo2(1)", 1},
        {"Edit_DIn_Combo(0)", 1},
        {"Edit_DIn_Combo(1)", 2},
        {"Edit_DIn_Combo(2)", 10},
        {"Edit_DIn_Combo(3)", 11},
        {"Edit_DIn_Combo(4)", 12},
        {"Combo1(4)", 0},
        {"Combo3", 0},
        {"Edit_Out_Combo(0)", -1},
    };
    // The list name is passed as the failure message, which identifies the failing row inside the
    // loop.
    for (const auto &[list, index] : expected)
        QVERIFY2(m.value(paramNamed(QString::fromLatin1(list))) == index, list);
    // With aux kind at 0, the aux sender list, the command and the sensor scroll are disabled,
    // while the kind list itself stays enabled.
    QVERIFY(!m.isEnabled(Param::Edit_Aux1_Combo_1));
    QVERIFY(!m.isEnabled("Aux1_Command"));
    QVERIFY(!m.isEnabled(Param::Aux_Sensor_1_HScroll_3));
    QVERIFY(m.isEnabled(Param::Edit_Aux1_Combo_0));
}

// After the mains option is set, index 6 of every output list turns to "Reserved". Index 7 of
// inputs 0 and 1 turns to "Reserved" while inputs 2 to 4 keep theirs. Sizes stay 18 and 17, and
// selections already made keep their numbers.
void TestLists::reserveMainsEntries()
{
    ConfigModel m;
    m.fillLists();
    QCOMPARE(m.entries(Param::Edit_Out_Combo_0).at(6), QStringLiteral("Close mains"));
    QVERIFY(m.setValue(Param::Edit_Out_Combo_0, 6));
    QVERIFY(m.setValue(Param::Edit_DIn_Combo_1, 7));
    QVERIFY(m.setValue(Param::Module_Option_1, 1));

    const QStringList outAfter = m.entries(Param::Edit_Out_Combo_3);
    for (int i = 0; i < 4; ++i) {
        const QStringList e = m.entries(paramNamed(QStringLiteral("Edit_Out_Combo(%1)").arg(i)));
        QCOMPARE(e.size(), 18);
        QCOMPARE(e.at(6), QStringLiteral("Reserved"));
        QCOMPARE(e.at(7), QStringLiteral("Open ATS"));
    }
    QCOMPARE(m.value(Param::Edit_Out_Combo_0), 6);
    // The selection keeps value 6 even though the text at that index is now "Reserved".
    QCOMPARE(m.text(Param::Edit_Out_Combo_0), QStringLiteral("Reserved"));
    QCOMPARE(m.value(Param::Edit_DIn_Combo_1), 7);
    for (int i = 0; i < 5; ++i) {
        const QStringList e = m.entries(paramNamed(QStringLiteral("Edit_DIn_Combo(%1)").arg(i)));
        QCOMPARE(e.size(), 17);
        QCOMPARE(e.at(7), i < 2 ? QStringLiteral("Reserved") : QStringLiteral("Mains breaker open"));
    }
    // Running it again (the other option, then directly) changes nothing more.
    QVERIFY(m.setValue(Param::Module_Option_0, 1));
    // A direct call after the second option must be idempotent; input 0 still reading "Generator
    // breaker open" at index 6 shows that only index 7 is replaced.
    m.reserveMainsEntries();
    QCOMPARE(m.entries(Param::Edit_Out_Combo_3), outAfter);
    QCOMPARE(m.entries(Param::Edit_DIn_Combo_0).at(6), QStringLiteral("Generator breaker open"));
}

// No widgets are used, so a GUI-less application object is enough.
QTEST_GUILESS_MAIN(TestLists)
#include "tst_lists.moc"
