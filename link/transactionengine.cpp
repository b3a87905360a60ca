#include "link/transactionengine.h"

#include "link/nanotimer.h"
#include "link/prompt.h"
#include "link/transport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace rdx {

namespace {
// Marks a transaction as in progress for the lifetime of the guard.
struct BusyGuard {
    bool &flag;
    explicit BusyGuard(bool &f) : flag(f) { flag = true; }
    ~BusyGuard() { flag = false; }
};

// Pins the transport a transaction speaks through: a port selected while it
// waits (a click dispatched by the wait) closes this one, and the wait ends
// on it instead of going on over the new one.
struct PinGuard {
    LinkTransport *&pin;
    PinGuard(LinkTransport *&p, LinkTransport *t) : pin(p) { pin = t; }
    ~PinGuard() { pin = nullptr; }
};
} // namespace

TransactionEngine::TransactionEngine(QObject *parent)
    : QObject(parent), m_prompt(&UserPrompt::silent()), m_rxdTimer(new QTimer(this)), m_gapTimer(new NanoTimer(this))
{
    m_rxdTimer->setObjectName(QStringLiteral("Rxd_Timer"));
    m_rxdTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the time-out is a promise to
    // the module, so it is kept to the millisecond.
    m_rxdTimer->setTimerType(Qt::PreciseTimer);
    m_rxdTimer->setInterval(m_writeMs);
    connect(m_rxdTimer, &QTimer::timeout, this, [this] {
        m_timedOut = true;
        if (m_waitLoop)
            m_waitLoop->quit();
    });
    connect(m_gapTimer, &NanoTimer::expired, this, [this] {
        if (m_gapLoop)
            m_gapLoop->quit();
    });
}

TransactionEngine::~TransactionEngine() = default;

void TransactionEngine::setTransport(LinkTransport *transport)
{
    m_transport = transport;
    if (!transport || m_connected.contains(transport))
        return;
    m_connected.append(transport);
    connect(transport, &LinkTransport::readyRead, this, [this, transport] {
        if (transport == line())
            inputArrived();
        else
            transport->discardInput();
    });
    connect(transport, &QObject::destroyed, this, [this, transport] {
        m_connected.removeAll(transport);
        if (m_transport == transport)
            m_transport = nullptr;
    });
}

void TransactionEngine::transportOpened()
{
    discardInput();
    m_lastInputNs = NanoTimer::now();
}

void TransactionEngine::setPrompt(UserPrompt *prompt) { m_prompt = prompt ? prompt : &UserPrompt::silent(); }

bool TransactionEngine::lineOpen() const { return line() && line()->isOpen(); }

LinkFailure TransactionEngine::closedFailure(const LinkTransport *transport) const
{
    if (!transport || !transport->farEndGone())
        return LinkFailure::PortClosed;
    return transport->isNetwork() ? LinkFailure::ConnectionLost : LinkFailure::DeviceGone;
}

void TransactionEngine::setTimeouts(int readMs, int writeMs)
{
    m_readMs = readMs;
    m_writeMs = writeMs;
}

int TransactionEngine::readTimeout() const { return m_readMs + (line() && line()->isNetwork() ? m_netAllowanceMs : 0); }

int TransactionEngine::writeTimeout() const
{
    return m_writeMs + (line() && line()->isNetwork() ? m_netAllowanceMs : 0);
}

// Input is wanted only while a transaction waits for it. Outside of that (a
// second master on the bus, a wrong device, noise) it is dropped at once.
// During a wait the loop is left only when enough has arrived.
void TransactionEngine::inputArrived()
{
    LinkTransport *t = line();
    m_lastInputNs = NanoTimer::now();
    if (m_waitCount < 0) {
        t->readAll();
        if (m_gapLoop) {
            // Someone is still talking: the quiet wait starts again.
            ++m_gapWakeups;
            m_gapLoop->quit();
        }
        return;
    }
    ++m_wakeups;
    const qint64 have = t->bytesAvailable();
    if (have >= m_waitCount) {
        if (m_waitLoop)
            m_waitLoop->quit();
    } else {
        // Part of the answer is in (it comes in pieces): sleep until the
        // rest is there.
        t->setWakeThreshold(m_waitCount - static_cast<int>(have));
    }
}

