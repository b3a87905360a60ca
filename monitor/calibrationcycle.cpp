/*
 * Runs the "Adjust" page's tick: tick() refuses to overlap, lights the send lamp, reads the status
 * block and then the coefficient block, shows each row's measurement and coefficient, and only
 * when both reads succeed takes and clears the queued button code. carryOut decodes that code into
 * a one-row adjustment, a whole-group adjustment or a reset of a group to neutral values.
 * adjustRow works from m_factor and the displayed measurement text, both refreshed in the same
 * tick. writeCoefficient sends a value to the module. Every row's fate goes into m_results.
 */
#include "monitor/calibrationcycle.h"

#include "link/controllerlink.h"
#include "link/prompt.h"
#include "monitor/measurementdecode.h"

#include <utility>

namespace rdx {

using namespace calibration;

namespace {

constexpr DisplayId kTxd = DisplayId::ShpTxd;
constexpr DisplayId kRxd = DisplayId::ShpRxd;
constexpr int kWriteAnswerLength = 8;

// Both control-name tables need one entry per row, so the at() lookups for k in 0..kRowCount-1
// stay in range.
static_assert(displayitems::kAdjustMeasurements.size() == std::size_t(kRowCount)
    && displayitems::kAdjustFactors.size() == std::size_t(kRowCount));

DisplayId measurementName(int row) { return displayitems::kAdjustMeasurements.at(std::size_t(row)); }
DisplayId factorName(int row) { return displayitems::kAdjustFactors.at(std::size_t(row)); }

} // namespace

CalibrationCycle::CalibrationCycle(ControllerLink &link, DisplayState &display, QObject *parent)
    : QObject(parent), m_link(link), m_display(display)
{
    // Each row begins with its table default, for example "500" for row 0.
    for (int k = 0; k < kRowCount; ++k)
        m_targets[std::size_t(k)] = QLatin1String(row(k).defaultTarget);
}

// Row 0 gives code 1; group 3 gives 43 for Set All and 53 for Default. A later call overwrites a
// code no tick has taken yet, so only the last request is carried out.
void CalibrationCycle::queueSet(int row) { m_pendingAdjustCode = row + 1; }
void CalibrationCycle::queueSetAll(int group) { m_pendingAdjustCode = group + 40; }
void CalibrationCycle::queueDefault(int group) { m_pendingAdjustCode = group + 50; }

void CalibrationCycle::setTarget(int row, const QString &text)
{
    if (row >= 0 && row < kRowCount)
        m_targets[std::size_t(row)] = text;
}

QString CalibrationCycle::zeroMeasurementText() { return tr("voltage can't be 0!"); }
QString CalibrationCycle::outOfBandText() { return tr("The error margin is too big,Can't adjust!"); }
QString CalibrationCycle::warnTitle() { return tr("Warn"); }

CalibrationCycle::TickOutcome CalibrationCycle::tick()
{
    // A tick due while a transaction waits, or while this cycle's own message
    // box is open, would cut into it or reread the values a request is using.
    if (m_inTick || m_link.busy()) {
        emit tickDone(TickOutcome::Skipped);
        return TickOutcome::Skipped;
    }
    // Set before anything that can open a message box, so a tick falling due meanwhile is skipped.
    m_inTick = true;
    m_display.setBackground(kTxd, Shade::Green);
    m_display.setBackground(kRxd, Shade::White);

    // Stays ReadFailed when a read fails, and the pending code then waits for the next tick.
    TickOutcome outcome = TickOutcome::ReadFailed;
    if (readBlocks()) {
        outcome = TickOutcome::Read;
        // Taken before any message box, so a request is carried out once.
        if (const int code = std::exchange(m_pendingAdjustCode, 0); code != 0) {
            carryOut(code);
            outcome = TickOutcome::Carried;
        }
    } else {
        // The first read may have turned the receive lamp green before the second one failed.
        m_display.setBackground(kRxd, Shade::White);
    }
    m_display.setBackground(kTxd, Shade::White);
    m_inTick = false;
    emit tickDone(outcome);
    return outcome;
}

// The second Read replaces the link's response buffer, so the status registers must be decoded
// before the coefficient block is asked for. If only the second read fails, the measurements are
// updated but m_factor keeps its previous values.
bool CalibrationCycle::readBlocks()
{
    const quint8 addr = quint8(m_moduleAddress);
    if (!m_link.Read(addr, 3, 0, monitor::kStatusBlockCount, monitor::kStatusAnswerLength))
        return false;
    Read_Adjust_Value();
    m_display.setBackground(kRxd, Shade::Green);
    if (!m_link.Read(addr, 3, kFactorBlockStart, kFactorBlockCount, kFactorAnswerLength))
        return false;
    Read_Adjust_XISHU();
    m_display.setBackground(kRxd, Shade::Green);
    return true;
}

void CalibrationCycle::Read_Adjust_Value()
{
    // Register numbers are taken relative to start 0. For example row 3 shows status register 7
    // through "##0" with divisor 1.
    const QByteArray &answer = m_link.responseBuffer();
    for (int k = 0; k < kRowCount; ++k)
        m_display.setText(
            measurementName(k), measurementText(k, monitor::answerRegister(answer, 0, row(k).statusRegister)));
}

void CalibrationCycle::Read_Adjust_XISHU()
{
    const QByteArray &answer = m_link.responseBuffer();
    // Register 335 is the block start, so 340..353 sit five registers in. Int16_Press turns, for
    // example, 65535 into -1 for an offset coefficient.
    for (int i = 0; i < 14; ++i)
        m_factor[std::size_t(i)] = Int16_Press(monitor::answerRegister(answer, kFactorBlockStart, 340 + i));
    m_factor[14] = Int16_Press(monitor::answerRegister(answer, kFactorBlockStart, 335));
    for (int k = 0; k < kRowCount; ++k)
        m_display.setText(
            factorName(k), QString::number(m_factor[std::size_t(factorIndex(row(k).coefficientRegister))]));
}

void CalibrationCycle::carryOut(int code)
{
    // Cleared first, so lastResults holds only this request, or nothing for a code that decodes to
    // None, such as 16 or 45.
    m_results.clear();
    const AdjustRequest request = decodeAdjustCode(code);
    switch (request.what) {
    case AdjustRequest::What::None:
        break;
    case AdjustRequest::What::Set:
        adjustRow(request.index, Request::Single);
        break;
    case AdjustRequest::What::SetAll:
        // A refused row shows its message; the next row is still processed.
        for (int k : groupRows(request.index))
            adjustRow(k, Request::WholeGroup);
        break;
    case AdjustRequest::What::Default:
        // No arithmetic here: each row of the group gets 1000 or 0 by its kind, for example group
        // 4 in the order 14, 2, 0, 1.
        for (int k : groupRows(request.index))
            writeCoefficient(k, neutralValue(k));
        break;
    }
}

void CalibrationCycle::adjustRow(int k, Request request)
{
    // For example, ratio row 3 with K 1000, target "220" and shown "200" gives 220000 / 200 =
    // 1100, which is accepted. Shown "100" gives 2200, which is out of band.
    const int K = m_factor[std::size_t(factorIndex(row(k).coefficientRegister))];
    const NewCoefficient n = rowCoefficient(k, K, target(k), m_display.item(measurementName(k)).text, request);
    if (n.verdict == Verdict::Accepted) {
        writeCoefficient(k, n.value);
        return;
    }
    const bool zero = n.verdict == Verdict::ZeroMeasurement;
    // The refused value is recorded before the prompt is shown.
    m_results.append(
        {k, row(k).coefficientRegister, n.value, zero ? RowOutcome::ZeroMeasurement : RowOutcome::OutOfBand});
    m_link.prompt().inform(UserPrompt::Icon::Warning, warnTitle(), zero ? zeroMeasurementText() : outOfBandText());
}

void CalibrationCycle::writeCoefficient(int k, qint64 value)
{
    const int reg = row(k).coefficientRegister;
    // A preset through the Read transaction: function 6 to address 0, the
    // module echoes the 8-byte request. A negative value goes out as its
    // two's complement.
    const bool confirmed = m_link.Read(0, 6, qint16(reg), qint32(value), kWriteAnswerLength);
    // The row counts as Written only when the link reports a valid answer. There is no retry.
    m_results.append({k, reg, value, confirmed ? RowOutcome::Written : RowOutcome::NotConfirmed});
}

} // namespace rdx
