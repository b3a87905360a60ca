#include "cli/livepolling.h"

#include "cli/commands.h"
#include "cli/linksetup.h"
#include "link/controllerlink.h"
#include "link/serialports.h"
#include "monitor/pollcycle.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace rdx::cli {

namespace {

// One pipe for the process: signal handlers cannot carry context.
int g_stopPipe[2] = {-1, -1};

extern "C" void onStopSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_stopPipe[1], &c, 1);
}

} // namespace

StopSignals::StopSignals() = default;

StopSignals::~StopSignals()
{
    // From here on a signal ends the process as it normally would.
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
}

bool StopSignals::install()
{
    if (g_stopPipe[0] < 0 && ::pipe2(g_stopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    m_notifier = std::make_unique<QSocketNotifier>(g_stopPipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] {
        char buf[16];
        while (::read(g_stopPipe[0], buf, sizeof buf) > 0) { }
        m_requested = true;
        if (m_onStop)
            m_onStop();
    });
    struct sigaction sa = {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &sa, nullptr) == 0 && ::sigaction(SIGTERM, &sa, nullptr) == 0;
}

void stopCycleTimers(PollCycle &poll) { poll.stopTimers(); }

int pacePolls(PollCycle &poll, StopSignals &stop, int seconds, int &polls, int &exitCode,
    const std::function<bool(PollCycle::TickOutcome outcome)> &afterPoll)
{
    if (stop.requested() || (seconds > 0 && polls >= seconds))
        return exitCode;
    QTimer pace;
    pace.setInterval(1000);
    pace.setTimerType(Qt::PreciseTimer);
    bool polling = false;
    auto pollOnce = [&] {
        if (polling)
            return; // the previous poll still waits for the module
        polling = true;
        const PollCycle::TickOutcome outcome = poll.pollTick();
        stopCycleTimers(poll); // a reconnection starts them; the command paces itself
        polling = false;
        if (outcome != PollCycle::TickOutcome::Skipped)
            ++polls;
        if (!afterPoll(outcome)) {
            pace.stop();
            QCoreApplication::exit(exitCode);
            return;
        }
        if (stop.requested() || (seconds > 0 && polls >= seconds))
            QCoreApplication::exit(exitCode);
    };
    QObject::connect(&pace, &QTimer::timeout, &pace, pollOnce);
    stop.setHandler([&] {
        pace.stop();
        if (!polling)
            QCoreApplication::exit(exitCode);
    });
    pace.start();
    QTimer::singleShot(0, &pace, pollOnce);
    const int rc = QCoreApplication::exec();
    stop.setHandler({});
    return rc;
}

QString answersText(const ControllerLink &link, int slave)
{
    return QStringLiteral("the module answers at address %1 on %2").arg(slave).arg(link.portMap().device(1));
}

ModuleWait waitForModule(
    PollCycle &poll, const ControllerLink &link, int slave, StopSignals &stop, int maxTicks, int &ticks)
{
    if (!poll.linkLost())
        return ModuleWait::Answers;
    err() << "rdx450-cli: " << noAnswerText(link, slave) << "; retrying every second" << Qt::endl;

    QEventLoop loop;
    QTimer pace;
    pace.setInterval(1000);
    pace.setTimerType(Qt::PreciseTimer);
    bool ticking = false;
    auto finish = [&] {
        if (!poll.linkLost())
            loop.exit(int(ModuleWait::Answers));
        else if (stop.requested())
            loop.exit(int(ModuleWait::Stopped));
        else if (maxTicks > 0 && ticks >= maxTicks)
            loop.exit(int(ModuleWait::OutOfTicks));
    };
    QObject::connect(&pace, &QTimer::timeout, &loop, [&] {
        if (ticking)
            return;
        ticking = true;
        if (poll.pollTick() != PollCycle::TickOutcome::Skipped)
            ++ticks;
        stopCycleTimers(poll);
        ticking = false;
        finish();
    });
    // A stop during a connection test takes effect when the test is over
    // (finish() above): leaving the loop earlier would cut the link's own
    // wait short.
    stop.setHandler([&] {
        if (!ticking)
            finish();
    });
    pace.start();
    const auto result = stop.requested() ? ModuleWait::Stopped : ModuleWait(loop.exec());
    stop.setHandler({});
    if (result == ModuleWait::Answers)
        err() << "rdx450-cli: " << answersText(link, slave) << Qt::endl;
    return result;
}

} // namespace rdx::cli
