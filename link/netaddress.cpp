#include "link/netaddress.h"

#include <QRegularExpression>

namespace rdx {

namespace {

const QRegularExpression &schemePattern()
{
    static const QRegularExpression re(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)://"));
    return re;
}

bool fail(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

// A host name or IPv4 address: letters, digits, '-', '.' and '_' (names of
// some local networks carry one), not starting or ending with '.' or '-'.
bool plainHostValid(const QString &host)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_](?:[A-Za-z0-9_.-]*[A-Za-z0-9_])?$"));
    return re.match(host).hasMatch() && !host.contains(QLatin1String(".."));
}

// An IPv6 address as written between brackets: hexadecimal groups, colons,
// an embedded IPv4 tail and a zone after '%'.
bool ipv6HostValid(const QString &host)
{
    static const QRegularExpression re(QStringLiteral("^[0-9A-Fa-f:.]+(?:%[A-Za-z0-9_.-]+)?$"));
    return host.contains(QLatin1Char(':')) && re.match(host).hasMatch();
}

} // namespace

QString NetAddress::url() const { return QStringLiteral("tcp://") + hostPort(); }

QString NetAddress::hostPort() const
{
    const QString h = host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return QStringLiteral("%1:%2").arg(h).arg(port);
}

bool looksLikeNetAddress(const QString &text) { return schemePattern().match(text).hasMatch(); }

std::optional<NetAddress> parseNetAddress(const QString &text, QString *why)
{
    const QRegularExpressionMatch scheme = schemePattern().match(text);
    if (!scheme.hasMatch()) {
        fail(why, QStringLiteral("a network address begins with tcp://"));
        return std::nullopt;
    }
    if (scheme.captured(1).compare(QLatin1String("tcp"), Qt::CaseInsensitive) != 0) {
        fail(why, QStringLiteral("only tcp:// addresses are supported, not %1://").arg(scheme.captured(1)));
        return std::nullopt;
    }
    const QString rest = text.mid(scheme.capturedLength());
    NetAddress a;
    QString portText;
    if (rest.startsWith(QLatin1Char('['))) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        if (close < 0 || rest.mid(close + 1, 1) != QLatin1String(":")) {
            fail(why, QStringLiteral("write an IPv6 host as tcp://[ADDRESS]:PORT"));
            return std::nullopt;
        }
        a.host = rest.mid(1, close - 1);
        if (!ipv6HostValid(a.host)) {
            fail(why, QStringLiteral("\"%1\" is not an IPv6 address").arg(a.host));
            return std::nullopt;
        }
        portText = rest.mid(close + 2);
    } else {
        const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
        if (colon < 0) {
            fail(why, QStringLiteral("the address needs a port: tcp://HOST:PORT"));
            return std::nullopt;
        }
        a.host = rest.left(colon);
        portText = rest.mid(colon + 1);
        if (a.host.isEmpty()) {
            fail(why, QStringLiteral("the address needs a host: tcp://HOST:PORT"));
            return std::nullopt;
        }
        if (!plainHostValid(a.host)) {
            fail(why, QStringLiteral("\"%1\" is not a host name or address").arg(a.host));
            return std::nullopt;
        }
    }
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    const int port = digits.match(portText).hasMatch() ? portText.toInt() : 0;
    if (port < 1 || port > 65535) {
        fail(why, QStringLiteral("the port must be a number 1..65535"));
        return std::nullopt;
    }
    a.port = static_cast<quint16>(port);
    return a;
}

} // namespace rdx
