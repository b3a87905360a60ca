// The per-transaction report of the link against the simulator's faults on a
// pseudo-terminal: one report per transaction, what arrived even when it was
// rejected, and nothing built while nobody listens. Failures are named for
// what the module did (refused, echoed with a wrong CRC or other values),
// against the simulator and against a standard Modbus slave, with the same
// waiting as a plain time-out.
#include "link/controllerlink.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"
#include "support/standardslave.h"

#include <QElapsedTimer>

#include <QtTest>

using namespace rdx;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;
using Outcome = TransactionReport::Outcome;

// Needed so QTest::addColumn and QFETCH can carry these enum types.
Q_DECLARE_METATYPE(rdx::ModuleSimulator::Fault)
Q_DECLARE_METATYPE(rdx::TransactionReport::Outcome)
Q_DECLARE_METATYPE(rdx::ControllerLink::Failure)

class TstLinkTraffic : public QObject {
    Q_OBJECT
private slots:
    void reportPerOutcome_data();
    void reportPerOutcome();
    void retriedWriteCountsRetries();
    void refusalWhileBusyIsReportedOnItsOwn();
    void namedCauses_data();
    void namedCauses();
    void standardSlave_data();
    void standardSlave();
};

// answerBytes and discardedBytes count what the report shows as the answer and as discarded bytes.
// Modbus sizes: a one-register read answer is 7 bytes, a single-register write echo 8, an
// exception answer 5. The short answer (6) still waits for 7 and ends as a time-out. The long one
// (8) is rejected for its length. The noise row adds 3 bytes before a good echo.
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
    QTest::newRow("read refused") << false << Fault::ExceptionAnswer << Outcome::Refused << 5 << 0;
    QTest::newRow("write refused") << true << Fault::ExceptionAnswer << Outcome::Refused << 5 << 0;
    QTest::newRow("write echo with a bad CRC") << true << Fault::WrongCrc << Outcome::BadCrc << 8 << 0;
    QTest::newRow("write time-out") << true << Fault::NoAnswer << Outcome::TimeOut << 0 << 0;
}

void TstLinkTraffic::reportPerOutcome()
{
    QFETCH(bool, write);
    QFETCH(Fault, fault);
    QFETCH(Outcome, outcome);
    QFETCH(int, answerBytes);
    QFETCH(int, discardedBytes);

    // Each row gets its own simulator and link, so faults and reports from one row cannot carry
    // over to the next.
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    ControllerLink link;
    link.setTimeouts(300, 200);
    QVERIFY(sim.attach(link));
    QList<TransactionReport> reports;
    // The receiver is the link itself, so the lambda lives exactly as long as the connection it
    // belongs to.
    connect(
        &link, &ControllerLink::transactionEnded, &link, [&reports](const TransactionReport &r) { reports.append(r); });

    sim.sim().setFault(fault, 1);
    // Function 6 writes register 300 and function 3 reads register 2. The checks on function and
    // reg below expect exactly these values.
    const bool ok = write ? link.WriteConfig_Value(1, 6, 300, 1234) : link.Read(1, 3, 2, 1, 7);
    QCOMPARE(ok, outcome == Outcome::Answered);
    // Exactly one report per transaction, whatever its outcome.
    QCOMPARE(reports.size(), 1);
    const TransactionReport &r = reports.first();
    QCOMPARE(r.outcome, outcome);
    QCOMPARE(r.function, quint8(write ? 6 : 3));
    QCOMPARE(r.reg, quint16(write ? 300 : 2));
    // Both request kinds are 8-byte Modbus frames. The reported request must equal the first frame
    // the simulator received.
    QCOMPARE(r.request.size(), 8);
    QCOMPARE(r.request, sim.requests.first().frame);
    // Everything that arrived is shown, as the answer or as discarded.
    QCOMPARE(r.answer.size() + r.discarded.size(), answerBytes + discardedBytes);
    QCOMPARE(r.discarded.isEmpty(), discardedBytes == 0);
    // Only answered transactions and reads with a bad CRC carry an answer time; every other
    // outcome leaves it negative.
    QCOMPARE(r.answerMs >= 0, outcome == Outcome::Answered || (outcome == Outcome::BadCrc && !write));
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
    // Two Retry answers together with two unanswered attempts mean the third attempt is answered.
    // The whole exchange still yields a single report, with its retries counted.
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
    // The handler runs while the outer read waits for its answer. It tries a second read only
    // while no report exists yet, so it fires once and does not recurse.
    connect(&link, &ControllerLink::frameSent, &link, [&] {
        if (reports.isEmpty())
            nestedResult = link.Read(1, 3, 9, 1, 7);
    });
    QVERIFY(link.Read(1, 3, 2, 1, 7));
    // The nested read is refused as Busy. Its report comes first, since it ends before the outer
    // transaction, and has an empty request because nothing was sent.
    QVERIFY(!nestedResult);
    QCOMPARE(reports.size(), 2);
    QCOMPARE(reports.at(0).outcome, Outcome::Busy);
    QCOMPARE(reports.at(0).reg, quint16(9));
    QVERIFY(reports.at(0).request.isEmpty());
    QCOMPARE(reports.at(1).outcome, Outcome::Answered);
    QCOMPARE(reports.at(1).reg, quint16(2));
    QCOMPARE(reports.at(1).answer.size(), 7);
}

