#include "sim/tcplisten.h"

#include "common/numbers.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace rdx {

namespace {

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// A socket address for a numeric host; false when host is not one.
bool toSockaddr(const ListenAddress &a, sockaddr_storage &out, socklen_t &len)
{
    out = {};
    const QByteArray host = a.host.toLatin1();
    auto *v4 = reinterpret_cast<sockaddr_in *>(&out);
    if (::inet_pton(AF_INET, host.constData(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(a.port);
        len = sizeof(sockaddr_in);
        return true;
    }
    out = {};
    auto *v6 = reinterpret_cast<sockaddr_in6 *>(&out);
    if (::inet_pton(AF_INET6, host.constData(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(a.port);
        len = sizeof(sockaddr_in6);
        return true;
    }
    return false;
}

QString peerText(const sockaddr_storage &s)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (s.ss_family == AF_INET) {
        const auto *v4 = reinterpret_cast<const sockaddr_in *>(&s);
        ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        return QStringLiteral("%1:%2").arg(QLatin1String(text)).arg(ntohs(v4->sin_port));
    }
    if (s.ss_family == AF_INET6) {
        const auto *v6 = reinterpret_cast<const sockaddr_in6 *>(&s);
        ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        return QStringLiteral("[%1]:%2").arg(QLatin1String(text)).arg(ntohs(v6->sin6_port));
    }
    return QStringLiteral("?");
}

void setInt(int fd, int level, int option, int value) { ::setsockopt(fd, level, option, &value, sizeof value); }

} // namespace

std::optional<ListenAddress> parseListenAddress(const QString &text)
{
    QString host = QStringLiteral("127.0.0.1");
    QString port = text;
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1String("]:"));
        if (close < 0)
            return std::nullopt;
        host = text.mid(1, close - 1);
        port = text.mid(close + 2);
    } else if (const qsizetype colon = text.lastIndexOf(QLatin1Char(':')); colon >= 0) {
        host = text.left(colon);
        port = text.mid(colon + 1);
        if (host.contains(QLatin1Char(':'))) // an IPv6 address goes in brackets
            return std::nullopt;
    }
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        host = QStringLiteral("127.0.0.1");
    qint64 number = -1;
    // parseDecimal skips blanks around the number; a port has none.
    if (port.trimmed() != port || !parseDecimal(port, number) || number < 0 || number > 65535)
        return std::nullopt;
    ListenAddress a{host, static_cast<quint16>(number)};
    sockaddr_storage s{};
    socklen_t len = 0;
    if (!toSockaddr(a, s, len))
        return std::nullopt;
    return a;
}

QString tcpUrl(const QString &host, quint16 port)
{
    const QString h = host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(host) : host;
    return QStringLiteral("tcp://%1:%2").arg(h).arg(port);
}

namespace tcp {

int listenOn(const ListenAddress &address, quint16 &boundPort, QString &error)
{
    sockaddr_storage s{};
    socklen_t len = 0;
    if (!toSockaddr(address, s, len)) {
        error = QStringLiteral("'%1' is not a numeric address").arg(address.host);
        return -1;
    }
    const int fd = ::socket(s.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = QStringLiteral("socket: %1").arg(systemError());
        return -1;
    }
    // A simulator started again at once gets its port back, while the
    // connections of the one before still linger in TIME_WAIT.
    setInt(fd, SOL_SOCKET, SO_REUSEADDR, 1);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&s), len) != 0 || ::listen(fd, 4) != 0) {
        error = systemError();
        ::close(fd);
        return -1;
    }
    sockaddr_storage bound{};
    socklen_t boundLen = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&bound), &boundLen);
    boundPort = bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<const sockaddr_in6 *>(&bound)->sin6_port)
                                            : ntohs(reinterpret_cast<const sockaddr_in *>(&bound)->sin_port);
    return fd;
}

int accept(int listenFd, QString &peer)
{
    sockaddr_storage s{};
    socklen_t len = sizeof s;
    int fd = -1;
    do {
        fd = ::accept4(listenFd, reinterpret_cast<sockaddr *>(&s), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    setInt(fd, IPPROTO_TCP, TCP_NODELAY, 1);
    setInt(fd, SOL_SOCKET, SO_KEEPALIVE, 1);
    setInt(fd, IPPROTO_TCP, TCP_KEEPIDLE, 10);
    setInt(fd, IPPROTO_TCP, TCP_KEEPINTVL, 5);
    setInt(fd, IPPROTO_TCP, TCP_KEEPCNT, 3);
    peer = peerText(s);
    return fd;
}

void refuse(int fd)
{
    // Closed in order (FIN), not reset: a client still waiting for its
    // connect to complete would take a reset for a failed connect and might
    // wait on for its time-out. Closing with unread bytes would reset, so what
    // the client sent at once is read and thrown away first.
    char discard[512];
    for (int round = 0; round < 16 && ::read(fd, discard, sizeof discard) > 0; ++round) { }
    ::close(fd);
}

} // namespace tcp

} // namespace rdx
