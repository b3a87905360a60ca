#pragma once
// The main window: five pages on SSTab1 ("Config Manager", "Edit Config",
// "Remote supervision", "Setup", "Adjust"), the window timers, the loading
// sequence that prepares everything after the login, the page-change handling
// that decides whether the serial port is open, and the confirmed exit.
#include "link/controllerlink.h"
#include "link/serialports.h"
#include "monitor/pagekind.h"

#include "shell/core/datafolder.h"

#include <QMainWindow>
#include <memory>

class QTabWidget;

namespace rdx {

class AdjustPage;
class ChartData;
class ChartWindowHost;
class TrafficLog;
class TrafficWindow;
class CalibrationCycle;
class ConfigManagerPage;
class ConfigModel;
class ConfigTransfers;
class DisplayState;
class EditorPage;
class EventLog;
class EventRecorder;
class PasswordStore;
class PollCycle;
class RemoteControl;
class SetupPage;
class SupervisionPage;
class TransferWindows;
class UserPrompt;

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Page numbers of SSTab1.
    enum Page { ConfigManager = 0, EditConfig = 1, RemoteSupervision = 2, Setup = 3, Adjust = 4 };

    struct Options {
        PortMap ports;                // COM1..COM16 devices
        DataPlaces places;            // where pw.dat and masters.dat live
        int accessLevel = 0;          // the level of the login
        UserPrompt *prompt = nullptr; // answers every message (not owned); silent when null
    };

    explicit FrmMain(const Options &options, QWidget *parent = nullptr);
    ~FrmMain() override;

    // The loading sequence; run once, before the window is shown.
    void load();

    ControllerLink &link() { return m_link; }
    ConfigModel &model() { return *m_model; }
    ConfigTransfers &transfers() { return *m_transfers; }
    TransferWindows &transferWindows() { return *m_transferWindows; }
    UserPrompt &prompt() const { return m_link.prompt(); }
    // What the supervision page and the live editor pages show.
    DisplayState &display() { return *m_display; }
    PollCycle &poll() { return *m_poll; }
    // Remote commands, gain writes and counter presets (sent by the poll tick).
    RemoteControl &remote() { return *m_remote; }
    // The real-time charts: their samples, and the window Frm_TeeChart.
    ChartData &chartData() { return *m_chartData; }
    ChartWindowHost *charts() const { return m_charts.get(); }
    // The line monitor, shown (made on first use) and brought to the front.
    void showTraffic();
    TrafficWindow *traffic() const { return m_traffic; }
    // The link's recent transactions, kept from the start for the line monitor.
    TrafficLog &trafficLog() const { return *m_trafficLog; }
    CalibrationCycle &calibration() { return *m_calibration; }
    // The event history (alarms, states, commands, configuration, link),
    // kept in the data folder's day files.
    EventLog &events() { return *m_events; }
    QTabWidget *SSTab1() const { return m_tab1.get(); }
    EditorPage *editorPage() const { return m_editor; }
    SupervisionPage *supervisionPage() const { return m_supervision; }
    AdjustPage *adjustPage() const { return m_adjust; }

    // What page number index of SSTab1 shows.
    static MainPage pageKind(int index);

    // Page change of SSTab1 (also run from code, for example on reconnection).
    void SSTab1_Click();
    // The password change of role 1..3 from the Setup page.
    void changePassword(int role);

signals:
    // After every page change (during a transfer the poll cycle applies it
    // when the transfer ends): the selected page of SSTab1, the inner page of
    // SSTab2, and whether it is a live page (Remote supervision, or Edit
    // Config on "Engine  Run" or "Speed Control"), where the poll cycle runs.
    void pageChanged(int page, int innerPage, bool live);
    // The user confirmed the exit; the program ends right after.
    void exitConfirmed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyAccessLevel();
    void transferRunning(bool running);
    void selectPort(const QString &entry);
    void selectNetworkAddress(const QString &address);

    Options m_options;
    ControllerLink m_link;
    std::unique_ptr<TrafficLog> m_trafficLog;
    std::unique_ptr<ConfigModel> m_model;
    std::unique_ptr<ConfigTransfers> m_transfers;
    TransferWindows *m_transferWindows = nullptr;
    std::unique_ptr<DisplayState> m_display;
    std::unique_ptr<PasswordStore> m_store;
    std::unique_ptr<ChartData> m_chartData;
    std::unique_ptr<EventLog> m_events;
    // The pages and the chart window refer to the parts above: declared after
    // them, they are destroyed before them.
    std::unique_ptr<QTabWidget> m_tab1;
    std::unique_ptr<ChartWindowHost> m_charts;
    // Children of the window or of m_tab1.
    ConfigManagerPage *m_configManager;
    EditorPage *m_editor;
    SupervisionPage *m_supervision;
    SetupPage *m_setup;
    AdjustPage *m_adjust;
    PollCycle *m_poll = nullptr;
    RemoteControl *m_remote = nullptr;
    TrafficWindow *m_traffic = nullptr;
    CalibrationCycle *m_calibration = nullptr;
    EventRecorder *m_recorder = nullptr;
    bool m_placed = false;
};

} // namespace rdx
