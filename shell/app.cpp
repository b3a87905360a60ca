#include "shell/app.h"

#include "common/version.h"
#include "link/netaddress.h"
#include "link/serialports.h"
#include "shell/core/datafolder.h"
#include "shell/core/language.h"
#include "shell/core/passwordstore.h"
#include "shell/filedialoglocale.h"
#include "shell/frmaccess.h"
#include "shell/frmmain.h"
#include "shell/messageboxprompt.h"
#include "sim/embeddedmodule.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <termios.h>
#include <unistd.h>

namespace {

// One line of stdin without its line end. Lines are read through the C
// stream, whose buffer lives as long as the program: piped input
// ("printf 'a\na\n' | rdx450 --set-master 1") gives one line to each call.
// On a terminal the typing is not echoed. End of input before any character
// is no entry at all: nullopt.
std::optional<QString> readSecretLine(const char *promptText)
{
    std::fputs(promptText, stderr);
    std::fflush(stderr);
    termios old{};
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty) {
        termios quiet = old;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    QByteArray line;
    bool ended = false; // a line end was read
    for (int c; (c = std::fgetc(stdin)) != EOF;) {
        if (c == '\n') {
            ended = true;
            break;
        }
        // A password is short; a runaway line is cut, not held whole.
        if (line.size() < 4096)
            line.append(char(c));
    }
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
        std::fputs("\n", stderr);
    }
    if (!ended && line.isEmpty())
        return std::nullopt;
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromLocal8Bit(line);
}

int setMasterPassword(int which)
{
    const std::optional<QString> first = readSecretLine("New master password (empty restores the built-in one): ");
    const std::optional<QString> again = first ? readSecretLine("Again: ") : std::nullopt;
    if (!first || !again) {
        // An unattended install whose input ran dry must not put the
        // published built-in password back.
        std::fputs("rdx450: the input ended before two entries were read; nothing changed\n", stderr);
        return 1;
    }
    if (*first != *again) {
        std::fputs("rdx450: the two entries differ; nothing changed\n", stderr);
        return 1;
    }
    if (first->size() > rdx::PasswordStore::MaxPasswordLength) {
        std::fputs("rdx450: at most 16 characters can be typed at login; nothing changed\n", stderr);
        return 1;
    }
    const rdx::PasswordStore store(rdx::dataPlaces());
    if (const rdx::PasswordWrite written = store.setMasterPassword(which, *first); !written.ok()) {
        std::fprintf(stderr, "rdx450: cannot write %s: %s; nothing changed\n", qPrintable(store.mastersPath()),
            qPrintable(written.reason()));
        if (written.file().problem() == rdx::SaveProblem::SystemError && ::geteuid() != 0)
            std::fputs("rdx450: the master passwords are the administrator's: run it with sudo\n", stderr);
        return 1;
    }
    std::fprintf(stderr, "rdx450: master password %d stored in %s\n", which, qPrintable(store.mastersPath()));
    return 0;
}

// The command line as QCoreApplication::arguments() gives it on this
// system (no Qt option is taken out before a QApplication exists).
QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("RDX450"));
    QCoreApplication::setApplicationName(QStringLiteral("rdx450"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RDX450_VERSION));
}

} // namespace

