#pragma once
// Network addresses of a module behind a serial device server. Such a server
// passes the bytes of a TCP connection to its RS-485 line and back unchanged
// (its "transparent" or "raw socket" mode), so the tool speaks the same RTU
// frames over the connection as over a local serial device. Wherever a
// device is named (--port, RDX450_PORTS, a port map), "tcp://HOST:PORT"
// names such a connection instead.
//
// The form is strict: the scheme tcp (any case), a host that is a name, an
// IPv4 address or an IPv6 address in brackets ("tcp://[fe80::1]:4001"), and
// a port 1..65535 in decimal; nothing before, between or after (no user, no
// path, no blanks). A text with another scheme ("udp://", "http://") is an
// address too, a wrong one: it must not be taken for a file of that name.
#include <QString>
#include <optional>

namespace rdx {

struct NetAddress {
    QString host; // without the brackets of an IPv6 address
    quint16 port = 0;

    // The canonical text: "tcp://host:port" (lower-case scheme, brackets
    // around an IPv6 host).
    QString url() const;
    // "host:port", as messages name the far end.
    QString hostPort() const;
};

// True when text is meant as a network address: it begins with a scheme
// ("letters://"). Such a text is never a device path.
bool looksLikeNetAddress(const QString &text);

// The address text names, or nothing when it is not a valid tcp:// address;
// why not goes to *why (one phrase: "the port must be 1..65535").
std::optional<NetAddress> parseNetAddress(const QString &text, QString *why = nullptr);

} // namespace rdx