void TstLinkTraffic::namedCauses_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<ControllerLink::Failure>("failure");
    QTest::addColumn<QString>("outcome"); // the trace's and the Traffic window's words
    QTest::addColumn<QString>("why");     // the line the write's question adds; empty: none
    // The "why" column is the line the write's question appends after "Communication failure!".
    // The rows with an empty why expect the bare sentence.
    QTest::newRow("read refused") << false << Fault::ExceptionAnswer << ControllerLink::Failure::Refused
                                  << "refused: exception 4 (server device failure)"
                                  << "";
    QTest::newRow("write refused") << true << Fault::ExceptionAnswer << ControllerLink::Failure::Refused
                                   << "refused: exception 4 (server device failure)"
                                   << "The module refused the request: exception 4 (server device failure).";
    QTest::newRow("write echo with a bad CRC")
        << true << Fault::WrongCrc << ControllerLink::Failure::BadCrc << "bad CRC"
        << "The echo has a bad CRC.";
    QTest::newRow("write, nothing came") << true << Fault::NoAnswer << ControllerLink::Failure::NoAnswer << "time-out"
                                         << "";
    QTest::newRow("read, nothing came") << false << Fault::NoAnswer << ControllerLink::Failure::NoAnswer << "time-out"
                                        << "";
}

