/*
 * Copies the log's events into its own oldest-first deque on construction, then follows
 * eventAdded() to stay in step. A second deque holds the rows that pass the kind filter, newest
 * first. A new event enters at row 0. When the copy grows past the log's capacity, the oldest
 * event is dropped here too and taken from the last row if it is shown. Changing the filter
 * rebuilds the shown rows inside a model reset.
 */
#include "monitor/eventmodel.h"

#include "monitor/eventlog.h"

namespace rdx {

EventTableModel::EventTableModel(const EventLog &log, QObject *parent)
    : QAbstractTableModel(parent), m_capacity(log.capacity())
{
    for (int i = 0; i < log.size(); ++i)
        m_all.push_back(log.at(i));
    rebuild();
    connect(&log, &EventLog::eventAdded, this, &EventTableModel::added);
}

bool EventTableModel::passes(const Event &event) const { return !m_filter || eventKind(event) == *m_filter; }

void EventTableModel::rebuild()
{
    // Walking the copy backwards turns its oldest-first order into newest-first rows.
    m_shown.clear();
    for (auto it = m_all.crbegin(); it != m_all.crend(); ++it)
        if (passes(*it))
            m_shown.push_back(*it);
}

void EventTableModel::setKindFilter(std::optional<EventKind> kind)
{
    // Setting the same filter again does nothing, so attached views are not reset.
    if (kind == m_filter)
        return;
    beginResetModel();
    m_filter = kind;
    rebuild();
    endResetModel();
}

void EventTableModel::added(const Event &event)
{
    // Events that fail the filter are still kept in m_all, so a later filter change can show them.
    if (passes(event)) {
        beginInsertRows(QModelIndex(), 0, 0);
        m_shown.push_front(event);
        endInsertRows();
    }
    m_all.push_back(event);
    // With a capacity of 3 and three events held, a fourth makes the copy 4 long, so the first one
    // is dropped.
    if (int(m_all.size()) <= m_capacity)
        return;
    // The oldest event goes, here as in the log; it is the last row shown
    // when it passes the filter.
    const Event oldest = m_all.front();
    m_all.pop_front();
    // The dropped event is the oldest, so when it passes the filter it is the last shown row.
    if (passes(oldest) && !m_shown.empty()) {
        const int last = int(m_shown.size()) - 1;
        beginRemoveRows(QModelIndex(), last, last);
        m_shown.pop_back();
        endRemoveRows();
    }
}

int EventTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_shown.size()); }

int EventTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant EventTableModel::data(const QModelIndex &index, int role) const
{
    // Rows past the end give no data instead of reading out of range.
    if (!index.isValid() || index.row() >= int(m_shown.size()))
        return {};
    const Event &e = m_shown.at(std::size_t(index.row()));
    // KindRole answers the same for every column of a row.
    if (role == KindRole)
        return int(eventKind(e));
    // Tooltips show the same text as the cells.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case TimeColumn:
        return e.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case KindColumn:
        return eventKindName(eventKind(e));
    case EventColumn:
        return eventText(e);
    case DetailColumn:
        return eventDetail(e);
    default:
        return {};
    }
}

QVariant EventTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case TimeColumn:
        return tr("Time");
    case KindColumn:
        return tr("Kind");
    case EventColumn:
        return tr("Event");
    case DetailColumn:
        return tr("Detail");
    default:
        return {};
    }
}

// Only the filtered rows are exported, in the shown newest-first order.
QString EventTableModel::csvText() const
{
    QString text = eventCsvHeader();
    for (const Event &e : m_shown)
        text += eventCsvRow(e);
    return text;
}

} // namespace rdx
