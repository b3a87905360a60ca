#pragma once
// The serial link of the commands that talk to the module's configuration:
// --port names the device, --slave the address the module answers at now.
#include <QCommandLineParser>

namespace rdx {
class ConfigModel;
class ControllerLink;
class PollCycle;
} // namespace rdx

namespace rdx::cli {

// The options every command that talks to the module takes.
inline const QString kPort = QStringLiteral("port");
inline const QString kSlave = QStringLiteral("slave");

// A command that takes no arguments of its own and needs --port: false with
// exitCode set (a usage error) otherwise.
bool onlyOptionsWithPort(const QCommandLineParser &p, int &exitCode);

// The device given by --port becomes COM1; the transfers open and close it.
// false with exitCode set (a usage error) when --port is missing or empty.
bool setUpLink(const QCommandLineParser &p, ControllerLink &link, int &exitCode);

// The module address of --slave; 0 when not given. false with exitCode set
// after a bad number.
bool slaveOption(const QCommandLineParser &p, int &slave, int &exitCode);

// The address the module answers at now, as a user sets it on the Module
// page: the "Current" bar, which copies itself into "Setting". When
// keepSetting is true the "Setting" is put back afterwards, so that the
// address the configuration gives the module (register 327) stays as loaded.
void applySlave(ConfigModel &model, int slave, bool keepSetting);

// The link on the device given by --port, which becomes COM1, opened. false
// with exitCode set, and one line on stderr naming why, when it does not open.
bool openLink(const QCommandLineParser &p, ControllerLink &link, int &exitCode);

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
