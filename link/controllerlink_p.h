#pragma once
// The state of a ControllerLink, shared by its source files.
#include "link/controllerlink.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <optional>

class QEventLoop;

namespace rdx {

class NanoTimer;

struct ControllerLink::Private {
    // The machine's ports are looked up when first needed, not when the link
    // is made: a program that names its device never scans the device folder.
    std::optional<PortMap> map;
    QSerialPort *port = nullptr;
    QTimer *rxdTimer = nullptr;
    bool timedOut = false;
    bool busy = false;
    QByteArray response;
    QString selected;
    int readMs = 1000;
    int writeMs = 400;
    QString portError;
    QSerialPort::SerialPortError lastOpenError = QSerialPort::NoError;
    UserPrompt *prompt = &UserPrompt::silent();
    Failure failure = Failure::None;
    AnswerFault fault; // what the frames of the last failed transaction told
    QString lockHolder;
    PortLockInfo lock;   // the lock that kept the port shut
    bool hungUp = false; // the port was closed because its device went away
    int wakeups = 0;     // arrivals seen by the current wait
    int waitCount = -1;  // bytes the current wait is waiting for, -1: none
    QEventLoop *waitLoop = nullptr;
    // The frame gap: when input was last seen (NanoTimer::now(); the opening
    // of the port counts as input), the timer that ends a quiet wait and
    // that wait's loop.
    qint64 lastInputNs = 0;
    NanoTimer *gapTimer = nullptr;
    QEventLoop *gapLoop = nullptr;
    int gapWakeups = 0;
    std::optional<TransactionReport> report; // the transaction's report, while someone listens
    QElapsedTimer sentAt;                    // since the request went out
};

} // namespace rdx
