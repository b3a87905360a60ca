// The supervision page of the main window against the simulator: a module
// that falls silent is marked stale on the page within two ticks (the status
// strip says since when, the displays are greyed, the banners not live) and
// unmarked when it answers again; the "Events" view lists the alarms, the
// link and the commands as they happen, newest first, in both languages,
// filters by kind, saves the rows as CSV, and the history is kept in the data
// folder for the next run.
#include "monitor/chartdata.h"
#include "monitor/eventlog.h"
#include "monitor/eventmodel.h"
#include "monitor/pollcycle.h"
#include "monitor/remotecontrol.h"
#include "monitor/ui/bannerlabel.h"
#include "monitor/ui/eventview.h"
#include "monitor/ui/stalelook.h"
#include "monitor/ui/statusstrip.h"
#include "shell/core/language.h"
#include "shell/frmmain.h"
#include "shell/supervisionpage.h"
#include "sim/enginemodel.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"
#include "support/testsettings.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace rdx;
using Fault = ModuleSimulator::Fault;

namespace {

struct Rig {
    test::SimFixture sim;
    QTemporaryDir dir;
    test::ScriptedPrompt prompt;
    std::unique_ptr<FrmMain> main;

    bool start()
    {
        if (!sim.start() || !dir.isValid())
            return false;
        sim.sim().setLiveValues(false);
        return true;
    }
    void open()
    {
        main = std::make_unique<FrmMain>(FrmMain::Options{sim.portMap(), dir.path(), 3, &prompt});
        main->load();
        main->link().setTimeouts(300, 150);
        main->SSTab1()->setCurrentIndex(FrmMain::RemoteSupervision);
        // The test runs the ticks itself.
        main->poll().stopTimers();
    }
    void tick() { static_cast<void>(main->poll().pollTick()); }
    SupervisionPage *page() const { return main->supervisionPage(); }
    StatusStrip *strip() const { return page()->Hint_Frame(); }
    EventTableModel *events() const { return page()->eventPage()->model(); }
    QString row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < EventTableModel::ColumnCount; ++c)
            if (c != EventTableModel::TimeColumn)
                cells << events()->index(r, c).data().toString();
        return cells.join(QLatin1Char('|'));
    }
    QStringList rows() const
    {
        QStringList all;
        for (int i = 0; i < events()->rowCount(); ++i)
            all << row(i);
        return all;
    }
    bool stale() const
    {
        const QTabWidget *tabs = page()->SSTab9();
        return hasStaleLook(tabs->widget(0)) && hasStaleLook(tabs->widget(1))
            && strip()->linkLabel()->isVisibleTo(page()) && strip()->normalBanner()->isStale();
    }
    bool live() const
    {
        const QTabWidget *tabs = page()->SSTab9();
        return !hasStaleLook(tabs->widget(0)) && !hasStaleLook(tabs->widget(1))
            && !strip()->linkLabel()->isVisibleTo(page()) && !strip()->normalBanner()->isStale();
    }
};

} // namespace

class TestEventPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::useTemporarySettings(); }
    void cleanup() { setLanguage(Language::English); }
    void staleWhileSilent();
    void eventsListed_data();
    void eventsListed();
    void filterAndSave();
    void keptForTheNextRun();
};

void TestEventPage::staleWhileSilent()
{
    Rig r;
    if (!r.start())
        QSKIP("no pseudo-terminal");
    r.open();
    QCOMPARE(r.page()->SSTab9()->count(), 3);
    r.tick();
    QVERIFY(r.live());
    QVERIFY(!r.strip()->normalBanner()->isHidden());
    const QDateTime lastAnswer = r.main->poll().lastAnswer();
    QVERIFY(lastAnswer.isValid());

    r.sim.sim().setFault(Fault::NoAnswer);
    int ticks = 0;
    while (!r.stale() && ticks < 2) {
        r.tick();
        ++ticks;
    }
    QVERIFY2(r.stale(), "not marked stale within two ticks");
    QCOMPARE(r.strip()->linkLabel()->text(),
        QStringLiteral("No answer since %1").arg(lastAnswer.toString(QStringLiteral("HH:mm:ss"))));
    // The last values stay.
    QVERIFY(!r.page()->findChild<QLabel *>(QStringLiteral("Bat_Label"))->text().isEmpty());
    r.tick(); // a reconnection that fails: still stale
    QVERIFY(r.stale());

    r.sim.sim().setFault(Fault::None);
    r.tick(); // reconnects
    QVERIFY(r.live());
    QCOMPARE(r.row(0), QStringLiteral("Link|The module answers again|"));
    QVERIFY(r.row(1).startsWith(QStringLiteral("Link|No answer from the module|last answer ")));
}

