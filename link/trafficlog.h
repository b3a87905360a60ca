#pragma once
// The line's recent past: the last transactions of a link, kept from the
// moment the log is made (the main window makes it with its link, so from the
// program's start) whether or not anyone looks, so that the line monitor
// opened after a failure shows that failure. The log is a ring: once it holds
// its capacity (10,000 transactions, about three hours of polling), each new
// transaction pushes out the oldest, so its memory stays the same over days.
// Beside the ring it keeps counters over every transaction since it was made
// or cleared: how many, how many answered, the failures by kind, the retries
// and the answer times (min/median/max, the median from a histogram of whole
// milliseconds, whose size is bounded by the time-out, not by the count).
#include "link/transactionreport.h"

#include <QMap>
#include <QObject>
#include <deque>
#include <map>

namespace rdx {

class ControllerLink;

struct TrafficCounters {
    int transactions = 0;
    int answered = 0;
    int retries = 0;
    QMap<TransactionReport::Outcome, int> failed; // by kind, answered never
    int minMs = -1;                               // -1: no answer yet
    int medianMs = -1;
    int maxMs = -1;
};

class TrafficLog : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultCapacity = 10000;

    // Listens to link from now on; capacity (at least 1) bounds the ring.
    explicit TrafficLog(ControllerLink &link, int capacity = DefaultCapacity, QObject *parent = nullptr);

    ControllerLink &link() const { return m_link; }
    int capacity() const { return m_capacity; }
    // The transactions kept, oldest first.
    const std::deque<TransactionReport> &reports() const { return m_reports; }
    TrafficCounters counters() const;

    // A transaction: counted, and kept in the ring (the oldest goes once the
    // ring is full). The link's transactions come here by themselves.
    void add(const TransactionReport &report);
    // Forgets the kept transactions and the counters.
    void clear();

    // The counters as one line of text.
    static QString countersText(const TrafficCounters &c, Wording wording = Wording::Interface);

signals:
    // After add(): the report kept (the oldest one is gone already when the
    // ring was full).
    void added(const rdx::TransactionReport &report);
    void cleared();

private:
    ControllerLink &m_link;
    const int m_capacity;
    std::deque<TransactionReport> m_reports;
    TrafficCounters m_counters;
    std::map<int, int> m_answerTimes; // ms -> how often
    int m_timed = 0;                  // answers with a time
};

} // namespace rdx
