#include "support/ptypeer.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace rdx::test {

bool PtyPeer::start()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return false;
    char name[128];
    if (::ptsname_r(m_master, name, sizeof name) != 0)
        return false;
    m_path = QString::fromLocal8Bit(name);
    m_hold = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    for (int fd : {m_master, m_hold}) {
        termios t{};
        ::tcgetattr(fd, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(fd, TCSANOW, &t);
    }
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readable(); });
    return true;
}

PtyPeer::~PtyPeer()
{
    delete m_notifier;
    if (m_hold >= 0)
        ::close(m_hold);
    if (m_master >= 0)
        ::close(m_master);
}

void PtyPeer::readable()
{
    char buf[256];
    const ssize_t n = ::read(m_master, buf, sizeof buf);
    if (n > 0)
        m_rx.append(buf, int(n));
    received();
}

void PtyPeer::send(const QByteArray &bytes)
{
    [[maybe_unused]] const ssize_t w = ::write(m_master, bytes.constData(), size_t(bytes.size()));
}

} // namespace rdx::test
