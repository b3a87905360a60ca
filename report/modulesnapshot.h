#pragma once
// What a commissioning report holds of a connected module besides its
// configuration: one poll of the supervision pages (measurements, module
// state, mode, active alarms, counters, module type and software version)
// and one tick of the calibration page (the coefficients and the readings
// they correct). It is taken through the same poll and calibration cycles as
// the pages, so the report shows exactly what the pages would show.
#include "monitor/calibration.h"
#include "monitor/displaystate.h"

#include <QDateTime>
#include <array>

namespace rdx {
class ControllerLink;
}

namespace rdx::report {

struct ModuleSnapshot {
    QDateTime takenAt;
    // Every display item as the poll, the alarm display tick and the
    // calibration tick left it.
    std::array<DisplayItem, DisplayIdCount> items{};
    // AdjustFactor as the calibration tick read it (valid when coefficientsRead).
    std::array<int, calibration::kRowCount> coefficients{};
    bool coefficientsRead = false;

    const DisplayItem &item(DisplayId id) const { return items[std::size_t(id)]; }
};

enum class [[nodiscard("a snapshot that was not taken must not be reported as one")]] SnapshotOutcome{
    Taken,     // the poll and the calibration read both answered
    NoAnswer,  // the connection test or the poll went unanswered: nothing taken
    NoFactors, // the poll answered but the coefficient block did not
};

// Opens the link's port as the supervision page does, runs the connection
// test, the caption read, one poll and the alarm display tick, then one
// calibration tick (reads only, no request), and closes the port again as
// leaving for "Config Manager" does. The link must be idle.
SnapshotOutcome captureModule(ControllerLink &link, int moduleAddress, ModuleSnapshot &snapshot);

} // namespace rdx::report
