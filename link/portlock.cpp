#include "link/portlock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <signal.h>

namespace rdx {

namespace {

// The folders where serial locks live, in the order QSerialPort tries them.
const char *const kLockFolders[] = {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", "/tmp",
    "/var/tmp", "/var/lock/lockdev", "/run/lock"};

QString lockName(const QString &device)
{
    QString name = device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("LCK..") + name;
}

bool processAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

QString processName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(comm.read(256)).trimmed();
}

} // namespace

PortLockInfo inspectPortLock(const QString &device, int freshMs)
{
    PortLockInfo info;
    const QString name = lockName(device);
    for (const char *folder : kLockFolders) {
        const QString candidate = QString::fromLatin1(folder) + QLatin1Char('/') + name;
        if (QFileInfo(candidate).isFile()) {
            info.path = candidate;
            break;
        }
    }
    if (info.path.isEmpty())
        return info;

    // Two layouts are in use: QLockFile's "pid\napp\nhost\n" and the UUCP
    // style of other serial programs, the pid as ten padded digits.
    QFile f(info.path);
    QByteArray text;
    if (f.open(QIODevice::ReadOnly))
        text = f.read(4096);
    const QList<QByteArray> lines = text.split('\n');
    bool ok = false;
    info.pid = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok)
        info.pid = 0;
    const QString app = QString::fromUtf8(lines.value(1).trimmed());
    const QString host = QString::fromUtf8(lines.value(2).trimmed());

    if (text.trimmed().isEmpty()) {
        // The owner died between creating the file and writing its id.
        const qint64 age = QFileInfo(info.path).lastModified().msecsTo(QDateTime::currentDateTime());
        info.state = age > freshMs ? PortLockInfo::State::Stale : PortLockInfo::State::Held;
        return info;
    }
    // A lock taken on another machine (a shared /tmp) cannot be checked here.
    const bool here = host.isEmpty() || host == QSysInfo::machineHostName();
    if (info.pid > 0 && here && !processAlive(info.pid)) {
        info.state = PortLockInfo::State::Stale;
        return info;
    }
    info.state = PortLockInfo::State::Held;
    info.owner = info.pid > 0 && here ? processName(info.pid) : QString();
    if (info.owner.isEmpty())
        info.owner = app;
    return info;
}

bool removeStalePortLock(const PortLockInfo &lock)
{
    if (lock.state != PortLockInfo::State::Stale || lock.path.isEmpty())
        return false;
    return QFile::remove(lock.path) || !QFileInfo::exists(lock.path);
}

QString describeLockOwner(const PortLockInfo &lock)
{
    if (lock.pid <= 0)
        return QStringLiteral("an unknown process");
    if (lock.owner.isEmpty())
        return QStringLiteral("process %1").arg(lock.pid);
    return QStringLiteral("process %1 (%2)").arg(lock.pid).arg(lock.owner);
}

} // namespace rdx