// Drops every received byte, those not yet taken from the system included;
// returns how many there were. Any at all is input seen now.
qint64 TransactionEngine::discardInput()
{
    if (!lineOpen())
        return 0;
    const qint64 dropped = line()->discardInput();
    if (dropped > 0)
        m_lastInputNs = NanoTimer::now();
    return dropped;
}

// Before each request the line must have been quiet for the frame gap: true
// once nothing has arrived for FrameGapNs; false when the transport closed or
// the line kept talking for QuietLimitMs.
bool TransactionEngine::waitForQuietLine()
{
    // A timer that fires this much after its time means the process did not
    // run meanwhile: input of that moment may not show yet (a module in this
    // very thread has not even sent it). A silence slept through is watched
    // once more.
    constexpr qint64 kLateNs = 1'000'000;
    const qint64 limit = NanoTimer::now() + qint64(QuietLimitMs) * 1'000'000;
    LinkTransport *t = line();
    m_gapWakeups = 0;
    // Made only when there is something to wait for: a poll tick finds the
    // line quiet for most of a second and sends at once.
    std::optional<QEventLoop> loop;
    bool quiet = false;
    bool watchedAgain = false;
    qint64 watchFrom = 0;
    qint64 armedFor = -1;
    while (t->isOpen()) {
        discardInput();
        const qint64 now = NanoTimer::now();
        const qint64 quietAt = qMax(m_lastInputNs, watchFrom) + FrameGapNs;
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
            connect(t, &LinkTransport::errorOccurred, &*loop, &QEventLoop::quit);
            connect(t, &LinkTransport::aboutToClose, &*loop, &QEventLoop::quit);
        }
        armedFor = qMin(quietAt, limit);
        m_gapTimer->startAt(armedFor);
        m_gapLoop = &*loop;
        loop->exec();
        m_gapLoop = nullptr;
    }
    if (armedFor >= 0)
        m_gapTimer->stop();
    if (!quiet)
        m_failure = t->isOpen() ? LinkFailure::LineBusy : closedFailure(t);
    return quiet;
}

bool TransactionEngine::sendRequest(const QByteArray &request)
{
    m_rxdTimer->stop();
    QCoreApplication::processEvents();
    // A handler run by that pump may have closed the transport.
    if (!lineOpen()) {
        m_failure = closedFailure(line());
        return false;
    }
    // Whatever came before the request (a late answer to an earlier one,
    // noise) is not its answer, nor is what is still coming of it.
    if (!waitForQuietLine())
        return false;
    if (!line()->write(request)) {
        m_failure = lineOpen() ? LinkFailure::PortClosed : closedFailure(line());
        return false;
    }
    if (m_report) {
        m_report->request = request;
        m_sentAt.start();
    }
    emit frameSent(request);
    return true;
}

void TransactionEngine::startTimeout(int timeoutMs)
{
    m_timedOut = false;
    m_wakeups = 0;
    m_rxdTimer->start(timeoutMs);
}

// Sleeps until at least count bytes wait, the time-out fires or the
// transport closes. Arrivals of fewer bytes do not end the wait.
void TransactionEngine::waitUntil(int count)
{
    LinkTransport *t = line();
    QEventLoop loop;
    connect(t, &LinkTransport::errorOccurred, &loop, &QEventLoop::quit);
    connect(t, &LinkTransport::aboutToClose, &loop, &QEventLoop::quit);
    m_waitCount = count;
    m_waitLoop = &loop;
    while (!m_timedOut && t->isOpen() && t->bytesAvailable() < count) {
        t->setWakeThreshold(count - static_cast<int>(t->bytesAvailable()));
        loop.exec();
    }
    m_waitLoop = nullptr;
    m_waitCount = -1;
    if (t->isOpen())
        t->setWakeThreshold(0);
}

