// The login window: language switching, the wrong-password message, the
// level of an accepted password, and the start of the program through it
// ("&EXIT" ends without a main window; a password opens it).
#include "shell/app.h"
#include "shell/core/commandline.h"
#include "shell/core/datafolder.h"
#include "shell/core/language.h"
#include "shell/core/passwordstore.h"
#include "shell/frmaccess.h"
#include "support/scriptedprompt.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using rdx::FrmAccess;
using rdx::Language;
using rdx::PasswordStore;

namespace {

struct Captions {
    QString window, frame, label, ok, cancel;
};

Captions captionsOf(FrmAccess &w)
{
    return {w.windowTitle(), w.findChild<QGroupBox *>("Frame1")->title(), w.findChild<QLabel *>("Label1")->text(),
        w.findChild<QPushButton *>("cmdOK")->text(), w.findChild<QPushButton *>("cmdCancel")->text()};
}

const Captions kEnglish{"Security Access", "Language", "Enter password:", "&OK", "&EXIT"};
const Captions kChinese{"登录", "语言", "输入口令：", "确定(&O)", "退出(&E)"};

bool operator==(const Captions &a, const Captions &b)
{
    return a.window == b.window && a.frame == b.frame && a.label == b.label && a.ok == b.ok && a.cancel == b.cancel;
}

char *toString(const Captions &c)
{
    return QTest::toString(QStringList{c.window, c.frame, c.label, c.ok, c.cancel}.join(" | "));
}

// Runs action on the login window once it is up (it is shown modally).
void whenLoginShown(std::function<void(FrmAccess *)> action)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        auto *login = qobject_cast<FrmAccess *>(QApplication::activeModalWidget());
        if (!login || !login->isVisible())
            return;
        poll->deleteLater();
        action(login);
    });
    poll->start(20);
}

// Watches for any main window being shown.
class ShowWatcher : public QObject {
public:
    bool mainShown = false;
    QList<QSize> loginIconSizes; // the icon sizes of the login window as it was shown
    QList<QSize> mainIconSizes;  // and of the main window
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("FrmMain")) {
            mainShown = true;
            mainIconSizes = static_cast<QWidget *>(o)->windowIcon().availableSizes();
        }
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("FrmAccess"))
            loginIconSizes = static_cast<QWidget *>(o)->windowIcon().availableSizes();
        return false;
    }
};

} // namespace

class TestLogin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { rdx::test::useTemporarySettings(); }
    void init();
    void languageFollowsEachSwitch();
    void startLanguageFromCommandLine();
    void wrongPassword_data();
    void wrongPassword();
    void checkKeepsWindowResponsive_data();
    void checkKeepsWindowResponsive();
    void closeDuringCheck_data();
    void closeDuringCheck();
    void passwordFieldMasked();
    void exitEndsWithoutMainWindow_data();
    void exitEndsWithoutMainWindow();
    void loginOpensMainWindow();
    void commandLine_data();
    void commandLine();
    void netAllowanceOption_data();
    void netAllowanceOption();
    void portOptionIsCom1();
    void dataFolderPrecedence();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLogin::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    rdx::setLanguage(Language::Chinese);
    // Keep the machine's serial devices out of the port scan.
    qputenv("RDX450_PORTS", "/nonexistent/tty-rdx-other");
}

