// rdx450: the configuration and supervision tool.
//
// Start-up: parse the command line, choose the data folder and the ports,
// show the login window; a matching password opens the main window, whose
// loading sequence prepares everything. "&EXIT" on the login window ends the
// program without the main window.
#include "link/serialports.h"
#include "shell/accesslevel.h"
#include "shell/commandline.h"
#include "shell/datafolder.h"
#include "shell/frmaccess.h"
#include "shell/frmmain.h"
#include "shell/language.h"
#include "shell/messageboxprompt.h"
#include "shell/passwordstore.h"
#include "sim/modulesimulator.h"

#include <QApplication>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

// One line from the terminal without echo (when stdin is a terminal).
QString readSecretLine(const char *promptText)
{
    std::fputs(promptText, stderr);
    std::fflush(stderr);
    termios old {};
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty) {
        termios quiet = old;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    QTextStream in(stdin);
    const QString line = in.readLine();
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
        std::fputs("\n", stderr);
    }
    return line;
}

int setMasterPassword(int which)
{
    const QString first = readSecretLine("New master password (empty restores the built-in one): ");
    const QString again = readSecretLine("Again: ");
    if (first != again) {
        std::fputs("rdx450: the two entries differ; nothing changed\n", stderr);
        return 1;
    }
    if (first.size() > rdx::PasswordStore::MaxPasswordLength) {
        std::fputs("rdx450: at most 16 characters can be typed at login; nothing changed\n", stderr);
        return 1;
    }
    const rdx::PasswordStore store(rdx::dataFolder());
    if (!store.setMasterPassword(which, first)) {
        std::fprintf(stderr, "rdx450: cannot write %s\n", qPrintable(store.mastersPath()));
        return 1;
    }
    std::fprintf(stderr, "rdx450: master password %d stored in %s\n", which, qPrintable(store.mastersPath()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rdx450"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.1"));

    const rdx::ShellOptions options = rdx::parseCommandLine(QApplication::arguments());
    if (!options.ok) {
        std::fprintf(stderr, "rdx450: %s\n", qPrintable(options.error));
        return 2;
    }
    if (!options.dataDir.isEmpty())
        rdx::setDataFolderOverride(options.dataDir);
    if (options.setMaster)
        return setMasterPassword(options.setMaster);

    rdx::MessageBoxPrompt messageBoxes;
    rdx::setPrompt(&messageBoxes);

    // The module simulator lives for the whole run, in this thread; the
    // link's waits dispatch its answers.
    rdx::ModuleSimulator simulator;
    rdx::PortMap ports;
    if (options.simulate) {
        QString error;
        if (!simulator.start(&error)) {
            std::fprintf(stderr, "rdx450: cannot start the module simulator: %s\n", qPrintable(error));
            return 1;
        }
        ports = rdx::PortMap(QStringList{simulator.devicePath()});
    } else {
        ports = rdx::PortMap(rdx::portDevices(options.port, rdx::PortMap::system().devices()));
    }

    const QString folder = rdx::dataFolder();
    const rdx::PasswordStore store(folder);
    const rdx::Language initial = options.lang == QLatin1String("en") ? rdx::Language::English : rdx::Language::Chinese;
    int level = 0;
    {
        rdx::FrmAccess login(store, initial);
        if (login.exec() != QDialog::Accepted)
            return 0; // "&EXIT": no main window
        level = login.level();
    }
    rdx::setAccessLevel(level);

    rdx::FrmMain main(rdx::FrmMain::Options{ports, folder, level});
    main.load();
    main.show();
    return app.exec();
}
