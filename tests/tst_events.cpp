// The event history without a line: what a sequence of decoded polls and
// link changes gives, the kinds and texts of the events in both languages,
// the day files (one a day, bounded in size and age, no symbolic link
// followed, read back across runs), the bounded log and its table, newest
// first and filtered by kind.
#include "monitor/eventdetector.h"
#include "monitor/eventlog.h"
#include "monitor/eventmodel.h"
#include "monitor/eventstore.h"
#include "shell/core/language.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace rdx;

namespace {

const QDateTime kT0(QDate(2026, 12, 13), QTime(12, 3, 5));

// A poll as the decoders saw it: the coils set ("8 41") and the state code
// (-1: the status read failed); "fail" for a coil read that failed.
struct Poll {
    QString coils;
    int state = 9;
};

PollSample sample(const Poll &p)
{
    PollSample s;
    if (p.coils != QLatin1String("fail")) {
        std::bitset<80> bits;
        for (const QString &c : p.coils.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            bits.set(std::size_t(c.toInt()));
        s.coils = bits;
    }
    if (p.state >= 0)
        s.stateCode = p.state;
    return s;
}

// "raised 8", "cleared 24", "state 9", "mode 2", "lost", "recovered".
QString brief(const Event &e)
{
    switch (e.type) {
    case EventType::AlarmRaised:
        return QStringLiteral("raised %1").arg(e.code);
    case EventType::AlarmCleared:
        return QStringLiteral("cleared %1").arg(e.code);
    case EventType::ModuleState:
        return QStringLiteral("state %1").arg(e.code);
    case EventType::Mode:
        return QStringLiteral("mode %1").arg(e.code);
    case EventType::LinkLost:
        return QStringLiteral("lost");
    case EventType::LinkRecovered:
        return QStringLiteral("recovered");
    default:
        return eventTypeKey(e.type);
    }
}

Event at(const QDateTime &time, EventType type, int code = -1) { return makeEvent(time, type, code); }

} // namespace

class TestEvents : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setLanguage(Language::English); }
    void detection_data();
    void detection();
    void firstPollDatesWhatIsThere();
    void linkChanges_data();
    void linkChanges();
    void stateCodeIgnoresCountdown();
    void kindsAndTexts_data();
    void kindsAndTexts();
    void storeLineRoundTrip();
    void dayFiles();
    void dayFileBound();
    void oldDaysPruned();
    void noLinkInDataFolder();
    void laterRunReadsEarlierDays();
    void logBoundAndRange();
    void tableNewestFirstAndFiltered();
};

// Each row: the polls after a first one with no alarm, mode auto and the
// generator running (state 9), and the events they give, in order.
void TestEvents::detection_data()
{
    QTest::addColumn<QList<Poll>>("polls");
    QTest::addColumn<QStringList>("expected");
    const QString autoMode = QStringLiteral("41 ");
    QTest::newRow("nothing changes") << QList<Poll>{{autoMode}, {autoMode}} << QStringList{};
    QTest::newRow("an alarm rises and falls")
        << QList<Poll>{{autoMode + "8"}, {autoMode + "8"}, {autoMode}} << QStringList{"raised 8", "cleared 8"};
    QTest::newRow("two at once, in coil order")
        << QList<Poll>{{autoMode + "17 8"}} << QStringList{"raised 8", "raised 17"};
    QTest::newRow("a failed coil read neither clears nor raises again") << QList<Poll>{
        {autoMode + "24"}, {"fail", -1}, {autoMode + "24"}, {autoMode}} << QStringList{"raised 24", "cleared 24"};
    QTest::newRow("an alarm that came and went while the link was down")
        << QList<Poll>{{autoMode}, {"fail", -1}, {autoMode}} << QStringList{};
    QTest::newRow("same words on two lists are two alarms")
        << QList<Poll>{{autoMode + "11 33"}, {autoMode + "33"}} << QStringList{"raised 11", "raised 33", "cleared 11"};
    QTest::newRow("generator state list")
        << QList<Poll>{{autoMode + "72"}, {autoMode + "72 73"}} << QStringList{"raised 72", "raised 73"};
    QTest::newRow("coils on no list are no alarms") << QList<Poll>{{autoMode + "0 49 56 62"}} << QStringList{};
    QTest::newRow("mode change") << QList<Poll>{{"42"}, {"43"}} << QStringList{"mode 4", "mode 8"};
    QTest::newRow("state change, then kept on a failed status read") << QList<Poll>{{autoMode, 10}, {autoMode, -1},
        {autoMode, 10}, {autoMode, 0}} << QStringList{"state 10", "state 0"};
}

