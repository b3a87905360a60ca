// The main window: the pages each access level gets, the loading sequence,
// the page changes that open and close the port, the password buttons and
// the confirmed exit.
#include "config/configmodel.h"
#include "editor/editorpage.h"
#include "monitor/pollcycle.h"
#include "shell/core/language.h"
#include "shell/core/passwordstore.h"
#include "shell/frmmain.h"
#include "shell/frmpassword.h"
#include "sim/modulesimulator.h"
#include "support/scriptedprompt.h"
#include "support/tcprtupeer.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using rdx::FrmMain;

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { rdx::test::useTemporarySettings(); }
    void init();
    void cleanup();

    void networkAddressField();
    void accessLevelPages_data();
    void accessLevelPages();
    void loadingSequence();
    void pageChangePort_data();
    void pageChangePort();
    void innerPageStartsPolling();
    void pageChangeWaitsForTransfer();
    void passwordButtonChangesItsLine();
    void writeCommandRunsAtTheLoginLevel_data();
    void writeCommandRunsAtTheLoginLevel();
    void exitCancelChangesNothing_data();
    void exitCancelChangesNothing();
    void setupFramesKeepTheirHeight();
    void enterPressesFocusedCommand_data();
    void enterPressesFocusedCommand();
    void exitOkEndsProgram(); // last: it ends the event loop

private:
    std::unique_ptr<FrmMain> makeMain(int level, const QStringList &devices = {"/nonexistent/tty-rdx"});

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<rdx::test::ScriptedPrompt> m_prompt;
};

void TestMainWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prompt = std::make_unique<rdx::test::ScriptedPrompt>();
    rdx::setLanguage(rdx::Language::English);
}

void TestMainWindow::cleanup()
{
    m_prompt.reset();
    m_dir.reset();
}

std::unique_ptr<FrmMain> TestMainWindow::makeMain(int level, const QStringList &devices)
{
    auto w = std::make_unique<FrmMain>(FrmMain::Options{rdx::PortMap(devices), m_dir->path(), level, m_prompt.get()});
    w->load();
    return w;
}

// The Setup page's network address: a valid one becomes an entry after the
// machine's ports and is connected at once; a malformed one is said so and
// changes nothing; choosing a network entry from the list shows its address.
void TestMainWindow::networkAddressField()
{
    rdx::test::TcpRtuPeer peer;
    QVERIFY(peer.listen());
    auto w = makeMain(3);
    m_prompt->records.clear();
    auto *combo = w->findChild<QComboBox *>("COM_Combo");
    auto *field = w->findChild<QLineEdit *>("NetAddress_Text");
    auto *connectButton = w->findChild<QPushButton *>("NetConnect_Command");
    QVERIFY(combo && field && connectButton);
    // The one device of the map is missing: the list is empty.
    QCOMPARE(combo->count(), 0);

    field->setText(QStringLiteral("tcp://127.0.0.1"));
    connectButton->click();
    QCOMPARE(m_prompt->records.size(), 1);
    QVERIFY2(m_prompt->records.at(0).text.contains(QStringLiteral("tcp://HOST:PORT")),
        qPrintable(m_prompt->records.at(0).text));
    QCOMPARE(combo->count(), 0);
    QCOMPARE(w->link().portMap().devices().size(), 1);

    field->setText(QStringLiteral("  tcp://127.0.0.1:%1 ").arg(peer.port()));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(m_prompt->records.size(), 1);
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->currentText(), QStringLiteral("COM2 (%1)").arg(peer.url()));
    QVERIFY(w->link().isOpen());
    QVERIFY(w->link().isNetworkPort());
    QCOMPARE(field->text(), peer.url());
    QVERIFY(w->link().Read(1, 3, 0, 1, 7));

    // The same address again keeps its entry.
    connectButton->click();
    QCOMPARE(combo->count(), 1);
    QCOMPARE(w->link().portNumber(), 2);
    QCOMPARE(peer.connections, 2);
}

void TestMainWindow::accessLevelPages_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("startPage");
    QTest::addColumn<QList<int>>("visiblePages");
    QTest::addColumn<bool>("passwordGroup");
    QTest::addColumn<QString>("levelName");

    QTest::newRow("operator") << 1 << 2 << QList<int>{2, 3} << false << "operator";
    QTest::newRow("technician") << 2 << 0 << QList<int>{0, 1, 2, 3} << false << "Technician";
    QTest::newRow("engineer") << 3 << 0 << QList<int>{0, 1, 2, 3} << true << "Engineer";
    QTest::newRow("superuser 4") << 4 << 0 << QList<int>{0, 1, 2, 3} << true << "Superuser";
    QTest::newRow("superuser 5") << 5 << 0 << QList<int>{0, 1, 2, 3, 4} << true << "Superuser";
}

