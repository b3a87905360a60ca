// rdx450-cli report: the commissioning report of a configuration file, or of
// the module's configuration with a snapshot of its readings and calibration
// coefficients, as one self-contained HTML page (report/reportbuilder.h).
// The file is written through the guarded save.
#include "cli/cliprompt.h"
#include "cli/commands.h"
#include "cli/linksetup.h"
#include "cli/trace.h"
#include "config/compare.h"
#include "config/configfile.h"
#include "config/configmodel.h"
#include "config/transfers.h"
#include "link/controllerlink.h"
#include "report/modulesnapshot.h"
#include "report/reportbuilder.h"
#include "shell/core/language.h"

#include <QFileInfo>

namespace rdx::cli {
namespace {

const QString kOut = QStringLiteral("out");
const QString kModule = QStringLiteral("module");
const QString kAgainst = QStringLiteral("against");
const QString kAgainstDefaults = QStringLiteral("against-defaults");
const QString kSite = QStringLiteral("site");
const QString kTechnician = QStringLiteral("technician");

// A file decoded over the factory state, as "Load from disk" decodes it.
int loadFile(const QString &path, std::unique_ptr<ConfigModel> &model)
{
    model = factoryModel();
    const Outcome outcome = loadConfigFile(*model, path);
    if (outcome == Outcome::WrongFile)
        return fail(QStringLiteral("%1: %2").arg(path, wrongFileText()));
    return outcome == Outcome::Done ? 0 : fail(fileOutcomeText(outcome, path));
}

// The module's configuration, as "Read from controller" reads it, then one
// poll and one calibration read on the same port.
int readModule(const QCommandLineParser &p, std::unique_ptr<ConfigModel> &model, report::ModuleSnapshot &snapshot)
{
    int rc = 0;
    int slave = 0;
    int retries = 0;
    ControllerLink link;
    traceLink(link);
    if (!setUpLink(p, link, rc) || !slaveOption(p, slave, rc))
        return rc;
    if (!intOption(p, QStringLiteral("retries"), 0, 1000, retries))
        return 2;
    model = factoryModel();
    applySlave(*model, slave, false);
    CliPrompt prompt(retries);
    link.setPrompt(&prompt);
    ConfigTransfers transfers(link, *model);
    if (transfers.readFromController() != Outcome::Done)
        return fail(QStringLiteral("the configuration could not be read from %1").arg(p.value(kPort)));
    const int address = slave != 0 ? slave : model->moduleAddress();
    switch (report::captureModule(link, address, snapshot)) {
    case report::SnapshotOutcome::Taken:
        return 0;
    case report::SnapshotOutcome::NoFactors:
        return fail(QStringLiteral("the module did not answer the read of its calibration coefficients"));
    case report::SnapshotOutcome::NoAnswer:
        break;
    }
    return fail(noAnswerText(link, address));
}

int cmdReport(const QStringList &args)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Writes the commissioning report of a configuration file, or of the module's configuration with its "
        "readings and calibration coefficients (--module, needs --port): one HTML page with everything inside, "
        "for a browser or for printing on A4."));
    addCommonOptions(p);
    p.addOption({kOut, QStringLiteral("HTML file to write."), QStringLiteral("FILE")});
    p.addOption({kModule, QStringLiteral("Report the module's configuration and readings (needs --port).")});
    p.addOption({kAgainst, QStringLiteral("Add what differs from this configuration file."), QStringLiteral("REF")});
    p.addOption({kAgainstDefaults, QStringLiteral("Add what differs from the factory defaults.")});
    p.addOption({kSite, QStringLiteral("Site named in the header."), QStringLiteral("TEXT")});
    p.addOption({kTechnician, QStringLiteral("Technician named in the header."), QStringLiteral("TEXT")});
    p.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Configuration file (*.Tqv); not with --module."));
    int rc = 0;
    if (!parse(p, args, rc))
        return rc;
    const QStringList pos = p.positionalArguments();
    const bool module = p.isSet(kModule);
    if (pos.size() != (module ? 1 : 2))
        return usage(module ? QStringLiteral("report --module takes no configuration file")
                            : QStringLiteral("report needs one configuration file (or --module)"));
    if (!p.isSet(kOut) || p.value(kOut).isEmpty())
        return usage(QStringLiteral("report needs --out FILE"));
    if (module && !p.isSet(kPort))
        return usage(QStringLiteral("report --module needs --port"));
    if (p.isSet(kAgainst) && p.isSet(kAgainstDefaults))
        return usage(QStringLiteral("give --against REF or --against-defaults, not both"));

    std::unique_ptr<ConfigModel> config;
    std::unique_ptr<ConfigModel> reference;
    report::ModuleSnapshot snapshot;
    report::ReportInput in;
    in.generated = QDateTime::currentDateTime();
    if (p.isSet(kAgainst) && !p.value(kAgainst).isEmpty()) {
        if ((rc = loadFile(p.value(kAgainst), reference)) != 0)
            return rc;
        in.reference = reference.get();
        in.referenceName = QFileInfo(p.value(kAgainst)).fileName();
    }
    in.compare = p.isSet(kAgainst) || p.isSet(kAgainstDefaults);
    if (module) {
        if ((rc = readModule(p, config, snapshot)) != 0)
            return rc;
        in.module = &snapshot;
        in.source = config->labelText(QStringLiteral("FileLoad_Label"));
    } else {
        if ((rc = loadFile(pos.at(1), config)) != 0)
            return rc;
        in.source = QFileInfo(pos.at(1)).fileName();
    }
    in.config = config.get();
    in.site = p.value(kSite);
    in.technician = p.value(kTechnician);
    in.languageTag = isChinese() ? QStringLiteral("zh-CN") : QStringLiteral("en");

    const QString path = p.value(kOut);
    const SaveOutcome saved = report::saveHtml(path, report::buildHtml(in));
    return saved.ok() ? 0 : fail(saveFailureText(saved, path));
}

Registrar regReport({"report",
    "Write the commissioning report as HTML (FILE | --module) --out R.html [--against REF | --against-defaults].",
    cmdReport});

} // namespace
} // namespace rdx::cli
