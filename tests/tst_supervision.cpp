// The supervision page and the "Engine  Run" readings bound to a display
// state: a change of an item reaches the widget of that name, every name the
// poll cycle writes has exactly one widget, the banners open the state page,
// the commands report their index, and the captions read Chinese.
#include "config/configmodel.h"
#include "editor/editorpage.h"
#include "monitor/displaystate.h"
#include "monitor/ui/bannerlabel.h"
#include "monitor/ui/lamp.h"
#include "monitor/ui/switchsymbol.h"
#include "shell/core/language.h"
#include "shell/supervisionpage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <memory>

using namespace rdx;

namespace {

struct Fixture {
    ConfigModel model;
    DisplayState display;
    std::unique_ptr<SupervisionPage> page;
    explicit Fixture() { page = std::make_unique<SupervisionPage>(model, display); }
    template <class T = QWidget> T *w(const QString &name) const { return page->findChild<T *>(name); }
};

QString idx(const char *base, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i); }

// Every control of the page that the display state addresses.
QStringList pageNames()
{
    QStringList n{"Hint_Frame", "Soft_ADDR_TextBox", "Soft_ADDR_UpDown", "Label55(0)", "TXD_Lamp", "RXD_Lamp",
        "PCDate_Label", "PCTime_Label", "NORMAL_Label", "WARN_Label(1)", "SHUTDOWN_Label(1)", "SSTab9",
        "GENS_Freq_Label", "Wt_Label", "Op_Label", "BA1_Label", "Speed_Label", "Bat_Label", "D_Label",
        "Load_Power_Label", "BPower_Label", "VAPower_Label", "PowerF_Label", "Label15", "GRunTime_Label",
        "GEnergy_Label", "Shape8(5)", "Shape8(6)", "Test_Lamp_Label(5)", "Test_Lamp_Label(6)", "Test_Lamp(2)",
        "Test_Lamp(3)", "StateName_Label", "StateDelay_Label", "Frame4", "Command5", "ModInf_Type_Label",
        "ModInf_Ver_Label", "start_out_LED", "fuel_out_LED", "GENS_State_List", "SHUTDOWN_List", "WARN_List",
        "MAINS_State_List", "GENS_State_Label", "SHUTDOWN_Label(0)", "WARN_Label(0)", "MAINS_State_Label"};
    for (int i : {0, 2, 3, 4, 5})
        n << idx("Label16", i);
    for (int i = 0; i < 3; ++i)
        n << idx("GENS_ULN_Label", i) << idx("Load_I_Label", i);
    for (int i = 0; i < 2; ++i)
        n << idx("Test_LN_Label", i) << idx("Change_LN_Command", i);
    for (int i : {0, 1, 3, 4, 5})
        n << idx("Test_Misc_Lamp", i);
    for (int i = 0; i < 5; ++i)
        n << idx("Remote_Command", i);
    for (int k : {0, 1, 2, 3, 4, 6})
        n << idx("Line3", k) << idx("Line4", k);
    for (int i = 1; i <= 5; ++i)
        n << idx("Input_Label", i);
    for (int i = 1; i <= 4; ++i)
        n << idx("Out_Label", i) << QStringLiteral("OUT%1_LED").arg(i);
    return n;
}

} // namespace

class TestSupervision : public QObject {
    Q_OBJECT
private slots:
    void eachNameOnce();
    void binding_data();
    void binding();
    void ownCaptionsStayUntilWritten();
    void itemsSetBeforeTheWidgetsAreApplied();
    void testModeLampNeverShows();
    void engineRunReadings();
    void bannersOpenStateDisplay_data();
    void bannersOpenStateDisplay();
    void remoteCommands();
    void chineseCaptions_data();
    void chineseCaptions();
};

void TestSupervision::eachNameOnce()
{
    Fixture f;
    for (const QString &name : pageNames()) {
        const auto found = f.page->findChildren<QWidget *>(name);
        QVERIFY2(found.size() == 1, qPrintable(QStringLiteral("%1: %2 widgets").arg(name).arg(found.size())));
    }
}

