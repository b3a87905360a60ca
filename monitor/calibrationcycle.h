#pragma once
// The calibration tick of the "Adjust" page (TmrAdjust, every 500 ms while
// the page is shown): it reads the status block and the coefficient block,
// shows the measurements and coefficients, and then carries out the one
// request a button queued (PendingAdjustCode): "Set" of a row, "Set All" of
// a group, or "Default" of a group. Buttons never talk to the module.
//
// What it writes into the DisplayState, by control name:
//   ShpTxd, ShpRxd     the communication lamps (green while sending /
//                      after an answer, white otherwise)
//   LblAdjDis(k)       the measurement of row k as displayed
//   LblAdjFactor(k)    the coefficient of row k as last read
//
// Overlap. A tick that falls due while any transaction waits (link busy), or
// while an earlier tick is still running (its message box open), is skipped
// whole: no lamp changes, nothing read, no request taken. A request is taken
// and cleared before the first message box of its rows, so it is carried out
// once, and a button pressed meanwhile queues the next one.
//
// Messages (warning, OK, title "Warn") go through the link's prompt; the
// outcome of every row, the writes' answers included, is returned as well.
#include "monitor/calibration.h"
#include "monitor/displaystate.h"

#include <QList>
#include <QObject>
#include <QString>
#include <array>

namespace rdx {

class ControllerLink;

class CalibrationCycle : public QObject {
    Q_OBJECT
public:
    enum class [[nodiscard("a tick says whether it carried a request or was skipped")]] TickOutcome{
        Skipped,    // the link or an earlier tick was engaged; nothing done
        ReadFailed, // a read went unanswered; a pending request waits
        Read,       // both blocks read, nothing was pending
        Carried     // both blocks read and the pending request carried out
    };
    Q_ENUM(TickOutcome)

    // What became of one row of a request.
    enum class RowOutcome {
        Written,      // the coefficient went out and the module confirmed it
        NotConfirmed, // it went out but no valid answer came back
        ZeroMeasurement,
        OutOfBand
    };
    Q_ENUM(RowOutcome)

    struct RowResult {
        int row = 0;
        int coefficientRegister = 0;
        qint64 value = 0; // the coefficient computed (or the neutral one)
        RowOutcome outcome = RowOutcome::Written;
    };

    CalibrationCycle(ControllerLink &link, DisplayState &display, QObject *parent = nullptr);

    // Slave address of the reads (writes go to address 0).
    int moduleAddress() const { return m_moduleAddress; }
    void setModuleAddress(int address) { m_moduleAddress = address; }

    // ---- PendingAdjustCode ----
    int pendingAdjustCode() const { return m_pendingAdjustCode; }
    void queueSet(int row);       // Command2(row): code row + 1
    void queueSetAll(int group);  // Command3(group): code group + 40
    void queueDefault(int group); // Command4(group): code group + 50

    // The text of TxtAdjDis(k), the true value in raw units (the row's
    // default target until changed).
    QString target(int row) const { return m_targets.at(std::size_t(row)); }
    void setTarget(int row, const QString &text);

    // AdjustFactor: entries 0..13 are registers 340..353, entry 14 is 335.
    const std::array<int, calibration::kRowCount> &adjustFactor() const { return m_factor; }

    // The tick (TmrAdjust's timeout).
    TickOutcome tick();
    // Rows of the request the last carrying tick handled, in order.
    const QList<RowResult> &lastResults() const { return m_results; }

    // Texts of the two messages, in the language installed now.
    static QString zeroMeasurementText();
    static QString outOfBandText();
    static QString warnTitle();

signals:
    void tickDone(rdx::CalibrationCycle::TickOutcome outcome);

private:
    bool readBlocks();
    void Read_Adjust_Value();
    void Read_Adjust_XISHU();
    void carryOut(int code);
    void adjustRow(int row, calibration::Request request);
    void writeCoefficient(int row, qint64 value);

    ControllerLink &m_link;
    DisplayState &m_display;
    int m_moduleAddress = 1;
    int m_pendingAdjustCode = 0;
    std::array<QString, calibration::kRowCount> m_targets;
    std::array<int, calibration::kRowCount> m_factor{};
    QList<RowResult> m_results;
    bool m_inTick = false;
};

} // namespace rdx
