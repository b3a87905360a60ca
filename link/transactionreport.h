#pragma once
// What one transaction on the line looked like, for the line monitor and the
// command-line trace: the request as sent, whatever came back (also when it
// was rejected), how it ended, how long the module took and how often a
// failed write was tried again. The link builds one at the end of each
// transaction only when someone listens.
#include "link/frames.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace rdx {

struct TransactionReport {
    enum class Outcome {
        Answered,       // a valid answer (or echo) arrived
        TimeOut,        // nothing, or too little, within the time-out
        WrongLength,    // more bytes than the answer has
        BadCrc,         // the right length (a write: its echo) with a wrong CRC
        Refused,        // the module answered with an exception (fault.exceptionCode)
        EchoMismatch,   // a write's echo carries another value (fault.sent, fault.echoed)
        StaleDiscarded, // only frames that were not the echo of this write came back
        Busy,           // refused: another transaction was waiting
        PortClosed,     // the port was not open, or closed during the wait
        DeviceGone,     // the device hung up
        Unsendable,     // the values do not fit a request
        LineBusy,       // the line did not fall quiet, nothing was sent
        ConnectionLost  // the network connection was closed by the far end
    };

    QDateTime time;       // when the transaction started
    quint8 slave = 0;     // module address
    quint8 function = 0;  // Modbus function code
    quint16 reg = 0;      // first register (read) or the register written
    QByteArray request;   // empty when nothing was sent
    QByteArray answer;    // the bytes that arrived, rejected ones included
    QByteArray discarded; // bytes of a write's wait that were not its echo
    Outcome outcome = Outcome::Answered;
    AnswerFault fault; // Refused, EchoMismatch, BadCrc of a write: the frame that came
    int answerMs = -1; // from the request to the complete answer; -1: none
    int retries = 0;   // repeats of a failed write asked for by the user

    bool answered() const { return outcome == Outcome::Answered; }
};

// The language of a text: the interface's (Chinese or English, as chosen at
// login), or English whatever the interface speaks. Saved traffic and the
// trace are English throughout: they are read beside Modbus tools and sent to
// whoever supports the module, and their field names (fn, reg, TX, RX) are
// English already, so a mixed line helps no one.
enum class Wording { Interface, English };

// The kind of outcome as the user reads it ("time-out", "refused"): the
// counters group by it.
QString outcomeText(TransactionReport::Outcome outcome, Wording wording = Wording::Interface);
// The outcome of one transaction, with the module's exception code or the
// echo's differing values where there are: "refused: exception 2 (illegal
// data address)", "echo mismatch: value 00 FF sent, 00 00 echoed".
QString outcomeText(const TransactionReport &report, Wording wording = Wording::Interface);
// Why a transaction failed, as far as the frame that came tells, in the
// current language: "the module refused the request: exception 2 (illegal
// data address)", "the echo has a bad CRC", "the echo does not match the
// request: value 00 FF sent, 00 00 echoed"; empty for AnswerFault::Kind::None.
QString faultText(const AnswerFault &fault, Wording wording = Wording::Interface);
// "exception 2 (illegal data address)"; a code Modbus does not name: "exception 99".
QString exceptionText(quint8 code, Wording wording = Wording::Interface);
// One line of the trace and of saved traffic, in English: time, function,
// register, outcome, answer time, retries, the request and the answer in hex.
QString reportLine(const TransactionReport &report);

} // namespace rdx
