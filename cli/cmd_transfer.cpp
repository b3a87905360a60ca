// Configuration transfer commands of rdx450-cli: read the module's
// configuration into a file, and write a file to the module, through the
// same ConfigTransfers code as the "Config Manager" buttons (without dialogs).
#include "cli/cliprompt.h"
#include "cli/commands.h"
#include "cli/linksetup.h"
#include "cli/trace.h"
#include "config/configmodel.h"
#include "config/registers.h"
#include "config/session.h"
#include "config/transfers.h"
#include "link/controllerlink.h"
#include "link/serialports.h"

#include <QFileInfo>

namespace rdx::cli {
namespace {

const QString kRetries = QStringLiteral("retries");
const QString kOut = QStringLiteral("out");
const QString kLevel = QStringLiteral("level");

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

    int slave = 0;
    ControllerLink link;
    traceLink(link);
    ConfigModel model;
    if (!setUpLink(p, link, rc) || !slaveOption(p, slave, rc))
        return rc;
    loadFactoryState(model);
    applySlave(model, slave, false);
    // Opened here first so that a port that cannot be opened is named with
    // its reason (locked, and by whom; missing); the read closes it.
    if (!link.openPort())
        return fail(QStringLiteral("the configuration could not be read: %1").arg(linkFailureText(link)));
    CliPrompt prompt(retries);
    link.setPrompt(&prompt);
    ConfigTransfers transfers(link, model);
    if (transfers.readFromController() != Outcome::Done)
        return fail(QStringLiteral("the configuration could not be read from %1: %2")
                        .arg(p.value(kPort), linkFailureText(link, ConfigFirstReadLength)));
    const QString path = p.value(kOut);
    const ConfigSave saved = transfers.saveToFile(path);
    if (saved.outcome != Outcome::Done)
        return fail(saveOutcomeText(saved, path));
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

    int slave = 0;
    ControllerLink link;
    traceLink(link);
    ConfigModel model;
    if (!setUpLink(p, link, rc) || !slaveOption(p, slave, rc))
        return rc;
    loadFactoryState(model);
    CliPrompt prompt(retries);
    link.setPrompt(&prompt);
    ConfigTransfers transfers(link, model);

    const QString path = pos.at(1);
    const Outcome loaded = transfers.loadFromFile(path);
    if (loaded != Outcome::Done)
        return fail(fileOutcomeText(loaded, path));
    if (!link.openPort())
        return fail(QStringLiteral("nothing was written: %1").arg(linkFailureText(link)));
    // Loading makes the file's module address the one in use; --slave says
    // where the module answers now.
    applySlave(model, slave, true);

    int last = -1;
    QObject::connect(&transfers, &ConfigTransfers::writeProgress, &transfers, [&last](int percent) {
        if (percent == last)
            return;
        last = percent;
        err() << percent << "%\n";
        err().flush();
    });
    const WriteOutcome written = transfers.writeToController(level);
    switch (written.outcome) {
    case Outcome::Done:
        return 0;
    case Outcome::NoAnswer:
        return fail(
            QStringLiteral("the module does not answer at address %1 (see --slave)").arg(model.moduleAddress()));
    case Outcome::PortNotOpen:
        return fail(QStringLiteral("nothing was written"));
    default: {
        // Given up at the first register, or later: which registers went out.
        const WriteStopWords words = configWriteStopWords(written);
        return fail(words.lines.isEmpty() ? QStringLiteral("nothing was written") : words.line());
    }
    }
}

Registrar regRead({"read-config", "Read the module's configuration into a file (--out FILE.Tqv).", cmdReadConfig});
Registrar regWrite(
    {"write-config", "Write a configuration file to the module (FILE.Tqv [--level N]).", cmdWriteConfig});

} // namespace
} // namespace rdx::cli
