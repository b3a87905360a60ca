#include "support/tcprtupeer.h"

#include "link/frames.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace rdx::test {

namespace {
QByteArray withCrc(QByteArray frame)
{
    const CrcPair crc = crcOf(frame, int(frame.size()));
    return frame.append(char(crc.lo)).append(char(crc.hi));
}
} // namespace

TcpRtuPeer::TcpRtuPeer(QObject *parent) : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &TcpRtuPeer::accepted);
}

TcpRtuPeer::~TcpRtuPeer() { shutDown(); }

bool TcpRtuPeer::listen(quint16 port)
{
    if (!m_server->listen(QHostAddress::LocalHost, port))
        return false;
    m_port = m_server->serverPort();
    return true;
}

void TcpRtuPeer::shutDown()
{
    m_server->close();
    dropConnections();
}

void TcpRtuPeer::dropConnections()
{
    for (QTcpSocket *s : findChildren<QTcpSocket *>()) {
        s->abort();
        s->deleteLater();
    }
    m_rx.clear();
}

QString TcpRtuPeer::url() const { return QStringLiteral("tcp://127.0.0.1:%1").arg(m_port); }

void TcpRtuPeer::accepted()
{
    while (QTcpSocket *s = m_server->nextPendingConnection()) {
        ++connections;
        s->setParent(this);
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(s, &QTcpSocket::readyRead, this, [this, s] { readFrom(s); });
    }
}

void TcpRtuPeer::readFrom(QTcpSocket *socket)
{
    m_rx += socket->readAll();
    // Every request the tool sends is 8 bytes; a window without a valid CRC
    // is noise, skipped a byte at a time.
    while (m_rx.size() >= 8) {
        const QByteArray frame = m_rx.left(8);
        if (!responseValid(frame, 8)) {
            m_rx.remove(0, 1);
            continue;
        }
        m_rx.remove(0, 8);
        ++requests;
        received.append(frame);
        if (mode == Mode::DropOnRequest) {
            socket->abort();
            socket->deleteLater();
            m_rx.clear();
            return;
        }
        if (mode == Mode::Silent)
            continue;
        const QByteArray out = answer(frame);
        if (!out.isEmpty())
            send(socket, out);
    }
}

QByteArray TcpRtuPeer::answer(const QByteArray &request) const
{
    const quint8 to = quint8(request.at(0));
    const quint8 function = quint8(request.at(1));
    const int first = quint8(request.at(2)) * 256 + quint8(request.at(3));
    const int count = quint8(request.at(4)) * 256 + quint8(request.at(5));
    if (function == 5 || function == 6)
        return request;
    if (to != address)
        return {};
    if (function != 3)
        return withCrc(QByteArray().append(char(address)).append(char(function | 0x80)).append(char(1)));
    if (count < 1 || first + count > regs.size())
        return withCrc(QByteArray().append(char(address)).append(char(0x83)).append(char(2)));
    QByteArray out;
    out.append(char(address)).append(char(3)).append(char(2 * count));
    for (int r = first; r < first + count; ++r)
        out.append(char(regs.at(r) >> 8)).append(char(regs.at(r) & 0xFF));
    return withCrc(out);
}

void TcpRtuPeer::send(QTcpSocket *socket, const QByteArray &bytes)
{
    if (byteGapMs < 0) {
        socket->write(bytes);
        socket->flush();
        return;
    }
    // One byte now, the rest after the gap, each on its own.
    QPointer<QTcpSocket> s(socket);
    socket->write(bytes.left(1));
    socket->flush();
    if (bytes.size() > 1)
        QTimer::singleShot(byteGapMs, Qt::PreciseTimer, this, [this, s, rest = bytes.mid(1)] {
            if (s && s->state() == QAbstractSocket::ConnectedState)
                send(s, rest);
        });
}

} // namespace rdx::test
