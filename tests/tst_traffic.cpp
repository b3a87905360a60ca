// The line monitor: the traffic log's ring (bounded, from the start, whether
// the window is open or not) and counters, the model's pause and clear, the
// saved text (English in either interface language), and the window reached
// from the main window (Setup page button and Ctrl+T) showing the
// transactions of the main window's link, those before it was opened too.
#include "link/trafficlog.h"
#include "link/ui/trafficmodel.h"
#include "link/ui/trafficwindow.h"
#include "shell/core/language.h"
#include "shell/frmmain.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace rdx;
using namespace rdx::test;
using Outcome = TransactionReport::Outcome;

namespace {
TransactionReport report(Outcome o, int reg, int answerMs = -1, int retries = 0)
{
    TransactionReport r;
    r.time = QDateTime::currentDateTime();
    r.function = 3;
    r.reg = static_cast<quint16>(reg);
    r.request = QByteArray::fromHex("0103000000018A0B"); // any bytes will do
    r.outcome = o;
    r.answerMs = answerMs;
    r.retries = retries;
    return r;
}

bool hasChinese(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    return false;
}
} // namespace

class TstTraffic : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void ringIsBounded_data();
    void ringIsBounded();
    void countersOverEveryTransaction();
    void pauseStopsRowsNotCounters();
    void savedTextIsEnglish_data();
    void savedTextIsEnglish();
    void failureBeforeTheWindowOpensIsShown();
};

void TstTraffic::initTestCase()
{
    useTemporarySettings();
    setLanguage(Language::English);
}

void TstTraffic::cleanup() { setLanguage(Language::English); }

void TstTraffic::ringIsBounded_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("total");
    QTest::newRow("small ring") << 3 << 7;
    QTest::newRow("full ring plus one") << int(TrafficLog::DefaultCapacity) << TrafficLog::DefaultCapacity + 1;
    // Two days of polling at three transactions a second.
    QTest::newRow("two days") << int(TrafficLog::DefaultCapacity) << 2 * 86400 * 3;
}

// However long the program runs, the log holds its capacity and no more:
// the oldest goes, the newest is last, the counters count them all. A
// window opened late shows the ring, not more, and follows it.
void TstTraffic::ringIsBounded()
{
    QFETCH(int, capacity);
    QFETCH(int, total);
    ControllerLink link;
    TrafficLog log(link, capacity);
    QCOMPARE(log.capacity(), capacity);
    for (int i = 0; i < total; ++i)
        log.add(report(Outcome::Answered, i % 60000, 20));
    QCOMPARE(int(log.reports().size()), capacity);
    QCOMPARE(int(log.reports().front().reg), (total - capacity) % 60000);
    QCOMPARE(int(log.reports().back().reg), (total - 1) % 60000);
    QCOMPARE(log.counters().transactions, total);

    TrafficModel m(log);
    QCOMPARE(m.rowCount(), capacity);
    log.add(report(Outcome::TimeOut, 7));
    QCOMPARE(m.rowCount(), capacity);
    QCOMPARE(m.report(capacity - 1).outcome, Outcome::TimeOut);
    QCOMPARE(int(m.report(0).reg), int(log.reports().front().reg));
}

void TstTraffic::countersOverEveryTransaction()
{
    ControllerLink link;
    TrafficLog log(link);
    TrafficModel m(log);
    for (int ms : {40, 10, 30, 20, 500})
        log.add(report(Outcome::Answered, 0, ms));
    log.add(report(Outcome::TimeOut, 0));
    log.add(report(Outcome::TimeOut, 0, -1, 2));
    log.add(report(Outcome::BadCrc, 0, 35)); // a rejected answer is no answer time
    log.add(report(Outcome::Busy, 0));
    const TrafficCounters c = m.counters();
    QCOMPARE(c.transactions, 9);
    QCOMPARE(c.answered, 5);
    QCOMPARE(c.failed.value(Outcome::TimeOut), 2);
    QCOMPARE(c.failed.value(Outcome::BadCrc), 1);
    QCOMPARE(c.failed.value(Outcome::Busy), 1);
    QCOMPARE(c.failed.value(Outcome::Answered), 0);
    QCOMPARE(c.retries, 2);
    QCOMPARE(c.minMs, 10);
    QCOMPARE(c.medianMs, 30);
    QCOMPARE(c.maxMs, 500);
    const QString text = TrafficLog::countersText(c);
    QVERIFY2(
        text.contains("Failed: 4") && text.contains("time-out 2") && text.contains("10/30/500 ms"), qPrintable(text));
    // Failures are coloured apart from answers.
    QVERIFY(m.index(0, TrafficModel::Outcome).data(Qt::ForegroundRole)
        != m.index(5, TrafficModel::Outcome).data(Qt::ForegroundRole));

    // Clearing the window's rows clears the log: rows and counters.
    m.clear();
    QCOMPARE(m.rowCount(), 0);
    QVERIFY(log.reports().empty());
    QCOMPARE(m.counters().transactions, 0);
    QCOMPARE(m.counters().minMs, -1);
}

