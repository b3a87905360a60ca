#pragma once
// The state of a ModuleSimulator, shared by its source files: the pty and
// its line (modulesimulator.cpp), the TCP socket and its client
// (moduletcp.cpp), the answers and faults (moduleanswers.cpp) and the
// register image (moduleimage.cpp).
#include "sim/enginemodel.h"
#include "sim/modulesimulator.h"
#include "sim/pacedoutput.h"

#include <QFile>
#include <QVector>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace rdx {

struct ModuleSimulator::Private {
    int master = -1;
    int slaveHold = -1; // keeps the pty from hanging up while the tool has it closed
    QString slavePath;
    QSocketNotifier *notifier = nullptr;

    // Over TCP: the listening socket and the one client it serves.
    int listener = -1;
    QString tcpHost;
    quint16 tcpPort = 0;
    QSocketNotifier *listenNotifier = nullptr;
    int client = -1;
    QSocketNotifier *clientNotifier = nullptr;
    // Counts the clients that have gone: an answer held back (a late one)
    // for a client that is gone is not sent to the next.
    quint64 lineSerial = 0;

    // The descriptor requests come in on and answers go out on: the pty's
    // master, or the TCP client's socket (-1 while none is connected).
    int line() const { return master >= 0 ? master : client; }

    // Received bytes not yet taken as a request, each with the time (the
    // monotonic clock) at which the line has carried it completely.
    QByteArray rx;
    QVector<qint64> rxDone;
    qint64 rxIdleAt = 0; // when the last received byte has left the line

    QVector<quint16> regs = QVector<quint16>(RegisterCount, 0);
    QVector<bool> coils = QVector<bool>(CoilCount, false);
    EngineModel engine{regs, coils};
    int commands[5] = {0, 0, 0, 0, 0};

    Fault fault = Fault::None;
    int faultRemaining = 0;
    int lateMs = 1500;

    PacedOutput *out = nullptr;
    QTimer *liveTimer = nullptr;

    std::unique_ptr<QFile> log;
};

} // namespace rdx
