#include "link/nanotimer.h"

#include <QSocketNotifier>
#include <QTimer>

#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace rdx {

NanoTimer::NanoTimer(QObject *parent) : QObject(parent)
{
    m_fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            quint64 expirations = 0;
            if (::read(m_fd, &expirations, sizeof expirations) == sizeof expirations)
                emit expired();
        });
        return;
    }
    m_fallback = new QTimer(this);
    m_fallback->setSingleShot(true);
    m_fallback->setTimerType(Qt::PreciseTimer);
    connect(m_fallback, &QTimer::timeout, this, &NanoTimer::expired);
}

NanoTimer::~NanoTimer()
{
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

qint64 NanoTimer::now()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void NanoTimer::startAt(qint64 deadlineNs)
{
    if (m_fd < 0) {
        const qint64 waitNs = qMax<qint64>(0, deadlineNs - now());
        m_fallback->start(static_cast<int>((waitNs + 999'999) / 1'000'000));
        return;
    }
    // An absolute deadline of 0 would disarm the timer: the earliest is 1 ns.
    const qint64 at = qMax<qint64>(1, deadlineNs);
    itimerspec spec{};
    spec.it_value.tv_sec = static_cast<time_t>(at / 1'000'000'000);
    spec.it_value.tv_nsec = static_cast<long>(at % 1'000'000'000);
    ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &spec, nullptr);
}

void NanoTimer::stop()
{
    if (m_fd < 0) {
        m_fallback->stop();
        return;
    }
    itimerspec spec{};
    ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &spec, nullptr);
    // An expiry not yet handled is dropped with it.
    quint64 expirations = 0;
    [[maybe_unused]] const ssize_t n = ::read(m_fd, &expirations, sizeof expirations);
}

} // namespace rdx
