#include "link/ui/trafficmodel.h"

#include "link/frames.h"

#include <QBrush>
#include <QColor>

namespace rdx {

TrafficModel::TrafficModel(TrafficLog &log, QObject *parent) : QAbstractTableModel(parent), m_log(log)
{
    m_rows.assign(log.reports().cbegin(), log.reports().cend());
    connect(&log, &TrafficLog::added, this, &TrafficModel::take);
    connect(&log, &TrafficLog::cleared, this, &TrafficModel::reload);
}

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
    case O::EchoMismatch:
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
    if (role == Qt::ToolTipRole && index.column() == Outcome)
        return outcomeText(r);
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
        return outcomeText(r);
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

void TrafficModel::take(const TransactionReport &report)
{
    if (m_paused)
        return;
    // The log has let its oldest go when it was full: so do the rows.
    if (m_rows.size() >= static_cast<size_t>(m_log.capacity())) {
        beginRemoveRows({}, 0, 0);
        m_rows.pop_front();
        endRemoveRows();
    }
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_rows.push_back(report);
    endInsertRows();
}

void TrafficModel::reload()
{
    beginResetModel();
    m_rows.assign(m_log.reports().cbegin(), m_log.reports().cend());
    endResetModel();
}

void TrafficModel::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    // Going on shows what came meanwhile.
    if (!paused)
        reload();
}

void TrafficModel::clear() { m_log.clear(); }

QString TrafficModel::toText() const
{
    QString text;
    for (const TransactionReport &r : m_rows)
        text += reportLine(r) + QLatin1Char('\n');
    text += TrafficLog::countersText(counters(), Wording::English) + QLatin1Char('\n');
    return text;
}

} // namespace rdx
