#include "shell/core/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace rdx {

ShellOptions parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("RDX450 configuration and supervision tool"));
    p.addHelpOption();
    p.addVersionOption();
    const QCommandLineOption port(
        QStringLiteral("port"), QStringLiteral("Serial device to offer as COM1."), QStringLiteral("DEVICE"));
    const QCommandLineOption simulate(
        QStringLiteral("simulate"), QStringLiteral("Start the built-in module simulator and offer it as COM1."));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
        QStringLiteral("Folder of pw.dat (default: $RDX450_DATA_DIR, the program's "
                       "folder when writable, else the per-user data folder)."),
        QStringLiteral("DIR"));
    const QCommandLineOption lang(
        QStringLiteral("lang"), QStringLiteral("Language preselected at login: en or zh."), QStringLiteral("LANG"));
    const QCommandLineOption setMaster(QStringLiteral("set-master"),
        QStringLiteral("Set master password 1 or 2 (asked twice on the terminal; "
                       "empty restores the built-in one) and exit."),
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
