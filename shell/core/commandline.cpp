#include "shell/core/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

// The installation's folders of the passwords (shell/datafolder.h).
#ifdef RDX450_INSTALL_STATEDIR
#define RDX450_MACHINE_STATEDIR RDX450_INSTALL_STATEDIR
#define RDX450_MACHINE_CONFDIR RDX450_INSTALL_CONFDIR
#else
#define RDX450_MACHINE_STATEDIR "/var/lib/rdx450"
#define RDX450_MACHINE_CONFDIR "/etc/rdx450"
#endif

namespace rdx {

ShellOptions parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("RDX450 configuration and supervision tool"));
    p.addHelpOption();
    p.addVersionOption();
    const QCommandLineOption port(QStringLiteral("port"),
        QStringLiteral("Serial device to offer as COM1 (a name without '/' is in /dev)."), QStringLiteral("DEVICE"));
    const QCommandLineOption simulate(
        QStringLiteral("simulate"), QStringLiteral("Start the built-in module simulator and offer it as COM1."));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
        QStringLiteral("Folder of pw.dat, masters.dat and ST6UNST.LOG (default: $RDX450_DATA_DIR; "
                       "installed: pw.dat in " RDX450_MACHINE_STATEDIR ", masters.dat in " RDX450_MACHINE_CONFDIR
                       "; else the program's folder when writable, or the per-user data folder)."),
        QStringLiteral("DIR"));
    const QCommandLineOption lang(
        QStringLiteral("lang"), QStringLiteral("Language preselected at login: en or zh."), QStringLiteral("LANG"));
    const QCommandLineOption setMaster(QStringLiteral("set-master"),
        QStringLiteral("Set master password 1 or 2 (asked twice on the terminal; "
                       "empty restores the built-in one) in masters.dat and exit "
                       "(installed: sudo, for " RDX450_MACHINE_CONFDIR ")."),
        QStringLiteral("N"));
    p.addOptions({port, simulate, dataDir, lang, setMaster});
    p.process(arguments);

    ShellOptions o;
    o.port = p.value(port);
    o.simulate = p.isSet(simulate);
    o.dataDir = p.value(dataDir);
    if (p.isSet(lang)) {
        o.lang = p.value(lang).toLower();
        if (o.lang != QLatin1String("en") && o.lang != QLatin1String("zh")) {
            o.ok = false;
            o.error = QStringLiteral("--lang takes en or zh");
        }
    }
    if (p.isSet(setMaster)) {
        const QString v = p.value(setMaster);
        if (v == QLatin1String("1") || v == QLatin1String("2")) {
            o.setMaster = v.toInt();
        } else {
            o.ok = false;
            o.error = QStringLiteral("--set-master takes 1 or 2");
        }
    }
    if (o.simulate && !o.port.isEmpty()) {
        o.ok = false;
        o.error = QStringLiteral("--port and --simulate exclude each other");
    }
    if (!p.positionalArguments().isEmpty()) {
        o.ok = false;
        o.error = QStringLiteral("unexpected argument: %1").arg(p.positionalArguments().first());
    }
    return o;
}

PortMap portDevices(const QString &portOption, const PortMap &systemPorts)
{
    if (portOption.isEmpty())
        return systemPorts;
    return PortMap::withFirst(portOption, systemPorts);
}

} // namespace rdx
