#include "link/portlock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <cstring>
#include <signal.h>

namespace rdx {

namespace {

// The usual lock folders first, then the others QSerialPort may choose (the
// first of its list that this user may write), which is where the tool's own
// locks go.
const char *const kLockFolders[] = {"/var/lock", "/run/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp",
    "/tmp", "/var/tmp", "/var/lock/lockdev"};

// The existing lock folders, each once (/var/lock is mostly a link to
// /run/lock).
QStringList lockFolders()
{
    QStringList folders, seen;
    for (const char *f : kLockFolders) {
        const QString folder = QString::fromLatin1(f);
        const QString real = QFileInfo(folder).canonicalFilePath();
        if (real.isEmpty() || seen.contains(real))
            continue;
        seen.append(real);
        folders.append(folder);
    }
    return folders;
}

void addNames(const QString &device, QStringList &names)
{
    const bool inDev = device.startsWith(QLatin1String("/dev/"));
    QString qtName = inDev ? device.mid(5) : device;
    qtName.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const QString &name : {qtName, inDev ? QFileInfo(device).fileName() : QString()}) {
        const QString lock = QStringLiteral("LCK..") + name;
        if (!name.isEmpty() && !names.contains(lock))
            names.append(lock);
    }
}

bool processGone(qint64 pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

QString processName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(comm.read(256)).trimmed();
}

// A UUCP binary lock: exactly the 4 bytes of an int. A pid below 2^24 has a
// zero byte, so it never reads as the text of a pid.
bool binaryLock(const QByteArray &text)
{
    if (text.size() != 4)
        return false;
    for (const char c : text)
        if (!std::strchr("0123456789 \t\r\n", c) || c == '\0')
            return true;
    return false;
}

} // namespace

QStringList portLockPaths(const QString &device)
{
    QStringList names;
    addNames(device, names);
    const QFileInfo info(device);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            addNames(target, names);
    }
    QStringList paths;
    for (const QString &folder : lockFolders())
        for (const QString &name : names)
            paths.append(folder + QLatin1Char('/') + name);
    return paths;
}

PortLockInfo readPortLock(const QString &lockPath, int freshMs)
{
    PortLockInfo info;
    info.path = lockPath;
    info.state = PortLockInfo::State::Held;
    QFile f(lockPath);
    if (!f.open(QIODevice::ReadOnly))
        return info; // cannot be told: the port stays shut
    const QByteArray text = f.read(4096);

    QString host;
    if (binaryLock(text)) {
        qint32 pid = 0;
        std::memcpy(&pid, text.constData(), sizeof pid);
        info.pid = pid;
    } else if (text.trimmed().isEmpty()) {
        // The owner died between creating the file and writing its id.
        const qint64 age = QFileInfo(lockPath).lastModified().msecsTo(QDateTime::currentDateTime());
        if (age > freshMs)
            info.state = PortLockInfo::State::Stale;
        return info;
    } else {
        const QList<QByteArray> lines = text.split('\n');
        const QList<QByteArray> first = lines.value(0).simplified().split(' ');
        bool ok = false;
        info.pid = first.value(0).toLongLong(&ok);
        if (!ok)
            info.pid = 0;
        if (first.size() > 1) {
            info.owner = QString::fromLocal8Bit(first.at(1)); // minicom: "pid program user"
        } else {
            info.owner = QString::fromUtf8(lines.value(1).trimmed()); // QLockFile: program, host
            host = QString::fromUtf8(lines.value(2).trimmed());
        }
    }
    if (info.pid <= 0 || info.pid > INT_MAX) {
        info.pid = 0; // no process id in it: nothing says the owner is gone
        return info;
    }
    // A lock taken on another machine (a shared folder) cannot be checked here.
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return info;
    if (processGone(info.pid)) {
        info.state = PortLockInfo::State::Stale;
        return info;
    }
    const QString running = processName(info.pid);
    if (!running.isEmpty())
        info.owner = running;
    return info;
}

QList<PortLockInfo> inspectPortLocks(const QString &device, int freshMs)
{
    QList<PortLockInfo> locks;
    for (const QString &path : portLockPaths(device)) {
        const QFileInfo file(path);
        if (file.exists() || file.isSymLink())
            locks.append(readPortLock(path, freshMs));
    }
    return locks;
}

PortLockInfo inspectPortLock(const QString &device, int freshMs)
{
    const QList<PortLockInfo> locks = inspectPortLocks(device, freshMs);
    for (const PortLockInfo &lock : locks)
        if (lock.state == PortLockInfo::State::Held)
            return lock;
    return locks.isEmpty() ? PortLockInfo{} : locks.constFirst();
}

bool removeStalePortLock(const PortLockInfo &lock)
{
    if (lock.state != PortLockInfo::State::Stale || lock.path.isEmpty())
        return false;
    return QFile::remove(lock.path) || !QFileInfo(lock.path).exists();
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
