#pragma once
// The controller link: the serial port to the module and the two blocking
// transactions that everything else uses. Nothing else touches the port.
//
// Waiting never spins: a transaction writes its request and then runs a local
// event loop that wakes on the port's readyRead and on the one-shot time-out
// timer, so the window stays responsive and the CPU idle. Only one
// transaction can be in progress: a call made while another waits (a timer
// tick or a click dispatched from the wait) is refused at once, returns false,
// sends nothing and shows nothing. Callers that tick check busy() and skip.
// A port whose device hangs up (adapter unplugged) is closed as soon as the
// port reports it; a transaction waiting on it fails then.
#include "link/prompt.h"
#include "link/serialports.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <memory>

class QSerialPort;
class QTimer;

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
    bool selectPort(const QString &entry);
    // The advice for a device the user lacks permission to open (join its
    // group, then log in again); also appended to portError().
    static QString accessHint(const QString &device);
    QString selectedEntry() const;
    // Stores the entry as the selection without opening anything or showing
    // a message (the command-line tool chooses its port this way).
    void setSelectedEntry(const QString &entry);
    // Why the last opening failed (QSerialPort's text), empty after success.
    QString portError() const;
    // Serial port number: the digits after "COM" in the selected entry, 0 if none.
    int portNumber() const;
    // Open-port operation: true at once when already open; otherwise opens the
    // selected port at 9600 8N2 and discards received bytes. No message.
    bool openPort();
    void closePort();
    bool isOpen() const;

    // ---- transactions ----
    bool Read(quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count, quint8 ComCount);
    bool WriteConfig_Value(quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count);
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

signals:
    void portOpened(int portNumber);
    void portClosed();
    // Every frame sent and every answer taken, for lamps and diagnostics.
    void frameSent(const QByteArray &frame);
    void frameReceived(const QByteArray &frame);

private:
    bool openDevice(int n);
    void discardInput();
    bool sendRequest(const QByteArray &request);
    void waitFor(int count, int timeoutMs);
    bool writeAttempt(quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace rdx
