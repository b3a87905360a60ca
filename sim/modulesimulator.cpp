#include "sim/modulesimulator.h"
#include "config/configmodel.h"
#include "config/session.h"
#include "sim/enginemodel.h"

#include "link/frames.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace rdx {

namespace {

constexpr qint64 kNsPerByte = 1146000; // 11 bits at 9600 baud

QByteArray withCrc(QByteArray frame)
{
    const CrcPair crc = crcOf(frame, static_cast<int>(frame.size()));
    frame.append(static_cast<char>(crc.lo));
    frame.append(static_cast<char>(crc.hi));
    return frame;
}

QByteArray exceptionFrame(quint8 slave, quint8 function, quint8 code)
{
    QByteArray f;
    f.append(static_cast<char>(slave));
    f.append(static_cast<char>(function | 0x80));
    f.append(static_cast<char>(code));
    return withCrc(f);
}

void setRaw(int fd)
{
    termios t{};
    if (::tcgetattr(fd, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(fd, TCSANOW, &t);
    }
}

} // namespace

struct ModuleSimulator::Private {
    int master = -1;
    int slaveHold = -1; // keeps the pty from hanging up while the tool has it closed
    QString slavePath;
    QSocketNotifier *notifier = nullptr;
    QByteArray rx;

    QVector<quint16> regs = QVector<quint16>(RegisterCount, 0);
    QVector<bool> coils = QVector<bool>(CoilCount, false);
    EngineModel engine{regs, coils};
    int commands[5] = {0, 0, 0, 0, 0};

    Fault fault = Fault::None;
    int faultRemaining = 0;
    int lateMs = 1500;

    bool pacing = false;
    QByteArray txQueue;
    QTimer *paceTimer = nullptr;
    QElapsedTimer paceClock;
    qint64 pacedSent = 0;

    QTimer *liveTimer = nullptr;