void TestEvents::detection()
{
    QFETCH(QList<Poll>, polls);
    QFETCH(QStringList, expected);
    EventDetector d;
    QDateTime t = kT0;
    static_cast<void>(d.poll(sample({QStringLiteral("41"), 9}), t));
    QStringList got;
    for (const Poll &p : std::as_const(polls)) {
        t = t.addSecs(1);
        for (const Event &e : d.poll(sample(p), t)) {
            QCOMPARE(e.time, t);
            got << brief(e);
        }
    }
    QCOMPARE(got, expected);
}

void TestEvents::firstPollDatesWhatIsThere()
{
    EventDetector d;
    // A first poll whose coil read failed gives the state only.
    QCOMPARE(d.poll(sample({QStringLiteral("fail"), 3}), kT0).size(), 1);
    const QList<Event> first = d.poll(sample({QStringLiteral("41 8 24"), 3}), kT0.addSecs(1));
    QStringList got;
    for (const Event &e : first)
        got << brief(e);
    QCOMPARE(got, (QStringList{"mode 2", "raised 8", "raised 24"}));
    QCOMPARE(first.at(1).note, QStringLiteral("active at the first poll"));
    QVERIFY(d.poll(sample({QStringLiteral("41 8 24"), 3}), kT0.addSecs(2)).isEmpty());
}

void TestEvents::linkChanges_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("answers from the start") << QList<bool>{true, true} << QStringList{};
    QTest::newRow("lost and recovered") << QList<bool>{true, false, false, true} << QStringList{"lost", "recovered"};
    QTest::newRow("silent from the start") << QList<bool>{false, false, true} << QStringList{"lost", "recovered"};
}

void TestEvents::linkChanges()
{
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, expected);
    EventDetector d;
    QDateTime last;
    QStringList got;
    QDateTime t = kT0;
    for (bool answering : std::as_const(answers)) {
        t = t.addSecs(1);
        for (const Event &e : d.link(answering, last, t)) {
            got << brief(e);
            if (e.type == EventType::LinkLost)
                QCOMPARE(e.value, last.isValid() ? last.toMSecsSinceEpoch() : 0);
        }
        if (answering)
            last = t;
    }
    QCOMPARE(got, expected);
}

// The page shows "Start delay  5  s", then "Start delay  4  s": one state.
void TestEvents::stateCodeIgnoresCountdown()
{
    QCOMPARE(moduleStateCode(9, 0, 0), std::optional<int>(kStateStartDelay));
    QCOMPARE(moduleStateCode(3, 1, 7), std::optional<int>(kStateStopDelay));
    QCOMPARE(moduleStateCode(3, 2, 1), std::optional<int>(kStateTransferRest));
    QCOMPARE(moduleStateCode(3, 2, 0), std::optional<int>(3));
    QCOMPARE(moduleStateCode(3, 2, 2), std::nullopt); // the label keeps its text
    QCOMPARE(moduleStateCode(3, 5, 0), std::nullopt);

    QByteArray status(109, '\0');
    status[3 + 2 * 34 + 1] = 9;  // g
    status[3 + 2 * 36 + 1] = 2;  // m
    status[3 + 2 * 35 + 1] = 77; // P, a countdown
    QCOMPARE(pollSample(status, QByteArray()).stateCode, std::optional<int>(9));
    QVERIFY(!pollSample(status, QByteArray()).coils);
    QVERIFY(!pollSample(status.left(50), QByteArray()).stateCode);
}