void TestLogin::languageFollowsEachSwitch()
{
    rdx::setLanguage(Language::English); // whatever was before, the login starts in Chinese
    PasswordStore store(m_dir->path());
    FrmAccess w(store);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *english = w.findChild<QRadioButton *>("Language_Option(0)");
    auto *chinese = w.findChild<QRadioButton *>("Language_Option(1)");
    QWidget *englishFlag = w.findChild<QWidget *>("Image1(0)");
    QWidget *chineseFlag = w.findChild<QWidget *>("Image1(1)");
    QVERIFY(english && chinese && englishFlag && chineseFlag);

    QVERIFY(chinese->isChecked());
    QVERIFY(rdx::isChinese());
    QCOMPARE(captionsOf(w), kChinese);

    english->click();
    QCOMPARE(rdx::languageFlag(), QStringLiteral("English"));
    QCOMPARE(captionsOf(w), kEnglish);

    QTest::mouseClick(chineseFlag, Qt::LeftButton);
    QVERIFY(chinese->isChecked());
    QCOMPARE(rdx::languageFlag(), QStringLiteral("Chinese"));
    QCOMPARE(captionsOf(w), kChinese);

    QTest::mouseClick(englishFlag, Qt::LeftButton);
    QVERIFY(english->isChecked());
    QCOMPARE(captionsOf(w), kEnglish);
    // The posted language-change events change nothing further.
    QCoreApplication::processEvents();
    QCOMPARE(captionsOf(w), kEnglish);
}

void TestLogin::startLanguageFromCommandLine()
{
    PasswordStore store(m_dir->path());
    FrmAccess w(store, Language::English);
    QVERIFY(w.findChild<QRadioButton *>("Language_Option(0)")->isChecked());
    QVERIFY(!rdx::isChinese());
    QCOMPARE(captionsOf(w), kEnglish);
}

void TestLogin::wrongPassword_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << false << "Password error! Please try again!";
    QTest::newRow("Chinese") << true << "口令错误！ 请重试！";
}

void TestLogin::wrongPassword()
{
    QFETCH(bool, chinese);
    QFETCH(QString, text);
    PasswordStore store(m_dir->path(), rdx::HashCost::minimum());
    QVERIFY(store.changePassword(3, "eng").ok());
    rdx::test::ScriptedPrompt prompt;
    FrmAccess w(store, chinese ? Language::Chinese : Language::English);
    w.setPrompt(&prompt);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *field = w.findChild<QLineEdit *>("txtPassword");
    auto *ok = w.findChild<QPushButton *>("cmdOK");

    // Any number of wrong tries: each costs one message and clears the field.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        field->setText("wrong");
        ok->click();
        QTRY_COMPARE_WITH_TIMEOUT(prompt.records.size(), attempt, 30000);
        const auto &r = prompt.records.last();
        QCOMPARE(r.icon, rdx::UserPrompt::Icon::Information);
        QCOMPARE(r.buttons, rdx::UserPrompt::Buttons::Ok);
        QCOMPARE(r.title, QStringLiteral("Error"));
        QCOMPARE(r.text, text);
        QVERIFY(field->text().isEmpty());
        QVERIFY(w.isVisible());
        QCOMPARE(w.level(), 0);
    }
    // The right password with Enter.
    QTest::keyClicks(field, "eng");
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(w.result(), int(QDialog::Accepted), 30000);
    QCOMPARE(w.level(), 3);
    QCOMPARE(prompt.records.size(), 3);
}

// The password is checked off the window's thread: the click returns at
// once, the window's event loop keeps running (a timer fires), it shows a
// busy cursor and takes no second OK meanwhile, and the outcome (message or
// level) is the one of the check. Both passwords reach the built-in master
// hashes, whose cost makes the check last.
void TestLogin::checkKeepsWindowResponsive_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("level");
    QTest::newRow("wrong password") << "wrong" << 0;
    QTest::newRow("second master") << "RDXADM" << 5;
}

