#pragma once
// What the long-running commands (record, status --watch) share: the end on
// Ctrl-C or a termination request, and the wait for a module that does not
// answer yet.
//
// Ending. A signal only writes a byte to a pipe; the event loop reads it and
// the command ends after the poll under way, so that the link closes the port
// and the serial library removes the port's lock file on the way out. A
// process killed by the signal itself would leave the lock behind.
//
// Waiting. As the supervision page does, a module that does not answer is
// tested again every second (the poll cycle's reconnection: the page logic
// with its connection test and caption read) until it answers. That it waits
// is said once on stderr, and once more when the module answers, not every
// second.
#include "monitor/pollcycle.h"

#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace rdx {
class ControllerLink;
} // namespace rdx

namespace rdx::cli {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

    // Catches SIGINT and SIGTERM from now on. false when the pipe or the
    // handlers cannot be had.
    [[nodiscard("a command that cannot be stopped cleanly must not start")]] bool install();
    // Runs in the event loop after each signal (requested() is true by then).
    void setHandler(std::function<void()> onStop) { m_onStop = std::move(onStop); }
    bool requested() const { return m_requested; }

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_onStop;
    bool m_requested = false;
};

// Stops the poll cycle's own timers: the commands pace their polls
// themselves, and the reconnection of a tick starts those timers again.
void stopCycleTimers(PollCycle &poll);

// How a wait for the module ended.
enum class ModuleWait {
    Answers, // the connection test (and the caption read) succeeded
    Stopped, // Ctrl-C or SIGTERM
    OutOfTicks
};

// After the supervision page was entered: returns Answers at once when the
// module answered; otherwise says "<noAnswer>; retrying every second" on
// stderr and runs one reconnecting poll tick a second until the module
// answers ("the module answers at address N on DEVICE" then follows), stop is
// requested (stop's handler is replaced), or maxTicks ticks (0: no limit) were spent. ticks counts the
// ticks spent, so that a command bounded in time can take them off.
[[nodiscard("the module may not have answered")]] ModuleWait waitForModule(
    PollCycle &poll, const ControllerLink &link, int slave, StopSignals &stop, int maxTicks, int &ticks);

// The paced polls of record and events --watch: one poll tick a second (the
// first at once), the cycle's own timers kept stopped, until stop is
// requested, `seconds` polls were run (0: no limit) or afterPoll returns
// false; a poll under way always ends first. polls counts the polls run (and
// may hold the ticks a wait already spent). afterPoll gets each tick's
// outcome, Skipped ones included. Returns the event loop's exit code:
// exitCode, which afterPoll (or an outside handler) may set before ending.
int pacePolls(PollCycle &poll, StopSignals &stop, int seconds, int &polls, int &exitCode,
    const std::function<bool(PollCycle::TickOutcome outcome)> &afterPoll);

// "the module answers at address N on DEVICE".
QString answersText(const ControllerLink &link, int slave);

} // namespace rdx::cli
