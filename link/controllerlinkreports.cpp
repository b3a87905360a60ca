// The link's transaction reports: built only while something listens to
// transactionEnded, filled by the transactions, emitted once at their end.
#include "link/controllerlink.h"
#include "link/controllerlink_p.h"

#include <QMetaMethod>

#include <poll.h>
#include <unistd.h>

namespace rdx {

// For the report of a failed wait: the bytes that arrived but were not yet
// handed up (fewer than the terminal was told to wait for stay in the
// kernel). Taken off the line; the next transaction would drop them anyway.
QByteArray ControllerLink::takeUnreported()
{
    const int fd = d->port->isOpen() ? static_cast<int>(d->port->handle()) : -1;
    if (fd < 0)
        return {};
    setWakeThreshold(0);
    QByteArray bytes;
    char chunk[256];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0 || (p.revents & POLLIN) == 0)
            break;
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0)
            break;
        bytes.append(chunk, static_cast<int>(n));
        if (bytes.size() >= ReadBufferSize)
            break;
    }
    return bytes;
}

// ------------------------------------------------------------- reports ----

bool ControllerLink::reportWanted() const
{
    static const QMetaMethod ended = QMetaMethod::fromSignal(&ControllerLink::transactionEnded);
    return isSignalConnected(ended);
}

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
void ControllerLink::reportBusy(quint8 slave, quint8 function, qint16 reg)
{
    if (!reportWanted())
        return;
    TransactionReport r = startedReport(slave, function, reg);
    r.outcome = TransactionReport::Outcome::Busy;
    emit transactionEnded(r);
}

void ControllerLink::beginReport(quint8 slave, quint8 function, qint16 reg)
{
    d->report.reset();
    if (reportWanted())
        d->report = startedReport(slave, function, reg);
}

void ControllerLink::endReport(bool ok)
{
    if (!d->report)
        return;
    TransactionReport r = std::move(*d->report);
    d->report.reset();
    using O = TransactionReport::Outcome;
    if (ok) {
        r.outcome = O::Answered;
    } else {
        switch (d->failure) {
        case Failure::WrongLength:
            r.outcome = O::WrongLength;
            break;
        case Failure::BadCrc:
            r.outcome = O::BadCrc;
            r.fault = d->fault;
            break;
        case Failure::Refused:
            r.outcome = O::Refused;
            r.fault = d->fault;
            break;
        case Failure::EchoMismatch:
            r.outcome = O::EchoMismatch;
            r.fault = d->fault;
            break;
        case Failure::DeviceGone:
            r.outcome = O::DeviceGone;
            break;
        case Failure::Unsendable:
            r.outcome = O::Unsendable;
            break;
        case Failure::LineBusy:
            r.outcome = O::LineBusy;
            break;
        case Failure::NoAnswer:
            // A write that heard only frames other than its echo.
            r.outcome = r.discarded.isEmpty() ? O::TimeOut : O::StaleDiscarded;
            break;
        default:
            // A port shut because its device hung up stays that until reopened.
            r.outcome = d->hungUp ? O::DeviceGone : O::PortClosed;
            break;
        }
    }
    emit transactionEnded(r);
}

} // namespace rdx