void TestLogin::checkKeepsWindowResponsive()
{
    QFETCH(QString, typed);
    QFETCH(int, level);
    PasswordStore store(m_dir->path(), rdx::HashCost::minimum());
    for (int role = 1; role <= 3; ++role) // three stored lines: every check is made
        QVERIFY(store.changePassword(role, QStringLiteral("pw%1").arg(role)).ok());
    rdx::test::ScriptedPrompt prompt;
    FrmAccess w(store, Language::English);
    w.setPrompt(&prompt);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *field = w.findChild<QLineEdit *>("txtPassword");
    auto *ok = w.findChild<QPushButton *>("cmdOK");
    field->setText(typed);
    ok->click();

    QVERIFY(prompt.records.isEmpty());
    QCOMPARE(w.result(), 0);
    QCOMPARE(w.cursor().shape(), Qt::BusyCursor);
    QVERIFY(!ok->isEnabled());
    QVERIFY(w.isChecking());
    int ticksWhileChecking = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] { ticksWhileChecking += w.isChecking() ? 1 : 0; });
    timer.start(1);
    ok->click();
    w.cmdOK_Click(); // a second submit, however it comes, is ignored

    if (level == 0) {
        QTRY_COMPARE_WITH_TIMEOUT(prompt.records.size(), 1, 30000);
        QCOMPARE(prompt.records.first().text, QStringLiteral("Password error! Please try again!"));
        QVERIFY(field->text().isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(w.result(), int(QDialog::Accepted), 30000);
    }
    QCOMPARE(w.level(), level);
    QVERIFY(ticksWhileChecking > 0);
    QVERIFY(!w.isChecking());
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(ok->isEnabled());
    QCOMPARE(prompt.records.size(), level == 0 ? 1 : 0);
}

void TestLogin::closeDuringCheck_data()
{
    QTest::addColumn<bool>("escapeKey");
    QTest::newRow("&EXIT") << false;
    QTest::newRow("Escape") << true;
}

// Leaving the window while a check runs closes it at once; the check's
// outcome, when it comes, neither accepts it nor shows a message.
void TestLogin::closeDuringCheck()
{
    QFETCH(bool, escapeKey);
    PasswordStore store(m_dir->path(), rdx::HashCost::minimum());
    rdx::test::ScriptedPrompt prompt;
    FrmAccess w(store, Language::English);
    w.setPrompt(&prompt);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.findChild<QLineEdit *>("txtPassword")->setText("RDXADM");
    w.findChild<QPushButton *>("cmdOK")->click();
    QVERIFY(w.isChecking());
    if (escapeKey)
        QTest::keyClick(&w, Qt::Key_Escape);
    else
        w.findChild<QPushButton *>("cmdCancel")->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Rejected));

    QTRY_VERIFY_WITH_TIMEOUT(!w.isChecking(), 30000);
    QCoreApplication::processEvents();
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QCOMPARE(w.level(), 0);
    QVERIFY(!w.isVisible());
    QVERIFY(prompt.records.isEmpty());
}

void TestLogin::passwordFieldMasked()
{
    PasswordStore store(m_dir->path());
    FrmAccess w(store);
    auto *field = w.findChild<QLineEdit *>("txtPassword");
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    QCOMPARE(field->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, field), int('*'));
    QTest::keyClicks(field, "ABCDEFGHIJKLMNOPQRS");
    QCOMPARE(field->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    // No close box: the only ways out are the two buttons (and Escape).
    QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
}

void TestLogin::exitEndsWithoutMainWindow_data()
{
    QTest::addColumn<bool>("escapeKey");
    QTest::newRow("&EXIT") << false;
    QTest::newRow("Escape") << true;
}

