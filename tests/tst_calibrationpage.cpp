// The "Adjust" page: the controls by name, what the buttons and target boxes
// hand to the calibration cycle, captions in both languages, and the page in
// the main window at level 5 correcting a reading through TmrAdjust.
#include "monitor/calibrationcycle.h"
#include "monitor/displaycatalog.h"
#include "monitor/pollcycle.h"
#include "monitor/ui/calibrationpanel.h"
#include "monitor/ui/displaybinder.h"
#include "monitor/ui/lamp.h"
#include "shell/adjustpage.h"
#include "shell/core/language.h"
#include "shell/frmmain.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace rdx;
using namespace rdx::test;

namespace {

struct Page {
    ControllerLink link;
    DisplayState display;
    // Built without a simulator; cycle and panel follow link and display because members are built
    // in declaration order. These tests check only what the panel hands the cycle and how display
    // changes reach the widgets.
    CalibrationCycle cycle{link, display};
    CalibrationPanel panel{cycle, display};

    template <typename T> T *find(const QString &name) const
    {
        // Returns null when no child or more than one has the name, so a duplicated objectName
        // fails a test the same way a missing control does.
        const QList<T *> all = panel.findChildren<T *>(name);
        return all.size() == 1 ? all.first() : nullptr;
    }
    // The control of a display item: the one widget of its objectName, and
    // marked as the item's.
    template <typename T> T *find(DisplayId id) const
    {
        // A widget with the right name but tagged with another item, or with none, counts as
        // absent.
        T *w = find<T>(displayObjectName(id));
        return w && displayItemOf(w) == id ? w : nullptr;
    }
};

} // namespace

class TstCalibrationPage : public QObject {
    Q_OBJECT
private slots:
    // Runs after each slot, so the Chinese run of captions does not leave its language set for the
    // slots after it.
    void cleanup() { setLanguage(Language::English); }
    void buttonsQueueTheirRequest();
    void targetsGoToTheCycle();
    void displayReachesTheControls();
    void captions_data();
    void captions();
    void levelFiveCorrectsTheBattery();
};

void TstCalibrationPage::buttonsQueueTheirRequest()
{
    Page p;
    for (int k = 0; k < 15; ++k) {
        // Set buttons are named Command2(k) for rows 0..14 and queue code k + 1, the codes
        // decodeAdjustCode reads as Set.
        auto *set = p.find<QPushButton>(QStringLiteral("Command2(%1)").arg(k));
        QVERIFY2(set, qPrintable(QString::number(k)));
        set->click();
        QCOMPARE(p.cycle.pendingAdjustCode(), k + 1);
        QVERIFY(p.find<QLabel>(displayitems::kAdjustMeasurements[std::size_t(k)]));
        QVERIFY(p.find<QLabel>(displayitems::kAdjustFactors[std::size_t(k)]));
        QVERIFY(p.find<QWidget>(QStringLiteral("UDAdjDis(%1)").arg(k)));
        // The row sits in the frame of its group.
        QCOMPARE(set->parentWidget()->objectName(), QStringLiteral("Frame8(%1)").arg(calibration::row(k).group));
    }
    for (int g = 1; g <= 4; ++g) {
        // Each click replaces the pending code: Set All of group g gives g + 40, then Default
        // gives g + 50.
        p.find<QPushButton>(QStringLiteral("Command3(%1)").arg(g))->click();
        QCOMPARE(p.cycle.pendingAdjustCode(), g + 40);
        p.find<QPushButton>(QStringLiteral("Command4(%1)").arg(g))->click();
        QCOMPARE(p.cycle.pendingAdjustCode(), g + 50);
    }
    // The mains group takes no part.
    QVERIFY(!p.find<QPushButton>(QStringLiteral("Command3(0)")));
    // Group 0 exists as a frame but stays hidden and holds no buttons.
    QVERIFY(p.panel.group(0)->isHidden());
    QVERIFY(p.panel.group(0)->findChildren<QPushButton *>().isEmpty());
}

