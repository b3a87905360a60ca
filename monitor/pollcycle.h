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
//  - while a configuration transfer runs (it owns the port from its first
//    request to its last message, questions included) a page change is only
//    remembered, the calibration timer included, and takes effect when the
//    transfer ends.
//  - work that needs the port to itself (the configuration commands clicked
//    while a poll read waits) is kept, in order, and carried out as soon as
//    the link is free, after a page change that waits: no click is lost.
//  - pending requests are taken and cleared before they are sent, so each is
//    consumed exactly once; a button pressed while the send waits queues a new
//    request for the next tick instead of being wiped by the clearing.
// The alarm and clock ticks touch only the display and always run.
//
// The cycle owns its four window timers; the main window and the command-line
// tool only wire to its signals and ask it to stop.
#include "monitor/displaystate.h"
#include "monitor/pagekind.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

namespace rdx {

class ControllerLink;

class PollCycle : public QObject {
    Q_OBJECT
public:
    // Outcome of one poll tick.
    enum class [[nodiscard("a tick says whether it polled, reconnected or was skipped")]] TickOutcome{
        Skipped,   // the link or the cycle was engaged; nothing done
        Reconnect, // the link was lost: the page logic ran instead of polling
        Polled     // both reads were attempted (linkLost() tells if one failed)
    };
    Q_ENUM(TickOutcome)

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

    // ---- the link as the reads find it ----
    // Answering: the last read of the cycle (connection test, captions,
    // status or coils) got a valid answer. Before the first read it is
    // neither (linkKnown() false).
    bool linkKnown() const { return m_answerKnown; }
    bool answering() const { return m_answerKnown && m_answering; }
    // PC time of the last valid answer; invalid before the first.
    QDateTime lastAnswer() const { return m_lastAnswer; }

    // ---- pages ----
    // Live pages poll: supervision, and Edit Config on Engine Run or Speed Control.
    static bool isLivePage(MainPage page, EditPage inner);
    // The main window's page changed (also when code changes it); inner is
    // the page Edit Config shows.
    void pageChanged(MainPage page, EditPage inner = EditPage::Module);
    // The inner page of Edit Config changed: polling starts on the live inner
    // pages; nothing else happens (the next tick finds out about the port).
    void innerPageChanged(EditPage inner);
    MainPage selectedPage() const { return m_page; }
    EditPage selectedInnerPage() const { return m_inner; }
    // True while a page change waits for the link or a transfer.
    bool pageChangePending() const { return m_pageDeferred; }
    // A configuration transfer starts (true) or ends (false). Page changes
    // and poll ticks meanwhile wait for its end.
    void setTransferRunning(bool running);

    // ---- work that needs the port to itself ----
    // True while a transaction waits, a tick or the page logic runs, a page
    // change waits to run its page logic, or a configuration transfer runs.
    bool linkEngaged() const;
    // Runs action at once when the link is free. Otherwise keeps it and runs
    // it as soon as the link is free (after the page logic of a page change
    // that waits); kept actions run in the order given. An action whose
    // context has gone by then is dropped.
    void whenLinkFree(QObject *context, std::function<void()> action);
    // Actions kept for a free link.
    qsizetype waitingActions() const { return m_waiting.size(); }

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

    // ---- the window timers ----
    // Sample_Timer 1000 ms (pollTick), Alarms_Timer 500 ms (alarmsTick),
    // PCTime_Timer 1000 ms (clockTick) and TmrAdjust 500 ms (calibrationDue).
    enum class Timer { Sample, Alarms, Clock, Adjust };
    // A timer, to look at (name, interval, running); the page rules start
    // and stop them.
    const QTimer &timer(Timer which) const;
    bool isRunning(Timer which) const { return timer(which).isActive(); }
    // Polling rests until the next page change or reconnection starts it.
    void stopPolling();
    // Every timer stops (the program ends, or a caller drives the ticks itself).
    void stopTimers();
    // The poll, alarm and clock timers run again, as on a live page.
    void startLiveTimers();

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
    // After the two reads of a tick, before chartsDue: the status and coil
    // answers as decoded (an empty array for a read that failed).
    void polled(const QByteArray &statusAnswer, const QByteArray &coilAnswer);
    // A read was answered after one was not (or was the first), or was not
    // answered after one was: the pages mark their values stale while the
    // module is silent. lastAnswer: the time of the last valid answer.
    void linkStateChanged(bool answering, const QDateTime &lastAnswer);
    // TmrAdjust fell due: the calibration tick runs ("Adjust" is shown).
    void calibrationDue();

private:
    bool engaged() const;
    // A read of the cycle; notes whether the module answered.
    bool read(quint8 function, int start, int count, int answerLength);
    void runPageLogic();
    void retryDeferredPage();
    void runWaitingActions();
    void followAdjustPage();

    ControllerLink &m_link;
    DisplayState &m_display;
    QTimer m_sampleTimer;
    QTimer m_alarmsTimer;
    QTimer m_clockTimer;
    QTimer m_adjustTimer;
    QTimer m_deferTimer;

    bool m_linkLost = true;
    int m_pendingRemoteCommand = 0;
    int m_pendingGainSet = 0;
    int m_pendingCounterPreset = 0;
    QString m_moduleType = QStringLiteral("RDX450");
    int m_acSystem = 1;
    qint16 m_targetSpeed = 0;
    bool m_shutdownBlink = false;
    int m_moduleAddress = 1;

    MainPage m_page = MainPage::ConfigManager;
    EditPage m_inner = EditPage::Module;
    bool m_inTick = false;
    bool m_inPageLogic = false;
    bool m_pageDeferred = false;
    bool m_transferRunning = false;
    struct WaitingAction {
        QPointer<QObject> context;
        std::function<void()> run;
    };
    QList<WaitingAction> m_waiting;
    bool m_answerKnown = false;
    bool m_answering = false;
    QDateTime m_lastAnswer;
};

} // namespace rdx
