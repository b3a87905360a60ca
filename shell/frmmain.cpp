#include "shell/frmmain.h"
#include "common/version.h"

#include "config/configmodel.h"
#include "config/transfers.h"
#include "config/ui/transferwindows.h"
#include "editor/editorpage.h"
#include "link/prompt.h"
#include "link/trafficlog.h"
#include "link/ui/trafficwindow.h"
#include "monitor/calibrationcycle.h"
#include "monitor/chartdata.h"
#include "monitor/displaystate.h"
#include "monitor/eventlog.h"
#include "monitor/eventrecorder.h"
#include "monitor/events.h"
#include "monitor/eventstore.h"
#include "monitor/measurementdecode.h"
#include "monitor/pollcycle.h"
#include "monitor/remotecontrol.h"
#include "monitor/ui/chartwindowhost.h"
#include "shell/accesslevel.h"
#include "shell/adjustpage.h"
#include "shell/comparecontroller.h"
#include "shell/configmanagerpage.h"
#include "shell/core/passwordstore.h"
#include "shell/findmodulesdialog.h"
#include "shell/frmpassword.h"
#include "shell/reportcontroller.h"
#include "shell/setuppage.h"
#include "shell/supervisionpage.h"
#include "shell/windowplacement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <optional>

namespace rdx {

namespace {
// The pages of SSTab1 in tab order.
constexpr MainPage kPageOrder[]
    = {MainPage::ConfigManager, MainPage::EditConfig, MainPage::RemoteSupervision, MainPage::Setup, MainPage::Adjust};
static_assert(kPageOrder[FrmMain::EditConfig] == MainPage::EditConfig);
static_assert(kPageOrder[FrmMain::RemoteSupervision] == MainPage::RemoteSupervision);
static_assert(kPageOrder[FrmMain::Adjust] == MainPage::Adjust);
} // namespace

MainPage FrmMain::pageKind(int index)
{
    return index >= 0 && index < int(std::size(kPageOrder)) ? kPageOrder[index] : MainPage::ConfigManager;
}

FrmMain::FrmMain(const Options &options, QWidget *parent)
    : QMainWindow(parent),
      m_options(options),
      m_model(std::make_unique<ConfigModel>()),
      m_display(std::make_unique<DisplayState>()),
      m_store(std::make_unique<PasswordStore>(options.places))
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("RDX450 V" RDX450_VERSION));
    m_link.setPortMap(options.ports);
    m_link.setPrompt(options.prompt);
    // The line monitor remembers from here on, its window open or not.
    m_trafficLog = std::make_unique<TrafficLog>(m_link);
    m_transfers = std::make_unique<ConfigTransfers>(m_link, *m_model);
    m_transferWindows = new TransferWindows(*m_transfers, this, m_link.prompt());

    // The live supervision: page logic, the four window timers and the poll
    // tick; it writes what it reads into the display state the pages show.
    m_poll = new PollCycle(m_link, *m_display, this);
    m_poll->setModuleAddress(m_model->moduleAddress());
    connect(m_model.get(), &ConfigModel::moduleAddressChanged, m_poll, &PollCycle::setModuleAddress);
    // A module that answers the connection test reserves the mains entries
    // of the lists, as the module type requires.
    connect(m_poll, &PollCycle::linkConfirmed, m_model.get(), &ConfigModel::reserveMainsEntries);
    // The calibration tick runs on TmrAdjust, which the poll cycle runs
    // exactly while "Adjust" is shown; it skips while a transaction waits.
    m_calibration = new CalibrationCycle(m_link, *m_display, this);
    m_calibration->setModuleAddress(m_model->moduleAddress());
    connect(m_model.get(), &ConfigModel::moduleAddressChanged, m_calibration, &CalibrationCycle::setModuleAddress);
    // The tick reports how it ended through its own signal as well.
    connect(m_poll, &PollCycle::calibrationDue, m_calibration, [this] { static_cast<void>(m_calibration->tick()); });

    m_tab1 = std::make_unique<QTabWidget>(this);
    m_tab1->setObjectName(QStringLiteral("SSTab1"));
    QTabWidget *tabs = m_tab1.get();
    m_configManager = new ConfigManagerPage(*m_model, *m_transfers, *m_transferWindows, *m_poll, tabs);
    m_editor = new EditorPage(*m_model, tabs);
    m_editor->attachDisplay(*m_display);
    m_supervision = new SupervisionPage(*m_model, *m_display, tabs);
    m_setup = new SetupPage(tabs);
    m_adjust = new AdjustPage(*m_calibration, *m_display, tabs);
    for (MainPage page : kPageOrder) {
        switch (page) {
        case MainPage::ConfigManager:
            tabs->addTab(m_configManager, tr("Config Manager"));
            break;
        case MainPage::EditConfig:
            tabs->addTab(m_editor, tr("Edit Config"));
            break;
        case MainPage::RemoteSupervision:
            tabs->addTab(m_supervision, tr("Remote supervision"));
            break;
        case MainPage::Setup:
            tabs->addTab(m_setup, tr("Setup"));
            break;
        case MainPage::Adjust:
            tabs->addTab(m_adjust, tr("Adjust"));
            break;
        }
    }
    setCentralWidget(tabs);
    resize(1200, 760);

    connect(m_configManager, &ConfigManagerPage::exitRequested, this, &QWidget::close);
    // "Compare with file…": owned by the pages, so it ends before the model does.
    auto *compare = new CompareController(*m_model, *m_editor, *tabs, m_link.prompt(), *m_transferWindows, this, tabs);
    connect(m_configManager, &ConfigManagerPage::compareRequested, compare, &CompareController::chooseFile);
    auto *report = new ReportController(*m_model, m_link, *m_transfers, *m_transferWindows, this, tabs);
    connect(m_configManager, &ConfigManagerPage::reportRequested, report, &ReportController::run);
    connect(m_setup, &SetupPage::portChosen, this, &FrmMain::selectPort);
    connect(m_setup, &SetupPage::networkAddressChosen, this, &FrmMain::selectNetworkAddress);
    connect(m_setup, &SetupPage::passwordChangeRequested, this, &FrmMain::changePassword);
    // The line monitor, from the Setup page or Ctrl+T anywhere in the window.
    connect(m_setup, &SetupPage::trafficRequested, this, &FrmMain::showTraffic);
    // The bus scan needs the line to itself: it starts once no transaction waits.
    connect(m_setup, &SetupPage::findModulesRequested, this, [this] {
        m_poll->whenLinkFree(this, [this] {
            FindModulesDialog dialog(m_link, *m_model, this);
            dialog.exec();
        });
    });
    auto *trafficKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    trafficKey->setObjectName(QStringLiteral("TrafficShortcut"));
    connect(trafficKey, &QShortcut::activated, this, &FrmMain::showTraffic);
    // Every page change, by the user or by code.
    connect(tabs, &QTabWidget::currentChanged, this, &FrmMain::SSTab1_Click);
    // "Engine  Run" and "Speed Control" show live readings: reaching them
    // starts the poll tick, which reconnects by itself when the port is shut.
    // Leaving them for another inner page does not stop it.
    connect(m_editor, &EditorPage::innerPageChanged, m_poll, &PollCycle::innerPageChanged);
    connect(m_transfers.get(), &ConfigTransfers::inProgressChanged, this, &FrmMain::transferRunning);

    // The remote buttons, the gain "Set" buttons and the counter presets
    // only queue; the next poll tick sends, through the remote control.
    m_remote = new RemoteControl(m_link, *m_model, *m_poll, this);
    m_editor->attachRemoteControl(*m_remote);
    connect(m_supervision, &SupervisionPage::remoteCommandClicked, m_remote, &RemoteControl::remoteCommandClicked);
    // A port that does not open is told to the user; nothing is queued then.
    connect(m_editor, &EditorPage::gainSetClicked, m_remote,
        [this](int index) { static_cast<void>(m_remote->gainSetClicked(index)); });
    // A preset cut part-way leaves the counter with a mix of old and new
    // values: the user is told which registers went out.
    connect(m_remote, &RemoteControl::counterPresetSent, this, [this](int which, const WriteOutcome &result) {
        const WriteStopWords words = RemoteControl::presetStopWords(which, result);
        if (!words.lines.isEmpty())
            prompt().inform(UserPrompt::Icon::Warning, words.title, words.text());
    });
    connect(m_supervision, &SupervisionPage::lnClicked, this,
        [this](int index) { monitor::switchLineKind(*m_display, index); });

    // The charts are fed by every poll tick, their window open or not;
    // "Monitoring" shows it.
    m_chartData = std::make_unique<ChartData>();
    // The run's samples are also kept in the data folder, so that closing
    // the chart window loses none; a failure is shown by the chart window.
    static_cast<void>(m_chartData->keepRunIn(QDir(m_options.places.folder).filePath(QStringLiteral("charts-run.csv"))));
    m_charts = std::make_unique<ChartWindowHost>(*m_chartData, this, &m_link.prompt());
    connect(m_poll, &PollCycle::chartsDue, this, [this] { m_charts->feed(*m_display, m_poll->targetSpeed()); });
    connect(m_supervision, &SupervisionPage::monitoringClicked, m_charts.get(), &ChartWindowHost::showWindow);

    // The event history: from the first poll on, what changed and when; kept
    // in the data folder across runs, shown on the supervision page.
    m_events = std::make_unique<EventLog>();
    if (!options.places.folder.isEmpty())
        m_events->attachStore(std::make_unique<EventStore>(options.places.folder));
    m_recorder = new EventRecorder(*m_events, this);
    m_recorder->watch(*m_poll);
    m_recorder->watch(*m_remote, *m_model);
    m_recorder->watch(*m_calibration);
    m_recorder->watch(*m_transfers);
    m_supervision->attachEvents(*m_events, &m_link.prompt());
    // Alarms, state changes and what was sent stand on the charts as markers.
    connect(m_events.get(), &EventLog::eventAdded, this, [this](const Event &e) {
        std::optional<ChartMarkerKind> kind;
        switch (eventKind(e)) {
        case EventKind::Shutdown:
        case EventKind::Warning:
            kind = ChartMarkerKind::Alarm;
            break;
        case EventKind::State: // generator state coils: "Gens normal", ...
        case EventKind::Module:
        case EventKind::Link:
            kind = ChartMarkerKind::StateChange;
            break;
        case EventKind::Command:
            kind = ChartMarkerKind::Command;
            break;
        case EventKind::Configuration:
            break;
        }
        if (!kind)
            return;
        const QString detail = eventDetail(e);
        m_chartData->addMarker(
            e.time, *kind, detail.isEmpty() ? eventText(e) : eventText(e) + QStringLiteral(": ") + detail);
    });
    // A silent module: the page keeps the last values and marks them stale.
    connect(m_poll, &PollCycle::linkStateChanged, m_supervision, &SupervisionPage::showLinkState);
}

