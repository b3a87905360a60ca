// rdx450-cli events: the event history of a supervision run, the rows the
// supervision page's "Events" view shows (time, kind, event, detail), from
// the same poll cycle and the same detection. Without --watch it polls once
// and prints what that first poll dates (the module state, the mode and the
// alarms already set); with --watch it polls once a second and prints each
// event as it happens (alarms rising and falling, state and mode changes,
// the module falling silent and answering again) until Ctrl-C, SIGTERM or
// --seconds N polls. --json prints one JSON object per event.
#include "cli/commands.h"
#include "cli/linksetup.h"
#include "cli/livepolling.h"
#include "monitor/eventlog.h"
#include "monitor/eventrecorder.h"
#include "monitor/pollcycle.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>

namespace rdx::cli {
namespace {

const QString kJson = QStringLiteral("json");
const QString kWatch = QStringLiteral("watch");
const QString kSeconds = QStringLiteral("seconds");

void printEvent(const Event &e, bool json)
{
    if (!json) {
        out() << e.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) << '\t' << eventKindName(eventKind(e))
              << '\t' << eventText(e) << '\t' << eventDetail(e) << '\n';
    } else {
        QJsonObject o{{QStringLiteral("time"), e.time.toString(Qt::ISODateWithMs)},
            {QStringLiteral("kind"), eventKindKey(eventKind(e))}, {QStringLiteral("type"), eventTypeKey(e.type)},
            {QStringLiteral("code"), e.code}, {QStringLiteral("text"), eventText(e)},
            {QStringLiteral("detail"), eventDetail(e)}};
        if (e.result != EventResult::None)
            o.insert(QStringLiteral("result"), eventResultKey(e.result));
        out() << QJsonDocument(o).toJson(QJsonDocument::Compact) << '\n';
    }
    out().flush();
}

} // namespace

int runEvents(const CommandLine &p)
{
    int seconds = 0;
    if (!p.intOption(kSeconds, 1, 1000000000, seconds))
        return 2;
    const bool watch = p.isSet(kWatch);
    const bool json = p.isSet(kJson);
    if (p.isSet(kSeconds) && !watch)
        return usage(QStringLiteral("--seconds goes with --watch"));

    StopSignals stop;
    if (watch) {
        if (!stop.install())
            return fail(QStringLiteral("cannot watch for Ctrl-C"));
        ::signal(SIGPIPE, SIG_IGN);
    }
    ModuleLink m;
    if (int code = 0; !openLink(p, m, code))
        return code;
    ControllerLink &link = m.link;
    const int slave = m.slave;
    DisplayState display;
    PollCycle poll(link, display);
    EventLog log;
    EventRecorder recorder(log);
    recorder.watch(poll);
    QObject::connect(&log, &EventLog::eventAdded, &log, [json](const Event &e) { printEvent(e, json); });

    const QString noAnswer = noAnswerText(link, slave);
    int polls = 0;
    if (!watch) {
        if (int code = 0; !enterSupervision(poll, link, slave, code))
            return code;
    } else {
        enterLivePage(poll, slave);
        if (waitForModule(poll, link, slave, stop, seconds, polls) != ModuleWait::Answers)
            return stop.requested() ? 0 : fail(noAnswer);
    }
    stopCycleTimers(poll);

    if (!watch) {
        const bool polled = poll.pollTick() == PollCycle::TickOutcome::Polled;
        stopCycleTimers(poll);
        if (!polled || poll.linkLost())
            return fail(noAnswer);
        return 0; // main() reports a failed output
    }

    int exitCode = 0;
    return pacePolls(poll, stop, seconds, polls, exitCode, [&exitCode](PollCycle::TickOutcome) {
        if (!outputFailed())
            return true;
        exitCode = 2;
        return false;
    });
}

} // namespace rdx::cli
