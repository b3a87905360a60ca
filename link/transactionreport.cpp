#include "link/transactionreport.h"

#include "link/frames.h"

#include <QCoreApplication>

namespace rdx {

QString outcomeText(TransactionReport::Outcome outcome)
{
    using O = TransactionReport::Outcome;
    switch (outcome) {
    case O::Answered:
        return QCoreApplication::translate("rdx::TransactionReport", "answered");
    case O::TimeOut:
        return QCoreApplication::translate("rdx::TransactionReport", "time-out");
    case O::WrongLength:
        return QCoreApplication::translate("rdx::TransactionReport", "wrong length");
    case O::BadCrc:
        return QCoreApplication::translate("rdx::TransactionReport", "bad CRC");
    case O::StaleDiscarded:
        return QCoreApplication::translate("rdx::TransactionReport", "stale frame discarded");
    case O::Busy:
        return QCoreApplication::translate("rdx::TransactionReport", "refused: busy");
    case O::PortClosed:
        return QCoreApplication::translate("rdx::TransactionReport", "port closed");
    case O::DeviceGone:
        return QCoreApplication::translate("rdx::TransactionReport", "device gone");
    case O::Unsendable:
        return QCoreApplication::translate("rdx::TransactionReport", "not sendable");
    case O::LineBusy:
        return QCoreApplication::translate("rdx::TransactionReport", "line busy");
    }
    return {};
}

QString reportLine(const TransactionReport &r)
{
    const QString ms = r.answerMs >= 0 ? QStringLiteral("%1 ms").arg(r.answerMs) : QStringLiteral("-");
    QString line = QStringLiteral("%1 fn %2 reg %3 %4 %5 retries %6 TX [%7] RX [%8]")
                       .arg(r.time.toString(QStringLiteral("HH:mm:ss.zzz")))
                       .arg(r.function)
                       .arg(r.reg)
                       .arg(outcomeText(r.outcome), ms)
                       .arg(r.retries)
                       .arg(hexBytes(r.request), hexBytes(r.answer));
    if (!r.discarded.isEmpty())
        line += QStringLiteral(" discarded [%1]").arg(hexBytes(r.discarded));
    return line;
}

} // namespace rdx
