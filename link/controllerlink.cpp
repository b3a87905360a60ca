// The link's face: construction, and the transactions and their results
// handed to the transaction engine. Port selection is in
// controllerlinkports.cpp.
#include "link/controllerlink.h"
#include "link/controllerlink_p.h"

#include "link/serialtransport.h"
#include "link/tcptransport.h"
#include "link/transactionengine.h"

#include <QMetaMethod>

namespace rdx {

static_assert(ControllerLink::FrameGapNs == TransactionEngine::FrameGapNs);
static_assert(ControllerLink::QuietLimitMs == TransactionEngine::QuietLimitMs);

ControllerLink::ControllerLink(QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->serial = new SerialTransport(ReadBufferSize, this);
    d->tcp = new TcpTransport(ReadBufferSize, this);
    d->engine = new TransactionEngine(this);
    d->engine->setNetworkAllowance(DefaultNetworkAllowanceMs);
    d->engine->setReportWanted([this] {
        static const QMetaMethod ended = QMetaMethod::fromSignal(&ControllerLink::transactionEnded);
        return isSignalConnected(ended);
    });
    connect(d->engine, &TransactionEngine::frameSent, this, &ControllerLink::frameSent);
    connect(d->engine, &TransactionEngine::frameReceived, this, &ControllerLink::frameReceived);
    connect(d->engine, &TransactionEngine::transactionEnded, this, &ControllerLink::transactionEnded);
    // A device that hung up or a connection the far end ended is closed
    // (the transport has marked why): that ends a wait in progress, keeps the
    // event loop from spinning on a dead descriptor, and lets the next
    // open-port operation open it again, or fail while it is not back.
    for (LinkTransport *t : {static_cast<LinkTransport *>(d->serial), static_cast<LinkTransport *>(d->tcp)}) {
        connect(t, &LinkTransport::lost, this, [this, t] {
            if (t == d->current)
                closePort();
            else
                t->close();
        });
    }
}

ControllerLink::~ControllerLink()
{
    // The transports go with the link; nothing is announced any more.
    const QSignalBlocker quiet(this);
    d->serial->close();
    d->tcp->close();
}

bool ControllerLink::Read(quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count, quint8 ComCount)
{
    return d->engine->read(Ats_Addr, Ats_Func, Ats_Start_Addr, Byte_Count, ComCount);
}

bool ControllerLink::WriteConfig_Value(quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count)
{
    return d->engine->write(Ats_Addr, Ats_Func, Ats_Start_Addr, Byte_Count);
}

bool ControllerLink::busy() const { return d->engine->busy(); }

ControllerLink::Failure ControllerLink::lastFailure() const { return d->engine->failure(); }
void ControllerLink::setFailure(Failure failure) { d->engine->setFailure(failure); }
const AnswerFault &ControllerLink::lastAnswerFault() const { return d->engine->fault(); }
QString ControllerLink::lastFaultSentence() const { return d->engine->faultSentence(); }

void ControllerLink::setPrompt(UserPrompt *prompt)
{
    d->prompt = prompt ? prompt : &UserPrompt::silent();
    d->engine->setPrompt(d->prompt);
}

UserPrompt &ControllerLink::prompt() const { return *d->prompt; }

const QByteArray &ControllerLink::responseBuffer() const { return d->engine->response(); }
void ControllerLink::setResponseBuffer(const QByteArray &bytes) { d->engine->setResponse(bytes); }

quint16 ControllerLink::responseRegister(int r) const
{
    const QByteArray &response = d->engine->response();
    const int hi = 3 + 2 * r;
    if (r < 0 || hi + 1 >= response.size())
        return 0;
    return static_cast<quint16>(static_cast<quint8>(response.at(hi)) * 256 + static_cast<quint8>(response.at(hi + 1)));
}

void ControllerLink::setTimeouts(int readMs, int writeMs) { d->engine->setTimeouts(readMs, writeMs); }

int ControllerLink::readTimeoutSetting() const { return d->engine->readTimeoutSetting(); }

int ControllerLink::writeTimeoutSetting() const { return d->engine->writeTimeoutSetting(); }
void ControllerLink::setNetworkAllowance(int ms) { d->engine->setNetworkAllowance(qMax(0, ms)); }
int ControllerLink::networkAllowance() const { return d->engine->networkAllowance(); }
void ControllerLink::setConnectTimeout(int ms) { d->connectTimeoutMs = qMax(1, ms); }
int ControllerLink::connectTimeout() const { return d->connectTimeoutMs; }

qint64 ControllerLink::bufferedInput() const { return d->current ? d->current->bytesAvailable() : 0; }
int ControllerLink::lastWaitWakeups() const { return d->engine->waitWakeups(); }
int ControllerLink::lastGapWakeups() const { return d->engine->gapWakeups(); }

} // namespace rdx
