#pragma once
// The program rdx450: the command line, then the login and the main window.
#include "shell/core/commandline.h"

class QIcon;

namespace rdx {

class UserPrompt;

// The program's icon for the windows' title bars and task switchers: every
// size it ships (16 to 256 px), or the small ones only (16 to 64 px).
enum class IconSizes { Small, All };
QIcon programIcon(IconSizes sizes = IconSizes::All);

// The whole program, as main() runs it: reads the command line before any
// window system is touched (--help, --version and --set-master work without
// a display), then installs the message boxes and runs the GUI. Returns the
// exit code.
int runProgram(int argc, char **argv);

// The run of the GUI after the command line has been read: login, then the
// main window until the user ends the program. Needs a QApplication; every
// message goes through prompt.

// Sets the program's icon on the application first.
// Returns the program's exit code: 0 after "&EXIT" on the login window (no
// main window is created) or after a confirmed exit of the main window.
int runApplication(const ShellOptions &options, UserPrompt &prompt);

} // namespace rdx
