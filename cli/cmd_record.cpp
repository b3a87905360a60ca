// rdx450-cli record: a long recording of the supervision readings. It polls
// once a second through the same poll cycle and decoders as the supervision
// page and appends one CSV row per poll (PC time and every measurement of the
// status block) to the file. Each row is flushed to the file as soon as it
// is written, so a recorder that is killed loses at most the row it was
// writing; Ctrl-C (or a termination request) ends it after the poll under
// way. A module that does not answer at the start is tested again every
// second, as the supervision page does, and the file is begun once it
// answers: its header names the generator voltages as the module reports
// them.
#include "cli/commands.h"
#include "cli/linksetup.h"
#include "cli/livepolling.h"
#include "common/guardedsave.h"
#include "link/controllerlink.h"
#include "link/serialports.h"
#include "monitor/csvtext.h"
#include "monitor/eventlog.h"
#include "monitor/eventrecorder.h"
#include "monitor/pollcycle.h"
#include "monitor/recordcolumns.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace rdx::cli {
namespace {

const QString kOut = QStringLiteral("out");
const QString kSeconds = QStringLiteral("seconds");
const QString kEvents = QStringLiteral("events");

// A new file for a recording: a FIFO, a folder or a link to nothing is
// refused, and so is a file that holds data. Empty when it may be written.
QString refusedTarget(const QString &path)
{
    if (SaveOutcome target = checkSaveTarget(path, LinkRule::FollowToRegularFile); !target.ok())
        return saveFailureText(target, path);
    if (QFileInfo(path).size() > 0)
        return QStringLiteral("%1 exists; choose a new file").arg(path);
    return {};
}

} // namespace

int runRecord(const CommandLine &p)
{
    if (!p.isSet(kOut) || p.value(kOut).isEmpty())
        return usage(QStringLiteral("--out FILE is required"));
    int seconds = 0;
    if (!p.intOption(kSeconds, 1, 1000000000, seconds))
        return 2;

    // A recording is never written over: an earlier one may be all a
    // technician has of a fault. A FIFO, a folder or a link to nothing is
    // refused before the port is touched; a link to an empty regular file is
    // written through.
    const QString path = p.value(kOut);
    if (SaveOutcome target = checkSaveTarget(path, LinkRule::FollowToRegularFile); !target.ok())
        return fail(saveFailureText(target, path));
    if (QFileInfo(path).size() > 0)
        return fail(QStringLiteral("%1 exists; choose a new file").arg(path));
    const QString eventsPath = p.value(kEvents);
    if (p.isSet(kEvents)) {
        if (eventsPath.isEmpty())
            return usage(QStringLiteral("--events takes a file"));
        if (QFileInfo(eventsPath).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
            return usage(QStringLiteral("--events needs a file of its own"));
        if (const QString refused = refusedTarget(eventsPath); !refused.isEmpty())
            return fail(refused);
    }

    // Outlives the link: a signal while the port closes is still only noted.
    StopSignals stop;
    if (!stop.install())
        return fail(QStringLiteral("cannot watch for Ctrl-C"));
    ModuleLink m;
    if (int code = 0; !openLink(p, m, code))
        return code;
    ControllerLink &link = m.link;
    const int slave = m.slave;
    DisplayState display;
    PollCycle poll(link, display);
    // The events are dated from the first read; they wait in memory until
    // the files are begun.
    EventLog events;
    EventRecorder recorder(events);
    recorder.watch(poll);
    enterLivePage(poll, slave);
    const QString noAnswer = noAnswerText(link, slave);
    int polls = 0;
    if (waitForModule(poll, link, slave, stop, seconds, polls) != ModuleWait::Answers)
        return fail(noAnswer);

    QFile file;
    if (SaveOutcome opened = openForAppending(path, file); !opened.ok())
        return fail(saveFailureText(opened, path));
    if (file.size() > 0) // filled meanwhile by someone else
        return fail(QStringLiteral("%1 exists; choose a new file").arg(path));
    auto writeRow = [&](const QStringList &fields) {
        const QByteArray bytes = csvRow(fields).toUtf8();
        return file.write(bytes) == bytes.size() && file.flush();
    };
    // A row that cannot be written ends the recording: trouble (exit 2), as
    // for any output that does not reach its reader.
    if (!writeRow(monitor::recordHeader(display))) {
        fail(saveFailureText(SaveOutcome::failed(file.errorString()), path));
        return 2;
    }

    int rows = 0;
    int exitCode = 0;

    QFile eventsFile;
    auto writeEvent = [&eventsFile](const QString &text) {
        const QByteArray bytes = text.toUtf8();
        return eventsFile.write(bytes) == bytes.size() && eventsFile.flush();
    };
    if (p.isSet(kEvents)) {
        if (SaveOutcome opened = openForAppending(eventsPath, eventsFile); !opened.ok())
            return fail(saveFailureText(opened, eventsPath));
        if (eventsFile.size() > 0)
            return fail(QStringLiteral("%1 exists; choose a new file").arg(eventsPath));
        bool written = writeEvent(eventCsvHeader());
        for (int i = 0; written && i < events.size(); ++i)
            written = writeEvent(eventCsvRow(events.at(i)));
        if (!written) {
            fail(saveFailureText(SaveOutcome::failed(eventsFile.errorString()), eventsPath));
            return 2;
        }
        QObject::connect(&events, &EventLog::eventAdded, &events, [&](const Event &e) {
            if (exitCode == 0 && !writeEvent(eventCsvRow(e))) {
                fail(saveFailureText(SaveOutcome::failed(eventsFile.errorString()), eventsPath));
                exitCode = 2;
                QCoreApplication::exit(exitCode);
            }
        });
    }
    // A stop, or the end of --seconds, in the very tick the module first
    // answered leaves the file with its header only.
    const int rcLoop = pacePolls(poll, stop, seconds, polls, exitCode, [&](PollCycle::TickOutcome outcome) {
        if (outcome == PollCycle::TickOutcome::Polled && !poll.linkLost()) {
            if (!writeRow(monitor::recordRow(display, poll.targetSpeed(), QDateTime::currentDateTime()))) {
                fail(saveFailureText(SaveOutcome::failed(file.errorString()), path));
                exitCode = 2;
                return false;
            }
            ++rows;
        } else if (outcome != PollCycle::TickOutcome::Skipped) {
            // A poll that did not reach the module leaves no row: the display
            // would only repeat the last values.
            err() << "rdx450-cli: " << noAnswer << "; no row for this second, retrying" << Qt::endl;
        }
        return true;
    });
    file.close();
    eventsFile.close();
    err() << "rdx450-cli: " << rows << (rows == 1 ? " row" : " rows") << " written to " << path << Qt::endl;
    return rcLoop;
}

} // namespace rdx::cli
