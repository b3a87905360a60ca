#include "monitor/events.h"

#include "monitor/commandcodes.h"
#include "monitor/csvtext.h"
#include "monitor/statustables.h"

#include <QCoreApplication>

namespace rdx {

namespace {

using monitor::Text;

constexpr char kContext[] = "Events";

// An English source text and its words in the language installed now.
struct Words {
    QString english;
    QString shown;
};
Words words(const Text &t, const char *context = kContext)
{
    if (!t.source)
        return {};
    return {QString::fromUtf8(t.source), QCoreApplication::translate(context, t.source, t.comment)};
}

const Text kKindNames[kEventKindCount] = {
    QT_TRANSLATE_NOOP3("Events", "Shutdown", "event kind"),
    QT_TRANSLATE_NOOP3("Events", "Warning", "event kind"),
    QT_TRANSLATE_NOOP3("Events", "Generator state", "event kind"),
    QT_TRANSLATE_NOOP3("Events", "Module", "event kind"),
    QT_TRANSLATE_NOOP3("Events", "Command", "event kind"),
    QT_TRANSLATE_NOOP3("Events", "Configuration", "event kind"),
    QT_TRANSLATE_NOOP3("Events", "Link", "event kind"),
};
const char *const kKindKeys[kEventKindCount]
    = {"shutdown", "warning", "state", "module", "command", "configuration", "link"};

struct TypeInfo {
    EventType type;
    EventKind kind;
    const char *key;
};
const TypeInfo kTypes[] = {
    {EventType::AlarmRaised, EventKind::Shutdown, "alarm-raised"},
    {EventType::AlarmCleared, EventKind::Shutdown, "alarm-cleared"},
    {EventType::ModuleState, EventKind::Module, "module-state"},
    {EventType::Mode, EventKind::Module, "mode"},
    {EventType::RemoteCommand, EventKind::Command, "command"},
    {EventType::GainSet, EventKind::Command, "gain"},
    {EventType::CounterPreset, EventKind::Command, "preset"},
    {EventType::Calibration, EventKind::Command, "calibration"},
    {EventType::ConfigRead, EventKind::Configuration, "config-read"},
    {EventType::ConfigWrite, EventKind::Configuration, "config-write"},
    {EventType::ConfigLoad, EventKind::Configuration, "config-load"},
    {EventType::ConfigSave, EventKind::Configuration, "config-save"},
    {EventType::LinkLost, EventKind::Link, "link-lost"},
    {EventType::LinkRecovered, EventKind::Link, "link-recovered"},
};
const TypeInfo *typeInfo(EventType type)
{
    for (const TypeInfo &t : kTypes)
        if (t.type == type)
            return &t;
    return nullptr;
}

struct ResultInfo {
    EventResult result;
    const char *key;
    Text text;
};
const ResultInfo kResults[] = {
    {EventResult::None, "", {}},
    {EventResult::Done, "done", QT_TRANSLATE_NOOP3("Events", "done", "result")},
    {EventResult::Failed, "failed", QT_TRANSLATE_NOOP3("Events", "failed", "result")},
    {EventResult::Cancelled, "cancelled", QT_TRANSLATE_NOOP3("Events", "cancelled", "result")},
    {EventResult::Busy, "busy", QT_TRANSLATE_NOOP3("Events", "busy", "result")},
    {EventResult::Refused, "refused", QT_TRANSLATE_NOOP3("Events", "refused", "result")},
    {EventResult::NotConfirmed, "not-confirmed", QT_TRANSLATE_NOOP3("Events", "not confirmed", "result")},
};

// The reasons an event's note may hold; a note that is none of these (a
// file name) is shown as it is.
[[maybe_unused]] const Text kNotes[] = {
    QT_TRANSLATE_NOOP3("Events", "port not open", "reason"),
    QT_TRANSLATE_NOOP3("Events", "no answer", "reason"),
    QT_TRANSLATE_NOOP3("Events", "file not written", "reason"),
    QT_TRANSLATE_NOOP3("Events", "file not read", "reason"),
    QT_TRANSLATE_NOOP3("Events", "not a configuration file", "reason"),
    QT_TRANSLATE_NOOP3("Events", "value out of range", "reason"),
    QT_TRANSLATE_NOOP3("Events", "a box does not hold a number", "reason"),
    QT_TRANSLATE_NOOP3("Events", "active at the first poll", "reason"),
};
QString noteShown(const QString &note)
{
    if (note.isEmpty())
        return note;
    const QByteArray utf8 = note.toUtf8();
    return QCoreApplication::translate(kContext, utf8.constData(), "reason");
}

const Text kModes[4] = {
    QT_TRANSLATE_NOOP3("Events", "Test", "mode"),
    QT_TRANSLATE_NOOP3("Events", "Auto", "mode"),
    QT_TRANSLATE_NOOP3("Events", "Manual", "mode"),
    QT_TRANSLATE_NOOP3("Events", "Stop", "mode"),
};
const Text kCommands[commands::kRemoteCommandCount] = {
    QT_TRANSLATE_NOOP3("Events", "Start", "remote command"),
    QT_TRANSLATE_NOOP3("Events", "Stop", "remote command"),
    QT_TRANSLATE_NOOP3("Events", "Test", "remote command"),
    QT_TRANSLATE_NOOP3("Events", "Auto", "remote command"),
    QT_TRANSLATE_NOOP3("Events", "Manual", "remote command"),
};
const Text kPresets[3] = {
    QT_TRANSLATE_NOOP3("Events", "Engine run time preset", "counter"),
    QT_TRANSLATE_NOOP3("Events", "Number of starts preset", "counter"),
    QT_TRANSLATE_NOOP3("Events", "Generator energy preset", "counter"),
};

const monitor::CoilRow *coilRow(int coil)
{
    for (const monitor::CoilRow &row : monitor::coilRows())
        if (row.coil == coil && row.list)
            return &row;
    return nullptr;
}

Words moduleStateWords(int code)
{
    switch (code) {
    case kStateStartDelay:
        return words(QT_TRANSLATE_NOOP3("Monitor", "Start delay", "module state"), monitor::kTextContext);
    case kStateStopDelay:
        return words(QT_TRANSLATE_NOOP3("Monitor", "Stop delay", "module state"), monitor::kTextContext);
    case kStateTransferRest:
        return words(QT_TRANSLATE_NOOP3("Monitor", "Transfer rest", "module state"), monitor::kTextContext);
    default:
        break;
    }
    const auto rows = monitor::gensStateRows();
    if (code >= 0 && code < int(rows.size())) {
        Words w = words(rows[std::size_t(code)].text, monitor::kTextContext);
        // "Cranking    " keeps its blanks on the page; here they mean nothing.
        return {w.english.trimmed(), w.shown.trimmed()};
    }
    return words(QT_TRANSLATE_NOOP3("Events", "(no state text)", "module state"));
}

Words modeWords(int bits)
{
    Words w;
    for (int i = 0; i < 4; ++i) {
        if (!(bits & (1 << i)))
            continue;
        const Words one = words(kModes[i]);
        const QString sep = QStringLiteral(" + ");
        w.english += (w.english.isEmpty() ? QString() : sep) + one.english;
        w.shown += (w.shown.isEmpty() ? QString() : sep) + one.shown;
    }
    if (w.english.isEmpty())
        return words(QT_TRANSLATE_NOOP3("Events", "(no mode)", "mode"));
    return w;
}

// The number of the calibration row's coefficient register.
int calibrationRegister(int row) { return row == 14 ? 335 : 340 + row; }

// English and shown text of an event; %1.. filled the same in both.
Words textWords(const Event &e)
{
    auto filled = [](Words w, const QStringList &args) {
        for (const QString &a : args) {
            w.english = w.english.arg(a);
            w.shown = w.shown.arg(a);
        }
        return w;
    };
    switch (e.type) {
    case EventType::AlarmRaised:
    case EventType::AlarmCleared:
        if (const monitor::CoilRow *row = coilRow(e.code))
            return words(row->text, monitor::kTextContext);
        return filled(words(QT_TRANSLATE_NOOP3("Events", "Coil %1", "alarm")), {QString::number(e.code)});
    case EventType::ModuleState:
        return moduleStateWords(e.code);
    case EventType::Mode:
        return modeWords(e.code);
    case EventType::RemoteCommand:
        if (e.code >= 0 && e.code < commands::kRemoteCommandCount)
            return words(kCommands[e.code]);
        return filled(
            words(QT_TRANSLATE_NOOP3("Events", "Command coil %1", "remote command")), {QString::number(e.code)});
    case EventType::GainSet:
        return filled(words(QT_TRANSLATE_NOOP3("Events", "Gain: register %1 = %2", "gain")),
            {QString::number(commands::gainRegister(e.code)), QString::number(e.value)});
    case EventType::CounterPreset: {
        const Words w = e.code >= 1 && e.code <= 3 ? words(kPresets[e.code - 1]) : Words{};
        return {w.english + QStringLiteral(": ") + e.note, w.shown + QStringLiteral(": ") + e.note};
    }
    case EventType::Calibration:
        return filled(words(QT_TRANSLATE_NOOP3("Events", "Calibration row %1: register %2 = %3", "calibration")),
            {QString::number(e.code), QString::number(calibrationRegister(e.code)), QString::number(e.value)});
    case EventType::ConfigRead:
        return words(QT_TRANSLATE_NOOP3("Events", "Read from controller", "configuration"));
    case EventType::ConfigWrite:
        return words(QT_TRANSLATE_NOOP3("Events", "Write to controller", "configuration"));
    case EventType::ConfigLoad:
        return words(QT_TRANSLATE_NOOP3("Events", "Load from disk", "configuration"));
    case EventType::ConfigSave:
        return words(QT_TRANSLATE_NOOP3("Events", "Save to disk", "configuration"));
    case EventType::LinkLost:
        return words(QT_TRANSLATE_NOOP3("Events", "No answer from the module", "link"));
    case EventType::LinkRecovered:
        return words(QT_TRANSLATE_NOOP3("Events", "The module answers again", "link"));
    }
    return {};
}

Words detailWords(const Event &e)
{
    Words w;
    switch (e.type) {
    case EventType::AlarmRaised:
        w = words(QT_TRANSLATE_NOOP3("Events", "raised", "alarm"));
        break;
    case EventType::AlarmCleared:
        w = words(QT_TRANSLATE_NOOP3("Events", "cleared", "alarm"));
        break;
    case EventType::LinkLost:
        if (e.value > 0) {
            const QString at = QDateTime::fromMSecsSinceEpoch(e.value).toString(QStringLiteral("HH:mm:ss"));
            w = words(QT_TRANSLATE_NOOP3("Events", "last answer %1", "link"));
            w.english = w.english.arg(at);
            w.shown = w.shown.arg(at);
        }
        return w;
    case EventType::ConfigLoad:
    case EventType::ConfigSave:
    case EventType::CounterPreset:
        for (const ResultInfo &r : kResults)
            if (r.result == e.result)
                w = words(r.text);
        // The note of a file command is its file on success.
        if (e.type != EventType::CounterPreset && e.result == EventResult::Done && !e.note.isEmpty()) {
            w.english += QStringLiteral(": ") + e.note;
            w.shown += QStringLiteral(": ") + e.note;
            return w;
        }
        if (e.type == EventType::CounterPreset)
            return w;
        break;
    default:
        for (const ResultInfo &r : kResults)
            if (r.result == e.result)
                w = words(r.text);
        break;
    }
    if (!e.note.isEmpty() && e.type != EventType::CounterPreset) {
        const QString sep = w.english.isEmpty() ? QString() : QStringLiteral(": ");
        w.english += sep + e.note;
        w.shown += sep + noteShown(e.note);
    }
    return w;
}

} // namespace

EventKind eventKind(const Event &event)
{
    if (event.type == EventType::AlarmRaised || event.type == EventType::AlarmCleared) {
        const monitor::CoilRow *row = coilRow(event.code);
        if (row && *row->list == DisplayId::WARN_List)
            return EventKind::Warning;
        if (row && *row->list == DisplayId::GENS_State_List)
            return EventKind::State;
        return EventKind::Shutdown;
    }
    const TypeInfo *t = typeInfo(event.type);
    return t ? t->kind : EventKind::Link;
}

QString outcomeNote(Outcome outcome)
{
    switch (outcome) {
    case Outcome::PortNotOpen:
        return QStringLiteral("port not open");
    case Outcome::NoAnswer:
        return QStringLiteral("no answer");
    case Outcome::FileUnreadable:
    case Outcome::NotRegularFile:
    case Outcome::FileTooLarge:
        return QStringLiteral("file not read");
    case Outcome::WrongFile:
        return QStringLiteral("not a configuration file");
    case Outcome::WriteFailed:
        return QStringLiteral("file not written");
    case Outcome::NotANumber:
        return QStringLiteral("a box does not hold a number");
    case Outcome::ValueOutOfRange:
        return QStringLiteral("value out of range");
    default:
        return {};
    }
}

std::optional<int> moduleStateCode(int g, int m, int t)
{
    if (m == 0)
        return kStateStartDelay;
    if (m == 1)
        return kStateStopDelay;
    if (m != 2 || t > 1 || t < 0)
        return std::nullopt;
    if (t == 1)
        return kStateTransferRest;
    return g;
}

QString eventKindName(EventKind kind) { return words(kKindNames[int(kind)]).shown; }
QString eventText(const Event &event) { return textWords(event).shown; }
QString eventDetail(const Event &event) { return detailWords(event).shown; }
QString eventTextEnglish(const Event &event) { return textWords(event).english; }
QString eventDetailEnglish(const Event &event) { return detailWords(event).english; }

QString eventKindKey(EventKind kind) { return QString::fromLatin1(kKindKeys[int(kind)]); }

QString eventTypeKey(EventType type)
{
    const TypeInfo *t = typeInfo(type);
    return t ? QString::fromLatin1(t->key) : QString();
}

QString eventResultKey(EventResult r)
{
    for (const ResultInfo &info : kResults)
        if (info.result == r)
            return QString::fromLatin1(info.key);
    return {};
}

std::optional<EventKind> eventKindFromKey(const QString &key)
{
    for (int i = 0; i < kEventKindCount; ++i)
        if (key == QLatin1String(kKindKeys[i]))
            return EventKind(i);
    return std::nullopt;
}

std::optional<EventType> eventTypeFromKey(const QString &key)
{
    for (const TypeInfo &t : kTypes)
        if (key == QLatin1String(t.key))
            return t.type;
    return std::nullopt;
}

std::optional<EventResult> eventResultFromKey(const QString &key)
{
    for (const ResultInfo &info : kResults)
        if (key == QLatin1String(info.key))
            return info.result;
    return std::nullopt;
}

EventResult eventResult(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Done:
        return EventResult::Done;
    case Outcome::Busy:
        return EventResult::Busy;
    case Outcome::Cancelled:
        return EventResult::Cancelled;
    case Outcome::ValueOutOfRange:
        return EventResult::Refused;
    default:
        return EventResult::Failed;
    }
}

