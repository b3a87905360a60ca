#pragma once
// The serial link of a command, set up the one way every command sets it up:
// --port names the device (COM1 of the link) or a serial device server
// (tcp://HOST:PORT, whose time-outs get --net-allowance), --trace prints its
// transactions, a CliPrompt answers the link's questions (Retry as often as
// --retries allows), and --slave gives the module address within the range
// and with the default the command's table entry names.
#include "cli/cliprompt.h"
#include "link/controllerlink.h"

#include <QString>

namespace rdx {
class ConfigModel;
class PollCycle;
} // namespace rdx

namespace rdx::cli {

class CommandLine;

// The options every command that talks to the module takes.
inline const QString kPort = QStringLiteral("port");
inline const QString kSlave = QStringLiteral("slave");
inline const QString kRetries = QStringLiteral("retries");
inline const QString kNetAllowance = QStringLiteral("net-allowance");

struct ModuleLink {
    ModuleLink() { link.setPrompt(&prompt); }
    ModuleLink(const ModuleLink &) = delete;
    ModuleLink &operator=(const ModuleLink &) = delete;

    CliPrompt prompt; // outlives the link, which asks it
    ControllerLink link;
    // The --slave given, or the command's default (0 for a command whose
    // module address comes from the configuration).
    int slave = 0;
    // The device of --port, as messages name it.
    QString device() const;
};

// Reads --port, --slave and --retries and sets the link up on the device
// (not yet opened; the configuration transfers open and close it
// themselves). false with exitCode set after a usage error, reported.
[[nodiscard("a usage error must end the command")]] bool setUpLink(const CommandLine &cl, ModuleLink &m, int &exitCode);

// setUpLink(), then the port opened. false with exitCode set, and one line
// on stderr naming why ("cannot open DEVICE: REASON"), when it does not open.
[[nodiscard("a port that did not open must end the command")]] bool openLink(
    const CommandLine &cl, ModuleLink &m, int &exitCode);
// The same line for a link that failed to open: "cannot open DEVICE: REASON".
QString openFailureText(const ControllerLink &link);

// The address the module answers at now, as a user sets it on the Module
// page: the "Current" bar, which copies itself into "Setting". When
// keepSetting is true the "Setting" is put back afterwards, so that the
// address the configuration gives the module (register 327) stays as loaded.
void applySlave(ConfigModel &model, int slave, bool keepSetting);

// Enters the supervision page at module address slave, as the main window
// does (connection test, caption read), with the poll cycle's own timers
// stopped; poll.linkLost() tells whether the module answered.
void enterLivePage(PollCycle &poll, int slave);

// enterLivePage(), for a command that needs the module at once. The poll cycle's own timers are
// stopped: the command paces its polls itself. false with exitCode set, and
// one line on stderr, when the module does not answer.
bool enterSupervision(PollCycle &poll, const ControllerLink &link, int slave, int &exitCode);

// "the module does not answer at address N on DEVICE".
QString noAnswerText(const ControllerLink &link, int slave);

} // namespace rdx::cli
