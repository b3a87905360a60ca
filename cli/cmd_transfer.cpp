// Configuration transfer commands of rdx450-cli: read the module's
// configuration into a file, and write a file to the module, through the
// same ConfigTransfers code as the "Config Manager" buttons (without dialogs).
#include "cli/cliprompt.h"
#include "cli/commands.h"
#include "config/configmodel.h"
#include "config/session.h"
#include "config/transfers.h"
#include "link/controllerlink.h"
#include "link/serialports.h"

#include <QFileInfo>

namespace rdx::cli {
namespace {

const QString kPort = QStringLiteral("port");
const QString kSlave = QStringLiteral("slave");
const QString kRetries = QStringLiteral("retries");
const QString kOut = QStringLiteral("out");
const QString kLevel = QStringLiteral("level");

// The device given by --port becomes COM1; the transfers open and close it.
bool setUpLink(const QCommandLineParser &p, ControllerLink &link, int &exitCode)
{
    if (!p.isSet(kPort)) {
        exitCode = usage(QStringLiteral("--port is required"));
        return false;
    }
    const PortMap map = PortMap::fromList(p.value(kPort));
    if (map.devices().isEmpty()) {
        exitCode = usage(QStringLiteral("--port takes a device path"));
        return false;
    }
    link.setPortMap(map);
    link.setSelectedEntry(map.entryName(1));
    return true;
}

// The factory state, then the module address of --slave (as if the user had
// set the "Current" address on the Module page).
bool setUpModel(const QCommandLineParser &p, ConfigModel &model, int &exitCode)
{
    loadFactoryState(model);
    int slave = 0;
    if (!intOption(p, kSlave, 1, 254, slave)) {
        exitCode = 2;
        return false;
    }
    if (slave != 0)
        model.setValue(QStringLiteral("Soft_Addr_HScroll(0)"), slave);
    return true;
}

int cmdReadConfig(const QStringList &args)
{
    QCommandLineParser p;
    addCommonOptions(p);
    p.addOption({kOut, QStringLiteral("Configuration file to write."), QStringLiteral("FILE.Tqv")});
    int rc = 0;
    if (!parse(p, args, rc))
        return rc;
    if (p.positionalArguments().size() > 1)
        return usage(QStringLiteral("unexpected argument '%1'").arg(p.positionalArguments().at(1)));
    if (!p.isSet(kOut))
        return usage(QStringLiteral("--out is required"));
    int retries = 0;
    if (!intOption(p, kRetries, 0, 1000, retries))
        return 2;

    ControllerLink link;
    ConfigModel model;
    if (!setUpLink(p, link, rc) || !setUpModel(p, model, rc))
        return rc;
    CliPrompt prompt(retries);
    ConfigTransfers transfers(link, model, nullptr);
    if (!transfers.readFromController())
        return fail(QStringLiteral("the configuration could not be read from %1").arg(p.value(kPort)));
    const QString path = p.value(kOut);
    if (!transfers.saveToFile(path))
        return fail(QStringLiteral("cannot write %1").arg(path));
    return 0;
}

int cmdWriteConfig(const QStringList &args)
{
    QCommandLineParser p;
    addCommonOptions(p);
    p.addOption({kLevel, QStringLiteral("Access level the write runs at (0..5, default 3)."), QStringLiteral("N"),
                 QStringLiteral("3")});
    p.addPositionalArgument(QStringLiteral("FILE.Tqv"), QStringLiteral("Configuration file to write to the module."));
    int rc = 0;
    if (!parse(p, args, rc))
        return rc;
    const QStringList pos = p.positionalArguments();
    if (pos.size() != 2)
        return usage(pos.size() < 2 ? QStringLiteral("write-config needs a configuration file")
                                    : QStringLiteral("unexpected argument '%1'").arg(pos.at(2)));
    int level = 3;
    int retries = 0;
    if (!intOption(p, kLevel, 0, 5, level) || !intOption(p, kRetries, 0, 1000, retries))
        return 2;

    ControllerLink link;
    ConfigModel model;
    if (!setUpLink(p, link, rc) || !setUpModel(p, model, rc))
        return rc;
    CliPrompt prompt(retries);
    ConfigTransfers transfers(link, model, nullptr);

    const QString path = pos.at(1);
    if (!QFileInfo(path).isReadable())
        return fail(QStringLiteral("cannot read %1").arg(path));
    // A wrong file has been reported by the prompt (the load's own message).
    if (!transfers.loadFromFile(path))
        return fail(QStringLiteral("%1 was not loaded").arg(path));

    int last = -1;
    QObject::connect(&transfers, &ConfigTransfers::writeProgress, &transfers, [&last](int percent) {
        if (percent == last)
            return;
        last = percent;
        err() << percent << "%\n";
        err().flush();
    });
    if (!transfers.writeToController(level))
        return fail(QStringLiteral("the configuration was not completely written"));
    return 0;
}

Registrar regRead({"read-config", "Read the module's configuration into a file (--out FILE.Tqv).", cmdReadConfig});
Registrar regWrite({"write-config", "Write a configuration file to the module (FILE.Tqv [--level N]).", cmdWriteConfig});

} // namespace
} // namespace rdx::cli
