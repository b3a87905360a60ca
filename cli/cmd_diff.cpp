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
#include "config/curvecells.h"
#include "config/registers.h"
#include "config/transfers.h"
#include "curves/curvegeometry.h"
#include "link/controllerlink.h"

namespace rdx::cli {
namespace {

constexpr int kTrouble = 2;

int trouble(const QString &message)
{
    fail(message);
    return kTrouble;
}

// The unit of a sender-curve cell as the curve editor of that model shows
// it: resistances in "Ohms", values in the unit of the curve's mode (the
// auxiliary curve's follows the kind of sensor the model gives input 2).
QString curveUnit(const ConfigModel &model, const CurveCell &cell)
{
    if (cell.resistance)
        return QStringLiteral("Ohms");
    std::optional<CurveMode> mode;
    switch (cell.table) {
    case CurveId::Temp:
        mode = temperatureFuelCurveMode(1);
        break;
    case CurveId::Oil:
        mode = pressureCurveMode(1);
        break;
    case CurveId::Fuel:
        mode = temperatureFuelCurveMode(2);
        break;
    case CurveId::Aux:
        switch (model.auxKind()) {
        case 1:
            mode = temperatureFuelCurveMode(5);
            break;
        case 2:
            mode = pressureCurveMode(2);
            break;
        case 3:
            mode = temperatureFuelCurveMode(6);
            break;
        default: // no sensor: a bare number
            break;
        }
        break;
    }
    return mode ? mode->unit : QString();
}

QString withCurveUnit(const ConfigModel &model, int reg, const QString &shown)
{
    const std::optional<CurveCell> cell = curveCell(reg);
    if (!cell)
        return shown;
    const QString unit = curveUnit(model, *cell);
    return unit.isEmpty() ? shown : shown + QLatin1Char(' ') + unit;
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
int readModule(const CommandLine &cl, std::unique_ptr<ConfigModel> &model)
{
    int rc = 0;
    ModuleLink m;
    // Opened here first so that a port that cannot be opened is named with
    // its reason (missing, locked and by whom); the read closes it.
    if (!setUpLink(cl, m, rc))
        return rc;
    if (!m.link.openPort())
        return trouble(openFailureText(m.link));
    model = factoryModel();
    applySlave(*model, m.slave, false);
    ConfigTransfers transfers(m.link, *model);
    if (transfers.readFromController() != Outcome::Done)
        return trouble(QStringLiteral("the configuration could not be read from %1: %2")
                           .arg(m.device(), linkFailureText(m.link, ConfigFirstReadLength)));
    return 0;
}

} // namespace

int runDiff(const CommandLine &cl)
{
    const QStringList pos = cl.arguments();
    const bool module = cl.isSet(QStringLiteral("module"));
    if (pos.size() != (module ? 1 : 2))
        return usage(module ? QStringLiteral("diff --module needs one configuration file")
                            : QStringLiteral("diff needs two configuration files (or one and --module)"));
    int rc = 0;
    if (!module && !cl.refuse({kPort, kSlave, kRetries, QStringLiteral("trace")}, QStringLiteral("two files"), rc))
        return rc;

    std::unique_ptr<ConfigModel> a;
    std::unique_ptr<ConfigModel> b;
    if ((rc = loadFile(pos.at(0), a)) != 0)
        return rc;
    if ((rc = module ? readModule(cl, b) : loadFile(pos.at(1), b)) != 0)
        return rc;

    const QList<ParamDifference> diffs = compareConfigurations(*a, *b);
    for (const ParamDifference &d : diffs)
        out() << d.reg << '\t' << d.title() << '\t' << withCurveUnit(*a, d.reg, d.shownA) << '\t'
              << withCurveUnit(*b, d.reg, d.shownB) << '\n';
    out().flush();
    return diffs.isEmpty() ? 0 : 1;
}

} // namespace rdx::cli