void TestEventPage::eventsListed_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("raised");
    QTest::addColumn<QString>("cleared");
    QTest::addColumn<QString>("command");
    QTest::newRow("English") << false << "Shutdown|Emergency stop|raised"
                             << "Shutdown|Emergency stop|cleared"
                             << "Command|Stop|done";
    QTest::newRow("Chinese") << true << "停机|紧急停机|出现"
                             << "停机|紧急停机|消失"
                             << "命令|停机|完成";
}

void TestEventPage::eventsListed()
{
    QFETCH(bool, chinese);
    QFETCH(QString, raised);
    QFETCH(QString, cleared);
    QFETCH(QString, command);
    QVERIFY(setLanguage(chinese ? Language::Chinese : Language::English));
    Rig r;
    if (!r.start())
        QSKIP("no pseudo-terminal");
    r.open();
    r.tick();
    const int before = r.events()->rowCount();
    QVERIFY(before >= 2); // the module state and the mode of the first poll

    // The shutdown also stops the set: the generator state clears in the
    // same poll, after it in coil order.
    QVERIFY(r.sim.sim().engine().setAlarm(8, true));
    r.tick();
    QVERIFY2(r.rows().contains(raised), qPrintable(r.rows().join(QLatin1Char('\n'))));
    QVERIFY(r.sim.sim().engine().setAlarm(8, false));
    r.tick();
    const QStringList rows = r.rows();
    QVERIFY2(rows.contains(cleared), qPrintable(rows.join(QLatin1Char('\n'))));
    QVERIFY(rows.indexOf(cleared) < rows.indexOf(raised)); // newest first
    r.main->remote().remoteCommandClicked(1);
    r.tick();
    // The command goes out before the reads that show what it did.
    QVERIFY2(r.rows().contains(command), qPrintable(r.rows().join(QLatin1Char('\n'))));
    QCOMPARE(r.main->events().size(), r.events()->rowCount());

    // The charts carry the same moments as markers, with the event's words.
    QStringList alarms, commands;
    for (const ChartMarker &m : r.main->chartData().markers()) {
        if (m.kind == ChartMarkerKind::Alarm)
            alarms << m.text;
        else if (m.kind == ChartMarkerKind::Command)
            commands << m.text;
    }
    const QString alarmText = raised.section(QLatin1Char('|'), 1, 1);
    QCOMPARE(alarms.filter(alarmText).size(), 2); // raised and cleared
    QVERIFY2(!commands.filter(command.section(QLatin1Char('|'), 1, 1)).isEmpty(), qPrintable(commands.join('\n')));
}

void TestEventPage::filterAndSave()
{
    Rig r;
    if (!r.start())
        QSKIP("no pseudo-terminal");
    r.open();
    r.tick();
    QVERIFY(r.sim.sim().engine().setAlarm(24, true));
    QVERIFY(r.sim.sim().engine().setAlarm(8, true));
    r.tick();
    EventView *view = r.page()->eventPage();
    QComboBox *filter = view->kindFilter();
    filter->setCurrentIndex(filter->findData(int(EventKind::Warning)));
    QCOMPARE(r.events()->rowCount(), 1);
    QCOMPARE(r.row(0), QStringLiteral("Warning|High temp|raised"));

    const QString path = r.dir.filePath(QStringLiteral("events.csv"));
    view->setFileChooser([&path](QWidget *, const QString &) { return path; });
    view->saveButton()->click();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).startsWith("\xEF\xBB\xBFTime,Kind,Event,Detail"));
    QVERIFY(lines.at(1).endsWith(",Warning,High temp,raised\r"));
    QCOMPARE(r.prompt.records.size(), 0);
}

void TestEventPage::keptForTheNextRun()
{
    Rig r;
    if (!r.start())
        QSKIP("no pseudo-terminal");
    r.open();
    r.tick();
    QVERIFY(r.sim.sim().engine().setAlarm(17, true));
    r.tick();
    const int rows = r.events()->rowCount();
    r.main.reset();

    r.open();
    QCOMPARE(r.events()->rowCount(), rows);
    QVERIFY(r.rows().contains(QStringLiteral("Shutdown|Failed to start|raised")));
    QVERIFY(
        QFile::exists(r.dir.filePath(QStringLiteral("events-%1.log").arg(QDate::currentDate().toString(Qt::ISODate)))));
}

QTEST_MAIN(TestEventPage)
#include "tst_eventpage.moc"
