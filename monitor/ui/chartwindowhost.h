#pragma once
// Keeps the monitoring window Frm_TeeChart alive beside the main window. The
// window and its series exist from the first poll tick on, shown or not, so
// that the curves already hold the samples of the current poll when the user
// opens it: every chart feed first creates the window (hidden) if there is
// none, which starts the data afresh, then feeds it. Closing the window
// discards it; the next feed creates it again.
#include <QObject>
#include <QPointer>

class QWidget;

namespace rdx {

class ChartData;
class DisplayState;
class Frm_TeeChart;
class UserPrompt;

class ChartWindowHost : public QObject {
    Q_OBJECT
public:
    // owner: the main window, parent of the chart window (not of its data).
    ChartWindowHost(ChartData &data, QWidget *owner, UserPrompt *prompt = nullptr);
    ~ChartWindowHost() override;

    // The window, or null when none exists (before the first feed, after a close).
    Frm_TeeChart *window() const;
    // The window, created hidden (its Load runs) when there is none.
    Frm_TeeChart *ensureWindow();

    // The chart feed of a poll tick, from the values the display shows now
    // and the target speed kept by the status decode.
    void feed(const DisplayState &display, qint16 targetSpeed);
    // "Monitoring": shows the window (not modal) and brings it to the front.
    void showWindow();

private:
    ChartData &m_data;
    QWidget *m_owner;
    UserPrompt *m_prompt;
    QPointer<Frm_TeeChart> m_window;
};

} // namespace rdx
