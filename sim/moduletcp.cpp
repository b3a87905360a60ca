#include "sim/modulesimulator.h"

#include "sim/modulesimulator_p.h"
#include "sim/tcplisten.h"

#include <QSocketNotifier>

#include <unistd.h>

// The simulator on a TCP socket, as a serial device server in raw mode puts a
// module's line on the network: the bytes of the one connected client are the
// line, in both directions, unchanged. One client at a time, as on those
// servers' raw ports: while one is connected, another is turned away, so two
// masters never share the line.
namespace rdx {

bool ModuleSimulator::listen(const QString &host, quint16 port, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (isRunning())
        return fail(QStringLiteral("the simulator is already running on %1").arg(portName()));
    QString why;
    quint16 bound = 0;
    const int fd = tcp::listenOn({host, port}, bound, why);
    if (fd < 0)
        return fail(QStringLiteral("cannot listen on %1: %2").arg(tcpUrl(host, port), why));
    d->listener = fd;
    d->tcpHost = host;
    d->tcpPort = bound;
    d->listenNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(d->listenNotifier, &QSocketNotifier::activated, this, &ModuleSimulator::onIncoming);
    return true;
}

void ModuleSimulator::stopListening()
{
    delete d->listenNotifier;
    d->listenNotifier = nullptr;
    if (d->listener >= 0)
        ::close(d->listener);
    d->listener = -1;
    d->tcpPort = 0;
    d->tcpHost.clear();
}

QString ModuleSimulator::portName() const
{
    if (d->master >= 0)
        return d->slavePath;
    if (d->listener >= 0)
        return tcpUrl(d->tcpHost, d->tcpPort);
    return {};
}

quint16 ModuleSimulator::tcpPort() const { return d->tcpPort; }
bool ModuleSimulator::hasClient() const { return d->client >= 0; }

void ModuleSimulator::onIncoming()
{
    QString peer;
    const int fd = tcp::accept(d->listener, peer);
    if (fd < 0)
        return;
    // A client that closed its end just before connecting again may not have
    // been read to its end yet: take in what it sent, and when that ends its
    // stream it goes and the newcomer is served.
    if (d->client >= 0)
        onReadable();
    if (d->client >= 0) {
        tcp::refuse(fd);
        emit clientRefused(peer);
        return;
    }
    d->client = fd;
    d->out->setDescriptor(fd);
    d->clientNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(d->clientNotifier, &QSocketNotifier::activated, this, &ModuleSimulator::onReadable);
    emit clientConnected(peer);
}

void ModuleSimulator::dropClient(bool notify)
{
    if (d->client < 0)
        return;
    // This may run inside the notifier's own signal: it is switched off now
    // and deleted once control is back in the event loop.
    d->clientNotifier->setEnabled(false);
    d->clientNotifier->deleteLater();
    d->clientNotifier = nullptr;
    d->out->setDescriptor(-1);
    ::close(d->client);
    d->client = -1;
    d->rx.clear();
    d->rxDone.clear();
    ++d->lineSerial;
    if (notify)
        emit clientGone();
}

} // namespace rdx
