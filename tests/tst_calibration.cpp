// Calibration: the coefficient arithmetic as a table of cases, and the
// calibration tick against the module simulator (what it reads, what each
// request writes and in which order, refusals, read failures, overlap).
#include "monitor/calibration.h"
#include "monitor/calibrationcycle.h"
#include "sim/enginemodel.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"

#include <QTimer>
#include <QtTest>

using namespace rdx;
using namespace rdx::calibration;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;
using Tick = CalibrationCycle::TickOutcome;
using RowOutcome = CalibrationCycle::RowOutcome;

namespace {

// The simulator (nothing moves by itself), a link on it and a cycle.
struct Rig {
    SimFixture sim;
    ControllerLink link;
    DisplayState display;
    ScriptedPrompt prompt;
    // Declared after link and display because members are constructed in declaration order and the
    // cycle's initializer binds to both; moved above them it would be handed objects not yet
    // built.
    CalibrationCycle cycle{link, display};

    // Returns false as soon as the simulator fails to start, before the link is touched, and the
    // callers then print sim.error(). The link gets its timeouts and the scripted prompt before
    // attach, so any message the cycle raises is recorded in prompt.records, where the tests check
    // it.
    bool start()
    {
        if (!sim.start())
            return false;
        link.setTimeouts(300, 150);
        link.setPrompt(&prompt);
        return sim.attach(link);
    }
    // The registers of the module's writes, in order, as "reg=value".
    QStringList writes() const
    {
        // Keeps the simulator's order of writes, so a test can assert order as well as content; a
        // write of 1022 to register 352 becomes "352=1022".
        QStringList out;
        for (const SimRequest &r : sim.writes())
            out << QStringLiteral("%1=%2").arg(r.address).arg(r.value);
        return out;
    }
    QString text(DisplayId id) const { return display.item(id).text; }
};

} // namespace

class TstCalibration : public QObject {
    Q_OBJECT
private slots:
    // The first four slots test pure functions with no simulator; the rest each build their own
    // Rig, so no simulator state passes from one slot to the next.
    void rowRule_data();
    void rowRule();
    void signedRegisters_data();
    void signedRegisters();
    void adjustCodes();
    void groupsInProcessingOrder();

    void workedExampleWritesTheCoefficient();
    void negativeOffsetGoesOutAsTwosComplement();
    void setAllGoesOnAfterARefusedRow();
    void setAllOfEngineRefusesSilentSenders();
    void defaultWritesNeutralValuesInGroupOrder_data();
    void defaultWritesNeutralValuesInGroupOrder();
    void failedReadKeepsTheRequest();
    void requestTakenBeforeItsMessage();
    void tickDuringTransactionIsSkipped();
    void setThenMeasurementFollows();
};

// ---------------------------------------------------------- arithmetic -----