namespace rdx {

QIcon programIcon(IconSizes sizes)
{
    // Read as PNG by name: left to guess (QIcon::addFile does), Qt's image
    // reader loads its GIF, ICO and JPEG plugins (and libjpeg) to ask each
    // of them first.
    QIcon icon;
    const std::initializer_list<int> small{16, 32, 48, 64}, all{16, 32, 48, 64, 128, 256};
    for (int size : sizes == IconSizes::Small ? small : all) {
        QImageReader reader(QStringLiteral(":/icons/rdx450-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

int runApplication(const ShellOptions &options, UserPrompt &prompt)
{
    // The login window carries the small sizes only: every size a window's
    // icon has is read and sent to the window system before the window
    // appears (the 256 px one alone is a quarter of a megabyte). The main
    // window gets them all.
    QApplication::setWindowIcon(programIcon(IconSizes::Small));
    if (!options.dataDir.isEmpty())
        setDataFolderOverride(options.dataDir);

    // The module simulator lives for the whole run, in this thread; the
    // link's waits dispatch its answers.
    std::unique_ptr<EmbeddedModule> simulator;
    if (options.simulate) {
        QString error;
        simulator = EmbeddedModule::start(&error);
        if (!simulator) {
            std::fprintf(stderr, "rdx450: cannot start the module simulator: %s\n", qPrintable(error));
            return 1;
        }
    }

    const DataPlaces places = dataPlaces();
    const PasswordStore store(places);
    const Language initial = options.lang == QLatin1String("en") ? Language::English : Language::Chinese;
    int level = 0;
    {
        FrmAccess login(store, initial);
        login.setPrompt(&prompt);
        if (login.exec() != QDialog::Accepted)
            return 0; // "&EXIT": the program ends without the main window
        level = login.level();
    }

    // The machine's ports are looked up once the user is in: the list is
    // that of the moment the main window opens (an adapter plugged in during
    // the login is on it), and the login window does not wait for the scan.
    const PortMap ports
        = simulator ? PortMap(QStringList{simulator->devicePath()}) : portDevices(options.port, PortMap::system());
    // A device the user named that is not there keeps its number (the Setup
    // page shows it as unavailable) and is said so here; no other port
    // quietly takes its place.
    for (const QString &missing : ports.missingNamed())
        std::fprintf(stderr, "rdx450: %s does not exist; its port is shown as unavailable\n", qPrintable(missing));
    for (const QString &device : ports.devices()) {
        QString why;
        if (looksLikeNetAddress(device) && !parseNetAddress(device, &why))
            std::fprintf(
                stderr, "rdx450: %s is not a valid network address: %s\n", qPrintable(device), qPrintable(why));
    }
    QApplication::setWindowIcon(programIcon(IconSizes::All));
    FrmMain main(FrmMain::Options{ports, places, level, &prompt});
    main.link().setNetworkAllowance(options.netAllowanceMs);
    main.load();
    main.show();
    return QApplication::exec();
}

int runProgram(int argc, char **argv)
{
    // The command line is read before any window system is touched:
    // --help, --version and --set-master need no window and must work on a
    // machine without a display (an installer over SSH).
    // A plain start reads it without an application object (making one
    // and throwing it away costs the start a millisecond); --help, --version
    // and --set-master get one, as Qt's help text and the folders need.
    nameApplication();
    ShellOptions options = parseCommandLine(argumentsOf(argc, argv));
    if (options.ok && (options.action != ShellOptions::Action::Run || options.setMaster)) {
        QCoreApplication core(argc, argv);
        options = parseCommandLine(QCoreApplication::arguments());
        if (options.ok && options.action != ShellOptions::Action::Run) {
            std::fputs(qPrintable(options.text), stdout);
            return std::fflush(stdout) == 0 ? 0 : 2;
        }
        if (options.ok) {
            if (!options.dataDir.isEmpty())
                setDataFolderOverride(options.dataDir);
            return setMasterPassword(options.setMaster);
        }
    }
    if (!options.ok) {
        std::fprintf(stderr, "rdx450: %s\n", qPrintable(options.error));
        return 2;
    }
    if (!options.dataDir.isEmpty())
        setDataFolderOverride(options.dataDir);

    // Without a display Qt would abort (exit 134, advising a reinstall).
    if (const QString reason = missingDisplayReason(qEnvironmentVariable("QT_QPA_PLATFORM"),
            qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"));
        !reason.isEmpty()) {
        std::fprintf(stderr, "rdx450: %s\n", qPrintable(reason));
        return 2;
    }
    QApplication app(argc, argv);
    nameApplication();
    // Qt's file dialogs show sizes and dates in the language of the login.
    followDefaultLocaleInFileDialogs();
    MessageBoxPrompt messageBoxes;
    return runApplication(options, messageBoxes);
}

} // namespace rdx