void TestEvents::kindsAndTexts_data()
{
    QTest::addColumn<Event>("event");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("detailEnglish");
    QTest::newRow("shutdown") << at(kT0, EventType::AlarmRaised, 8) << "shutdown"
                              << "Emergency stop"
                              << "紧急停机"
                              << "raised";
    QTest::newRow("warning") << at(kT0, EventType::AlarmCleared, 33) << "warning"
                             << "Lost speed"
                             << "转速丢失警告报警"
                             << "cleared";
    QTest::newRow("same words as a shutdown") << at(kT0, EventType::AlarmCleared, 11) << "shutdown"
                                              << "Lost speed"
                                              << "速度信号丢失停机"
                                              << "cleared";
    QTest::newRow("generator state") << at(kT0, EventType::AlarmRaised, 72) << "state"
                                     << "Gens normal"
                                     << "发电正常"
                                     << "raised";
    QTest::newRow("module state, blanks dropped") << at(kT0, EventType::ModuleState, 3) << "module"
                                                  << "Cranking"
                                                  << "正在起动"
                                                  << "";
    QTest::newRow("start delay") << at(kT0, EventType::ModuleState, kStateStartDelay) << "module"
                                 << "Start delay"
                                 << "开机延时"
                                 << "";
    QTest::newRow("mode") << at(kT0, EventType::Mode, 2) << "module"
                          << "Auto"
                          << "自动模式"
                          << "";
    Event start = at(kT0, EventType::RemoteCommand, 0);
    start.result = EventResult::Cancelled;
    QTest::newRow("command") << start << "command"
                             << "Start"
                             << "起动"
                             << "cancelled";
    Event read = at(kT0, EventType::ConfigRead);
    read.result = EventResult::Failed;
    read.note = outcomeNote(Outcome::NoAnswer);
    QTest::newRow("configuration read") << read << "configuration"
                                        << "Read from controller"
                                        << "读取配置"
                                        << "failed: no answer";
    Event lost = at(kT0.addSecs(30), EventType::LinkLost);
    lost.value = kT0.toMSecsSinceEpoch();
    QTest::newRow("link lost") << lost << "link"
                               << "No answer from the module"
                               << "模块无应答"
                               << "last answer 12:03:05";
}

void TestEvents::kindsAndTexts()
{
    QFETCH(Event, event);
    QFETCH(QString, kind);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    QFETCH(QString, detailEnglish);
    QCOMPARE(eventKindKey(eventKind(event)), kind);
    QCOMPARE(eventText(event), english);
    QCOMPARE(eventDetail(event), detailEnglish);
    QVERIFY(setLanguage(Language::Chinese));
    QCOMPARE(eventText(event), chinese);
    // The stored words stay English, whatever the language.
    QCOMPARE(eventTextEnglish(event), english);
    QCOMPARE(eventDetailEnglish(event), detailEnglish);
    QVERIFY(eventKindName(eventKind(event)) != eventKindKey(eventKind(event)));
}

void TestEvents::storeLineRoundTrip()
{
    Event e = at(kT0.addMSecs(250), EventType::ConfigSave);
    e.result = EventResult::Done;
    e.note = QStringLiteral("site\tA\nB.Tqv"); // a name with a tab and a line break
    const QString line = eventStoreLine(e);
    QVERIFY(!line.contains(QLatin1Char('\n')));
    QCOMPARE(line.split(QLatin1Char('\t')).size(), 9);
    const auto back = eventFromStoreLine(line);
    QVERIFY(back);
    QCOMPARE(back->time, e.time);
    QCOMPARE(back->type, e.type);
    QCOMPARE(back->result, e.result);
    QCOMPARE(back->note, QStringLiteral("site A B.Tqv"));
    QVERIFY(!eventFromStoreLine(QStringLiteral("not an event")));
    QVERIFY(!eventFromStoreLine(QStringLiteral("2026-12-13T12:03:05.000\tno-such-type\t1\t0\t\t")));
}