void TstCalibration::rowRule_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("K");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("wholeGroup");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<qint64>("value");
    const int ok = int(Verdict::Accepted), zero = int(Verdict::ZeroMeasurement), band = int(Verdict::OutOfBand);
    // Ratio rows scale the coefficient by target over reading, the reading taken in tenths for row
    // 12: 1000 x 276 / 270 = 1022.2, kept as 1022.
    QTest::newRow("battery 27.0 -> 27.6") << 12 << 1000 << "276"
                                          << "27.0" << false << ok << qint64(1022);
    // Offset rows add the target minus the reading in tenths to the coefficient: 0 + 3000 - 3015 =
    // -15.
    QTest::newRow("oil sender 301.5 -> 300.0") << 10 << 0 << "3000"
                                               << "301.5" << false << ok << qint64(-15);
    QTest::newRow("voltage already right") << 3 << 1000 << "220"
                                           << "220" << false << ok << qint64(1000);
    // 1000 x 220 / 150 = 1466.7 gives 1466, above the ratio band; the verdict refuses it while the
    // value still carries the computed number.
    QTest::newRow("voltage 150 -> 220 too far") << 4 << 1000 << "220"
                                                << "150" << false << band << qint64(1466);
    // A ratio row whose reading is zero is refused with its own verdict and value 0.
    QTest::newRow("current reads 0") << 7 << 1000 << "500"
                                     << "0" << false << zero << qint64(0);
    // 150 + 3000 - 2900 = 250, beyond the offset band whose edges are checked below.
    QTest::newRow("offset 250 too far") << 9 << 150 << "3000"
                                        << "290.0" << false << band << qint64(250);
    // 277000 / 270 = 1025.9: the division truncates.
    QTest::newRow("division truncates") << 12 << 1000 << "277"
                                        << "27.0" << false << ok << qint64(1025);
    // R(667 x 1.5) = R(1000.5) = 1000, the even neighbour.
    QTest::newRow("product half to even") << 3 << 667 << "1.5"
                                          << "1" << false << ok << qint64(1000);
    // R(0 + 3000.5 - 3000) = R(0.5) = 0.
    QTest::newRow("offset half to even") << 11 << 0 << "3000.5"
                                         << "300.0" << false << ok << qint64(0);
    // With target equal to reading the value is K itself, so these four rows pin the ratio band:
    // 701 and 1299 pass, 700 and 1300 are refused, so both ends are exclusive.
    QTest::newRow("ratio lower edge") << 3 << 701 << "100"
                                      << "100" << false << ok << qint64(701);
    QTest::newRow("ratio below band") << 3 << 700 << "100"
                                      << "100" << false << band << qint64(700);
    QTest::newRow("ratio upper edge") << 3 << 1299 << "100"
                                      << "100" << false << ok << qint64(1299);
    QTest::newRow("ratio above band") << 3 << 1300 << "100"
                                      << "100" << false << band << qint64(1300);
    // Row 14 with target 100 and reading 10.0 adds nothing, so the value is K: 199 and -199 pass,
    // 200 and -200 are refused.
    QTest::newRow("offset upper edge") << 14 << 199 << "100"
                                       << "10.0" << false << ok << qint64(199);
    QTest::newRow("offset above band") << 14 << 200 << "100"
                                       << "10.0" << false << band << qint64(200);
    QTest::newRow("offset lower edge") << 14 << -199 << "100"
                                       << "10.0" << false << ok << qint64(-199);
    QTest::newRow("offset below band") << 14 << -200 << "100"
                                       << "10.0" << false << band << qint64(-200);
    // Row 2 takes its reading in hundredths: 1000 x 500 / 490 = 1020.4, kept as 1020.
    QTest::newRow("aux sensor 2 scale 100") << 2 << 1000 << "500"
                                            << "4.90" << false << ok << qint64(1020);
    // Leading blanks are skipped and text after the number ignored, so " 276V" computes like 276.
    QTest::newRow("target read as leading number") << 12 << 1000 << " 276V"
                                                   << "27.0" << false << ok << qint64(1022);
    // With no leading number the value comes out 0, below the ratio band, and is refused.
    QTest::newRow("target without a number") << 12 << 1000 << "abc"
                                             << "27.0" << false << band << qint64(0);
    // Division binds tighter than the stream operator, so the expected value is 2^53 / 270, about
    // 3.3e13, which means the product for this target is held at 2^53 before dividing by the
    // reading; the result is refused.
    QTest::newRow("huge target") << 12 << 1000 << "1e300"
                                 << "27.0" << false << band << qint64(Q_INT64_C(1) << 53) / 270;
    // "Set All" of the engine group refuses a sender that reads nothing; a
    // single Set and the offset row of another group compute it.
    QTest::newRow("sender 0, single Set") << 9 << 0 << "100"
                                          << "0" << false << ok << qint64(100);
    // Set All of the engine group refuses the same zero reading that a single Set computes as 0 +
    // 100 - 0 = 100.
    QTest::newRow("sender 0, Set All") << 9 << 0 << "100"
                                       << "0.0" << true << zero << qint64(0);
    // Row 14 belongs to group 4, whose Set All treats a zero reading as an ordinary offset.
    QTest::newRow("aux 1 reads 0, Set All") << 14 << 0 << "100"
                                            << "0.0" << true << ok << qint64(100);
    QTest::newRow("ratio 0, Set All") << 12 << 1000 << "276"
                                      << "0.0" << true << zero << qint64(0);
}

