#pragma once
// The "Remote supervision" page: the status strip Hint_Frame above the inner
// tab control SSTab9 ("Mimic display", "State display"). Everything live on
// it is bound by objectName to the display state that the poll cycle writes;
// the module address box is bound to the configuration model. The page
// reports the clicks of its commands and acts on none of them itself, except
// the WARNING and SHUTDOWN banners, which open "State display".
#include <QDateTime>
#include <QWidget>

class QTabWidget;

namespace rdx {

class ConfigModel;
class DisplayBinder;
class DisplayState;
class EventLog;
class EventView;
class MimicPanel;
class SpinBoxRow;
class StatePanel;
class StatusStrip;
class UserPrompt;

class SupervisionPage : public QWidget {
    Q_OBJECT
public:
    SupervisionPage(ConfigModel &model, DisplayState &display, QWidget *parent = nullptr);

    StatusStrip *Hint_Frame() const { return m_hint; }
    QTabWidget *SSTab9() const { return m_tab9; }
    MimicPanel *mimicPage() const { return m_mimic; }
    StatePanel *statePage() const { return m_state; }
    DisplayBinder *binder() const { return m_binder; }
    // The third inner page, "Events" (null until attachEvents()).
    EventView *eventPage() const { return m_events; }

    // Adds the "Events" page that shows log; prompt tells a failed save.
    void attachEvents(EventLog &log, UserPrompt *prompt);
    // The module answers, or has been silent since lastAnswer: the status
    // strip says so and the two displays are greyed (they keep the last
    // values read) until it answers again.
    void showLinkState(bool answering, const QDateTime &lastAnswer);

signals:
    // Remote_Command(index) pressed, index 0..4 (Start, Stop, Test, Auto, Manual).
    void remoteCommandClicked(int index);
    // Change_LN_Command(index) pressed.
    void lnClicked(int index);
    // "Monitoring" (Command5) pressed.
    void monitoringClicked();

private:
    QWidget *buildAddress(ConfigModel &model);

    StatusStrip *m_hint;
    QTabWidget *m_tab9;
    MimicPanel *m_mimic;
    StatePanel *m_state;
    EventView *m_events = nullptr;
    SpinBoxRow *m_address = nullptr;
    DisplayBinder *m_binder;
};

} // namespace rdx