    std::unique_ptr<QFile> log;
};

ModuleSimulator::ModuleSimulator(QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->paceTimer = new QTimer(this);
    d->paceTimer->setTimerType(Qt::PreciseTimer);
    d->paceTimer->setInterval(1);
    // Before the next paced byte goes out, a request that has come in is
    // taken first: it ends the answer in progress.
    connect(d->paceTimer, &QTimer::timeout, this, [this] {
        onReadable();
        pump();
    });
    d->liveTimer = new QTimer(this);
    d->liveTimer->setInterval(1000);
    connect(d->liveTimer, &QTimer::timeout, this, &ModuleSimulator::liveTick);
    resetImage();
}

ModuleSimulator::~ModuleSimulator() { stop(); }

bool ModuleSimulator::start(QString *error)
{
    if (isRunning())
        return true;
    auto failWith = [&](const char *what) {
        const QString reason
            = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
        stop();
        if (error)
            *error = reason;
        return false;
    };
    // Close-on-exec: a program started later (a command-line tool under
    // test) must not inherit the pty, or the line would never hang up.
    d->master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (d->master < 0)
        return failWith("posix_openpt");
    if (::grantpt(d->master) != 0)
        return failWith("grantpt");
    if (::unlockpt(d->master) != 0)
        return failWith("unlockpt");
    char name[128];
    if (::ptsname_r(d->master, name, sizeof name) != 0)
        return failWith("ptsname");
    d->slavePath = QString::fromLocal8Bit(name);
    setRaw(d->master);
    // Holding the slave open ourselves keeps the master from reading EIO (and
    // the notifier from firing without end) whenever the tool closes its port.
    // The slave is put in raw mode here so that nothing is ever echoed back,
    // even while no program has configured it.
    d->slaveHold = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (d->slaveHold < 0)
        return failWith("open slave");
    setRaw(d->slaveHold);

    d->notifier = new QSocketNotifier(d->master, QSocketNotifier::Read, this);
    connect(d->notifier, &QSocketNotifier::activated, this, &ModuleSimulator::onReadable);
    return true;
}

void ModuleSimulator::stop()
{
    delete d->notifier;
    d->notifier = nullptr;
    d->paceTimer->stop();
    d->txQueue.clear();
    d->rx.clear();
    if (d->slaveHold >= 0)
        ::close(d->slaveHold);
    if (d->master >= 0)
        ::close(d->master);
    d->slaveHold = d->master = -1;
}

bool ModuleSimulator::isRunning() const { return d->master >= 0; }
QString ModuleSimulator::devicePath() const { return d->slavePath; }

QString ModuleSimulator::lineSettings() const
{
    termios t{};
    if (d->slaveHold < 0 || ::tcgetattr(d->slaveHold, &t) != 0)
        return {};
    int baud = 0;
    switch (::cfgetospeed(&t)) {
    case B1200:
        baud = 1200;
        break;
    case B2400:
        baud = 2400;
        break;
    case B4800:
        baud = 4800;
        break;
    case B9600:
        baud = 9600;
        break;
    case B19200:
        baud = 19200;
        break;
    case B38400:
        baud = 38400;
        break;
    case B57600:
        baud = 57600;
        break;
    case B115200:
        baud = 115200;
        break;
    default:
        break;
    }
    const char parity = !(t.c_cflag & PARENB) ? 'n' : (t.c_cflag & PARODD) ? 'o' : 'e';
    int bits = 8;
    switch (t.c_cflag & CSIZE) {
    case CS5:
        bits = 5;
        break;
    case CS6:
        bits = 6;
        break;
    case CS7:
        bits = 7;
        break;
    default:
        break;
    }
    QString s
        = QStringLiteral("%1,%2,%3,%4").arg(baud).arg(QLatin1Char(parity)).arg(bits).arg((t.c_cflag & CSTOPB) ? 2 : 1);
    if (t.c_cflag & CRTSCTS)
        s += QStringLiteral(",rtscts");
    return s;
}

quint16 ModuleSimulator::holdingRegister(int r) const { return (r >= 0 && r < RegisterCount) ? d->regs.at(r) : 0; }

void ModuleSimulator::setHoldingRegister(int r, quint16 value)
{
    if (r >= 0 && r < RegisterCount) {
        d->regs[r] = value;
        d->engine.pinRegister(r);
    }
}

bool ModuleSimulator::coil(int c) const { return c >= 0 && c < CoilCount && d->coils.at(c); }

void ModuleSimulator::setCoil(int c, bool on)
{
    if (c >= 0 && c < CoilCount) {
        d->coils[c] = on;
        d->engine.pinCoil(c);
    }
}

int ModuleSimulator::moduleAddress() const
{
    const int a = d->regs.at(327);
    return (a >= 1 && a <= 254) ? a : 1;
}

void ModuleSimulator::setFault(Fault f, int count)
{
    d->fault = f;
    d->faultRemaining = (f == Fault::None) ? 0 : count;
}

ModuleSimulator::Fault ModuleSimulator::fault() const { return d->fault; }
int ModuleSimulator::faultRemaining() const { return d->faultRemaining; }
void ModuleSimulator::setLateAnswerDelay(int ms) { d->lateMs = ms; }
int ModuleSimulator::lateAnswerDelay() const { return d->lateMs; }
void ModuleSimulator::setPacing(bool on) { d->pacing = on; }

void ModuleSimulator::babble(const QByteArray &bytes) { send(bytes); }
int ModuleSimulator::queuedOutput() const { return static_cast<int>(d->txQueue.size()); }

void ModuleSimulator::setLiveValues(bool on)
{
    if (on)
        d->liveTimer->start();
    else
        d->liveTimer->stop();
}

bool ModuleSimulator::setLogFile(const QString &path, QString *error)
{
    auto f = std::make_unique<QFile>(path);
    if (!f->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        if (error)
            *error = f->errorString();
        return false;
    }
    d->log = std::move(f);
    return true;
}

int ModuleSimulator::commandCount(int coil) const { return (coil >= 0 && coil < 5) ? d->commands[coil] : 0; }

// ------------------------------------------------------------ fault names --

namespace {
struct FaultName {
    ModuleSimulator::Fault fault;
    const char *name;
};
const FaultName kFaultNames[] = {
    {ModuleSimulator::Fault::None, "none"},
    {ModuleSimulator::Fault::NoAnswer, "no-answer"},
    {ModuleSimulator::Fault::LateAnswer, "late-answer"},
    {ModuleSimulator::Fault::WrongCrc, "wrong-crc"},
    {ModuleSimulator::Fault::ShortAnswer, "short-answer"},
    {ModuleSimulator::Fault::LongAnswer, "long-answer"},
    {ModuleSimulator::Fault::ExceptionAnswer, "exception"},
    {ModuleSimulator::Fault::Garbage, "garbage"},
};
} // namespace

QString ModuleSimulator::faultName(Fault f)
{
    for (const FaultName &n : kFaultNames)
        if (n.fault == f)
            return QString::fromLatin1(n.name);
    return {};
}

std::optional<ModuleSimulator::Fault> ModuleSimulator::faultFromName(const QString &name)
{
    for (const FaultName &n : kFaultNames)
        if (name == QLatin1String(n.name))
            return n.fault;
    return std::nullopt;
}

QStringList ModuleSimulator::faultNames()
{
    QStringList out;
    for (const FaultName &n : kFaultNames)
        out.append(QString::fromLatin1(n.name));
    return out;
}

// ------------------------------------------------------------ the image ----

QVector<quint16> ModuleSimulator::initialConfiguration()
{
    // A module leaves the factory with the configuration the tool's own
    // factory defaults describe (free registers 0, module type AMF), so the
    // stand-in is built from the same configuration model.
    ConfigModel model;
    loadFactoryState(model);
    QVector<quint16> c(192, 0);
    for (int k = 0; k < c.size(); ++k) {
        qint64 v = 0;
        if (model.encodeRegister(256 + k, v) && v >= 0 && v <= 65535)
            c[k] = static_cast<quint16>(v);
    }
    return c;
}

void ModuleSimulator::resetImage()
{
    d->regs.fill(0);
    d->coils.fill(false);
    auto set = [this](int reg, std::initializer_list<int> values) {
        int r = reg;
        for (int v : values)
            d->regs[r++] = static_cast<quint16>(v);
    };
    // Status block: a generating set running on load.
    set(0, {0, 0, 0, 0, 452, 451, 453});         // aux sensors, throttle target/1/2 (0.1 %)
    set(7, {231, 229, 230, 399, 398, 400, 500}); // L-N, L-L volts, 50.0 Hz
    set(14, {121, 118, 120});                    // load currents
    set(17, {85, 1160, 350, 1400, 75, 900});     // temperature, oil, fuel with sender inputs
    set(23, {1500, 276, 272, 80, 20, 83, 96});   // speed, battery, D+, kW, kvar, kVA, PF
    set(30, {29, 59, 1500, 0});                  // maintenance h:m, target speed
    set(34, {9, 0, 2, 0, 0});                    // state: normal running
    set(42, {0, 123, 45, 6, 0, 57, 1, 2345});    // run time, starts, energy
    set(50, {10});                               // software version 1.0
    // Configuration block.
    const QVector<quint16> config = initialConfiguration();
    for (int k = 0; k < config.size(); ++k)
        d->regs[256 + k] = config.at(k);
    // Calibration coefficients: ratios 1000, offsets 0.
    for (int r = 340; r <= 353; ++r)
        d->regs[r] = 1000;
    d->regs[349] = d->regs[350] = d->regs[351] = 0;
    d->regs[335] = 0;
    // Counter presets mirror the counters.
    for (int k = 0; k < 8; ++k)
        d->regs[448 + k] = d->regs[42 + k];
    // Coils: auto mode, generator normal and on load, fuel relay.
    for (int c : {7, 41, 57, 72})
        d->coils[c] = true;
    d->engine.resync();
}

void ModuleSimulator::liveTick() { d->engine.advance(1); }

EngineModel &ModuleSimulator::engine() { return d->engine; }

// ------------------------------------------------------------ the line -----

void ModuleSimulator::onReadable()
{
    if (d->master < 0)
        return;
    char buf[512];
    for (;;) {
        const ssize_t n = ::read(d->master, buf, sizeof buf);
        if (n > 0) {
            d->rx.append(buf, static_cast<int>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // EAGAIN: drained
    }
    // Requests are 8 bytes; slide over anything that does not carry a CRC.
    while (d->rx.size() >= 8) {
        const QByteArray window = d->rx.left(8);
        if (responseValid(window, 8)) {
            d->rx.remove(0, 8);
            handleFrame(window);
        } else {
            d->rx.remove(0, 1);
        }
    }
}

void ModuleSimulator::handleFrame(const QByteArray &frame)
{
    logFrame("rx", frame);
    // A new request ends whatever answer is still going out: its master has
    // given up on it (timed out, or closed the line and come back).
    d->txQueue.clear();
    d->paceTimer->stop();
    const int slave = static_cast<quint8>(frame.at(0));
    const int function = static_cast<quint8>(frame.at(1));
    const int address = static_cast<quint8>(frame.at(2)) * 256 + static_cast<quint8>(frame.at(3));
    const int value = static_cast<quint8>(frame.at(4)) * 256 + static_cast<quint8>(frame.at(5));
    emit requestReceived(frame, slave, function, address, value);

    bool answer = false;
    QByteArray out = answerFor(frame, answer);
    if (!answer)
        return;

    Fault f = Fault::None;
    if (d->fault != Fault::None && d->faultRemaining != 0) {
        f = d->fault;
        if (d->faultRemaining > 0 && --d->faultRemaining == 0)
            d->fault = Fault::None;
    }
    switch (f) {
    case Fault::None:
        break;
    case Fault::NoAnswer:
        return;
    case Fault::LateAnswer:
        QTimer::singleShot(d->lateMs, this, [this, out] {
            if (isRunning())
                send(out);
        });
        return;
    case Fault::WrongCrc:
        out[out.size() - 1] = static_cast<char>(out.at(out.size() - 1) ^ 0x5A);
        break;
    case Fault::ShortAnswer:
        out.chop(1);
        break;
    case Fault::LongAnswer:
        out.append('\0');
        break;
    case Fault::ExceptionAnswer:
        out = exceptionFrame(static_cast<quint8>(slave), static_cast<quint8>(function), 4);
        break;
    case Fault::Garbage:
        out.prepend(QByteArray::fromHex("FF00A5"));
        break;
    }
    send(out);
}

QByteArray ModuleSimulator::answerFor(const QByteArray &frame, bool &answer)
{
    const quint8 slave = static_cast<quint8>(frame.at(0));
    const quint8 function = static_cast<quint8>(frame.at(1));
    const int address = static_cast<quint8>(frame.at(2)) * 256 + static_cast<quint8>(frame.at(3));
    const int value = static_cast<quint8>(frame.at(4)) * 256 + static_cast<quint8>(frame.at(5));
    const bool mine = slave == moduleAddress();
    answer = mine || (slave == 0 && function == 6);
    if (!answer)
        return {};

    switch (function) {
    case 3: {
        if (value < 1 || value > 125 || address + value > RegisterCount)
            return exceptionFrame(slave, function, 2);
        QByteArray f;
        f.append(static_cast<char>(slave));
        f.append(static_cast<char>(function));
        f.append(static_cast<char>(2 * value));
        for (int r = address; r < address + value; ++r) {
            f.append(static_cast<char>(d->regs.at(r) >> 8));
            f.append(static_cast<char>(d->regs.at(r) & 0xFF));
        }
        return withCrc(f);
    }
    case 1: {
        if (value < 1 || value > 2000 || address + value > CoilCount)
            return exceptionFrame(slave, function, 2);
        QByteArray f;
        f.append(static_cast<char>(slave));
        f.append(static_cast<char>(function));
        const int bytes = (value + 7) / 8;
        f.append(static_cast<char>(bytes));
        for (int b = 0; b < bytes; ++b) {
            quint8 v = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int c = address + 8 * b + bit;
                if (c < address + value && d->coils.at(c))
                    v |= static_cast<quint8>(1u << bit);
            }
            f.append(static_cast<char>(v));
        }
        return withCrc(f);
    }
    case 5: {
        if (address >= CoilCount)
            return exceptionFrame(slave, function, 2);
        // This tool sends 00 FF; the standard ON (FF 00) and OFF (00 00) are
        // understood as well.
        if (value != 0x00FF && value != 0xFF00 && value != 0)
            return exceptionFrame(slave, function, 3);
        if (address < 5) {
            if (value != 0)
                applyCommand(address);
        } else {
            d->coils[address] = value != 0;
        }
        return frame;
    }
    case 6: {
        if (address >= RegisterCount)
            return exceptionFrame(slave, function, 2);
        d->regs[address] = static_cast<quint16>(value);
        // A counter preset shows in the status block at once.
        if (address >= 448 && address <= 455)
            d->regs[42 + address - 448] = static_cast<quint16>(value);
        return frame;
    }
    default:
        return exceptionFrame(slave, function, 1);
    }
}

void ModuleSimulator::applyCommand(int coil)
{
    ++d->commands[coil];
    d->engine.command(coil);
}

void ModuleSimulator::send(const QByteArray &bytes)
{
    if (!isRunning() || bytes.isEmpty())
        return;
    logFrame("tx", bytes);
    emit answerSent(bytes);
    d->txQueue.append(bytes);
    if (d->pacing) {
        if (!d->paceTimer->isActive()) {
            d->paceClock.start();
            d->pacedSent = 0;
            d->paceTimer->start();
        }
        pump();
    } else {
        pump();
    }
}

void ModuleSimulator::pump()
{
    if (!isRunning()) {
        d->paceTimer->stop();
        return;
    }
    qint64 allowed = d->txQueue.size();
    if (d->pacing && d->paceTimer->isActive())
        allowed = qMin<qint64>(allowed, d->paceClock.nsecsElapsed() / kNsPerByte + 1 - d->pacedSent);
    while (allowed > 0 && !d->txQueue.isEmpty()) {
        const ssize_t n = ::write(d->master, d->txQueue.constData(), static_cast<size_t>(allowed));
        if (n <= 0)
            break;
        d->txQueue.remove(0, static_cast<int>(n));
        d->pacedSent += n;
        allowed -= n;
    }
    if (d->txQueue.isEmpty())
        d->paceTimer->stop();
    else if (!d->paceTimer->isActive()) // the pty is full: try again shortly
        d->paceTimer->start();
}

void ModuleSimulator::logFrame(const char *dir, const QByteArray &bytes)
{
    if (!d->log)
        return;
    QTextStream s(d->log.get());
    s << QDateTime::currentDateTime().toString(Qt::ISODateWithMs) << ' ' << dir << ' ' << hexBytes(bytes) << '\n';
    s.flush();
    d->log->flush();
}

} // namespace rdx
