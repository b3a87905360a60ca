#pragma once
// Lock files of serial ports. Programs that open a serial device first
// create a lock file "LCK..<name>" in a lock folder (/var/lock, /run/lock,
// or wherever the serial library finds one it may write: /tmp, ...) holding
// their process id. Four layouts are in use:
//   - UUCP ASCII: the pid as ten padded digits and a newline ("%10d\n");
//   - UUCP binary: the pid as a 4-byte integer of the machine's byte order;
//   - minicom: "pid program user" on one line;
//   - QLockFile (QSerialPort, this tool): "pid\nprogram\nhost\n...".
// The name is the device's base name for devices of /dev (LCK..ttyUSB0), or
// the path with '/' turned into '_' as Qt writes it (/dev/pts/4 as
// LCK..pts_4, /tmp/sim as LCK.._tmp_sim); a device reached through a link is
// locked under its target's names as well.
//
// The serial library, when it meets a lock whose text lacks its own program
// line, takes it for stale and deletes it even while its process lives. So
// the link reads the locks of a device itself before the library touches the
// port: a lock whose process runs (or cannot be checked) keeps the port shut
// and names its owner; one whose process is gone (kill(pid, 0) fails with
// ESRCH) is removed. A process killed between creating its lock and writing
// its id leaves an empty file, which counts as stale once it is no longer
// fresh.
#include <QList>
#include <QString>
#include <QStringList>

namespace rdx {

struct PortLockInfo {
    enum class State {
        None, // no lock file
        Held, // a running process owns it (or it cannot be told)
        Stale // empty and not fresh, or its process is gone
    };
    State state = State::None;
    QString path;   // the lock file, when there is one
    qint64 pid = 0; // owner's process id, 0 when unknown
    QString owner;  // owner's program name (/proc/PID/comm, else the lock's text)
};

// The lock files that would stand for device (a resolved path), in every
// lock folder, whether they exist or not.
QStringList portLockPaths(const QString &device);

// Reads one lock file. An empty one counts as stale only once it is older
// than freshMs: its owner may be writing it this moment.
PortLockInfo readPortLock(const QString &lockPath, int freshMs = 1000);

// The locks of device that exist, in the order of portLockPaths().
QList<PortLockInfo> inspectPortLocks(const QString &device, int freshMs = 1000);
// The first held lock of device; else the first stale one; else State::None.
PortLockInfo inspectPortLock(const QString &device, int freshMs = 1000);

// Removes a lock that was found stale; true when it is gone.
[[nodiscard("a lock that stays keeps the port shut")]] bool removeStalePortLock(const PortLockInfo &lock);

// "process 1234 (minicom)", "process 1234", or "an unknown process".
QString describeLockOwner(const PortLockInfo &lock);

} // namespace rdx
