#pragma once
// Bus scan: which addresses of a line answer, for a site whose modules sit on
// one bus at addresses nobody wrote down. Each address of the range, one
// after the other, gets the connection test of the live pages (one read of
// register 355, monitor/connectiontest.h); an address that answers it is an
// RDX450, and one more read (register 50) gives its software version.
//
// Probe time-out. A silent address costs the frame gap before the request
// (4 ms), the request's line time (8 bytes, 9.2 ms at 9600 8N2) and the
// probe time-out, so the time-out decides how long a scan of 254 addresses
// takes: 80 ms gives 254 x 93.2 ms = 23.7 s, under half a minute with room to
// spare, while a module's answer (7 bytes, 8 ms of line time) leaves it more
// than 60 ms to turn round. Only the scan waits so briefly: the link's own
// time-outs are put back when the scan ends, however it ends.
//
// What answers. An address whose answer is not that of an RDX450 (an
// exception, a wrong CRC, a wrong length, too few bytes, or a valid frame
// from another address) holds something all the same: it is listed as such
// rather than dropped, so that a technician knows the address is taken.
//
// The scan runs on the caller's thread; every probe waits in the link's local
// event loop, so a window stays responsive and a click on Cancel (cancel())
// is seen between probes. A line that breaks (the port closes, the device
// goes, the line keeps talking) ends the scan with what was found so far.
#include "link/controllerlink.h"

#include <QList>
#include <QObject>
#include <QString>

namespace rdx {

struct TransactionReport;

struct ScanHit {
    enum class Kind {
        Module, // answered the connection test: an RDX450
        Other   // answered, but not as an RDX450 does
    };
    // Why an Other is not taken for an RDX450.
    enum class Reason {
        None,        // a Module
        Refused,     // an exception answer (exceptionCode)
        BadCrc,      // the answer's length with a wrong CRC
        WrongLength, // more bytes than the answer has
        Incomplete,  // fewer bytes than the answer has (byteCount) within the probe time-out
        OtherAddress // a valid answer that names another address (answeredAs)
    };
    int address = 0;
    Kind kind = Kind::Module;
    Reason reason = Reason::None;
    QString moduleType;       // Module: "RDX450"
    bool versionRead = false; // Module: the version read was answered
    quint16 version = 0;      // Module: register 50, tenths of the version
    quint8 exceptionCode = 0; // Refused
    int byteCount = 0;        // Incomplete, WrongLength: bytes that came
    int answeredAs = 0;       // OtherAddress: the address in the answer
};

class BusScan : public QObject {
    Q_OBJECT
public:
    static constexpr int FirstAddress = 1; // 0 is the broadcast address of writes: never probed
    static constexpr int LastAddress = 254;
    static constexpr int DefaultProbeTimeoutMs = 80;
    static constexpr int MinProbeTimeoutMs = 20;
    static constexpr int MaxProbeTimeoutMs = 2000;

    enum class [[nodiscard("a scan may have been cancelled or lost its line")]] Outcome{
        Completed, // every address of the range was probed
        Cancelled, // cancel() ended it between two probes
        LinkFailed // the port did not open or the line broke (linkFailure() says why)
    };
    Q_ENUM(Outcome)

    explicit BusScan(ControllerLink &link, QObject *parent = nullptr);
    ~BusScan() override;

    // Probes from..to (within 1..254, from <= to; the range is held to it)
    // with the probe time-out (held to 20..2000 ms). Opens the port when it
    // is closed. Returns when the range is done, cancel() was called or the
    // link failed.
    Outcome run(int from, int to, int probeTimeoutMs = DefaultProbeTimeoutMs);
    // Ends a running scan before its next probe. No effect when none runs.
    void cancel();
    bool isRunning() const { return m_running; }

    // What the last (or running) scan found, in address order.
    const QList<ScanHit> &hits() const { return m_hits; }
    // Addresses probed by the last (or running) scan.
    int probed() const { return m_probed; }
    // Why a LinkFailed scan ended; None otherwise.
    ControllerLink::Failure linkFailure() const { return m_failure; }

signals:
    // Before each probe: the address, how many were probed before it and
    // how many the range holds.
    void probing(int address, int done, int total);
    // An address answered (a module or something else).
    void found(const rdx::ScanHit &hit);

private:
    // One address; false when the line broke.
    bool probe(int address);
    void onTransaction(const TransactionReport &report);

    ControllerLink &m_link;
    bool m_running = false;
    bool m_cancelled = false;
    QList<ScanHit> m_hits;
    int m_probed = 0;
    ControllerLink::Failure m_failure = ControllerLink::Failure::None;
    QByteArray m_lastAnswer; // bytes the last transaction got, rejected ones included
};

} // namespace rdx
