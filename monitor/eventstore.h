#pragma once
// The event history kept in the tool's data folder across runs: one text
// file a day ("events-2026-12-13.log", one event a line, tab-separated:
// the stored words of monitor/events.h, then the kind, text and detail in
// English for a reader of the file).
//
// Bounded twice: a day file grows to at most maxFileBytes (what comes after
// is kept in memory only, and the day's file gets no more lines), and day
// files older than maxAgeDays are removed when the store starts and when the
// day changes. Lines are appended through the guarded save (no symbolic link
// in the data folder, nothing but a regular file written), each line written
// whole and flushed.
#include "common/guardedsave.h"
#include "monitor/events.h"

#include <QDate>
#include <QList>
#include <QString>

namespace rdx {

class EventStore {
public:
    struct Limits {
        qint64 maxFileBytes = 2 * 1024 * 1024;
        int maxAgeDays = 31;
    };
    enum class Appended { Written, DayFull, Failed };

    explicit EventStore(const QString &folder) : EventStore(folder, Limits{}) { }
    EventStore(const QString &folder, const Limits &limits);

    QString folder() const { return m_folder; }
    const Limits &limits() const { return m_limits; }
    // The file of a day.
    QString dayFile(const QDate &day) const;
    static QString dayFileName(const QDate &day);

    // Appends one event to the file of its day. Failed: the reason is in
    // lastProblem(); the next event tries again.
    [[nodiscard("a line that was not written must not pass unnoticed")]] Appended append(const Event &event);
    const SaveOutcome &lastProblem() const { return m_problem; }

    // Removes the day files older than maxAgeDays before today; returns how
    // many went.
    int prune(const QDate &today);

    // The newest events of the stored days (today's and earlier, newest day
    // first, within the age bound), at most maxEvents, oldest first.
    QList<Event> loadRecent(int maxEvents, const QDate &today) const;

private:
    QString m_folder;
    Limits m_limits;
    QDate m_pruned;
    SaveOutcome m_problem = SaveOutcome::saved();
};

} // namespace rdx
