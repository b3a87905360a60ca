#include "sim/pacedoutput.h"

#include <QSocketNotifier>

#include <cerrno>
#include <ctime>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace rdx {

namespace {
// A pty or socket that is full (nobody reads the other side) is tried again after this.
constexpr qint64 kRetryNs = 1'000'000;
} // namespace

PacedOutput::PacedOutput(QObject *parent) : QObject(parent)
{
    m_timerFd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timerFd >= 0) {
        m_timer = new QSocketNotifier(m_timerFd, QSocketNotifier::Read, this);
        connect(m_timer, &QSocketNotifier::activated, this, [this] {
            quint64 expirations = 0;
            [[maybe_unused]] const ssize_t n = ::read(m_timerFd, &expirations, sizeof expirations);
            emit dueSoon();
            pump();
        });
    }
}

PacedOutput::~PacedOutput()
{
    delete m_timer;
    if (m_timerFd >= 0)
        ::close(m_timerFd);
}

qint64 PacedOutput::now()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void PacedOutput::setDescriptor(int fd)
{
    m_fd = fd;
    struct stat st { };
    m_socket = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISSOCK(st.st_mode);
    if (fd < 0) {
        m_queue.clear();
        wakeAt(0);
    }
}

void PacedOutput::setPacing(bool on) { m_pacing = on; }

void PacedOutput::send(const QByteArray &bytes, qint64 startNs)
{
    if (m_fd < 0 || bytes.isEmpty())
        return;
    if (m_queue.isEmpty()) {
        // A new transmission: it starts when asked, but not before the
        // line has carried the last byte of the one before.
        m_start = qMax(startNs, m_idleAt);
        m_sent = 0;
    }
    m_queue.append(bytes);
    pump();
}

void PacedOutput::clear()
{
    m_queue.clear();
    wakeAt(0);
}

void PacedOutput::pump()
{
    if (m_fd < 0 || m_queue.isEmpty())
        return;
    qint64 allowed = m_queue.size();
    if (m_pacing && m_timerFd >= 0) {
        const qint64 elapsed = now() - m_start;
        const qint64 complete = elapsed < 0 ? 0 : elapsed * 9600 / 11'000'000'000LL;
        allowed = qBound<qint64>(0, complete - m_sent, m_queue.size());
    }
    while (allowed > 0) {
        // On a socket whose client has gone, a write must report EPIPE
        // rather than raise SIGPIPE, which would end the program.
        const ssize_t n = m_socket ? ::send(m_fd, m_queue.constData(), static_cast<size_t>(allowed), MSG_NOSIGNAL)
                                   : ::write(m_fd, m_queue.constData(), static_cast<size_t>(allowed));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            // Nobody is left to take the rest (a connection reset, a client
            // gone): it is dropped, not tried again every millisecond.
            m_queue.clear();
            break;
        }
        if (n <= 0)
            break;
        m_queue.remove(0, static_cast<int>(n));
        m_sent += n;
        allowed -= n;
        m_idleAt = m_pacing ? dueTime(m_sent - 1) : 0;
    }
    if (m_queue.isEmpty())
        wakeAt(0);
    else if (allowed > 0) // the pty or the socket buffer is full
        wakeAt(now() + kRetryNs);
    else // the end of the next burst
        wakeAt(dueTime(m_sent + qMin<qint64>(m_queue.size(), BurstBytes) - 1));
}

// Arms the timer for an absolute time on the monotonic clock; 0 disarms it.
void PacedOutput::wakeAt(qint64 ns)
{
    if (m_timerFd < 0)
        return;
    itimerspec spec{};
    if (ns > 0) {
        spec.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
        spec.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
    }
    ::timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME, &spec, nullptr);
}

} // namespace rdx
