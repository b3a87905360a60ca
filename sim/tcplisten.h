#pragma once
// The simulator's TCP side, as a serial device server offers its line in raw
// (transparent) mode: a listening socket on one address and port, whose one
// connected client's bytes are the line. What goes over it are the RTU frames
// themselves (8-byte requests and the answers, each with its CRC); nothing is
// added or taken away.
//
// These are the socket calls alone; ModuleSimulator (sim/moduletcp.cpp)
// decides whom it serves.
#include <QString>
#include <optional>

namespace rdx {

// Where the simulator listens. host is a numeric IPv4 or IPv6 address.
struct ListenAddress {
    QString host;
    quint16 port = 0;
};

// The --tcp value: "PORT" (on 127.0.0.1), "HOST:PORT" or "[IPV6]:PORT", with
// HOST a numeric address or "localhost" (127.0.0.1); PORT is decimal
// 0..65535, 0 asking for any free port. nullopt for anything else.
std::optional<ListenAddress> parseListenAddress(const QString &text);

// "tcp://127.0.0.1:15020", "tcp://[::1]:15020": the form the tool's --port takes.
QString tcpUrl(const QString &host, quint16 port);

namespace tcp {

// A non-blocking, close-on-exec listening socket bound to the address (port 0:
// any free port), with the port it got in boundPort. -1 with the reason in
// error when the address is not taken or the port is in use.
int listenOn(const ListenAddress &address, quint16 &boundPort, QString &error);
// The next waiting connection, non-blocking and close-on-exec, with
// TCP_NODELAY (a paced byte goes out when it is written, not when Nagle's
// algorithm lets it) and keep-alive probes (a client that vanished without a
// word is found out in well under a minute). -1 when none is waiting.
// peer gets "ADDRESS:PORT" of the client.
int accept(int listenFd, QString &peer);
// Closes a connection at once, as a server that takes no more clients turns
// one away: the client learns that it is not served.
void refuse(int fd);

} // namespace tcp

} // namespace rdx