QString eventCsvHeader()
{
    return csvRow({QCoreApplication::translate("Events", "Time", "column"),
        QCoreApplication::translate("Events", "Kind", "column"),
        QCoreApplication::translate("Events", "Event", "column"),
        QCoreApplication::translate("Events", "Detail", "column")});
}

QString eventCsvRow(const Event &event)
{
    return csvRow({event.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), eventKindName(eventKind(event)),
        eventText(event), eventDetail(event)});
}

namespace {
QString oneLine(QString text)
{
    for (QChar &c : text)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    return text;
}
} // namespace

QString eventStoreLine(const Event &event)
{
    return QStringList{event.time.toString(Qt::ISODateWithMs), eventTypeKey(event.type), QString::number(event.code),
        QString::number(event.value), eventResultKey(event.result), oneLine(event.note), eventKindKey(eventKind(event)),
        oneLine(eventTextEnglish(event)), oneLine(eventDetailEnglish(event))}
        .join(QLatin1Char('\t'));
}

std::optional<Event> eventFromStoreLine(const QString &line)
{
    const QStringList f = line.split(QLatin1Char('\t'));
    if (f.size() < 6)
        return std::nullopt;
    Event e;
    e.time = QDateTime::fromString(f.at(0), Qt::ISODateWithMs);
    const auto type = eventTypeFromKey(f.at(1));
    const auto result = eventResultFromKey(f.at(4));
    bool codeOk = false, valueOk = false;
    e.code = f.at(2).toInt(&codeOk);
    e.value = f.at(3).toLongLong(&valueOk);
    if (!e.time.isValid() || !type || !result || !codeOk || !valueOk)
        return std::nullopt;
    e.type = *type;
    e.result = *result;
    e.note = f.at(5);
    return e;
}

} // namespace rdx