void TstCalibration::rowRule()
{
    QFETCH(int, row);
    QFETCH(int, K);
    QFETCH(QString, target);
    QFETCH(QString, shown);
    QFETCH(bool, wholeGroup);
    QFETCH(int, verdict);
    QFETCH(qint64, value);
    // The bool column picks the request kind; verdict and value are both compared, so a refused
    // row must still report what it computed.
    const NewCoefficient n = rowCoefficient(row, K, target, shown, wholeGroup ? Request::WholeGroup : Request::Single);
    QCOMPARE(int(n.verdict), verdict);
    QCOMPARE(n.value, value);
}

void TstCalibration::signedRegisters_data()
{
    // Each pair is a 16-bit register word and its signed value; signedRegisters checks both
    // directions, so 0xFFF1 reads as -15 and -15 goes back out as 0xFFF1, 65521.
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("value");
    QTest::newRow("65535") << 65535 << -1;
    QTest::newRow("32768") << 32768 << -32768;
    QTest::newRow("32767") << 32767 << 32767;
    QTest::newRow("0xFFF1") << 0xFFF1 << -15;
    QTest::newRow("1000") << 1000 << 1000;
}

void TstCalibration::signedRegisters()
{
    QFETCH(int, reg);
    QFETCH(int, value);
    QCOMPARE(Int16_Press(reg), value);
    QCOMPARE(int(registerValue(value)), reg);
}

void TstCalibration::adjustCodes()
{
    using What = AdjustRequest::What;
    // The pending request codes: 1..15 mean Set of row code - 1, 41..44 Set All of group code -
    // 40, 51..54 Default of group code - 50; the neighbours 0, 16, 40, 45 and 55 decode to None.
    const struct {
        int code;
        What what;
        int index;
    } cases[] = {{0, What::None, 0}, {1, What::Set, 0}, {15, What::Set, 14}, {16, What::None, 0}, {40, What::None, 0},
        {41, What::SetAll, 1}, {44, What::SetAll, 4}, {45, What::None, 0}, {51, What::Default, 1},
        {54, What::Default, 4}, {55, What::None, 0}};
    for (const auto &c : cases) {
        const AdjustRequest r = decodeAdjustCode(c.code);
        // The index is compared only for valid codes, and a failure prints the code that broke.
        QVERIFY2(r.what == c.what && (c.what == What::None || r.index == c.index), qPrintable(QString::number(c.code)));
    }
}

void TstCalibration::groupsInProcessingOrder()
{
    QCOMPARE(groupRows(1), (QList<int>{3, 4, 5}));
    QCOMPARE(groupRows(2), (QList<int>{6, 7, 8}));
    QCOMPARE(groupRows(3), (QList<int>{9, 10, 11, 12, 13}));
    // Group 4 is processed as 14, 2, 0, 1, not in row order, and the Default test expects its
    // writes in that order; group 0 has no rows.
    QCOMPARE(groupRows(4), (QList<int>{14, 2, 0, 1}));
    QVERIFY(groupRows(0).isEmpty());
    // Every row belongs to exactly the group its table entry names, and
    // every coefficient register has its own entry of the coefficient array.
    QSet<int> seen, entries;
    // A set drops duplicates, so seen reaching kRowCount means the four lists name that many
    // distinct rows, and entries reaching it means no two rows share a coefficient entry; none may
    // map to -1.
    for (int g = 1; g <= 4; ++g)
        for (int k : groupRows(g)) {
            QCOMPARE(row(k).group, g);
            seen.insert(k);
            entries.insert(factorIndex(row(k).coefficientRegister));
        }
    QCOMPARE(seen.size(), kRowCount);
    QCOMPARE(entries.size(), kRowCount);
    QVERIFY(!entries.contains(-1));
}

