#include "link/ui/trafficmodel.h"

#include "link/frames.h"

#include <QBrush>
#include <QColor>

namespace rdx {

TrafficModel::TrafficModel(QObject *parent) : QAbstractTableModel(parent) { }

int TrafficModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TrafficModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

namespace {
QColor outcomeColour(TransactionReport::Outcome o)
{
    using O = TransactionReport::Outcome;
    switch (o) {
    case O::Answered:
        return QColor(0x1b, 0x7a, 0x2e);
    case O::Busy:
    case O::StaleDiscarded:
        return QColor(0xb3, 0x6b, 0x00);
    default:
        return QColor(0xc6, 0x28, 0x28);
    }
}
} // namespace

QVariant TrafficModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TransactionReport &r = report(index.row());
    if (role == Qt::ForegroundRole && index.column() == Outcome)
        return QBrush(outcomeColour(r.outcome));
    if (role == Qt::BackgroundRole && !r.answered() && r.outcome != TransactionReport::Outcome::Busy)
        return QBrush(QColor(0xff, 0xeb, 0xee));
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Time:
        return r.time.toString(QStringLiteral("HH:mm:ss.zzz"));
    case Function:
        return r.function;
    case Register:
        return r.reg;
    case Outcome:
        return outcomeText(r.outcome);
    case AnswerTime:
        return r.answerMs >= 0 ? QVariant(r.answerMs) : QVariant(QString());
    case Retries:
        return r.retries;
    case Request:
        return hexBytes(r.request);
    case Answer:
        return r.discarded.isEmpty() ? hexBytes(r.answer)
                                     : tr("%1 (discarded: %2)").arg(hexBytes(r.answer), hexBytes(r.discarded));
    default:
        return {};
    }
}

QVariant TrafficModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Time:
        return tr("Time");
    case Function:
        return tr("Function");
    case Register:
        return tr("Register");
    case Outcome:
        return tr("Outcome");
    case AnswerTime:
        return tr("Answer (ms)");
    case Retries:
        return tr("Retries");
    case Request:
        return tr("Sent");
    case Answer:
        return tr("Received");
    default:
        return {};
    }
}

void TrafficModel::add(const TransactionReport &report)
{
    ++m_counters.transactions;
    m_counters.retries += report.retries;
    if (report.answered())
        ++m_counters.answered;
    else
        ++m_counters.failed[report.outcome];
    if (report.answered() && report.answerMs >= 0) {
        ++m_answerTimes[report.answerMs];
        ++m_timed;
    }
    if (m_paused)
        return;
    if (m_rows.size() >= static_cast<size_t>(MaxRows)) {
        beginRemoveRows({}, 0, 0);
        m_rows.pop_front();
        endRemoveRows();
    }
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_rows.push_back(report);
    endInsertRows();
}

void TrafficModel::setPaused(bool paused) { m_paused = paused; }

void TrafficModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_counters = {};
    m_answerTimes.clear();
    m_timed = 0;
    endResetModel();
}

TrafficCounters TrafficModel::counters() const
{
    TrafficCounters c = m_counters;
    if (m_timed == 0)
        return c;
    c.minMs = m_answerTimes.begin()->first;
    c.maxMs = m_answerTimes.rbegin()->first;
    // The lower median: the answer time at position (n - 1) / 2 in order.
    int seen = 0;
    const int middle = (m_timed - 1) / 2;
    for (const auto &[ms, count] : m_answerTimes) {
        seen += count;
        if (seen > middle) {
            c.medianMs = ms;
            break;
        }
    }
    return c;
}

QString TrafficModel::countersText(const TrafficCounters &c)
{
    QStringList failed;
    for (auto it = c.failed.cbegin(); it != c.failed.cend(); ++it)
        failed << QStringLiteral("%1 %2").arg(outcomeText(it.key())).arg(it.value());
    int failures = 0;
    for (int n : c.failed)
        failures += n;
    QString text = tr("Transactions: %1  Answered: %2  Failed: %3").arg(c.transactions).arg(c.answered).arg(failures);
    if (!failed.isEmpty())
        text += QStringLiteral(" (%1)").arg(failed.join(QStringLiteral(", ")));
    text += QStringLiteral("  ") + tr("Retries: %1").arg(c.retries);
    text += QStringLiteral("  ");
    text += c.minMs < 0 ? tr("Answer time: -")
                        : tr("Answer time min/median/max: %1/%2/%3 ms").arg(c.minMs).arg(c.medianMs).arg(c.maxMs);
    return text;
}

QString TrafficModel::toText() const
{
    QString text;
    for (const TransactionReport &r : m_rows)
        text += reportLine(r) + QLatin1Char('\n');
    text += countersText(counters()) + QLatin1Char('\n');
    return text;
}

} // namespace rdx
