#pragma once
// The live supervision cycle: which page is shown decides whether the serial
// port is open and which timers run; a one-second poll tick sends what the
// buttons queued, reads the status registers and coils into the display,
// feeds the charts and sends a queued counter preset, in that order. A failed
// read marks the link lost; the next tick reconnects by running the page
// logic again.
//
// Overlap. Every transaction waits in a local event loop, so timer ticks and
// clicks are dispatched while one runs. The cycle never lets them overlap:
//  - a poll tick that falls due while a transaction is in progress (a
//    configuration transfer, a calibration exchange, or the cycle's own reads)
//    or while a tick or the page logic is still running is skipped whole: no
//    lamp changes, no pending value taken. The next tick does the work.
//  - a page change made while the link is engaged is remembered (the latest
//    pages win) and its page logic runs as soon as the link is free; only the
//    calibration timer follows the page at once, as it touches no port.
//  - pending requests are taken and cleared before they are sent, so each is
//    consumed exactly once; a button pressed while the send waits queues a new
//    request for the next tick instead of being wiped by the clearing.
// The alarm and clock ticks touch only the display and always run.
#include "monitor/displaystate.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class QTimer;

namespace rdx {

class ControllerLink;

class PollCycle : public QObject {
    Q_OBJECT
public:
    // Outcome of one poll tick.
    enum class TickOutcome {
        Skipped,   // the link or the cycle was engaged; nothing done
        Reconnect, // the link was lost: the page logic ran instead of polling
        Polled     // both reads were attempted (linkLost() tells if one failed)
    };
    Q_ENUM(TickOutcome)

    // Tab indices of the pages involved.
    static constexpr int ConfigTab = 0, EditTab = 1, SupervisionTab = 2, SetupTab = 3, AdjustTab = 4;
    static constexpr int EngineRunPage = 5, SpeedControlPage = 7;

    // Puts the display in its starting state (banners hidden, lamps off, ...).
    PollCycle(ControllerLink &link, DisplayState &display, QObject *parent = nullptr);
    ~PollCycle() override;

    // ---- poll state ----
    bool linkLost() const { return m_linkLost; }
    void setLinkLost(bool lost) { m_linkLost = lost; }
    int pendingRemoteCommand() const { return m_pendingRemoteCommand; }
    int pendingGainSet() const { return m_pendingGainSet; }
    int pendingCounterPreset() const { return m_pendingCounterPreset; }
    // Remote_Command(index) clicked: the next tick forces coil index (0..4).
    void queueRemoteCommand(int index);
    // Command6(index) clicked: the next tick writes gain index (0..10).
    void queueGainSet(int index);
    // 1 run time, 2 number of starts, 3 energy.
    void queueCounterPreset(int which);
    QString moduleType() const { return m_moduleType; }
    void setModuleType(const QString &type) { m_moduleType = type; }
    int acSystem() const { return m_acSystem; }
    void setAcSystem(int system) { m_acSystem = system; }
    // Register 32 of the last status decode (target speed), signed.
    qint16 targetSpeed() const { return m_targetSpeed; }
    bool shutdownBlink() const { return m_shutdownBlink; }
    // Slave address of the reads (1 until the configuration says otherwise).
    int moduleAddress() const { return m_moduleAddress; }
    void setModuleAddress(int address) { m_moduleAddress = address; }

    // ---- pages ----
    // Live pages poll: supervision, and Edit Config on Engine Run or Speed Control.
    static bool isLivePage(int tab1, int tab2);
    // The main window's page changed (also when code changes it).
    void pageChanged(int tab1, int tab2);
    // The inner page of Edit Config changed: polling starts on the live inner
    // pages; nothing else happens (the next tick finds out about the port).
    void innerPageChanged(int tab2);
    int selectedTab() const { return m_tab1; }
    int selectedInnerPage() const { return m_tab2; }
    // True while a page change waits for the link to become free.
    bool pageChangePending() const { return m_pageDeferred; }

    // ---- operations of a live page ----
    // Connection test: one read of register 355. Enables (success) or
    // disables (failure) the remote and L-L/L-N buttons.
    bool TypeCom_Normal();
    // The caption block read and decode; false (link lost) on a failed read.
    bool readCaptions();

    // ---- ticks (the timers call these; public for the command line and tests) ----
    TickOutcome pollTick();
    void alarmsTick();
    void clockTick();
    void showClock(const QDateTime &now);

    // Sample_Timer 1000 ms, Alarms_Timer 500 ms, PCTime_Timer 1000 ms and
    // TmrAdjust 500 ms (the calibration tick connects to its timeout).
    QTimer *sampleTimer() const { return m_sampleTimer; }
    QTimer *alarmsTimer() const { return m_alarmsTimer; }
    QTimer *clockTimer() const { return m_clockTimer; }
    QTimer *adjustTimer() const { return m_adjustTimer; }

signals:
    // A connection test succeeded: the module type is "RDX450"; the main
    // window shows it in its module-type field and reserves the mains entries
    // of the input lists.
    void linkConfirmed();
    // Steps of the poll tick that send: emitted in tick order, each handled
    // synchronously before the tick goes on. The value is already cleared.
    void remoteCommandDue(int coil);  // force command coil 0..4
    void gainSetDue(int index);       // write gain of Command6(index)
    void chartsDue();                 // feed the charts from the display and targetSpeed()
    void counterPresetDue(int which); // 1 run time, 2 starts, 3 energy
    void tickDone(rdx::PollCycle::TickOutcome outcome);

private:
    bool engaged() const;
    void runPageLogic();
    void retryDeferredPage();
    void followAdjustPage();

    ControllerLink &m_link;
    DisplayState &m_display;
    QTimer *m_sampleTimer;
    QTimer *m_alarmsTimer;
    QTimer *m_clockTimer;
    QTimer *m_adjustTimer;
    QTimer *m_deferTimer;

    bool m_linkLost = true;
    int m_pendingRemoteCommand = 0;
    int m_pendingGainSet = 0;
    int m_pendingCounterPreset = 0;
    QString m_moduleType = QStringLiteral("RDX450");
    int m_acSystem = 1;
    qint16 m_targetSpeed = 0;
    bool m_shutdownBlink = false;
    int m_moduleAddress = 1;

    int m_tab1 = 0;
    int m_tab2 = 0;
    bool m_inTick = false;
    bool m_inPageLogic = false;
    bool m_pageDeferred = false;
};

} // namespace rdx