// Made on first use; it shows what the traffic log kept before.
void FrmMain::showTraffic()
{
    if (!m_traffic) {
        m_traffic = new TrafficWindow(*m_trafficLog, this);
        // Beside the main window, or below its page tabs when the screen
        // has no room beside it; placed again once shown, when the window
        // system has told the size of its frame.
        auto place = [this] {
            const QWidget *bar = m_tab1->tabBar();
            openBeside(m_traffic, this, bar->mapToGlobal(QPoint(0, bar->height() - 1)).y());
        };
        place();
        m_traffic->show();
        QTimer::singleShot(0, m_traffic, place);
    }
    m_traffic->show();
    m_traffic->raise();
    m_traffic->activateWindow();
}

void FrmMain::transferRunning(bool running)
{
    // A transfer owns the port from its first request to its last message:
    // the page tabs rest meanwhile, and a page change that still comes
    // (from the keyboard or from code) takes effect when the transfer ends
    // (the poll cycle keeps it).
    m_tab1->tabBar()->setEnabled(!running);
    m_poll->setTransferRunning(running);
}

FrmMain::~FrmMain()
{
    // The pages go before the parts they refer to (by the order of the
    // members); while they go, no page change may reach the poll cycle.
    m_tab1->disconnect(this);
    m_editor->disconnect(m_poll);
    m_poll->stopTimers();
    // The recorder writes to the event history, which goes before the
    // window's children do.
    delete m_recorder;
    m_recorder = nullptr;
    m_link.closePort();
}

