// The line monitor: the model's row cap and counters, pause and clear, the
// saved text, and the window reached from the main window (Setup page button
// and Ctrl+T) showing the transactions of the main window's link.
#include "link/ui/trafficmodel.h"
#include "link/ui/trafficwindow.h"
#include "shell/core/language.h"
#include "shell/frmmain.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QPushButton>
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
} // namespace

class TstTraffic : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void keepsTheLastRowsOnly();
    void countersOverEveryTransaction();
    void pauseStopsRowsNotCounters();
    void savesRowsAndCounters();
    void openedFromTheMainWindow();
};

void TstTraffic::initTestCase()
{
    useTemporarySettings();
    setLanguage(Language::English);
}

void TstTraffic::keepsTheLastRowsOnly()
{
    TrafficModel m;
    const int total = TrafficModel::MaxRows + 5;
    for (int i = 0; i < total; ++i)
        m.add(report(Outcome::Answered, i % 60000, 20));
    QCOMPARE(m.rowCount(), TrafficModel::MaxRows);
    // The oldest went, the newest is last.
    QCOMPARE(m.index(0, TrafficModel::Register).data().toInt(), 5);
    QCOMPARE(m.index(m.rowCount() - 1, TrafficModel::Register).data().toInt(), total - 1);
    // Counted all the same.
    QCOMPARE(m.counters().transactions, total);
}

void TstTraffic::countersOverEveryTransaction()
{
    TrafficModel m;
    for (int ms : {40, 10, 30, 20, 500})
        m.add(report(Outcome::Answered, 0, ms));
    m.add(report(Outcome::TimeOut, 0));
    m.add(report(Outcome::TimeOut, 0, -1, 2));
    m.add(report(Outcome::BadCrc, 0, 35)); // a rejected answer is no answer time
    m.add(report(Outcome::Busy, 0));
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
    const QString text = TrafficModel::countersText(c);
    QVERIFY2(
        text.contains("Failed: 4") && text.contains("time-out 2") && text.contains("10/30/500 ms"), qPrintable(text));
    // Failures are coloured apart from answers.
    QVERIFY(m.index(0, TrafficModel::Outcome).data(Qt::ForegroundRole)
        != m.index(5, TrafficModel::Outcome).data(Qt::ForegroundRole));

    m.clear();
    QCOMPARE(m.rowCount(), 0);
    QCOMPARE(m.counters().transactions, 0);
    QCOMPARE(m.counters().minMs, -1);
}

void TstTraffic::pauseStopsRowsNotCounters()
{
    TrafficModel m;
    m.add(report(Outcome::Answered, 1, 5));
    m.setPaused(true);
    m.add(report(Outcome::TimeOut, 2));
    QCOMPARE(m.rowCount(), 1);
    QCOMPARE(m.counters().transactions, 2);
    m.setPaused(false);
    m.add(report(Outcome::Answered, 3, 5));
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(m.index(1, TrafficModel::Register).data().toInt(), 3);
}

void TstTraffic::savesRowsAndCounters()
{
    ControllerLink link;
    ScriptedPrompt prompt;
    link.setPrompt(&prompt);
    TrafficWindow w(link);
    w.model().add(report(Outcome::BadCrc, 7));
    w.model().add(report(Outcome::Answered, 8, 12));
    QTemporaryDir dir;
    const QString path = dir.filePath("traffic.txt");
    QVERIFY(w.saveTo(path).ok());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(0).contains("bad CRC") && lines.at(0).contains("reg 7"), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(2).startsWith("Transactions: 2"), qPrintable(lines.at(2)));
    // A file that cannot be written says so.
    const rdx::SaveOutcome missing = w.saveTo(dir.filePath("missing/traffic.txt"));
    QCOMPARE(missing.problem(), rdx::SaveProblem::SystemError);
    QCOMPARE(prompt.records.size(), 1);
    QVERIFY2(prompt.records.at(0).text.contains("No such file or directory"), qPrintable(prompt.records.at(0).text));
}

void TstTraffic::openedFromTheMainWindow()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    FrmMain main(FrmMain::Options{sim.portMap(), dir.path(), 3, &prompt});
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(!main.traffic());

    QTest::keyClick(&main, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(main.traffic());
    QTRY_VERIFY_WITH_TIMEOUT(main.traffic()->isVisible(), 5000);
    main.traffic()->close();
    auto *button = main.findChild<QPushButton *>("Traffic_Command");
    QVERIFY(button);
    button->click();
    QVERIFY(main.traffic()->isVisible());

    // The main window's link now reports to it.
    QVERIFY(sim.attach(main.link()));
    sim.sim().setFault(ModuleSimulator::Fault::NoAnswer, 1);
    main.link().setTimeouts(200, 200);
    QVERIFY(!main.link().Read(1, 3, 4, 1, 7));
    QVERIFY(main.link().Read(1, 3, 5, 1, 7));
    TrafficModel &m = main.traffic()->model();
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(m.report(0).outcome, Outcome::TimeOut);
    QCOMPARE(m.report(1).outcome, Outcome::Answered);
    QCOMPARE(m.counters().failed.value(Outcome::TimeOut), 1);
}

QTEST_MAIN(TstTraffic)
#include "tst_traffic.moc"
