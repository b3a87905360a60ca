// How rdx450-cli words the failures of the link and of files, one line each.
#include "cli/commands.h"
#include "cli/linksetup.h"
#include "config/configfile.h"
#include "link/netaddress.h"

#include <QFile>
#include <QFileInfo>

namespace rdx::cli {

bool portOption(const CommandLine &p, PortMap &map, int &exitCode)
{
    if (!p.isSet(kPort)) {
        exitCode = usage(QStringLiteral("--port is required"));
        return false;
    }
    const QString device = p.value(kPort);
    if (device.trimmed().isEmpty()) {
        exitCode = usage(QStringLiteral("--port takes a device path"));
        return false;
    }
    // A network address must be a whole and valid one: a mistyped one is a
    // usage error, not a file of that name.
    if (looksLikeNetAddress(device.trimmed())) {
        QString why;
        if (!parseNetAddress(device.trimmed(), &why)) {
            exitCode = usage(QStringLiteral("--port %1: %2").arg(device, why));
            return false;
        }
        map = PortMap::single(device.trimmed());
        return true;
    }
    map = PortMap::single(device);
    return true;
}

// A name without '/' is a device of /dev; when the user meant a file of the
// current folder by that name, say how to write it.
static QString localFileHint(const QString &device)
{
    const QString name = device.mid(5);
    if (!device.startsWith(QLatin1String("/dev/")) || name.contains(QLatin1Char('/')) || !QFileInfo::exists(name))
        return {};
    return QStringLiteral(" (a name without '/' is a device of /dev; for the file here write ./%1)").arg(name);
}

QString linkFailureText(const ControllerLink &link, int expectedBytes)
{
    using F = ControllerLink::Failure;
    const QString device = link.portMap().device(link.portNumber());
    switch (link.lastFailure()) {
    case F::None:
        return QStringLiteral("no failure");
    case F::NoPortSelected:
        return QStringLiteral("no port selected");
    case F::DeviceMissing:
        return QStringLiteral("%1 does not exist").arg(device) + localFileHint(device);
    case F::PortLocked:
        return QStringLiteral("%1 is locked by %2; lock file %3").arg(device, link.lockHolder(), link.heldLock().path);
    case F::PortInUse:
        return QStringLiteral("%1 is in use by another program or not permitted (%2)").arg(device, link.portError());
    case F::OpenFailed:
        return QStringLiteral("cannot open %1: %2").arg(device, link.portError());
    case F::PortClosed:
        return QStringLiteral("the port is not open");
    case F::Busy:
        return QStringLiteral("another transaction is in progress");
    case F::Unsendable:
        return QStringLiteral("no frame can carry these values");
    case F::NoAnswer:
        return QStringLiteral("no answer of %1 bytes within the time-out").arg(expectedBytes);
    case F::WrongLength:
        return QStringLiteral("the answer is longer than %1 bytes").arg(expectedBytes);
    case F::BadCrc:
        if (link.lastAnswerFault().kind == AnswerFault::Kind::BadCrcEcho)
            return faultText(link.lastAnswerFault(), Wording::English);
        return QStringLiteral("the answer's CRC is wrong");
    case F::Refused:
    case F::EchoMismatch:
        return faultText(link.lastAnswerFault(), Wording::English);
    case F::LineBusy:
        return QStringLiteral("the line did not fall quiet within %1 ms (another device keeps sending on %2)")
            .arg(ControllerLink::QuietLimitMs)
            .arg(device);
    case F::DeviceGone:
        return QStringLiteral("the device went away (%1 hung up: unplugged or closed)").arg(device);
    case F::BadAddress:
        return QStringLiteral("%1 is not a valid network address: %2").arg(device, link.portError());
    case F::ConnectionRefused:
        return QStringLiteral("%1 refused the connection (nothing accepts connections at that port; a serial "
                              "server's port must be in its raw TCP mode)")
            .arg(device);
    case F::HostNotFound:
        return QStringLiteral("%1: host not found").arg(device);
    case F::HostUnreachable:
        return QStringLiteral("%1 cannot be reached (%2)").arg(device, link.portError());
    case F::ConnectTimedOut:
        return QStringLiteral("%1 did not accept a connection within %2 ms").arg(device).arg(link.connectTimeout());
    case F::ConnectionLost:
        return QStringLiteral("the connection to %1 was closed by the other end").arg(device);
    }
    return {};
}

QString fileOutcomeText(Outcome outcome, const QString &path)
{
    switch (outcome) {
    case Outcome::FileUnreadable: {
        if (!QFileInfo::exists(path))
            return QStringLiteral("%1: no such file").arg(path);
        // The system's reason, as the file refuses to open now.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return QStringLiteral("cannot read %1").arg(path);
    }
    case Outcome::NotRegularFile:
        return QStringLiteral("%1: not a regular file (a device, FIFO or folder)").arg(path);
    case Outcome::FileTooLarge:
        return QStringLiteral("%1: too large for a configuration file (more than %2 bytes)")
            .arg(path)
            .arg(MaxConfigFileSize);
    case Outcome::NotANumber:
    case Outcome::WriteFailed:
        return QStringLiteral("cannot write %1").arg(path);
    case Outcome::WrongFile:
        return QStringLiteral("%1: %2 (not a configuration file)").arg(path, wrongFileText().simplified());
    case Outcome::ValueOutOfRange:
        return QStringLiteral("%1: a field holds a number outside 0..65535").arg(path);
    default:
        break;
    }
    return QStringLiteral("%1: failed").arg(path);
}

QString saveFailureText(const SaveOutcome &saved, const QString &path)
{
    return QStringLiteral("cannot write %1: %2").arg(path, saved.reason());
}

QString saveOutcomeText(const ConfigSave &saved, const QString &path)
{
    if (saved.outcome == Outcome::NotRegularFile || saved.outcome == Outcome::WriteFailed)
        return saveFailureText(saved.file, path);
    if (saved.outcome == Outcome::NotANumber)
        return QStringLiteral("cannot write %1: a text box does not hold a number").arg(path);
    return fileOutcomeText(saved.outcome, path);
}

} // namespace rdx::cli
