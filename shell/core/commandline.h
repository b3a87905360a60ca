#pragma once
// The command line of rdx450, parsed into plain values so that it can be
// checked without starting the GUI.
#include "link/serialports.h"

#include <QString>
#include <QStringList>

namespace rdx {

struct ShellOptions {
    // What the command line asks for beyond the options: the help or the
    // version printed (text), with no window and exit code 0.
    enum class Action { Run, PrintHelp, PrintVersion };
    Action action = Action::Run;
    QString text;             // the help text, or the version line
    QString port;             // --port DEVICE (DEVICE becomes COM1), or tcp://HOST:PORT
    int netAllowanceMs = 200; // --net-allowance MS: added to the time-outs over tcp://
    bool simulate = false;    // --simulate
    QString dataDir;          // --data-dir DIR
    QString lang;             // --lang en|zh, empty when not given
    int setMaster = 0;        // --set-master 1|2, 0 when not given
    bool ok = true;
    QString error; // when !ok: one line for stderr
};

// Parses arguments (arguments[0] is the program). An unknown option, a bad
// value or a stray argument gives ok false with one line in error (the
// program exits 2); --help and --version set action and text (the help
// text only when a QCoreApplication exists: it names folders found from it).
ShellOptions parseCommandLine(const QStringList &arguments);

// The window system the program would reach, from the environment Qt reads:
// QT_QPA_PLATFORM (a list of platforms separated by ';', each possibly with
// ":options"), DISPLAY and WAYLAND_DISPLAY. Empty when a window can be
// opened as far as these tell (X11 needs DISPLAY, Wayland WAYLAND_DISPLAY;
// other platforms such as offscreen need neither); otherwise one line on
// why not, instead of Qt's abort.
QString missingDisplayReason(const QString &qpaPlatform, const QString &display, const QString &waylandDisplay);

// The devices of COM1..COM16: with a --port device (taken whole, named by
// the user), that device first and then the machine's other serial devices.
PortMap portDevices(const QString &portOption, const PortMap &systemPorts);

} // namespace rdx
