#pragma once
// Telling a serial device the user may not open apart from one another
// program holds. QSerialPort reports both as PermissionError; the remedy
// differs (join the device's group versus close the other program), so the
// link asks the file system which of the two it was.
#include <QString>

namespace rdx {

// True when the calling user lacks read or write permission on the device
// node (never for root, who may open anything).
bool deviceAccessDenied(const QString &device);
// Who may use a device node, as the file system says (stat, following links).
struct DeviceOwnership {
    bool known = false;       // false: the node could not be examined
    QString group;            // the owning group's name; its number when it has none
    bool groupMayUse = false; // the group may read and write the node
    bool rootGroup = false;   // the group is root's (gid 0): no user should join it
};
DeviceOwnership deviceOwnership(const QString &device);
// The name of the user running the program.
QString currentUserName();

} // namespace rdx
