// "Find modules…": the bus scan's window against the simulator (offscreen):
// the rows it lists, choosing a module sets the module address the
// supervision uses, an address that answers unlike an RDX450 cannot be
// chosen, Cancel and Escape while the scan runs, and the Setup page's button
// on the main window's own link.
#include "config/configmodel.h"
#include "config/paramids.h"
#include "config/session.h"
#include "monitor/pollcycle.h"
#include "shell/findmodulesdialog.h"
#include "shell/frmmain.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace rdx;
using namespace rdx::test;

namespace {
constexpr int kModuleAt = 37;
constexpr int kProbeMs = 120;

template <typename T> T *child(QWidget &w, const char *name)
{
    auto *c = w.findChild<T *>(QLatin1String(name));
    if (!c)
        qWarning("no %s", name);
    return c;
}
} // namespace

class TstFindModules : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useTemporarySettings(); }
    void init();
    void cleanup();
    void listsTheModuleAndChoosingItSetsTheAddress();
    void somethingElseCannotBeChosen();
    void cancelKeepsTheWindowOpen();
    void escapeClosesAfterTheProbe();
    void fromTheSetupPage();

private:
    std::unique_ptr<SimFixture> m_sim;
    std::unique_ptr<ControllerLink> m_link;
    std::unique_ptr<ConfigModel> m_model;
};

void TstFindModules::init()
{
    m_sim = std::make_unique<SimFixture>();
    QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
    m_sim->sim().setHoldingRegister(327, kModuleAt);
    m_link = std::make_unique<ControllerLink>();
    QVERIFY(m_sim->attach(*m_link));
    m_model = std::make_unique<ConfigModel>();
    loadFactoryState(*m_model);
    m_model->setModified(false);
    QCOMPARE(m_model->moduleAddress(), 1);
}

void TstFindModules::cleanup()
{
    m_model.reset();
    m_link.reset();
    m_sim.reset();
}

void TstFindModules::listsTheModuleAndChoosingItSetsTheAddress()
{
    FindModulesDialog dialog(*m_link, *m_model);
    dialog.setRange(35, 38);
    dialog.setProbeTimeout(kProbeMs);
    dialog.show();
    QTRY_VERIFY(dialog.scan().probed() == 4 && !dialog.scan().isRunning());

    auto *list = child<QTreeWidget>(dialog, "ScanResults");
    QVERIFY(list);
    QCOMPARE(list->topLevelItemCount(), 1);
    const QTreeWidgetItem *row = list->topLevelItem(0);
    QCOMPARE(row->text(0), QStringLiteral("37"));
    QCOMPARE(row->text(1), QStringLiteral("RDX450"));
    QCOMPARE(row->text(2), QStringLiteral("Version 1.0"));
    QCOMPARE(child<QLabel>(dialog, "ScanStatus_Label")->text(), QStringLiteral("1 module found at 4 addresses."));
    QCOMPARE(child<QPushButton>(dialog, "ScanClose_Command")->text(), QStringLiteral("Close"));

    // The first module found is selected; "Use this address" takes it.
    auto *use = child<QPushButton>(dialog, "UseAddress_Command");
    QVERIFY(use->isEnabled());
    use->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.chosenAddress(), kModuleAt);
    // As typed into the address box of the supervision page: the box, the
    // "Current" and "Setting" bars and the address of every request.
    QCOMPARE(m_model->value(Param::Soft_ADDR_UpDown), kModuleAt);
    QCOMPARE(m_model->value(Param::Soft_Addr_HScroll_0), kModuleAt);
    QCOMPARE(m_model->value(Param::Soft_Addr_HScroll_1), kModuleAt);
    QCOMPARE(m_model->moduleAddress(), kModuleAt);
}

void TstFindModules::somethingElseCannotBeChosen()
{
    m_sim->sim().setFault(ModuleSimulator::Fault::ExceptionAnswer);
    FindModulesDialog dialog(*m_link, *m_model);
    dialog.setRange(36, 38);
    dialog.setProbeTimeout(kProbeMs);
    dialog.show();
    QTRY_VERIFY(dialog.scan().probed() == 3 && !dialog.scan().isRunning());

    auto *list = child<QTreeWidget>(dialog, "ScanResults");
    QCOMPARE(list->topLevelItemCount(), 1);
    QTreeWidgetItem *row = list->topLevelItem(0);
    QCOMPARE(row->text(0), QStringLiteral("37"));
    QCOMPARE(row->text(1), QStringLiteral("not an RDX450"));
    QCOMPARE(row->text(2), QStringLiteral("Answered, not as an RDX450: exception 4 (server device failure)"));
    list->setCurrentItem(row);
    QVERIFY(row->isSelected());
    QVERIFY(!child<QPushButton>(dialog, "UseAddress_Command")->isEnabled());
    emit list->itemDoubleClicked(row, 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_model->moduleAddress(), 1);
    QCOMPARE(child<QLabel>(dialog, "ScanStatus_Label")->text(),
        QStringLiteral("No module answered at 3 addresses. Addresses that answered, not as an RDX450: 1."));
}