LinkFailure TransactionEngine::failureOfWait(qint64 expected) const
{
    if (!lineOpen())
        return closedFailure(line());
    return line()->bytesAvailable() > expected ? LinkFailure::WrongLength : LinkFailure::NoAnswer;
}

bool TransactionEngine::read(quint8 slave, quint8 function, qint16 start, qint32 count, quint8 answerLength)
{
    if (busy()) {
        m_failure = LinkFailure::Busy;
        reportBusy(slave, function, start);
        return false;
    }
    BusyGuard guard(m_busy);
    PinGuard pin(m_active, m_transport);
    beginReport(slave, function, start);
    const bool ok = readTransaction(slave, function, start, count, answerLength);
    endReport(ok);
    return ok;
}

bool TransactionEngine::readTransaction(quint8 slave, quint8 function, qint16 start, qint32 count, quint8 answerLength)
{
    m_fault = {};
    const std::optional<QByteArray> request = buildReadRequest(slave, function, start, count);
    if (!request || !lineOpen()) {
        m_failure = request ? closedFailure(line()) : LinkFailure::Unsendable;
        discardInput();
        return false;
    }
    if (!sendRequest(*request))
        return false;
    LinkTransport *t = line();
    startTimeout(readTimeout());
    // The answer is complete when exactly answerLength bytes wait; more than
    // that is a wrong answer, which only the time-out ends.
    while (!m_timedOut && t->isOpen() && t->bytesAvailable() != answerLength)
        waitUntil(static_cast<int>(t->bytesAvailable() < answerLength ? answerLength : t->bytesAvailable() + 1));
    if (!t->isOpen() || t->bytesAvailable() != answerLength) {
        m_failure = failureOfWait(answerLength);
        // What did come is looked at only now that the wait is over; it
        // stays in the transport until the next transaction discards it
        // (what the system still held is taken off the line for the look).
        const QByteArray arrived = t->isOpen() ? t->peek(t->bytesAvailable()) + takeUnreported() : QByteArray();
        if (m_failure == LinkFailure::NoAnswer) {
            m_fault = findAnswerFault(arrived, *request, false);
            if (m_fault.kind == AnswerFault::Kind::Refused)
                m_failure = LinkFailure::Refused;
        }
        if (m_report)
            m_report->answer = arrived;
        return false;
    }

    m_response = t->readAll();
    if (m_report) {
        m_report->answer = m_response;
        m_report->answerMs = static_cast<int>(m_sentAt.elapsed());
    }
    emit frameReceived(m_response);
    if (!responseValid(m_response, answerLength)) {
        m_failure = LinkFailure::BadCrc;
        discardInput();
        return false;
    }
    m_failure = LinkFailure::None;
    return true;
}

