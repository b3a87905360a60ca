#include "monitor/busscan.h"

#include "link/transactionreport.h"
#include "monitor/connectiontest.h"

#include <algorithm>

namespace rdx {

namespace {

using Failure = ControllerLink::Failure;

// Gives the link its own time-outs and network allowance back when the scan
// ends, whichever way. During the scan the probe time-out is the whole wait,
// over a network too: a scan pays its wait at every silent address, and a
// network allowance meant for a slow connection (200 ms) would more than
// treble it. On a slow network the user raises the probe time-out instead.
class TimeoutScope {
public:
    TimeoutScope(ControllerLink &link, int probeMs)
        : m_link(link),
          m_readMs(link.readTimeoutSetting()),
          m_writeMs(link.writeTimeoutSetting()),
          m_allowanceMs(link.networkAllowance())
    {
        m_link.setTimeouts(probeMs, probeMs);
        m_link.setNetworkAllowance(0);
    }
    ~TimeoutScope()
    {
        m_link.setTimeouts(m_readMs, m_writeMs);
        m_link.setNetworkAllowance(m_allowanceMs);
    }
    TimeoutScope(const TimeoutScope &) = delete;
    TimeoutScope &operator=(const TimeoutScope &) = delete;

private:
    ControllerLink &m_link;
    int m_readMs, m_writeMs, m_allowanceMs;
};

class RunningScope {
public:
    explicit RunningScope(bool &flag) : m_flag(flag) { m_flag = true; }
    ~RunningScope() { m_flag = false; }
    RunningScope(const RunningScope &) = delete;
    RunningScope &operator=(const RunningScope &) = delete;

private:
    bool &m_flag;
};

// Failures that say the line itself is gone or unusable, not the address.
bool lineBroken(Failure f)
{
    switch (f) {
    case Failure::NoPortSelected:
    case Failure::DeviceMissing:
    case Failure::PortLocked:
    case Failure::PortInUse:
    case Failure::OpenFailed:
    case Failure::PortClosed:
    case Failure::Busy:
    case Failure::Unsendable:
    case Failure::DeviceGone:
    case Failure::LineBusy:
    case Failure::BadAddress:
    case Failure::ConnectionRefused:
    case Failure::HostNotFound:
    case Failure::HostUnreachable:
    case Failure::ConnectTimedOut:
    case Failure::ConnectionLost:
        return true;
    case Failure::None:
    case Failure::NoAnswer:
    case Failure::WrongLength:
    case Failure::BadCrc:
    case Failure::Refused:
    case Failure::EchoMismatch:
        break;
    }
    return false;
}

} // namespace

BusScan::BusScan(ControllerLink &link, QObject *parent) : QObject(parent), m_link(link)
{
    // The bytes of a failed probe tell whether something is at the address.
    connect(&m_link, &ControllerLink::transactionEnded, this, &BusScan::onTransaction);
}

BusScan::~BusScan() = default;

void BusScan::cancel()
{
    if (m_running)
        m_cancelled = true;
}

void BusScan::onTransaction(const TransactionReport &report)
{
    if (m_running)
        m_lastAnswer = report.answer;
}

BusScan::Outcome BusScan::run(int from, int to, int probeTimeoutMs)
{
    from = std::clamp(from, FirstAddress, LastAddress);
    to = std::clamp(to, from, LastAddress);
    const int probeMs = std::clamp(probeTimeoutMs, MinProbeTimeoutMs, MaxProbeTimeoutMs);
    // A second scan started from inside the first one's wait would share its
    // line and its results: refused, the first one goes on.
    if (m_running)
        return Outcome::LinkFailed;
    m_hits.clear();
    m_probed = 0;
    m_failure = Failure::None;
    m_cancelled = false;
    const RunningScope running(m_running);
    if (!m_link.isOpen() && !m_link.openPort()) {
        m_failure = m_link.lastFailure();
        return Outcome::LinkFailed;
    }
    const TimeoutScope timeouts(m_link, probeMs);
    const int total = to - from + 1;
    for (int address = from; address <= to; ++address) {
        // A click on Cancel is dispatched while the previous probe waits.
        if (m_cancelled)
            return Outcome::Cancelled;
        emit probing(address, m_probed, total);
        if (!probe(address))
            return Outcome::LinkFailed;
        ++m_probed;
    }
    return Outcome::Completed;
}

bool BusScan::probe(int address)
{
    using monitor::kConnectionTest;
    using monitor::kVersionRead;
    const auto slave = static_cast<quint8>(address);
    m_lastAnswer.clear();
    const bool answered = m_link.Read(
        slave, kConnectionTest.function, kConnectionTest.start, kConnectionTest.count, kConnectionTest.answerLength);
    const Failure failure = answered ? Failure::None : m_link.lastFailure();
    if (lineBroken(failure)) {
        m_failure = failure;
        return false;
    }

    ScanHit hit;
    hit.address = address;
    hit.kind = ScanHit::Kind::Other;
    switch (failure) {
    case Failure::None: {
        // Length and CRC are right; the frame must also be this address's
        // answer to a register read, not a late one of another device.
        const QByteArray &answer = m_link.responseBuffer();
        const int from = static_cast<quint8>(answer.at(0));
        if (from != address || static_cast<quint8>(answer.at(1)) != kConnectionTest.function) {
            hit.reason = ScanHit::Reason::OtherAddress;
            hit.answeredAs = from;
            break;
        }
        hit.kind = ScanHit::Kind::Module;
        hit.moduleType = QString::fromLatin1(monitor::kModuleType);
        hit.versionRead = m_link.Read(
            slave, kVersionRead.function, kVersionRead.start, kVersionRead.count, kVersionRead.answerLength);
        if (hit.versionRead)
            hit.version = m_link.responseRegister(0);
        else if (lineBroken(m_link.lastFailure())) {
            m_failure = m_link.lastFailure();
            m_hits.append(hit);
            emit found(hit);
            return false;
        }
        break;
    }
    case Failure::Refused:
        hit.reason = ScanHit::Reason::Refused;
        hit.exceptionCode = m_link.lastAnswerFault().exceptionCode;
        break;
    case Failure::BadCrc:
        hit.reason = ScanHit::Reason::BadCrc;
        break;
    case Failure::WrongLength:
        hit.reason = ScanHit::Reason::WrongLength;
        hit.byteCount = static_cast<int>(m_lastAnswer.size());
        break;
    default:
        // Silence, or too few bytes: only bytes that came say someone is there.
        if (m_lastAnswer.isEmpty())
            return true;
        hit.reason = ScanHit::Reason::Incomplete;
        hit.byteCount = static_cast<int>(m_lastAnswer.size());
        break;
    }
    m_hits.append(hit);
    emit found(hit);
    return true;
}

} // namespace rdx
