#pragma once
// A stand-in RDX450 module on a pseudo-terminal or on a TCP socket. The tool
// opens the slave side of the pty exactly as it opens a serial adapter, so
// everything between the port and the module (frames, CRC, time-outs, the
// echo of single writes) is exercised for real. Over TCP the module sits
// behind what a serial device server in raw mode offers: the same RTU frames
// on a byte stream, one client at a time (listen()). The simulator runs on the
// thread that created it and is driven by socket notifiers on the pty master
// or the sockets, so it works inside the same event loop as the link (the
// link's local wait loop dispatches it) and as a separate program
// (rdx450-sim).
//
// What the module does:
//  - holds holding registers 0..511 and status coils 0..79;
//  - answers function 3 (read registers) and 1 (read coils) at its module
//    address, function 5 (force coil) at its address and function 6 (preset
//    register) at address 0 and at its address, both with the 8-byte echo;
//  - answers an exception (function | 0x80, code 1 unknown function, 2 address
//    or count out of range, 3 bad coil value) where a request cannot be served;
//  - ignores frames with a bad CRC and frames for other addresses;
//  - drops what is left of an answer when a new request arrives: a master
//    that went away in the middle of an answer must not find its tail in
//    front of the next answers;
//  - takes every request as 8 bytes and finds the next one by sliding over the
//    received bytes until an 8-byte window carries a valid CRC.
// Its module address is register 327 when that holds 1..254, else 1.
// Behind the image runs a generating set (EngineModel, sim/enginemodel.h):
// the command coils start and stop it, and while live values are on it moves
// the status registers and coils once a second.
// Faults can be injected for a number of following requests or permanently.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>
#include <memory>
#include <optional>

namespace rdx {

class EngineModel;

class ModuleSimulator : public QObject {
    Q_OBJECT
public:
    enum class Fault {
        None,
        NoAnswer,        // the request is taken but not answered
        LateAnswer,      // the right answer, after lateAnswerDelay() ms
        WrongCrc,        // the right length with a broken CRC
        ShortAnswer,     // the answer without its last byte
        LongAnswer,      // the answer followed by one extra byte
        ExceptionAnswer, // a 5-byte exception (function | 0x80, code 4)
        Garbage          // line noise (3 bytes) in front of the right answer
    };
    Q_ENUM(Fault)
    static constexpr int Permanent = -1;

    static constexpr int RegisterCount = 512;
    static constexpr int CoilCount = 80;

    explicit ModuleSimulator(QObject *parent = nullptr);
    ~ModuleSimulator() override;

    // Opens a pty pair and starts answering. False (with a reason) when no
    // pty could be had, or when listening on TCP.
    bool start(QString *error = nullptr);
    // Listens on a numeric IPv4 or IPv6 address instead (port 0: any free
    // port) and serves one client at a time, as a serial device server's raw
    // TCP port does: a second connection while the first is up is refused
    // (closed at once; see clientRefused()), and when the client goes
    // away what it left half received or half answered is dropped and the
    // next one is served. False (with a reason) when the address cannot be
    // had, or when already running.
    bool listen(const QString &host, quint16 port, QString *error = nullptr);
    void stop();
    bool isRunning() const;
    // The slave side, e.g. /dev/pts/7: the "serial port" of the tool; empty
    // over TCP.
    QString devicePath() const;
    // The port as the tool names it: the pty's path, or tcp://HOST:PORT with
    // the port actually bound. Empty when not running.
    QString portName() const;
    // The TCP port listened on; 0 on a pty.
    quint16 tcpPort() const;
    // Whether a TCP client is being served.
    bool hasClient() const;
    // The line settings the tool put on the pty, as "9600,n,8,2" (baud,
    // parity n/e/o, data bits, stop bits) plus ",rtscts" when hardware flow
    // control is on; empty when not running or over TCP.
    QString lineSettings() const;

    quint16 holdingRegister(int r) const;
    // Sets a register or coil by hand and pins it: the engine model leaves it
    // as given (a master's write still changes it).
    void setHoldingRegister(int r, quint16 value);
    bool coil(int c) const;
    void setCoil(int c, bool on);
    int moduleAddress() const;

    // The fault applies to the next `count` requests that the module would
    // answer (Permanent: until changed). None clears it.
    void setFault(Fault f, int count = Permanent);
    Fault fault() const;
    int faultRemaining() const;
    void setLateAnswerDelay(int ms);
    int lateAnswerDelay() const;

    // Models the line at its real rate (9600 baud, 8N2: 11/9600 s, about
    // 1.146 ms, a byte) instead of passing bytes at once: a request counts as
    // received when its 8 bytes have had their line time, counted from the
    // arrival of its first byte; the answer starts then and each of its bytes
    // takes its line time (sim/pacedoutput.h). No exchange can complete
    // faster than on the real line. Off by default.
    void setPacing(bool on);
    // Puts bytes on the line unasked, as a second master, a wrong device or
    // noise would (they go out paced like answers when pacing is on).
    void babble(const QByteArray &bytes);
    // Bytes of answers still waiting to go out (pacing).
    int queuedOutput() const;
    // Runs the engine model once a second: the sequence moves on, readings
    // follow the engine with a little noise, counters count. Off by default,
    // so that nothing changes by itself.
    void setLiveValues(bool on);
    // The engine behind the module: commands, alarms, seed, time steps.
    EngineModel &engine();
    // Appends one line per frame to the file: time, rx/tx, bytes in hex.
    bool setLogFile(const QString &path, QString *error = nullptr);

    // Times a command coil (0 Start, 1 Stop, 2 Test, 3 Auto, 4 Manual) was forced.
    int commandCount(int coil) const;

    // Fault names as the program takes them ("none", "no-answer", ...).
    static QString faultName(Fault f);
    static std::optional<Fault> faultFromName(const QString &name);
    static QStringList faultNames();

    // The configuration block 256..447 the module starts with: the factory
    // configuration, custom curves included. 192 values, register 256 first.
    static QVector<quint16> initialConfiguration();
    // Puts the whole starting image in place (status, configuration,
    // calibration coefficients, counters, coils).
    void resetImage();

signals:
    // Every request with a valid CRC, whatever its address; value is bytes
    // 4-5 (the count of a read, the value of a write).
    void requestReceived(const QByteArray &frame, int slave, int function, int address, int value);
    // Every answer put on the line (faulty ones included).
    void answerSent(const QByteArray &frame);
    // Over TCP: a client is served; a second one was turned away; the one
    // served has gone (closed, reset, or found dead by keep-alive).
    void clientConnected(const QString &peer);
    void clientRefused(const QString &peer);
    void clientGone();

private:
    void onReadable();
    // Takes the whole requests out of the received bytes.
    void takeRequests();
    void onIncoming();
    // Closes the client's socket and forgets its half-received request and
    // its answers still to go.
    void dropClient(bool notify);
    void stopListening();
    // A request whose last byte was carried in at receivedNs (monotonic clock).
    void handleFrame(const QByteArray &frame, qint64 receivedNs);
    QByteArray answerFor(const QByteArray &frame, bool &answer);
    // Applies the injected fault to an answer; false when nothing is to be
    // sent now (no answer, or a late one that is sent later).
    bool applyFault(QByteArray &out, int slave, int function);
    // Puts bytes on the line, starting no earlier than startNs.
    void send(const QByteArray &bytes, qint64 startNs);
    void logFrame(const char *dir, const QByteArray &bytes);
    void applyCommand(int coil);
    void liveTick();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace rdx
