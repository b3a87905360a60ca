#include "link/transactionreport.h"

#include "link/frames.h"

#include <QCoreApplication>

namespace rdx {

namespace {
constexpr const char *kContext = "rdx::TransactionReport";

// A text of this file in the wording asked for. The texts are marked for
// translation where they are written (QT_TRANSLATE_NOOP) and translated here
// only for the interface.
QString word(const char *source, Wording wording)
{
    return wording == Wording::English ? QString::fromUtf8(source) : QCoreApplication::translate(kContext, source);
}
} // namespace

QString outcomeText(TransactionReport::Outcome outcome, Wording w)
{
    using O = TransactionReport::Outcome;
    switch (outcome) {
    case O::Answered:
        return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "answered"), w);
    case O::TimeOut:
        return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "time-out"), w);
    case O::WrongLength:
        return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "wrong length"), w);
    case O::BadCrc:
        return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "bad CRC"), w);
    case O::Refused:
        return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "refused"), w);
    case O::EchoMismatch:
        return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "echo mismatch"), w);
    case O::StaleDiscarded:
        return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "stale frame discarded"), w);
    case O::Busy:
        return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "refused: busy"), w);
    case O::PortClosed:
        return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "port closed"), w);
    case O::DeviceGone:
        return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "device gone"), w);
    case O::Unsendable:
        return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "not sendable"), w);
    case O::LineBusy:
        return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "line busy"), w);
    case O::ConnectionLost:
        return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "connection lost"), w);
    }
    return {};
}

QString exceptionText(quint8 code, Wording w)
{
    const char *name = nullptr;
    switch (code) {
    case 1:
        name = QT_TRANSLATE_NOOP("rdx::TransactionReport", "illegal function");
        break;
    case 2:
        name = QT_TRANSLATE_NOOP("rdx::TransactionReport", "illegal data address");
        break;
    case 3:
        name = QT_TRANSLATE_NOOP("rdx::TransactionReport", "illegal data value");
        break;
    case 4:
        name = QT_TRANSLATE_NOOP("rdx::TransactionReport", "server device failure");
        break;
    case 5:
        name = QT_TRANSLATE_NOOP("rdx::TransactionReport", "acknowledge");
        break;
    case 6:
        name = QT_TRANSLATE_NOOP("rdx::TransactionReport", "server device busy");
        break;
    case 8:
        name = QT_TRANSLATE_NOOP("rdx::TransactionReport", "memory parity error");
        break;
    case 10:
        name = QT_TRANSLATE_NOOP("rdx::TransactionReport", "gateway path unavailable");
        break;
    case 11:
        name = QT_TRANSLATE_NOOP("rdx::TransactionReport", "gateway target device failed to respond");
        break;
    default:
        break;
    }
    if (!name)
        return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "exception %1"), w).arg(code);
    return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "exception %1 (%2)"), w).arg(code).arg(word(name, w));
}

namespace {
// How a write's echo differs from its request: "value 00 FF sent, 00 00 echoed".
QString echoDifference(const AnswerFault &f, Wording w)
{
    if (f.sent.size() != 5 || f.echoed.size() != 5)
        return {};
    return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "value %1 sent, %2 echoed"), w)
        .arg(hexBytes(f.sent.mid(3, 2)), hexBytes(f.echoed.mid(3, 2)));
}
} // namespace

QString faultText(const AnswerFault &f, Wording w)
{
    switch (f.kind) {
    case AnswerFault::Kind::None:
        return {};
    case AnswerFault::Kind::Refused:
        return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "the module refused the request: %1"), w)
            .arg(exceptionText(f.exceptionCode, w));
    case AnswerFault::Kind::BadCrcEcho:
        return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "the echo has a bad CRC"), w);
    case AnswerFault::Kind::MismatchedEcho:
        return word(QT_TRANSLATE_NOOP("rdx::TransactionReport", "the echo does not match the request: %1"), w)
            .arg(echoDifference(f, w));
    }
    return {};
}

QString outcomeText(const TransactionReport &r, Wording w)
{
    using O = TransactionReport::Outcome;
    if (r.outcome == O::Refused && r.fault.kind == AnswerFault::Kind::Refused)
        return QStringLiteral("%1: %2").arg(outcomeText(r.outcome, w), exceptionText(r.fault.exceptionCode, w));
    if (r.outcome == O::EchoMismatch && r.fault.kind == AnswerFault::Kind::MismatchedEcho)
        return QStringLiteral("%1: %2").arg(outcomeText(r.outcome, w), echoDifference(r.fault, w));
    return outcomeText(r.outcome, w);
}

QString reportLine(const TransactionReport &r)
{
    const QString ms = r.answerMs >= 0 ? QStringLiteral("%1 ms").arg(r.answerMs) : QStringLiteral("-");
    QString line = QStringLiteral("%1 fn %2 reg %3 %4 %5 retries %6 TX [%7] RX [%8]")
                       .arg(r.time.toString(QStringLiteral("HH:mm:ss.zzz")))
                       .arg(r.function)
                       .arg(r.reg)
                       .arg(outcomeText(r, Wording::English), ms)
                       .arg(r.retries)
                       .arg(hexBytes(r.request), hexBytes(r.answer));
    if (!r.discarded.isEmpty())
        line += QStringLiteral(" discarded [%1]").arg(hexBytes(r.discarded));
    return line;
}

} // namespace rdx