bool TransactionEngine::writeAttempt(quint8 slave, quint8 function, qint16 reg, qint32 value)
{
    m_fault = {};
    const std::optional<QByteArray> request = buildWriteRequest(slave, function, reg, value);
    if (!request || !lineOpen()) {
        m_failure = request ? closedFailure(line()) : LinkFailure::Unsendable;
        discardInput();
        return false;
    }
    if (m_report) {
        m_report->answer.clear();
        m_report->discarded.clear();
        m_report->answerMs = -1;
    }
    if (!sendRequest(*request))
        return false;
    LinkTransport *t = line();
    startTimeout(writeTimeout());
    // Bytes that may still grow into the echo; anything before them is stale.
    QByteArray pending;
    // Everything that came during this attempt, for naming a failure (at
    // most what the line carries in the time-out).
    QByteArray heard;
    bool ok = false;
    while (!ok) {
        waitUntil(8 - static_cast<int>(pending.size()));
        if (t->isOpen()) {
            const QByteArray got = t->readAll();
            pending += got;
            heard += got;
        }
        const int at = findEcho(pending, *request);
        if (at >= 0) {
            m_rxdTimer->stop();
            if (m_report) {
                m_report->discarded += pending.left(at);
                m_report->answer = pending.mid(at, 8);
                m_report->answerMs = static_cast<int>(m_sentAt.elapsed());
            }
            emit frameReceived(pending.mid(at, 8));
            ok = true;
        } else if (m_timedOut || !t->isOpen()) {
            // What did come: the start of an echo that stayed short, frames
            // that were none, or a frame that tells why (an exception, an
            // echo with a wrong CRC or other values).
            const QByteArray rest = takeUnreported();
            heard += rest;
            m_fault = findAnswerFault(heard, *request, true);
            if (m_report && m_fault.kind != AnswerFault::Kind::None) {
                m_report->answer = heard.mid(m_fault.at, m_fault.length);
                m_report->discarded = heard.left(m_fault.at) + heard.mid(m_fault.at + m_fault.length);
            } else if (m_report) {
                const QByteArray all = pending + rest;
                const QByteArray kept = possibleEchoStart(all, *request);
                m_report->discarded += all.left(all.size() - kept.size());
                m_report->answer = kept;
            }
            break;
        } else {
            const QByteArray kept = possibleEchoStart(pending, *request);
            if (m_report)
                m_report->discarded += pending.left(pending.size() - kept.size());
            pending = kept;
        }
    }
    m_failure = ok ? LinkFailure::None : t->isOpen() ? LinkFailure::NoAnswer : failureOfWait(8);
    settleWriteFailure();
    discardInput();
    return ok;
}

// A write that heard no echo: a frame that tells why names the failure.
void TransactionEngine::settleWriteFailure()
{
    if (m_failure != LinkFailure::NoAnswer)
        return;
    switch (m_fault.kind) {
    case AnswerFault::Kind::None:
        break;
    case AnswerFault::Kind::Refused:
        m_failure = LinkFailure::Refused;
        break;
    case AnswerFault::Kind::BadCrcEcho:
        m_failure = LinkFailure::BadCrc;
        break;
    case AnswerFault::Kind::MismatchedEcho:
        m_failure = LinkFailure::EchoMismatch;
        break;
    }
}

bool TransactionEngine::write(quint8 slave, quint8 function, qint16 reg, qint32 value)
{
    if (busy()) {
        m_failure = LinkFailure::Busy;
        return false;
    }
    // The question is part of the transaction: ticks that fall due while it
    // is open are skipped like ticks during a wait.
    BusyGuard guard(m_busy);
    beginReport(slave, function, reg);
    for (;;) {
        bool ok = false;
        {
            PinGuard pin(m_active, m_transport);
            ok = writeAttempt(slave, function, reg, value);
        }
        if (ok) {
            endReport(true);
            return true;
        }
        // The message is the plain one when nothing came; a frame that
        // tells why adds a line that says so. (The texts are the link's.)
        QString text = QCoreApplication::translate("rdx::ControllerLink", "Communication failure!");
        if (const QString why = faultSentence(); !why.isEmpty())
            text += QLatin1Char('\n') + why;
        if (!m_prompt->askRetry(QCoreApplication::translate("rdx::ControllerLink", "Write error"), text)) {
            endReport(false);
            return false;
        }
        if (m_report)
            ++m_report->retries;
    }
}

QString TransactionEngine::faultSentence() const
{
    // The frame told why only when the failure is its kind: a port that did
    // not open since, or a refusal because busy, has nothing to do with it.
    if (m_failure != LinkFailure::Refused && m_failure != LinkFailure::EchoMismatch && m_failure != LinkFailure::BadCrc)
        return {};
    QString text = faultText(m_fault);
    if (text.isEmpty())
        return text;
    // A phrase of the trace made a sentence of a message.
    text[0] = text.at(0).toUpper();
    return text + QCoreApplication::translate("rdx::ControllerLink", ".", "end of a sentence");
}

} // namespace rdx
