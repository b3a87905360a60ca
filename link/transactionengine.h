#pragma once
// The transaction engine beneath ControllerLink: the Read and Write-register
// transactions, their time-outs, the frame gap before each request, the
// write's Retry/Cancel question and the traffic reports, spoken through a
// LinkTransport (a serial device or a TCP connection) whichever it is. See
// controllerlink.h for what the transactions promise; this file is how.
//
// Waiting never spins: a transaction writes its request and then runs a
// local event loop that ends when the expected number of bytes has arrived,
// the one-shot time-out timer fires or the transport closes. While it waits,
// the transport is told not to report input before that many bytes are
// there, so an answer wakes the program once.
//
// Over a network the time-outs get an allowance for the way there and back
// (setNetworkAllowance); the frame gap is kept as on a line, since the
// server puts the frames on one.
#include "link/frames.h"
#include "link/linkfailure.h"
#include "link/transactionreport.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <functional>
#include <optional>

class QEventLoop;
class QTimer;

namespace rdx {

class LinkTransport;
class NanoTimer;
class UserPrompt;

class TransactionEngine : public QObject {
    Q_OBJECT
public:
    // The frame gap (3.5 characters of 11 bits at 9600 baud, rounded up) and
    // how long the line may keep talking before a request gives up.
    static constexpr qint64 FrameGapNs = (35LL * 11 * 1'000'000'000 + 95'999) / 96'000;
    static constexpr int QuietLimitMs = 500;

    explicit TransactionEngine(QObject *parent = nullptr);
    ~TransactionEngine() override;

    // The transport the next transaction speaks through (not owned; it must
    // outlive the engine or be replaced first); null: none.
    void setTransport(LinkTransport *transport);
    LinkTransport *transport() const { return m_transport; }
    // A transport has just been opened: what the line carried before is
    // unknown, so input is dropped and the frame gap counts from now.
    void transportOpened();

    void setPrompt(UserPrompt *prompt);
    UserPrompt &prompt() const { return *m_prompt; }
    // Reports are built only while this says someone listens.
    void setReportWanted(std::function<bool()> wanted) { m_reportWanted = std::move(wanted); }

    [[nodiscard("false: no valid answer")]] bool read(
        quint8 slave, quint8 function, qint16 start, qint32 count, quint8 answerLength);
    [[nodiscard("false: the write was not echoed and the user cancelled")]] bool write(
        quint8 slave, quint8 function, qint16 reg, qint32 value);

    // A transaction is in progress, or a connection is being made
    // (setConnecting): a call now is refused as Busy.
    bool busy() const { return m_busy || m_connecting; }
    void setConnecting(bool connecting) { m_connecting = connecting; }

    LinkFailure failure() const { return m_failure; }
    void setFailure(LinkFailure failure) { m_failure = failure; }
    const AnswerFault &fault() const { return m_fault; }
    // fault() as a sentence of the current language while the failure is of
    // its kind (Refused, EchoMismatch, BadCrc); empty otherwise.
    QString faultSentence() const;
    // The failure of a transport that is not open: why it closed.
    LinkFailure closedFailure(const LinkTransport *transport) const;

    const QByteArray &response() const { return m_response; }
    void setResponse(const QByteArray &bytes) { m_response = bytes; }

    void setTimeouts(int readMs, int writeMs);
    void setNetworkAllowance(int ms) { m_netAllowanceMs = ms; }
    int networkAllowance() const { return m_netAllowanceMs; }
    int readTimeoutSetting() const { return m_readMs; }
    int writeTimeoutSetting() const { return m_writeMs; }
    // The time-outs the current transport gets (allowance included).
    int readTimeout() const;
    int writeTimeout() const;

    qint64 discardInput();
    int waitWakeups() const { return m_wakeups; }
    int gapWakeups() const { return m_gapWakeups; }

signals:
    void frameSent(const QByteArray &frame);
    void frameReceived(const QByteArray &frame);
    void transactionEnded(const rdx::TransactionReport &report);

private:
    // The transport of the transaction in progress, else the current one.
    LinkTransport *line() const { return m_active ? m_active : m_transport; }
    bool lineOpen() const;
    void inputArrived();
    bool waitForQuietLine();
    bool sendRequest(const QByteArray &request);
    void startTimeout(int timeoutMs);
    void waitUntil(int count);
    LinkFailure failureOfWait(qint64 expected) const;
    bool readTransaction(quint8 slave, quint8 function, qint16 start, qint32 count, quint8 answerLength);
    bool writeAttempt(quint8 slave, quint8 function, qint16 reg, qint32 value);
    void settleWriteFailure();
    bool reportWanted() const;
    QByteArray takeUnreported();
    void reportBusy(quint8 slave, quint8 function, qint16 reg);
    void beginReport(quint8 slave, quint8 function, qint16 reg);
    void endReport(bool ok);

    LinkTransport *m_transport = nullptr;
    LinkTransport *m_active = nullptr;  // pinned for the transaction in progress
    QList<LinkTransport *> m_connected; // transports whose input is watched
    UserPrompt *m_prompt;
    std::function<bool()> m_reportWanted;
    QTimer *m_rxdTimer;
    bool m_timedOut = false;
    bool m_busy = false;
    bool m_connecting = false;
    QByteArray m_response;
    int m_readMs = 1000;
    int m_writeMs = 400;
    int m_netAllowanceMs = 200;
    LinkFailure m_failure = LinkFailure::None;
    AnswerFault m_fault;  // what the frames of the last failed transaction told
    int m_wakeups = 0;    // arrivals seen by the current wait
    int m_waitCount = -1; // bytes the current wait is waiting for, -1: none
    QEventLoop *m_waitLoop = nullptr;
    // The frame gap: when input was last seen (NanoTimer::now(); the opening
    // of the transport counts as input), the timer that ends a quiet wait and
    // that wait's loop.
    qint64 m_lastInputNs = 0;
    NanoTimer *m_gapTimer;
    QEventLoop *m_gapLoop = nullptr;
    int m_gapWakeups = 0;
    std::optional<TransactionReport> m_report; // the transaction's report, while someone listens
    QElapsedTimer m_sentAt;                    // since the request went out
};

} // namespace rdx
