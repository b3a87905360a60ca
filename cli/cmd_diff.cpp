// rdx450-cli diff: what differs between two configuration files, or between a
// file and the module's configuration. One line per differing parameter:
// register, "group / caption", the value as the editor shows it for the first
// configuration, then for the second (tab-separated). Like diff(1), the exit
// code is 0 when they are equal, 1 when they differ and 2 on an error.
#include "cli/cliprompt.h"
#include "cli/commands.h"
#include "cli/linksetup.h"
#include "cli/trace.h"
#include "config/compare.h"
#include "config/configfile.h"
#include "config/configmodel.h"
#include "config/transfers.h"
#include "link/controllerlink.h"

namespace rdx::cli {
namespace {

constexpr int kTrouble = 2;

int trouble(const QString &message)
{
    fail(message);
    return kTrouble;
}

// The file decoded over the factory state, as "Load from disk" decodes it.
int loadFile(const QString &path, std::unique_ptr<ConfigModel> &model)
{
    model = factoryModel();
    const Outcome outcome = loadConfigFile(*model, path);
    return outcome == Outcome::Done ? 0 : trouble(fileOutcomeText(outcome, path));
}

// The module's configuration decoded over the factory state, as "Read from
// controller" reads it.
int readModule(const QCommandLineParser &p, std::unique_ptr<ConfigModel> &model)
{
    int rc = 0;
    int slave = 0;
    int retries = 0;
    ControllerLink link;
    traceLink(link);
    if (!setUpLink(p, link, rc) || !slaveOption(p, slave, rc))
        return rc;
    if (!intOption(p, QStringLiteral("retries"), 0, 1000, retries))
        return kTrouble;
    model = factoryModel();
    applySlave(*model, slave, false);
    CliPrompt prompt(retries);
    link.setPrompt(&prompt);
    ConfigTransfers transfers(link, *model);
    if (transfers.readFromController() != Outcome::Done)
        return trouble(QStringLiteral("the configuration could not be read from %1").arg(p.value(kPort)));
    return 0;
}

int cmdDiff(const QStringList &args)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Prints the parameters in which two configurations differ: register, group / caption, the value "
        "as the editor shows it in A, then in B (tab-separated). Exit code 0: equal, 1: different, 2: error."));
    addCommonOptions(p);
    p.addOption(
        {QStringLiteral("module"), QStringLiteral("Compare A with the module's configuration (needs --port).")});
    p.addPositionalArgument(QStringLiteral("A"), QStringLiteral("Configuration file (*.Tqv)."));
    p.addPositionalArgument(QStringLiteral("B"), QStringLiteral("Configuration file (*.Tqv); not with --module."));
    int rc = 0;
    if (!parse(p, args, rc))
        return rc;
    const QStringList pos = p.positionalArguments();
    const bool module = p.isSet(QStringLiteral("module"));
    if (pos.size() != (module ? 2 : 3))
        return usage(module ? QStringLiteral("diff --module needs one configuration file")
                            : QStringLiteral("diff needs two configuration files (or one and --module)"));

    std::unique_ptr<ConfigModel> a;
    std::unique_ptr<ConfigModel> b;
    if ((rc = loadFile(pos.at(1), a)) != 0)
        return rc;
    if ((rc = module ? readModule(p, b) : loadFile(pos.at(2), b)) != 0)
        return rc;

    const QList<ParamDifference> diffs = compareConfigurations(*a, *b);
    for (const ParamDifference &d : diffs)
        out() << d.reg << '\t' << d.title() << '\t' << d.shownA << '\t' << d.shownB << '\n';
    out().flush();
    return diffs.isEmpty() ? 0 : 1;
}

Registrar regDiff(
    {"diff", "Compare two configuration files, or one with the module (A.Tqv B.Tqv | A.Tqv --module).", cmdDiff});

} // namespace
} // namespace rdx::cli
