#pragma once
// The state of a ControllerLink, shared by its source files.
#include "link/controllerlink.h"

#include <QSerialPort>
#include <optional>

namespace rdx {

class SerialTransport;
class TcpTransport;
class TransactionEngine;
class LinkTransport;

struct ControllerLink::Private {
    // The machine's ports are looked up when first needed, not when the link
    // is made: a program that names its device never scans the device folder.
    std::optional<PortMap> map;
    // The two transports live as long as the link; the engine speaks through
    // the one the selected port needs (current, null until a port opened).
    SerialTransport *serial = nullptr;
    TcpTransport *tcp = nullptr;
    LinkTransport *current = nullptr;
    TransactionEngine *engine = nullptr;
    QString selected;
    QString portError;
    QSerialPort::SerialPortError lastOpenError = QSerialPort::NoError;
    UserPrompt *prompt = &UserPrompt::silent();
    QString lockHolder;
    PortLockInfo lock; // the lock that kept the port shut
    QString netPeer;   // "host:port" of the last network port opened or tried
    int connectTimeoutMs = DefaultConnectTimeoutMs;
};

} // namespace rdx
