#pragma once
// The rows of the line monitor: one per transaction, the last MaxRows kept
// (polling runs for hours), and counters over every transaction since the
// last clear: how many, how many answered, the failures by kind, the retries
// and the answer time (min/median/max, the median from a histogram of whole
// milliseconds so that it costs the same after hours as after seconds).
#include "link/transactionreport.h"

#include <QAbstractTableModel>
#include <QMap>
#include <deque>
#include <map>

namespace rdx {

struct TrafficCounters {
    int transactions = 0;
    int answered = 0;
    int retries = 0;
    QMap<TransactionReport::Outcome, int> failed; // by kind, answered never
    int minMs = -1;                               // -1: no answer yet
    int medianMs = -1;
    int maxMs = -1;
};

class TrafficModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Time, Function, Register, Outcome, AnswerTime, Retries, Request, Answer, ColumnCount };
    static constexpr int MaxRows = 10000;

    explicit TrafficModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A new transaction: counted always; a row unless paused. The oldest row
    // goes once there are MaxRows.
    void add(const TransactionReport &report);
    void setPaused(bool paused);
    bool paused() const { return m_paused; }
    void clear();

    const TransactionReport &report(int row) const { return m_rows.at(static_cast<size_t>(row)); }
    TrafficCounters counters() const;
    // The counters as one line of text.
    static QString countersText(const TrafficCounters &c);
    // Every row (one trace line each) and the counters, for saving.
    QString toText() const;

private:
    std::deque<TransactionReport> m_rows;
    TrafficCounters m_counters;
    std::map<int, int> m_answerTimes; // ms -> how often
    int m_timed = 0;                  // answers with a time
    bool m_paused = false;
};

} // namespace rdx