void TstFindModules::cancelKeepsTheWindowOpen()
{
    FindModulesDialog dialog(*m_link, *m_model);
    dialog.setRange(30, 60);
    dialog.setProbeTimeout(kProbeMs);
    auto *cancel = child<QPushButton>(dialog, "ScanClose_Command");
    // Clicked while the probe of 38 waits, after the module was listed.
    connect(&dialog.scan(), &BusScan::probing, this, [cancel](int address) {
        if (address == 38)
            QTimer::singleShot(0, cancel, [cancel] { QTest::mouseClick(cancel, Qt::LeftButton); });
    });
    dialog.show();
    QTRY_VERIFY(dialog.scan().probed() > 0 && !dialog.scan().isRunning());
    QCOMPARE(dialog.scan().probed(), 9);
    QVERIFY(dialog.isVisible());
    QCOMPARE(child<QLabel>(dialog, "ScanStatus_Label")->text(),
        QStringLiteral("Scan cancelled. 1 module found at 9 addresses."));
    QCOMPARE(cancel->text(), QStringLiteral("Close"));
    QVERIFY(cancel->isEnabled());
    QVERIFY(child<QPushButton>(dialog, "UseAddress_Command")->isEnabled());
    QVERIFY(child<QPushButton>(dialog, "ScanAgain_Command")->isEnabled());
    cancel->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_model->moduleAddress(), 1);
}

void TstFindModules::escapeClosesAfterTheProbe()
{
    FindModulesDialog dialog(*m_link, *m_model);
    dialog.setRange(1, 254);
    dialog.setProbeTimeout(kProbeMs);
    connect(&dialog.scan(), &BusScan::probing, this, [&dialog](int address) {
        if (address == 3)
            QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    });
    dialog.show();
    QTRY_VERIFY(!dialog.isVisible());
    QVERIFY(!dialog.scan().isRunning());
    QCOMPARE(dialog.scan().probed(), 3);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TstFindModules::fromTheSetupPage()
{
    m_sim->sim().setHoldingRegister(327, 2); // found within the first probes
    m_link.reset();                          // the main window's link opens the pty
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    FrmMain main(FrmMain::Options{m_sim->portMap(), dir.path(), 3, &prompt});
    main.load();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto *tabs = main.findChild<QTabWidget *>("SSTab1");
    tabs->setCurrentIndex(FrmMain::ConfigManager); // from a page that closes the port
    tabs->setCurrentIndex(FrmMain::Setup);
    QVERIFY(main.link().isOpen());
    QCOMPARE(main.poll().moduleAddress(), 1);

    // The window is modal: it is driven from a timer while it runs.
    QString seen;
    QTimer driver;
    driver.setInterval(20);
    connect(&driver, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<FindModulesDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *close = dialog->findChild<QPushButton *>("ScanClose_Command");
        if (dialog->scan().isRunning()) {
            if (!dialog->scan().hits().isEmpty() && close->isEnabled())
                close->click(); // Cancel: the module at 2 is listed
            return;
        }
        driver.stop();
        const QTreeWidgetItem *row = dialog->findChild<QTreeWidget *>("ScanResults")->topLevelItem(0);
        if (!row) {
            close->click(); // nothing found: the checks below fail
            return;
        }
        seen = row->text(0);
        dialog->findChild<QPushButton *>("UseAddress_Command")->click();
    });
    driver.start();
    auto *find = main.findChild<QPushButton *>("FindModules_Command");
    QVERIFY(find);
    find->click(); // returns when the window closes
    QCOMPARE(seen, QStringLiteral("2"));
    QCOMPARE(main.model().moduleAddress(), 2);
    QCOMPARE(main.poll().moduleAddress(), 2);
}

QTEST_MAIN(TstFindModules)
#include "tst_findmodules.moc"
