// Link commands of rdx450-cli: the port list, request frames, and single
// reads and writes through the same transactions the GUI uses.
#include "cli/cliprompt.h"
#include "cli/commands.h"
#include "cli/linksetup.h"
#include "link/controllerlink.h"
#include "link/frames.h"
#include "link/serialports.h"

namespace rdx::cli {
namespace {

const QString kFunction = QStringLiteral("function");
const QString kAddress = QStringLiteral("address");
const QString kValue = QStringLiteral("value");
const QString kCount = QStringLiteral("count");
const QString kCoil = QStringLiteral("coil");

// ---------------------------------------------------------------- ports ----

} // namespace

int runPorts(const CommandLine &cl)
{
    int rc = 0;
    ControllerLink link;
    PortMap map = PortMap::system();
    if (cl.isSet(kPort) && !portOption(cl, map, rc))
        return rc;
    // A device the user named that is not there is said so, not skipped.
    for (const QString &missing : map.missingNamed())
        err() << "rdx450-cli: " << missing << " does not exist" << Qt::endl;
    link.setPortMap(map);
    const QStringList entries = link.scanPorts();
    for (const QString &entry : entries)
        out() << entry << '\n';
    out().flush();
    // An empty list would read as a silent failure.
    if (entries.isEmpty() && map.missingNamed().isEmpty())
        err() << "rdx450-cli: no serial port was found" << Qt::endl;
    return 0;
}

// ---------------------------------------------------------------- frame ----

int runFrame(const CommandLine &cl)
{
    int rc = 0;
    int slave = 1, function = 0, address = 0, value = 0;
    if (!cl.require(kFunction, rc) || !cl.require(kAddress, rc))
        return rc;
    if (!cl.intOption(kSlave, 0, 255, slave) || !cl.intOption(kFunction, 1, 6, function)
        || !cl.intOption(kAddress, 0, 65535, address))
        return 2;
    if (function != 1 && function != 3 && function != 5 && function != 6)
        return usage(QStringLiteral("--function takes 1, 3, 5 or 6"));
    std::optional<QByteArray> frame;
    if (function == 5) {
        // The coil's value bytes are always 00 FF: a --value would not be sent.
        if (!cl.refuse({kValue}, QStringLiteral("--function 5 (it always sends 00 FF)"), rc))
            return rc;
        frame = buildWriteRequest(quint8(slave), 5, qint16(address), 0x00FF);
    } else {
        if (!cl.require(kValue, rc))
            return rc;
        const bool read = function == 1 || function == 3;
        if (!cl.intOption(kValue, read ? -32768 : 0, read ? 32767 : 65535, value))
            return 2;
        frame = read ? buildReadRequest(quint8(slave), quint8(function), qint16(address), value)
                     : buildWriteRequest(quint8(slave), quint8(function), qint16(address), value);
    }
    if (!frame)
        return fail(QStringLiteral("no frame can carry these values"));
    out() << hexBytes(*frame) << '\n';
    out().flush();
    return 0;
}

// ----------------------------------------------------------------- read ----

int runRead(const CommandLine &cl)
{
    int rc = 0;
    int function = 3, address = 0, count = 0;
    if (!cl.require(kAddress, rc) || !cl.require(kCount, rc))
        return rc;
    if (!cl.intOption(kFunction, 1, 3, function) || !cl.intOption(kAddress, 0, 65535, address))
        return 2;
    if (function != 1 && function != 3)
        return usage(QStringLiteral("--function takes 1 or 3"));
    if (!cl.intOption(kCount, 1, function == 3 ? 125 : 2000, count))
        return 2;
    const int expected = function == 3 ? 5 + 2 * count : 5 + (count + 7) / 8;

    ModuleLink m;
    if (!openLink(cl, m, rc))
        return rc;
    ControllerLink &link = m.link;
    const int slave = m.slave;
    link.setResponseBuffer({});
    if (!link.Read(quint8(slave), quint8(function), qint16(address), count, quint8(expected)))
        return fail(QStringLiteral("read failed: %1").arg(linkFailureText(link, expected)));
    const QByteArray &buf = link.responseBuffer();
    if (function == 3) {
        for (int r = 0; r < count; ++r)
            out() << link.responseRegister(r) << '\n';
    } else {
        for (int c = 0; c < count; ++c)
            out() << ((quint8(buf.at(3 + c / 8)) >> (c % 8)) & 1) << '\n';
    }
    out().flush();
    return 0;
}

// ---------------------------------------------------------- write, coil ----

namespace {

// Sends one write (function 6 or 5) on the opened link.
int sendWrite(ModuleLink &m, int function, int address, int value)
{
    if (!m.link.WriteConfig_Value(quint8(m.slave), quint8(function), qint16(address), value)) {
        // The prompt has already said why, on one line.
        if (m.prompt.shown() == 0)
            return fail(QStringLiteral("write failed: %1").arg(linkFailureText(m.link, 8)));
        return 1;
    }
    return 0;
}

} // namespace

int runWrite(const CommandLine &cl)
{
    int rc = 0;
    int address = 0, value = 0;
    if (!cl.require(kAddress, rc) || !cl.require(kValue, rc))
        return rc;
    if (!cl.intOption(kAddress, 0, 65535, address) || !cl.intOption(kValue, 0, 65535, value))
        return 2;
    ModuleLink m;
    if (!openLink(cl, m, rc))
        return rc;
    return sendWrite(m, 6, address, value);
}

int runCoil(const CommandLine &cl)
{
    int rc = 0;
    int coil = 0;
    if (!cl.require(kCoil, rc))
        return rc;
    if (!cl.intOption(kCoil, 0, 65535, coil))
        return 2;
    ModuleLink m;
    if (!openLink(cl, m, rc))
        return rc;
    return sendWrite(m, 5, coil, 0x00FF);
}

} // namespace rdx::cli
