// The transaction engine's reports: built only while something listens to
// transactionEnded, filled by the transactions, emitted once at their end.
#include "link/transactionengine.h"
#include "link/transport.h"

namespace rdx {

// For the report of a failed wait: the bytes that arrived but were not yet
// handed up (fewer than the transport was told to wait for stay in the
// system). Taken off the line; the next transaction would drop them anyway.
QByteArray TransactionEngine::takeUnreported()
{
    constexpr qint64 kMost = 1024;
    return lineOpen() ? line()->takeUnreported(kMost) : QByteArray();
}

bool TransactionEngine::reportWanted() const { return m_reportWanted && m_reportWanted(); }

static TransactionReport startedReport(quint8 slave, quint8 function, qint16 reg)
{
    TransactionReport r;
    r.time = QDateTime::currentDateTime();
    r.slave = slave;
    r.function = function;
    r.reg = static_cast<quint16>(reg);
    return r;
}

// A call refused while another transaction waits: reported on its own, the
// report of the transaction in progress is left alone.
void TransactionEngine::reportBusy(quint8 slave, quint8 function, qint16 reg)
{
    if (!reportWanted())
        return;
    TransactionReport r = startedReport(slave, function, reg);
    r.outcome = TransactionReport::Outcome::Busy;
    emit transactionEnded(r);
}

void TransactionEngine::beginReport(quint8 slave, quint8 function, qint16 reg)
{
    m_report.reset();
    if (reportWanted())
        m_report = startedReport(slave, function, reg);
}

void TransactionEngine::endReport(bool ok)
{
    if (!m_report)
        return;
    TransactionReport r = std::move(*m_report);
    m_report.reset();
    using O = TransactionReport::Outcome;
    if (ok) {
        r.outcome = O::Answered;
    } else {
        switch (m_failure) {
        case LinkFailure::WrongLength:
            r.outcome = O::WrongLength;
            break;
        case LinkFailure::BadCrc:
            r.outcome = O::BadCrc;
            r.fault = m_fault;
            break;
        case LinkFailure::Refused:
            r.outcome = O::Refused;
            r.fault = m_fault;
            break;
        case LinkFailure::EchoMismatch:
            r.outcome = O::EchoMismatch;
            r.fault = m_fault;
            break;
        case LinkFailure::DeviceGone:
            r.outcome = O::DeviceGone;
            break;
        case LinkFailure::ConnectionLost:
            r.outcome = O::ConnectionLost;
            break;
        case LinkFailure::Unsendable:
            r.outcome = O::Unsendable;
            break;
        case LinkFailure::LineBusy:
            r.outcome = O::LineBusy;
            break;
        case LinkFailure::NoAnswer:
            // A write that heard only frames other than its echo.
            r.outcome = r.discarded.isEmpty() ? O::TimeOut : O::StaleDiscarded;
            break;
        default: {
            // A transport shut because its far end went away stays that until reopened.
            const LinkFailure closed = closedFailure(line());
            r.outcome = closed == LinkFailure::DeviceGone ? O::DeviceGone
                : closed == LinkFailure::ConnectionLost   ? O::ConnectionLost
                                                          : O::PortClosed;
            break;
        }
        }
    }
    emit transactionEnded(r);
}

} // namespace rdx
