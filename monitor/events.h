#pragma once
// The event history of a supervision run: every change worth dating, each
// with the PC time at which the tool saw it.
//
// An Event holds facts only (which coil, which command, how it ended), never
// a translated text, so the history of earlier runs reads in the language of
// this one and a stored day file does not depend on the language it was
// written in. The texts are made when an event is shown (eventText(),
// eventDetail(), in the language installed then); a stored row also carries
// them in English for a reader of the file.
#include "config/outcome.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

namespace rdx {

// What the user filters by.
enum class EventKind {
    Shutdown,      // a coil of the SHUTDOWN list
    Warning,       // a coil of the WARNING list
    State,         // a coil of the GENS STATE list
    Module,        // the module state text and the mode
    Command,       // remote commands, gain sets, counter presets, calibration writes
    Configuration, // configuration read, write, load, save
    Link,          // no answer / answering again
};
inline constexpr int kEventKindCount = 7;

// What happened.
enum class EventType {
    AlarmRaised,   // code: the coil
    AlarmCleared,  // code: the coil
    ModuleState,   // code: moduleStateCode()
    Mode,          // code: the mode coils 40..43 that are set, as bits 0..3
    RemoteCommand, // code: the command 0..4 (Start, Stop, Test, Auto, Manual)
    GainSet,       // code: the gain 0..10 (Command6(code)), value: the value written
    CounterPreset, // code: 1 run time, 2 starts, 3 energy
    Calibration,   // code: the row, value: the coefficient
    ConfigRead,
    ConfigWrite,
    ConfigLoad, // note: the file name
    ConfigSave, // note: the file name
    LinkLost,
    LinkRecovered,
};

// How a sent request or a configuration command ended; None for what was
// only seen.
enum class EventResult { None, Done, Failed, Cancelled, Busy, Refused, NotConfirmed };

struct Event {
    QDateTime time;
    EventType type = EventType::LinkLost;
    int code = -1;
    qint64 value = 0;
    EventResult result = EventResult::None;
    QString note; // a file name, or the reason of a failure (English words)
    bool operator==(const Event &) const = default;
};

inline Event makeEvent(const QDateTime &time, EventType type, int code = -1)
{
    Event e;
    e.time = time;
    e.type = type;
    e.code = code;
    return e;
}

// The kind of an event (an alarm's by the list its coil fills).
EventKind eventKind(const Event &event);
// The English reason words of a failed outcome (the note); empty for none.
QString outcomeNote(Outcome outcome);

// ---- module state codes ----
// The state shown in StateDelay_Label, without its countdown: the generator
// state g (0..255) while m = 2 and t = 0, and three codes of its own for
// "Start delay" (m = 0), "Stop delay" (m = 1) and "Transfer rest" (m = 2,
// t = 1). Nothing where the label keeps its text (other m, or t above 1).
inline constexpr int kStateStartDelay = 1000;
inline constexpr int kStateStopDelay = 1001;
inline constexpr int kStateTransferRest = 1002;
std::optional<int> moduleStateCode(int g, int m, int t);

// ---- texts, in the language installed now ----
QString eventKindName(EventKind kind);
// "Emergency stop", "Gens normal runing", "Auto", "Start", "P Gain (362) = 120", "Read from controller", ...
QString eventText(const Event &event);
// "raised", "cleared", "changed", "done", "no answer: cancelled", ... with the note where there is one.
QString eventDetail(const Event &event);
// The same in English (the stored rows and the command line's default).
QString eventTextEnglish(const Event &event);
QString eventDetailEnglish(const Event &event);

// ---- stable words (files, JSON) ----
QString eventKindKey(EventKind kind);  // "shutdown", "warning", "state", "module", "command", "configuration", "link"
QString eventTypeKey(EventType type);  // "alarm-raised", ...
QString eventResultKey(EventResult r); // "", "done", "failed", ...
std::optional<EventKind> eventKindFromKey(const QString &key);
std::optional<EventType> eventTypeFromKey(const QString &key);
std::optional<EventResult> eventResultFromKey(const QString &key);

// The result of a configuration command or a remote request.
EventResult eventResult(Outcome outcome);

// ---- CSV ----
// Header and rows of "Save as CSV…" and of record --events: time, kind,
// event, detail, in the language installed now.
QString eventCsvHeader();
QString eventCsvRow(const Event &event);

// One stored line of a day file (English texts, stable words; no line
// break) and its reading; nothing for a line that is not one.
QString eventStoreLine(const Event &event);
std::optional<Event> eventFromStoreLine(const QString &line);

} // namespace rdx

Q_DECLARE_METATYPE(rdx::Event)
