#include "link/controllerlink.h"
#include "link/controllerlink_p.h"

#include "link/netaddress.h"
#include "link/portaccess.h"
#include "link/portlock.h"
#include "link/prompt.h"
#include "link/serialtransport.h"
#include "link/tcptransport.h"
#include "link/transactionengine.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QSignalBlocker>

// The link's ports: opening a device at the line settings or connecting to a
// network address, the port scan and the selection of an entry, with the
// reasons a port does not open.
namespace rdx {

// How a port that another program holds is told apart from one that is not
// there: QSerialPort takes a lock file (LCK..<device>) and, once open, asks the
// kernel for exclusive use (TIOCEXCL). A second opener therefore fails with
// PermissionError ("The device is already locked", EBUSY), and a device we
// may not open (EACCES) reports the same error. Every other failure
// (DeviceNotFoundError for a missing node, ResourceError/EIO for a serial
// node without hardware behind it, ...) means the port is not there. The scan
// lists PermissionError ports and skips the rest.
static bool portIsHeld(QSerialPort::SerialPortError e) { return e == QSerialPort::PermissionError; }

// ---------------------------------------------------------------- ports ----

void ControllerLink::setPortMap(const PortMap &map) { d->map = map; }
const PortMap &ControllerLink::portMap() const
{
    if (!d->map)
        d->map = PortMap::system();
    return *d->map;
}

// Reads the locks of device before the serial library sees the port (it
// would delete a lock of another program that it does not understand, see
// portlock.h). True when no living process holds one; stale ones are removed.
bool ControllerLink::locksAllowOpening(const QString &device)
{
    const QList<PortLockInfo> locks = inspectPortLocks(device);
    for (const PortLockInfo &lock : locks) {
        if (lock.state == PortLockInfo::State::Held) {
            refuseLocked(lock);
            return false;
        }
    }
    for (const PortLockInfo &lock : locks) {
        if (!removeStalePortLock(lock)) {
            d->lock = lock;
            d->lockHolder = QStringLiteral("a lock file of process %1, which is gone, that this user may not remove")
                                .arg(lock.pid);
            setFailure(Failure::PortLocked);
            d->lastOpenError = QSerialPort::PermissionError;
            d->portError = QStringLiteral("%1 (%2)").arg(d->lockHolder, lock.path);
            return false;
        }
    }
    return true;
}

void ControllerLink::refuseLocked(const PortLockInfo &lock)
{
    d->lock = lock;
    d->lockHolder = describeLockOwner(lock);
    setFailure(Failure::PortLocked);
    // Listed by the scan like any port another program holds.
    d->lastOpenError = QSerialPort::PermissionError;
    d->portError = QStringLiteral("the port is locked by %1 (%2)").arg(d->lockHolder, lock.path);
}

bool ControllerLink::openDevice(int n)
{
    d->portError.clear();
    d->lockHolder.clear();
    d->lock = {};
    const QString device = portMap().device(n);
    if (device.isEmpty()) {
        d->portError = QStringLiteral("no device for port %1").arg(n);
        setFailure(Failure::NoPortSelected);
        return false;
    }
    if (looksLikeNetAddress(device)) {
        if (!openNetwork(device))
            return false;
        emit portOpened(n);
        return true;
    }
    if (!QFileInfo::exists(device) && !deviceAccessDenied(device)) {
        d->lastOpenError = QSerialPort::DeviceNotFoundError;
        d->portError = QStringLiteral("%1 does not exist").arg(device);
        setFailure(Failure::DeviceMissing);
        return false;
    }
    if (!locksAllowOpening(device))
        return false;
    if (!d->serial->open(device)) {
        d->lastOpenError = d->serial->openError();
        d->portError = d->serial->errorString();
        // A lock taken since the look above is named as well.
        const PortLockInfo lock = inspectPortLock(device);
        if (d->lastOpenError == QSerialPort::PermissionError && lock.state == PortLockInfo::State::Held) {
            refuseLocked(lock);
        } else if (d->lastOpenError == QSerialPort::PermissionError) {
            setFailure(Failure::PortInUse);
            // Not a lock: this user may not open the device at all.
            if (deviceAccessDenied(device))
                d->portError += QStringLiteral(". ") + accessHint(device);
        } else {
            setFailure(Failure::OpenFailed);
        }
        return false;
    }
    d->lastOpenError = QSerialPort::NoError;
    d->current = d->serial;
    d->engine->setTransport(d->serial);
    d->engine->transportOpened();
    setFailure(Failure::None);
    emit portOpened(n);
    return true;
}

// Connects to a serial device server at device ("tcp://HOST:PORT"). The link
// is busy while it connects: ticks skip, transactions are refused.
bool ControllerLink::openNetwork(const QString &device)
{
    QString why;
    const std::optional<NetAddress> address = parseNetAddress(device, &why);
    if (!address) {
        d->netPeer = device;
        d->portError = why;
        d->lastOpenError = QSerialPort::UnknownError;
        setFailure(Failure::BadAddress);
        return false;
    }
    d->netPeer = address->hostPort();
    d->current = d->tcp;
    d->engine->setTransport(d->tcp);
    d->engine->setConnecting(true);
    const bool connected = d->tcp->open(*address, d->connectTimeoutMs);
    d->engine->setConnecting(false);
    if (!connected) {
        using E = TcpTransport::ConnectError;
        d->portError = d->tcp->errorString();
        d->lastOpenError = QSerialPort::UnknownError;
        switch (d->tcp->connectError()) {
        case E::Refused:
            setFailure(Failure::ConnectionRefused);
            break;
        case E::HostNotFound:
            setFailure(Failure::HostNotFound);
            break;
        case E::Unreachable:
            setFailure(Failure::HostUnreachable);
            break;
        case E::TimedOut:
            setFailure(Failure::ConnectTimedOut);
            break;
        case E::Cancelled:
            setFailure(Failure::PortClosed);
            break;
        case E::None:
        case E::Other:
            setFailure(Failure::OpenFailed);
            break;
        }
        return false;
    }
    d->lastOpenError = QSerialPort::NoError;
    d->engine->transportOpened();
    setFailure(Failure::None);
    return true;
}

QStringList ControllerLink::scanPorts()
{
    closePort();
    // The probes open and close ports; nobody needs to hear about those.
    const QSignalBlocker quiet(this);
    QStringList entries;
    for (int n = 1; n <= 16; ++n) {
        if (portMap().device(n).isEmpty())
            continue;
        // A network address is listed as it is: connecting to it is for
        // the selection (and may take the connect time-out).
        if (looksLikeNetAddress(portMap().device(n))) {
            entries.append(portMap().entryName(n));
            continue;
        }
        if (openDevice(n)) {
            closePort();
            entries.append(portMap().entryName(n));
        } else if (portIsHeld(d->lastOpenError)) {
            entries.append(portMap().entryName(n));
        } else if (portMap().isNamed(n)) {
            // A device the user named is shown, as unavailable, rather than
            // leaving its number to the next device found.
            entries.append(tr("%1 - unavailable").arg(portMap().entryName(n)));
        }
    }
    return entries;
}

bool ControllerLink::selectPort(const QString &entry)
{
    d->selected = entry;
    const int n = portNumberFromText(entry);
    if (d->tcp->connecting()) {
        // Chosen while another port is being connected (a click the
        // connecting dispatched): that connecting ends, and the new choice is
        // opened by the next open-port operation rather than inside it.
        closePort();
        d->portError = QStringLiteral("a connection was being made");
        setFailure(Failure::Busy);
        return false;
    }
    closePort();
    if (n > 0 && openDevice(n))
        return true;
    if (n <= 0)
        d->portError = QStringLiteral("no port number in \"%1\"").arg(entry);
    const QString device = portMap().device(n);
    if (n > 0 && !looksLikeNetAddress(device) && deviceAccessDenied(device)) {
        d->prompt->inform(UserPrompt::Icon::Warning, tr("Warning", "port selection"),
            tr("The Com%1 can't open: this user may not use %2.").arg(n).arg(device) + QLatin1Char(' ')
                + accessHint(device));
        return false;
    }
    QString text = tr("The Com%1 can't open! Please select other one!").arg(n);
    if (lastFailure() == Failure::PortLocked)
        text += QLatin1Char('\n') + lockedText(device);
    if (const QString why = connectionSentence(); !why.isEmpty())
        text += QLatin1Char('\n') + why;
    d->prompt->inform(UserPrompt::Icon::Information, tr("Warning", "port selection"), text);
    return false;
}

bool ControllerLink::selectNetworkAddress(const QString &address)
{
    const std::optional<NetAddress> parsed = parseNetAddress(address.trimmed());
    if (!parsed) {
        d->netPeer = address.trimmed();
        setFailure(Failure::BadAddress);
        d->prompt->inform(UserPrompt::Icon::Warning, tr("Warning", "port selection"), connectionSentence());
        return false;
    }
    const QString url = parsed->url();
    setPortMap(portMap().withDevice(url));
    return selectPort(portMap().entryName(portMap().numberOf(url)));
}

// Who keeps a locked port shut, for the selection message.
QString ControllerLink::lockedText(const QString &device) const
{
    const PortLockInfo &lock = d->lock;
    if (lock.state == PortLockInfo::State::Stale)
        return tr("%1 has a lock file of a program that has ended, which this user may not remove: %2.")
            .arg(device, lock.path);
    if (lock.pid <= 0)
        return tr("%1 is locked by an unknown program: %2.").arg(device, lock.path);
    if (lock.owner.isEmpty())
        return tr("%1 is in use by process %2.").arg(device).arg(lock.pid);
    return tr("%1 is in use by process %2 (%3).").arg(device).arg(lock.pid).arg(lock.owner);
}

// What a user who may not open a serial device has to do: join the group
// that owns the device (dialout for serial adapters on Debian, but a udev
// rule may give it to another); the membership counts from the next login.
// A device whose group may not read and write it, or whose group is root's,
// is opened by no group a user should join: the administrator must give it
// to one.
QString ControllerLink::accessHint(const QString &device)
{
    const DeviceOwnership owner = deviceOwnership(device);
    if (!owner.known)
        return tr("Ask the administrator for read and write access to %1.").arg(device);
    if (owner.rootGroup)
        return tr("%1 belongs to the group root: ask the administrator to give it to a group of serial users (such "
                  "as dialout) and to add the user %2 to that group.")
            .arg(device, currentUserName());
    if (!owner.groupMayUse)
        return tr("%1 belongs to the group %2, which may not read and write it: ask the administrator to give it "
                  "to a group of serial users (such as dialout) and to add the user %3 to that group.")
            .arg(device, owner.group, currentUserName());
    return tr("Add the user %1 to the group %2 (sudo adduser %1 %2), then log out and log in again.")
        .arg(currentUserName(), owner.group);
}

QString ControllerLink::selectedEntry() const { return d->selected; }
void ControllerLink::setSelectedEntry(const QString &entry) { d->selected = entry; }
int ControllerLink::portNumber() const { return portNumberFromText(d->selected); }
QString ControllerLink::portError() const { return d->portError; }
QString ControllerLink::lockHolder() const { return d->lockHolder; }
const PortLockInfo &ControllerLink::heldLock() const { return d->lock; }

bool ControllerLink::isNetworkPort() const { return looksLikeNetAddress(portMap().device(portNumber())); }

QString ControllerLink::connectionSentence() const
{
    const QString peer = d->netPeer;
    switch (lastFailure()) {
    case Failure::BadAddress:
        return tr("\"%1\" is not a network address: write tcp://HOST:PORT with a port from 1 to 65535.").arg(peer);
    case Failure::ConnectionRefused:
        return tr("%1 refused the connection: nothing accepts connections at that port (the serial server's port "
                  "must be in its raw TCP mode).")
            .arg(peer);
    case Failure::HostNotFound:
        return tr("The host of %1 was not found: check the name.").arg(peer);
    case Failure::HostUnreachable:
        return tr("%1 cannot be reached: there is no route to it on the network.").arg(peer);
    case Failure::ConnectTimedOut:
        return tr("%1 did not accept a connection within %2 ms: check the address and the network.")
            .arg(peer)
            .arg(d->connectTimeoutMs);
    case Failure::ConnectionLost:
        return tr("The connection to %1 was closed by the other end.").arg(peer);
    case Failure::OpenFailed:
        if (isNetworkPort())
            return tr("The connection to %1 failed: %2.").arg(peer, d->portError);
        return {};
    default:
        return {};
    }
}

bool ControllerLink::openPort()
{
    if (d->tcp->connecting()) {
        d->portError = QStringLiteral("a connection is being made");
        setFailure(Failure::Busy);
        return false;
    }
    if (isOpen())
        return true;
    const int n = portNumber();
    if (n <= 0) {
        d->portError = QStringLiteral("no port selected");
        setFailure(Failure::NoPortSelected);
        return false;
    }
    return openDevice(n);
}

void ControllerLink::closePort()
{
    if (d->tcp->connecting()) {
        d->tcp->close();
        return;
    }
    if (!d->current || !d->current->needsClose())
        return;
    d->current->close();
    emit portClosed();
}

bool ControllerLink::isOpen() const { return d->current && d->current->isOpen(); }

} // namespace rdx
