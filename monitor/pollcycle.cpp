#include "monitor/pollcycle.h"

#include "link/controllerlink.h"
#include "monitor/displaycatalog.h"
#include "monitor/measurementdecode.h"
#include "monitor/statusdecode.h"

#include <QTimer>
#include <utility>

namespace rdx {

namespace {

constexpr int kProbeRegister = 355;
constexpr int kProbeAnswerLength = 7;
constexpr int kDeferRetryMs = 100;
const QString kModuleType = QStringLiteral("RDX450");

QTimer *makeTimer(QObject *parent, const char *name, int intervalMs)
{
    auto *t = new QTimer(parent);
    t->setObjectName(QLatin1String(name));
    t->setInterval(intervalMs);
    // The lamps blink and the banners flash on these ticks; keep them even.
    t->setTimerType(Qt::PreciseTimer);
    return t;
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
    : QObject(parent),
      m_link(link),
      m_display(display),
      m_sampleTimer(makeTimer(this, "Sample_Timer", 1000)),
      m_alarmsTimer(makeTimer(this, "Alarms_Timer", 500)),
      m_clockTimer(makeTimer(this, "PCTime_Timer", 1000)),
      m_adjustTimer(makeTimer(this, "TmrAdjust", 500)),
      m_deferTimer(new QTimer(this))
{
    monitor::initialDisplay(m_display);
    m_deferTimer->setSingleShot(true);
    m_deferTimer->setInterval(kDeferRetryMs);
    connect(m_sampleTimer, &QTimer::timeout, this, [this] { pollTick(); });
    connect(m_alarmsTimer, &QTimer::timeout, this, &PollCycle::alarmsTick);
    connect(m_clockTimer, &QTimer::timeout, this, &PollCycle::clockTick);
    connect(m_deferTimer, &QTimer::timeout, this, &PollCycle::retryDeferredPage);
}

PollCycle::~PollCycle() = default;

void PollCycle::queueRemoteCommand(int index) { m_pendingRemoteCommand = index + 1; }
void PollCycle::queueGainSet(int index) { m_pendingGainSet = index + 1; }
void PollCycle::queueCounterPreset(int which) { m_pendingCounterPreset = which; }

bool PollCycle::isLivePage(int tab1, int tab2)
{
    return tab1 == SupervisionTab || (tab1 == EditTab && (tab2 == EngineRunPage || tab2 == SpeedControlPage));
}

bool PollCycle::engaged() const { return m_inTick || m_inPageLogic || m_link.busy(); }

void PollCycle::followAdjustPage()
{
    if (m_tab1 == AdjustTab)
        m_adjustTimer->start();
    else
        m_adjustTimer->stop();
}

void PollCycle::pageChanged(int tab1, int tab2)
{
    m_tab1 = tab1;
    m_tab2 = tab2;
    followAdjustPage();
    if (engaged()) {
        // Opening, closing or testing the port now would cut into the
        // transaction that is waiting; run the page logic once it is over.
        m_pageDeferred = true;
        if (!m_inTick)
            m_deferTimer->start();
        return;
    }
    runPageLogic();
}

void PollCycle::retryDeferredPage()
{
    if (!m_pageDeferred)
        return;
    if (engaged()) {
        if (!m_inTick)
            m_deferTimer->start();
        return;
    }
    runPageLogic();
}

void PollCycle::innerPageChanged(int tab2)
{
    m_tab2 = tab2;
    if (tab2 == EngineRunPage || tab2 == SpeedControlPage)
        m_sampleTimer->start();
}

void PollCycle::runPageLogic()
{
    FlagScope scope(m_inPageLogic);
    m_pageDeferred = false;
    m_deferTimer->stop();
    const int tab1 = m_tab1, tab2 = m_tab2;

    if (tab1 != ConfigTab && (tab1 != EditTab || tab2 == EngineRunPage || tab2 == SpeedControlPage))
        m_link.openPort(); // a port that does not open shows as a failed connection test
    else if (m_link.isOpen())
        m_link.closePort();

    if (isLivePage(tab1, tab2)) {
        m_clockTimer->start();
        if (!TypeCom_Normal()) {
            m_linkLost = true;
            m_sampleTimer->start();
        } else {
            m_linkLost = false;
            m_sampleTimer->stop();
            m_display.setText(DisplayId::ModInf_Type_Label, kModuleType);
            readCaptions();
            m_alarmsTimer->start();
            m_sampleTimer->start();
        }
    } else {
        m_sampleTimer->stop();
        m_alarmsTimer->stop();
        m_clockTimer->stop();
    }
    followAdjustPage();
}

bool PollCycle::TypeCom_Normal()
{
    const bool ok = m_link.Read(quint8(m_moduleAddress), 3, kProbeRegister, 1, kProbeAnswerLength);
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
    if (!m_link.Read(quint8(m_moduleAddress), 3, monitor::kCaptionBlockStart, monitor::kCaptionBlockCount,
            monitor::kCaptionAnswerLength)) {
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
    if (engaged()) {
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
            const quint8 addr = quint8(m_moduleAddress);
            // Taken before sending, so each request goes out once and a press
            // during the send waits for the next tick.
            const int command = std::exchange(m_pendingRemoteCommand, 0);
            if (command >= 1 && command <= 5)
                emit remoteCommandDue(command - 1);
            const int gain = std::exchange(m_pendingGainSet, 0);
            if (gain >= 1 && gain <= 11)
                emit gainSetDue(gain - 1);

            if (m_link.Read(addr, 3, 0, monitor::kStatusBlockCount, monitor::kStatusAnswerLength))
                m_targetSpeed = monitor::Set_Display_Value(m_link.responseBuffer(), m_display).targetSpeed;
            else
                m_linkLost = true;
            if (m_link.Read(addr, 1, 0, monitor::kCoilCount, monitor::kCoilAnswerLength))
                monitor::Display_Status(m_link.responseBuffer(), m_display);
            else
                m_linkLost = true;

            emit chartsDue();

            const int preset = std::exchange(m_pendingCounterPreset, 0);
            if (preset >= 1 && preset <= 3)
                emit counterPresetDue(preset);

            m_display.setBackground(rxd, Shade::Green);
            m_display.setBackground(txd, Shade::White);
        }
    }
    if (m_pageDeferred)
        runPageLogic();
    emit tickDone(outcome);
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