void TestMainWindow::accessLevelPages()
{
    QFETCH(int, level);
    QFETCH(int, startPage);
    QFETCH(QList<int>, visiblePages);
    QFETCH(bool, passwordGroup);
    QFETCH(QString, levelName);

    auto w = makeMain(level);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTabWidget *tabs = w->SSTab1();
    QCOMPARE(tabs->count(), 5);
    QCOMPARE(tabs->currentIndex(), startPage);
    for (int page = 0; page < 5; ++page)
        QCOMPARE(tabs->isTabVisible(page), visiblePages.contains(page));
    auto *group = w->findChild<QGroupBox *>("Frame2(83)");
    QVERIFY(group);
    QCOMPARE(!group->isHidden(), passwordGroup);
    QCOMPARE(w->findChild<QLabel *>("Access_Label")->text(), levelName);

    // The user cannot reach a hidden page by cycling through the tabs.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(visiblePages.contains(tabs->currentIndex()));
    }
}

void TestMainWindow::loadingSequence()
{
    rdx::ModuleSimulator sim;
    QString error;
    if (!sim.start(&error))
        QSKIP(qPrintable("no pseudo-terminal: " + error));

    // The operator starts on a live page; loading still ends with polling stopped.
    auto w = makeMain(1, {sim.devicePath()});
    auto *combo = w->findChild<QComboBox *>("COM_Combo");
    QVERIFY(combo);
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(w->link().portNumber(), 1);
    QVERIFY(w->link().isOpen()); // Remote supervision keeps the port open
    QVERIFY(!w->poll().isRunning(rdx::PollCycle::Timer::Sample));
    QVERIFY(!w->poll().isRunning(rdx::PollCycle::Timer::Adjust)); // stopped by the first page change
    QCOMPARE(w->findChild<QLabel *>("FileLoad_Label")->text(), QStringLiteral("Default"));
    QCOMPARE(w->findChild<QLabel *>("Module_Label")->text(), QStringLiteral("RDX450"));
    for (QTabWidget *inner : {w->editorPage()->SSTab2(), w->findChild<QTabWidget *>("SSTab9")})
        QCOMPARE(inner->currentIndex(), 0);
    // No message during a clean start.
    QVERIFY(m_prompt->records.isEmpty());

    // The engineer starts on Config Manager, which closes the port again.
    auto e = makeMain(3, {sim.devicePath()});
    w.reset();
    QVERIFY(!e->link().isOpen());
    QCOMPARE(e->findChild<QComboBox *>("COM_Combo")->count(), 1);
}

void TestMainWindow::pageChangePort_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("innerPage");
    QTest::addColumn<bool>("portOpen");

    QTest::newRow("Config Manager") << 0 << 0 << false;
    QTest::newRow("Edit Config, Module") << 1 << 0 << false;
    QTest::newRow("Edit Config, Engine  Run") << 1 << 5 << true;
    QTest::newRow("Edit Config, Speed Control") << 1 << 7 << true;
    QTest::newRow("Remote supervision") << 2 << 0 << true;
    QTest::newRow("Setup") << 3 << 0 << true;
    QTest::newRow("Adjust") << 4 << 0 << true;
}

void TestMainWindow::pageChangePort()
{
    QFETCH(int, page);
    QFETCH(int, innerPage);
    QFETCH(bool, portOpen);

    rdx::ModuleSimulator sim;
    QString error;
    if (!sim.start(&error))
        QSKIP(qPrintable("no pseudo-terminal: " + error));
    auto w = makeMain(5, {sim.devicePath()});
    w->editorPage()->SSTab2()->setCurrentIndex(innerPage);
    // Come from a page with the other port state, so the change must act.
    w->SSTab1()->setCurrentIndex(portOpen ? 0 : 3);
    QCOMPARE(w->link().isOpen(), !portOpen);
    w->SSTab1()->setCurrentIndex(page);
    QCOMPARE(w->link().isOpen(), portOpen);
    // The calibration tick runs exactly on Adjust.
    QCOMPARE(w->poll().isRunning(rdx::PollCycle::Timer::Adjust), page == 4);
}