// ---------------------------------------------------- against the module -----

void TstCalibration::workedExampleWritesTheCoefficient()
{
    Rig rig;
    QVERIFY2(rig.start(), qPrintable(rig.sim.error()));
    // Register 24 holds the battery reading 270, shown as 27.0; 352 is row 12's coefficient; 340
    // holds 65535, which adjustFactor()[0] must read as -1.
    rig.sim.sim().setHoldingRegister(24, 270);
    rig.sim.sim().setHoldingRegister(352, 1000);
    rig.sim.sim().setHoldingRegister(340, 65535);
    QCOMPARE(rig.cycle.target(12), QStringLiteral("276")); // the row's default target
    rig.cycle.queueSet(12);
    // Queuing only stores the code, row + 1 = 13; nothing reaches the module until a tick.
    QCOMPARE(rig.cycle.pendingAdjustCode(), 13);

    // The carried tick reads before it writes: the display shows the values read before the write,
    // 27.0 and 1000, and the pending code drops to 0.
    QCOMPARE(rig.cycle.tick(), Tick::Carried);
    QCOMPARE(rig.cycle.pendingAdjustCode(), 0);
    QCOMPARE(rig.text(DisplayId::LblAdjDis_12), QStringLiteral("27.0"));
    QCOMPARE(rig.text(DisplayId::LblAdjFactor_12), QStringLiteral("1000"));
    QCOMPARE(rig.cycle.adjustFactor()[0], -1);
    // The one write is 1000 x 276 / 270 truncated, sent to slave 0 and held by the simulator.
    QCOMPARE(rig.writes(), QStringList{"352=1022"});
    QCOMPARE(rig.sim.writes().first().slave, 0);
    QCOMPARE(rig.sim.sim().holdingRegister(352), quint16(1022));
    QVERIFY(rig.prompt.records.isEmpty());
    QCOMPARE(rig.cycle.lastResults().size(), 1);
    QCOMPARE(rig.cycle.lastResults().first().outcome, RowOutcome::Written);
    // After a good exchange the transmit lamp ends white and the receive lamp green; the
    // failed-read test expects both white.
    QCOMPARE(rig.display.item(DisplayId::ShpTxd).background, Shade::White);
    QCOMPARE(rig.display.item(DisplayId::ShpRxd).background, Shade::Green);

    // The next tick shows the new coefficient and writes nothing more.
    QCOMPARE(rig.cycle.tick(), Tick::Read);
    QCOMPARE(rig.text(DisplayId::LblAdjFactor_12), QStringLiteral("1022"));
    QCOMPARE(rig.writes().size(), 1);
}

void TstCalibration::negativeOffsetGoesOutAsTwosComplement()
{
    Rig rig;
    QVERIFY2(rig.start(), qPrintable(rig.sim.error()));
    // Register 20 holds the oil sender reading 3015, shown as 301.5; with coefficient 0 the
    // computed -15 goes out as 65536 - 15 = 65521 and reads back as -15.
    rig.sim.sim().setHoldingRegister(20, 3015);
    rig.sim.sim().setHoldingRegister(350, 0);
    rig.cycle.setTarget(10, QStringLiteral("3000"));
    rig.cycle.queueSet(10);
    QCOMPARE(rig.cycle.tick(), Tick::Carried);
    QCOMPARE(rig.writes(), QStringList{"350=65521"});
    QCOMPARE(rig.cycle.tick(), Tick::Read);
    QCOMPARE(rig.cycle.adjustFactor()[10], -15);
    QCOMPARE(rig.text(DisplayId::LblAdjFactor_10), QStringLiteral("-15"));
}

