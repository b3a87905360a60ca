// The per-transaction report of the link against the simulator's faults on a
// pseudo-terminal: one report per transaction, what arrived even when it was
// rejected, and nothing built while nobody listens.
#include "link/controllerlink.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"

#include <QtTest>

using namespace rdx;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;
using Outcome = TransactionReport::Outcome;

Q_DECLARE_METATYPE(rdx::ModuleSimulator::Fault)
Q_DECLARE_METATYPE(rdx::TransactionReport::Outcome)

class TstLinkTraffic : public QObject {
    Q_OBJECT
private slots:
    void reportPerOutcome_data();
    void reportPerOutcome();
    void retriedWriteCountsRetries();
    void refusalWhileBusyIsReportedOnItsOwn();
};

void TstLinkTraffic::reportPerOutcome_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("answerBytes");
    QTest::addColumn<int>("discardedBytes");
    // Read of one register: the answer has 7 bytes.
    QTest::newRow("read answered") << false << Fault::None << Outcome::Answered << 7 << 0;
    QTest::newRow("read time-out") << false << Fault::NoAnswer << Outcome::TimeOut << 0 << 0;
    QTest::newRow("read short answer") << false << Fault::ShortAnswer << Outcome::TimeOut << 6 << 0;
    QTest::newRow("read wrong length") << false << Fault::LongAnswer << Outcome::WrongLength << 8 << 0;
    QTest::newRow("read bad CRC") << false << Fault::WrongCrc << Outcome::BadCrc << 7 << 0;
    QTest::newRow("write answered") << true << Fault::None << Outcome::Answered << 8 << 0;
    QTest::newRow("write after noise") << true << Fault::Garbage << Outcome::Answered << 8 << 3;
    QTest::newRow("write stale only") << true << Fault::ExceptionAnswer << Outcome::StaleDiscarded << 0
                                      << 5; // not the echo
    QTest::newRow("write time-out") << true << Fault::NoAnswer << Outcome::TimeOut << 0 << 0;
}

void TstLinkTraffic::reportPerOutcome()
{
    QFETCH(bool, write);
    QFETCH(Fault, fault);
    QFETCH(Outcome, outcome);
    QFETCH(int, answerBytes);
    QFETCH(int, discardedBytes);

    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    ControllerLink link;
    link.setTimeouts(300, 200);
    QVERIFY(sim.attach(link));
    QList<TransactionReport> reports;
    connect(
        &link, &ControllerLink::transactionEnded, &link, [&reports](const TransactionReport &r) { reports.append(r); });

    sim.sim().setFault(fault, 1);
    const bool ok = write ? link.WriteConfig_Value(1, 6, 300, 1234) : link.Read(1, 3, 2, 1, 7);
    QCOMPARE(ok, outcome == Outcome::Answered);
    QCOMPARE(reports.size(), 1);
    const TransactionReport &r = reports.first();
    QCOMPARE(r.outcome, outcome);
    QCOMPARE(r.function, quint8(write ? 6 : 3));
    QCOMPARE(r.reg, quint16(write ? 300 : 2));
    QCOMPARE(r.request.size(), 8);
    QCOMPARE(r.request, sim.requests.first().frame);
    // Everything that arrived is shown, as the answer or as discarded.
    QCOMPARE(r.answer.size() + r.discarded.size(), answerBytes + discardedBytes);
    QCOMPARE(r.discarded.isEmpty(), discardedBytes == 0);
    QCOMPARE(r.answerMs >= 0, outcome == Outcome::Answered || outcome == Outcome::BadCrc);
    QVERIFY(r.time.isValid());
    QCOMPARE(r.retries, 0);
    QVERIFY(reportLine(r).contains(outcomeText(outcome)));
}

void TstLinkTraffic::retriedWriteCountsRetries()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    ControllerLink link;
    link.setTimeouts(300, 200);
    ScriptedPrompt prompt;
    prompt.script({UserPrompt::Answer::Retry, UserPrompt::Answer::Retry});
    link.setPrompt(&prompt);
    QVERIFY(sim.attach(link));
    QList<TransactionReport> reports;
    connect(
        &link, &ControllerLink::transactionEnded, &link, [&reports](const TransactionReport &r) { reports.append(r); });

    sim.sim().setFault(Fault::NoAnswer, 2);
    QVERIFY(link.WriteConfig_Value(1, 6, 300, 7));
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().outcome, Outcome::Answered);
    QCOMPARE(reports.first().retries, 2);
    QCOMPARE(reports.first().answer.size(), 8);
}

void TstLinkTraffic::refusalWhileBusyIsReportedOnItsOwn()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    ControllerLink link;
    QVERIFY(sim.attach(link));
    QList<TransactionReport> reports;
    connect(
        &link, &ControllerLink::transactionEnded, &link, [&reports](const TransactionReport &r) { reports.append(r); });
    // A tick that falls due during the wait tries a second transaction.
    bool nestedResult = true;
    connect(&link, &ControllerLink::frameSent, &link, [&] {
        if (reports.isEmpty())
            nestedResult = link.Read(1, 3, 9, 1, 7);
    });
    QVERIFY(link.Read(1, 3, 2, 1, 7));
    QVERIFY(!nestedResult);
    QCOMPARE(reports.size(), 2);
    QCOMPARE(reports.at(0).outcome, Outcome::Busy);
    QCOMPARE(reports.at(0).reg, quint16(9));
    QVERIFY(reports.at(0).request.isEmpty());
    QCOMPARE(reports.at(1).outcome, Outcome::Answered);
    QCOMPARE(reports.at(1).reg, quint16(2));
    QCOMPARE(reports.at(1).answer.size(), 7);
}

QTEST_MAIN(TstLinkTraffic)
#include "tst_linktraffic.moc"