void FrmMain::load()
{
    // Captions are in the chosen language already: every text goes through
    // tr() and the translators were installed by the login.

    // The window's own settings (voltage maxima), then every list.
    m_model->applyWindowLoadSettings();
    m_model->fillLists();

    // Port scan; selecting the first entry opens it.
    QComboBox *combo = m_setup->COM_Combo();
    combo->clear();
    combo->addItems(m_link.scanPorts());
    if (combo->count() > 0) {
        combo->setCurrentIndex(0);
        selectPort(combo->itemText(0));
    }

    // Factory defaults and the standard sender curves.
    m_model->Stand_Value();
    m_model->StandCurve_Value();

    // Inner pages back to the first.
    for (QTabWidget *t :
        {m_editor->SSTab2(), m_editor->SSTab3(), m_editor->SSTab4(), m_editor->SSTab6(), m_supervision->SSTab9()}) {
        if (t)
            t->setCurrentIndex(0);
    }

    applyAccessLevel();

    // Polling waits until the user (re)enters a live page.
    m_poll->stopPolling();
    QCoreApplication::processEvents();
}

void FrmMain::applyAccessLevel()
{
    const LevelRules rules = levelRules(m_options.accessLevel);
    // Select the start page first: hiding the current page would make the
    // tab bar jump to another one.
    if (m_tab1->currentIndex() == rules.startPage)
        SSTab1_Click();
    else
        m_tab1->setCurrentIndex(rules.startPage); // runs the page change
    for (int page = 0; page < m_tab1->count(); ++page) {
        // Disabled as well, so that no key or wheel on the tab bar reaches it.
        const bool allowed = !rules.hiddenPages.contains(page);
        m_tab1->setTabEnabled(page, allowed);
        m_tab1->setTabVisible(page, allowed);
    }
    m_setup->setPasswordGroupVisible(rules.passwordGroup);
    m_configManager->setAccessLevel(m_options.accessLevel);
}

