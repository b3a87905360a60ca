// The supervision page and the "Engine  Run" readings bound to a display
// state: a change of an item reaches its control, every item of the page has
// exactly one control, the editor's labels of the same names are left alone,
// the banners open the state page, the commands report their index, and the
// captions read Chinese.
#include "config/configmodel.h"
#include "editor/editorpage.h"
#include "monitor/displaycatalog.h"
#include "monitor/displaystate.h"
#include "monitor/ui/bannerlabel.h"
#include "monitor/ui/displaybinder.h"
#include "monitor/ui/lamp.h"
#include "monitor/ui/switchsymbol.h"
#include "shell/core/language.h"
#include "shell/supervisionpage.h"

#include <QAbstractButton>
#include <QEvent>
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
    // The control the page's binder holds for an item.
    template <class T = QWidget> T *w(DisplayId id) const { return qobject_cast<T *>(page->binder()->widget(id)); }
};

// The panels of the supervision page.
bool onSupervisionPage(const monitor::CatalogItem &item)
{
    using monitor::DisplayPanel;
    return item.panel == DisplayPanel::StatusStrip || item.panel == DisplayPanel::Mimic
        || item.panel == DisplayPanel::State;
}

} // namespace

class TestSupervision : public QObject {
    Q_OBJECT
private slots:
    void eachNameOnce();
    void editorLabelsAreNotDisplayItems();
    void binding_data();
    void binding();
    void ownCaptionsStayUntilWritten();
    void bannerRestyledOnlyOnChange();
    void liveChangeStaysInItsControl_data();
    void liveChangeStaysInItsControl();
    void itemsSetBeforeTheWidgetsAreApplied();
    void testModeLampNeverShows();
    void engineRunReadings();
    void bannersOpenStateDisplay_data();
    void bannersOpenStateDisplay();
    void remoteCommands();
    void chineseCaptions_data();
    void chineseCaptions();
};

// Each item of the page's panels has exactly one control of its objectName,
// and it is the one the binder holds; so do the page's own named controls.
void TestSupervision::eachNameOnce()
{
    Fixture f;
    int items = 0;
    for (const monitor::CatalogItem &item : monitor::displayCatalog()) {
        const auto found = f.page->findChildren<QWidget *>(item.name);
        if (!onSupervisionPage(item)) {
            QVERIFY2(found.isEmpty(), qPrintable(item.name));
            continue;
        }
        ++items;
        QVERIFY2(found.size() == 1, qPrintable(QStringLiteral("%1: %2 widgets").arg(item.name).arg(found.size())));
        QCOMPARE(displayItemOf(found.first()), std::optional(item.id));
        QCOMPARE(f.page->binder()->widget(item.id), found.first());
    }
    QVERIFY(items > 90); // strip, mimic and state display: nearly every item
    for (const char *name :
        {"Hint_Frame", "Soft_ADDR_TextBox", "Soft_ADDR_UpDown", "SSTab9", "StateName_Label", "Command5"}) {
        const auto found = f.page->findChildren<QWidget *>(QLatin1String(name));
        QVERIFY2(found.size() == 1, name);
    }
}

// The editor's pages carry labels named like the state display's input and
// output captions; they are not display items, so no binder writes them,
// even one whose root holds them.
void TestSupervision::editorLabelsAreNotDisplayItems()
{
    ConfigModel model;
    DisplayState display;
    EditorPage editor(model);
    auto *binder = new DisplayBinder(display, &editor);
    const QList<DisplayId> items
        = {DisplayId::Input_Label_1, DisplayId::Input_Label_5, DisplayId::Out_Label_1, DisplayId::Out_Label_4};
    for (DisplayId id : items) {
        auto *label = editor.findChild<QLabel *>(displayObjectName(id));
        QVERIFY2(label, displayName(id)); // the editor's own label of that name
        const QString caption = label->text();
        display.setText(id, QStringLiteral("Remote start"));
        QCOMPARE(label->text(), caption);
        QVERIFY(!binder->widget(id));
    }
    // The supervision page's controls of the same names take the texts.
    Fixture f;
    for (DisplayId id : items) {
        f.display.setText(id, QStringLiteral("Common alarm"));
        QCOMPARE(f.w<QLabel>(id)->text(), QStringLiteral("Common alarm"));
    }
}

