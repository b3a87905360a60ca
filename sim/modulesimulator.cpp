#include "sim/modulesimulator.h"

#include "common/guardedsave.h"
#include "sim/modulesimulator_p.h"

#include "link/frames.h"

#include <QDateTime>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

// The simulator's pty and its line: opening and closing the pair, taking
// requests from the bytes that come in (on the pty or from a TCP client), and
// handing answers to the paced output.
namespace rdx {

namespace {

void setRaw(int fd)
{
    termios t{};
    if (::tcgetattr(fd, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(fd, TCSANOW, &t);
    }
}

} // namespace

ModuleSimulator::ModuleSimulator(QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->out = new PacedOutput(this);
    connect(d->out, &PacedOutput::dueSoon, this, &ModuleSimulator::onReadable);
    d->liveTimer = new QTimer(this);
    d->liveTimer->setInterval(1000);
    connect(d->liveTimer, &QTimer::timeout, this, &ModuleSimulator::liveTick);
    resetImage();
}

ModuleSimulator::~ModuleSimulator() { stop(); }

bool ModuleSimulator::start(QString *error)
{
    if (d->listener >= 0) {
        if (error)
            *error = QStringLiteral("the simulator is already listening on %1").arg(portName());
        return false;
    }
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

    d->out->setDescriptor(d->master);
    d->notifier = new QSocketNotifier(d->master, QSocketNotifier::Read, this);
    connect(d->notifier, &QSocketNotifier::activated, this, &ModuleSimulator::onReadable);
    return true;
}

void ModuleSimulator::stop()
{
    dropClient(false);
    stopListening();
    delete d->notifier;
    d->notifier = nullptr;
    d->out->setDescriptor(-1);
    d->rx.clear();
    d->rxDone.clear();
    if (d->slaveHold >= 0)
        ::close(d->slaveHold);
    if (d->master >= 0)
        ::close(d->master);
    d->slaveHold = d->master = -1;
    ++d->lineSerial;
}

bool ModuleSimulator::isRunning() const { return d->master >= 0 || d->listener >= 0; }
QString ModuleSimulator::devicePath() const { return d->slavePath; }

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
void ModuleSimulator::setPacing(bool on) { d->out->setPacing(on); }

void ModuleSimulator::babble(const QByteArray &bytes) { send(bytes, PacedOutput::now()); }
int ModuleSimulator::queuedOutput() const { return d->out->queued(); }

void ModuleSimulator::setLiveValues(bool on)
{
    if (on)
        d->liveTimer->start();
    else
        d->liveTimer->stop();
}

bool ModuleSimulator::setLogFile(const QString &path, QString *error)
{
    // The log grows line by line: opened for appending through the guarded
    // save, so a FIFO or a link to nothing in its place is refused.
    auto f = std::make_unique<QFile>();
    if (const SaveOutcome opened = openForAppending(path, *f); !opened.ok()) {
        if (error)
            *error = opened.reason();
        return false;
    }
    d->log = std::move(f);
    return true;
}

int ModuleSimulator::commandCount(int coil) const { return (coil >= 0 && coil < 5) ? d->commands[coil] : 0; }

void ModuleSimulator::liveTick() { d->engine.advance(1); }

EngineModel &ModuleSimulator::engine() { return d->engine; }

// ------------------------------------------------------------ the line -----

void ModuleSimulator::onReadable()
{
    const int fd = d->line();
    if (fd < 0)
        return;
    char buf[512];
    // A few reads at a time, each taken apart at once: what is kept never
    // exceeds one read and the start of a request, and a master that sends
    // without pause cannot keep the event loop (the paced output, the engine,
    // the commands on standard input) from running; the notifier comes back
    // for the rest.
    for (int round = 0; round < 16 && d->line() == fd; ++round) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            // The bytes follow one another on the line from the moment the
            // first of them arrived (or the line became free).
            const qint64 start = qMax(PacedOutput::now(), d->rxIdleAt);
            for (ssize_t k = 0; k < n; ++k)
                d->rxDone.append(start + PacedOutput::lineTime(k + 1));
            d->rxIdleAt = d->rxDone.constLast();
            d->rx.append(buf, static_cast<int>(n));
            takeRequests();
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // The end of a TCP client's stream, or its reset. (The pty's master
        // never ends: the slave is held open.)
        if (fd == d->client && (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)))
            dropClient(true);
        break; // EAGAIN: drained
    }
}

void ModuleSimulator::takeRequests()
{
    // Requests are 8 bytes; slide over anything that does not carry a CRC.
    const int fd = d->line();
    while (d->rx.size() >= 8 && d->line() == fd) {
        const QByteArray window = d->rx.left(8);
        if (responseValid(window, 8)) {
            const qint64 done = d->rxDone.at(7);
            d->rx.remove(0, 8);
            d->rxDone.remove(0, 8);
            handleFrame(window, done);
        } else {
            d->rx.remove(0, 1);
            d->rxDone.removeFirst();
        }
    }
}

void ModuleSimulator::handleFrame(const QByteArray &frame, qint64 receivedNs)
{
    logFrame("rx", frame);
    // A new request ends whatever answer is still going out: its master has
    // given up on it (timed out, or closed the line and come back).
    d->out->clear();
    const int slave = static_cast<quint8>(frame.at(0));
    const int function = static_cast<quint8>(frame.at(1));
    const int address = static_cast<quint8>(frame.at(2)) * 256 + static_cast<quint8>(frame.at(3));
    const int value = static_cast<quint8>(frame.at(4)) * 256 + static_cast<quint8>(frame.at(5));
    emit requestReceived(frame, slave, function, address, value);

    bool answer = false;
    QByteArray out = answerFor(frame, answer);
    // The answer starts once the request has been carried in whole.
    if (answer && applyFault(out, slave, function))
        send(out, receivedNs);
}

void ModuleSimulator::send(const QByteArray &bytes, qint64 startNs)
{
    if (d->line() < 0 || bytes.isEmpty())
        return;
    logFrame("tx", bytes);
    emit answerSent(bytes);
    d->out->send(bytes, startNs);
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
