/*
 * Hosts a single CalibrationPanel, built over the caller's cycle and display state, in a vertical
 * layout; group() forwards straight to that panel.
 */
#include "shell/adjustpage.h"

#include "monitor/ui/calibrationpanel.h"

#include <QVBoxLayout>

namespace rdx {

AdjustPage::AdjustPage(CalibrationCycle &cycle, DisplayState &display, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AdjustPage"));
    m_panel = new CalibrationPanel(cycle, display, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_panel);
}

QGroupBox *AdjustPage::group(int g) const { return m_panel->group(g); }

} // namespace rdx
