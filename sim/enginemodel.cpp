/*
 * Simulates the engine one second per tick: a pending shutdown is tripped, then the physics, the
 * state sequence, the alarm-driven readings and the counters move, and the readings and the state
 * are written back into the register and coil image the model shares by reference with its owner.
 * Commands and alarm changes apply at once between ticks and republish the state. The model's
 * writes go through putReg, putCoil or the writable check, so a pinned entry is left alone; only
 * setAlarm writes a coil directly, after unpinning it. enter() sets a state and its delay and,
 * when that delay is zero, moves straight on to the next step.
 */
#include "sim/enginemodel.h"

#include <cmath>

namespace rdx {

namespace {

constexpr int kModeTest = 40, kModeAuto = 41, kModeManual = 42, kModeStop = 43;
constexpr int kCommonAlarm = 0, kOnLoad = 7, kFailedToStart = 17, kFailedToStop = 27;
constexpr int kStartRelay = 56, kFuelRelay = 57, kFirstRelayOutput = 58, kGensNormal = 72;

// Targets the approach() calls pull towards: the temperature when fuelled or at rest, and the oil
// pressure at rated speed.
constexpr double kAmbient = 25, kHot = 85, kOilAtRated = 350;

// The shortest limits of cranking and of the wait for standstill under a
// delay cap: the engine fires in its third second of cranking and comes to
// rest from rated speed in three seconds.
constexpr int kCrankNeeds = 4, kStopNeeds = 5;

// A counter carried in two registers, high = value div 10000, low = value mod 10000.
qint64 splitValue(const QVector<quint16> &regs, int high) { return qint64(regs.at(high)) * 10000 + regs.at(high + 1); }

// Closes the given share of the gap: from 0 towards 1500 with share 0.5 it gives 750, then 1125,
// then 1312.5.
double approach(double now, double target, double share) { return now + (target - now) * share; }

} // namespace

// Only references are held, so the image must outlive the model.
EngineModel::EngineModel(QVector<quint16> &registers, QVector<bool> &coils) : m_regs(registers), m_coils(coils) { }

void EngineModel::resync()
{
    m_pinnedRegs.clear();
    m_pinnedCoils.clear();
    // A value of register 34 that names no known step, such as 2 or 11, is taken as stand-by.
    switch (m_regs.at(34)) {
    case 1:
        m_state = State::Preheat;
        break;
    case 3:
        m_state = State::Cranking;
        break;
    case 5:
        m_state = State::SafeTime;
        break;
    case 7:
        m_state = State::WarmUp;
        break;
    case 8:
        m_state = State::WaitLoad;
        break;
    case 9:
        m_state = State::Running;
        break;
    case 10:
        m_state = State::Cooling;
        break;
    case 13:
        m_state = State::WaitStop;
        break;
    default:
        m_state = State::StandBy;
        break;
    }
    m_remaining = m_regs.at(35);
    // Sub-step counts and fractions are not in the image, so they restart from zero.
    m_crankSeconds = 0;
    m_energyRest = 0;
    m_maintenanceSeconds = 0;
    m_phys.speed = m_regs.at(23);
    m_phys.targetSpeed = m_regs.at(32);
    // These registers carry tenths: 225 becomes 22.5.
    m_phys.throttleTarget = m_regs.at(4) / 10.0;
    m_phys.throttle = m_regs.at(5) / 10.0;
    m_phys.temperature = m_regs.at(17);
    m_phys.oilPressure = m_regs.at(19);
    m_phys.fuelLevel = m_regs.at(21);
    m_phys.battery = m_regs.at(24) / 10.0;
    m_phys.charger = m_regs.at(25) / 10.0;
    // Load is the sum of registers 14..16 over 360 while coil 7 shows the breaker closed: 120 in
    // each gives 1.0.
    m_phys.loadFraction = m_coils.at(kOnLoad) ? (m_regs.at(14) + m_regs.at(15) + m_regs.at(16)) / 360.0 : 0.0;
}

void EngineModel::setSeed(quint32 seed) { m_noise.seed(seed); }
// A negative cap is treated as 0, which means no cap.
void EngineModel::setDelayCap(int seconds) { m_delayCap = qMax(0, seconds); }

void EngineModel::advance(int seconds)
{
    for (int s = 0; s < seconds; ++s)
        tick();
}

void EngineModel::tick()
{
    // The trip runs first so that a shutdown set since the last tick cuts the fuel before this
    // second's physics; the crank count is bumped before the physics, so the first cranking tick
    // sees 1 and gives 150.
    tripIfShutdown();
    if (m_state == State::Cranking)
        ++m_crankSeconds;
    // Physics comes before the sequence so that cranking tests the speed reached in this very
    // second.
    stepPhysics();
    stepSequence();
    // Alarm readings follow the physics so that they override it; the counters then read register
    // 26 as published at the end of the previous tick.
    applyAlarmReadings();
    countRunning();
    publishReadingsNow();
    publishState();
}

void EngineModel::publishReadingsNow()
{
    publishReadings(m_regs, m_phys, m_noise, [this](int r) { return writable(r); });
}

// ------------------------------------------------------------ sequence -----

int EngineModel::delayOf(State s) const
{
    // With cap 5, a preheat of 30 lasts 5 seconds; an unset delay of 0 stays 0, so the step is
    // skipped.
    auto capped = [this](int reg) {
        const int d = m_regs.at(reg);
        return m_delayCap > 0 ? qMin(d, m_delayCap) : d;
    };
    // A limit rather than a wait: shortened, but not below what the engine needs.
    auto limit = [this](int reg, int unset, int needs) {
        const int d = m_regs.at(reg) > 0 ? m_regs.at(reg) : unset;
        return m_delayCap > 0 ? qMin(d, qMax(m_delayCap, needs)) : d;
    };
    switch (s) {
    case State::Preheat:
        return capped(265);
    case State::Cranking:
        return limit(266, 8, kCrankNeeds);
    case State::SafeTime:
        return capped(268);
    case State::WarmUp:
        return capped(270);
    case State::Cooling:
        return capped(271);
    case State::WaitStop:
        return limit(274, 10, kStopNeeds);
    default:
        // Stand-by and the two running states are not timed.
        return 0;
    }
}

void EngineModel::enter(State s)
{
    m_state = s;
    m_remaining = delayOf(s);
    if (s == State::Cranking)
        m_crankSeconds = 0;
    // Cranking and wait stop never reach the switch below, since limit() returns at least 1 for
    // them.
    if (m_remaining > 0)
        return;
    // A timed step with no delay is skipped.
    switch (s) {
    // Each zero-delay step hands on to the step after it, recursing until a step has a delay or
    // none follows.
    case State::Preheat:
        enter(State::Cranking);
        break;
    case State::SafeTime:
        enter(State::WarmUp);
        break;
    case State::WarmUp:
        enter(runningStateForMode());
        break;
    case State::Cooling:
        // A cooling of zero goes straight to wait stop or stand-by.
        cutFuel();
        break;
    default:
        break;
    }
}

// Warmed up, the set takes the load in auto and test mode; in manual mode it
// runs off load and waits.
EngineModel::State EngineModel::runningStateForMode() const
{
    // Running in auto or test mode, waiting for load otherwise.
    return m_coils.at(kModeAuto) || m_coils.at(kModeTest) ? State::Running : State::WaitLoad;
}

// A turning engine must still come to rest under the wait-stop limit; a still one is already in
// stand-by.
void EngineModel::cutFuel() { enter(m_phys.speed > 0 ? State::WaitStop : State::StandBy); }

void EngineModel::stepSequence()
{
    // Decrements only a positive count and is true only on the call that brings it to zero: 1
    // gives true, 0 stays false.
    auto countDown = [this] { return m_remaining > 0 && --m_remaining == 0; };
    switch (m_state) {
    case State::Preheat:
        if (countDown())
            enter(State::Cranking);
        break;
    case State::Cranking: {
        // An unset crank-disconnect speed (register 331) defaults to 360.
        const int disconnect = m_regs.at(331) > 0 ? m_regs.at(331) : 360;
        if (m_phys.speed >= disconnect) {
            // The start count carries across the pair: 2 and 9999 are 29999, plus one gives 3 and
            // 0; the high word is capped at 65535.
            const qint64 starts = splitValue(m_regs, 46) + 1;
            putReg(46, int(qMin<qint64>(starts / 10000, 65535)));
            putReg(47, int(starts % 10000));
            enter(State::SafeTime);
        } else if (countDown()) {
            putCoil(kFailedToStart, true);
            cutFuel();
        }
        break;
    }
    case State::SafeTime:
        if (countDown())
            enter(State::WarmUp);
        break;
    case State::WarmUp:
        if (countDown())
            enter(runningStateForMode());
        break;
    case State::Running:
    case State::WaitLoad:
        // Chosen afresh each second so that a mode change moves the set between running and
        // waiting for load.
        m_state = runningStateForMode();
        break;
    case State::Cooling:
        if (countDown())
            cutFuel();
        break;
    case State::WaitStop:
        // Standstill ends the step before the countdown; when the limit runs out coil 27 is set,
        // but the state stays until the speed reaches 0.
        if (m_phys.speed <= 0)
            enter(State::StandBy);
        else if (countDown())
            putCoil(kFailedToStop, true);
        break;
    default:
        break;
    }
}

bool EngineModel::turning() const { return m_phys.speed > 0; }

bool EngineModel::onLoad() const
{
    return m_state == State::Running && (m_coils.at(kModeAuto) || m_coils.at(kModeTest));
}

// The generator breaker as coil 7 shows it: where the model puts it, or
// where it was pinned by hand.
bool EngineModel::breakerClosed() const { return isCoilPinned(kOnLoad) ? m_coils.at(kOnLoad) : onLoad(); }

void EngineModel::stepPhysics()
{
    // Unset rated and idle speeds default to 1500 and 900.
    const double rated = m_regs.at(256) > 0 ? m_regs.at(256) : 1500.0;
    const double idle = m_regs.at(257) > 0 ? m_regs.at(257) : 900.0;
    // Unlike fuelOn in publishState, cranking is not counted here, so it neither warms the engine
    // nor burns fuel.
    const bool fuelled
        = m_state == State::SafeTime || m_state == State::WarmUp || runningState() || m_state == State::Cooling;
    EnginePhysics &p = m_phys;

    // The load comes on over a few seconds and is gone the moment the
    // breaker opens.
    p.loadFraction = breakerClosed() ? approach(p.loadFraction, 1.0, 0.5) : 0.0;
    if (p.loadFraction < 0.01)
        p.loadFraction = 0;
    p.voltageTrim = 1;

    if (m_state == State::Cranking) {
        // The starter turns the engine; it fires in the second second.
        p.targetSpeed = idle;
        // With idle 900 the speed runs 150, 250, 575, 737.5, so the default disconnect of 360 is
        // passed in the third second.
        p.speed = m_crankSeconds == 1 ? 150 : m_crankSeconds == 2 ? 250 : approach(p.speed, idle, 0.5);
        p.throttleTarget = m_regs.at(260) > 0 ? m_regs.at(260) : 45;
    } else if (fuelled) {
        p.targetSpeed = rated;
        p.speed = approach(p.speed, rated, 0.5);
        // From 22 off load up to 45.2 at full load.
        p.throttleTarget = 22 + 23.2 * p.loadFraction;
    } else {
        p.targetSpeed = 0;
        // Coasts down by three quarters each second and snaps to 0 below 30: 1500, 375, 93.75,
        // then 0.
        p.speed = p.speed * 0.25 < 30 ? 0 : p.speed * 0.25;
        p.throttleTarget = 0;
    }
    p.throttle = approach(p.throttle, p.throttleTarget, 0.7);

    // Charging starts at 40% of rated speed, 600 of 1500.
    const bool charging = p.speed >= 0.4 * rated;
    // Fuelled, the temperature closes 2% of the gap to 85 each second; otherwise 0.5% of the gap
    // to 25.
    p.temperature = fuelled ? approach(p.temperature, kHot, 0.02) : approach(p.temperature, kAmbient, 0.005);
    p.oilPressure = approach(p.oilPressure, kOilAtRated * qMin(1.0, p.speed / rated), 0.6);
    if (fuelled)
        p.fuelLevel = qMax(0.0, p.fuelLevel - (0.002 + 0.004 * p.loadFraction));
    p.battery = approach(p.battery, m_state == State::Cranking ? 21.5 : charging ? 27.6 : 25.6, 0.7);
    p.charger = charging ? 27.2 : 0;
}

// ------------------------------------------------------------ counters -----

void EngineModel::countRunning()
{
    // Cooling and wait stop still count, since the engine turns; cranking does not.
    if (!turning() || m_state == State::Cranking)
        return;
    // Run time: hours (two registers), minutes, seconds.
    qint64 hours = splitValue(m_regs, 42);
    // Seconds and minutes carry at 60: 0 h 59 m 59 s becomes 1 h 0 m 0 s.
    int minutes = m_regs.at(44), secs = m_regs.at(45) + 1;
    if (secs >= 60) {
        secs = 0;
        if (++minutes >= 60) {
            minutes = 0;
            ++hours;
        }
    }
    putReg(42, int(qMin<qint64>(hours / 10000, 65535)));
    putReg(43, int(hours % 10000));
    putReg(44, minutes);
    putReg(45, secs);

    // Energy from the active power the module shows.
    m_energyRest += m_regs.at(26) / 3600.0;
    if (m_energyRest >= 1) {
        const qint64 whole = qint64(std::floor(m_energyRest));
        m_energyRest -= double(whole);
        const qint64 energy = splitValue(m_regs, 48) + whole;
        putReg(48, int(qMin<qint64>(energy / 10000, 65535)));
        putReg(49, int(energy % 10000));
    }

    // Maintenance countdown, hours and minutes.
    if (++m_maintenanceSeconds >= 60) {
        m_maintenanceSeconds = 0;
        const int left = m_regs.at(30) * 60 + m_regs.at(31);
        if (left > 0) {
            putReg(30, (left - 1) / 60);
            putReg(31, (left - 1) % 60);
        }
    }
}

// ------------------------------------------------------------ commands -----

EngineModel::CommandOutcome EngineModel::command(int coil)
{
    // Read before the command so that dropLoadIfOpened can tell the breaker has just opened.
    const bool wasClosed = breakerClosed();
    switch (coil) {
    case int(Command::Start):
        // Refused before the mode is touched, so a refused start changes nothing.
        if (shutdownActive())
            return CommandOutcome::RefusedByShutdown;
        if (m_coils.at(kModeStop))
            setMode(kModeManual); // started by hand
        if (m_state == State::StandBy)
            enter(State::Preheat);
        else if (m_state == State::Cooling)
            enter(runningStateForMode()); // a start during cooling takes the set back
        break;
    case int(Command::Stop):
        setMode(kModeStop);
        switch (m_state) {
        case State::Preheat:
            enter(State::StandBy);
            break;
        case State::Cranking:
        case State::Cooling:
            cutFuel();
            // Wait stop and stand-by are unaffected by a stop.
            break; // a second stop skips the cooling
        case State::SafeTime:
        case State::WarmUp:
        case State::Running:
        case State::WaitLoad:
            enter(State::Cooling);
            break;
        default:
            break;
        }
        break;
    case int(Command::Test):
        setMode(kModeTest);
        break;
    case int(Command::Auto):
        setMode(kModeAuto);
        break;
    case int(Command::Manual):
        setMode(kModeManual);
        break;
    default:
        return CommandOutcome::NotACommand;
    }
    // A new test, auto or manual mode takes a running set on or off load at once.
    if (runningState())
        m_state = runningStateForMode();
    dropLoadIfOpened(wasClosed);
    publishState();
    return CommandOutcome::Done;
}

// The breaker just opened: no current, no power, from the next read on.
void EngineModel::dropLoadIfOpened(bool wasClosed)
{
    // Acts only on a closed-to-open change.
    if (!wasClosed || breakerClosed())
        return;
    m_phys.loadFraction = 0;
    publishReadingsNow();
}

void EngineModel::setMode(int modeCoil)
{
    // Sets the chosen coil of 40..43 and clears the other three, pinned coils apart.
    for (int c = kModeTest; c <= kModeStop; ++c)
        putCoil(c, c == modeCoil);
}

// ------------------------------------------------------------ alarms -------

bool EngineModel::isAlarmCoil(int coil)
{
    return (coil >= 8 && coil <= 39) || (coil >= 44 && coil <= 47) || coil == 70 || coil == 71
        || (coil >= 73 && coil <= 77);
}

bool EngineModel::isShutdownCoil(int coil)
{
    return (coil >= 8 && coil <= 23) || (coil >= 44 && coil <= 47) || coil == 70 || coil == 71;
}

bool EngineModel::shutdownActive() const
{
    // Scans the whole image, so a shutdown coil set by any path counts.
    for (int c = 0; c < m_coils.size(); ++c)
        if (m_coils.at(c) && isShutdownCoil(c))
            return true;
    return false;
}

void EngineModel::tripIfShutdown()
{
    // Stand-by and wait stop have no fuel left to cut.
    if (shutdownActive() && m_state != State::StandBy && m_state != State::WaitStop)
        cutFuel();
}

bool EngineModel::setAlarm(int coil, bool on)
{
    if (!isAlarmCoil(coil))
        return false;
    // Setting by hand overrides a pin on the coil.
    m_pinnedCoils.remove(coil);
    m_coils[coil] = on;
    const bool wasClosed = breakerClosed();
    if (on) {
        // The reading shows the fault before a shutdown stops the engine.
        applyAlarmReadings();
        publishReadingsNow();
    }
    tripIfShutdown();
    dropLoadIfOpened(wasClosed);
    publishState();
    return true;
}

void EngineModel::applyAlarmReadings()
{
    const bool fuelled
        = m_state == State::SafeTime || m_state == State::WarmUp || runningState() || m_state == State::Cooling;
    moveReadingsForAlarms(m_phys, m_regs, m_coils, fuelled, breakerClosed());
}

// ------------------------------------------------------------ the image ----

void EngineModel::pinRegister(int reg, bool pinned)
{
    if (pinned)
        m_pinnedRegs.insert(reg);
    else
        m_pinnedRegs.remove(reg);
}

void EngineModel::pinCoil(int coil, bool pinned)
{
    if (pinned)
        m_pinnedCoils.insert(coil);
    else
        m_pinnedCoils.remove(coil);
}

void EngineModel::putReg(int reg, int value)
{
    // Out-of-range values are clamped: -5 is written as 0.
    if (writable(reg))
        m_regs[reg] = static_cast<quint16>(qBound(0, value, 65535));
}

void EngineModel::putCoil(int coil, bool on)
{
    if (!m_pinnedCoils.contains(coil))
        m_coils[coil] = on;
}

void EngineModel::publishState()
{
    // Only timed steps show a countdown; running, waiting for load and stand-by show 0.
    const bool timed = m_state != State::StandBy && !runningState();
    putReg(34, int(m_state));
    putReg(35, timed ? m_remaining : 0);
    putReg(36, 2); // generator states, not a start/stop delay
    putReg(37, 0);
    putReg(38, 0);

    // Unlike fuelled in stepPhysics, cranking counts here, so the fuel relay is on while the
    // starter turns.
    const bool fuelOn = m_state == State::Cranking || m_state == State::SafeTime || m_state == State::WarmUp
        || runningState() || m_state == State::Cooling;
    bool generatorFault = false;
    for (int c = 73; c <= 77; ++c)
        generatorFault = generatorFault || m_coils.at(c);
    putCoil(kStartRelay, m_state == State::Cranking);
    putCoil(kFuelRelay, fuelOn);
    putCoil(kOnLoad, onLoad());
    // The generator is normal from the end of the warm-up until the fuel is
    // cut, cooling included.
    putCoil(kGensNormal, (runningState() || m_state == State::Cooling) && !generatorFault);
    bool anyAlarm = false;
    for (int c = 0; c < m_coils.size(); ++c)
        anyAlarm = anyAlarm || (m_coils.at(c) && isAlarmCoil(c));
    putCoil(kCommonAlarm, anyAlarm);

    // Relay outputs 1..4 by their configured functions.
    for (int k = 0; k < 4; ++k) {
        bool on = false;
        // The low byte of registers 308..311 picks each output's function; register 308 drives
        // coil 58, and any other value keeps the output off.
        switch (m_regs.at(308 + k) & 0xFF) {
        case 1:
            on = anyAlarm;
            break; // common alarm
        case 2:
            on = m_state == State::WaitStop;
            break; // energized to stop
        case 3:
            on = m_state == State::Cranking;
            break; // idle control
        case 4:
            on = m_state == State::Preheat;
            break; // preheat
        case 5:
            on = onLoad();
            break; // close generator
        case 10:
            on = fuelOn;
            break; // generator run
        case 12:
            on = m_state == State::WarmUp || runningState();
            break; // high speed
        case 13:
            on = m_coils.at(kModeAuto);
            break; // in auto mode
        default:
            break;
        }
        putCoil(kFirstRelayOutput + k, on);
    }
}

} // namespace rdx
