/*
 * Turns the argument list into a ShellOptions value without starting the GUI, tells whether a
 * window can be opened, and chooses the devices behind COM1..COM16. parseCommandLine returns early
 * for a parse error, --help or --version. Otherwise it checks each value in turn. Each failed
 * check overwrites error, so the last problem found is the one reported, and ok stays false. The
 * help text comes from a second parser whose --data-dir description names the folders
 * dataPlacesToBe() would choose; that needs the application object. The other two functions depend
 * only on their arguments.
 */
#include "shell/core/commandline.h"

#include "shell/core/datafolder.h"

#include "link/controllerlink.h"
#include "link/netaddress.h"

#include <QCommandLineParser>
#include <QCoreApplication>

// The installation's folders of the passwords (shell/datafolder.h).
#ifdef RDX450_INSTALL_STATEDIR
#define RDX450_MACHINE_STATEDIR RDX450_INSTALL_STATEDIR
#define RDX450_MACHINE_CONFDIR RDX450_INSTALL_CONFDIR
#else
// Used when the build gives no installation layout; these paths appear only in help texts.
#define RDX450_MACHINE_STATEDIR "/var/lib/rdx450"
#define RDX450_MACHINE_CONFDIR "/etc/rdx450"
#endif

namespace rdx {

namespace {

// The help of --data-dir names the folders this very program uses without
// it: for the installed program the machine's, for a build its own folder.
QString dataDirHelp()
{
    // dataPlacesToBe() creates no folder, so printing the help leaves the disk as it was.
    const DataPlaces places = dataPlacesToBe();
    // The two folders differ only for the machine-wide places, for example pw.dat in the state
    // folder and masters.dat in the configuration folder.
    const QString now = places.folder == places.mastersFolder
        ? QStringLiteral("all in %1").arg(places.folder)
        : QStringLiteral("pw.dat and ST6UNST.LOG in %1, masters.dat in %2").arg(places.folder, places.mastersFolder);
    return QStringLiteral("Folder of pw.dat, masters.dat and ST6UNST.LOG. Without it $RDX450_DATA_DIR when set, "
                          "else for the installed program pw.dat in " RDX450_MACHINE_STATEDIR
                          " and masters.dat in " RDX450_MACHINE_CONFDIR
                          ", for another the program's folder when writable or the per-user data folder; "
                          "this program now: %1.")
        .arg(now);
}

} // namespace

ShellOptions parseCommandLine(const QStringList &arguments)
{
    const QString description = QStringLiteral("RDX450 configuration and supervision tool");
    QCommandLineParser p;
    p.setApplicationDescription(description);
    const QCommandLineOption help(
        QStringList{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("List the options and exit."));
    const QCommandLineOption version(
        QStringList{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Print the version and exit."));
    const QCommandLineOption port(QStringLiteral("port"),
        QStringLiteral("Serial device to offer as COM1 (a name without '/' is in /dev), or tcp://HOST:PORT: a serial "
                       "device server in its raw TCP (transparent) mode."),
        QStringLiteral("DEVICE"));
    const QCommandLineOption netAllowance(QStringLiteral("net-allowance"),
        QStringLiteral("Milliseconds added to the time-outs (1000 ms read, 400 ms write) over tcp:// only "
                       "(default %1).")
            .arg(ControllerLink::DefaultNetworkAllowanceMs),
        QStringLiteral("MS"));
    const QCommandLineOption simulate(
        QStringLiteral("simulate"), QStringLiteral("Start the built-in module simulator and offer it as COM1."));
    // Described for the help only: naming the folders looks at the disk.
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption lang(
        QStringLiteral("lang"), QStringLiteral("Language preselected at login: en or zh."), QStringLiteral("LANG"));
    const QCommandLineOption setMaster(QStringLiteral("set-master"),
        QStringLiteral("Set master password 1 or 2 (asked twice on the terminal; "
                       "empty restores the built-in one) in masters.dat and exit "
                       "(installed: sudo, for " RDX450_MACHINE_CONFDIR ")."),
        QStringLiteral("N"));
    p.addOptions({port, netAllowance, simulate, dataDir, lang, setMaster, help, version});

    ShellOptions o;
    // Not process(): it exits 1 on an unknown option, where a usage error is 2.
    if (!p.parse(arguments)) {
        o.ok = false;
        o.error = p.errorText() + QStringLiteral(" (see rdx450 --help)");
        return o;
    }
    if (p.isSet(help)) {
        o.action = ShellOptions::Action::PrintHelp;
        // The text needs the application object (the folders are found from
        // the program's path); a caller without one only learns the action
        // and parses again once it has made one.
        if (!QCoreApplication::instance())
            return o;
        QCommandLineOption describedDataDir = dataDir;
        describedDataDir.setDescription(dataDirHelp());
        QCommandLineParser described;
        described.setApplicationDescription(description);
        // Uses the same options in the same order as the first parser, so the help lists exactly
        // what is parsed.
        described.addOptions({port, netAllowance, simulate, describedDataDir, lang, setMaster, help, version});
        // Qt's usage line names the program by the path it was started with.
        const QString help = described.helpText();
        // Qt's first help line names the program by its start path; everything up to the first
        // newline is replaced with a fixed usage line.
        o.text = QStringLiteral("Usage: rdx450 [options]") + help.mid(help.indexOf(QLatin1Char('\n')));
        return o;
    }
    if (p.isSet(version)) {
        o.action = ShellOptions::Action::PrintVersion;
        o.text = QStringLiteral("%1 %2\n").arg(
            QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
        return o;
    }
    o.port = p.value(port);
    // Set even for a serial port, where the time-outs ignore it.
    o.netAllowanceMs = ControllerLink::DefaultNetworkAllowanceMs;
    // Only the trimmed text is tested and parsed; on success the port becomes the address's
    // normalised url, and a serial device name is kept as typed.
    if (looksLikeNetAddress(o.port.trimmed())) {
        QString why;
        if (const auto address = parseNetAddress(o.port.trimmed(), &why)) {
            o.port = address->url();
        } else {
            o.ok = false;
            o.error = QStringLiteral("--port %1: %2").arg(o.port, why);
        }
    }
    if (p.isSet(netAllowance)) {
        bool number = false;
        const int ms = p.value(netAllowance).toInt(&number);
        // "abc" fails the number test and "-5" or "70000" the range; each leaves the default and
        // sets the error.
        if (number && ms >= 0 && ms <= 60000) {
            o.netAllowanceMs = ms;
        } else {
            o.ok = false;
            o.error = QStringLiteral("--net-allowance takes a whole number from 0 to 60000");
        }
    }
    o.simulate = p.isSet(simulate);
    o.dataDir = p.value(dataDir);
    if (p.isSet(lang)) {
        // Lower-cased first, so "ZH" is accepted and stored as "zh".
        o.lang = p.value(lang).toLower();
        if (o.lang != QLatin1String("en") && o.lang != QLatin1String("zh")) {
            o.ok = false;
            o.error = QStringLiteral("--lang takes en or zh");
        }
    }
    if (p.isSet(setMaster)) {
        const QString v = p.value(setMaster);
        // Matched as exact text, so "01" or " 2" is refused.
        if (v == QLatin1String("1") || v == QLatin1String("2")) {
            o.setMaster = v.toInt();
        } else {
            o.ok = false;
            o.error = QStringLiteral("--set-master takes 1 or 2");
        }
    }
    // Checked after the port was normalised; an empty port means --port was not given.
    if (o.simulate && !o.port.isEmpty()) {
        o.ok = false;
        o.error = QStringLiteral("--port and --simulate exclude each other");
    }
    // No positional arguments are declared, so any leftover is an error; only the first is named.
    if (!p.positionalArguments().isEmpty()) {
        o.ok = false;
        o.error = QStringLiteral("unexpected argument: %1").arg(p.positionalArguments().first());
    }
    return o;
}

QString missingDisplayReason(const QString &qpaPlatform, const QString &display, const QString &waylandDisplay)
{
    const bool x11 = !display.isEmpty();
    const bool wayland = !waylandDisplay.isEmpty();
    // Without QT_QPA_PLATFORM, either DISPLAY or WAYLAND_DISPLAY is enough.
    if (qpaPlatform.trimmed().isEmpty()) {
        if (x11 || wayland)
            return {};
        return QStringLiteral("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                              "rdx450-cli works without one");
    }
    // Qt takes the first platform of the list that starts.
    const QStringList platforms = qpaPlatform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &entry : platforms) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        // "xcb:opt" needs DISPLAY, "wayland-egl" needs WAYLAND_DISPLAY, and any other name counts
        // as startable. For "wayland;xcb" with only DISPLAY set, the first entry fails and the
        // second returns empty.
        if (name == QLatin1String("xcb") ? x11 : name.startsWith(QLatin1String("wayland")) ? wayland : true)
            return {};
    }
    return QStringLiteral("no display for QT_QPA_PLATFORM=%1 (DISPLAY or WAYLAND_DISPLAY is not set); "
                          "rdx450-cli works without one")
        .arg(qpaPlatform);
}

PortMap portDevices(const QString &portOption, const PortMap &systemPorts)
{
    if (portOption.isEmpty())
        return systemPorts;
    // With no --port, the machine's own map is used unchanged.
    return PortMap::withFirst(portOption, systemPorts);
}

} // namespace rdx
