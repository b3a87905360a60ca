// Captions and messages of every window of the program in both languages,
// with the compiled Chinese translation loaded: each row is one quoted pair,
// compared exactly. The windows are built as the program builds them; the
// messages are provoked through the program's own flows where a flow can
// reach them without a module, otherwise looked up in their context.
#include "config/configmodel.h"
#include "config/transfers.h"
#include "config/ui/deliverdialog.h"
#include "config/ui/reminder.h"
#include "curves/curvemodes.h"
#include "curves/ui/opcurve.h"
#include "curves/ui/temfuelcurve.h"
#include "shell/core/language.h"
#include "shell/core/passwordstore.h"
#include "shell/filedialoglocale.h"
#include "shell/frmaccess.h"
#include "shell/frmmain.h"
#include "shell/frmpassword.h"
#include "support/scriptedprompt.h"
#include "support/testsettings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <memory>

namespace {

// The windows of one language, built once with that language in effect, and
// the messages the flows showed (title and text by flow).
struct Windows {
    // Holds the password store, the main window's directory and the deliberately wrong
    // configuration file. QTemporaryDir removes it when the Windows object is destroyed, so each
    // language gets fresh files.
    QTemporaryDir dir;
    // Built inside dir so the flows never touch real passwords. It is declared before login, so
    // the language rules destroy it after the login window that received a reference to it.
    std::unique_ptr<rdx::PasswordStore> store;
    std::unique_ptr<rdx::FrmAccess> login;
    std::unique_ptr<rdx::FrmPassword> password;
    std::unique_ptr<rdx::FrmMain> main;
    std::unique_ptr<rdx::DeliverDialog> deliver;
    std::unique_ptr<rdx::Reminder> reminder;
    std::unique_ptr<rdx::OPCurve> opCurve;
    std::unique_ptr<rdx::TemFuelCurve> temCurve;
    std::unique_ptr<rdx::TemFuelCurve> fuelCurve;
    // Keyed by flow name: "login", "newPassword", "exit", "port", "read", "write" and "load".
    // captionOf reads it for the "msg:" rows.
    QHash<QString, rdx::test::PromptRecord> messages;
    rdx::test::ScriptedPrompt prompt; // OK where there is only OK, Cancel otherwise
};

// Each row holds a key, the exact English text and the exact Chinese text. The key's forms are
// described above captionOf. The key also serves as the QtTest row name and as the key of the
// caption hashes.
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
    {"tr:AccessLevel|operator", "operator", "操作员"},
    {"tr:AccessLevel|Technician", "Technician", "技术员"},
    {"tr:AccessLevel|Engineer", "Engineer", "工程师"},
    {"FrmMain:Frame2(81)", "Communications settings", "通信设置"},
    {"FrmMain:Frame2(82)", "Security settings", "安全设置"},
    {"FrmMain:Frame2(83)", "Change password", "修改密码"},
    {"FrmMain:Label66(9)", "COM port", "COM 端口"},
    {"FrmMain:Label66(0)", "Baud rate :", "波特率"},
    {"FrmMain:Label66(1)", "Data Bit :", "数据位"},
    {"FrmMain:Label66(2)", "Parity bit :", "奇偶校验位"},
    {"FrmMain:Label66(3)", "Stop bit :", "停止位"},
    {"FrmMain:Label66(4)", "9600", "9600"},
    {"FrmMain:Label66(5)", "8", "8"},
    {"FrmMain:Label66(7)", "2", "2"},
    {"FrmMain:OperatorPass_Command", "Operator", "操作员"},
    {"FrmMain:TechnicianPass_Command", "Technician", "技术员"},
    {"FrmMain:EngineerPass_Command", "Engineer", "工程师"},
    {"FrmMain:Frame8(1)", "Gens Volt", "发电电压"},
    {"FrmMain:Label5", "Com State:", "通讯状态："},
    {"FrmPassword:txtPassword@", "Enter new password:", "输入新密码"},
    {"FrmPassword:txtPassword_Re@", "Re-Enter new password:", "再次输入新密码"},
    {"msg:login:title", "Error", "Error"},
    {"msg:login:text", "Password error! Please try again!", "口令错误！ 请重试！"},
    {"msg:newPassword:title", "Warning", "警告"},
    {"msg:newPassword:text", "New passwords error, Please try again!", "新密码输入不一致, 请重新输入"},
    {"msg:exit:title", "Warning", "警  告"},
    {"msg:exit:text", "Do you make sure to exit?", "你确信退出吗？"},
    // The editor page: its inner tabs, some captions, some list entries.
    {"FrmMain:SSTab2#0", "Module", "模块"},
    {"FrmMain:SSTab2#1", "Misc", "杂项"},
    {"FrmMain:SSTab2#2", "Inputs/Outputs", "输入/输出"},
    {"FrmMain:SSTab2#3", "Timers", "定时器"},
    {"FrmMain:SSTab2#4", "Threshold", "阈值"},
    {"FrmMain:SSTab2#5", "Engine  Run", "发电机运行"},
    {"FrmMain:SSTab2#6", "Maintenance", "维护"},
    {"FrmMain:SSTab2#7", "Speed Control", "速度控制"},
    {"FrmMain:SSTab3#0", "Analogue inputs", "模拟量输入"},
    {"FrmMain:SSTab3#1", "Digital inputs", "开关量输入"},
    {"FrmMain:SSTab3#2", "Digital outputs", "开关量输出"},
    {"FrmMain:SSTab6#0", "Start Timers", "开机定时器"},
    {"FrmMain:SSTab6#1", "Load/Stopping Timers", "带载/停机定时器"},
    {"FrmMain:SSTab4#0", "Threshold 1", "阈值1"},
    {"FrmMain:SSTab4#1", "Threshold 2", "阈值2"},
    {"FrmMain:Option1", "Stop mode", "停机模式"},
    {"FrmMain:Check1", "Inhibit WTH STOP", "水温高禁止停机"},
    {"FrmMain:hide_Check(1)", "Magnetic pickup", "磁电传感器"},
    {"FrmMain:Start_Timer_Label(2)", "Start Delay", "开机延时"},
    {"FrmMain:RelayOutputs_Frame", "Relay outputs", "模块继电器输出"},
    {"FrmMain:Module_Option(0)", "Auto Start Module", "RDX450"},
    {"FrmMain:Module_Option(1)", "AMF Module", "RDX450"},
    {"FrmMain:Edit_Misc_ACsys_Combo#2", "Single phase,2 wire", "单相2线"},
    {"FrmMain:CmbModuleLanguage#1", "Chinese", "简体中文"},
    {"FrmMain:Edit_TemIn_Combo#1", "User defined resistive type", "自定义电阻型"},
    {"FrmMain:Edit_TemIn_Combo#6", "DATCON", "DATCON"},
    {"FrmMain:Edit_OilIn_Combo#6", "DATCON", "DATCON(10Bar电阻型)"},
    {"FrmMain:Edit_BA1In_Combo#0", "Not used", "不使用"},
    {"FrmMain:Edit_Aux1_Combo(0)#2", "Oil Pressure Sensor", "压力传感器"},
    {"FrmMain:Combo2(0)#0", "Indication", "指示"},
    {"FrmMain:Combo1(0)#1", "Open to activate", "断开有效"},
    {"FrmMain:Edit_DIn_Combo(0)#7", "Reserved", "保留"},
    {"FrmMain:Edit_DIn_Combo(2)#7", "Mains breaker open", "市电合闸状态输入"},
    {"FrmMain:Edit_Out_Combo(0)#0", "Not used", "未使用"},
    {"FrmMain:Edit_Out_Combo(0)#13", "In auto mode", "系统在自动模式"},
    {"FrmMain:Combo3#0", "Not used", "无效"},
    {"FrmMain:FileLoad_Label", "Default", "默认"},
    // Configuration transfers and files.
    {"DeliverDialog:", "File transfer progress", "文件传送进程"},
    {"DeliverDialog:Frame1", "Write progress", "写入进程"},
    {"DeliverDialog:Label2", "Have already completed", "已经完成"},
    {"DeliverDialog:CancelButton", "Cancel", "取消"},
    {"Reminder:", "HINT", "提示"},
    {"Reminder:Label110", "Write the config successfully!", "写入完成"},
    {"msg:read:title", "Read the config error", "读配置错误"},
    {"msg:read:text", "Communication failure!", "    通讯失败！             \r\n"},
    {"msg:write:title", "Error", "错误"},
    {"msg:write:text", "The COM can't open!", "COM口打开错误！       "},
    {"msg:load:title", "Error", "错误"},
    {"msg:load:text", "Load in the mistake doCument!      ", "载入错误的文件！        "},
    {"tr:rdx::ConfigTransfers|Complete", "Complete", "完成"},
    {"tr:rdx::ConfigTransfers|Read the config successfully!", "Read the config successfully!",
        "     读配置完成！     \r\n"},
    {"tr:ConfigModel|Module current config", "Module current config", "模块当前配置"},
    // The controller link.
    {"msg:port:title", "Warning", "通讯口设置错误"},
    {"msg:port:text", "The Com1 can't open! Please select other one!", "Com1口打开错误！请重新设置！"},
    {"tr:rdx::ControllerLink|Write error", "Write error", "写入错误"},
    {"tr:rdx::ControllerLink|Communication failure!", "Communication failure!", "通讯失败！"},
    // Qt's own standard buttons, as the message boxes show them.
    {"tr:QPlatformTheme|OK", "OK", "确定"},
    {"tr:QPlatformTheme|Cancel", "Cancel", "取消"},
    {"tr:QPlatformTheme|Retry", "Retry", "重试"},
    // The sender curve editors.
    {"OPCurve:", "Edit Custom Oil Pressure Sender", "油压传感器编辑"},
    {"OPCurve:Label2(1)", "Oil pressure sender curve", "油压传感器曲线"},
    {"OPCurve:Label2(2)", "Value under cursor", "当前选项数值"},
    {"OPCurve:OK_Command", "OK", "确定"},
    {"OPCurve:Cancel_Command", "Cancel", "取消"},
    {"TemFuelCurve:", "Edit Custom Temperature sender", "温度传感器编辑"},
    {"TemFuelCurve:Label2(1)", "Temperature sender curve", "温度传感器曲线"},
    {"TemFuelCurve:Label2(2)", "Value under cursor", "当前选项数值"},
    {"TemFuelCurve:Cancel_Command", "Cancel", "取消"},
    {"FuelCurve:", "Edit Custom Fuel Level sender", "燃油液位传感器编辑"},
    {"FuelCurve:Label2(1)", "Fuel level sender curve", "燃油液位传感器曲线"},
};

