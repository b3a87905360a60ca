// rdx450-cli calibrate: one tick of the calibration page with one request,
// through the same calibration cycle as the "Adjust" page. "--row K --target
// T" is the row's "Set" with T typed as its true value; "--default G" is the
// group's "Default". Prints one line per coefficient written, "REGISTER<TAB>
// VALUE"; a refused row prints the page's message on stderr and the command
// ends with exit code 1, as does a write the module did not confirm.
#include "cli/cliprompt.h"
#include "cli/commands.h"
#include "cli/linksetup.h"
#include "link/controllerlink.h"
#include "link/serialports.h"
#include "monitor/calibration.h"
#include "monitor/calibrationcycle.h"
#include "monitor/displaystate.h"

namespace rdx::cli {
namespace {

const QString kRow = QStringLiteral("row");
const QString kTarget = QStringLiteral("target");
const QString kDefault = QStringLiteral("default");

int cmdCalibrate(const QStringList &args)
{
    QCommandLineParser p;
    addCommonOptions(p);
    p.addOption(
        {kRow, QStringLiteral("Row 0..14 to set (12 battery, 13 charger, 3..5 Ua..Uc, ...)."), QStringLiteral("K")});
    p.addOption(
        {kTarget, QStringLiteral("True value of the row in register units (27.6 V -> 276)."), QStringLiteral("T")});
    p.addOption({kDefault, QStringLiteral("Write the neutral coefficients of group 1..4."), QStringLiteral("G")});
    int rc = 0;
    if (!parse(p, args, rc))
        return rc;
    if (!onlyOptionsWithPort(p, rc))
        return rc;
    const bool byRow = p.isSet(kRow), byDefault = p.isSet(kDefault);
    if (byRow == byDefault)
        return usage(QStringLiteral("give either --row K --target T or --default G"));
    if (byRow != p.isSet(kTarget))
        return usage(QStringLiteral("--row and --target go together"));
    int slave = 1, row = 0, group = 0;
    if (!intOption(p, kSlave, 1, 254, slave) || !intOption(p, kRow, 0, calibration::kRowCount - 1, row)
        || !intOption(p, kDefault, calibration::kFirstGroup, calibration::kLastGroup, group))
        return 2;
    ControllerLink link;
    CliPrompt prompt;
    link.setPrompt(&prompt);
    if (int code = 0; !openLink(p, link, code))
        return code;

    DisplayState display;
    CalibrationCycle cycle(link, display);
    cycle.setModuleAddress(slave);
    if (byRow) {
        cycle.setTarget(row, p.value(kTarget));
        cycle.queueSet(row);
    } else {
        cycle.queueDefault(group);
    }
    if (cycle.tick() != CalibrationCycle::TickOutcome::Carried)
        return fail(noAnswerText(link, slave));

    int exitCode = 0;
    for (const CalibrationCycle::RowResult &r : cycle.lastResults()) {
        switch (r.outcome) {
        case CalibrationCycle::RowOutcome::Written:
            out() << r.coefficientRegister << '\t' << r.value << '\n';
            break;
        case CalibrationCycle::RowOutcome::NotConfirmed:
            exitCode = fail(QStringLiteral("register %1: the module did not confirm the value %2")
                                .arg(r.coefficientRegister)
                                .arg(r.value));
            break;
        case CalibrationCycle::RowOutcome::ZeroMeasurement:
        case CalibrationCycle::RowOutcome::OutOfBand:
            exitCode = 1; // the prompt has shown the page's message
            break;
        }
    }
    out().flush();
    return exitCode;
}

Registrar regCalibrate(
    {"calibrate", "One calibration tick: set a row against its true value, or a group's defaults.", cmdCalibrate});

} // namespace
} // namespace rdx::cli
