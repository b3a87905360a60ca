#pragma once
// A Modbus RTU slave behind a TCP port on the loopback address, as a serial
// device server in raw TCP mode and the module behind it look to the tool:
// RTU frames both ways over one connection. It answers from the event loop,
// which the link's waits run, so it lives in the test's own thread.
//
// It holds 64 holding registers and answers function 3 with them (exception
// 2 outside), echoes functions 5 and 6 (to any address: the module's writes
// go to address 0 and are answered), and can be told to keep silent, to
// drop the connection when a request comes, or to pass its answers on one
// byte at a time with a pause between bytes (as a server that forwards each
// byte as it comes off the line).
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVector>

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace rdx::test {

class TcpRtuPeer : public QObject {
    Q_OBJECT
public:
    enum class Mode { Answer, Silent, DropOnRequest };

    explicit TcpRtuPeer(QObject *parent = nullptr);
    ~TcpRtuPeer() override;

    // Listens on 127.0.0.1 at port (0: a free one); false when it cannot.
    bool listen(quint16 port = 0);
    // Stops listening and drops every connection.
    void shutDown();
    // Drops the connections but keeps listening.
    void dropConnections();
    quint16 port() const { return m_port; }
    QString url() const;

    Mode mode = Mode::Answer;
    quint8 address = 1;                              // reads are answered at this address only
    QVector<quint16> regs = QVector<quint16>(64, 0); // holding registers 0..63
    int byteGapMs = -1;                              // >= 0: answers go out a byte at a time, this far apart
    int requests = 0;                                // valid requests received
    int connections = 0;                             // connections accepted
    QList<QByteArray> received;                      // every valid request

private:
    void accepted();
    void readFrom(QTcpSocket *socket);
    QByteArray answer(const QByteArray &request) const;
    void send(QTcpSocket *socket, const QByteArray &bytes);

    QTcpServer *m_server;
    quint16 m_port = 0;
    QByteArray m_rx;
};

} // namespace rdx::test