// The cause is named, and the wait is the one of a plain time-out: the
// transaction gives up only when its time is over.
void TstLinkTraffic::namedCauses()
{
    QFETCH(bool, write);
    QFETCH(Fault, fault);
    QFETCH(ControllerLink::Failure, failure);
    QFETCH(QString, outcome);
    QFETCH(QString, why);

    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    ControllerLink link;
    // Both timeouts are equal, so even a refusal or bad echo that arrives early must make the call
    // last at least timeoutMs.
    const int timeoutMs = 250;
    link.setTimeouts(timeoutMs, timeoutMs);
    ScriptedPrompt prompt;
    // A single Cancel answer ends a write at its first question, without a retry.
    prompt.script({UserPrompt::Answer::Cancel});
    link.setPrompt(&prompt);
    QVERIFY(sim.attach(link));
    QList<TransactionReport> reports;
    connect(
        &link, &ControllerLink::transactionEnded, &link, [&reports](const TransactionReport &r) { reports.append(r); });

    sim.sim().setFault(fault, 1);
    QElapsedTimer clock;
    clock.start();
    const bool ok = write ? link.WriteConfig_Value(0, 6, 300, 1234) : link.Read(1, 3, 2, 1, 7);
    QVERIFY(!ok);
    QVERIFY2(clock.elapsed() >= timeoutMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(link.lastFailure(), failure);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(outcomeText(reports.first()), outcome);
    // The outcome text is framed by spaces so it must appear in the line as separate words, not
    // inside a longer one.
    QVERIFY2(reportLine(reports.first()).contains(" " + outcome + " "), qPrintable(reportLine(reports.first())));
    if (failure == ControllerLink::Failure::Refused)
        QCOMPARE(link.lastAnswerFault().exceptionCode, quint8(4));
    // Only the write rows check the question's title and text.
    if (write) {
        QCOMPARE(prompt.records.size(), 1);
        QCOMPARE(prompt.records.first().title, QStringLiteral("Write error"));
        QCOMPARE(prompt.records.first().text,
            why.isEmpty() ? QStringLiteral("Communication failure!") : "Communication failure!\n" + why);
    }
    // Only a frame that actually arrived leaves a sentence describing it; a plain time-out leaves
    // none.
    QCOMPARE(link.lastFaultSentence().isEmpty(), failure == ControllerLink::Failure::NoAnswer);
    // A later failure of another kind leaves the frame's words behind.
    link.closePort();
    link.setSelectedEntry(QStringLiteral("COM9"));
    QVERIFY(!link.openPort());
    QVERIFY(link.lastFaultSentence().isEmpty());
}

void TstLinkTraffic::standardSlave_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("value");
    QTest::addColumn<ControllerLink::Failure>("failure");
    QTest::addColumn<QString>("outcome");
    // Function 5 writes a coil and function 3 reads registers. The standard slave echoes the 00 FF
    // coil value as 00 00, which the link reports as an echo mismatch. Addresses the slave lacks
    // are refused with exception 2.
    QTest::newRow("coil 00 FF echoed as 00 00")
        << 5 << 2 << 0x00FF << ControllerLink::Failure::EchoMismatch << "echo mismatch: value 00 FF sent, 00 00 echoed";
    QTest::newRow("register it does not have")
        << 3 << 300 << 1 << ControllerLink::Failure::Refused << "refused: exception 2 (illegal data address)";
    QTest::newRow("coil it does not have")
        << 5 << 40 << 0x00FF << ControllerLink::Failure::Refused << "refused: exception 2 (illegal data address)";
    QTest::newRow("register it has") << 6 << 3 << 77 << ControllerLink::Failure::None << "answered";
}

// A peer that is no RDX450: what it does differently is named as such.
void TstLinkTraffic::standardSlave()
{
    QFETCH(int, function);
    QFETCH(int, address);
    QFETCH(int, value);
    QFETCH(ControllerLink::Failure, failure);
    QFETCH(QString, outcome);

    StandardSlave slave;
    QVERIFY(slave.start());
    ControllerLink link;
    link.setTimeouts(250, 250);
    // The link talks to the standard slave's device alone, instead of to the simulator.
    link.setPortMap(PortMap::single(slave.devicePath()));
    link.setSelectedEntry(link.portMap().entryName(1));
    QVERIFY(link.openPort());
    QList<TransactionReport> reports;
    connect(
        &link, &ControllerLink::transactionEnded, &link, [&reports](const TransactionReport &r) { reports.append(r); });

    // For a read, value is passed as the register count; otherwise the row's function and value
    // are written.
    const bool ok = function == 3 ? link.Read(1, 3, qint16(address), value, 7)
                                  : link.WriteConfig_Value(1, quint8(function), qint16(address), value);
    QCOMPARE(ok, failure == ControllerLink::Failure::None);
    QCOMPARE(slave.requests, 1); // the silent prompt cancels: no retry
    QCOMPARE(link.lastFailure(), failure);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(outcomeText(reports.first()), outcome);
    if (failure == ControllerLink::Failure::EchoMismatch) {
        // Both values, and the frame that came shown as the answer.
        QCOMPARE(link.lastAnswerFault().sent, QByteArray::fromHex("05000200FF"));
        QCOMPARE(link.lastAnswerFault().echoed, QByteArray::fromHex("0500020000"));
        // The whole 8-byte echo is kept as the answer, with nothing discarded, even though it was
        // rejected.
        QCOMPARE(reports.first().answer.size(), 8);
        QVERIFY(reports.first().discarded.isEmpty());
    }
}

QTEST_MAIN(TstLinkTraffic)
#include "tst_linktraffic.moc"
