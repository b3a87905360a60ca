// "Compare with file…" as a user meets it: load a file, change three
// parameters, compare with the file: exactly those three are marked and
// listed; a mark goes when its value matches again, all go when the
// comparison is closed; a double-click shows the parameter's page.
#include "config/compare.h"
#include "config/configfile.h"
#include "config/configmodel.h"
#include "config/transfers.h"
#include "config/ui/comparewindow.h"
#include "editor/comparemarks.h"
#include "editor/editorpage.h"
#include "shell/comparecontroller.h"
#include "shell/core/language.h"
#include "shell/frmmain.h"
#include "support/scriptedprompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace rdx;

// Each slot builds its own main window over a temporary folder and a scripted prompt; the prompt's
// records list every message the window raised, so a test can check that none or exactly one
// appeared.
class TestCompareGui : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, so a Chinese row of threeChangesMarkedAndListed cannot leave
    // the language switched for the next test.
    void cleanup() { setLanguage(Language::English); }
    void threeChangesMarkedAndListed_data();
    void threeChangesMarkedAndListed();
    void wrongFileChangesNothing();
};

// Both rows run the same scenario; firstTitle is the expected title of the first list entry and
// checkTip the tooltip of the marked check box, each in the row's language.
void TestCompareGui::threeChangesMarkedAndListed_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("firstTitle");
    QTest::addColumn<QString>("checkTip");
    QTest::newRow("en") << false << "Start Timers / Start Delay"
                        << "In saved.Tqv: Unchecked";
    QTest::newRow("zh") << true << "开机定时器 / 开机延时"
                        << "saved.Tqv 中为：未选中";
}