// A change of one field of one item; the check reads the widget back.
void TestSupervision::binding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("figure") << "Bat_Label"
                            << "text" << QVariant("27.6");
    QTest::newRow("state text") << "StateDelay_Label"
                                << "text" << QVariant("Start delay  5  s");
    QTest::newRow("button caption") << "Change_LN_Command(1)"
                                    << "text" << QVariant("L-N");
    QTest::newRow("list entries") << "SHUTDOWN_List"
                                  << "entries" << QVariant(QStringList{"Emergency stop", "Failed to start"});
    QTest::newRow("alarm lamp") << "Test_Misc_Lamp(5)"
                                << "background" << QVariant(int(Shade::Red));
    QTest::newRow("diagram lamp") << "Test_Lamp(3)"
                                  << "background" << QVariant(int(Shade::Green));
    QTest::newRow("relay led") << "OUT3_LED"
                               << "background" << QVariant(int(Shade::Yellow));
    QTest::newRow("banner flash") << "SHUTDOWN_Label(1)"
                                  << "background" << QVariant(int(Shade::White));
    QTest::newRow("banner text") << "SHUTDOWN_Label(0)"
                                 << "foreground" << QVariant(int(Shade::Red));
    QTest::newRow("banner shown") << "NORMAL_Label"
                                  << "visible" << QVariant(true);
    QTest::newRow("list shown") << "WARN_List"
                                << "visible" << QVariant(true);
    QTest::newRow("contact closed") << "Line4(2)"
                                    << "visible" << QVariant(true);
    QTest::newRow("contact open") << "Line4(6)"
                                  << "visible" << QVariant(false);
    QTest::newRow("command off") << "Remote_Command(2)"
                                 << "enabled" << QVariant(false);
    QTest::newRow("group off") << "Frame4"
                               << "enabled" << QVariant(false);
}

void TestSupervision::binding()
{
    QFETCH(QString, name);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    Fixture f;
    QWidget *w = f.w(name);
    QVERIFY(w);

    QVariant shown;
    if (field == "text") {
        f.display.setText(name, value.toString());
        if (auto *l = qobject_cast<QLabel *>(w))
            shown = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            shown = b->text();
    } else if (field == "entries") {
        f.display.setEntries(name, value.toStringList());
        QStringList items;
        auto *list = qobject_cast<QListWidget *>(w);
        for (int i = 0; list && i < list->count(); ++i)
            items << list->item(i)->text();
        shown = items;
    } else if (field == "background" || field == "foreground") {
        const Shade s = Shade(value.toInt());
        if (field == "background")
            f.display.setBackground(name, s);
        else
            f.display.setForeground(name, s);
        if (auto *lamp = qobject_cast<Lamp *>(w))
            shown = int(lamp->shade());
        else if (auto *banner = qobject_cast<BannerLabel *>(w))
            shown = int(field == "background" ? banner->background() : banner->foreground());
    } else if (field == "visible") {
        f.display.setVisible(name, value.toBool());
        shown = !w->isHidden();
        if (auto *symbol = qobject_cast<SwitchSymbol *>(w->parentWidget())) {
            // The two segments of a contact: the state shows one of them.
            const QString other
                = name.startsWith("Line4") ? name.mid(5).prepend("Line3") : name.mid(5).prepend("Line4");
            f.display.setVisible(other, !value.toBool());
            QCOMPARE(symbol->drawnClosed(), name.startsWith("Line4") == value.toBool());
        }
    } else if (field == "enabled") {
        f.display.setEnabled(name, value.toBool());
        shown = w->isEnabled();
    }
    QCOMPARE(shown, value);
}

