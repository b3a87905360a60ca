#pragma once
// What one transaction on the line looked like, for the line monitor and the
// command-line trace: the request as sent, whatever came back (also when it
// was rejected), how it ended, how long the module took and how often a
// failed write was tried again. The link builds one at the end of each
// transaction only when someone listens.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace rdx {

struct TransactionReport {
    enum class Outcome {
        Answered,       // a valid answer (or echo) arrived
        TimeOut,        // nothing, or too little, within the time-out
        WrongLength,    // more bytes than the answer has
        BadCrc,         // the right length with a wrong CRC
        StaleDiscarded, // only frames that were not the echo of this write came back
        Busy,           // refused: another transaction was waiting
        PortClosed,     // the port was not open, or closed during the wait
        DeviceGone,     // the device hung up
        Unsendable,     // the values do not fit a request
        LineBusy        // the line did not fall quiet, nothing was sent
    };

    QDateTime time;       // when the transaction started
    quint8 slave = 0;     // module address
    quint8 function = 0;  // Modbus function code
    quint16 reg = 0;      // first register (read) or the register written
    QByteArray request;   // empty when nothing was sent
    QByteArray answer;    // the bytes that arrived, rejected ones included
    QByteArray discarded; // bytes of a write's wait that were not its echo
    Outcome outcome = Outcome::Answered;
    int answerMs = -1; // from the request to the complete answer; -1: none
    int retries = 0;   // repeats of a failed write asked for by the user

    bool answered() const { return outcome == Outcome::Answered; }
};

// The outcome as the user reads it, in the current language.
QString outcomeText(TransactionReport::Outcome outcome);
// One line of the trace: time, function, register, outcome, answer time,
// retries, the request and the answer in hex.
QString reportLine(const TransactionReport &report);

} // namespace rdx
