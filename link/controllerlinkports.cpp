#include "link/controllerlink.h"
#include "link/controllerlink_p.h"

#include "link/nanotimer.h"
#include "link/portaccess.h"
#include "link/portlock.h"
#include "link/prompt.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QSignalBlocker>

// The link's ports: opening a device at the line settings, the port scan and
// the selection of an entry, with the reasons a port does not open.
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

bool ControllerLink::tryOpen(const QString &device)
{
    d->port->setPortName(device);
    // Line settings are given before opening, so that open() applies them
    // all at once; QSerialPort keeps them for the next open as well.
    d->port->setBaudRate(QSerialPort::Baud9600);
    d->port->setDataBits(QSerialPort::Data8);
    d->port->setParity(QSerialPort::NoParity);
    d->port->setStopBits(QSerialPort::TwoStop);
    d->port->setFlowControl(QSerialPort::NoFlowControl);
    if (d->port->open(QIODevice::ReadWrite))
        return true;
    d->lastOpenError = d->port->error();
    d->portError = d->port->errorString();
    d->port->clearError();
    return false;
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
            d->failure = Failure::PortLocked;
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
    d->failure = Failure::PortLocked;
    // Listed by the scan like any port another program holds.
    d->lastOpenError = QSerialPort::PermissionError;
    d->portError = QStringLiteral("the port is locked by %1 (%2)").arg(d->lockHolder, lock.path);
}

bool ControllerLink::openDevice(int n)
{
    d->portError.clear();
    d->lockHolder.clear();
    d->lock = {};
    d->hungUp = false;
    const QString device = portMap().device(n);
    if (device.isEmpty()) {
        d->portError = QStringLiteral("no device for port %1").arg(n);
        d->failure = Failure::NoPortSelected;
        return false;
    }
    if (!QFileInfo::exists(device) && !deviceAccessDenied(device)) {
        d->lastOpenError = QSerialPort::DeviceNotFoundError;
        d->portError = QStringLiteral("%1 does not exist").arg(device);
        d->failure = Failure::DeviceMissing;
        return false;
    }
    if (!locksAllowOpening(device))
        return false;
    if (!tryOpen(device)) {
        // A lock taken since the look above is named as well.
        const PortLockInfo lock = inspectPortLock(device);
        if (d->lastOpenError == QSerialPort::PermissionError && lock.state == PortLockInfo::State::Held) {
            refuseLocked(lock);
        } else if (d->lastOpenError == QSerialPort::PermissionError) {
            d->failure = Failure::PortInUse;
            // Not a lock: this user may not open the device at all.
            if (deviceAccessDenied(device))
                d->portError += QStringLiteral(". ") + accessHint(device);
        } else {
            d->failure = Failure::OpenFailed;
        }
        return false;
    }
    d->lastOpenError = QSerialPort::NoError;
    d->failure = Failure::None;
    discardInput();
    // What the line carried just before is unknown: the frame gap counts
    // from now.
    d->lastInputNs = NanoTimer::now();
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
        if (portMap().device(n).isEmpty())
            continue;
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
    closePort();
    if (n > 0 && openDevice(n))
        return true;
    if (n <= 0)
        d->portError = QStringLiteral("no port number in \"%1\"").arg(entry);
    const QString device = portMap().device(n);
    if (n > 0 && deviceAccessDenied(device)) {
        d->prompt->inform(UserPrompt::Icon::Warning, tr("Warning", "port selection"),
            tr("The Com%1 can't open: this user may not use %2.").arg(n).arg(device) + QLatin1Char(' ')
                + accessHint(device));
        return false;
    }
    QString text = tr("The Com%1 can't open! Please select other one!").arg(n);
    if (d->failure == Failure::PortLocked)
        text += QLatin1Char('\n') + lockedText(device);
    d->prompt->inform(UserPrompt::Icon::Information, tr("Warning", "port selection"), text);
    return false;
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
ControllerLink::Failure ControllerLink::lastFailure() const { return d->failure; }
QString ControllerLink::lockHolder() const { return d->lockHolder; }
const PortLockInfo &ControllerLink::heldLock() const { return d->lock; }
qint64 ControllerLink::bufferedInput() const { return d->port->isOpen() ? d->port->bytesAvailable() : 0; }
int ControllerLink::lastWaitWakeups() const { return d->wakeups; }
int ControllerLink::lastGapWakeups() const { return d->gapWakeups; }

bool ControllerLink::openPort()
{
    if (d->port->isOpen())
        return true;
    const int n = portNumber();
    if (n <= 0) {
        d->portError = QStringLiteral("no port selected");
        d->failure = Failure::NoPortSelected;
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

} // namespace rdx
