#pragma once
// The engine and generating set behind the stand-in module. It works on the
// module's register and coil image and moves once per second of simulated
// time: the running simulator ticks it from a timer, tests call advance().
//
// The start sequence, as the state registers 34..38 show it (m = 2, t = 0):
//   stand-by 0 -> preheat 1 -> cranking 3 -> safe time 5 -> start warm-up 7
//   -> normal running 9 (auto and test mode: on load) or waiting for load 8
//   (manual mode: the set runs off load until auto or test mode is chosen);
//   stop: cooling 10 -> wait stop 13 -> stand-by 0.
// Each step lasts its configured delay (preheat 265, safety on 268, warm-up
// 270, cooling 271), shortened to the delay cap so that a demonstration does
// not wait minutes; a step with no delay is skipped. The limits of cranking
// (266) and of the wait for standstill (274, "Failed to stop") are shortened
// too, but never below the few seconds the engine needs to fire or to come
// to rest. Register 35 counts the current step's remaining seconds down, so
// the module's countdown texts show the shortened times. Cranking ends when
// the engine reaches the crank-disconnect speed (331), or after the cranking
// time with "Failed to start".
//
// While the engine turns the model counts the run time (42..45), at each
// successful start the number of starts (46, 47), and from the active power
// the energy (48, 49); all three are read from the registers and written
// back, so a counter preset takes effect at once. The maintenance countdown
// (30, 31) runs down with the run time.
//
// Coils it drives: 40..43 the mode (test, auto, manual, stop), 7 generator on
// load (the breaker: running in auto or test mode; current and power fall to
// nothing as soon as it opens), 72 generator normal (from the end of the
// warm-up until the fuel is cut, no generator fault 73..77), 0 common alarm
// (any alarm coil set), 56 start
// relay (cranking), 57 fuel relay (cranking to cooling), 58..61 the relay
// outputs by their configured functions (308..311). A shutdown alarm stops a
// turning engine at once and refuses a start until it clears.
//
// An alarm set by hand also moves the reading it is about past its configured
// limit (a high-temperature alarm shows a temperature above 285, a low oil
// pressure one a pressure below 286, over speed a speed above 282 ...), and
// holds it there while the alarm is set.
//
// A register or coil that is pinned (set by hand) is never written by the
// model; it keeps the value it was given.
#include "sim/enginereadings.h"

#include <QSet>
#include <QVector>
#include <QtGlobal>

namespace rdx {

class EngineModel {
public:
    // Generator states as register 34 carries them.
    enum class State : quint16 {
        StandBy = 0,
        Preheat = 1,
        Cranking = 3,
        SafeTime = 5,
        WarmUp = 7,
        WaitLoad = 8,
        Running = 9,
        Cooling = 10,
        WaitStop = 13,
    };
    // The command coils written with function 5.
    enum class Command { Start = 0, Stop = 1, Test = 2, Auto = 3, Manual = 4 };
    enum class CommandOutcome { Done, RefusedByShutdown, NotACommand };

    static constexpr int DefaultDelayCap = 5;

    EngineModel(QVector<quint16> &registers, QVector<bool> &coils);

    // Takes the engine's state from the image as it is now (after the image
    // was put in place) and forgets all pins. Writes nothing.
    void resync();

    void setSeed(quint32 seed);
    // Longest time in seconds a timed step lasts; 0 = the configured delays
    // as they are.
    void setDelayCap(int seconds);
    int delayCap() const { return m_delayCap; }

    // Moves simulated time on by whole seconds.
    void advance(int seconds = 1);

    // A command coil forced on (0 Start, 1 Stop, 2 Test, 3 Auto, 4 Manual).
    // Mode and state registers and the coils follow at once.
    CommandOutcome command(int coil);

    // Alarm coils: 8..39, 44..47, 70, 71 and the generator faults 73..77.
    static bool isAlarmCoil(int coil);
    // Those that stop the engine: 8..23, 44..47, 70, 71.
    static bool isShutdownCoil(int coil);
    // Sets or clears an alarm coil; the common alarm follows at once and a
    // shutdown stops the engine. False when `coil` is no alarm coil.
    bool setAlarm(int coil, bool on);

    void pinRegister(int reg, bool pinned = true);
    bool isRegisterPinned(int reg) const { return m_pinnedRegs.contains(reg); }
    void pinCoil(int coil, bool pinned = true);
    bool isCoilPinned(int coil) const { return m_pinnedCoils.contains(coil); }

    State state() const { return m_state; }
    int stateRemaining() const { return m_remaining; }
    const EnginePhysics &physics() const { return m_phys; }

private:
    void tick();
    void enter(State s);
    int delayOf(State s) const;
    void stepSequence();
    void stepPhysics();
    void countRunning();
    void tripIfShutdown();
    void cutFuel();
    bool shutdownActive() const;
    bool turning() const;
    bool onLoad() const;
    bool breakerClosed() const;
    bool runningState() const { return m_state == State::Running || m_state == State::WaitLoad; }
    State runningStateForMode() const;
    void applyAlarmReadings();
    void publishReadingsNow();
    void dropLoadIfOpened(bool wasClosed);
    void setMode(int modeCoil);
    void publishState();
    void putReg(int reg, int value);
    void putCoil(int coil, bool on);
    bool writable(int reg) const { return !m_pinnedRegs.contains(reg); }

    QVector<quint16> &m_regs;
    QVector<bool> &m_coils;
    QSet<int> m_pinnedRegs;
    QSet<int> m_pinnedCoils;
    NoiseSource m_noise;
    EnginePhysics m_phys;
    State m_state = State::StandBy;
    int m_remaining = 0;     // seconds left in the current timed step
    int m_crankSeconds = 0;  // seconds into the current cranking
    double m_energyRest = 0; // kWh not yet counted
    int m_maintenanceSeconds = 0;
    int m_delayCap = DefaultDelayCap;
};

} // namespace rdx
