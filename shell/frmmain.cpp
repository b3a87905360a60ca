#include "shell/frmmain.h"

#include "config/configmodel.h"
#include "config/transfers.h"
#include "editor/editorpage.h"
#include "link/prompt.h"
#include "shell/accesslevel.h"
#include "shell/adjustpage.h"
#include "shell/configmanagerpage.h"
#include "shell/frmpassword.h"
#include "shell/passwordstore.h"
#include "shell/setuppage.h"
#include "shell/supervisionpage.h"
#include "shell/windowplacement.h"


#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace rdx {

FrmMain::FrmMain(const Options &options, QWidget *parent)
    : QMainWindow(parent),
      m_options(options),
      m_model(std::make_unique<ConfigModel>()),
      m_store(std::make_unique<PasswordStore>(options.dataFolder))
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("RDX450 V1.0.0.1"));
    m_link.setPortMap(options.ports);
    m_transfers = std::make_unique<ConfigTransfers>(m_link, *m_model, this);

    m_sampleTimer = makeTimer("Sample_Timer", 1000);
    m_alarmsTimer = makeTimer("Alarms_Timer", 500);
    m_pcTimeTimer = makeTimer("PCTime_Timer", 1000);
    m_tmrAdjust = makeTimer("TmrAdjust", 500);
    // The calibration tick runs from the window's creation until the first
    // page change decides otherwise.
    m_tmrAdjust->start();

    m_tab1 = new QTabWidget(this);
    m_tab1->setObjectName(QStringLiteral("SSTab1"));
    m_configManager = new ConfigManagerPage(*m_model, *m_transfers, m_tab1);
    m_editor = new EditorPage(*m_model, m_tab1);
    m_supervision = new SupervisionPage(m_tab1);
    m_setup = new SetupPage(m_tab1);
    m_adjust = new AdjustPage(m_tab1);
    m_tab1->addTab(m_configManager, tr("Config Manager"));
    m_tab1->addTab(m_editor, tr("Edit Config"));
    m_tab1->addTab(m_supervision, tr("Remote supervision"));
    m_tab1->addTab(m_setup, tr("Setup"));
    m_tab1->addTab(m_adjust, tr("Adjust"));
    setCentralWidget(m_tab1);
    resize(1200, 760);

    connect(m_configManager, &ConfigManagerPage::exitRequested, this, &QWidget::close);
    connect(m_setup, &SetupPage::portChosen, this, &FrmMain::selectPort);
    connect(m_setup, &SetupPage::passwordChangeRequested, this, &FrmMain::changePassword);
    // Every page change, by the user or by code.
    connect(m_tab1, &QTabWidget::currentChanged, this, &FrmMain::SSTab1_Click);
    // "Engine  Run" and "Speed Control" show live readings: reaching them
    // starts the poll tick, which reconnects by itself when the port is shut.
    // Leaving them for another inner page does not stop it.
    connect(m_editor, &EditorPage::innerPageChanged, this, [this](int inner) {
        if (m_transfers->inProgress())
            m_pageChangePending = true;
        else if (inner == 5 || inner == 7)
            m_sampleTimer->start();
    });
    connect(m_transfers.get(), &ConfigTransfers::inProgressChanged, this, &FrmMain::transferRunning);
}

void FrmMain::transferRunning(bool running)
{
    // A transfer owns the port from its first request to its last message:
    // the page tabs rest meanwhile, and a page change that still comes
    // (from the keyboard or from code) takes effect when the transfer ends.
    m_tab1->tabBar()->setEnabled(!running);
    if (running || !m_pageChangePending)
        return;
    m_pageChangePending = false;
    SSTab1_Click();
    const int inner = m_editor->SSTab2() ? m_editor->SSTab2()->currentIndex() : 0;
    if (m_tab1->currentIndex() == EditConfig && (inner == 5 || inner == 7))
        m_sampleTimer->start();
}

FrmMain::~FrmMain()
{
    // The widgets refer to the model and the transfers: delete them first.
    delete m_tab1;
    m_transfers.reset();
    m_link.closePort();
}

QTimer *FrmMain::makeTimer(const char *name, int intervalMs)
{
    auto *t = new QTimer(this);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(intervalMs);
    return t;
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
    for (QTabWidget *t : {m_editor->SSTab2(), m_editor->SSTab3(), m_editor->SSTab4(), m_editor->SSTab6(),
                          m_supervision->SSTab9()}) {
        if (t)
            t->setCurrentIndex(0);
    }

    applyAccessLevel();

    // Polling waits until the user (re)enters a live page.
    m_sampleTimer->stop();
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
    if (m_transfers->inProgress()) {
        m_pageChangePending = true;
        return;
    }
    const int page = m_tab1->currentIndex();
    const int inner = m_editor->SSTab2() ? m_editor->SSTab2()->currentIndex() : 0;
    const bool live = page == RemoteSupervision || (page == EditConfig && (inner == 5 || inner == 7));

    // The port stays open on the pages that talk to the module; its outcome
    // is not reported here (the transactions fail and say so).
    const bool talks = page != ConfigManager && (page != EditConfig || inner == 5 || inner == 7);
    if (talks)
        m_link.openPort();
    else if (m_link.isOpen())
        m_link.closePort();

    if (!live) {
        m_sampleTimer->stop();
        m_alarmsTimer->stop();
        m_pcTimeTimer->stop();
    }
    // The calibration tick runs exactly while "Adjust" is shown.
    if (page == Adjust)
        m_tmrAdjust->start();
    else
        m_tmrAdjust->stop();

    // The poll cycle attaches here: on a live page it runs the connection
    // test and starts its timers.
    emit pageChanged(page, inner, live);
}

void FrmMain::selectPort(const QString &entry)
{
    // A failure is reported by the link itself; the port stays closed.
    m_link.selectPort(entry);
    m_sampleTimer->stop();
}

void FrmMain::changePassword(int role)
{
    FrmPassword dialog(this);
    dialog.exec();
    if (!dialog.SetPassword())
        return;
    if (!m_store->changePassword(role, dialog.newPassword())) {
        // A lost password change would lock the user out later: say so.
        inform(UserPrompt::Icon::Warning, tr("Error"), tr("The password file could not be written!"));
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
    if (!askOkCancel(UserPrompt::Icon::Information, tr("Warning"), tr("Do you make sure to exit?"))) {
        event->ignore();
        return;
    }
    event->accept();
    saveWindowPlacement(this, QStringLiteral("FrmMain"));
    m_sampleTimer->stop();
    m_alarmsTimer->stop();
    m_pcTimeTimer->stop();
    m_tmrAdjust->stop();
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