void TstCalibration::setAllGoesOnAfterARefusedRow()
{
    Rig rig;
    QVERIFY2(rig.start(), qPrintable(rig.sim.error()));
    // Registers 7, 8 and 9 give the readings of rows 3, 4 and 5 of group 1; row 4 reads 0.
    for (auto [reg, value] : {std::pair{7, 220}, {8, 0}, {9, 200}})
        rig.sim.sim().setHoldingRegister(reg, quint16(value));
    // Record the writes seen when the message shows: the first phase is out.
    QStringList writesAtMessage;
    // Runs when row 4's message opens; only row 3's write is out then, so each row is written as
    // it is computed and row 5 follows after the message.
    rig.prompt.onAsk = [&](const PromptRecord &) { writesAtMessage = rig.writes(); };
    rig.cycle.queueSetAll(1);
    QCOMPARE(rig.cycle.tick(), Tick::Carried);

    // Row 3 gives 1000 x 220 / 220 = 1000, row 5 gives 1000 x 220 / 200 = 1100, and the refused
    // row 4 writes nothing.
    QCOMPARE(rig.writes(), (QStringList{"343=1000", "345=1100"}));
    QCOMPARE(writesAtMessage, QStringList{"343=1000"});
    QCOMPARE(rig.prompt.records.size(), 1);
    const PromptRecord &m = rig.prompt.records.first();
    QCOMPARE(m.icon, UserPrompt::Icon::Warning);
    QCOMPARE(m.buttons, UserPrompt::Buttons::Ok);
    QCOMPARE(m.title, QStringLiteral("Warn"));
    QCOMPARE(m.text, QStringLiteral("voltage can't be 0!"));
    // One result per row of the group in processing order, the refused row included.
    const QList<CalibrationCycle::RowResult> &r = rig.cycle.lastResults();
    QCOMPARE(r.size(), 3);
    QCOMPARE(r.at(1).row, 4);
    QCOMPARE(r.at(1).outcome, RowOutcome::ZeroMeasurement);
}

void TstCalibration::setAllOfEngineRefusesSilentSenders()
{
    Rig rig;
    QVERIFY2(rig.start(), qPrintable(rig.sim.error()));
    // Water sender reads nothing, oil sender too far off, fuel sender right;
    // battery and charger need a small correction.
    for (auto [reg, value] : {std::pair{18, 0}, {20, 2500}, {22, 3000}, {24, 270}, {25, 276}})
        rig.sim.sim().setHoldingRegister(reg, quint16(value));
    // Water is refused for its zero reading and oil for 3000 - 2500 = 500 beyond the band; fuel's
    // 3000 - 3000 leaves 0, battery gives 1022 and charger 1000 x 276 / 276 = 1000. The messages
    // follow row order.
    rig.cycle.queueSetAll(3);
    QCOMPARE(rig.cycle.tick(), Tick::Carried);
    QCOMPARE(rig.writes(), (QStringList{"351=0", "352=1022", "353=1000"}));
    QStringList texts;
    for (const PromptRecord &m : rig.prompt.records)
        texts << m.text;
    QCOMPARE(texts, (QStringList{"voltage can't be 0!", "The error margin is too big,Can't adjust!"}));
}

void TstCalibration::defaultWritesNeutralValuesInGroupOrder_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("writes");
    // Ratio rows go back to 1000 and offset rows to 0; group 4 follows its processing order 14, 2,
    // 0, 1 as registers 335, 342, 340, 341.
    QTest::newRow("gens volt") << 1 << QStringList{"343=1000", "344=1000", "345=1000"};
    QTest::newRow("load current") << 2 << QStringList{"346=1000", "347=1000", "348=1000"};
    QTest::newRow("engine") << 3 << QStringList{"349=0", "350=0", "351=0", "352=1000", "353=1000"};
    QTest::newRow("sensors") << 4 << QStringList{"335=0", "342=1000", "340=1000", "341=1000"};
}