// The last message a flow showed.
rdx::test::PromptRecord messageOf(rdx::test::ScriptedPrompt &prompt, const std::function<void()> &flow)
{
    // Cleared first so a record left by an earlier flow cannot be returned for a flow that shows
    // nothing.
    prompt.records.clear();
    flow();
    // A flow that showed nothing yields a default-constructed record. Its row then fails on the
    // comparison instead of crashing.
    return prompt.records.isEmpty() ? rdx::test::PromptRecord{} : prompt.records.last();
}

// Builds every window of one language in a fixed order. The login window comes first because
// constructing it with lang is what switches the program's language. The flows then run against
// the scripted prompt, and the remaining windows are built while that language is in effect.
std::unique_ptr<Windows> buildWindows(bool chinese)
{
    const rdx::Language lang = chinese ? rdx::Language::Chinese : rdx::Language::English;
    auto w = std::make_unique<Windows>();
    w->store = std::make_unique<rdx::PasswordStore>(w->dir.path());
    w->login = std::make_unique<rdx::FrmAccess>(*w->store, lang);
    // Set before any flow, so every message goes to the scripted prompt as a record instead of a
    // real message box.
    w->login->setPrompt(&w->prompt);
    // Both sides are negated to plain bools and compared. qFatal ends the whole run, because every
    // caption read afterwards would be in the wrong language.
    if (!chinese != !rdx::isChinese())
        qFatal("the login did not set the language");
    w->messages.insert("login", messageOf(w->prompt, [&] {
        auto *field = w->login->findChild<QLineEdit *>("txtPassword");
        field->setText("wrong");
        // The click only starts the check. The record exists only after the wait below.
        w->login->cmdOK_Click();
        // The check runs on its own thread; the field comes back with the message.
        if (!QTest::qWaitFor([field] { return field->isEnabled(); }, 30000))
            qWarning("the password check did not end");
    }));
    w->password = std::make_unique<rdx::FrmPassword>();
    w->password->setPrompt(&w->prompt);
    // Two different entries provoke the mismatch message rather than a save.
    w->messages.insert("newPassword", messageOf(w->prompt, [&] {
        w->password->findChild<QLineEdit *>("txtPassword")->setText("one");
        w->password->findChild<QLineEdit *>("txtPassword_Re")->setText("two");
        w->password->cmdOK_Click();
    }));

    // No serial device: the read fails, the write cannot open the port. Only
    // the messages matter here, not the outcomes.
    w->main = std::make_unique<rdx::FrmMain>(
        rdx::FrmMain::Options{rdx::PortMap(QStringList{"/nonexistent/tty-rdx"}), w->dir.path(), 5, &w->prompt});
    // Run before the flows so the transfers and the model exist for them and for the curve
    // editors.
    w->main->load();
    // The main window must stay open, because the later flows and every "FrmMain:" caption use it.
    w->messages.insert("exit", messageOf(w->prompt, [&] { w->main->close(); })); // Cancel: the window stays
    // The results are cast to void on purpose: only the message each call shows is recorded, never
    // its return value.
    w->messages.insert("port", messageOf(w->prompt, [&] { static_cast<void>(w->main->link().selectPort("COM1")); }));
    w->messages.insert(
        "read", messageOf(w->prompt, [&] { static_cast<void>(w->main->transfers().readFromController()); }));
    w->messages.insert(
        "write", messageOf(w->prompt, [&] { static_cast<void>(w->main->transfers().writeToController(3)); }));
    // The file holds eight bytes and is not a configuration. The load flow is expected to answer
    // it with the "msg:load" message. A short write aborts the run, since the flow would then test
    // something else.
    const QString wrongFile = w->dir.filePath("wrong.Tqv");
    QFile f(wrongFile);
    if (!f.open(QIODevice::WriteOnly) || f.write("XYZ45000") != 8)
        qFatal("cannot write %s", qPrintable(wrongFile));
    f.close();
    w->messages.insert(
        "load", messageOf(w->prompt, [&] { static_cast<void>(w->main->transfers().loadFromFile(wrongFile)); }));

    // These two windows take part in no flow; only their captions are read.
    w->deliver = std::make_unique<rdx::DeliverDialog>();
    w->reminder = std::make_unique<rdx::Reminder>();
    // The mode is set just before each constructor. The TemFuelCurve and FuelCurve rows expect
    // different captions from two editors of the same class, and each follows the mode in effect
    // when it was built.
    rdx::OPCurve_Mode = 1;
    w->opCurve = std::make_unique<rdx::OPCurve>(w->main->model());
    rdx::TemFuelCurve_Mode = 1;
    w->temCurve = std::make_unique<rdx::TemFuelCurve>(w->main->model());
    rdx::TemFuelCurve_Mode = 2;
    w->fuelCurve = std::make_unique<rdx::TemFuelCurve>(w->main->model());
    return w;
}

