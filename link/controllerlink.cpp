#include "link/controllerlink.h"
#include "link/controllerlink_p.h"

#include "link/frames.h"
#include "link/nanotimer.h"
#include "link/prompt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>

#include <optional>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace rdx {

// True when the device behind an open port has hung up for good: a USB
// adapter unplugged, the far end of a pseudo-terminal closed. Reads then
// return end-of-file and the port's read notifier fires without end, so the
// port must not stay open.
static bool deviceHungUp(const QSerialPort &port)
{
    if (!port.isOpen() || port.handle() < 0)
        return false;
    pollfd p{port.handle(), POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

namespace {
// Marks a transaction as in progress for the lifetime of the guard.
struct BusyGuard {
    bool &flag;
    explicit BusyGuard(bool &f) : flag(f) { flag = true; }
    ~BusyGuard() { flag = false; }
};
} // namespace

ControllerLink::ControllerLink(QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->port = new QSerialPort(this);
    d->rxdTimer = new QTimer(this);
    d->rxdTimer->setObjectName(QStringLiteral("Rxd_Timer"));
    d->rxdTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the time-out is a promise to
    // the module, so it is kept to the millisecond.
    d->rxdTimer->setTimerType(Qt::PreciseTimer);
    d->rxdTimer->setInterval(d->writeMs);
    connect(d->rxdTimer, &QTimer::timeout, this, [this] {
        d->timedOut = true;
        if (d->waitLoop)
            d->waitLoop->quit();
    });
    d->port->setReadBufferSize(ReadBufferSize);
    // Input is wanted only while a transaction waits for it. Outside of that
    // (a second master on the bus, a wrong device, noise) it is dropped at
    // once. During a wait the loop is left only when enough has arrived.
    d->gapTimer = new NanoTimer(this);
    connect(d->gapTimer, &NanoTimer::expired, this, [this] {
        if (d->gapLoop)
            d->gapLoop->quit();
    });
    connect(d->port, &QSerialPort::readyRead, this, [this] {
        d->lastInputNs = NanoTimer::now();
        if (d->waitCount < 0) {
            d->port->readAll();
            if (d->gapLoop) {
                // Someone is still talking: the quiet wait starts again.
                ++d->gapWakeups;
                d->gapLoop->quit();
            }
            return;
        }
        ++d->wakeups;
        const qint64 have = d->port->bytesAvailable();
        if (have >= d->waitCount) {
            if (d->waitLoop)
                d->waitLoop->quit();
        } else {
            // Part of the answer is in (the line delivers it in pieces):
            // sleep until the rest is there.
            setWakeThreshold(d->waitCount - static_cast<int>(have));
        }
    });
    // A read error may mean the device has gone. The check and the close run
    // queued, outside QSerialPort's own notification handler; closing ends a
    // wait in progress (the transaction fails as on a closed port) and keeps
    // the event loop from spinning on the dead descriptor between
    // transactions. The next open-port operation opens the port again, or
    // fails while the device is missing.
    connect(
        d->port, &QSerialPort::errorOccurred, this,
        [this](QSerialPort::SerialPortError e) {
            if ((e == QSerialPort::ReadError || e == QSerialPort::ResourceError) && deviceHungUp(*d->port)) {
                closePort();
                d->hungUp = true;
            }
        },
        Qt::QueuedConnection);
}

ControllerLink::~ControllerLink()
{
    if (d->port->isOpen())
        d->port->close();
}

// --------------------------------------------------------- transactions ----

// Drops every received byte, those the port has not taken from the system
// yet included; returns how many there were. Any at all is input seen now.
qint64 ControllerLink::discardInput()
{
    if (!d->port->isOpen())
        return 0;
    int queued = 0;
    if (::ioctl(static_cast<int>(d->port->handle()), FIONREAD, &queued) != 0)
        queued = 0;
    const qint64 dropped = d->port->readAll().size() + queued;
    d->port->clear(QSerialPort::Input);
    if (dropped > 0)
        d->lastInputNs = NanoTimer::now();
    return dropped;
}

// The frame gap before a request (see the class comment): true once nothing
// has arrived for FrameGapNs; false when the port closed or the line kept
// talking for QuietLimitMs.
bool ControllerLink::waitForQuietLine()
{
    // A timer that fires this much after its time means the process did not
    // run meanwhile: input of that moment may not show yet (a module in this
    // very thread has not even sent it). A silence slept through is watched
    // once more.
    constexpr qint64 kLateNs = 1'000'000;
    const qint64 limit = NanoTimer::now() + qint64(QuietLimitMs) * 1'000'000;
    d->gapWakeups = 0;
    // Made only when there is something to wait for: a poll tick finds the
    // line quiet for most of a second and sends at once.
    std::optional<QEventLoop> loop;
    bool quiet = false;
    bool watchedAgain = false;
    qint64 watchFrom = 0;
    qint64 armedFor = -1;
    while (d->port->isOpen()) {
        discardInput();
        const qint64 now = NanoTimer::now();
        const qint64 quietAt = qMax(d->lastInputNs, watchFrom) + FrameGapNs;
        if (now >= quietAt && armedFor >= 0 && now - armedFor > kLateNs && !watchedAgain) {
            watchedAgain = true;
            watchFrom = now;
            continue;
        }
        if (now >= quietAt) {
            quiet = true;
            break;
        }
        if (now >= limit)
            break;
        if (!loop) {
            loop.emplace();
            connect(d->port, &QSerialPort::errorOccurred, &*loop, &QEventLoop::quit);
            connect(d->port, &QSerialPort::aboutToClose, &*loop, &QEventLoop::quit);
        }
        armedFor = qMin(quietAt, limit);
        d->gapTimer->startAt(armedFor);
        d->gapLoop = &*loop;
        loop->exec();
        d->gapLoop = nullptr;
    }
    if (armedFor >= 0)
        d->gapTimer->stop();
    if (!quiet)
        d->failure = d->port->isOpen() ? Failure::LineBusy : d->hungUp ? Failure::DeviceGone : Failure::PortClosed;
    return quiet;
}

bool ControllerLink::sendRequest(const QByteArray &request)
{
    d->rxdTimer->stop();
    QCoreApplication::processEvents();
    // A handler run by that pump may have closed the port.
    if (!d->port->isOpen()) {
        d->failure = d->hungUp ? Failure::DeviceGone : Failure::PortClosed;
        return false;
    }
    // Whatever came before the request (a late answer to an earlier one,
    // noise) is not its answer, nor is what is still coming of it.
    if (!waitForQuietLine())
        return false;
    if (d->port->write(request) != request.size()) {
        d->failure = Failure::PortClosed;
        return false;
    }
    d->port->flush();
    if (d->report) {
        d->report->request = request;
        d->sentAt.start();
    }
    emit frameSent(request);
    return true;
}

void ControllerLink::startTimeout(int timeoutMs)
{
    d->timedOut = false;
    d->wakeups = 0;
    d->rxdTimer->start(timeoutMs);
}

// The terminal reports input only once count bytes are there (VMIN; at most
// 255), so the process sleeps through an answer instead of waking per byte.
void ControllerLink::setWakeThreshold(int count)
{
    const int fd = d->port->isOpen() ? static_cast<int>(d->port->handle()) : -1;
    termios t{};
    if (fd < 0 || ::tcgetattr(fd, &t) != 0)
        return;
    const cc_t vmin = static_cast<cc_t>(qBound(0, count, 255));
    if (t.c_cc[VMIN] == vmin && t.c_cc[VTIME] == 0)
        return;
    t.c_cc[VMIN] = vmin;
    t.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &t);
}

// Sleeps until at least count bytes wait in the port, the time-out fires or
// the port closes. Arrivals of fewer bytes do not end the wait.
void ControllerLink::waitUntil(int count)
{
    QEventLoop loop;
    connect(d->port, &QSerialPort::errorOccurred, &loop, &QEventLoop::quit);
    connect(d->port, &QSerialPort::aboutToClose, &loop, &QEventLoop::quit);
    d->waitCount = count;
    d->waitLoop = &loop;
    while (!d->timedOut && d->port->isOpen() && d->port->bytesAvailable() < count) {
        setWakeThreshold(count - static_cast<int>(d->port->bytesAvailable()));
        loop.exec();
    }
    d->waitLoop = nullptr;
    d->waitCount = -1;
    if (d->port->isOpen())
        setWakeThreshold(0);
}

ControllerLink::Failure ControllerLink::failureOfWait(qint64 expected) const
{
    if (!d->port->isOpen())
        return d->hungUp ? Failure::DeviceGone : Failure::PortClosed;
    return d->port->bytesAvailable() > expected ? Failure::WrongLength : Failure::NoAnswer;
}

bool ControllerLink::Read(quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count, quint8 ComCount)
{
    if (d->busy) {
        d->failure = Failure::Busy;
        reportBusy(Ats_Addr, Ats_Func, Ats_Start_Addr);
        return false;
    }
    BusyGuard guard(d->busy);
    beginReport(Ats_Addr, Ats_Func, Ats_Start_Addr);
    const bool ok = readTransaction(Ats_Addr, Ats_Func, Ats_Start_Addr, Byte_Count, ComCount);
    endReport(ok);
    return ok;
}

bool ControllerLink::readTransaction(
    quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count, quint8 ComCount)
{
    d->fault = {};
    const std::optional<QByteArray> request = buildReadRequest(Ats_Addr, Ats_Func, Ats_Start_Addr, Byte_Count);
    if (!request || !d->port->isOpen()) {
        d->failure = request ? Failure::PortClosed : Failure::Unsendable;
        discardInput();
        return false;
    }
    if (!sendRequest(*request))
        return false;
    startTimeout(d->readMs);
    // The answer is complete when exactly ComCount bytes wait; more than
    // that is a wrong answer, which only the time-out ends.
    while (!d->timedOut && d->port->isOpen() && d->port->bytesAvailable() != ComCount)
        waitUntil(static_cast<int>(d->port->bytesAvailable() < ComCount ? ComCount : d->port->bytesAvailable() + 1));
    if (!d->port->isOpen() || d->port->bytesAvailable() != ComCount) {
        d->failure = failureOfWait(ComCount);
        // What did come is looked at only now that the wait is over; it
        // stays in the port until the next transaction discards it (what
        // the terminal still held is taken off the line for the look).
        const QByteArray arrived
            = d->port->isOpen() ? d->port->peek(d->port->bytesAvailable()) + takeUnreported() : QByteArray();
        if (d->failure == Failure::NoAnswer) {
            d->fault = findAnswerFault(arrived, *request, false);
            if (d->fault.kind == AnswerFault::Kind::Refused)
                d->failure = Failure::Refused;
        }
        if (d->report)
            d->report->answer = arrived;
        return false;
    }

    d->response = d->port->readAll();
    if (d->report) {
        d->report->answer = d->response;
        d->report->answerMs = static_cast<int>(d->sentAt.elapsed());
    }
    emit frameReceived(d->response);
    if (!responseValid(d->response, ComCount)) {
        d->failure = Failure::BadCrc;
        discardInput();
        return false;
    }
    d->failure = Failure::None;
    return true;
}

bool ControllerLink::writeAttempt(quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count)
{
    d->fault = {};
    const std::optional<QByteArray> request = buildWriteRequest(Ats_Addr, Ats_Func, Ats_Start_Addr, Byte_Count);
    if (!request || !d->port->isOpen()) {
        d->failure = request ? Failure::PortClosed : Failure::Unsendable;
        discardInput();
        return false;
    }
    if (d->report) {
        d->report->answer.clear();
        d->report->discarded.clear();
        d->report->answerMs = -1;
    }
    if (!sendRequest(*request))
        return false;
    startTimeout(d->writeMs);
    // Bytes that may still grow into the echo; anything before them is stale.
    QByteArray pending;
    // Everything that came during this attempt, for naming a failure (at
    // most what the line carries in the time-out).
    QByteArray heard;
    bool ok = false;
    while (!ok) {
        waitUntil(8 - static_cast<int>(pending.size()));
        if (d->port->isOpen()) {
            const QByteArray got = d->port->readAll();
            pending += got;
            heard += got;
        }
        const int at = findEcho(pending, *request);
        if (at >= 0) {
            d->rxdTimer->stop();
            if (d->report) {
                d->report->discarded += pending.left(at);
                d->report->answer = pending.mid(at, 8);
                d->report->answerMs = static_cast<int>(d->sentAt.elapsed());
            }
            emit frameReceived(pending.mid(at, 8));
            ok = true;
        } else if (d->timedOut || !d->port->isOpen()) {
            // What did come: the start of an echo that stayed short, frames
            // that were none, or a frame that tells why (an exception, an
            // echo with a wrong CRC or other values).
            const QByteArray rest = takeUnreported();
            heard += rest;
            d->fault = findAnswerFault(heard, *request, true);
            if (d->report && d->fault.kind != AnswerFault::Kind::None) {
                d->report->answer = heard.mid(d->fault.at, d->fault.length);
                d->report->discarded = heard.left(d->fault.at) + heard.mid(d->fault.at + d->fault.length);
            } else if (d->report) {
                const QByteArray all = pending + rest;
                const QByteArray kept = possibleEchoStart(all, *request);
                d->report->discarded += all.left(all.size() - kept.size());
                d->report->answer = kept;
            }
            break;
        } else {
            const QByteArray kept = possibleEchoStart(pending, *request);
            if (d->report)
                d->report->discarded += pending.left(pending.size() - kept.size());
            pending = kept;
        }
    }
    d->failure = ok ? Failure::None : d->port->isOpen() ? Failure::NoAnswer : failureOfWait(8);
    if (d->failure == Failure::NoAnswer) {
        switch (d->fault.kind) {
        case AnswerFault::Kind::None:
            break;
        case AnswerFault::Kind::Refused:
            d->failure = Failure::Refused;
            break;
        case AnswerFault::Kind::BadCrcEcho:
            d->failure = Failure::BadCrc;
            break;
        case AnswerFault::Kind::MismatchedEcho:
            d->failure = Failure::EchoMismatch;
            break;
        }
    }
    discardInput();
    return ok;
}

bool ControllerLink::WriteConfig_Value(quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count)
{
    if (d->busy) {
        d->failure = Failure::Busy;
        return false;
    }
    // The question is part of the transaction: ticks that fall due while it
    // is open are skipped like ticks during a wait.
    BusyGuard guard(d->busy);
    beginReport(Ats_Addr, Ats_Func, Ats_Start_Addr);
    for (;;) {
        if (writeAttempt(Ats_Addr, Ats_Func, Ats_Start_Addr, Byte_Count)) {
            endReport(true);
            return true;
        }
        // The message is the plain one when nothing came; a frame that
        // tells why adds a line that says so.
        QString text = tr("Communication failure!");
        if (const QString why = lastFaultSentence(); !why.isEmpty())
            text += QLatin1Char('\n') + why;
        if (!d->prompt->askRetry(tr("Write error"), text)) {
            endReport(false);
            return false;
        }
        if (d->report)
            ++d->report->retries;
    }
}

bool ControllerLink::busy() const { return d->busy; }

const AnswerFault &ControllerLink::lastAnswerFault() const { return d->fault; }

QString ControllerLink::lastFaultSentence() const
{
    // The frame told why only when the failure is its kind: a port that did
    // not open since, or a refusal because busy, has nothing to do with it.
    if (d->failure != Failure::Refused && d->failure != Failure::EchoMismatch && d->failure != Failure::BadCrc)
        return {};
    QString text = faultText(d->fault);
    if (text.isEmpty())
        return text;
    // A phrase of the trace made a sentence of a message.
    text[0] = text.at(0).toUpper();
    return text + tr(".", "end of a sentence");
}

void ControllerLink::setPrompt(UserPrompt *prompt) { d->prompt = prompt ? prompt : &UserPrompt::silent(); }

UserPrompt &ControllerLink::prompt() const { return *d->prompt; }

const QByteArray &ControllerLink::responseBuffer() const { return d->response; }
void ControllerLink::setResponseBuffer(const QByteArray &bytes) { d->response = bytes; }

quint16 ControllerLink::responseRegister(int r) const
{
    const int hi = 3 + 2 * r;
    if (r < 0 || hi + 1 >= d->response.size())
        return 0;
    return static_cast<quint16>(
        static_cast<quint8>(d->response.at(hi)) * 256 + static_cast<quint8>(d->response.at(hi + 1)));
}

void ControllerLink::setTimeouts(int readMs, int writeMs)
{
    d->readMs = readMs;
    d->writeMs = writeMs;
}

} // namespace rdx
