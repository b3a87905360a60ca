// The bus scan against the simulator on a pseudo-terminal: what it finds,
// how it lists an address that answers unlike an RDX450, that it stops
// between probes when cancelled, and that the link gets its own time-outs
// back however the scan ends.
#include "link/frames.h"
#include "monitor/busscan.h"
#include "support/ptypeer.h"
#include "support/simfixture.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace rdx;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;
using Reason = ScanHit::Reason;

namespace {

constexpr int kModuleAt = 37;
// Time-outs the link runs with in these tests, and the probe time-out of the
// scans: a late answer of kLateMs is caught by the first and missed by the
// second, which tells which of them the link uses.
constexpr int kReadMs = 800, kWriteMs = 700, kProbeMs = 100, kLateMs = 350;

// The addresses of the connection tests the simulator received, in order.
QList<int> probedAddresses(const SimFixture &sim)
{
    QList<int> out;
    for (const SimRequest &r : sim.requests)
        if (r.function == 3 && r.address == 355)
            out.append(r.slave);
    return out;
}

QList<int> range(int from, int to)
{
    QList<int> out;
    for (int a = from; a <= to; ++a)
        out.append(a);
    return out;
}

// A device that answers register reads at address 4 with frames that name
// address 9 (valid length and CRC), and says nothing at any other address.
class WrongAddressPeer : public PtyPeer {
private:
    void received() override
    {
        while (m_rx.size() >= 8) {
            const QByteArray frame = m_rx.left(8);
            m_rx.remove(0, 8);
            if (quint8(frame.at(0)) != 4)
                continue;
            QByteArray answer = QByteArray::fromHex("0903020000");
            const CrcPair crc = crcOf(answer, int(answer.size()));
            answer.append(char(crc.lo)).append(char(crc.hi));
            send(answer);
        }
    }
};

} // namespace

class TstBusScan : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void findsTheModuleAndNothingElse();
    void addressZeroIsNeverProbed();
    void answersUnlikeAModule_data();
    void answersUnlikeAModule();
    void answerNamingAnotherAddress();
    void cancelStopsBetweenProbes();
    void linkTimeoutsComeBack_data();
    void linkTimeoutsComeBack();
    void portThatDoesNotOpen();

private:
    std::unique_ptr<SimFixture> m_sim;
    std::unique_ptr<ControllerLink> m_link;
};

void TstBusScan::init()
{
    m_sim = std::make_unique<SimFixture>();
    QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
    m_sim->sim().setHoldingRegister(327, kModuleAt);
    QCOMPARE(m_sim->sim().moduleAddress(), kModuleAt);
    m_link = std::make_unique<ControllerLink>();
    QVERIFY(m_sim->attach(*m_link));
    m_link->setTimeouts(kReadMs, kWriteMs);
}

void TstBusScan::cleanup()
{
    m_link.reset();
    m_sim.reset();
}

void TstBusScan::findsTheModuleAndNothingElse()
{
    BusScan scan(*m_link);
    QSignalSpy probing(&scan, &BusScan::probing);
    QSignalSpy found(&scan, &BusScan::found);
    QCOMPARE(scan.run(30, 40, kProbeMs), BusScan::Outcome::Completed);

    QCOMPARE(scan.probed(), 11);
    QCOMPARE(probing.size(), 11);
    QCOMPARE(probing.first().at(0).toInt(), 30);
    QCOMPARE(probing.last().at(0).toInt(), 40);
    QCOMPARE(probing.last().at(1).toInt(), 10);
    QCOMPARE(probing.last().at(2).toInt(), 11);
    QCOMPARE(probedAddresses(*m_sim), range(30, 40));

    QCOMPARE(scan.hits().size(), 1);
    QCOMPARE(found.size(), 1);
    const ScanHit &hit = scan.hits().first();
    QCOMPARE(hit.address, kModuleAt);
    QCOMPARE(hit.kind, ScanHit::Kind::Module);
    QCOMPARE(hit.moduleType, QStringLiteral("RDX450"));
    QVERIFY(hit.versionRead);
    QCOMPARE(hit.version, m_sim->sim().holdingRegister(50));
    // The version is read from the module found only: one read of register 50.
    int versionReads = 0;
    for (const SimRequest &r : m_sim->requests)
        if (r.address == 50) {
            QCOMPARE(r.slave, kModuleAt);
            ++versionReads;
        }
    QCOMPARE(versionReads, 1);
}

void TstBusScan::addressZeroIsNeverProbed()
{
    BusScan scan(*m_link);
    QCOMPARE(scan.run(0, 2, kProbeMs), BusScan::Outcome::Completed);
    QCOMPARE(probedAddresses(*m_sim), range(1, 2));
    QVERIFY(scan.hits().isEmpty());
}

void TstBusScan::answersUnlikeAModule_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<int>("exceptionCode");
    QTest::addColumn<int>("byteCount");
    QTest::newRow("exception") << Fault::ExceptionAnswer << Reason::Refused << 4 << 0;
    QTest::newRow("bad CRC") << Fault::WrongCrc << Reason::BadCrc << 0 << 0;
    QTest::newRow("one byte too many") << Fault::LongAnswer << Reason::WrongLength << 0 << 8;
    QTest::newRow("one byte short") << Fault::ShortAnswer << Reason::Incomplete << 0 << 6;
}

