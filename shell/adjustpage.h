#pragma once
// The "Adjust" page: the calibration groups of the analogue measurements and
// the communication state caption. The group Frame8(0) ("Mains Volt") is kept
// but never shown. The rows, buttons and the calibration cycle go into these
// groups.
#include <QWidget>

class QGroupBox;

namespace rdx {

class AdjustPage : public QWidget {
    Q_OBJECT
public:
    explicit AdjustPage(QWidget *parent = nullptr);

    // Frame8(g), g = 0..4.
    QGroupBox *group(int g) const { return m_groups[g]; }

private:
    QGroupBox *m_groups[5];
};

} // namespace rdx
