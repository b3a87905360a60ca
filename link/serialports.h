#pragma once
// Port numbers and devices. The tool offers ports as "COM1".."COM16". On a
// machine whose serial devices are not called COMn the numbers map to device
// paths: by default the machine's serial devices in a stable order
// (/dev/ttyS*, /dev/ttyUSB*, /dev/ttyACM*, /dev/ttyAMA*, /dev/rfcomm*, each
// group in numeric order), or an explicit list given by the RDX450_PORTS
// environment variable (device paths separated by ':' or ','), where the
// first device is COM1. A --port option names one device, taken whole (the
// /dev/serial/by-path names contain ':').
//
// A device name resolves once, to the one path that is both checked and
// opened, as serial tools read it: a name without '/' is a device of /dev
// ("ttyUSB0" is /dev/ttyUSB0), a name with '/' is that path, taken from the
// current folder when relative ("./sim", "links/sim"). Every device in a map
// is held resolved (absolute and clean), so nothing later (the serial
// library included) reads the name another way.
//
// A device may also be a network address, "tcp://HOST:PORT" (netaddress.h):
// a serial device server reached over TCP. It is held in its canonical form,
// never resolved as a path, is always listed by the scan (connecting is for
// the selection), and in RDX450_PORTS keeps the ':' before its port
// ("tcp://10.0.0.5:4001:/dev/ttyUSB0" is two devices).
//
// Devices the user named (the list of RDX450_PORTS, a --port device) are
// "named": the port scan lists them even when they cannot be opened, marked
// unavailable, so that a mistyped device is seen as missing instead of the
// next port quietly taking its place.
#include <QString>
#include <QStringList>

namespace rdx {

class PortMap {
public:
    PortMap() = default;
    // Devices found on the machine (none of them named), each resolved.
    explicit PortMap(const QStringList &devices);

    // The default map of this machine, or the RDX450_PORTS override.
    static PortMap system();
    // The default map over the device nodes found in dir (normally /dev).
    // A ttyS node whose UART type in sysTtyDir (normally /sys/class/tty)
    // reads 0 has no hardware behind it and is left out: a PC kernel creates
    // 32 such nodes, which would otherwise take every number up to COM16.
    static PortMap fromDirectory(const QString &dir, const QString &sysTtyDir = QStringLiteral("/sys/class/tty"));
    // A map from an explicit list ("a:b", "a,b"); every device is named.
    static PortMap fromList(const QString &list);
    // One named device, the whole text (no splitting), as COM1.
    static PortMap single(const QString &device);
    // device (named) as COM1, then the devices of others except device.
    static PortMap withFirst(const QString &device, const PortMap &others);

    // This map with device (named) added after the others, unless it is in
    // the map already.
    PortMap withDevice(const QString &device) const;
    // The number of device's port (resolved as the map holds it), 0 if none.
    int numberOf(const QString &device) const;

    // Whether port n's device was named by the user.
    bool isNamed(int n) const;
    // The named devices that do not exist.
    QStringList missingNamed() const;

    // Device of port number n (1-based), empty when the number has none.
    QString device(int n) const;
    const QStringList &devices() const { return m_devices; }

    // The list entry of port n: "COM3", or "COM1 (ttyUSB0)" when the device
    // is not itself called COMn ("COM2 (pts/4)" for /dev/pts/4).
    QString entryName(int n) const;

private:
    QStringList m_devices;
    QList<bool> m_named;
};

// The items of a device list (RDX450_PORTS): separated by ':' or ',', a
// network address taken whole; blanks around an item kept.
QStringList splitDeviceList(const QString &list);

// The path a device name stands for (see above); empty for an empty name.
QString resolveDeviceName(const QString &name);

// The number in a port entry: the digits that follow "COM"; 0 when none.
int portNumberFromText(const QString &text);

} // namespace rdx