void FrmMain::SSTab1_Click()
{
    const int page = m_tab1->currentIndex();
    const int inner = m_editor->SSTab2() ? m_editor->SSTab2()->currentIndex() : 0;
    const bool live = PollCycle::isLivePage(pageKind(page), m_editor->currentPage());
    // The poll cycle opens or closes the port, runs the connection test and
    // the caption read on a live page and starts or stops its timers; while
    // a transaction or a transfer runs it defers all that until it is over.
    m_poll->pageChanged(pageKind(page), m_editor->currentPage());
    emit pageChanged(page, inner, live);
}

void FrmMain::selectPort(const QString &entry)
{
    // A failure is reported by the link itself; the port stays closed.
    static_cast<void>(m_link.selectPort(entry));
    m_poll->stopPolling();
    // A network port chosen from the list (or by --port) shows its address.
    if (m_link.isNetworkPort())
        m_setup->NetAddress_Text()->setText(m_link.portMap().device(m_link.portNumber()));
}

// A network address typed on the Setup page: it becomes an entry of the list
// (after the machine's ports) and is selected as an entry is.
void FrmMain::selectNetworkAddress(const QString &address)
{
    const bool connected = m_link.selectNetworkAddress(address);
    m_poll->stopPolling();
    if (!connected && m_link.lastFailure() == ControllerLink::Failure::BadAddress)
        return;
    QComboBox *combo = m_setup->COM_Combo();
    const QString entry = m_link.selectedEntry();
    if (combo->findText(entry) < 0)
        combo->addItem(entry);
    combo->setCurrentIndex(combo->findText(entry));
    m_setup->NetAddress_Text()->setText(m_link.portMap().device(m_link.portNumber()));
}

void FrmMain::changePassword(int role)
{
    FrmPassword dialog(this);
    dialog.setPrompt(&prompt());
    // The hash is made off this thread: the window keeps repainting.
    dialog.setSaver([store = *m_store, role](const QString &password) { return store.changePassword(role, password); });
    dialog.exec();
    if (!dialog.SetPassword())
        return;
    if (!dialog.saved()) {
        // A lost password change would lock the user out later: say so, and why.
        prompt().inform(UserPrompt::Icon::Warning, tr("Error"),
            tr("The password file %1 could not be written: %2.")
                .arg(QDir::toNativeSeparators(m_store->path()), dialog.saveOutcome().localizedReason()));
    }
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    if (m_transfers->inProgress()) {
        // Ending in the middle of a transfer would leave the module half
        // written; the transfer has its own Cancel.
        event->ignore();
        return;
    }
    if (!prompt().askOkCancel(UserPrompt::Icon::Information, tr("Warning"), tr("Do you make sure to exit?"))) {
        event->ignore();
        return;
    }
    // Edits that reached neither the module nor a file would be lost with
    // the program: the user saves them, gives them up or stays.
    if (!m_transferWindows->mayDiscardChanges()) {
        event->ignore();
        return;
    }
    event->accept();
    saveWindowPlacement(this, QStringLiteral("FrmMain"));
    m_poll->stopTimers();
    m_link.closePort();
    emit exitConfirmed();
    // End at once: leave every event loop, so no further handler runs.
    QCoreApplication::exit(0);
}

void FrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        // The size and place the user left it in, fitted to the screen's
        // working area; the designed size, centred, the first time.
        restoreWindowPlacement(this, QStringLiteral("FrmMain"), QSize(1200, 760));
        // Once the window system has framed the window, its real frame is
        // known: pull the frame inside the screen if the guess was short.
        QTimer::singleShot(0, this, [this] { keepOnScreen(this); });
        QTimer::singleShot(500, this, [this] { keepOnScreen(this); });
    }
}

} // namespace rdx