void TstCalibration::defaultWritesNeutralValuesInGroupOrder()
{
    QFETCH(int, group);
    QFETCH(QStringList, writes);
    Rig rig;
    QVERIFY2(rig.start(), qPrintable(rig.sim.error()));
    // Coefficients far out of their bands: Default writes without a check.
    for (int r = 340; r <= 353; ++r)
        rig.sim.sim().setHoldingRegister(r, 5000);
    // 0xFF00 reads as -256 signed, also outside the offset band; Default must still write it over
    // without a message.
    rig.sim.sim().setHoldingRegister(335, 0xFF00);
    rig.cycle.queueDefault(group);
    QCOMPARE(rig.cycle.tick(), Tick::Carried);
    QCOMPARE(rig.writes(), writes);
    QVERIFY(rig.prompt.records.isEmpty());
}

void TstCalibration::failedReadKeepsTheRequest()
{
    Rig rig;
    QVERIFY2(rig.start(), qPrintable(rig.sim.error()));
    rig.sim.sim().setHoldingRegister(24, 270);
    rig.cycle.queueSet(12);
    // The status block answers, the coefficient block does not (once).
    bool failed = false;
    // The lambda's context is the simulator, so the connection ends with it. std::exchange returns
    // the old flag while setting it, so only the first request for the coefficient block goes
    // unanswered.
    QObject::connect(&rig.sim.sim(), &ModuleSimulator::requestReceived, &rig.sim.sim(),
        [&](const QByteArray &, int, int, int address, int) {
            if (address == kFactorBlockStart && !std::exchange(failed, true))
                rig.sim.sim().setFault(Fault::NoAnswer, 1);
        });
    // A failed read ends the tick before any write; both lamps end white and code 13 stays queued.
    QCOMPARE(rig.cycle.tick(), Tick::ReadFailed);
    QCOMPARE(rig.display.item(DisplayId::ShpRxd).background, Shade::White);
    QCOMPARE(rig.display.item(DisplayId::ShpTxd).background, Shade::White);
    QCOMPARE(rig.cycle.pendingAdjustCode(), 13);
    QVERIFY(rig.writes().isEmpty());

    // The kept request is carried on the next tick with the same write as the worked example.
    QCOMPARE(rig.cycle.tick(), Tick::Carried);
    QCOMPARE(rig.writes(), QStringList{"352=1022"});
}

void TstCalibration::requestTakenBeforeItsMessage()
{
    Rig rig;
    QVERIFY2(rig.start(), qPrintable(rig.sim.error()));
    // Register 7 at 0 makes row 3's single Set refuse with a message; register 24 at 270 gives row
    // 12 its reading.
    rig.sim.sim().setHoldingRegister(7, 0);
    rig.sim.sim().setHoldingRegister(24, 270);
    rig.cycle.queueSet(3);
    // While the message is open a tick falls due and the user presses
    // another Set: the open request is gone, the tick does nothing, the new
    // request waits for the next tick.
    int pendingAtMessage = -1;
    Tick nested = Tick::Read;
    // Runs while the message is open: the code is already 0, so the request was taken before the
    // message showed; the nested tick returns Skipped as the outer tick is still running, and the
    // new code 13 waits.
    rig.prompt.onAsk = [&](const PromptRecord &) {
        pendingAtMessage = rig.cycle.pendingAdjustCode();
        rig.cycle.queueSet(12);
        nested = rig.cycle.tick();
    };
    QCOMPARE(rig.cycle.tick(), Tick::Carried);
    QCOMPARE(pendingAtMessage, 0);
    QCOMPARE(nested, Tick::Skipped);
    QCOMPARE(rig.prompt.records.size(), 1);
    QVERIFY(rig.writes().isEmpty());
    QCOMPARE(rig.cycle.pendingAdjustCode(), 13);

    // With the hook gone the next tick carries row 12 and raises no second message.
    rig.prompt.onAsk = nullptr;
    QCOMPARE(rig.cycle.tick(), Tick::Carried);
    QCOMPARE(rig.writes(), QStringList{"352=1022"});
    QCOMPARE(rig.prompt.records.size(), 1);
}