// A change of one field of one item; the check reads the widget back.
void TestSupervision::binding_data()
{
    QTest::addColumn<DisplayId>("name");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("figure") << DisplayId::Bat_Label << "text" << QVariant("27.6");
    QTest::newRow("state text") << DisplayId::StateDelay_Label << "text" << QVariant("Start delay  5  s");
    QTest::newRow("button caption") << DisplayId::Change_LN_Command_1 << "text" << QVariant("L-N");
    QTest::newRow("list entries") << DisplayId::SHUTDOWN_List << "entries"
                                  << QVariant(QStringList{"Emergency stop", "Failed to start"});
    QTest::newRow("alarm lamp") << DisplayId::Test_Misc_Lamp_5 << "background" << QVariant(int(Shade::Red));
    QTest::newRow("diagram lamp") << DisplayId::Test_Lamp_3 << "background" << QVariant(int(Shade::Green));
    QTest::newRow("relay led") << DisplayId::OUT3_LED << "background" << QVariant(int(Shade::Yellow));
    QTest::newRow("banner flash") << DisplayId::SHUTDOWN_Label_1 << "background" << QVariant(int(Shade::White));
    QTest::newRow("banner text") << DisplayId::SHUTDOWN_Label_0 << "foreground" << QVariant(int(Shade::Red));
    QTest::newRow("banner shown") << DisplayId::NORMAL_Label << "visible" << QVariant(true);
    QTest::newRow("list shown") << DisplayId::WARN_List << "visible" << QVariant(true);
    QTest::newRow("contact closed") << DisplayId::Line4_2 << "visible" << QVariant(true);
    QTest::newRow("contact open") << DisplayId::Line4_6 << "visible" << QVariant(false);
    QTest::newRow("command off") << DisplayId::Remote_Command_2 << "enabled" << QVariant(false);
    QTest::newRow("group off") << DisplayId::Frame4 << "enabled" << QVariant(false);
}

void TestSupervision::binding()
{
    QFETCH(DisplayId, name);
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
            const bool closedBlade = w == symbol->closedBlade();
            const auto other = displayItemOf(closedBlade ? symbol->openBlade() : symbol->closedBlade());
            QVERIFY(other);
            f.display.setVisible(*other, !value.toBool());
            QCOMPARE(symbol->drawnClosed(), closedBlade == value.toBool());
        }
    } else if (field == "enabled") {
        f.display.setEnabled(name, value.toBool());
        shown = w->isEnabled();
    }
    QCOMPARE(shown, value);
}

// Counts the style changes a widget receives (each setStyleSheet sends one).
class StyleChanges : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        count += e->type() == QEvent::StyleChange ? 1 : 0;
        return false;
    }
};

// The display state sets the banners' shades on every tick, eight a second
// while one flashes: a banner's style sheet is rebuilt only when a shade
// changes, and a hidden banner's only when it is shown again, then in the
// shades it was last given.
void TestSupervision::bannerRestyledOnlyOnChange()
{
    BannerLabel banner(DisplayId::SHUTDOWN_Label_1, QStringLiteral("SHUTDOWN"), Shade::Red, Shade::White);
    banner.show();
    StyleChanges changes;
    banner.installEventFilter(&changes);
    banner.applyShades(Shade::Default, Shade::Default); // its own shades, as shown
    banner.applyShades(Shade::Red, Shade::White);
    QCOMPARE(changes.count, 0);
    banner.applyShades(Shade::Yellow, Shade::Default);
    QCOMPARE(changes.count, 1);
    banner.hide();
    banner.applyShades(Shade::Red, Shade::Default);
    banner.applyShades(Shade::Green, Shade::Default);
    QCOMPARE(changes.count, 1);
    QCOMPARE(banner.background(), Shade::Green);
    banner.show();
    QCOMPARE(changes.count, 2);
    QVERIFY(banner.styleSheet().contains(shadeColor(Shade::Green).name()));
}

