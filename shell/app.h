#pragma once
// The run of the GUI after the command line has been read: login, then the
// main window until the user ends the program. Needs a QApplication; every
// message goes through prompt.
#include "shell/commandline.h"

namespace rdx {

class UserPrompt;

// Returns the program's exit code: 0 after "&EXIT" on the login window (no
// main window is created) or after a confirmed exit of the main window.
int runApplication(const ShellOptions &options, UserPrompt &prompt);

} // namespace rdx
