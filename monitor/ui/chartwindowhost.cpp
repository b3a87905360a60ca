/*
 * Creates Frm_TeeChart lazily under the main window and feeds ChartData on every poll tick,
 * whether or not the window is shown. Because m_window is a QPointer, it becomes null once the
 * window is destroyed, so the next feed or show creates a fresh one.
 */
#include "monitor/ui/chartwindowhost.h"

#include "monitor/chartdata.h"
#include "monitor/ui/frmteechart.h"

namespace rdx {

ChartWindowHost::ChartWindowHost(ChartData &data, QWidget *owner, UserPrompt *prompt)
    : QObject(owner), m_data(data), m_owner(owner), m_prompt(prompt)
{
}

ChartWindowHost::~ChartWindowHost()
{
    // The window views the data: it must not outlive this host's owner's data.
    delete m_window.data();
}

Frm_TeeChart *ChartWindowHost::window() const { return m_window; }

Frm_TeeChart *ChartWindowHost::ensureWindow()
{
    if (!m_window)
        m_window = new Frm_TeeChart(m_data, m_prompt, m_owner);
    return m_window;
}

void ChartWindowHost::feed(const DisplayState &display, qint16 targetSpeed)
{
    ensureWindow();
    m_data.feed(chartSample(display, targetSpeed));
}

void ChartWindowHost::showWindow()
{
    Frm_TeeChart *w = ensureWindow();
    w->showNormal();
    w->raise();
    w->activateWindow();
}

} // namespace rdx