void TstCalibration::tickDuringTransactionIsSkipped()
{
    Rig rig;
    QVERIFY2(rig.start(), qPrintable(rig.sim.error()));
    // Default of group 1 queues code 51.
    rig.cycle.queueDefault(1);
    // The first request answers 150 ms late, holding link.Read open; the 20 ms single shot can
    // only fire inside that wait if the wait runs the event loop.
    rig.sim.sim().setLateAnswerDelay(150);
    rig.sim.sim().setFault(Fault::LateAnswer, 1);
    // A tick falls due while another transaction waits for its answer.
    Tick during = Tick::Read;
    QTimer::singleShot(20, &rig.cycle, [&] { during = rig.cycle.tick(); });
    QVERIFY(rig.link.Read(1, 3, 355, 1, 7));
    QCOMPARE(during, Tick::Skipped);
    // Only the Read reached the simulator, code 51 stays queued and the transmit lamp keeps its
    // Default shade.
    QCOMPARE(rig.sim.requests.size(), 1);
    QCOMPARE(rig.cycle.pendingAdjustCode(), 51);
    QCOMPARE(rig.display.item(DisplayId::ShpTxd).background, Shade::Default); // untouched
}

// The live engine: a Set changes the coefficient, then the reading follows.
void TstCalibration::setThenMeasurementFollows()
{
    Rig rig;
    QVERIFY2(rig.start(), qPrintable(rig.sim.error()));
    EngineModel &engine = rig.sim.sim().engine();
    // One engine step gives the battery a reading; with nothing queued the first tick only reads.
    engine.advance(1);
    QCOMPARE(rig.cycle.tick(), Tick::Read);
    const double before = rig.text(DisplayId::LblAdjDis_12).toDouble();
    QVERIFY(before > 20 && before < 30);

    // The target is set 1.5 V above the reading and entered in tenths: a reading of 26.3 gives
    // 27.8 and the text "278".
    const double truth = before + 1.5;
    rig.cycle.setTarget(12, QString::number(qRound(truth * 10)));
    rig.cycle.queueSet(12);
    QCOMPARE(rig.cycle.tick(), Tick::Carried);
    QCOMPARE(rig.cycle.lastResults().first().outcome, RowOutcome::Written);
    const int written = int(rig.cycle.lastResults().first().value);
    // The target lies above the reading, so the ratio exceeds 1 and the coefficient rises above
    // 1000.
    QVERIFY(written > 1000);

    // After another engine step the reading reflects the new coefficient and must land within 0.25
    // of the chosen value.
    engine.advance(1);
    QCOMPARE(rig.cycle.tick(), Tick::Read);
    QCOMPARE(rig.text(DisplayId::LblAdjFactor_12), QString::number(written));
    const double after = rig.text(DisplayId::LblAdjDis_12).toDouble();
    QVERIFY2(qAbs(after - truth) <= 0.25, qPrintable(QString("%1 vs %2").arg(after).arg(truth)));

    // Default puts the reading back.
    rig.cycle.queueDefault(3);
    // Default of group 3 puts 1000 back in row 12's coefficient, so the reading returns to about
    // its first value.
    QCOMPARE(rig.cycle.tick(), Tick::Carried);
    engine.advance(1);
    QCOMPARE(rig.cycle.tick(), Tick::Read);
    QCOMPARE(rig.text(DisplayId::LblAdjFactor_12), QStringLiteral("1000"));
    QVERIFY2(qAbs(rig.text(DisplayId::LblAdjDis_12).toDouble() - before) <= 0.25,
        qPrintable(rig.text(DisplayId::LblAdjDis_12)));
}

QTEST_GUILESS_MAIN(TstCalibration)
#include "tst_calibration.moc"