// "window:object", "window:object#index" (a tab or a list entry),
// "window:field@" (the label of a field), "window:" (the caption),
// "msg:flow:title|text", or "tr:context|source" (a text no flow shows
// without a module).
QString captionOf(Windows &w, const QString &where)
{
    // section(':', 1) keeps everything after the first colon, further colons included. For
    // example, "tr:rdx::ConfigTransfers|Complete" gives window "tr" and object
    // "rdx::ConfigTransfers|Complete".
    const QString windowName = where.section(':', 0, 0);
    QString object = where.section(':', 1);
    if (windowName == "tr") {
        // The text is split at the first '|' only, so a context containing "::" stays whole.
        // Example: context "rdx::ConfigTransfers", source "Complete".
        const QByteArray context = object.section('|', 0, 0).toUtf8();
        const QByteArray source = object.section('|', 1).toUtf8();
        // This goes through the installed translators, so it gives the Chinese text only while the
        // Chinese translation is loaded. With no matching translation, the source text comes back
        // unchanged.
        return QCoreApplication::translate(context.constData(), source.constData());
    }
    if (windowName == "msg") {
        // For "login:title", the flow is "login". An unknown flow gives a default record.
        const rdx::test::PromptRecord r = w.messages.value(object.section(':', 0, 0));
        // Any part other than "title" selects the text.
        return object.section(':', 1) == "title" ? r.title : r.text;
    }
    // The names are those used in kRows. "TemFuelCurve" and "FuelCurve" are two instances of the
    // same class, told apart only by the mode they were built with.
    const QHash<QString, QWidget *> windows{
        {"FrmAccess", w.login.get()},
        {"FrmPassword", w.password.get()},
        {"FrmMain", w.main.get()},
        {"DeliverDialog", w.deliver.get()},
        {"Reminder", w.reminder.get()},
        {"OPCurve", w.opCurve.get()},
        {"TemFuelCurve", w.temCurve.get()},
        {"FuelCurve", w.fuelCurve.get()},
    };
    QWidget *window = windows.value(windowName);
    // Descriptive placeholders are returned instead of aborting, so a failed QCOMPARE shows what
    // was not found.
    if (!window)
        return QStringLiteral("<no window %1>").arg(windowName);
    if (object.isEmpty())
        return window->windowTitle();
    // For "txtPassword_Re@", the label whose buddy is named txtPassword_Re is used. If several
    // labels qualify, the first one findChildren returns wins.
    if (object.endsWith('@')) {
        object.chop(1);
        for (QLabel *l : window->findChildren<QLabel *>()) {
            if (l->buddy() && l->buddy()->objectName() == object)
                return l->text();
        }
        return QStringLiteral("<no label of %1>").arg(object);
    }
    // With no '#', index stays -1. tabText and itemText then return an empty string, so a tab or
    // list row written without an index fails visibly.
    int index = -1;
    if (object.contains('#')) {
        // "Edit_Out_Combo(0)#13" gives object "Edit_Out_Combo(0)" and index 13. A non-numeric
        // index would become 0.
        index = object.section('#', 1).toInt();
        object = object.section('#', 0, 0);
    }
    // The search is recursive through all descendants, and the first match by object name is
    // taken.
    QWidget *widget = window->findChild<QWidget *>(object);
    if (!widget)
        return QStringLiteral("<no %1>").arg(object);
    if (auto *t = qobject_cast<QTabWidget *>(widget))
        return t->tabText(index);
    if (auto *c = qobject_cast<QComboBox *>(widget))
        return c->itemText(index);
    if (auto *g = qobject_cast<QGroupBox *>(widget))
        return g->title();
    if (auto *b = qobject_cast<QAbstractButton *>(widget))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(widget))
        return l->text();
    return QStringLiteral("<unknown kind>");
}