// Counts what a change of one control makes the rest of the window do: the
// layouts that must run again (a LayoutRequest to a widget with a layout)
// and the paint events of the page and the tab widget that holds it.
class Ripple : public QObject {
public:
    QWidget *control = nullptr;
    QList<QWidget *> outer;
    int layouts = 0;
    int outerPaints = 0;
    int controlPaints = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w)
            return false;
        if (e->type() == QEvent::LayoutRequest && w->layout())
            ++layouts;
        if (e->type() == QEvent::Paint) {
            outerPaints += outer.contains(w) ? 1 : 0;
            controlPaints += w == control ? 1 : 0;
        }
        return false;
    }
};

// The clock changes every second, the figures and the lamps on every poll:
// each change repaints its own control and no more. It neither runs the
// layouts again (the page's tab widgets repaint whole when theirs runs) nor
// has the page and its tab widget repaint under the control.
void TestSupervision::liveChangeStaysInItsControl_data()
{
    QTest::addColumn<DisplayId>("id");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("clock") << DisplayId::PCTime_Label << "12:00:01"
                           << "12:00:02";
    QTest::newRow("date") << DisplayId::PCDate_Label << "2026-12-13"
                          << "2026-12-14";
    QTest::newRow("figure") << DisplayId::Speed_Label << "1497"
                            << "1503";
    QTest::newRow("wider figure") << DisplayId::Speed_Label << "1497"
                                  << "65535";
    QTest::newRow("counter") << DisplayId::GRunTime_Label << "123:45:44"
                             << "123:45:45";
    QTest::newRow("TXD lamp") << DisplayId::TXD_Lamp << ""
                              << "";
    QTest::newRow("RXD lamp") << DisplayId::RXD_Lamp << ""
                              << "";
}

void TestSupervision::liveChangeStaysInItsControl()
{
    QFETCH(DisplayId, id);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QTabWidget window; // as the main window holds the page; outlives it
    Fixture f;
    window.addTab(f.page.get(), QStringLiteral("Remote supervision"));
    window.resize(1200, 760);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const bool lamp = before.isEmpty();
    if (lamp)
        f.display.setBackground(id, Shade::White);
    else
        f.display.setText(id, before);
    QTest::qWait(50);

    Ripple ripple;
    ripple.control = f.page->binder()->widget(id);
    ripple.outer = {&window, f.page.get(), f.page->SSTab9()};
    qApp->installEventFilter(&ripple);
    if (lamp)
        f.display.setBackground(id, Shade::Green);
    else
        f.display.setText(id, after);
    QTest::qWait(50);
    qApp->removeEventFilter(&ripple);

    QVERIFY(ripple.controlPaints > 0);
    QCOMPARE(ripple.layouts, 0);
    QCOMPARE(ripple.outerPaints, 0);
}

// Enabling a button or showing a banner whose text the state never wrote
// must not blank its caption.
void TestSupervision::ownCaptionsStayUntilWritten()
{
    Fixture f;
    f.display.setEnabled(DisplayId::Change_LN_Command_1, true);
    f.display.setVisible(DisplayId::NORMAL_Label, true);
    QCOMPARE(f.w<QAbstractButton>(DisplayId::Change_LN_Command_1)->text(), QStringLiteral("L-L"));
    QCOMPARE(f.w<QLabel>(DisplayId::NORMAL_Label)->text(), QStringLiteral("NORMAL"));
    QVERIFY(!f.w(DisplayId::NORMAL_Label)->isHidden());
    // Once written, an empty text is a text like any other.
    f.display.setText(DisplayId::Change_LN_Command_1, "L-N");
    f.display.setText(DisplayId::Change_LN_Command_1, QString());
    QCOMPARE(f.w<QAbstractButton>(DisplayId::Change_LN_Command_1)->text(), QString());
}

