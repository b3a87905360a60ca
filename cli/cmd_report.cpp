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
#include "config/registers.h"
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
int readModule(const CommandLine &cl, std::unique_ptr<ConfigModel> &model, report::ModuleSnapshot &snapshot)
{
    int rc = 0;
    ModuleLink m;
    // Opened here first so that a port that cannot be opened is named with
    // its reason (missing, locked and by whom); the read closes it.
    if (!setUpLink(cl, m, rc))
        return rc;
    if (!m.link.openPort())
        return fail(openFailureText(m.link));
    model = factoryModel();
    applySlave(*model, m.slave, false);
    ConfigTransfers transfers(m.link, *model);
    if (transfers.readFromController() != Outcome::Done)
        return fail(QStringLiteral("the configuration could not be read from %1: %2")
                        .arg(m.device(), linkFailureText(m.link, ConfigFirstReadLength)));
    const int address = m.slave != 0 ? m.slave : model->moduleAddress();
    switch (report::captureModule(m.link, address, snapshot)) {
    case report::SnapshotOutcome::Taken:
        return 0;
    case report::SnapshotOutcome::NoFactors:
        return fail(QStringLiteral("the module did not answer the read of its calibration coefficients"));
    case report::SnapshotOutcome::NoAnswer:
        break;
    }
    return fail(noAnswerText(m.link, address));
}

} // namespace

int runReport(const CommandLine &cl)
{
    const QStringList pos = cl.arguments();
    const bool module = cl.isSet(kModule);
    if (pos.size() != (module ? 0 : 1))
        return usage(module ? QStringLiteral("report --module takes no configuration file")
                            : QStringLiteral("report needs one configuration file (or --module)"));
    int rc = 0;
    if (!cl.require(kOut, rc))
        return rc;
    if (cl.value(kOut).isEmpty())
        return usage(QStringLiteral("report needs --out FILE"));
    if (module && !cl.isSet(kPort))
        return usage(QStringLiteral("report --module needs --port"));
    if (!module && !cl.refuse({kPort, kSlave, kRetries, QStringLiteral("trace")}, QStringLiteral("a file"), rc))
        return rc;
    if (cl.isSet(kAgainst) && cl.isSet(kAgainstDefaults))
        return usage(QStringLiteral("give --against REF or --against-defaults, not both"));

    std::unique_ptr<ConfigModel> config;
    std::unique_ptr<ConfigModel> reference;
    report::ModuleSnapshot snapshot;
    report::ReportInput in;
    in.generated = QDateTime::currentDateTime();
    if (cl.isSet(kAgainst) && !cl.value(kAgainst).isEmpty()) {
        if ((rc = loadFile(cl.value(kAgainst), reference)) != 0)
            return rc;
        in.reference = reference.get();
        in.referenceName = QFileInfo(cl.value(kAgainst)).fileName();
    }
    in.compare = cl.isSet(kAgainst) || cl.isSet(kAgainstDefaults);
    if (module) {
        if ((rc = readModule(cl, config, snapshot)) != 0)
            return rc;
        in.module = &snapshot;
        in.source = config->labelText(QStringLiteral("FileLoad_Label"));
    } else {
        if ((rc = loadFile(pos.at(0), config)) != 0)
            return rc;
        in.source = QFileInfo(pos.at(0)).fileName();
    }
    in.config = config.get();
    in.site = cl.value(kSite);
    in.technician = cl.value(kTechnician);
    in.languageTag = isChinese() ? QStringLiteral("zh-CN") : QStringLiteral("en");

    const QString path = cl.value(kOut);
    const SaveOutcome saved = report::saveHtml(path, report::buildHtml(in));
    return saved.ok() ? 0 : fail(saveFailureText(saved, path));
}

} // namespace rdx::cli
