// The widgets that queue remote requests: the gain "Set" buttons in their
// rows of "Speed Control", the counter presets of "Engine  Run" with the key
// and change rules of their boxes (and of the maintenance box), captions in
// both languages, and the main window sending what they queue with the next
// poll tick to the simulator.
#include "config/configmodel.h"
#include "editor/editorpage.h"
#include "link/controllerlink.h"
#include "monitor/commandcodes.h"
#include "monitor/pollcycle.h"
#include "monitor/remotecontrol.h"
#include "shell/core/language.h"
#include "shell/frmmain.h"
#include "sim/enginemodel.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace rdx;
using namespace rdx::test;

namespace {

// Builds an indexed object name: idx("Command6", 2) gives "Command6(2)".
QString idx(const char *base, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i); }

// The editor with its counter presets, over a link that goes nowhere.
struct Pages {
    // Members are built in declaration order, and poll and remote take references to the members
    // above them, so link, display, model and poll must stay declared first.
    ConfigModel model;
    ControllerLink link;
    DisplayState display;
    PollCycle poll{link, display};
    RemoteControl remote{link, model, poll};
    EditorPage editor{model};
    // Attaching the remote control lets the editor's preset boxes and Set buttons pass their
    // values on to remote and poll.
    Pages() { editor.attachRemoteControl(remote); }
    // A name found twice gives nullptr just as a missing one does, so each QVERIFY on the result
    // also checks that the name is unique.
    template <class T = QWidget> T *w(const QString &name) const
    {
        const auto found = editor.findChildren<T *>(name);
        return found.size() == 1 ? found.first() : nullptr;
    }
};

// Row of a widget in the grid of its frame, -1 if it has none.
int gridRow(QWidget *w)
{
    // A null widget, a widget with no parent, a parent whose layout is not a grid and a widget
    // missing from that grid all give -1.
    auto *grid = w && w->parentWidget() ? qobject_cast<QGridLayout *>(w->parentWidget()->layout()) : nullptr;
    const int i = grid ? grid->indexOf(w) : -1;
    if (i < 0)
        return -1;
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
    return row;
}

// The focus-out event is sent directly to the widget, so it reacts as if the user had left the box
// while the real focus stays where it is.
void leave(QWidget *w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &out);
}

} // namespace

class TstCommandPages : public QObject {
    Q_OBJECT
private slots:
    void gainButtonsSitInTheirRows();
    void boxRules_data();
    void boxRules();
    void pastedTextMustBeDigits();
    void presetButtonsAndSpins();
    void captions_data();
    void captions();
    void mainWindowSendsWithTheNextTick();
};

void TstCommandPages::gainButtonsSitInTheirRows()
{
    Pages p;
    QSignalSpy clicked(&p.editor, &EditorPage::gainSetClicked);
    for (int i = 0; i < commands::kGainCount; ++i) {
        auto *button = p.w<QPushButton>(idx("Command6", i));
        QVERIFY2(button, qPrintable(idx("Command6", i)));
        QCOMPARE(button->text(), QStringLiteral("Set"));
        // The bar is found by the parameter name that commands::gainParam gives for gain i.
        auto *bar = p.w<QScrollBar>(QLatin1String(paramName(*commands::gainParam(i))));
        QVERIFY(bar);
        QCOMPARE(button->parentWidget(), bar->parentWidget());
        QCOMPARE(gridRow(button), gridRow(bar));
        // The first eight gains sit in the speed regulation frame and the rest in the position
        // regulation frame.
        QCOMPARE(button->parentWidget()->objectName(),
            i < 8 ? QStringLiteral("SpeedRegulation_Frame") : QStringLiteral("PositionRegulation_Frame"));
        button->click();
        QCOMPARE(clicked.size(), i + 1);
        // Each click emits the gain's own index, counting from 0.
        QCOMPARE(clicked.last().at(0).toInt(), i);
    }
    // The idle and crank bars have none.
    QCOMPARE(p.editor.findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^Command6"))).size(), 11);
}

void TstCommandPages::boxRules_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("backspace");
    QTest::addColumn<QString>("shown");
    QTest::newRow("hours: letters dropped") << "RunText(0)"
                                            << "7x8" << false << "78";
    // Minutes above 59 are shown as 59.
    QTest::newRow("minutes 75") << "RunText(1)"
                                << "75" << false << "59";
    QTest::newRow("starts: sign and point dropped") << "RunText(2)"
                                                    << "-1.5" << false << "15";
    QTest::newRow("energy: backspace") << "RunText(3)"
                                       << "123" << true << "12";
    QTest::newRow("maintenance: letters dropped") << "RunText(5)"
                                                  << "7x8" << false << "78";
    // 6000 is above the maintenance maximum and is shown as 5000.
    QTest::newRow("maintenance above its maximum") << "RunText(5)"
                                                   << "6000" << false << "5000";
    QTest::newRow("maintenance: backspace") << "RunText(5)"
                                            << "45" << true << "4";
}

