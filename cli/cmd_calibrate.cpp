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

#include <QRegularExpression>

namespace rdx::cli {
namespace {

const QString kRow = QStringLiteral("row");
const QString kTarget = QStringLiteral("target");
const QString kDefault = QStringLiteral("default");

// A decimal number and nothing else: an optional minus sign, digits and an
// optional fraction after a point ("276", "27.6", "-3").
bool plainDecimal(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{1,9}(\\.[0-9]{1,9})?$"));
    return number.match(text).hasMatch();
}

} // namespace

int runCalibrate(const CommandLine &p)
{
    const bool byRow = p.isSet(kRow), byDefault = p.isSet(kDefault);
    if (byRow == byDefault)
        return usage(QStringLiteral("give either --row K --target T or --default G"));
    if (byRow != p.isSet(kTarget))
        return usage(QStringLiteral("--row and --target go together"));
    int row = 0, group = 0;
    if (!p.intOption(kRow, 0, calibration::kRowCount - 1, row)
        || !p.intOption(kDefault, calibration::kFirstGroup, calibration::kLastGroup, group))
        return 2;
    // The true value as a technician types it into the row's box, but only a
    // plain decimal number: "276,5" or "276abc" would be cut to 276.
    const QString target = p.value(kTarget);
    if (byRow && !plainDecimal(target))
        return usage(QStringLiteral("--target takes a decimal number such as 276 or 27.6, not '%1'").arg(target));
    ModuleLink m;
    if (int code = 0; !openLink(p, m, code))
        return code;
    ControllerLink &link = m.link;
    const int slave = m.slave;

    DisplayState display;
    CalibrationCycle cycle(link, display);
    cycle.setModuleAddress(slave);
    if (byRow) {
        cycle.setTarget(row, target);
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

} // namespace rdx::cli