void TestLogin::exitEndsWithoutMainWindow()
{
    QFETCH(bool, escapeKey);
    rdx::test::ScriptedPrompt prompt;
    ShowWatcher watcher;
    qApp->installEventFilter(&watcher);
    // The empty password (which would let the engineer in) is typed, but
    // "&EXIT" or Escape pressed: nothing is checked, nothing opens.
    whenLoginShown([escapeKey](FrmAccess *login) {
        auto *field = login->findChild<QLineEdit *>("txtPassword");
        field->setText("");
        if (escapeKey)
            QTest::keyClick(field, Qt::Key_Escape);
        else
            login->findChild<QPushButton *>("cmdCancel")->click();
    });
    rdx::ShellOptions options;
    options.dataDir = m_dir->path();
    options.port = QStringLiteral("/nonexistent/tty-rdx");
    QCOMPARE(rdx::runApplication(options, prompt), 0);
    qApp->removeEventFilter(&watcher);
    QVERIFY(!watcher.mainShown);
    QVERIFY(prompt.records.isEmpty());
    // The login window carries the program's icon in its small sizes (all
    // of a window's sizes go to the window system before it appears); the
    // main window gets them all (loginOpensMainWindow).
    QCOMPARE(watcher.loginIconSizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    QVERIFY(!qApp->windowIcon().pixmap(32).isNull());
    // Not even the password file was created: no login took place.
    QVERIFY(!QFile::exists(PasswordStore(m_dir->path()).path()));
}

void TestLogin::loginOpensMainWindow()
{
    rdx::test::ScriptedPrompt prompt;
    ShowWatcher watcher;
    qApp->installEventFilter(&watcher);
    // Empty password on a new installation: engineer. Then the main window's
    // exit question is answered OK, which ends the run.
    whenLoginShown([](FrmAccess *login) { login->findChild<QPushButton *>("cmdOK")->click(); });
    QString firstPort;
    QTimer::singleShot(0, [&firstPort] {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, &firstPort] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->objectName() == QLatin1String("FrmMain") && w->isVisible()) {
                    if (auto *combo = w->findChild<QComboBox *>("COM_Combo"))
                        firstPort = combo->itemText(0);
                    poll->deleteLater();
                    w->close();
                    return;
                }
            }
        });
        poll->start(50);
    });
    // The first OK answers the port message, the second the exit question.
    prompt.script({rdx::UserPrompt::Answer::Ok, rdx::UserPrompt::Answer::Ok});
    QTimer hang; // ends the run only if the exit never comes
    hang.setSingleShot(true);
    connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    hang.start(60000);
    rdx::ShellOptions options;
    options.dataDir = m_dir->path();
    options.port = QStringLiteral("/nonexistent/tty-rdx");
    options.lang = QStringLiteral("en");
    QCOMPARE(rdx::runApplication(options, prompt), 0);
    qApp->removeEventFilter(&watcher);
    QVERIFY(watcher.mainShown);
    // The main window carries the icon the program ships, in each of its sizes.
    QCOMPARE(watcher.mainIconSizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    QVERIFY(!qApp->windowIcon().pixmap(256).isNull());
    QVERIFY(!prompt.records.isEmpty());
    QCOMPARE(prompt.records.last().text, QStringLiteral("Do you make sure to exit?"));
    QVERIFY(QFile::exists(PasswordStore(m_dir->path()).path()));
    // The missing --port device keeps COM1, shown as unavailable; selecting
    // it at load says it cannot be opened instead of opening another port.
    QCOMPARE(firstPort, QStringLiteral("COM1 (tty-rdx) - unavailable"));
    QCOMPARE(prompt.records.first().text, QStringLiteral("The Com1 can't open! Please select other one!"));
}

void TestLogin::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("simulate");
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("setMaster");

    QTest::newRow("nothing") << QStringList{} << true << "" << false << ""
                             << "" << 0;
    QTest::newRow("--port") << QStringList{"--port", "/dev/ttyUSB0"} << true << "/dev/ttyUSB0" << false << ""
                            << "" << 0;
    QTest::newRow("--simulate --lang en") << QStringList{"--simulate", "--lang", "en"} << true << "" << true << ""
                                          << "en" << 0;
    QTest::newRow("--data-dir --lang ZH")
        << QStringList{"--data-dir", "/srv/rdx", "--lang", "ZH"} << true << "" << false << "/srv/rdx"
        << "zh" << 0;
    QTest::newRow("--set-master 2") << QStringList{"--set-master", "2"} << true << "" << false << ""
                                    << "" << 2;
    QTest::newRow("--lang fr") << QStringList{"--lang", "fr"} << false << "" << false << ""
                               << "fr" << 0;
    QTest::newRow("--set-master 3") << QStringList{"--set-master", "3"} << false << "" << false << ""
                                    << "" << 0;
    QTest::newRow("--port with --simulate")
        << QStringList{"--simulate", "--port", "/dev/ttyS0"} << false << "/dev/ttyS0" << true << ""
        << "" << 0;
    QTest::newRow("--port tcp://, canonical")
        << QStringList{"--port", "TCP://gw:00502"} << true << "tcp://gw:502" << false << ""
        << "" << 0;
    QTest::newRow("--port tcp:// without port")
        << QStringList{"--port", "tcp://gw"} << false << "tcp://gw" << false << ""
        << "" << 0;
    QTest::newRow("--port udp://") << QStringList{"--port", "udp://gw:502"} << false << "udp://gw:502" << false << ""
                                   << "" << 0;
    QTest::newRow("stray argument") << QStringList{"/dev/ttyS0"} << false << "" << false << ""
                                    << "" << 0;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << false << "" << false << ""
                                    << "" << 0;
}

