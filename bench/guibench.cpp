// The GUI's start and login, measured in-process through an event filter on
// rdx450's own start-up code (rdx::runProgram), never through hooks in the
// product. Run without arguments it is the runner: it starts itself as a
// child for each measurement (fresh process, median of several runs) and
// prints the rows.
//
//   --child-start DATADIR       prints "mapped <ms since fork>" when the
//                               login window is on the screen (mapped, its
//                               first frame drawn: bench/windowdrawn.h), and
//                               ends
//   --child-login DATADIR PASS  types PASS into the login window and presses
//                               OK; prints "usable <ms> gap <ms>": from the
//                               click to the main window exposed with its
//                               posted events handled, and the longest time
//                               between two repaints of the login window
//                               while the check ran (it is asked to repaint
//                               every 5 ms)
#include "bench/benchrun.h"
#include "bench/windowdrawn.h"
#include "shell/app.h"
#include "shell/core/passwordstore.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace rdx::bench;

namespace {

enum class Mode { Start, Login };
Mode g_mode = Mode::Start;
QString g_password;

void report(const QString &line)
{
    QTextStream(stdout) << line << '\n';
    std::fflush(stdout);
    _exit(0); // the figure is taken: nothing after it is measured
}

QWidget *widgetOf(QObject *window, const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->windowHandle() == window)
            return w;
    return nullptr;
}

class Watch : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Expose:
            if (auto *window = qobject_cast<QWindow *>(o); window && window->isExposed())
                exposed(window);
            break;
        case QEvent::Paint:
            if (m_checking && o == m_login) {
                const qint64 now = monotonicNs();
                m_longestGap = std::max(m_longestGap, now - m_lastPaint);
                m_lastPaint = now;
            }
            break;
        case QEvent::Hide:
            if (m_checking && o == m_login) {
                m_checking = false;
                m_longestGap = std::max(m_longestGap, monotonicNs() - m_lastPaint);
                m_repaint.stop();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void exposed(QWindow *window)
    {
        if (!m_login && (m_login = widgetOf(window, "FrmAccess"))) {
            QTimer::singleShot(0, m_login, [this] { submit(); });
        } else if (m_clicked && widgetOf(window, "FrmMain")) {
            // Usable: shown, and what its showing posted has been handled.
            QTimer::singleShot(0, [this] {
                report(QStringLiteral("usable %1 gap %2")
                           .arg(double(monotonicNs() - m_clicked) / 1e6)
                           .arg(double(m_longestGap) / 1e6));
            });
        }
    }

    void submit()
    {
        m_login->findChild<QLineEdit *>(QStringLiteral("txtPassword"))->setText(g_password);
        QObject::connect(&m_repaint, &QTimer::timeout, m_login, [this] { m_login->update(); });
        m_repaint.start(5);
        m_checking = true;
        m_clicked = m_lastPaint = monotonicNs();
        m_login->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    }

    QWidget *m_login = nullptr;
    QTimer m_repaint;
    bool m_checking = false;
    qint64 m_clicked = 0;
    qint64 m_lastPaint = 0;
    qint64 m_longestGap = 0;
};

// Installed on the program's QApplication as it is made (--help, --version
// and --set-master make a QCoreApplication first, which is passed over). The
// start is taken as the bare dialog's is (bench/minimalwidgets.cpp).
void installWatch()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    if (g_mode == Mode::Start)
        qApp->installEventFilter(new DrawnWatch([](QWindow *window) { return widgetOf(window, "FrmAccess"); },
            [](QWindow *) { report(QStringLiteral("mapped %1").arg(msSinceLaunch())); }));
    else
        qApp->installEventFilter(new Watch);
}
Q_COREAPP_STARTUP_FUNCTION(installWatch)

int child(int argc, char **argv)
{
    g_mode = QByteArray(argv[1]) == "--child-start" ? Mode::Start : Mode::Login;
    if (g_mode == Mode::Login)
        g_password = QString::fromUtf8(argv[3]);
    // The start as a user makes it (the machine's ports, the default
    // language). The login runs on the simulated module: the main window
    // opens its port at once and shows no message about a missing one.
    QByteArray program = argv[0], dataDirOption = "--data-dir", lang = "--lang", en = "en", simulate = "--simulate";
    char *args[] = {program.data(), dataDirOption.data(), argv[2], lang.data(), en.data(), simulate.data(), nullptr};
    const int count = g_mode == Mode::Start ? 3 : 6;
    int argCount = count;
    const int rc = rdx::runProgram(argCount, args);
    QTextStream(stdout) << "ended " << rc << " before the figure was taken\n";
    Q_UNUSED(argc);
    return 1;
}

