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
// The group that owns the device node ("dialout" for serial ports on Debian),
// "dialout" when the node cannot be examined.
QString deviceGroup(const QString &device);
// The name of the user running the program.
QString currentUserName();

} // namespace rdx