void TestMainWindow::innerPageStartsPolling()
{
    auto w = makeMain(5);
    w->SSTab1()->setCurrentIndex(1);
    QTabWidget *inner = w->editorPage()->SSTab2();
    QVERIFY(!w->poll().isRunning(rdx::PollCycle::Timer::Sample));
    inner->setCurrentIndex(3);
    QVERIFY(!w->poll().isRunning(rdx::PollCycle::Timer::Sample));
    inner->setCurrentIndex(7); // "Speed Control"
    QVERIFY(w->poll().isRunning(rdx::PollCycle::Timer::Sample));
    inner->setCurrentIndex(0); // another inner page keeps it running
    QVERIFY(w->poll().isRunning(rdx::PollCycle::Timer::Sample));
    w->SSTab1()->setCurrentIndex(0); // a page change to an idle page stops it
    QVERIFY(!w->poll().isRunning(rdx::PollCycle::Timer::Sample));
    w->SSTab1()->setCurrentIndex(1);
    inner->setCurrentIndex(5); // "Engine  Run"
    QVERIFY(w->poll().isRunning(rdx::PollCycle::Timer::Sample));
}

// "Edit Config" chosen while "Read from controller" waits for the module: the
// read keeps its port and succeeds, the tabs rest meanwhile, and the page
// change takes effect (closing the port) once the read has ended.
void TestMainWindow::pageChangeWaitsForTransfer()
{
    rdx::ModuleSimulator sim;
    QString error;
    if (!sim.start(&error))
        QSKIP(qPrintable("no pseudo-terminal: " + error));
    sim.setLateAnswerDelay(300);
    sim.setFault(rdx::ModuleSimulator::Fault::LateAnswer, 1);
    auto w = makeMain(3, {sim.devicePath()});
    QCOMPARE(w->SSTab1()->currentIndex(), 0);

    bool tabsRested = false;
    QTimer::singleShot(100, w.get(), [&] {
        tabsRested = !w->SSTab1()->tabBar()->isEnabled();
        w->SSTab1()->setCurrentIndex(1); // as Ctrl+Tab would
    });
    w->findChild<QPushButton *>("Read_Command")->click();

    QCOMPARE(m_prompt->records.size(), 1);
    QCOMPARE(m_prompt->records.first().text, QStringLiteral("Read the config successfully!"));
    QVERIFY(tabsRested);
    QCOMPARE(w->SSTab1()->currentIndex(), 1);
    QVERIFY(w->SSTab1()->tabBar()->isEnabled());
    QVERIFY(!w->link().isOpen());
}

void TestMainWindow::passwordButtonChangesItsLine()
{
    rdx::PasswordStore store(m_dir->path());
    QVERIFY(store.changePassword(1, "op").ok());
    const QList<QByteArray> before = store.lines();

    auto w = makeMain(3);
    w->SSTab1()->setCurrentIndex(3);
    // Answer the modal change-password window once it is up.
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&poll] {
        auto *dialog = qobject_cast<rdx::FrmPassword *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        dialog->findChild<QLineEdit *>("txtPassword")->setText("tech-new");
        dialog->findChild<QLineEdit *>("txtPassword_Re")->setText("tech-new");
        dialog->findChild<QPushButton *>("cmdOK")->click();
    });
    poll.start(20);
    w->findChild<QPushButton *>("TechnicianPass_Command")->click();

    const QList<QByteArray> after = store.lines();
    QCOMPARE(after[0], before[0]);
    QCOMPARE(after[2], before[2]);
    QVERIFY(rdx::PasswordStore::matches(after[1], "tech-new"));
    QCOMPARE(store.login("tech-new"), 2);
}

void TestMainWindow::writeCommandRunsAtTheLoginLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("register355"); // after the write
    QTest::newRow("engineer: 355 not sent") << 3 << 11;
    QTest::newRow("superuser: 355 preset to 0") << 4 << 0;
}

void TestMainWindow::writeCommandRunsAtTheLoginLevel()
{
    QFETCH(int, level);
    QFETCH(int, register355);
    rdx::ModuleSimulator sim;
    QString error;
    if (!sim.start(&error))
        QSKIP(qPrintable("no pseudo-terminal: " + error));
    sim.setHoldingRegister(355, 11);

    // "Write to controller" writes at the level this window was opened with.
    auto w = makeMain(level, {sim.devicePath()});
    w->findChild<QPushButton *>("Write_Command")->click();
    QCOMPARE(int(sim.holdingRegister(355)), register355);
    QVERIFY(m_prompt->records.isEmpty());
}