// The windows are built, every row is read right away, and the windows are destroyed on return.
// This way a later switch to the other language cannot change the captions already read.
QHash<QString, QString> captionsIn(bool chinese)
{
    // Read at once: the windows would follow a later language switch.
    std::unique_ptr<Windows> w = buildWindows(chinese);
    QHash<QString, QString> out;
    for (const auto &r : kRows)
        out.insert(QString::fromUtf8(r.where), captionOf(*w, QString::fromUtf8(r.where)));
    return out;
}

// Filled once by chineseTranslationLoads and only read by the captions rows. QtTest runs private
// slots in declaration order, so the filling slot must stay declared before captions.
QHash<QString, QString> g_english, g_chinese;

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    // Called before any window or language switch, so the test does not depend on stored settings.
    void initTestCase() { rdx::test::useTemporarySettings(); }
    void chineseTranslationLoads();
    void captions_data();
    void captions();
    void qtDialogsFollowLanguage_data();
    void qtDialogsFollowLanguage();
};

void TestLanguage::chineseTranslationLoads()
{
    // If the translation cannot be loaded, every Chinese row would compare English text, so this
    // check fails early.
    QVERIFY(rdx::setLanguage(rdx::Language::Chinese));
    QCOMPARE(rdx::languageFlag(), QStringLiteral("Chinese"));
    // English is read first and Chinese second. Each call switches the language itself through the
    // login window it builds.
    g_english = captionsIn(false);
    g_chinese = captionsIn(true);
}

