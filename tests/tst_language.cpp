// Captions of every shell window in both languages, with the compiled Chinese
// translation loaded: each row is one quoted pair, compared exactly.
#include "shell/frmaccess.h"
#include "shell/frmmain.h"
#include "shell/frmpassword.h"
#include "shell/language.h"
#include "shell/passwordstore.h"
#include "support/scriptedprompt.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QHash>
#include <memory>

namespace {

// The windows of one language, built once with that language in effect.
struct Windows {
    QTemporaryDir dir;
    std::unique_ptr<rdx::PasswordStore> store;
    std::unique_ptr<rdx::FrmAccess> login;
    std::unique_ptr<rdx::FrmPassword> password;
    std::unique_ptr<rdx::FrmMain> main;
    QString exitTitle, exitText;
};

const struct {
    const char *where, *english, *chinese;
} kRows[] = {
    {"FrmAccess:", "Security Access", "登录"},
    {"FrmAccess:Frame1", "Language", "语言"},
    {"FrmAccess:Label1", "Enter password:", "输入口令："},
    {"FrmAccess:cmdOK", "&OK", "确定(&O)"},
    {"FrmAccess:cmdCancel", "&EXIT", "退出(&E)"},
    {"FrmPassword:", "Change Password", "修改密码"},
    {"FrmPassword:cmdOK", "OK", "确定"},
    {"FrmPassword:cmdCancel", "Cancer", "取消"},
    {"FrmMain:", "RDX450 V1.0.0.1", "RDX450 V1.0.0.1"},
    {"FrmMain:SSTab1#0", "Config Manager", "配置管理"},
    {"FrmMain:SSTab1#1", "Edit Config", "编辑配置"},
    {"FrmMain:SSTab1#2", "Remote supervision", "远程监控"},
    {"FrmMain:SSTab1#3", "Setup", "安装"},
    {"FrmMain:SSTab1#4", "Adjust", "校准"},
    {"FrmMain:SSTab9#0", "Mimic display", "模拟显示屏"},
    {"FrmMain:SSTab9#1", "State display", "状态显示"},
    {"FrmMain:Read_Command", "Read from controller", "读取配置"},
    {"FrmMain:Write_Command", "Write to controller", "写入配置"},
    {"FrmMain:Save_Command", "Save to disk", "保存配置"},
    {"FrmMain:Load_Command", "Load from disk", "载入配置"},
    {"FrmMain:FileLoad_Caption", "File loaded", "载入文件"},
    {"FrmMain:Access_Label", "Superuser", "超级用户"},
    {"FrmMain:Frame2(81)", "Communications settings", "通信设置"},
    {"FrmMain:Frame2(82)", "Security settings", "安全设置"},
    {"FrmMain:Frame2(83)", "Change password", "修改密码"},
    {"FrmMain:Label66(9)", "COM port", "COM 端口"},
    {"FrmMain:Label66(0)", "Baud rate :", "波特率"},
    {"FrmMain:Label66(1)", "Data Bit :", "数据位"},
    {"FrmMain:Label66(2)", "Parity bit :", "奇偶校验位"},
    {"FrmMain:Label66(3)", "Stop bit :", "停止位"},
    {"FrmMain:OperatorPass_Command", "Operator", "操作员"},
    {"FrmMain:TechnicianPass_Command", "Technician", "技术员"},
    {"FrmMain:EngineerPass_Command", "Engineer", "工程师"},
    {"FrmMain:Frame8(1)", "Gens Volt", "发电电压"},
    {"FrmMain:Label5", "Com State:", "通讯状态："},
    {"exit:title", "Warning", "警  告"},
    {"exit:text", "Do you make sure to exit?", "你确信退出吗？"},
};

// Builds the windows of one language and reads every caption of the table.
QHash<QString, QString> captionsIn(bool chinese);

std::unique_ptr<Windows> buildWindows(bool chinese)
{
    std::unique_ptr<Windows> slot;
    {
        const rdx::Language lang = chinese ? rdx::Language::Chinese : rdx::Language::English;
        slot = std::make_unique<Windows>();
        slot->store = std::make_unique<rdx::PasswordStore>(slot->dir.path());
        slot->login = std::make_unique<rdx::FrmAccess>(*slot->store, lang);
        if (!chinese != !rdx::isChinese())
            qFatal("the login did not set the language");
        slot->password = std::make_unique<rdx::FrmPassword>();
        slot->main = std::make_unique<rdx::FrmMain>(
            rdx::FrmMain::Options{rdx::PortMap(QStringList{"/nonexistent/tty-rdx"}), slot->dir.path(), 5});
        slot->main->load();
        rdx::test::ScriptedPrompt prompt; // answers Cancel: the window stays
        slot->main->close();
        if (!prompt.records.isEmpty()) {
            slot->exitTitle = prompt.records[0].title;
            slot->exitText = prompt.records[0].text;
        }
    }
    return slot;
}

// "window:object" or "window:object#tab": the caption of that control.
QString captionOf(Windows &w, const QString &where)
{
    const QString windowName = where.section(':', 0, 0);
    QString object = where.section(':', 1);
    QWidget *window = windowName == "FrmAccess" ? static_cast<QWidget *>(w.login.get())
        : windowName == "FrmPassword"           ? static_cast<QWidget *>(w.password.get())
                                                : static_cast<QWidget *>(w.main.get());
    if (windowName == "exit")
        return object == "title" ? w.exitTitle : w.exitText;
    if (object.isEmpty())
        return window->windowTitle();
    int tab = -1;
    if (object.contains('#')) {
        tab = object.section('#', 1).toInt();
        object = object.section('#', 0, 0);
    }
    QWidget *widget = window->findChild<QWidget *>(object);
    if (!widget)
        return QStringLiteral("<no %1>").arg(object);
    if (auto *t = qobject_cast<QTabWidget *>(widget))
        return t->tabText(tab);
    if (auto *g = qobject_cast<QGroupBox *>(widget))
        return g->title();
    if (auto *b = qobject_cast<QAbstractButton *>(widget))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(widget))
        return l->text();
    return QStringLiteral("<unknown kind>");
}

QHash<QString, QString> captionsIn(bool chinese)
{
    // Read at once: the windows would follow a later language switch.
    std::unique_ptr<Windows> w = buildWindows(chinese);
    QHash<QString, QString> out;
    for (const auto &r : kRows)
        out.insert(QString::fromUtf8(r.where), captionOf(*w, QString::fromUtf8(r.where)));
    return out;
}

QHash<QString, QString> g_english, g_chinese;

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void chineseTranslationLoads();
    void captions_data();
    void captions();
};

void TestLanguage::chineseTranslationLoads()
{
    QVERIFY(rdx::setLanguage(rdx::Language::Chinese));
    QCOMPARE(rdx::languageFlag(), QStringLiteral("Chinese"));
    g_english = captionsIn(false);
    g_chinese = captionsIn(true);
}

void TestLanguage::captions_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");

    for (const auto &r : kRows)
        QTest::newRow(r.where) << QString::fromUtf8(r.where) << QString::fromUtf8(r.english)
                               << QString::fromUtf8(r.chinese);
}

void TestLanguage::captions()
{
    QFETCH(QString, where);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    QCOMPARE(g_english.value(where), english);
    QCOMPARE(g_chinese.value(where), chinese);
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
