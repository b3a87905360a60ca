#pragma once
// Why the last opening or transaction of the link failed (ControllerLink::Failure).
namespace rdx {

enum class LinkFailure {
    None,
    NoPortSelected, // no entry, or an entry without a device
    DeviceMissing,  // the device node does not exist
    PortLocked,     // another process holds the port's lock file (see lockHolder())
    PortInUse,      // opened exclusively by another program, or not permitted
    OpenFailed,     // any other reason (portError() has the system's text)
    PortClosed,     // a transaction on a closed port
    Busy,           // a transaction while another waits (or a connection is being made)
    Unsendable,     // the values do not fit a request
    NoAnswer,       // fewer bytes than expected within the time-out
    WrongLength,    // more bytes than expected
    BadCrc,         // the right length with a wrong CRC (a write: its echo)
    Refused,        // the module answered with an exception (see lastAnswerFault())
    EchoMismatch,   // a write's echo carries another value (see lastAnswerFault())
    DeviceGone,     // the device hung up (adapter unplugged)
    LineBusy,       // the line did not fall quiet before the request
    // A network address (tcp://HOST:PORT) as the port:
    BadAddress,        // the text is not a valid tcp:// address
    ConnectionRefused, // nothing accepts connections at that host and port
    HostNotFound,      // the host name does not resolve
    HostUnreachable,   // no route to the host or its network
    ConnectTimedOut,   // no connection within the connect time-out
    ConnectionLost     // the far end closed or reset the connection
};

} // namespace rdx