void TestLanguage::captions_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");

    // Each row is tagged with its key, so a failure names the window and object concerned.
    for (const auto &r : kRows)
        QTest::newRow(r.where) << QString::fromUtf8(r.where) << QString::fromUtf8(r.english)
                               << QString::fromUtf8(r.chinese);
}

void TestLanguage::captions()
{
    QFETCH(QString, where);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    // value() gives an empty string for a missing key, which fails against every expected text.
    QCOMPARE(g_english.value(where), english);
    QCOMPARE(g_chinese.value(where), chinese);
}

// Qt's own dialogs (the file chooser: its column titles, sizes and dates)
// speak the chosen language, and English again after English is chosen.
void TestLanguage::qtDialogsFollowLanguage_data()
{
    // The expected dates are each locale's short date-time format for the modification time set on
    // the file below.
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("nameColumn");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("folder");
    QTest::newRow("Chinese") << true << QStringLiteral("名称") << QStringLiteral("2024/3/9 14:05")
                             << QStringLiteral("文件夹");
    QTest::newRow("English") << false << QStringLiteral("Name") << QStringLiteral("3/9/24 2:05 PM")
                             << QStringLiteral("Folder");
}

void TestLanguage::qtDialogsFollowLanguage()
{
    QFETCH(bool, chinese);
    QFETCH(QString, nameColumn);
    QFETCH(QString, date);
    QFETCH(QString, folder);
    // Called on every row before the switch, so the dialog built afterwards uses the newly chosen
    // default locale.
    rdx::followDefaultLocaleInFileDialogs();
    rdx::setLanguage(chinese ? rdx::Language::Chinese : rdx::Language::English);
    QCOMPARE(QLocale().language(), chinese ? QLocale::Chinese : QLocale::English);

    QTemporaryDir dir;
    {
        // 2048 bytes so the size column can be compared with the current locale's own formatting
        // of that size.
        QFile f(dir.filePath("a.Tqv"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2048, 'x'));
    }
    {
        // The file is reopened after the first handle was closed at the end of the scope above.
        // This keeps the writing from updating the modification time after it has been set.
        QFile f(dir.filePath("a.Tqv"));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime(QDate(2024, 3, 9), QTime(14, 5)), QFileDevice::FileModificationTime));
    }
    // Only *.Tqv files are listed. The non-native dialog is what provides the child view named
    // "treeView" and its model columns: 0 name, 1 size, 2 type, 3 date.
    QFileDialog dialog(nullptr, QString(), dir.path(), QStringLiteral("*.Tqv"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(view);
    QAbstractItemModel *m = view->model();
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), nameColumn);
    const QModelIndex root = view->rootIndex();
    // The directory is listed asynchronously, so QTRY_COMPARE polls until the row appears or its
    // default time runs out.
    QTRY_COMPARE(m->rowCount(root), 1);
    QCOMPARE(m->index(0, 1, root).data().toString(), QLocale().formattedDataSize(2048));
    QCOMPARE(m->index(0, 3, root).data().toString(), date);
    // The new directory makes a second row, which exercises the type text the model gives to
    // folders.
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    QTRY_COMPARE(m->rowCount(root), 2);
    // The order of the two rows is not assumed; the row named "sub" is looked up.
    for (int row = 0; row < 2; ++row)
        if (m->index(row, 0, root).data().toString() == QLatin1String("sub"))
            QCOMPARE(m->index(row, 2, root).data().toString(), folder);
    // The date column is as wide as its text.
    QVERIFY(view->header()->sectionSize(3) >= view->fontMetrics().horizontalAdvance(date));
    dialog.close();
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