void TstCommandPages::boxRules()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, backspace);
    QFETCH(QString, shown);
    Pages p;
    auto *edit = p.w<QLineEdit>(box);
    QVERIFY(edit);
    edit->selectAll();
    // Selecting all and deleting empties the box, so the typed keys alone decide what is shown.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    if (backspace)
        QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), shown);
    // The maintenance box passes its value to the model parameter UpDown14_5 when the box is left;
    // the other boxes keep their text in the remote control at once.
    if (box == QLatin1String("RunText(5)")) {
        leave(edit);
        QCOMPARE(p.model.value(Param::UpDown14_5), shown.toInt());
    } else {
        // box.mid(8, 1) is the digit of "RunText(n)", since "RunText(" is eight characters long.
        QCOMPARE(p.remote.runText(box.mid(8, 1).toInt()), shown);
    }
}

void TstCommandPages::pastedTextMustBeDigits()
{
    Pages p;
    for (const QString &box : {QStringLiteral("RunText(3)"), QStringLiteral("RunText(5)")}) {
        auto *edit = p.w<QLineEdit>(box);
        QVERIFY(edit);
        edit->clear();
        // Inserted text goes through the same rule as typing: 12a is refused whole and leaves the
        // box empty, while 120 is taken.
        edit->insert(QStringLiteral("12a"));
        QCOMPARE(edit->text(), QString());
        edit->insert(QStringLiteral("120"));
        QCOMPARE(edit->text(), QStringLiteral("120"));
    }
}

void TstCommandPages::presetButtonsAndSpins()
{
    Pages p;
    auto *starts = p.w<QLineEdit>(QStringLiteral("RunText(2)"));
    QVERIFY(starts);
    starts->selectAll();
    QTest::keyClicks(starts, QStringLiteral("42"));
    // The first tool button under UpDown14(2) must be the up arrow; the check after it fails
    // otherwise.
    auto *up = p.w<QWidget>(QStringLiteral("UpDown14(2)"))->findChildren<QToolButton *>().value(0);
    QVERIFY(up && up->arrowType() == Qt::UpArrow);
    up->click();
    QCOMPARE(starts->text(), QStringLiteral("43"));
    QCOMPARE(p.remote.runText(2), QStringLiteral("43"));
    // The Up and Down keys in the box step it as the buttons do.
    QTest::keyClick(starts, Qt::Key_Down);
    QTest::keyClick(starts, Qt::Key_Down);
    QCOMPARE(starts->text(), QStringLiteral("41"));
    QCOMPARE(p.remote.runText(2), QStringLiteral("41"));

    const char *buttons[] = {"RuntimeSet_Command", "RunNumSet_Command", "RunEnergySet_Command"};
    // Set buttons 1 to 3 queue counter presets 1 to 3, and a later click replaces the pending one.
    for (int which = 1; which <= 3; ++which) {
        auto *set = p.w<QPushButton>(QLatin1String(buttons[which - 1]));
        QVERIFY(set);
        set->click();
        QCOMPARE(p.poll.pendingCounterPreset(), which);
    }
    // A value that does not fit: refused at the click, the last request stays.
    auto *energy = p.w<QLineEdit>(QStringLiteral("RunText(3)"));
    energy->selectAll();
    QTest::keyClicks(energy, QStringLiteral("700000000"));
    // Preset 2 is queued first, so a refused click shows as 2 still pending.
    p.poll.queueCounterPreset(2);
    p.w<QPushButton>(QStringLiteral("RunEnergySet_Command"))->click();
    QCOMPARE(p.poll.pendingCounterPreset(), 2);
}

