#include "link/controllerlink.h"

#include "link/frames.h"
#include "link/portaccess.h"
#include "link/prompt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSerialPort>
#include <QSignalBlocker>
#include <QTimer>

#include <poll.h>

namespace rdx {

// How a port that another program holds is told apart from one that is not
// there: QSerialPort takes a lock file (LCK..<device>) and, once open, asks the
// kernel for exclusive use (TIOCEXCL). A second opener therefore fails with
// PermissionError ("The device is already locked", EBUSY), and a device we
// may not open (EACCES) reports the same error. Every other failure
// (DeviceNotFoundError for a missing node, ResourceError/EIO for a serial
// node without hardware behind it, ...) means the port is not there. The scan
// lists PermissionError ports and skips the rest.
static bool portIsHeld(QSerialPort::SerialPortError e)
{
    return e == QSerialPort::PermissionError;
}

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

struct ControllerLink::Private {
    PortMap map = PortMap::system();
    QSerialPort *port = nullptr;
    QTimer *rxdTimer = nullptr;
    bool timedOut = false;
    bool busy = false;
    QByteArray response;
    QString selected;
    int readMs = 1000;
    int writeMs = 400;
    QString portError;
    QSerialPort::SerialPortError lastOpenError = QSerialPort::NoError;
    UserPrompt *prompt = &UserPrompt::silent();
};

namespace {
// Marks a transaction as in progress for the lifetime of the guard.
struct BusyGuard {
    bool &flag;
    explicit BusyGuard(bool &f) : flag(f) { flag = true; }
    ~BusyGuard() { flag = false; }
};
} // namespace

ControllerLink::ControllerLink(QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->port = new QSerialPort(this);
    d->rxdTimer = new QTimer(this);
    d->rxdTimer->setObjectName(QStringLiteral("Rxd_Timer"));
    d->rxdTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the time-out is a promise to
    // the module, so it is kept to the millisecond.
    d->rxdTimer->setTimerType(Qt::PreciseTimer);
    d->rxdTimer->setInterval(d->writeMs);
    connect(d->rxdTimer, &QTimer::timeout, this, [this] { d->timedOut = true; });
    // A read error may mean the device has gone. The check and the close run
    // queued, outside QSerialPort's own notification handler; closing ends a
    // wait in progress (the transaction fails as on a closed port) and keeps
    // the event loop from spinning on the dead descriptor between
    // transactions. The next open-port operation opens the port again, or
    // fails while the device is missing.
    connect(
        d->port, &QSerialPort::errorOccurred, this,
        [this](QSerialPort::SerialPortError e) {
            if ((e == QSerialPort::ReadError || e == QSerialPort::ResourceError) && deviceHungUp(*d->port))
                closePort();
        },
        Qt::QueuedConnection);
}

ControllerLink::~ControllerLink()
{
    if (d->port->isOpen())
        d->port->close();
}

// ---------------------------------------------------------------- ports ----

void ControllerLink::setPortMap(const PortMap &map) { d->map = map; }
const PortMap &ControllerLink::portMap() const { return d->map; }

bool ControllerLink::openDevice(int n)
{
    d->portError.clear();
    const QString device = d->map.device(n);
    if (device.isEmpty()) {
        d->portError = QStringLiteral("no device for port %1").arg(n);
        return false;
    }
    d->port->setPortName(device);
    // Line settings are given before opening, so that open() applies them
    // all at once; QSerialPort keeps them for the next open as well.
    d->port->setBaudRate(QSerialPort::Baud9600);
    d->port->setDataBits(QSerialPort::Data8);
    d->port->setParity(QSerialPort::NoParity);
    d->port->setStopBits(QSerialPort::TwoStop);
    d->port->setFlowControl(QSerialPort::NoFlowControl);
    if (!d->port->open(QIODevice::ReadWrite)) {
        d->lastOpenError = d->port->error();
        d->portError = d->port->errorString();
        if (d->lastOpenError == QSerialPort::PermissionError && deviceAccessDenied(device))
            d->portError += QStringLiteral(". ") + accessHint(device);
        d->port->clearError();
        return false;
    }
    d->lastOpenError = QSerialPort::NoError;
    discardInput();
    emit portOpened(n);
    return true;
}

QStringList ControllerLink::scanPorts()
{
    closePort();
    // The probes open and close ports; nobody needs to hear about those.
    const QSignalBlocker quiet(this);
    QStringList entries;
    for (int n = 1; n <= 16; ++n) {
        if (d->map.device(n).isEmpty())
            continue;
        if (openDevice(n)) {
            closePort();
            entries.append(d->map.entryName(n));
        } else if (portIsHeld(d->lastOpenError)) {
            entries.append(d->map.entryName(n));
        }
    }
    return entries;
}

bool ControllerLink::selectPort(const QString &entry)
{
    d->selected = entry;
    const int n = portNumberFromText(entry);
    closePort();
    if (n > 0 && openDevice(n))
        return true;
    if (n <= 0)
        d->portError = QStringLiteral("no port number in \"%1\"").arg(entry);
    const QString device = d->map.device(n);
    if (n > 0 && deviceAccessDenied(device)) {
        d->prompt->inform(UserPrompt::Icon::Warning, tr("Warning", "port selection"),
                          tr("The Com%1 can't open: this user may not use %2.").arg(n).arg(device) + QLatin1Char(' ')
                              + accessHint(device));
        return false;
    }
    d->prompt->inform(UserPrompt::Icon::Information, tr("Warning", "port selection"),
           tr("The Com%1 can't open! Please select other one!").arg(n));
    return false;
}

// What a user who may not open a serial device has to do: join the group
// that owns the device; the membership counts from the next login.
QString ControllerLink::accessHint(const QString &device)
{
    return tr("Add the user %1 to the group %2 (sudo adduser %1 %2), then log out and log in again.")
        .arg(currentUserName(), deviceGroup(device));
}

QString ControllerLink::selectedEntry() const { return d->selected; }
void ControllerLink::setSelectedEntry(const QString &entry) { d->selected = entry; }
int ControllerLink::portNumber() const { return portNumberFromText(d->selected); }
QString ControllerLink::portError() const { return d->portError; }

bool ControllerLink::openPort()
{
    if (d->port->isOpen())
        return true;
    const int n = portNumber();
    if (n <= 0) {
        d->portError = QStringLiteral("no port selected");
        return false;
    }
    return openDevice(n);
}

void ControllerLink::closePort()
{
    if (!d->port->isOpen())
        return;
    d->port->close();
    emit portClosed();
}

bool ControllerLink::isOpen() const { return d->port->isOpen(); }

// --------------------------------------------------------- transactions ----

void ControllerLink::discardInput()
{
    if (d->port->isOpen())
        d->port->clear(QSerialPort::Input);
}

bool ControllerLink::sendRequest(const QByteArray &request)
{
    d->rxdTimer->stop();
    discardInput();
    QCoreApplication::processEvents();
    // A handler run by that pump may have closed the port.
    if (!d->port->isOpen())
        return false;
    if (d->port->write(request) != request.size())
        return false;
    d->port->flush();
    emit frameSent(request);
    return true;
}

void ControllerLink::waitFor(int count, int timeoutMs)
{
    d->timedOut = false;
    d->rxdTimer->start(timeoutMs);
    // The loop wakes on every arrival and on the time-out; the condition is
    // checked after each wake-up. Nothing is polled while the line is quiet.
    QEventLoop loop;
    connect(d->port, &QSerialPort::readyRead, &loop, &QEventLoop::quit);
    connect(d->port, &QSerialPort::errorOccurred, &loop, &QEventLoop::quit);
    connect(d->port, &QSerialPort::aboutToClose, &loop, &QEventLoop::quit);
    connect(d->rxdTimer, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (!d->timedOut && d->port->isOpen() && d->port->bytesAvailable() != count)
        loop.exec();
}

bool ControllerLink::Read(quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count, quint8 ComCount)
{
    if (d->busy)
        return false;
    BusyGuard guard(d->busy);

    const std::optional<QByteArray> request = buildReadRequest(Ats_Addr, Ats_Func, Ats_Start_Addr, Byte_Count);
    if (!request || !d->port->isOpen()) {
        discardInput();
        return false;
    }
    if (!sendRequest(*request))
        return false;
    waitFor(ComCount, d->readMs);
    if (!d->port->isOpen() || d->port->bytesAvailable() != ComCount)
        return false; // what did arrive stays until the next transaction discards it

    d->response = d->port->readAll();
    emit frameReceived(d->response);
    if (!responseValid(d->response, ComCount)) {
        discardInput();
        return false;
    }
    return true;
}

bool ControllerLink::writeAttempt(quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count)
{
    const std::optional<QByteArray> request = buildWriteRequest(Ats_Addr, Ats_Func, Ats_Start_Addr, Byte_Count);
    if (!request || !d->port->isOpen()) {
        discardInput();
        return false;
    }
    if (!sendRequest(*request))
        return false;
    waitFor(8, d->writeMs);
    bool ok = false;
    if (d->port->isOpen() && d->port->bytesAvailable() == 8) {
        d->rxdTimer->stop();
        // The echo is only counted, never examined.
        emit frameReceived(d->port->peek(8));
        ok = true;
    }
    discardInput();
    return ok;
}

bool ControllerLink::WriteConfig_Value(quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count)
{
    if (d->busy)
        return false;
    // The question is part of the transaction: ticks that fall due while it
    // is open are skipped like ticks during a wait.
    BusyGuard guard(d->busy);
    for (;;) {
        if (writeAttempt(Ats_Addr, Ats_Func, Ats_Start_Addr, Byte_Count))
            return true;
        if (!d->prompt->askRetry(tr("Write error"), tr("Communication failure!")))
            return false;
    }
}

bool ControllerLink::busy() const { return d->busy; }

void ControllerLink::setPrompt(UserPrompt *prompt) { d->prompt = prompt ? prompt : &UserPrompt::silent(); }

UserPrompt &ControllerLink::prompt() const { return *d->prompt; }

const QByteArray &ControllerLink::responseBuffer() const { return d->response; }
void ControllerLink::setResponseBuffer(const QByteArray &bytes) { d->response = bytes; }

quint16 ControllerLink::responseRegister(int r) const
{
    const int hi = 3 + 2 * r;
    if (r < 0 || hi + 1 >= d->response.size())
        return 0;
    return static_cast<quint16>(static_cast<quint8>(d->response.at(hi)) * 256 + static_cast<quint8>(d->response.at(hi + 1)));
}

void ControllerLink::setTimeouts(int readMs, int writeMs)
{
    d->readMs = readMs;
    d->writeMs = writeMs;
}

} // namespace rdx