void TestSupervision::itemsSetBeforeTheWidgetsAreApplied()
{
    ConfigModel model;
    DisplayState display;
    display.setText(DisplayId::Speed_Label, "1500");
    display.setVisible(DisplayId::SHUTDOWN_Label_1, true);
    SupervisionPage page(model, display);
    QCOMPARE(qobject_cast<QLabel *>(page.binder()->widget(DisplayId::Speed_Label))->text(), QStringLiteral("1500"));
    QVERIFY(!page.binder()->widget(DisplayId::SHUTDOWN_Label_1)->isHidden());
    // What the state never named starts as built: banners and lists hidden.
    for (DisplayId hidden : {DisplayId::NORMAL_Label, DisplayId::WARN_Label_1, DisplayId::SHUTDOWN_List,
             DisplayId::WARN_List, DisplayId::GENS_State_List, DisplayId::MAINS_State_List, DisplayId::GENS_State_Label,
             DisplayId::MAINS_State_Label})
        QVERIFY2(page.binder()->widget(hidden)->isHidden(), displayName(hidden));
}

void TestSupervision::testModeLampNeverShows()
{
    Fixture f;
    f.page->resize(1000, 600);
    f.page->show();
    f.display.setBackground(DisplayId::Test_Misc_Lamp_3, Shade::Red);
    f.display.setVisible(DisplayId::Test_Misc_Lamp_3, true);
    QVERIFY(!f.w(DisplayId::Test_Misc_Lamp_3)->isVisible());
    QVERIFY(f.w(DisplayId::Test_Misc_Lamp_4)->isVisible());
}

void TestSupervision::engineRunReadings()
{
    ConfigModel model;
    DisplayState display;
    EditorPage editor(model);
    editor.attachDisplay(display);
    int i = 0;
    for (const monitor::CatalogItem &item : monitor::displayCatalog()) {
        if (item.panel != monitor::DisplayPanel::EngineRun)
            continue;
        const auto found = editor.findChildren<QLabel *>(item.name);
        QCOMPARE(found.size(), 1);
        QCOMPARE(displayItemOf(found.first()), std::optional(item.id));
        // On the "Engine  Run" page.
        QVERIFY(editor.SSTab2()->widget(5)->isAncestorOf(found.first()));
        display.setText(item.id, QString::number(21000 + i));
        QCOMPARE(found.first()->text(), QString::number(21000 + i));
        ++i;
    }
    QCOMPARE(i, 3);
}

void TestSupervision::bannersOpenStateDisplay_data()
{
    QTest::addColumn<DisplayId>("banner");
    QTest::addColumn<int>("page");
    QTest::newRow("warning strip") << DisplayId::WARN_Label_1 << 1;
    QTest::newRow("shutdown strip") << DisplayId::SHUTDOWN_Label_1 << 1;
    QTest::newRow("warning list caption") << DisplayId::WARN_Label_0 << 0;
    QTest::newRow("shutdown list caption") << DisplayId::SHUTDOWN_Label_0 << 0;
}

void TestSupervision::bannersOpenStateDisplay()
{
    QFETCH(DisplayId, banner);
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
    const std::pair<DisplayId, int> order[] = {{DisplayId::Remote_Command_1, 1}, {DisplayId::Remote_Command_4, 4},
        {DisplayId::Remote_Command_3, 3}, {DisplayId::Remote_Command_2, 2}, {DisplayId::Remote_Command_0, 0}};
    int lastX = -1;
    for (const auto &[id, index] : order) {
        auto *b = f.w<QAbstractButton>(id);
        const int x = b->mapTo(f.page.get(), QPoint(0, 0)).x();
        QVERIFY2(x > lastX, qPrintable(b->text()));
        lastX = x;
        b->click();
        QCOMPARE(remote.takeLast().at(0).toInt(), index);
    }
    f.w<QAbstractButton>(DisplayId::Change_LN_Command_1)->click();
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