double figure(const QByteArray &out, const char *key)
{
    const QList<QByteArray> words = out.simplified().split(' ');
    const qsizetype i = words.indexOf(key);
    return i >= 0 && i + 1 < words.size() ? words.at(i + 1).toDouble() : -1;
}

struct LoginFigures {
    double usableMs;
    double gapMs;
};

LoginFigures measureLogin(const QString &self, const QString &dir, const QString &password, int runs)
{
    std::vector<double> usable, gaps;
    for (int i = 0; i < runs; ++i) {
        const ProcessRun r = runProcess(self, {"--child-login", dir, password});
        const double u = figure(r.out, "usable"), g = figure(r.out, "gap");
        if (u < 0 || g < 0) {
            progress(QStringLiteral("guibench: login run failed: %1").arg(QString::fromLocal8Bit(r.out)));
            return {-1, -1};
        }
        usable.push_back(u);
        gaps.push_back(g);
    }
    return {median(usable), median(gaps)};
}

int runner(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb"));
    QTemporaryDir fresh, configured;
    if (!fresh.isValid() || !configured.isValid())
        return 1;
    progress(QStringLiteral("guibench: platform %1; hashing three passwords").arg(platform));
    // An installation whose three passwords are set at the cost the program
    // writes: a master password is compared with all three before its own.
    const rdx::PasswordStore store(configured.path());
    for (int role = 1; role <= 3; ++role)
        if (!store.changePassword(role, QStringLiteral("password-%1").arg(role)).ok())
            return 1;

    const int runs = 25; // a start is short: many runs keep the medians steady on a busy machine
    std::vector<double> start, reference;
    runProcess(self, {"--child-start", fresh.path()}); // fills the page cache
    runProcess(QStringLiteral(RDX_BENCH_MINIMALWIDGETS), {});
    for (int i = 0; i < runs; ++i) {
        const double s = figure(runProcess(self, {"--child-start", fresh.path()}).out, "mapped");
        const double m = figure(runProcess(QStringLiteral(RDX_BENCH_MINIMALWIDGETS), {}).out, "mapped");
        if (s < 0 || m < 0) {
            progress(QStringLiteral("guibench: a start run failed"));
            return 1;
        }
        start.push_back(s);
        reference.push_back(m);
    }
    const double s = median(start), m = median(reference);
    printRow(QStringLiteral("GUI start to login window mapped and drawn / minimal Widgets dialog (%1)").arg(platform),
        ms(s), ms(m) + QStringLiteral(" minimal"), s / m, QStringLiteral("<= 1.2"), s / m <= 1.2);

    const int loginRuns = 5;
    const LoginFigures empty = measureLogin(self, fresh.path(), QString(), loginRuns);
    const LoginFigures master = measureLogin(self, configured.path(), QStringLiteral("RDXADM"), loginRuns);
    if (empty.usableMs < 0 || master.usableMs < 0)
        return 1;
    printRow(QStringLiteral("login to main window usable: empty password"), ms(empty.usableMs), QStringLiteral("-"), -1,
        QStringLiteral("<= 500 ms"), empty.usableMs <= 500);
    printRow(QStringLiteral("login to main window usable: master password 2, three passwords set"), ms(master.usableMs),
        QStringLiteral("-"), -1, QStringLiteral("<= 500 ms"), master.usableMs <= 500);
    // The same login while every core is kept busy by another program's
    // work (spinning threads of this runner): a field laptop is rarely idle.
    LoginFigures loaded{-1, -1};
    {
        std::atomic<bool> stop{false};
        std::vector<std::thread> load;
        for (int i = 0; i < std::max(1, QThread::idealThreadCount()); ++i)
            load.emplace_back([&stop] {
                volatile quint64 n = 0;
                while (!stop.load(std::memory_order_relaxed))
                    n = n + 1;
            });
        loaded = measureLogin(self, configured.path(), QStringLiteral("RDXADM"), loginRuns);
        stop = true;
        for (std::thread &t : load)
            t.join();
    }
    if (loaded.usableMs < 0)
        return 1;
    printRow(QStringLiteral("login to main window usable: master password 2, three passwords set, every core busy"),
        ms(loaded.usableMs), QStringLiteral("-"), -1, QStringLiteral("<= 1000 ms"), loaded.usableMs <= 1000);
    const double gap = std::max(empty.gapMs, master.gapMs);
    printRow(QStringLiteral("login window: longest time between repaints during a check (repaint asked every 5 ms)"),
        ms(gap), QStringLiteral("-"), -1, QStringLiteral("<= 100 ms"), gap <= 100);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    msSinceLaunch();
    if (argc >= 3 && (QByteArray(argv[1]) == "--child-start" || (argc >= 4 && QByteArray(argv[1]) == "--child-login")))
        return child(argc, argv);
    return runner(argc, argv);
}