void TstCommandPages::captions_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    const struct {
        const char *english, *chinese;
    } rows[] = {
        {"Set", "设置"},
        {"Speed Regulation", "转速调节"},
        {"Position Regulation", "位置调节"},
        {"Engine Hours Run", "发电机运行时间"},
        {"Number of starts", "起动次数"},
        {"Generator energy", "发电机电能"},
        {"Hour", "小时"},
        {"Mins", "分钟"},
        {"Totol Gain", "总增益"},
        {"Compensate Gain", "补偿增益"},
    };
    for (const auto &r : rows)
        QTest::newRow(r.english) << QString::fromUtf8(r.english) << QString::fromUtf8(r.chinese);
}

void TstCommandPages::captions()
{
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    // The language is set before the pages are built, so the widgets are made with that language's
    // captions.
    for (bool zh : {false, true}) {
        QVERIFY(setLanguage(zh ? Language::Chinese : Language::English));
        Pages p;
        QStringList texts;
        for (QLabel *l : p.editor.findChildren<QLabel *>())
            texts << l->text();
        for (QGroupBox *g : p.editor.findChildren<QGroupBox *>())
            texts << g->title();
        for (QPushButton *b : p.editor.findChildren<QPushButton *>())
            texts << b->text();
        const QString expected = zh ? chinese : english;
        QVERIFY2(texts.contains(expected), qPrintable(expected));
    }
    // English is set again so that later cases do not start in Chinese.
    setLanguage(Language::English);
}

void TstCommandPages::mainWindowSendsWithTheNextTick()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    // The main window takes the simulator's port map, a temporary directory and the scripted
    // prompt, which records what would be shown to the user.
    FrmMain main(FrmMain::Options{sim.portMap(), dir.path(), 5, &prompt});
    main.load();
    main.link().setTimeouts(300, 150);

    // "Speed Control": a gain.
    main.SSTab1()->setCurrentIndex(FrmMain::EditConfig);
    main.editorPage()->SSTab2()->setCurrentIndex(main.editorPage()->pageIndex(EditPage::SpeedControl));
    // Command6(2) is the Set button of gain index 2, which is queued as gain 3.
    QVERIFY(main.model().setValue(Param::HScroll3_9, 321));
    main.findChild<QPushButton *>(QStringLiteral("Command6(2)"))->click();
    QCOMPARE(main.poll().pendingGainSet(), 3);
    // "Engine  Run": a preset.
    main.editorPage()->SSTab2()->setCurrentIndex(main.editorPage()->pageIndex(EditPage::EngineRun));
    auto *starts = main.findChild<QLineEdit *>(QStringLiteral("RunText(2)"));
    starts->selectAll();
    // 123456 is split into two registers after the tick: 123456 = 12 × 10000 + 3456, giving 12 in
    // 452 and 3456 in 453.
    QTest::keyClicks(starts, QStringLiteral("123456"));
    main.findChild<QPushButton *>(QStringLiteral("RunNumSet_Command"))->click();
    QCOMPARE(main.poll().pendingCounterPreset(), 2);
    QVERIFY(sim.writes().isEmpty()); // the clicks sent nothing

    // Polling is stopped so ticks run only when called; after a lost link the first tick
    // reconnects and only the next one polls.
    main.poll().stopPolling();
    if (main.poll().linkLost())
        QCOMPARE(main.poll().pollTick(), PollCycle::TickOutcome::Reconnect);
    QCOMPARE(main.poll().pollTick(), PollCycle::TickOutcome::Polled);
    // The tick wrote the queued gain value into holding register 364.
    QCOMPARE(sim.sim().holdingRegister(364), quint16(321));
    QCOMPARE(sim.sim().holdingRegister(452), quint16(12));
    QCOMPARE(sim.sim().holdingRegister(453), quint16(3456));

    // "Remote supervision": Start, once the connection test enabled it.
    main.SSTab1()->setCurrentIndex(FrmMain::RemoteSupervision);
    main.poll().stopPolling();
    auto *start = main.findChild<QPushButton *>(displayObjectName(DisplayId::Remote_Command_0));
    // The Start button must be enabled once the connection test has run.
    QVERIFY(start && start->isEnabled());
    sim.sim().engine().command(1); // stopped first
    start->click();
    QCOMPARE(main.poll().pollTick(), PollCycle::TickOutcome::Polled);
    QCOMPARE(sim.sim().commandCount(0), 1);
    // No prompt was recorded, so the Start request went through without asking the user.
    QVERIFY(prompt.records.isEmpty());
}

QTEST_MAIN(TstCommandPages)
#include "tst_commandpages.moc"
