#pragma once
// The event history as a table, newest first: time, kind, event, detail, in
// the language installed now. A kind filter keeps the rows of one kind. It
// keeps its own copy of the log's events (as many as the log holds), so the
// rows change only between its begin/end notifications.
#include "monitor/events.h"

#include <QAbstractTableModel>
#include <deque>
#include <optional>

namespace rdx {

class EventLog;

class EventTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TimeColumn, KindColumn, EventColumn, DetailColumn, ColumnCount };
    // Qt::UserRole: the row's EventKind as an int.
    static constexpr int KindRole = Qt::UserRole;

    explicit EventTableModel(const EventLog &log, QObject *parent = nullptr);

    // Only events of kind (nullopt: every event).
    void setKindFilter(std::optional<EventKind> kind);
    std::optional<EventKind> kindFilter() const { return m_filter; }

    // The event of a row as shown (newest first).
    const Event &event(int row) const { return m_shown.at(std::size_t(row)); }
    // The rows shown, newest first, as CSV with a header.
    QString csvText() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void added(const Event &event);
    bool passes(const Event &event) const;
    void rebuild();

    int m_capacity;
    std::deque<Event> m_all;   // oldest first
    std::deque<Event> m_shown; // newest first
    std::optional<EventKind> m_filter;
};

} // namespace rdx