void TstCalibrationPage::targetsGoToTheCycle()
{
    Page p;
    auto *battery = p.find<QLineEdit>(QStringLiteral("TxtAdjDis(12)"));
    QVERIFY(battery);
    // The text each TxtAdjDis box starts with, for rows 0 to 14.
    const QStringList defaults
        = {"500", "500", "500", "220", "220", "220", "500", "500", "500", "3000", "3000", "3000", "276", "276", "3000"};
    for (int k = 0; k < 15; ++k)
        QCOMPARE(p.find<QLineEdit>(QStringLiteral("TxtAdjDis(%1)").arg(k))->text(), defaults.at(k));
    battery->clear();
    // Typed text reaches the cycle's target for the row.
    QTest::keyClicks(battery, "281");
    QCOMPARE(p.cycle.target(12), QStringLiteral("281"));

    auto *ud = p.find<UpDown>(QStringLiteral("UDAdjDis(12)"));
    QVERIFY(ud);
    // A step of one adds one to the target: 281 becomes 282.
    ud->step(1);
    QCOMPARE(p.cycle.target(12), QStringLiteral("282"));
    battery->setText(QStringLiteral("0"));
    // Stepping down from 0 leaves the text at 0.
    ud->step(-1);
    QCOMPARE(battery->text(), QStringLiteral("0"));
}

void TstCalibrationPage::displayReachesTheControls()
{
    Page p;
    // Every item of the page's panel has its one control.
    for (const monitor::CatalogItem &item : monitor::displayCatalog())
        if (item.panel == monitor::DisplayPanel::Adjust)
            QVERIFY2(p.find<QWidget>(item.id), qPrintable(item.name));
    // Changes to the display state show in the widgets with no further call; ShpRxd is never set,
    // so White is the lamp's shade before any update.
    p.display.setText(DisplayId::LblAdjDis_12, QStringLiteral("27.0"));
    p.display.setText(DisplayId::LblAdjFactor_12, QStringLiteral("1022"));
    p.display.setBackground(DisplayId::ShpTxd, Shade::Green);
    QCOMPARE(p.find<QLabel>(DisplayId::LblAdjDis_12)->text(), QStringLiteral("27.0"));
    QCOMPARE(p.find<QLabel>(DisplayId::LblAdjFactor_12)->text(), QStringLiteral("1022"));
    QCOMPARE(p.find<Lamp>(DisplayId::ShpTxd)->shade(), Shade::Green);
    QCOMPARE(p.find<Lamp>(DisplayId::ShpRxd)->shade(), Shade::White);
}

void TstCalibrationPage::captions_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::newRow("English") << false;
    QTest::newRow("Chinese") << true;
}

void TstCalibrationPage::captions()
{
    QFETCH(bool, chinese);
    // The language is set before the page is built, and cleanup sets English again afterwards.
    QVERIFY(setLanguage(chinese ? Language::Chinese : Language::English));
    Page p;
    // Tries a label, then a button, then a group box of that name; when none matches, the text
    // names the missing control, so the failed compare shows which one.
    auto text = [&](const QString &name) {
        if (auto *l = p.find<QLabel>(name))
            return l->text();
        if (auto *b = p.find<QPushButton>(name))
            return b->text();
        if (auto *g = p.find<QGroupBox>(name))
            return g->title();
        return QStringLiteral("(missing %1)").arg(name);
    };
    const QString set = chinese ? "设置" : "Set", all = chinese ? "设置全部" : "Set All",
                  deflt = chinese ? "设置默认" : "Default";
    for (int k = 0; k < 15; ++k)
        QCOMPARE(text(QStringLiteral("Command2(%1)").arg(k)), set);
    for (int g = 1; g <= 4; ++g) {
        QCOMPARE(text(QStringLiteral("Command3(%1)").arg(g)), all);
        QCOMPARE(text(QStringLiteral("Command4(%1)").arg(g)), deflt);
    }
    // Each entry gives the English then the Chinese text; group 4's frame has no title, and
    // caption 14 is Throttle 2 while 15 is Throttle 1.
    const QList<std::pair<const char *, QStringList>> cases = {
        {"Frame8(1)", {"Gens Volt", "发电电压"}},
        {"Frame8(2)", {"Load Current", "负载电流"}},
        {"Frame8(3)", {"Engine", "发动机"}},
        {"Frame8(4)", {"", ""}},
        {"Label5", {"Com State:", "通讯状态："}},
        {"LblCaption(9)", {"Water Temp", "水温"}},
        {"LblCaption(10)", {"Oil pressure", "油压"}},
        {"LblCaption(11)", {"Fuel level", "液位"}},
        {"LblCaption(12)", {"Battery Volt", "电池电压"}},
        {"LblCaption(13)", {"Charge Volt", "充电机"}},
        {"LblCaption(15)", {"Throttle 1", "节气门开度1"}},
        {"LblCaption(14)", {"Throttle 2", "节气门开度2"}},
        {"LblCaption(16)", {"Aux. Sensor 2", "可编程传感器2"}},
        {"LblCaption(17)", {"Aux. Sensor 1", "可编程传感器1"}},
        {"LblCaption(3)", {"Ua", "Ua"}},
    };
    for (const auto &[name, texts] : cases)
        QCOMPARE(text(QLatin1String(name)), texts.at(chinese ? 1 : 0));
    // The column headings of every group, drawn as normal text (not greyed).
    const QStringList heads
        = chinese ? QStringList{"测量值", "系数", "实际值"} : QStringList{"Reading", "Coefficient", "True value"};
    // Each group must hold exactly three enabled heading labels drawn with the normal window text
    // role.
    for (int g = 1; g <= 4; ++g) {
        int found = 0;
        for (QLabel *l : p.find<QGroupBox>(QStringLiteral("Frame8(%1)").arg(g))->findChildren<QLabel *>()) {
            if (!heads.contains(l->text()))
                continue;
            QVERIFY2(l->isEnabled(), qPrintable(l->text()));
            QCOMPARE(l->foregroundRole(), QPalette::WindowText);
            ++found;
        }
        QCOMPARE(found, 3);
    }
    // The cycle's message texts are static and follow the current language; the English ones are
    // those the calibration tests expect in the prompt.
    QCOMPARE(CalibrationCycle::warnTitle(), chinese ? QString("警告") : QString("Warn"));
    QCOMPARE(
        CalibrationCycle::zeroMeasurementText(), chinese ? QString("电压不能为0！") : QString("voltage can't be 0!"));
    QCOMPARE(CalibrationCycle::outOfBandText(),
        chinese ? QString("误差太大，不能整定！") : QString("The error margin is too big,Can't adjust!"));
}

