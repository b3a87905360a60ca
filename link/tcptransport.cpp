#include "link/tcptransport.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include <cerrno>
#include <sys/socket.h>

namespace rdx {

namespace {

// Reads, without waiting, what the socket holds (at most max bytes). An
// end of the connection is left for the socket to see.
QByteArray drain(int fd, qint64 max)
{
    QByteArray bytes;
    if (fd < 0)
        return bytes;
    char chunk[256];
    while (bytes.size() < max) {
        const ssize_t n
            = ::recv(fd, chunk, static_cast<size_t>(qMin<qint64>(sizeof chunk, max - bytes.size())), MSG_DONTWAIT);
        if (n <= 0)
            break;
        bytes.append(chunk, static_cast<int>(n));
    }
    return bytes;
}

TcpTransport::ConnectError errorOf(QAbstractSocket::SocketError e)
{
    using E = TcpTransport::ConnectError;
    switch (e) {
    case QAbstractSocket::ConnectionRefusedError:
        return E::Refused;
    case QAbstractSocket::HostNotFoundError:
        return E::HostNotFound;
    case QAbstractSocket::NetworkError:
        return E::Unreachable;
    case QAbstractSocket::SocketTimeoutError:
        return E::TimedOut;
    default:
        return E::Other;
    }
}

} // namespace

TcpTransport::TcpTransport(qint64 readBufferSize, QObject *parent)
    : LinkTransport(parent), m_socket(new QTcpSocket(this)), m_bufferSize(readBufferSize)
{
    m_socket->setReadBufferSize(readBufferSize);
    connect(m_socket, &QTcpSocket::readyRead, this, &LinkTransport::readyRead);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
        if (!m_connecting)
            emit errorOccurred();
    });
    // The far end closed or reset an established connection: it is marked
    // gone at once (a wait that looks now sees why it ended) and reported
    // queued, outside the socket's own notification.
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        if (m_closing || m_connecting)
            return;
        setFarEndGone(true);
        emit errorOccurred();
        QMetaObject::invokeMethod(this, &LinkTransport::lost, Qt::QueuedConnection);
    });
}

TcpTransport::~TcpTransport()
{
    m_closing = true;
    m_socket->abort();
}

int TcpTransport::fd() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState ? static_cast<int>(m_socket->socketDescriptor()) : -1;
}

bool TcpTransport::open(const NetAddress &to, int timeoutMs)
{
    close();
    setFarEndGone(false);
    m_error = ConnectError::None;
    m_errorString.clear();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    bool cancelled = false;
    connect(m_socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
    connect(m_socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    connect(this, &LinkTransport::aboutToClose, &loop, [&] {
        cancelled = true;
        loop.quit();
    });
    m_connecting = true;
    m_socket->connectToHost(to.host, to.port);
    timer.start(timeoutMs);
    const auto underway = [this] {
        const auto s = m_socket->state();
        return s == QAbstractSocket::HostLookupState || s == QAbstractSocket::ConnectingState;
    };
    while (underway() && !timedOut && !cancelled)
        loop.exec();
    m_connecting = false;
    if (!cancelled && m_socket->state() == QAbstractSocket::ConnectedState) {
        // Requests go out at once, not held back to be merged.
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_lowat = 0;
        setWakeThreshold(1);
        return true;
    }
    if (cancelled)
        m_error = ConnectError::Cancelled;
    else if (timedOut)
        m_error = ConnectError::TimedOut;
    else
        m_error = errorOf(m_socket->error());
    m_errorString = timedOut ? QStringLiteral("no connection within %1 ms").arg(timeoutMs) : m_socket->errorString();
    if (!cancelled) {
        m_closing = true;
        m_socket->abort();
        m_closing = false;
    }
    return false;
}

bool TcpTransport::isOpen() const { return m_socket->isOpen() && m_socket->state() == QAbstractSocket::ConnectedState; }

bool TcpTransport::needsClose() const
{
    return m_socket->isOpen() || m_socket->state() != QAbstractSocket::UnconnectedState;
}

void TcpTransport::close()
{
    if (!needsClose())
        return;
    emit aboutToClose();
    m_closing = true;
    m_socket->abort();
    m_closing = false;
}

qint64 TcpTransport::bytesAvailable() const { return isOpen() ? m_socket->bytesAvailable() : 0; }
QByteArray TcpTransport::readAll() { return m_socket->readAll(); }
QByteArray TcpTransport::peek(qint64 count) { return m_socket->peek(count); }

bool TcpTransport::write(const QByteArray &frame)
{
    if (!isOpen() || m_socket->write(frame) != frame.size())
        return false;
    m_socket->flush();
    return true;
}

qint64 TcpTransport::discardInput()
{
    if (!isOpen())
        return 0;
    qint64 dropped = m_socket->readAll().size();
    // What the system holds: at most what a line delivers in a long while.
    return dropped + drain(fd(), 64 * m_bufferSize).size();
}

QByteArray TcpTransport::takeUnreported(qint64 max)
{
    if (!isOpen())
        return {};
    setWakeThreshold(0);
    return drain(fd(), max);
}

// The socket reports input only once count bytes are there (SO_RCVLOWAT; a
// closed connection is reported whatever the count).
void TcpTransport::setWakeThreshold(int count)
{
    const int want = qMax(1, count);
    const int s = fd();
    if (s < 0 || want == m_lowat)
        return;
    if (::setsockopt(s, SOL_SOCKET, SO_RCVLOWAT, &want, sizeof want) == 0)
        m_lowat = want;
}

} // namespace rdx
