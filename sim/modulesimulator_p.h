#pragma once
// The state of a ModuleSimulator, shared by its source files: the pty and
// its line (modulesimulator.cpp), the answers and faults (moduleanswers.cpp)
// and the register image (moduleimage.cpp).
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
