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

const QString kRetries = QStringLiteral("retries");
const QString kFunction = QStringLiteral("function");
const QString kAddress = QStringLiteral("address");
const QString kValue = QStringLiteral("value");
const QString kCount = QStringLiteral("count");
const QString kCoil = QStringLiteral("coil");

// Parses the command line with the command's own options; false when the
// command should stop (exitCode set).
bool parseWith(QCommandLineParser &p, const QStringList &args, const QList<QCommandLineOption> &own, int &exitCode)
{
    addCommonOptions(p);
    for (const QCommandLineOption &o : own)
        p.addOption(o);
    if (!parse(p, args, exitCode))
        return false;
    if (p.positionalArguments().size() > 1) {
        exitCode = usage(QStringLiteral("unexpected argument '%1'").arg(p.positionalArguments().at(1)));
        return false;
    }
    return true;
}

bool requireOption(const QCommandLineParser &p, const QString &name, int &exitCode)
{
    if (p.isSet(name))
        return true;
    exitCode = usage(QStringLiteral("--%1 is required").arg(name));
    return false;
}

// ---------------------------------------------------------------- ports ----

int cmdPorts(const QStringList &args)
{
    QCommandLineParser p;
    int rc = 0;
    if (!parseWith(p, args, {}, rc))
        return rc;
    ControllerLink link;
    PortMap map = PortMap::system();
    if (p.isSet(kPort) && !portOption(p, map, rc))
        return rc;
    // A device the user named that is not there is said so, not skipped.
    for (const QString &missing : map.missingNamed())
        err() << "rdx450-cli: " << missing << " does not exist" << Qt::endl;
    link.setPortMap(map);
    for (const QString &entry : link.scanPorts())
        out() << entry << '\n';
    out().flush();
    return 0;
}

// ---------------------------------------------------------------- frame ----

int cmdFrame(const QStringList &args)
{
    QCommandLineParser p;
    int rc = 0;
    if (!parseWith(p, args,
            {{kFunction, QStringLiteral("Function code: 1, 3, 5 or 6."), QStringLiteral("F")},
                {kAddress, QStringLiteral("Register or coil number."), QStringLiteral("A")},
                {kValue, QStringLiteral("Count (functions 1, 3) or value (6); function 5 always sends 00FF."),
                    QStringLiteral("V")}},
            rc))
        return rc;
    int slave = 1, function = 0, address = 0, value = 0;
    if (!requireOption(p, kFunction, rc) || !requireOption(p, kAddress, rc))
        return rc;
    if (!intOption(p, kSlave, 0, 255, slave) || !intOption(p, kFunction, 1, 6, function)
        || !intOption(p, kAddress, 0, 65535, address))
        return 2;
    if (function != 1 && function != 3 && function != 5 && function != 6)
        return usage(QStringLiteral("--function takes 1, 3, 5 or 6"));
    std::optional<QByteArray> frame;
    if (function == 5) {
        frame = buildWriteRequest(quint8(slave), 5, qint16(address), 0x00FF);
    } else {
        if (!requireOption(p, kValue, rc))
            return rc;
        const bool read = function == 1 || function == 3;
        if (!intOption(p, kValue, read ? -32768 : 0, read ? 32767 : 65535, value))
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

int cmdRead(const QStringList &args)
{
    QCommandLineParser p;
    int rc = 0;
    if (!parseWith(p, args,
            {{kFunction, QStringLiteral("3 (registers, default) or 1 (coils)."), QStringLiteral("F"),
                 QStringLiteral("3")},
                {kAddress, QStringLiteral("First register or coil."), QStringLiteral("A")},
                {kCount, QStringLiteral("Number of registers (1..125) or coils (1..2000)."), QStringLiteral("C")}},
            rc))
        return rc;
    int slave = 1, function = 3, address = 0, count = 0;
    if (!requireOption(p, kAddress, rc) || !requireOption(p, kCount, rc))
        return rc;
    if (!intOption(p, kSlave, 0, 255, slave) || !intOption(p, kFunction, 1, 3, function)
        || !intOption(p, kAddress, 0, 65535, address))
        return 2;
    if (function != 1 && function != 3)
        return usage(QStringLiteral("--function takes 1 or 3"));
    if (!intOption(p, kCount, 1, function == 3 ? 125 : 2000, count))
        return 2;
    const int expected = function == 3 ? 5 + 2 * count : 5 + (count + 7) / 8;

    ControllerLink link;
    if (!openLink(p, link, rc))
        return rc;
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

int runWrite(ControllerLink &link, const QCommandLineParser &p, int slave, int function, int address, int value)
{
    int retries = 0;
    if (!intOption(p, kRetries, 0, 1000, retries))
        return 2;
    CliPrompt prompt(retries);
    link.setPrompt(&prompt);
    if (!link.WriteConfig_Value(quint8(slave), quint8(function), qint16(address), value)) {
        // The prompt has already said why, on one line.
        if (prompt.shown() == 0)
            return fail(QStringLiteral("write failed: %1").arg(linkFailureText(link, 8)));
        return 1;
    }
    return 0;
}

int cmdWrite(const QStringList &args)
{
    QCommandLineParser p;
    int rc = 0;
    if (!parseWith(p, args,
            {{kAddress, QStringLiteral("Register to preset."), QStringLiteral("A")},
                {kValue, QStringLiteral("Value 0..65535."), QStringLiteral("V")}},
            rc))
        return rc;
    int slave = 0, address = 0, value = 0;
    if (!requireOption(p, kAddress, rc) || !requireOption(p, kValue, rc))
        return rc;
    if (!intOption(p, kSlave, 0, 255, slave) || !intOption(p, kAddress, 0, 65535, address)
        || !intOption(p, kValue, 0, 65535, value))
        return 2;
    ControllerLink link;
    if (!openLink(p, link, rc))
        return rc;
    return runWrite(link, p, slave, 6, address, value);
}

int cmdCoil(const QStringList &args)
{
    QCommandLineParser p;
    int rc = 0;
    if (!parseWith(p, args,
            {{kCoil, QStringLiteral("Coil to force (0 Start, 1 Stop, 2 Test, 3 Auto, 4 Manual)."),
                QStringLiteral("C")}},
            rc))
        return rc;
    int slave = 1, coil = 0;
    if (!requireOption(p, kCoil, rc))
        return rc;
    if (!intOption(p, kSlave, 0, 255, slave) || !intOption(p, kCoil, 0, 65535, coil))
        return 2;
    ControllerLink link;
    if (!openLink(p, link, rc))
        return rc;
    return runWrite(link, p, slave, 5, coil, 0x00FF);
}

Registrar regPorts({"ports", "List the serial ports (COM1..COM16) that exist.", cmdPorts});
Registrar regFrame({"frame", "Print the 8 request bytes of a frame; sends nothing.", cmdFrame});
Registrar regRead({"read", "Read registers (function 3) or coils (function 1).", cmdRead});
Registrar regWrite({"write", "Preset one register (function 6, slave 0 by default).", cmdWrite});
Registrar regCoil({"coil", "Force one coil (function 5, value 00FF).", cmdCoil});

} // namespace
} // namespace rdx::cli
