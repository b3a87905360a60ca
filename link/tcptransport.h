#pragma once
// The transport over a TCP connection to a serial device server in its
// transparent (raw socket) mode: the RTU frames go over the connection as
// they would go over the line. The wake threshold is the socket's
// SO_RCVLOWAT, which Linux honours for poll(), so a server that passes the
// module's answer on byte by byte still wakes a wait once.
//
// Connecting never blocks the thread: it runs a local event loop (as a
// transaction's wait does) until the connection stands, fails, or the
// connect time-out passes, and can be cut short by close(). A connection
// the far end closes or resets is a lost one (see LinkTransport).
#include "link/netaddress.h"
#include "link/transport.h"

#include <QString>

class QTcpSocket;

namespace rdx {

class TcpTransport : public LinkTransport {
    Q_OBJECT
public:
    // Why a connection did not come about.
    enum class ConnectError {
        None,
        Refused,      // nothing accepts connections at that port
        HostNotFound, // the name does not resolve
        Unreachable,  // no route to the host or its network
        TimedOut,     // no answer within the connect time-out
        Cancelled,    // closed while connecting
        Other         // errorString() has the system's text
    };

    explicit TcpTransport(qint64 readBufferSize, QObject *parent = nullptr);
    ~TcpTransport() override;

    [[nodiscard("false: no connection; connectError() says why")]] bool open(const NetAddress &to, int timeoutMs);
    ConnectError connectError() const { return m_error; }
    QString errorString() const { return m_errorString; }
    bool connecting() const { return m_connecting; }

    bool isOpen() const override;
    bool needsClose() const override;
    void close() override;
    bool isNetwork() const override { return true; }
    qint64 bytesAvailable() const override;
    QByteArray readAll() override;
    QByteArray peek(qint64 count) override;
    bool write(const QByteArray &frame) override;
    qint64 discardInput() override;
    QByteArray takeUnreported(qint64 max) override;
    void setWakeThreshold(int count) override;

private:
    int fd() const;

    QTcpSocket *m_socket;
    qint64 m_bufferSize;
    ConnectError m_error = ConnectError::None;
    QString m_errorString;
    bool m_connecting = false;
    bool m_closing = false;
    int m_lowat = 1;
};

} // namespace rdx