void TestMainWindow::exitCancelChangesNothing_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << false << "Warning"
                             << "Do you make sure to exit?";
    QTest::newRow("Chinese") << true << "警  告"
                             << "你确信退出吗？";
}

void TestMainWindow::exitCancelChangesNothing()
{
    QFETCH(bool, chinese);
    QFETCH(QString, title);
    QFETCH(QString, text);
    rdx::setLanguage(chinese ? rdx::Language::Chinese : rdx::Language::English);

    auto w = makeMain(5);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->SSTab1()->setCurrentIndex(4);
    w->model().setLabelText("FileLoad_Label", "site-7.Tqv");
    QCoreApplication::processEvents();
    const QString fileLabel = w->findChild<QLabel *>("FileLoad_Label")->text();
    QCOMPARE(fileLabel, QStringLiteral("site-7.Tqv"));

    QSignalSpy confirmed(w.get(), &FrmMain::exitConfirmed);
    m_prompt->script({rdx::UserPrompt::Answer::Cancel, rdx::UserPrompt::Answer::Cancel});
    // Both ways of closing ask: the title bar and "Exit program".
    w->close();
    w->SSTab1()->setCurrentIndex(0);
    w->SSTab1()->setCurrentIndex(4);
    w->findChild<QPushButton *>("Exit_Command")->click();

    QCOMPARE(m_prompt->records.size(), 2);
    for (const auto &r : m_prompt->records) {
        QCOMPARE(r.icon, rdx::UserPrompt::Icon::Information);
        QCOMPARE(r.buttons, rdx::UserPrompt::Buttons::OkCancel);
        QCOMPARE(r.title, title);
        QCOMPARE(r.text, text);
    }
    QVERIFY(w->isVisible());
    QCOMPARE(confirmed.count(), 0);
    QCOMPARE(w->SSTab1()->currentIndex(), 4);
    QVERIFY(w->poll().isRunning(rdx::PollCycle::Timer::Adjust));
    QVERIFY(!w->poll().isRunning(rdx::PollCycle::Timer::Sample));
    QCOMPARE(w->findChild<QLabel *>("FileLoad_Label")->text(), fileLabel);
}

// The line settings stay one under the other at the top of the page; the
// frames do not spread over the free height of a tall window.
void TestMainWindow::setupFramesKeepTheirHeight()
{
    auto w = makeMain(3);
    w->resize(1280, 800);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->SSTab1()->setCurrentIndex(3);
    QCoreApplication::processEvents();
    auto *comms = w->findChild<QGroupBox *>("Frame2(81)");
    auto *security = w->findChild<QGroupBox *>("Frame2(82)");
    QVERIFY(comms && security);
    const int natural = qMax(comms->sizeHint().height(), security->sizeHint().height());
    QCOMPARE(comms->height(), natural);
    QCOMPARE(security->height(), natural);
}

void TestMainWindow::enterPressesFocusedCommand_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message"); // what the command says with no module behind the port
    QTest::newRow("Read from controller") << "Read_Command"
                                          << "Communication failure!";
    QTest::newRow("Write to controller") << "Write_Command"
                                         << "The COM can't open!";
    QTest::newRow("Exit program") << "Exit_Command"
                                  << "Do you make sure to exit?";
}

// A technician tabs to a command and presses Enter.
void TestMainWindow::enterPressesFocusedCommand()
{
    QFETCH(QString, button);
    QFETCH(QString, message);
    auto w = makeMain(3);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    auto *b = w->findChild<QPushButton *>(button);
    QVERIFY(b);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Return);
    QCOMPARE(m_prompt->records.size(), 1);
    QCOMPARE(m_prompt->records.first().text, message);
    QVERIFY(w->isVisible()); // the exit question was answered Cancel
}

void TestMainWindow::exitOkEndsProgram()
{
    auto w = makeMain(5);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->SSTab1()->setCurrentIndex(4);
    QVERIFY(w->poll().isRunning(rdx::PollCycle::Timer::Adjust));
    QSignalSpy confirmed(w.get(), &FrmMain::exitConfirmed);
    m_prompt->script({rdx::UserPrompt::Answer::Ok});

    QTimer::singleShot(0, w.get(), [&w] { w->close(); });
    QTimer hang; // ends the loop only if the exit never comes
    hang.setSingleShot(true);
    connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    hang.start(60000);
    QCOMPARE(QApplication::exec(), 0);

    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(m_prompt->records.size(), 1);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->poll().isRunning(rdx::PollCycle::Timer::Adjust));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