// Enabling a button or showing a banner whose text the state never wrote
// must not blank its caption.
void TestSupervision::ownCaptionsStayUntilWritten()
{
    Fixture f;
    f.display.setEnabled("Change_LN_Command(1)", true);
    f.display.setVisible("NORMAL_Label", true);
    QCOMPARE(f.w<QAbstractButton>("Change_LN_Command(1)")->text(), QStringLiteral("L-L"));
    QCOMPARE(f.w<QLabel>("NORMAL_Label")->text(), QStringLiteral("NORMAL"));
    QVERIFY(!f.w("NORMAL_Label")->isHidden());
    // Once written, an empty text is a text like any other.
    f.display.setText("Change_LN_Command(1)", "L-N");
    f.display.setText("Change_LN_Command(1)", QString());
    QCOMPARE(f.w<QAbstractButton>("Change_LN_Command(1)")->text(), QString());
}

void TestSupervision::itemsSetBeforeTheWidgetsAreApplied()
{
    ConfigModel model;
    DisplayState display;
    display.setText("Speed_Label", "1500");
    display.setVisible("SHUTDOWN_Label(1)", true);
    SupervisionPage page(model, display);
    QCOMPARE(page.findChild<QLabel *>("Speed_Label")->text(), QStringLiteral("1500"));
    QVERIFY(!page.findChild<QWidget *>("SHUTDOWN_Label(1)")->isHidden());
    // What the state never named starts as built: banners and lists hidden.
    for (const char *hidden : {"NORMAL_Label", "WARN_Label(1)", "SHUTDOWN_List", "WARN_List", "GENS_State_List",
             "MAINS_State_List", "GENS_State_Label", "MAINS_State_Label"})
        QVERIFY2(page.findChild<QWidget *>(hidden)->isHidden(), hidden);
}

void TestSupervision::testModeLampNeverShows()
{
    Fixture f;
    f.page->resize(1000, 600);
    f.page->show();
    f.display.setBackground("Test_Misc_Lamp(3)", Shade::Red);
    f.display.setVisible("Test_Misc_Lamp(3)", true);
    QVERIFY(!f.w("Test_Misc_Lamp(3)")->isVisible());
    QVERIFY(f.w("Test_Misc_Lamp(4)")->isVisible());
}

void TestSupervision::engineRunReadings()
{
    ConfigModel model;
    DisplayState display;
    EditorPage editor(model);
    editor.attachDisplay(display);
    for (int i = 0; i < 3; ++i) {
        const auto found = editor.findChildren<QLabel *>(idx("Run_Label", i));
        QCOMPARE(found.size(), 1);
        // On the "Engine  Run" page.
        QVERIFY(editor.SSTab2()->widget(5)->isAncestorOf(found.first()));
        display.setText(idx("Run_Label", i), QString::number(21000 + i));
        QCOMPARE(found.first()->text(), QString::number(21000 + i));
    }
}

void TestSupervision::bannersOpenStateDisplay_data()
{
    QTest::addColumn<QString>("banner");
    QTest::addColumn<int>("page");
    QTest::newRow("warning strip") << "WARN_Label(1)" << 1;
    QTest::newRow("shutdown strip") << "SHUTDOWN_Label(1)" << 1;
    QTest::newRow("warning list caption") << "WARN_Label(0)" << 0;
    QTest::newRow("shutdown list caption") << "SHUTDOWN_Label(0)" << 0;
}

void TestSupervision::bannersOpenStateDisplay()
{
    QFETCH(QString, banner);
    QFETCH(int, page);
    Fixture f;
    f.page->show();
    f.display.setVisible(banner, true);
    f.page->SSTab9()->setCurrentIndex(0);
    QWidget *w = f.w(banner);
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton);
    QCOMPARE(f.page->SSTab9()->currentIndex(), page);
}

