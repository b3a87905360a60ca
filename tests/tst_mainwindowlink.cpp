// The main window around a link that is in use, against the module simulator
// on a pseudo-terminal: "Read from controller" and "Write to controller"
// clicked while a poll read waits are kept and carried out once the poll is
// over (never refused in silence), and a counter preset cut part-way is told
// with the registers it wrote, in both languages.
#include "config/configmodel.h"
#include "config/transfers.h"
#include "editor/editorpage.h"
#include "monitor/pollcycle.h"
#include "monitor/remotecontrol.h"
#include "shell/core/language.h"
#include "shell/frmmain.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"
#include "support/testsettings.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using rdx::FrmMain;
using rdx::ModuleSimulator;
using rdx::PollCycle;
using rdx::test::SimRequest;

class TestMainWindowLink : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { rdx::test::useTemporarySettings(); }
    void init();
    void cleanup();

    void clickDuringPollReadIsCarriedOut_data();
    void clickDuringPollReadIsCarriedOut();
    void presetCutPartWayIsTold_data();
    void presetCutPartWayIsTold();

private:
    std::unique_ptr<FrmMain> makeMain(const QString &device);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<rdx::test::ScriptedPrompt> m_prompt;
    std::unique_ptr<rdx::test::SimFixture> m_sim;
};

void TestMainWindowLink::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prompt = std::make_unique<rdx::test::ScriptedPrompt>();
    m_sim = std::make_unique<rdx::test::SimFixture>();
    if (!m_sim->start())
        QSKIP(qPrintable("no pseudo-terminal: " + m_sim->error()));
    QVERIFY(rdx::setLanguage(rdx::Language::English));
}

void TestMainWindowLink::cleanup()
{
    m_sim.reset();
    m_prompt.reset();
    m_dir.reset();
    QVERIFY(rdx::setLanguage(rdx::Language::English));
}

std::unique_ptr<FrmMain> TestMainWindowLink::makeMain(const QString &device)
{
    auto w = std::make_unique<FrmMain>(
        FrmMain::Options{rdx::PortMap(QStringList{device}), m_dir->path(), 3, m_prompt.get()});
    w->load();
    return w;
}

void TestMainWindowLink::clickDuringPollReadIsCarriedOut_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Read from controller") << "Read_Command";
    QTest::newRow("Write to controller") << "Write_Command";
}

// On "Remote supervision" the module answers a status read late; while the
// tool waits for it the user goes back to "Config Manager" and clicks. The
// click is taken at once (the commands rest), the poll tick finishes, the
// page change closes the port, and then the command runs in full.
void TestMainWindowLink::clickDuringPollReadIsCarriedOut()
{
    QFETCH(QString, button);
    const bool read = button == QLatin1String("Read_Command");
    auto w = makeMain(m_sim->devicePath());
    w->SSTab1()->setCurrentIndex(FrmMain::RemoteSupervision);
    QVERIFY(!w->poll().linkLost());
    QVERIFY(w->poll().isRunning(PollCycle::Timer::Sample));
    auto *command = w->findChild<QPushButton *>(button);
    QVERIFY(command);

    ModuleSimulator &module = m_sim->sim();
    module.setLateAnswerDelay(400);
    bool armed = false, clickedWhileWaiting = false, ranAtOnce = true, restedMeanwhile = false;
    qsizetype requestsAtClick = -1;
    connect(&module, &ModuleSimulator::requestReceived, this, [&](const QByteArray &, int, int f, int a, int count) {
        if (armed || f != 3 || a != 0 || count != 52)
            return;
        armed = true;
        module.setFault(ModuleSimulator::Fault::LateAnswer, 1);
        QTimer::singleShot(100, this, [&] {
            clickedWhileWaiting = w->link().busy();
            requestsAtClick = m_sim->requests.size();
            w->SSTab1()->setCurrentIndex(FrmMain::ConfigManager);
            command->click();
            ranAtOnce = w->transfers().inProgress() || m_sim->requests.size() != requestsAtClick
                || !m_prompt->records.isEmpty();
            restedMeanwhile = !command->isEnabled();
        });
    });

    if (read) {
        QTRY_VERIFY_WITH_TIMEOUT(!m_prompt->records.isEmpty(), 15000);
        QCOMPARE(m_prompt->records.size(), 1);
        QCOMPARE(m_prompt->records.first().text, QStringLiteral("Read the config successfully!"));
        QCOMPARE(w->model().labelText(QStringLiteral("FileLoad_Label")), QStringLiteral("Module current config"));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->writes().size() == 159 && !w->transfers().inProgress(), 20000);
        QVERIFY(m_prompt->records.isEmpty());
    }
    QVERIFY(clickedWhileWaiting);
    QVERIFY(!ranAtOnce);
    QVERIFY(restedMeanwhile);
    QVERIFY(command->isEnabled());

    // On the line: the waiting tick's status and coil reads, then the
    // command's own requests, never one inside the other.
    QStringList after;
    for (qsizetype i = requestsAtClick - 1; i < m_sim->requests.size() && after.size() < 4; ++i) {
        const SimRequest &r = m_sim->requests.at(i);
        after << QStringLiteral("f%1 %2 %3").arg(r.function).arg(r.address).arg(r.value);
    }
    QCOMPARE(after.mid(0, 2), (QStringList{"f3 0 52", "f1 0 80"}));
    if (read)
        QCOMPARE(after.mid(2), (QStringList{"f3 256 100", "f3 356 92"}));
    else
        QVERIFY2(after.value(2) == "f3 50 1" && after.value(3).startsWith("f6 256 "), qPrintable(after.join(", ")));
    // The page change took effect first: no poll on "Config Manager".
    QVERIFY(!w->poll().isRunning(PollCycle::Timer::Sample));
    QCOMPARE(w->poll().waitingActions(), 0);
}

