#pragma once
// The controller link: the port to the module and the two blocking
// transactions that everything else uses. Nothing else touches the port.
//
// This class is the face the rest of the tool sees. Beneath it the work is
// split three ways: port selection (controllerlinkports.cpp: the port map,
// the scan, locks, the messages of a port that does not open), the
// transaction engine (transactionengine.h: waits, time-outs, the frame gap,
// the write's question, traffic reports) and the transport it speaks
// through (transport.h): a local serial device (serialtransport.h) or a TCP
// connection to a serial device server (tcptransport.h), chosen by the
// port's device: "tcp://HOST:PORT" (netaddress.h) is a connection.
//
// Waiting never spins: a transaction writes its request and then runs a local
// event loop that ends when the expected number of bytes has arrived or the
// one-shot time-out timer fires, so the window stays responsive and the CPU
// idle. While it waits, the transport is told not to report input before
// that many bytes are there (a terminal's VMIN, a socket's SO_RCVLOWAT), so
// an answer wakes the program once, not once a byte. Between transactions
// whatever arrives is dropped, and the input buffer is bounded: a device that
// talks on its own cannot fill memory.
//
// A write is answered by the 8-byte echo of its request. Only an echo that
// repeats the request's function, register and value with a valid CRC
// counts; anything else (a late echo of an earlier write, noise) is dropped,
// and the wait goes on within the time-out. When a transaction fails, what
// did come is looked at once the wait is over, so that the failure names the
// module's part in it: an exception answer (the module refused the request,
// with its code), an echo with a wrong CRC, an echo of the same function and
// register with another value (a standard slave answers the coil value 00 FF
// with 00 00). The waiting is the same whatever came. Only one
// transaction can be in progress: a call made while another waits (a timer
// tick or a click dispatched from the wait) is refused at once, returns false,
// sends nothing and shows nothing. Callers that tick check busy() and skip.
// A port whose device hangs up (adapter unplugged), or whose connection the
// far end closes, is closed as soon as that is seen; a transaction waiting on
// it fails then, and the next open-port operation opens (connects) again.
//
// Before each request the line must have been quiet for the Modbus RTU frame
// gap, 3.5 character times (FrameGapNs, 4.01 ms at 9600 8N2): the tail of an
// earlier answer (its master gave up, or was killed while it came) must not be
// read as the start of the next one. The link notes when input last arrived
// and, before sending, drops what came and sleeps until the gap has passed
// since then, woken by each new arrival (which starts the gap again) or by a
// nanosecond timer. A line that does not fall quiet within QuietLimitMs (a
// device that keeps talking) fails the transaction as LineBusy; nothing is
// sent. Back-to-back requests thus pay at most the gap, as on any RTU line.
//
// Over a network the read and write time-outs get an allowance for the way
// to the server and back (networkAllowance(), 200 ms unless set), and
// connecting has a time-out of its own (connectTimeout(), 3000 ms unless
// set); connecting runs a local event loop like a wait, and the link counts
// as busy meanwhile.
#include "link/linkfailure.h"
#include "link/portlock.h"
#include "link/prompt.h"
#include "link/serialports.h"
#include "link/transactionreport.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <memory>

namespace rdx {

class ControllerLink : public QObject {
    Q_OBJECT
public:
    explicit ControllerLink(QObject *parent = nullptr);
    ~ControllerLink() override;

    // Who answers the link's messages (the port selection message and the
    // write's Retry/Cancel question); the silent prompt until one is given.
    // Not owned.
    void setPrompt(UserPrompt *prompt);
    UserPrompt &prompt() const;

    // ---- ports (COM1..COM16 mapped to devices, see serialports.h) ----
    void setPortMap(const PortMap &map);
    const PortMap &portMap() const;
    // Port scan: closes the port, tries COM1..COM16 in order and returns the
    // entries for ports that opened or are held by another program (open
    // fails with QSerialPort::PermissionError: lock file or exclusive use);
    // any other failure means the port is not there. The scan selects
    // nothing: the caller selects the first entry through selectPort().
    QStringList scanPorts();
    // Selection of an entry: stores it, closes the port, opens the new one.
    // On failure shows "The Com<n> can't open! ..." through the prompt and
    // returns false; the port stays closed. A device the user may not open
    // gets a warning that says how to gain access instead.
    [[nodiscard("false: the port did not open (already reported to the user)")]] bool selectPort(const QString &entry);
    // The advice for a device the user lacks permission to open (join its
    // group, then log in again); also appended to portError().
    static QString accessHint(const QString &device);
    // Selection of a network address the user typed ("tcp://HOST:PORT"): a
    // valid one joins the port map (after the other ports, or keeping its
    // number when it is there) and is selected as an entry is, messages
    // included; selectedEntry() is its entry then. One that is not a valid
    // address is said so through the prompt and changes nothing.
    [[nodiscard("false: not an address, or no connection (already reported to the user)")]] bool selectNetworkAddress(
        const QString &address);
    QString selectedEntry() const;
    // Stores the entry as the selection without opening anything or showing
    // a message (the command-line tool chooses its port this way).
    void setSelectedEntry(const QString &entry);
    // Why the last opening failed (the system's text), empty after success.
    QString portError() const;
    // True when the selected port is a network address (tcp://HOST:PORT).
    bool isNetworkPort() const;
    // Why the last opening of a network port failed, or why its connection
    // ended, as a sentence of the current language ("The connection to
    // 10.0.0.5:4001 was refused: ..."); empty for any other failure.
    QString connectionSentence() const;

