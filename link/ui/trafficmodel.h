#pragma once
// The rows of the line monitor: the transactions of a TrafficLog, one row
// each, taken from the log when the model is made (so the window opened after
// a failure shows it) and followed as the log grows, the oldest going with the
// log's. While paused the rows stand still; the log's counters go on.
#include "link/trafficlog.h"

#include <QAbstractTableModel>
#include <deque>

namespace rdx {

class TrafficModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Time, Function, Register, Outcome, AnswerTime, Retries, Request, Answer, ColumnCount };

    explicit TrafficModel(TrafficLog &log, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setPaused(bool paused);
    bool paused() const { return m_paused; }
    // Clears the log (rows and counters) and so the rows.
    void clear();

    TrafficLog &log() const { return m_log; }
    const TransactionReport &report(int row) const { return m_rows.at(static_cast<size_t>(row)); }
    TrafficCounters counters() const { return m_log.counters(); }
    // Every row (one trace line each) and the counters, in English, for saving.
    QString toText() const;

private:
    void take(const TransactionReport &report);
    void reload();

    TrafficLog &m_log;
    // The rows shown: the log's, or while paused those of the moment of the
    // pause (the reports share their bytes with the log's).
    std::deque<TransactionReport> m_rows;
    bool m_paused = false;
};

} // namespace rdx
