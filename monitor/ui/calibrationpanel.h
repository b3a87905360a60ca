#pragma once
// The calibration groups of the "Adjust" page. Each group Frame8(g) holds its
// rows, one per measurement: the caption LblCaption(n), the measurement as
// the module shows it (LblAdjDis(k)), the coefficient it uses now
// (LblAdjFactor(k)), the true value typed in raw units (TxtAdjDis(k) with
// its up-down UDAdjDis(k)) and "Set" (Command2(k)); under the rows "Set All"
// (Command3(g)) and "Default" (Command4(g)). Below the groups, the caption
// Label5 with the communication lamps ShpTxd and ShpRxd.
//
// The buttons only queue a request on the CalibrationCycle, and the typed
// values go to it as they are typed; the measurements, coefficients and lamps
// come from the DisplayState the cycle writes. The group Frame8(0) ("Mains
// Volt") exists but is never shown and has no rows.
#include <QGroupBox>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace rdx {

class CalibrationCycle;
class DisplayBinder;
class DisplayState;

// The up-down beside a target box: one step up or down of the box's number,
// kept within 0..32767.
class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(const QString &objectName, QLineEdit *buddy, QWidget *parent = nullptr);
    void step(int delta);

private:
    QLineEdit *m_buddy;
};

class CalibrationPanel : public QWidget {
    Q_OBJECT
public:
    CalibrationPanel(CalibrationCycle &cycle, DisplayState &display, QWidget *parent = nullptr);

    // Frame8(g), g = 0..4.
    QGroupBox *group(int g) const { return m_groups[g]; }
    // The caption of row k in the language installed now.
    static QString rowCaption(int k);
    // The objectName index of row k's caption.
    static int captionIndex(int k);

private:
    void addRow(QGroupBox *box, int line, int k);

    CalibrationCycle &m_cycle;
    QGroupBox *m_groups[5];
    DisplayBinder *m_binder = nullptr;
};

} // namespace rdx
