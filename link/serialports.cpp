#include "link/serialports.h"

#include "link/netaddress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace rdx {

namespace {

// Device groups of the default map, in this order; inside a group the devices
// go by the number at the end of their name (ttyS2 before ttyS10).
const char *const kGroups[] = {"ttyS", "ttyUSB", "ttyACM", "ttyAMA", "rfcomm"};

// True when the kernel says the ttyS node has no UART (type 0, "unknown").
bool noUart(const QString &sysTtyDir, const QString &name)
{
    QFile type(sysTtyDir + QLatin1Char('/') + name + QLatin1String("/type"));
    return type.open(QIODevice::ReadOnly) && type.readAll().trimmed() == "0";
}

QStringList devicesOfGroup(const QDir &dev, const QString &prefix, const QString &sysTtyDir)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    QList<QPair<int, QString>> found;
    const QStringList names
        = dev.entryList({prefix + QLatin1Char('*')}, QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString tail = name.mid(prefix.size());
        if (!digits.match(tail).hasMatch())
            continue;
        if (prefix == QLatin1String("ttyS") && noUart(sysTtyDir, name))
            continue;
        found.append({tail.toInt(), dev.filePath(name)});
    }
    std::sort(found.begin(), found.end());
    QStringList out;
    for (const auto &p : found)
        out.append(p.second);
    return out;
}

} // namespace

QString resolveDeviceName(const QString &name)
{
    if (name.isEmpty())
        return {};
    // A network address is no path; a valid one is held in its canonical
    // form, a wrong one as written (opening it says what is wrong).
    if (looksLikeNetAddress(name)) {
        const std::optional<NetAddress> address = parseNetAddress(name);
        return address ? address->url() : name;
    }
    if (!name.contains(QLatin1Char('/')))
        return QDir::cleanPath(QStringLiteral("/dev/") + name);
    // Clean, but links are kept: the lock of a device goes by the name it
    // was opened under.
    return QDir::cleanPath(QFileInfo(name).absoluteFilePath());
}

PortMap::PortMap(const QStringList &devices) : m_named(devices.size(), false)
{
    m_devices.reserve(devices.size());
    for (const QString &d : devices)
        m_devices.append(resolveDeviceName(d));
}

PortMap PortMap::system()
{
    const QString env = qEnvironmentVariable("RDX450_PORTS");
    if (!env.trimmed().isEmpty())
        return fromList(env);
    return fromDirectory(QStringLiteral("/dev"));
}

PortMap PortMap::fromDirectory(const QString &dir, const QString &sysTtyDir)
{
    const QDir dev(dir);
    QStringList devices;
    for (const char *g : kGroups)
        devices += devicesOfGroup(dev, QString::fromLatin1(g), sysTtyDir);
    return PortMap(devices);
}

PortMap PortMap::fromList(const QString &list)
{
    QStringList devices;
    for (const QString &part : splitDeviceList(list)) {
        const QString d = part.trimmed();
        if (!d.isEmpty())
            devices.append(d);
    }
    PortMap map(devices);
    map.m_named.fill(true);
    return map;
}

QStringList splitDeviceList(const QString &list)
{
    // A network address keeps its ':' before the port: from "tcp://" on, an
    // item runs to the ',' or ':' that follows the port's digits (or the
    // bracketed IPv6 host and its port).
    static const QRegularExpression item(QStringLiteral(
        "\\s*(?:([A-Za-z][A-Za-z0-9+.-]*://(?:\\[[^\\]]*\\]|[^:,\\[]*)(?::[^:,]*)?)|([^:,]*))\\s*(?:[:,]|$)"));
    QStringList out;
    qsizetype at = 0;
    while (at < list.size()) {
        const QRegularExpressionMatch m
            = item.match(list, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch() || m.capturedLength() == 0)
            break;
        out.append(m.hasCaptured(1) ? m.captured(1) : m.captured(2));
        at += m.capturedLength();
    }
    return out;
}

PortMap PortMap::single(const QString &device)
{
    PortMap map(QStringList{device});
    map.m_named.fill(true);
    return map;
}

PortMap PortMap::withFirst(const QString &device, const PortMap &others)
{
    PortMap map = single(device);
    for (int i = 0; i < others.m_devices.size(); ++i) {
        if (others.m_devices.at(i) == map.m_devices.constFirst())
            continue;
        map.m_devices.append(others.m_devices.at(i));
        map.m_named.append(others.m_named.value(i));
    }
    return map;
}

PortMap PortMap::withDevice(const QString &device) const
{
    if (numberOf(device) > 0)
        return *this;
    PortMap map = *this;
    map.m_devices.append(resolveDeviceName(device));
    map.m_named.resize(map.m_devices.size() - 1, false);
    map.m_named.append(true);
    return map;
}

int PortMap::numberOf(const QString &device) const
{
    const QString resolved = resolveDeviceName(device);
    const qsizetype at = resolved.isEmpty() ? -1 : m_devices.indexOf(resolved);
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}

bool PortMap::isNamed(int n) const { return n >= 1 && n <= m_named.size() && m_named.at(n - 1); }

QStringList PortMap::missingNamed() const
{
    QStringList out;
    for (int i = 0; i < m_devices.size(); ++i)
        if (m_named.value(i) && !looksLikeNetAddress(m_devices.at(i)) && !QFileInfo::exists(m_devices.at(i)))
            out.append(m_devices.at(i));
    return out;
}

QString PortMap::device(int n) const
{
    if (n < 1 || n > m_devices.size())
        return {};
    return m_devices.at(n - 1);
}

QString PortMap::entryName(int n) const
{
    const QString com = QStringLiteral("COM%1").arg(n);
    const QString dev = device(n);
    if (dev.isEmpty())
        return com;
    if (looksLikeNetAddress(dev))
        return QStringLiteral("%1 (%2)").arg(com, dev);
    // Below /dev the path says what the device is ("ttyUSB0", "pts/4");
    // elsewhere (a link made for the simulator, say) the file name does.
    const QString name = dev.startsWith(QLatin1String("/dev/")) ? dev.mid(5) : QFileInfo(dev).fileName();
    if (name == com)
        return com;
    return QStringLiteral("%1 (%2)").arg(com, name);
}

int portNumberFromText(const QString &text)
{
    const int at = text.indexOf(QLatin1String("COM"));
    if (at < 0)
        return 0;
    int i = at + 3;
    qint64 n = 0;
    int digits = 0;
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        n = n * 10 + (text.at(i).unicode() - '0');
        if (n > 1000000)
            return 0;
        ++i;
        ++digits;
    }
    return digits ? static_cast<int>(n) : 0;
}

} // namespace rdx
