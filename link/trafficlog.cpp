#include "link/trafficlog.h"

#include "link/controllerlink.h"

#include <QCoreApplication>
#include <QStringList>

namespace rdx {

TrafficLog::TrafficLog(ControllerLink &link, int capacity, QObject *parent)
    : QObject(parent), m_link(link), m_capacity(qMax(1, capacity))
{
    connect(&link, &ControllerLink::transactionEnded, this, &TrafficLog::add);
}

void TrafficLog::add(const TransactionReport &report)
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
    while (m_reports.size() >= static_cast<size_t>(m_capacity))
        m_reports.pop_front();
    m_reports.push_back(report);
    emit added(m_reports.back());
}

void TrafficLog::clear()
{
    m_reports.clear();
    // A deque keeps blocks it has used; a cleared log gives them back.
    m_reports.shrink_to_fit();
    m_counters = {};
    m_answerTimes.clear();
    m_timed = 0;
    emit cleared();
}

TrafficCounters TrafficLog::counters() const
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

QString TrafficLog::countersText(const TrafficCounters &c, Wording w)
{
    auto word = [w](const char *source) {
        return w == Wording::English ? QString::fromUtf8(source)
                                     : QCoreApplication::translate("rdx::TrafficLog", source);
    };
    QStringList failed;
    int failures = 0;
    for (auto it = c.failed.cbegin(); it != c.failed.cend(); ++it) {
        failed << QStringLiteral("%1 %2").arg(outcomeText(it.key(), w)).arg(it.value());
        failures += it.value();
    }
    QString text = word(QT_TRANSLATE_NOOP("rdx::TrafficLog", "Transactions: %1  Answered: %2  Failed: %3"))
                       .arg(c.transactions)
                       .arg(c.answered)
                       .arg(failures);
    if (!failed.isEmpty())
        text += QStringLiteral(" (%1)").arg(failed.join(QStringLiteral(", ")));
    text += QStringLiteral("  ") + word(QT_TRANSLATE_NOOP("rdx::TrafficLog", "Retries: %1")).arg(c.retries);
    text += QStringLiteral("  ");
    text += c.minMs < 0 ? word(QT_TRANSLATE_NOOP("rdx::TrafficLog", "Answer time: -"))
                        : word(QT_TRANSLATE_NOOP("rdx::TrafficLog", "Answer time min/median/max: %1/%2/%3 ms"))
                              .arg(c.minMs)
                              .arg(c.medianMs)
                              .arg(c.maxMs);
    return text;
}

} // namespace rdx
