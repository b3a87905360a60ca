#include "support/anyaddressmodule.h"

#include "link/frames.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace rdx::test {

bool AnyAddressModule::start()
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

AnyAddressModule::~AnyAddressModule()
{
    delete m_notifier;
    if (m_hold >= 0)
        ::close(m_hold);
    if (m_master >= 0)
        ::close(m_master);
}

void AnyAddressModule::readable()
{
    char buf[256];
    const ssize_t n = ::read(m_master, buf, sizeof buf);
    if (n > 0)
        m_rx.append(buf, int(n));
    while (m_rx.size() >= 8) {
        const QByteArray frame = m_rx.left(8);
        m_rx.remove(0, 8);
        slaves << quint8(frame.at(0));
        const int first = quint8(frame.at(2)) * 256 + quint8(frame.at(3));
        const int count = quint8(frame.at(4)) * 256 + quint8(frame.at(5));
        if (frame.at(1) != 3 || first + count > regs.size())
            continue;
        QByteArray answer;
        answer.append(frame.at(0)).append(char(3)).append(char(2 * count));
        for (int r = first; r < first + count; ++r)
            answer.append(char(regs.at(r) >> 8)).append(char(regs.at(r) & 0xFF));
        const CrcPair crc = crcOf(answer, int(answer.size()));
        answer.append(char(crc.lo)).append(char(crc.hi));
        [[maybe_unused]] const ssize_t w = ::write(m_master, answer.constData(), size_t(answer.size()));
    }
}

} // namespace rdx::test
