#include "monitor/eventstore.h"

#include "common/smallfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace rdx {

namespace {
const QString kPrefix = QStringLiteral("events-");
const QString kSuffix = QStringLiteral(".log");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// The day a file of the store is about; invalid for any other file.
QDate dayOf(const QString &fileName)
{
    if (!fileName.startsWith(kPrefix) || !fileName.endsWith(kSuffix))
        return {};
    return QDate::fromString(fileName.mid(kPrefix.size(), 10), kDateFormat);
}
} // namespace

EventStore::EventStore(const QString &folder, const Limits &limits) : m_folder(folder), m_limits(limits) { }

QString EventStore::dayFileName(const QDate &day) { return kPrefix + day.toString(kDateFormat) + kSuffix; }

QString EventStore::dayFile(const QDate &day) const { return QDir(m_folder).filePath(dayFileName(day)); }

EventStore::Appended EventStore::append(const Event &event)
{
    const QDate day = event.time.date();
    if (m_pruned != day)
        static_cast<void>(prune(day));
    const QByteArray line = (eventStoreLine(event) + QLatin1Char('\n')).toUtf8();
    const QString path = dayFile(day);
    QFile file;
    SaveOptions options;
    options.links = LinkRule::RefuseLinks;
    m_problem = openForAppending(path, file, options);
    if (!m_problem.ok())
        return Appended::Failed;
    if (file.size() + line.size() > m_limits.maxFileBytes) {
        file.close();
        return Appended::DayFull;
    }
    const bool written = file.write(line) == line.size() && file.flush();
    file.close();
    if (!written) {
        m_problem = SaveOutcome::failed(file.errorString());
        return Appended::Failed;
    }
    return Appended::Written;
}

int EventStore::prune(const QDate &today)
{
    m_pruned = today;
    int removed = 0;
    const QDir dir(m_folder);
    const QStringList names = dir.entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files | QDir::System);
    for (const QString &name : names) {
        const QDate day = dayOf(name);
        if (day.isValid() && day.daysTo(today) > m_limits.maxAgeDays && QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

QList<Event> EventStore::loadRecent(int maxEvents, const QDate &today) const
{
    QList<QDate> days;
    const QStringList names = QDir(m_folder).entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files);
    for (const QString &name : names) {
        const QDate day = dayOf(name);
        if (day.isValid() && day <= today && day.daysTo(today) <= m_limits.maxAgeDays)
            days.append(day);
    }
    std::sort(days.begin(), days.end(), std::greater<>());

    QList<QList<Event>> newestFirst;
    int count = 0;
    for (const QDate &day : std::as_const(days)) {
        if (count >= maxEvents)
            break;
        QByteArray bytes;
        // A file grown past the bound by hand is not read at all.
        if (readSmallFile(dayFile(day), m_limits.maxFileBytes + 4096, bytes) != SmallFileRead::Read)
            continue;
        QList<Event> events;
        for (const QByteArray &line : bytes.split('\n'))
            if (const auto e = eventFromStoreLine(QString::fromUtf8(line)))
                events.append(*e);
        const qsizetype keep = std::min<qsizetype>(events.size(), maxEvents - count);
        count += int(keep);
        newestFirst.append(events.mid(events.size() - keep));
    }
    QList<Event> out;
    out.reserve(count);
    for (auto it = newestFirst.crbegin(); it != newestFirst.crend(); ++it)
        out.append(*it);
    return out;
}

} // namespace rdx
