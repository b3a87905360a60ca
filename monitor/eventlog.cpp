#include "monitor/eventlog.h"

#include "monitor/eventstore.h"

#include <algorithm>

namespace rdx {

EventLog::EventLog(int capacity, QObject *parent) : QObject(parent), m_capacity(std::max(1, capacity)) { }

EventLog::~EventLog() = default;

void EventLog::attachStore(std::unique_ptr<EventStore> store)
{
    m_store = std::move(store);
    if (!m_store)
        return;
    const QDate today = QDate::currentDate();
    static_cast<void>(m_store->prune(today));
    QList<Event> earlier = m_store->loadRecent(m_capacity, today);
    // Earlier runs come before whatever this run has seen already.
    for (auto it = earlier.crbegin(); it != earlier.crend(); ++it) {
        if (int(m_events.size()) >= m_capacity)
            break;
        m_events.push_front(*it);
    }
}

void EventLog::add(const Event &event)
{
    m_events.push_back(event);
    while (int(m_events.size()) > m_capacity)
        m_events.pop_front();
    if (m_store) {
        const EventStore::Appended a = m_store->append(event);
        if (a == EventStore::Appended::Failed && !m_storeFailing) {
            m_storeFailing = true;
            emit storeFailed(m_store->lastProblem().localizedReason());
        } else if (a != EventStore::Appended::Failed) {
            m_storeFailing = false;
        }
    }
    emit eventAdded(event);
}

void EventLog::add(const QList<Event> &events)
{
    for (const Event &e : events)
        add(e);
}

QList<Event> EventLog::all() const { return QList<Event>(m_events.begin(), m_events.end()); }

QList<Event> EventLog::between(const QDateTime &from, const QDateTime &to) const
{
    // Times only grow within a run, but earlier runs (or a clock set back)
    // may break the order: look at every event.
    QList<Event> out;
    for (const Event &e : m_events)
        if (e.time >= from && e.time < to)
            out.append(e);
    return out;
}

} // namespace rdx