void TestEvents::dayFiles()
{
    QTemporaryDir dir;
    EventStore store(dir.path());
    const QDateTime late(QDate(2026, 12, 13), QTime(23, 59, 59));
    QCOMPARE(store.append(at(late, EventType::AlarmRaised, 8)), EventStore::Appended::Written);
    QCOMPARE(store.append(at(late.addSecs(2), EventType::AlarmCleared, 8)), EventStore::Appended::Written);
    QCOMPARE(store.append(at(late.addSecs(3), EventType::LinkLost)), EventStore::Appended::Written);
    QFile first(dir.filePath(QStringLiteral("events-2026-12-13.log")));
    QFile second(dir.filePath(QStringLiteral("events-2026-12-14.log")));
    QVERIFY(first.open(QIODevice::ReadOnly));
    QVERIFY(second.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = first.readAll().split('\n');
    QCOMPARE(lines.size(), 2); // one line and the empty rest
    QVERIFY(lines.first().contains("\talarm-raised\t8\t"));
    QVERIFY(lines.first().endsWith("\tshutdown\tEmergency stop\traised"));
    QCOMPARE(second.readAll().count('\n'), 2);
}

void TestEvents::dayFileBound()
{
    QTemporaryDir dir;
    const qint64 lineBytes = eventStoreLine(at(kT0, EventType::LinkLost)).toUtf8().size() + 1;
    EventStore store(dir.path(), {3 * lineBytes, 31});
    for (int i = 0; i < 3; ++i)
        QCOMPARE(store.append(at(kT0.addSecs(i), EventType::LinkLost)), EventStore::Appended::Written);
    QCOMPARE(store.append(at(kT0.addSecs(3), EventType::LinkLost)), EventStore::Appended::DayFull);
    QCOMPARE(QFileInfo(store.dayFile(kT0.date())).size(), 3 * lineBytes);
    // The next day starts a file of its own.
    QCOMPARE(store.append(at(kT0.addDays(1), EventType::LinkLost)), EventStore::Appended::Written);
}

void TestEvents::oldDaysPruned()
{
    QTemporaryDir dir;
    EventStore store(dir.path(), {1 << 20, 5});
    const QDate today = kT0.date();
    const QStringList names{EventStore::dayFileName(today.addDays(-6)), EventStore::dayFileName(today.addDays(-5)),
        EventStore::dayFileName(today), QStringLiteral("events-notes.log"), QStringLiteral("pw.dat")};
    for (const QString &n : names) {
        QFile f(dir.filePath(n));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(store.prune(today), 1);
    QVERIFY(!QFile::exists(dir.filePath(names.at(0))));
    for (int i = 1; i < names.size(); ++i)
        QVERIFY2(QFile::exists(dir.filePath(names.at(i))), qPrintable(names.at(i)));
    // Appending on a new day prunes as well.
    QVERIFY(QFile::exists(dir.filePath(names.at(1))));
    QCOMPARE(store.append(at(kT0.addDays(1), EventType::LinkLost)), EventStore::Appended::Written);
    QVERIFY(!QFile::exists(dir.filePath(names.at(1))));
}

void TestEvents::noLinkInDataFolder()
{
    QTemporaryDir dir;
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.txt"));
    QFile target(elsewhere);
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.close();
    EventStore store(dir.path());
    QVERIFY(QFile::link(elsewhere, store.dayFile(kT0.date())));
    QCOMPARE(store.append(at(kT0, EventType::LinkLost)), EventStore::Appended::Failed);
    QCOMPARE(store.lastProblem().problem(), SaveProblem::LinkInDataFolder);
    QCOMPARE(QFileInfo(elsewhere).size(), 0);

    // The log says so once, and keeps the event in memory.
    EventLog log;
    log.attachStore(std::make_unique<EventStore>(dir.path()));
    QSignalSpy failed(&log, &EventLog::storeFailed);
    log.add(at(QDateTime(kT0.date(), QTime(13, 0)), EventType::LinkLost));
    log.add(at(QDateTime(kT0.date(), QTime(13, 1)), EventType::LinkRecovered));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(log.size(), 2);
}

void TestEvents::laterRunReadsEarlierDays()
{
    QTemporaryDir dir;
    const QDate today = QDate::currentDate();
    {
        EventStore store(dir.path());
        for (int day = 2; day >= 0; --day)
            for (int i = 0; i < 4; ++i)
                QCOMPARE(
                    store.append(at(QDateTime(today.addDays(-day), QTime(10, 0, i)), EventType::AlarmRaised, 8 + i)),
                    EventStore::Appended::Written);
    }
    EventStore store(dir.path());
    const QList<Event> recent = store.loadRecent(6, today);
    QCOMPARE(recent.size(), 6);
    QCOMPARE(recent.first().time, QDateTime(today.addDays(-1), QTime(10, 0, 2)));
    QCOMPARE(recent.last().time, QDateTime(today, QTime(10, 0, 3)));
    QCOMPARE(recent.last().code, 11);

    EventLog log(5);
    log.attachStore(std::make_unique<EventStore>(dir.path()));
    QCOMPARE(log.size(), 5);
    QCOMPARE(log.at(4).time, QDateTime(today, QTime(10, 0, 3)));
}

void TestEvents::logBoundAndRange()
{
    EventLog log(3);
    QSignalSpy added(&log, &EventLog::eventAdded);
    for (int i = 0; i < 5; ++i)
        log.add(at(kT0.addSecs(i), EventType::Mode, i));
    QCOMPARE(added.size(), 5);
    QCOMPARE(log.size(), 3);
    QCOMPARE(log.at(0).code, 2);
    const QList<Event> span = log.between(kT0.addSecs(3), kT0.addSecs(4));
    QCOMPARE(span.size(), 1);
    QCOMPARE(span.first().code, 3);
    QCOMPARE(log.between(kT0, kT0.addSecs(10)).size(), 3);
}

void TestEvents::tableNewestFirstAndFiltered()
{
    EventLog log(4);
    log.add(at(kT0, EventType::AlarmRaised, 8));
    EventTableModel model(log);
    log.add(at(kT0.addSecs(1), EventType::AlarmRaised, 24));
    log.add(at(kT0.addSecs(2), EventType::AlarmCleared, 8));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(0, EventTableModel::EventColumn).data().toString(), QStringLiteral("Emergency stop"));
    QCOMPARE(model.index(0, EventTableModel::DetailColumn).data().toString(), QStringLiteral("cleared"));
    QCOMPARE(model.index(0, EventTableModel::TimeColumn).data().toString(), QStringLiteral("2026-12-13 12:03:07"));

    model.setKindFilter(EventKind::Warning);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, EventTableModel::EventColumn).data().toString(), QStringLiteral("High temp"));
    log.add(at(kT0.addSecs(3), EventType::LinkLost));
    QCOMPARE(model.rowCount(), 1);
    // The log drops its oldest (a shutdown, not shown): the warning stays.
    log.add(at(kT0.addSecs(4), EventType::AlarmCleared, 24));
    QCOMPARE(model.rowCount(), 2);
    log.add(at(kT0.addSecs(5), EventType::LinkRecovered)); // drops the rising warning
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, EventTableModel::DetailColumn).data().toString(), QStringLiteral("cleared"));

    model.setKindFilter(std::nullopt);
    QCOMPARE(model.rowCount(), 4);
    const QStringList csv = model.csvText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(csv.size(), 5);
    QCOMPARE(csv.at(0), QStringLiteral("Time,Kind,Event,Detail"));
    QVERIFY(csv.at(1).startsWith(QStringLiteral("2026-12-13 12:03:10.000,Link,")));
}

QTEST_GUILESS_MAIN(TestEvents)
#include "tst_events.moc"
