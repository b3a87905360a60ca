#pragma once
// The event history of the running program: the events in the order they
// happened, at most capacity() of them in memory (the oldest go first), each
// written to the day files of an EventStore when one is attached. The
// supervision page's events view, the chart window's markers and the
// command-line tool all read it here: eventAdded() for each new event,
// between() for a span of time.
#include "monitor/events.h"

#include <QList>
#include <QObject>
#include <deque>
#include <memory>

namespace rdx {

class EventStore;

class EventLog : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultCapacity = 10000;
    explicit EventLog(int capacity = DefaultCapacity, QObject *parent = nullptr);
    ~EventLog() override;

    // Keeps the events from now on in store's day files, and takes the
    // newest stored events of earlier runs into memory first (without
    // signals: a view made afterwards shows them).
    void attachStore(std::unique_ptr<EventStore> store);
    EventStore *store() const { return m_store.get(); }

    void add(const Event &event);
    void add(const QList<Event> &events);

    int capacity() const { return m_capacity; }
    int size() const { return int(m_events.size()); }
    // Oldest first.
    const Event &at(int index) const { return m_events.at(std::size_t(index)); }
    QList<Event> all() const;
    // The events with from <= time < to, oldest first.
    QList<Event> between(const QDateTime &from, const QDateTime &to) const;

signals:
    void eventAdded(const rdx::Event &event);
    // A day file refused a line; said once until a line is written again.
    void storeFailed(const QString &reason);

private:
    int m_capacity;
    std::deque<Event> m_events;
    std::unique_ptr<EventStore> m_store;
    bool m_storeFailing = false;
};

} // namespace rdx