void TestMainWindowLink::presetCutPartWayIsTold_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("en") << false << "Write error"
                        << "The module did not confirm register 455.\nRegisters written: 454 (1 of 2).\n"
                           "The generator energy may now hold a mix of old and new values. Set it again.";
    QTest::newRow("zh") << true << "写入错误"
                        << "控制器未确认寄存器 455 的写入。\n已写入的寄存器：454（2 个中的 1 个）。\n"
                           "发电机电能可能为新旧数值的混合。请重新设置。";
}

// An energy preset of 98765 kWh whose low register the module does not
// confirm: after the retry question (answered Cancel) a warning names the
// register written and the one left unknown, and says to set it again.
void TestMainWindowLink::presetCutPartWayIsTold()
{
    QFETCH(bool, chinese);
    QFETCH(QString, title);
    QFETCH(QString, text);
    if (chinese)
        QVERIFY(rdx::setLanguage(rdx::Language::Chinese));
    ModuleSimulator &module = m_sim->sim();
    auto w = makeMain(m_sim->devicePath());
    w->editorPage()->SSTab2()->setCurrentIndex(5); // "Engine  Run"
    w->SSTab1()->setCurrentIndex(FrmMain::EditConfig);
    QTRY_VERIFY(!w->poll().linkLost());
    w->poll().stopTimers(); // ticks by hand

    w->remote().setRunText(3, QStringLiteral("98765"));
    QCOMPARE(w->remote().counterPresetClicked(3), rdx::Outcome::Done);
    bool lost = false;
    connect(&module, &ModuleSimulator::requestReceived, this, [&](const QByteArray &, int, int f, int a, int) {
        if (f == 6 && a == 455 && !lost) {
            lost = true;
            module.setFault(ModuleSimulator::Fault::NoAnswer, 1);
        }
    });
    m_prompt->records.clear();
    QCOMPARE(w->poll().pollTick(), PollCycle::TickOutcome::Polled);

    QCOMPARE(m_prompt->records.size(), 2);
    QCOMPARE(m_prompt->records.at(0).buttons, rdx::UserPrompt::Buttons::RetryCancel);
    const auto &told = m_prompt->records.at(1);
    QCOMPARE(told.icon, rdx::UserPrompt::Icon::Warning);
    QCOMPARE(told.buttons, rdx::UserPrompt::Buttons::Ok);
    QCOMPARE(told.title, title);
    QCOMPARE(told.text, text);
    QCOMPARE(module.holdingRegister(454), quint16(9));
}

QTEST_MAIN(TestMainWindowLink)
#include "tst_mainwindowlink.moc"
