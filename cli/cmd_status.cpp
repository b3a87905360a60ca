// rdx450-cli status: what the supervision pages show, read through the same
// poll cycle and decoders: the connection test, the caption read and one poll,
// then every display item in a fixed order. With --watch it goes on polling
// once a second and prints every poll: a module that does not answer yet is
// tested again every second, as the page does, Ctrl-C and SIGTERM end it
// after the poll under way (the port's lock goes with the closed port), and
// output that cannot be written ends it as trouble.
#include "cli/commands.h"
#include "cli/linksetup.h"
#include "cli/livepolling.h"
#include "link/controllerlink.h"
#include "link/serialports.h"
#include "monitor/displaycatalog.h"
#include "monitor/pollcycle.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include <csignal>

namespace rdx::cli {
namespace {

const QString kJson = QStringLiteral("json");
const QString kWatch = QStringLiteral("watch");

// A JSON string literal, quotes included.
QString jsonString(const QString &s)
{
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

void printText(const DisplayState &display)
{
    for (const monitor::CatalogItem &item : monitor::supervisionCatalog()) {
        if (item.kind == monitor::ItemKind::List) {
            for (const QString &entry : display.item(item.id).entries)
                out() << item.name << '\t' << entry << '\n';
        } else {
            out() << item.name << '\t' << monitor::itemValue(display, item) << '\n';
        }
    }
}

// The display items, then the link as the last read found it ("answering"
// or "silent") and the PC time of the last answer.
void printJson(const DisplayState &display, const PollCycle &poll)
{
    QStringList members;
    for (const monitor::CatalogItem &item : monitor::supervisionCatalog()) {
        QString value;
        if (item.kind == monitor::ItemKind::List) {
            QStringList entries;
            for (const QString &entry : display.item(item.id).entries)
                entries.append(jsonString(entry));
            value = QLatin1Char('[') + entries.join(QLatin1Char(',')) + QLatin1Char(']');
        } else {
            value = jsonString(monitor::itemValue(display, item));
        }
        members.append(jsonString(item.name) + QLatin1Char(':') + value);
    }
    members.append(QStringLiteral("\"Link\":")
        + jsonString(poll.answering() ? QStringLiteral("answering") : QStringLiteral("silent")));
    members.append(QStringLiteral("\"LastAnswer\":") + jsonString(poll.lastAnswer().toString(Qt::ISODateWithMs)));
    out() << '{' << members.join(QLatin1Char(',')) << "}\n";
}

} // namespace

int runStatus(const CommandLine &p)
{
    const bool watch = p.isSet(kWatch);
    // Outlives the link: a signal while the port closes is still only noted.
    StopSignals stop;
    if (watch) {
        if (!stop.install())
            return fail(QStringLiteral("cannot watch for Ctrl-C"));
        // A reader that goes away (`| head`) is a failed write, not a
        // killed process that leaves the port's lock behind.
        ::signal(SIGPIPE, SIG_IGN);
    }
    ModuleLink m;
    if (int code = 0; !openLink(p, m, code))
        return code;
    ControllerLink &link = m.link;
    const int slave = m.slave;
    DisplayState display;
    PollCycle poll(link, display);
    const QString noAnswer = noAnswerText(link, slave);
    if (!watch) {
        if (int code = 0; !enterSupervision(poll, link, slave, code))
            return code;
    } else {
        enterLivePage(poll, slave);
        if (int ticks = 0; waitForModule(poll, link, slave, stop, 0, ticks) != ModuleWait::Answers)
            return fail(noAnswer);
        if (stop.requested())
            return 0;
    }
    const bool json = p.isSet(kJson);
    auto print = [&] {
        if (json)
            printJson(display, poll);
        else
            printText(display);
        out().flush();
    };

    // The first poll runs at once, without the cycle's timers (stopped on
    // entry), so that no alarm tick flips the banners while it waits.
    poll.clockTick();
    const bool polled = poll.pollTick() == PollCycle::TickOutcome::Polled;
    stopCycleTimers(poll);
    if ((!polled || poll.linkLost()) && !watch)
        return fail(noAnswer);
    if (!polled || poll.linkLost()) {
        err() << "rdx450-cli: " << noAnswer << "; retrying" << Qt::endl;
    } else {
        poll.alarmsTick(); // lists and banners appear with the alarm display tick
        print();
    }
    if (!watch || outputFailed() || stop.requested())
        return 0; // main() reports a failed output

    // Watching: the cycle's own timers run; every poll prints a snapshot, a
    // lost link is reported and retried every second. The loop is left only
    // between transactions, never from inside the link's own wait.
    QObject::connect(&poll, &PollCycle::tickDone, &poll, [&](PollCycle::TickOutcome outcome) {
        if (outcome == PollCycle::TickOutcome::Skipped)
            return;
        if (outcome == PollCycle::TickOutcome::Polled && !poll.linkLost()) {
            if (!json)
                out() << '\n';
            print();
            if (outputFailed()) {
                QCoreApplication::exit(2);
                return;
            }
        } else if (poll.linkLost()) {
            err() << "rdx450-cli: " << noAnswer << "; retrying" << Qt::endl;
            // The last values, marked as no longer live.
            if (json && poll.linkKnown() && !poll.answering())
                print();
        }
        if (stop.requested())
            QCoreApplication::exit(0);
    });
    stop.setHandler([&] {
        stopCycleTimers(poll);
        if (!link.busy())
            QCoreApplication::exit(0);
    });
    poll.startLiveTimers();
    return QCoreApplication::exec();
}

} // namespace rdx::cli
