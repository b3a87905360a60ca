#pragma once
// rdx450-cli is a set of commands, all listed in one table (commandtable.cpp):
// each with its name, its arguments, a one-line description, its own options
// and which of the link's options (--port, --slave, --retries, --trace) it
// takes. The parser (commandline.cpp) builds every command's options from
// that table, so an option a command does not list is refused (exit code 2)
// before the command runs, and every command's --help and usage line come
// from the same place. A command's function gets the parsed command line with
// its own arguments (the command's name taken off).
#include "common/guardedsave.h"
#include "config/configfile.h"
#include "config/outcome.h"
#include "link/controllerlink.h"
#include "link/serialports.h"

#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>

namespace rdx::cli {

class CommandLine;
using CommandFn = int (*)(const CommandLine &cl);

// Whether a command talks to a module through --port.
enum class PortUse {
    None,     // no --port (nor --trace, which needs a --slave as well)
    Optional, // --port may be given (ports: that device only; diff: with --module)
    Required, // --port is required
};

// The --slave a command takes, its range and the address used without it.
enum class SlaveUse {
    None,
    Module,     // 1..254, default 1: the address the module answers at
    Configured, // 1..254, default: the address the configuration holds
    Any,        // 0..255, default 1 (frame, read, coil)
    Broadcast,  // 0..255, default 0 (write)
};

// An option of one command; value is empty for a switch.
struct OptionSpec {
    const char *name;
    const char *value;
    const char *description;
    const char *defaultValue = nullptr;
};

struct Command {
    const char *name;
    const char *arguments; // after "rdx450-cli NAME [options]": "FILE", "[A B]", ""
    const char *summary;   // the one line of rdx450-cli --help
    QList<OptionSpec> options = {};
    PortUse port = PortUse::None;
    SlaveUse slave = SlaveUse::None;
    bool retries = false; // --retries N: answer Retry to a failed write
    CommandFn run = nullptr;
    int maxArguments = 0; // more are refused as "unexpected argument"; -1: the command checks
};

// Every command, in the order rdx450-cli --help lists them.
const QList<Command> &commands();

// The parsed command line of one command.
class CommandLine {
public:
    CommandLine(const Command &command, const QCommandLineParser &parser, QStringList arguments)
        : m_command(command), m_parser(parser), m_arguments(std::move(arguments))
    {
    }
    const Command &command() const { return m_command; }
    // The command's own arguments, its name not included.
    const QStringList &arguments() const { return m_arguments; }
    bool isSet(const QString &name) const { return m_parser.isSet(name); }
    QString value(const QString &name) const { return m_parser.value(name); }
    // The command's name, as in messages: "preset".
    QString name() const { return QString::fromLatin1(m_command.name); }

    // Reads an integer option; on a bad number reports it (usage error) and
    // returns false. Numbers are decimal, an optional minus sign and digits
    // only (rdx::parseDecimal): leading zeros mean nothing ("00300" is 300,
    // as configuration files store values), and "0x10" or "1e3" are refused.
    [[nodiscard("a bad number must end the command")]] bool intOption(
        const QString &name, int lo, int hi, int &value) const;
    // A usage error ("--NAME is required") when the option is not given.
    [[nodiscard("a missing option must end the command")]] bool require(const QString &name, int &exitCode) const;
    // A usage error when one of the options is given: "--NAME does not go
    // with WHAT" (a sub-command's variant, such as "preset runtime").
    [[nodiscard("a refused option must end the command")]] bool refuse(
        const QStringList &names, const QString &what, int &exitCode) const;

private:
    const Command &m_command;
    const QCommandLineParser &m_parser;
    QStringList m_arguments;
};

// The commands, each in the file of its subsystem (cmd_*.cpp).
int runPorts(const CommandLine &cl);
int runScan(const CommandLine &cl);
int runFrame(const CommandLine &cl);
int runRead(const CommandLine &cl);
int runWrite(const CommandLine &cl);
int runCoil(const CommandLine &cl);
int runReadConfig(const CommandLine &cl);
int runWriteConfig(const CommandLine &cl);
int runDefaults(const CommandLine &cl);
int runShow(const CommandLine &cl);
int runResave(const CommandLine &cl);
int runDiff(const CommandLine &cl);
int runStatus(const CommandLine &cl);
int runCommand(const CommandLine &cl);
int runPreset(const CommandLine &cl);
int runRecord(const CommandLine &cl);
int runCalibrate(const CommandLine &cl);
int runReport(const CommandLine &cl);
int runEvents(const CommandLine &cl);

// Runs rdx450-cli with its whole argument list (program name first).
int runCommandLine(const QStringList &args);

QTextStream &out();
QTextStream &err();
// Flushes standard output and tells whether anything written to it so far
// failed (closed, full disk, broken pipe), with the system's reason.
bool outputFailed(QString *reason = nullptr);
// 0 while standard output is fine; otherwise "rdx450-cli: cannot write to
// standard output: <reason>" on stderr and the exit code 2 (trouble). Every
// command passes through it at its end; --watch checks after every snapshot.
int outputTrouble();
// Prints "rdx450-cli: <message>" on stderr; returns the exit code 1 (2 for usage errors via usage()).
int fail(const QString &message);
int usage(const QString &message);
// The command whose --help a usage error points to (none: rdx450-cli --help).
void setUsageCommand(const QString &name);
// Progress is for a person: true when stderr is a terminal.
bool progressWanted();
// Why a file operation on path did not succeed, in the tool's words.
QString fileOutcomeText(Outcome outcome, const QString &path);
// Why a file was not written: "cannot write PATH: REASON".
QString saveFailureText(const SaveOutcome &saved, const QString &path);
// The same for a configuration file save (a text box that is not a number, or the file's reason).
QString saveOutcomeText(const ConfigSave &saved, const QString &path);

// The port map of --port: one device, the whole text (by-path names hold
// ':'), or a tcp://HOST:PORT address. Reports a missing or empty --port, or
// an address that is not a valid tcp:// one (exit code 2), and returns false.
bool portOption(const CommandLine &cl, PortMap &map, int &exitCode);
// One line on why the link's last opening or transaction failed.
QString linkFailureText(const ControllerLink &link, int expectedBytes = 0);

} // namespace rdx::cli