void TestLogin::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(bool, ok);
    QFETCH(QString, port);
    QFETCH(bool, simulate);
    QFETCH(QString, dataDir);
    QFETCH(QString, lang);
    QFETCH(int, setMaster);

    const rdx::ShellOptions o = rdx::parseCommandLine(QStringList{"rdx450"} + args);
    QCOMPARE(o.ok, ok);
    QCOMPARE(o.error.isEmpty(), ok);
    QCOMPARE(o.port, port);
    QCOMPARE(o.simulate, simulate);
    QCOMPARE(o.dataDir, dataDir);
    QCOMPARE(o.lang, lang);
    QCOMPARE(o.setMaster, setMaster);
}

void TestLogin::netAllowanceOption_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("ms");
    QTest::newRow("default") << QStringList{} << true << 200;
    QTest::newRow("given") << QStringList{"--net-allowance", "750"} << true << 750;
    QTest::newRow("none") << QStringList{"--net-allowance", "0"} << true << 0;
    QTest::newRow("negative") << QStringList{"--net-allowance", "-1"} << false << 200;
    QTest::newRow("too long") << QStringList{"--net-allowance", "60001"} << false << 200;
    QTest::newRow("not a number") << QStringList{"--net-allowance", "2s"} << false << 200;
}

void TestLogin::netAllowanceOption()
{
    QFETCH(QStringList, args);
    QFETCH(bool, ok);
    QFETCH(int, ms);
    const rdx::ShellOptions o = rdx::parseCommandLine(QStringList{"rdx450"} + args);
    QCOMPARE(o.ok, ok);
    QCOMPARE(o.netAllowanceMs, ms);
    if (!ok)
        QVERIFY2(o.error.contains(QStringLiteral("--net-allowance")), qPrintable(o.error));
}

void TestLogin::portOptionIsCom1()
{
    // The --port device is COM1, taken whole (by-path names hold ':'); the
    // machine's other devices follow once. Only the --port device is named.
    const rdx::PortMap machine(QStringList{"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyS1"});
    QCOMPARE(
        rdx::portDevices("/dev/ttyUSB0", machine).devices(), QStringList({"/dev/ttyUSB0", "/dev/ttyS0", "/dev/ttyS1"}));
    const QString byPath = QStringLiteral("/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0");
    const rdx::PortMap m = rdx::portDevices(byPath, machine);
    QCOMPARE(m.device(1), byPath);
    QCOMPARE(m.devices().size(), 4);
    QVERIFY(m.isNamed(1));
    QVERIFY(!m.isNamed(2));
    QCOMPARE(m.missingNamed(), QStringList{byPath});
    QCOMPARE(rdx::portDevices("", machine).devices(), machine.devices());
}

void TestLogin::dataFolderPrecedence()
{
    const QString option = m_dir->filePath("option");
    const QString env = m_dir->filePath("env");
    qputenv("RDX450_DATA_DIR", env.toUtf8());
    rdx::setDataFolderOverride(option);
    QCOMPARE(rdx::dataFolder(), option); // --data-dir first, created when missing
    QVERIFY(QFileInfo(option).isDir());
    rdx::setDataFolderOverride(QString());
    QCOMPARE(rdx::dataFolder(), env); // then the environment
    QVERIFY(QFileInfo(env).isDir());
    qunsetenv("RDX450_DATA_DIR");
    // Then the program's folder, as here, where it may be written.
    QCOMPARE(rdx::dataFolder(), QCoreApplication::applicationDirPath());
}

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
