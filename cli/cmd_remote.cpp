// rdx450-cli command / preset: act on the module as the supervision pages do.
// The request is queued exactly as a button queues it and goes out with one
// poll tick of the same poll cycle, after the connection test and caption
// read of entering the supervision page; the tick's reads follow as usual.
#include "cli/cliprompt.h"
#include "cli/commands.h"
#include "cli/linksetup.h"
#include "config/configmodel.h"
#include "link/controllerlink.h"
#include "link/serialports.h"
#include "monitor/commandcodes.h"
#include "monitor/pollcycle.h"
#include "monitor/remotecontrol.h"

#include <QRegularExpression>
#include <QTimer>
#include <functional>
#include <optional>

namespace rdx::cli {
namespace {

const QString kHours = QStringLiteral("hours");
const QString kMinutes = QStringLiteral("minutes");
const QString kCount = QStringLiteral("count");
const QString kKwh = QStringLiteral("kwh");

// Everything one request needs: the link with its prompt, the poll cycle and
// the remote control over them.
struct Session {
    Session()
    {
        QObject::connect(&remote, &RemoteControl::remoteCommandSent, &remote, [this](int, Outcome o) { sent = o; });
        QObject::connect(&remote, &RemoteControl::counterPresetSent, &remote, [this](int which, const WriteOutcome &w) {
            sent = w.outcome;
            presetStop = RemoteControl::presetStopWords(which, w);
        });
    }
    ModuleLink m;
    CliPrompt &prompt = m.prompt;
    ControllerLink &link = m.link;
    DisplayState display;
    ConfigModel model;
    PollCycle poll{link, display};
    RemoteControl remote{link, model, poll};
    std::optional<Outcome> sent;
    WriteStopWords presetStop; // a preset cut part-way: what went out
};

// Opens the port, enters the supervision page (connection test, captions),
// queues the request and runs one poll tick, which sends it.
int sendWithOneTick(Session &s, const std::function<void()> &queue)
{
    if (!s.link.openPort())
        return fail(openFailureText(s.link));
    const int slave = s.m.slave;
    // One tick by hand; the cycle's own timers would start further ones.
    if (int code = 0; !enterSupervision(s.poll, s.link, slave, code))
        return code;

    queue();
    // A tick that did not poll sent nothing, which s.sent tells below.
    static_cast<void>(s.poll.pollTick());
    if (!s.sent)
        return fail(QStringLiteral("the request was not sent"));
    switch (*s.sent) {
    case Outcome::Done:
        return 0;
    case Outcome::Busy:
        return fail(QStringLiteral("the link was busy; nothing was sent"));
    default:
        // A failed write has said so through the prompt, on one line; a
        // preset cut part-way says which registers went out.
        if (!s.presetStop.lines.isEmpty())
            return fail(s.presetStop.line());
        return s.prompt.shown() > 0 ? 1 : fail(QStringLiteral("the module did not confirm the write"));
    }
}

} // namespace

int runCommand(const CommandLine &p)
{
    const QStringList words = p.arguments();
    if (words.size() != 1)
        return usage(
            QStringLiteral("command takes one of: %1").arg(commands::remoteCommandWords().join(QLatin1Char(' '))));
    const int index = commands::remoteCommandIndex(words.at(0));
    if (index < 0)
        return usage(QStringLiteral("unknown command '%1'; one of: %2")
                         .arg(words.at(0), commands::remoteCommandWords().join(QLatin1Char(' '))));
    Session s;
    if (int rc = 0; !setUpLink(p, s.m, rc))
        return rc;
    return sendWithOneTick(s, [&] { s.remote.remoteCommandClicked(index); });
}

namespace {

// A whole number of digits for a counter box; false (reported) otherwise.
bool digitsOption(const CommandLine &p, const QString &name, QString &value)
{
    if (!p.isSet(name)) {
        usage(QStringLiteral("--%1 is required").arg(name));
        return false;
    }
    value = p.value(name);
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(value).hasMatch()) {
        usage(QStringLiteral("--%1 takes a whole number of digits, not '%2'").arg(name, value));
        return false;
    }
    return true;
}

} // namespace

int runPreset(const CommandLine &p)
{
    const QStringList words = p.arguments();
    static const QStringList counters = {QStringLiteral("runtime"), QStringLiteral("starts"), QStringLiteral("energy")};
    if (words.size() != 1 || !counters.contains(words.at(0)))
        return usage(QStringLiteral("preset takes one of: runtime starts energy"));
    const int which = int(counters.indexOf(words.at(0))) + 1;
    // Each counter takes its own values only: a value meant for another
    // counter would be dropped without a word.
    static const QList<QStringList> foreign = {{kCount, kKwh}, {kHours, kMinutes, kKwh}, {kHours, kMinutes, kCount}};
    int rc = 0;
    if (!p.refuse(foreign.at(which - 1), QStringLiteral("preset %1").arg(words.at(0)), rc))
        return rc;
    Session s;
    if (!setUpLink(p, s.m, rc))
        return rc;

    // The values go into the boxes as if typed; then the button's click.
    QString value;
    switch (commands::Counter(which)) {
    case commands::Counter::RunTime: {
        int minutes = 0;
        if (!digitsOption(p, kHours, value) || !p.intOption(kMinutes, 0, commands::kMinutesMax, minutes))
            return 2;
        s.remote.setRunText(0, value);
        s.remote.setRunText(1, QString::number(minutes));
        break;
    }
    case commands::Counter::Starts:
        if (!digitsOption(p, kCount, value))
            return 2;
        s.remote.setRunText(2, value);
        break;
    case commands::Counter::Energy:
        if (!digitsOption(p, kKwh, value))
            return 2;
        s.remote.setRunText(3, value);
        break;
    }
    // A value that does not fit is refused here, before any port is opened;
    // the prompt has said why.
    if (s.remote.counterPresetClicked(which) != Outcome::Done)
        return s.prompt.shown() > 0 ? 1 : fail(QStringLiteral("the value does not fit the module's counter"));
    return sendWithOneTick(s, [] {});
}

} // namespace rdx::cli