void TestSupervision::remoteCommands()
{
    Fixture f;
    f.page->resize(1000, 600);
    f.page->show();
    QSignalSpy remote(f.page.get(), &SupervisionPage::remoteCommandClicked);
    QSignalSpy ln(f.page.get(), &SupervisionPage::lnClicked);
    QSignalSpy monitoring(f.page.get(), &SupervisionPage::monitoringClicked);

    // Left to right: Stop, Manual, Auto, Test, Start.
    const int order[] = {1, 4, 3, 2, 0};
    int lastX = -1;
    for (int index : order) {
        auto *b = f.w<QAbstractButton>(idx("Remote_Command", index));
        const int x = b->mapTo(f.page.get(), QPoint(0, 0)).x();
        QVERIFY2(x > lastX, qPrintable(b->text()));
        lastX = x;
        b->click();
        QCOMPARE(remote.takeLast().at(0).toInt(), index);
    }
    f.w<QAbstractButton>("Change_LN_Command(1)")->click();
    QCOMPARE(ln.takeLast().at(0).toInt(), 1);
    f.w<QAbstractButton>("Command5")->click();
    QCOMPARE(monitoring.size(), 1);
}

void TestSupervision::chineseCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    // Named widgets read directly; captions beside them are found by text.
    const struct {
        const char *name, *english, *chinese;
    } rows[] = {
        {"NORMAL_Label", "NORMAL", "正  常"},
        {"WARN_Label(1)", "WARNING", "警告"},
        {"SHUTDOWN_Label(1)", "SHUTDOWN", "停机"},
        {"WARN_Label(0)", "WARNING", "警告"},
        {"SHUTDOWN_Label(0)", "SHUTDOWN", "停机"},
        {"GENS_State_Label", "GENS STATE", "发电状态"},
        {"MAINS_State_Label", "MAINS STATE", "市电状态"},
        {"StateName_Label", "Module runing state", "模块运行状态"},
        {"Remote_Command(0)", "Start", "起动"},
        {"Remote_Command(1)", "Stop", "停机"},
        {"Remote_Command(2)", "Test", "试机"},
        {"Remote_Command(3)", "Auto", "自动"},
        {"Remote_Command(4)", "Manual", "手动"},
        {"Command5", "Monitoring", "监视"},
        {"", "Auto", "自动模式"},
        {"", "Manual", "手动模式"},
        {"", "Test", "试机模式"},
        {"", "Stop", "停机模式"},
        {"", "Alarm", "公共报警"},
        {"", "Tachometer", "转速"},
        {"", "Aux. Sensor1", "可编程传感器1"},
        {"", "Throttle Opening2", "节气门开度2"},
        {"", "Apparent Power ", "视在功率"},
        {"", "Power Factor", "功率因数"},
        {"", "Maintenance time(h:m)", "维护倒计时(h:m)"},
        {"", "Generator Energy", "发电机累计电能"},
        {"", "Emerg.Stop input", "紧急停机输入"},
        {"", "Start relay active", "起动继电器输出"},
        {"", "Fuel relay active", "燃油继电器输出"},
    };
    for (const auto &r : rows)
        QTest::newRow(*r.name ? r.name : r.english)
            << QString::fromUtf8(r.name) << QString::fromUtf8(r.english) << QString::fromUtf8(r.chinese);
}

void TestSupervision::chineseCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    for (bool zh : {false, true}) {
        QVERIFY(setLanguage(zh ? Language::Chinese : Language::English));
        Fixture f;
        const QString expected = zh ? chinese : english;
        if (!name.isEmpty()) {
            QWidget *w = f.w(name);
            QVERIFY(w);
            const QString text = qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text()
                                                           : qobject_cast<QAbstractButton *>(w)->text();
            QCOMPARE(text, expected);
            continue;
        }
        QStringList texts;
        for (QLabel *l : f.page->findChildren<QLabel *>())
            texts << l->text();
        QVERIFY2(texts.contains(expected), qPrintable(expected));
    }
    setLanguage(Language::English);
}

QTEST_MAIN(TestSupervision)
#include "tst_supervision.moc"
