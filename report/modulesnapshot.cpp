/*
 * Takes one snapshot of a module by driving a PollCycle and then a CalibrationCycle over one
 * shared DisplayState, in the same order the pages use them. It then copies every display item
 * and, when read, the coefficients into the caller's snapshot. The supervision page is entered
 * first and is left through the same lambda on every return path.
 */
#include "report/modulesnapshot.h"

#include "link/controllerlink.h"
#include "monitor/calibrationcycle.h"
#include "monitor/pollcycle.h"

namespace rdx::report {

SnapshotOutcome captureModule(ControllerLink &link, int moduleAddress, ModuleSnapshot &snapshot)
{
    DisplayState display;
    PollCycle poll(link, display);
    poll.setModuleAddress(moduleAddress);
    // The supervision page: port open, connection test and caption read.
    poll.pageChanged(MainPage::RemoteSupervision);
    poll.stopTimers();
    // Every return path calls this, so the port is closed as leaving for the config manager page
    // closes it, whatever the outcome.
    auto leave = [&poll] {
        poll.pageChanged(MainPage::ConfigManager);
        poll.stopTimers();
    };
    if (poll.linkLost()) {
        leave();
        return SnapshotOutcome::NoAnswer;
    }
    poll.clockTick();
    // A poll counts only if it reports Polled and the link was not lost during it.
    const bool polled = poll.pollTick() == PollCycle::TickOutcome::Polled && !poll.linkLost();
    poll.stopTimers();
    if (!polled) {
        leave();
        return SnapshotOutcome::NoAnswer;
    }
    poll.alarmsTick(); // the lists and banners appear with the alarm display tick

    CalibrationCycle calibration(link, display);
    calibration.setModuleAddress(moduleAddress);
    const bool factors = calibration.tick() == CalibrationCycle::TickOutcome::Read;
    leave();

    // The snapshot is written only after the poll answered, so on NoAnswer the caller's snapshot
    // is left untouched.
    snapshot.takenAt = QDateTime::currentDateTime();
    for (int i = 0; i < DisplayIdCount; ++i)
        snapshot.items[std::size_t(i)] = display.item(DisplayId(i));
    snapshot.coefficientsRead = factors;
    // When the factors were not read, coefficients keep whatever the caller's snapshot held
    // before.
    if (factors)
        snapshot.coefficients = calibration.adjustFactor();
    return factors ? SnapshotOutcome::Taken : SnapshotOutcome::NoFactors;
}

} // namespace rdx::report