    // Why the last opening or transaction failed; None after a success.
    using Failure = LinkFailure;
    Failure lastFailure() const;
    // The frame that told why the last transaction failed, while
    // lastFailure() is Refused (the exception code), EchoMismatch (what was
    // sent and echoed) or a write's BadCrc; not meaningful otherwise.
    const AnswerFault &lastAnswerFault() const;
    // lastAnswerFault() in words, as a sentence of the current language;
    // empty when the frames that came tell nothing beyond the failure.
    QString lastFaultSentence() const;
    // Who holds the lock of a PortLocked port: "process 1234 (minicom)".
    QString lockHolder() const;
    // The lock that kept the port shut (PortLocked), else State::None.
    const PortLockInfo &heldLock() const;
    // Bytes that wait in the port's input now.
    qint64 bufferedInput() const;
    // The most the port buffers at a time.
    static constexpr qint64 ReadBufferSize = 1024;
    // How often the last wait for an answer was woken by arriving input.
    int lastWaitWakeups() const;
    // How often the last wait for a quiet line was woken by arriving input.
    int lastGapWakeups() const;
    // The frame gap (3.5 characters of 11 bits at 9600 baud, rounded up) and
    // how long the line may keep talking before a request gives up (the
    // transaction engine's, stated here for callers).
    static constexpr qint64 FrameGapNs = (35LL * 11 * 1'000'000'000 + 95'999) / 96'000;
    static constexpr int QuietLimitMs = 500;
    // Serial port number: the digits after "COM" in the selected entry, 0 if none.
    int portNumber() const;
    // Open-port operation: true at once when already open; otherwise opens the
    // selected port at 9600 8N2 (or connects to its network address) and
    // discards received bytes. No message. Called while a connection is being
    // made (from a tick the connecting dispatched): false, Busy.
    [[nodiscard("false: the port is closed; lastFailure() says why")]] bool openPort();
    void closePort();
    bool isOpen() const;

    // ---- transactions ----
    [[nodiscard("false: no valid answer; the response buffer holds the previous one")]] bool Read(
        quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count, quint8 ComCount);
    [[nodiscard("false: the write was not echoed and the user cancelled")]] bool WriteConfig_Value(
        quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count);
    // True from the start of a transaction to its end, the Retry/Cancel
    // question of a failed write included.
    bool busy() const;

    // The last answer whose length was right (see Read).
    const QByteArray &responseBuffer() const;
    void setResponseBuffer(const QByteArray &bytes);
    // Register r of the last read answer (high byte at 3 + 2r).
    quint16 responseRegister(int r) const;

    // Time-outs, fixed at 1000 ms (read) and 400 ms (write); tests may shorten.
    void setTimeouts(int readMs, int writeMs);
    // The time-outs as set, without the network allowance.
    int readTimeoutSetting() const;
    int writeTimeoutSetting() const;
    // Added to both time-outs over a network connection only.
    void setNetworkAllowance(int ms);
    int networkAllowance() const;
    static constexpr int DefaultNetworkAllowanceMs = 200;
    // How long connecting to a network address may take.
    void setConnectTimeout(int ms);
    int connectTimeout() const;
    static constexpr int DefaultConnectTimeoutMs = 3000;

signals:
    void portOpened(int portNumber);
    void portClosed();
    // Every frame sent and every answer taken, for lamps and diagnostics.
    void frameSent(const QByteArray &frame);
    void frameReceived(const QByteArray &frame);
    // Once at the end of every transaction, a refusal because busy included.
    // Built only while something is connected.
    void transactionEnded(const rdx::TransactionReport &report);

private:
    bool openDevice(int n);
    bool openNetwork(const QString &device);
    bool locksAllowOpening(const QString &device);
    void refuseLocked(const PortLockInfo &lock);
    QString lockedText(const QString &device) const;
    void setFailure(Failure failure);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace rdx