void TstBusScan::answersUnlikeAModule()
{
    QFETCH(Fault, fault);
    QFETCH(Reason, reason);
    QFETCH(int, exceptionCode);
    QFETCH(int, byteCount);
    m_sim->sim().setFault(fault);
    BusScan scan(*m_link);
    QCOMPARE(scan.run(35, 39, kProbeMs), BusScan::Outcome::Completed);
    QCOMPARE(scan.hits().size(), 1);
    const ScanHit &hit = scan.hits().first();
    QCOMPARE(hit.address, kModuleAt);
    QCOMPARE(hit.kind, ScanHit::Kind::Other);
    QCOMPARE(hit.reason, reason);
    QCOMPARE(int(hit.exceptionCode), exceptionCode);
    QCOMPARE(hit.byteCount, byteCount);
    QVERIFY(hit.moduleType.isEmpty());
    // Something that is not an RDX450 is not asked for its version.
    for (const SimRequest &r : m_sim->requests)
        QVERIFY(r.address != 50);
    // The addresses after it are probed all the same.
    QCOMPARE(probedAddresses(*m_sim), range(35, 39));
}

void TstBusScan::answerNamingAnotherAddress()
{
    WrongAddressPeer peer;
    QVERIFY(peer.start());
    ControllerLink link;
    const PortMap map = PortMap::single(peer.devicePath());
    link.setPortMap(map);
    link.setSelectedEntry(map.entryName(1));
    BusScan scan(link);
    QCOMPARE(scan.run(3, 5, kProbeMs), BusScan::Outcome::Completed);
    QCOMPARE(scan.hits().size(), 1);
    const ScanHit &hit = scan.hits().first();
    QCOMPARE(hit.address, 4);
    QCOMPARE(hit.kind, ScanHit::Kind::Other);
    QCOMPARE(hit.reason, Reason::OtherAddress);
    QCOMPARE(hit.answeredAs, 9);
}

void TstBusScan::cancelStopsBetweenProbes()
{
    BusScan scan(*m_link);
    // As a click on Cancel: dispatched while the probe of 33 waits.
    connect(&scan, &BusScan::probing, this, [&scan](int address) {
        if (address == 33)
            QTimer::singleShot(0, &scan, [&scan] { scan.cancel(); });
    });
    QCOMPARE(scan.run(30, 40, kProbeMs), BusScan::Outcome::Cancelled);
    QCOMPARE(scan.probed(), 4);
    QTest::qWait(3 * kProbeMs);
    QCOMPARE(probedAddresses(*m_sim), range(30, 33));
    QVERIFY(!scan.isRunning());
    // A new scan starts afresh.
    QCOMPARE(scan.run(36, 38, kProbeMs), BusScan::Outcome::Completed);
    QCOMPARE(scan.hits().size(), 1);
    QCOMPARE(scan.probed(), 3);
}

void TstBusScan::linkTimeoutsComeBack_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("completed") << "completed";
    QTest::newRow("cancelled") << "cancelled";
    QTest::newRow("line lost") << "line lost";
}

void TstBusScan::linkTimeoutsComeBack()
{
    QFETCH(QString, ending);
    BusScan scan(*m_link);
    connect(&scan, &BusScan::probing, this, [&](int address) {
        if (address != 32)
            return;
        if (ending == "cancelled")
            scan.cancel();
        else if (ending == "line lost")
            m_link->closePort();
    });
    const BusScan::Outcome expected = ending == "completed" ? BusScan::Outcome::Completed
        : ending == "cancelled"                             ? BusScan::Outcome::Cancelled
                                                            : BusScan::Outcome::LinkFailed;
    m_link->setNetworkAllowance(123);
    QCOMPARE(scan.run(30, 40, kProbeMs), expected);
    QCOMPARE(m_link->readTimeoutSetting(), kReadMs);
    QCOMPARE(m_link->writeTimeoutSetting(), kWriteMs);
    QCOMPARE(m_link->networkAllowance(), 123);
    if (expected == BusScan::Outcome::LinkFailed) {
        QCOMPARE(scan.linkFailure(), ControllerLink::Failure::PortClosed);
        QVERIFY(m_link->openPort());
    }

    // An answer that comes later than the probe time-out but within the
    // link's own time-outs counts again, for a read and for a write.
    m_sim->sim().setLateAnswerDelay(kLateMs);
    m_sim->sim().setFault(Fault::LateAnswer);
    QVERIFY(m_link->Read(kModuleAt, 3, 355, 1, 7));
    QVERIFY(m_link->WriteConfig_Value(0, 6, 300, 1));
    // The probe time-out is what the scan itself runs with: the same late
    // answer is missed there.
    QCOMPARE(scan.run(kModuleAt, kModuleAt, kProbeMs), BusScan::Outcome::Completed);
    QVERIFY(scan.hits().isEmpty());
    QTest::qWait(kLateMs + 100); // the late answer to the probe goes by
    QVERIFY(m_link->Read(kModuleAt, 3, 355, 1, 7));
}

void TstBusScan::portThatDoesNotOpen()
{
    ControllerLink link;
    const PortMap map = PortMap::single(QStringLiteral("/dev/rdx-no-such-device"));
    link.setPortMap(map);
    link.setSelectedEntry(map.entryName(1));
    BusScan scan(link);
    QSignalSpy probing(&scan, &BusScan::probing);
    QCOMPARE(scan.run(1, 254), BusScan::Outcome::LinkFailed);
    QCOMPARE(scan.linkFailure(), ControllerLink::Failure::DeviceMissing);
    QCOMPARE(probing.size(), 0);
    QCOMPARE(scan.probed(), 0);
}

QTEST_GUILESS_MAIN(TstBusScan)
#include "tst_busscan.moc"
