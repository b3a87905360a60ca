#include "link/serialtransport.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace rdx {

// True when the device behind an open port has hung up for good: a USB
// adapter unplugged, the far end of a pseudo-terminal closed. Reads then
// return end-of-file and the port's read notifier fires without end, so the
// port must not stay open.
static bool deviceHungUp(const QSerialPort &port)
{
    if (!port.isOpen() || port.handle() < 0)
        return false;
    pollfd p{port.handle(), POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

QByteArray readPending(int fd, qint64 max)
{
    QByteArray bytes;
    if (fd < 0)
        return bytes;
    char chunk[256];
    while (bytes.size() < max) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0 || (p.revents & POLLIN) == 0)
            break;
        const ssize_t n = ::read(fd, chunk, static_cast<size_t>(qMin<qint64>(sizeof chunk, max - bytes.size())));
        if (n <= 0)
            break;
        bytes.append(chunk, static_cast<int>(n));
    }
    return bytes;
}

SerialTransport::SerialTransport(qint64 readBufferSize, QObject *parent)
    : LinkTransport(parent), m_port(new QSerialPort(this))
{
    m_port->setReadBufferSize(readBufferSize);
    connect(m_port, &QSerialPort::readyRead, this, &LinkTransport::readyRead);
    connect(m_port, &QSerialPort::aboutToClose, this, &LinkTransport::aboutToClose);
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::NoError)
            emit errorOccurred();
    });
    // A read error may mean the device has gone. The look runs queued,
    // outside QSerialPort's own notification handler.
    connect(
        m_port, &QSerialPort::errorOccurred, this,
        [this](QSerialPort::SerialPortError e) {
            if ((e == QSerialPort::ReadError || e == QSerialPort::ResourceError) && deviceHungUp(*m_port)) {
                setFarEndGone(true);
                emit lost();
            }
        },
        Qt::QueuedConnection);
}

SerialTransport::~SerialTransport()
{
    if (m_port->isOpen())
        m_port->close();
}

bool SerialTransport::open(const QString &device)
{
    setFarEndGone(false);
    m_port->setPortName(device);
    // Line settings are given before opening, so that open() applies them
    // all at once; QSerialPort keeps them for the next open as well.
    m_port->setBaudRate(QSerialPort::Baud9600);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::TwoStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (m_port->open(QIODevice::ReadWrite)) {
        m_openError = QSerialPort::NoError;
        m_errorString.clear();
        return true;
    }
    m_openError = m_port->error();
    m_errorString = m_port->errorString();
    m_port->clearError();
    return false;
}

bool SerialTransport::isOpen() const { return m_port->isOpen(); }

void SerialTransport::close()
{
    if (m_port->isOpen())
        m_port->close();
}

qint64 SerialTransport::bytesAvailable() const { return m_port->isOpen() ? m_port->bytesAvailable() : 0; }
QByteArray SerialTransport::readAll() { return m_port->readAll(); }
QByteArray SerialTransport::peek(qint64 count) { return m_port->peek(count); }

bool SerialTransport::write(const QByteArray &frame)
{
    if (m_port->write(frame) != frame.size())
        return false;
    m_port->flush();
    return true;
}

qint64 SerialTransport::discardInput()
{
    if (!m_port->isOpen())
        return 0;
    int queued = 0;
    if (::ioctl(static_cast<int>(m_port->handle()), FIONREAD, &queued) != 0)
        queued = 0;
    const qint64 dropped = m_port->readAll().size() + queued;
    m_port->clear(QSerialPort::Input);
    return dropped;
}

QByteArray SerialTransport::takeUnreported(qint64 max)
{
    if (!m_port->isOpen())
        return {};
    setWakeThreshold(0);
    return readPending(static_cast<int>(m_port->handle()), max);
}

// The terminal reports input only once count bytes are there (VMIN; at most
// 255), so the process sleeps through an answer instead of waking per byte.
void SerialTransport::setWakeThreshold(int count)
{
    const int fd = m_port->isOpen() ? static_cast<int>(m_port->handle()) : -1;
    termios t{};
    if (fd < 0 || ::tcgetattr(fd, &t) != 0)
        return;
    const cc_t vmin = static_cast<cc_t>(qBound(0, count, 255));
    if (t.c_cc[VMIN] == vmin && t.c_cc[VTIME] == 0)
        return;
    t.c_cc[VMIN] = vmin;
    t.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &t);
}

} // namespace rdx