// Logged in at level 5 with the module attached: the Adjust page shows the
// readings, and typing the true battery voltage and pressing Set corrects
// the coefficient; TmrAdjust drives it all.
void TstCalibrationPage::levelFiveCorrectsTheBattery()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    // Register 24 at 270 shows as the battery reading 27.0 once the Adjust timer ticks.
    sim.sim().setHoldingRegister(24, 270);
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    // Level 5 is passed in the options, and the Adjust tab must be visible at that level.
    FrmMain w(FrmMain::Options{sim.portMap(), dir.path(), 5, &prompt});
    w.load();
    QVERIFY(w.SSTab1()->isTabVisible(FrmMain::Adjust));
    QSignalSpy ticks(&w.calibration(), &CalibrationCycle::tickDone);
    // Selecting the Adjust tab starts its timer; the waits below allow up to ten seconds for the
    // ticks to arrive.
    w.SSTab1()->setCurrentIndex(FrmMain::Adjust);
    QVERIFY(w.poll().isRunning(PollCycle::Timer::Adjust));

    auto *shown = w.findChild<QLabel *>(displayObjectName(DisplayId::LblAdjDis_12));
    QVERIFY(shown);
    QTRY_COMPARE_WITH_TIMEOUT(shown->text(), QStringLiteral("27.0"), 10000);
    QCOMPARE(w.findChild<QLabel *>(displayObjectName(DisplayId::LblAdjFactor_12))->text(), QStringLiteral("1000"));

    auto *target = w.findChild<QLineEdit *>(QStringLiteral("TxtAdjDis(12)"));
    // 1000 x 278 / 270 = 1029.6, truncated to 1029, is what register 352 must reach.
    target->setText(QStringLiteral("278"));
    w.findChild<QPushButton *>(QStringLiteral("Command2(12)"))->click();
    // The click only queues code 13; the write comes from a later timer tick.
    QVERIFY(sim.writes().isEmpty()); // the button only queues
    QTRY_COMPARE_WITH_TIMEOUT(sim.sim().holdingRegister(352), quint16(1029), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(
        w.findChild<QLabel *>(displayObjectName(DisplayId::LblAdjFactor_12))->text(), QStringLiteral("1029"), 10000);
    // One write only: after carrying the request the timer's ticks just read.
    QCOMPARE(sim.writes().size(), 1);
    QVERIFY(prompt.records.isEmpty());

    // Leaving the page stops the tick.
    w.SSTab1()->setCurrentIndex(FrmMain::Setup);
    // Switching to another tab has stopped the Adjust timer.
    QVERIFY(!w.poll().isRunning(PollCycle::Timer::Adjust));
}

QTEST_MAIN(TstCalibrationPage)
#include "tst_calibrationpage.moc"
