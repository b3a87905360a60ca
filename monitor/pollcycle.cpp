#include "monitor/pollcycle.h"

#include "link/controllerlink.h"
#include "monitor/connectiontest.h"
#include "monitor/displaycatalog.h"
#include "monitor/measurementdecode.h"
#include "monitor/statusdecode.h"

#include <QTimer>
#include <utility>

namespace rdx {

namespace {

constexpr int kDeferRetryMs = 100;
const QString kModuleType = QString::fromLatin1(monitor::kModuleType);

void setUpTimer(QTimer &t, const char *name, int intervalMs)
{
    t.setObjectName(QLatin1String(name));
    t.setInterval(intervalMs);
    // The lamps blink and the banners flash on these ticks; keep them even.
    t.setTimerType(Qt::PreciseTimer);
}

// The buttons a connection test enables or disables.
constexpr DisplayId kLinkButtons[] = {DisplayId::Change_LN_Command_0, DisplayId::Change_LN_Command_1,
    DisplayId::Remote_Command_0, DisplayId::Remote_Command_1, DisplayId::Remote_Command_2, DisplayId::Remote_Command_3,
    DisplayId::Remote_Command_4};

// Restores a flag when a scope ends, however it ends.
class FlagScope {
public:
    explicit FlagScope(bool &flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &m_flag;
};

} // namespace

PollCycle::PollCycle(ControllerLink &link, DisplayState &display, QObject *parent)
    : QObject(parent), m_link(link), m_display(display)
{
    monitor::initialDisplay(m_display);
    setUpTimer(m_sampleTimer, "Sample_Timer", 1000);
    setUpTimer(m_alarmsTimer, "Alarms_Timer", 500);
    setUpTimer(m_clockTimer, "PCTime_Timer", 1000);
    setUpTimer(m_adjustTimer, "TmrAdjust", 500);
    m_deferTimer.setSingleShot(true);
    m_deferTimer.setInterval(kDeferRetryMs);
    // The tick reports its outcome through tickDone as well; the timer has no use for it.
    connect(&m_sampleTimer, &QTimer::timeout, this, [this] { static_cast<void>(pollTick()); });
    connect(&m_alarmsTimer, &QTimer::timeout, this, &PollCycle::alarmsTick);
    connect(&m_clockTimer, &QTimer::timeout, this, &PollCycle::clockTick);
    connect(&m_adjustTimer, &QTimer::timeout, this, &PollCycle::calibrationDue);
    connect(&m_deferTimer, &QTimer::timeout, this, &PollCycle::retryDeferredPage);
}

PollCycle::~PollCycle() = default;

void PollCycle::queueRemoteCommand(int index) { m_pendingRemoteCommand = index + 1; }
void PollCycle::queueGainSet(int index) { m_pendingGainSet = index + 1; }
void PollCycle::queueCounterPreset(int which) { m_pendingCounterPreset = which; }

const QTimer &PollCycle::timer(Timer which) const
{
    switch (which) {
    case Timer::Sample:
        break;
    case Timer::Alarms:
        return m_alarmsTimer;
    case Timer::Clock:
        return m_clockTimer;
    case Timer::Adjust:
        return m_adjustTimer;
    }
    return m_sampleTimer;
}

void PollCycle::stopPolling() { m_sampleTimer.stop(); }

void PollCycle::stopTimers()
{
    m_sampleTimer.stop();
    m_alarmsTimer.stop();
    m_clockTimer.stop();
    m_adjustTimer.stop();
}

void PollCycle::startLiveTimers()
{
    // The clock first: see runPageLogic.
    m_clockTimer.start();
    m_alarmsTimer.start();
    m_sampleTimer.start();
}

bool PollCycle::isLivePage(MainPage page, EditPage inner)
{
    return page == MainPage::RemoteSupervision || (page == MainPage::EditConfig && showsLiveReadings(inner));
}

bool PollCycle::engaged() const { return m_inTick || m_inPageLogic || m_link.busy(); }

void PollCycle::followAdjustPage()
{
    if (m_page == MainPage::Adjust)
        m_adjustTimer.start();
    else
        m_adjustTimer.stop();
}

void PollCycle::pageChanged(MainPage page, EditPage inner)
{
    m_page = page;
    m_inner = inner;
    if (m_transferRunning) {
        m_pageDeferred = true;
        return;
    }
    followAdjustPage();
    if (engaged()) {
        // Opening, closing or testing the port now would cut into the
        // transaction that is waiting; run the page logic once it is over.
        m_pageDeferred = true;
        if (!m_inTick)
            m_deferTimer.start();
        return;
    }
    runPageLogic();
}

void PollCycle::retryDeferredPage()
{
    if ((!m_pageDeferred && m_waiting.isEmpty()) || m_transferRunning)
        return;
    if (engaged()) {
        // The tick that holds the link runs what waits when it ends.
        if (!m_inTick)
            m_deferTimer.start();
        return;
    }
    if (m_pageDeferred)
        runPageLogic();
    runWaitingActions();
}

bool PollCycle::linkEngaged() const { return engaged() || m_pageDeferred || m_transferRunning; }

void PollCycle::whenLinkFree(QObject *context, std::function<void()> action)
{
    if (m_waiting.isEmpty() && !linkEngaged()) {
        action();
        return;
    }
    m_waiting.append({context, std::move(action)});
    if (!m_inTick && !m_transferRunning)
        m_deferTimer.start();
}

void PollCycle::runWaitingActions()
{
    while (!m_waiting.isEmpty()) {
        if (linkEngaged()) {
            // Something took the link again (an action's own transfer ends
            // with setTransferRunning(false), which comes back here).
            if (!m_inTick && !m_transferRunning)
                m_deferTimer.start();
            return;
        }
        const WaitingAction next = m_waiting.takeFirst();
        if (next.context)
            next.run();
    }
}

void PollCycle::innerPageChanged(EditPage inner)
{
    m_inner = inner;
    if (m_transferRunning) {
        m_pageDeferred = true;
        return;
    }
    if (showsLiveReadings(inner))
        m_sampleTimer.start();
}

void PollCycle::setTransferRunning(bool running)
{
    m_transferRunning = running;
    if (running)
        return;
    if (m_pageDeferred) {
        // The page shown now takes effect, as a page change would.
        followAdjustPage();
        if (engaged())
            m_deferTimer.start();
        else
            runPageLogic();
    }
    // Work that waits runs from the event loop, not from inside the end of
    // the transfer.
    if (!m_waiting.isEmpty())
        m_deferTimer.start();
}

void PollCycle::runPageLogic()
{
    FlagScope scope(m_inPageLogic);
    m_pageDeferred = false;
    m_deferTimer.stop();
    const MainPage page = m_page;
    const EditPage inner = m_inner;

    if (page != MainPage::ConfigManager && (page != MainPage::EditConfig || showsLiveReadings(inner))) {
        // A port that does not open shows as a failed connection test.
        static_cast<void>(m_link.openPort());
    } else if (m_link.isOpen()) {
        m_link.closePort();
    }

    if (isLivePage(page, inner)) {
        m_clockTimer.start();
        if (!TypeCom_Normal()) {
            m_linkLost = true;
            m_sampleTimer.start();
        } else {
            m_linkLost = false;
            m_sampleTimer.stop();
            m_display.setText(DisplayId::ModInf_Type_Label, kModuleType);
            // A failed caption read marks the link lost; the next tick reconnects.
            static_cast<void>(readCaptions());
            m_alarmsTimer.start();
            // The clock starts again just before the poll, so that from now
            // on both fire in the same pass of the event loop, the clock
            // first: the new time and the lit TXD lamp reach the screen in
            // one repaint instead of two.
            m_clockTimer.start();
            m_sampleTimer.start();
        }
    } else {
        m_sampleTimer.stop();
        m_alarmsTimer.stop();
        m_clockTimer.stop();
    }
    followAdjustPage();
    if (!m_waiting.isEmpty())
        m_deferTimer.start();
}

bool PollCycle::read(quint8 function, int start, int count, int answerLength)
{
    const bool ok = m_link.Read(quint8(m_moduleAddress), function, qint16(start), qint32(count), quint8(answerLength));
    if (ok)
        m_lastAnswer = QDateTime::currentDateTime();
    if (!m_answerKnown || ok != m_answering) {
        m_answerKnown = true;
        m_answering = ok;
        emit linkStateChanged(ok, m_lastAnswer);
    }
    return ok;
}

bool PollCycle::TypeCom_Normal()
{
    using monitor::kConnectionTest;
    const bool ok
        = read(kConnectionTest.function, kConnectionTest.start, kConnectionTest.count, kConnectionTest.answerLength);
    if (ok) {
        m_moduleType = kModuleType;
        m_display.setText(DisplayId::Label55_0, kModuleType);
        emit linkConfirmed();
        m_display.setEnabled(DisplayId::Frame4, true);
    }
    // The group keeps its state on failure; only the buttons follow the test.
    for (DisplayId button : kLinkButtons)
        m_display.setEnabled(button, ok);
    return ok;
}

bool PollCycle::readCaptions()
{
    if (!read(3, monitor::kCaptionBlockStart, monitor::kCaptionBlockCount, monitor::kCaptionAnswerLength)) {
        m_linkLost = true;
        return false;
    }
    const int system = monitor::Set_Display_Caption(m_link.responseBuffer(), m_display);
    if (system >= 0)
        m_acSystem = system;
    return true;
}

PollCycle::TickOutcome PollCycle::pollTick()
{
    // A configuration transfer owns the port from its first request to its
    // last message, the pauses between its transactions included.
    if (engaged() || m_transferRunning) {
        emit tickDone(TickOutcome::Skipped);
        return TickOutcome::Skipped;
    }
    TickOutcome outcome = TickOutcome::Polled;
    {
        FlagScope scope(m_inTick);
        const DisplayId txd = DisplayId::TXD_Lamp, rxd = DisplayId::RXD_Lamp;
        m_display.setBackground(txd, Shade::Green);
        m_display.setBackground(rxd, Shade::White);

        if (m_linkLost) {
            runPageLogic();
            m_display.setBackground(txd, Shade::White);
            outcome = TickOutcome::Reconnect;
        } else {
            // Taken before sending, so each request goes out once and a press
            // during the send waits for the next tick.
            const int command = std::exchange(m_pendingRemoteCommand, 0);
            if (command >= 1 && command <= 5)
                emit remoteCommandDue(command - 1);
            const int gain = std::exchange(m_pendingGainSet, 0);
            if (gain >= 1 && gain <= 11)
                emit gainSetDue(gain - 1);

            QByteArray statusAnswer, coilAnswer;
            const bool statusRead = read(3, 0, monitor::kStatusBlockCount, monitor::kStatusAnswerLength);
            if (statusRead)
                statusAnswer = m_link.responseBuffer();
            const bool coilsRead = read(1, 0, monitor::kCoilCount, monitor::kCoilAnswerLength);
            if (coilsRead)
                coilAnswer = m_link.responseBuffer();
            m_linkLost = !statusRead || !coilsRead;
            // Both answers are shown once the second has come: the values
            // and the states change in the same repaint of the window, not
            // in one during the second request and another after it.
            if (statusRead)
                m_targetSpeed = monitor::Set_Display_Value(statusAnswer, m_display).targetSpeed;
            if (coilsRead)
                monitor::Display_Status(coilAnswer, m_display);
            emit polled(statusAnswer, coilAnswer);

            emit chartsDue();

            const int preset = std::exchange(m_pendingCounterPreset, 0);
            if (preset >= 1 && preset <= 3)
                emit counterPresetDue(preset);

            m_display.setBackground(rxd, Shade::Green);
            m_display.setBackground(txd, Shade::White);
        }
    }
    if (m_pageDeferred && !m_transferRunning)
        runPageLogic();
    emit tickDone(outcome);
    // What waited for the link runs from the event loop, not inside the
    // tick's caller.
    if (!m_waiting.isEmpty())
        QTimer::singleShot(0, this, &PollCycle::retryDeferredPage);
    return outcome;
}

void PollCycle::alarmsTick() { monitor::alarmsTick(m_display, m_shutdownBlink); }

void PollCycle::clockTick() { showClock(QDateTime::currentDateTime()); }

void PollCycle::showClock(const QDateTime &now)
{
    m_display.setBackground(DisplayId::RXD_Lamp, Shade::White);
    m_display.setBackground(DisplayId::TXD_Lamp, Shade::White);
    m_display.setText(DisplayId::PCDate_Label, now.toString(QStringLiteral("yyyy-MM-dd")));
    m_display.setText(DisplayId::PCTime_Label, now.toString(QStringLiteral("HH:mm:ss")));
}

} // namespace rdx
