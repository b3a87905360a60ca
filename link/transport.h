#pragma once
// What the link's transactions speak through: a local serial device or a TCP
// connection to a serial device server. Both carry the same RTU frames; the
// transaction engine (transactionengine.h) knows only this interface, so
// time-outs, the frame gap, retries and traffic reports are one code path.
//
// Input is buffered by the transport and announced by readyRead(). A wait
// tells the transport how many bytes it still needs (setWakeThreshold); the
// transport then asks the system not to report input before that many are
// there (a terminal's VMIN, a socket's SO_RCVLOWAT), so that an answer wakes
// the program once, not once a byte, however the far end paces it.
//
// When the far end goes away for good (an adapter unplugged, the server
// closing the connection) the transport notes it (farEndGone() is true from
// then until the next opening) and emits lost(), queued: whoever owns it
// closes it then. Waits end on aboutToClose() and look again on
// errorOccurred().
#include <QByteArray>
#include <QObject>

namespace rdx {

class LinkTransport : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isOpen() const = 0;
    // Open, or lost but not closed yet: close() has something to release.
    virtual bool needsClose() const { return isOpen(); }
    virtual void close() = 0;
    // True for a network connection (its time-outs get the network allowance).
    virtual bool isNetwork() const = 0;

    // Bytes handed up and waiting to be taken.
    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray readAll() = 0;
    virtual QByteArray peek(qint64 count) = 0;
    // Sends the whole frame; false when the transport cannot take it.
    [[nodiscard("false: the frame did not go out")]] virtual bool write(const QByteArray &frame) = 0;
    // Drops every received byte, those the system holds that were not handed
    // up yet included; returns how many there were.
    virtual qint64 discardInput() = 0;
    // Takes off the system, without waiting, the bytes it holds back because
    // fewer than the wake threshold are there (at most max).
    virtual QByteArray takeUnreported(qint64 max) = 0;
    // Input is reported once count more bytes are there (0 or 1: any byte).
    virtual void setWakeThreshold(int count) = 0;

    // The far end went away (see above); cleared by the next opening.
    bool farEndGone() const { return m_gone; }

signals:
    void readyRead();
    void aboutToClose();
    void errorOccurred();
    void lost();

protected:
    void setFarEndGone(bool gone) { m_gone = gone; }

private:
    bool m_gone = false;
};

} // namespace rdx
