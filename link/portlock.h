#pragma once
// Lock files of serial ports. Before it opens a device, QSerialPort takes a
// lock file "LCK..<name>" in the system's lock folder (/var/lock, /run/lock,
// /tmp, ...) holding the owner's process id. A process killed at the wrong
// moment leaves that file behind, empty or naming a process that is gone,
// and every later open of the device fails as "locked" until the file ages
// out. This finds the lock of a device, says who holds it and removes it
// when its owner is certainly gone.
#include <QString>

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
    QString owner;  // owner's program name, when known
};

// The lock of a device path ("/dev/ttyUSB0" locks as LCK..ttyUSB0; other
// paths with '/' turned into '_'). An empty lock file counts as stale only
// once it is older than freshMs: its owner may be writing it this moment.
PortLockInfo inspectPortLock(const QString &device, int freshMs = 1000);

// Removes a lock that inspectPortLock() found stale; true when it is gone.
bool removeStalePortLock(const PortLockInfo &lock);

// "process 1234 (minicom)", "process 1234", or "an unknown process".
QString describeLockOwner(const PortLockInfo &lock);

} // namespace rdx
