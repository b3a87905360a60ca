// rdx450: the configuration and supervision tool.
//
// Reads the command line, installs the message boxes and runs the login and
// the main window (shell/app.cpp). --set-master changes a master password
// from the terminal instead.
#include "common/version.h"
#include "shell/app.h"
#include "shell/commandline.h"
#include "shell/datafolder.h"
#include "shell/messageboxprompt.h"
#include "shell/passwordstore.h"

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
    // One stream for both questions: a stream reads ahead, so a second one
    // would miss the line the first already took from a pipe.
    static QTextStream in(stdin);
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
    QApplication::setApplicationVersion(QStringLiteral(RDX450_VERSION));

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
    return rdx::runApplication(options, messageBoxes);
}
