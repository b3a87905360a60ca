#pragma once
// The "Adjust" page: hosts the calibration groups of the analogue
// measurements and the communication state; the calibration tick that feeds
// them belongs to the main window.
#include <QWidget>

class QGroupBox;

namespace rdx {

class CalibrationCycle;
class CalibrationPanel;
class DisplayState;

class AdjustPage : public QWidget {
    Q_OBJECT
public:
    AdjustPage(CalibrationCycle &cycle, DisplayState &display, QWidget *parent = nullptr);

    // Frame8(g), g = 0..4.
    QGroupBox *group(int g) const;
    CalibrationPanel *panel() const { return m_panel; }

private:
    CalibrationPanel *m_panel;
};

} // namespace rdx
