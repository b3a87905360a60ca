#pragma once
// The command line of rdx450, parsed into plain values so that it can be
// checked without starting the GUI.
#include "link/serialports.h"

#include <QString>
#include <QStringList>

namespace rdx {

struct ShellOptions {
    QString port;          // --port DEVICE (DEVICE becomes COM1)
    bool simulate = false; // --simulate
    QString dataDir;       // --data-dir DIR
    QString lang;          // --lang en|zh, empty when not given
    int setMaster = 0;     // --set-master 1|2, 0 when not given
    bool ok = true;
    QString error; // when !ok: one line for stderr
};

// Parses arguments (arguments[0] is the program). --help and --version are
// handled by QCommandLineParser itself (they print and exit).
ShellOptions parseCommandLine(const QStringList &arguments);

// The devices of COM1..COM16: with a --port device (taken whole, named by
// the user), that device first and then the machine's other serial devices.
PortMap portDevices(const QString &portOption, const PortMap &systemPorts);

} // namespace rdx