void TestCompareGui::threeChangesMarkedAndListed()
{
    QFETCH(bool, chinese);
    // setLanguage reports whether the switch took effect; verifying it ensures the translated
    // expectations of the row really apply.
    QVERIFY(setLanguage(chinese ? Language::Chinese : Language::English));
    QTemporaryDir dir;
    test::ScriptedPrompt prompt;
    // Everything the window writes stays inside dir, and the temporary folder goes away with the
    // test.
    FrmMain w(FrmMain::Options{PortMap({"/nonexistent/tty-rdx"}), dir.path(), 3, &prompt});
    w.load();
    w.show();
    // Waiting for exposure puts the widgets on screen, so clicks, tooltips and the compare window
    // behave as they do for a user.
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    const QString file = dir.filePath(QStringLiteral("saved.Tqv"));
    // The file is saved before any change, so it holds the values the three edits below are
    // compared against; it is then loaded through the window's transfers as a user would open it.
    QCOMPARE(saveConfigFile(w.model(), file).outcome, Outcome::Done);
    QCOMPARE(w.transfers().loadFromFile(file), Outcome::Done);
    QVERIFY(w.findChild<QPushButton *>(QStringLiteral("Compare_Command")));

    // Three changes, made on the widgets.
    EditorPage &editor = *w.editorPage();
    // Widgets are found by object name, the same names the comparison later reports in marked().
    auto *bar = editor.findChild<QScrollBar *>(QStringLiteral("Start_Timers_HScroll(2)"));
    auto *combo = editor.findChild<QComboBox *>(QStringLiteral("Edit_Out_Combo(0)"));
    auto *check = editor.findChild<QCheckBox *>(QStringLiteral("Check1"));
    QVERIFY(bar && combo && check);
    // The file holds this bar at the value listed as "1s"; 30 makes the list show "30s" as the
    // current value.
    bar->setValue(30);
    combo->setCurrentIndex(4);
    // setCurrentIndex alone never emits activated, which Qt only emits on user interaction, so the
    // signal is emitted by hand for the change to take the path of a user's pick.
    emit combo->activated(4);
    // click() toggles the check box and emits its signals as a mouse click would.
    check->click();

    auto *compare = w.findChild<CompareController *>(QStringLiteral("CompareController"));
    QVERIFY(compare);
    // An empty record list shows the comparison raised no message.
    QCOMPARE(compare->compareWithFile(file), Outcome::Done);
    QVERIFY(prompt.records.isEmpty());
    const QStringList three = {"Start_Timers_HScroll(2)", "Edit_Out_Combo(0)", "Check1"};
    // The order is part of the check: bar, relay output combo, check box.
    QCOMPARE(compare->marks()->marked(), three);
    // Each marked control gets a widget named after it with the suffix _CompareMark inside the
    // editor page; later checks look for the same name to see a mark gone.
    for (const QString &name : three)
        QVERIFY2(editor.findChild<QWidget *>(name + QStringLiteral("_CompareMark")), qPrintable(name));
    // The marked control's tooltip names the file and its value there, in the current language.
    QTEST(check->toolTip(), "checkTip");

    // Column 1 holds the title, column 2 the current value and column 3 the file's value, as the
    // first row shows: 30s now, 1s in the file.
    QTreeWidget *list = compare->window()->list();
    QVERIFY(compare->window()->isVisible());
    QCOMPARE(list->topLevelItemCount(), 3);
    QTEST(list->topLevelItem(0)->text(1), "firstTitle");
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("30s"));
    QCOMPARE(list->topLevelItem(0)->text(3), QStringLiteral("1s"));

    // Double-click on the relay output: its page comes forward.
    w.SSTab1()->setCurrentIndex(FrmMain::ConfigManager);
    // Tab 1 was moved to ConfigManager just before, so reaching EditConfig proves the activation
    // brought it forward; row 1 is the relay output combo, whose page is index 2 on SSTab2 and
    // SSTab3.
    emit list->itemActivated(list->topLevelItem(1), 0);
    QCOMPARE(w.SSTab1()->currentIndex(), int(FrmMain::EditConfig));
    QCOMPARE(editor.SSTab2()->currentIndex(), 2);
    QCOMPARE(editor.SSTab3()->currentIndex(), 2);

    // The start delay back at the file's value: its mark goes.
    bar->setValue(1);
    // QTRY_COMPARE keeps polling while the event loop runs, so a mark removed by a queued update
    // is still seen.
    QTRY_COMPARE(compare->marks()->marked(), (QStringList{"Edit_Out_Combo(0)", "Check1"}));
    // The list follows the marks: one entry fewer.
    QCOMPARE(list->topLevelItemCount(), 2);
    QVERIFY(!editor.findChild<QWidget *>(QStringLiteral("Start_Timers_HScroll(2)_CompareMark")));
    QVERIFY(bar->toolTip().isEmpty());

    // Closing the window ends the comparison.
    compare->window()->reject();
    QVERIFY(!compare->isOpen());
    QVERIFY(!editor.findChild<QWidget *>(QStringLiteral("Check1_CompareMark")));
    QVERIFY(check->toolTip().isEmpty());
    // With the comparison closed, unchecking again makes the check box differ from the file;
    // qWait(10) lets queued events run before checking that no mark came back.
    check->click(); // no comparison any more: nothing comes back
    QTest::qWait(10);
    QVERIFY(!editor.findChild<QWidget *>(QStringLiteral("Check1_CompareMark")));
}

// A file without the signature is refused with WrongFile: one message with wrongFileText(), no
// comparison opened and the loaded-file label unchanged.
void TestCompareGui::wrongFileChangesNothing()
{
    QTemporaryDir dir;
    test::ScriptedPrompt prompt;
    FrmMain w(FrmMain::Options{PortMap({"/nonexistent/tty-rdx"}), dir.path(), 3, &prompt});
    w.load();
    const QString file = dir.filePath(QStringLiteral("other.Tqv"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The text lacks the RDX45000 signature that the loader requires.
    f.write("NOTACONFIG\r\n");
    f.close();
    auto *compare = w.findChild<CompareController *>(QStringLiteral("CompareController"));
    // Taken before the attempt, so the final check can show the refused file did not replace the
    // loaded file's name.
    const QString loaded = w.model().labelText(QStringLiteral("FileLoad_Label"));
    QCOMPARE(compare->compareWithFile(file), Outcome::WrongFile);
    QCOMPARE(prompt.records.size(), 1);
    QCOMPARE(prompt.records.first().text, wrongFileText());
    QVERIFY(!compare->isOpen());
    QCOMPARE(w.model().labelText(QStringLiteral("FileLoad_Label")), loaded);
}

QTEST_MAIN(TestCompareGui)
#include "tst_comparegui.moc"