void TstTraffic::pauseStopsRowsNotCounters()
{
    ControllerLink link;
    TrafficLog log(link);
    TrafficModel m(log);
    log.add(report(Outcome::Answered, 1, 5));
    m.setPaused(true);
    log.add(report(Outcome::TimeOut, 2));
    QCOMPARE(m.rowCount(), 1);
    QCOMPARE(m.counters().transactions, 2);
    // Going on shows what the log kept meanwhile.
    m.setPaused(false);
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(m.index(1, TrafficModel::Register).data().toInt(), 2);
    log.add(report(Outcome::Answered, 3, 5));
    QCOMPARE(m.rowCount(), 3);
    QCOMPARE(m.index(2, TrafficModel::Register).data().toInt(), 3);
}

void TstTraffic::savedTextIsEnglish_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::newRow("English interface") << false;
    QTest::newRow("Chinese interface") << true;
}

// The window speaks the interface language; the saved text is English
// throughout, whichever that is, so that no line mixes the two.
void TstTraffic::savedTextIsEnglish()
{
    QFETCH(bool, chinese);
    QVERIFY(setLanguage(chinese ? Language::Chinese : Language::English));
    ControllerLink link;
    ScriptedPrompt prompt;
    link.setPrompt(&prompt);
    TrafficLog log(link);
    TrafficWindow w(log);
    log.add(report(Outcome::BadCrc, 7));
    TransactionReport refused = report(Outcome::Refused, 9);
    refused.fault.kind = AnswerFault::Kind::Refused;
    refused.fault.exceptionCode = 2;
    log.add(refused);
    log.add(report(Outcome::Answered, 8, 12));

    auto *counters = w.findChild<QLabel *>("TrafficCounters");
    QVERIFY(counters);
    QCOMPARE(hasChinese(counters->text()), chinese);
    QCOMPARE(hasChinese(w.model().index(1, TrafficModel::Outcome).data().toString()), chinese);

    QTemporaryDir dir;
    const QString path = dir.filePath("traffic.txt");
    QVERIFY(w.saveTo(path).ok());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    QVERIFY2(!hasChinese(text), qPrintable(text));
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.at(0).contains("bad CRC") && lines.at(0).contains("reg 7"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).contains("refused: exception 2 (illegal data address)"), qPrintable(lines.at(1)));
    QVERIFY2(lines.at(3).startsWith("Transactions: 3  Answered: 1  Failed: 2 (bad CRC 1, refused 1)"),
        qPrintable(lines.at(3)));
    // A file that cannot be written says so.
    const rdx::SaveOutcome missing = w.saveTo(dir.filePath("missing/traffic.txt"));
    QCOMPARE(missing.problem(), rdx::SaveProblem::SystemError);
    QCOMPARE(prompt.records.size(), 1);
    QVERIFY2(prompt.records.at(0).text.contains(missing.localizedReason()), qPrintable(prompt.records.at(0).text));
}

// The log listens from the main window's start: a read that failed before
// the window was first opened is its newest row when it opens, in view.
void TstTraffic::failureBeforeTheWindowOpensIsShown()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    FrmMain main(FrmMain::Options{sim.portMap(), dir.path(), 3, &prompt});
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(!main.traffic());

    QVERIFY(sim.attach(main.link()));
    main.link().setTimeouts(200, 200);
    for (int reg = 10; reg < 60; ++reg)
        QVERIFY(main.link().Read(1, 3, qint16(reg), 1, 7));
    sim.sim().setFault(ModuleSimulator::Fault::NoAnswer, 1);
    QVERIFY(!main.link().Read(1, 3, 4, 1, 7));
    QVERIFY(!main.traffic());

    QTest::keyClick(&main, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(main.traffic());
    QTRY_VERIFY_WITH_TIMEOUT(main.traffic()->isVisible(), 5000);
    TrafficModel &m = main.traffic()->model();
    QVERIFY(m.rowCount() >= 51);
    const TransactionReport &last = m.report(m.rowCount() - 1);
    QCOMPARE(last.outcome, Outcome::TimeOut);
    QCOMPARE(last.reg, quint16(4));
    QCOMPARE(m.counters().failed.value(Outcome::TimeOut), 1);
    auto *view = main.traffic()->findChild<QTableView *>("TrafficView");
    QVERIFY(view);
    QTRY_VERIFY(view->verticalScrollBar()->maximum() > 0);
    QTRY_COMPARE(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());

    // Opened again from the Setup page, it goes on following the link.
    main.traffic()->close();
    auto *button = main.findChild<QPushButton *>("Traffic_Command");
    QVERIFY(button);
    button->click();
    QVERIFY(main.traffic()->isVisible());
    const int before = m.rowCount();
    QVERIFY(main.link().Read(1, 3, 5, 1, 7));
    QCOMPARE(m.rowCount(), before + 1);
    QCOMPARE(m.report(before).outcome, Outcome::Answered);
}

QTEST_MAIN(TstTraffic)
#include "tst_traffic.moc"
