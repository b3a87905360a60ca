#pragma once
// rdx450-cli is a set of commands, each in the file of its subsystem's
// commands, registered at start-up. A command gets the whole argument list
// (program name first) and parses it with its own QCommandLineParser, to
// which addCommonOptions() adds the options every command understands.
#include "common/guardedsave.h"
#include "config/configfile.h"
#include "config/outcome.h"
#include "link/controllerlink.h"
#include "link/serialports.h"

#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>

namespace rdx::cli {

using CommandFn = int (*)(const QStringList &args);

struct Command {
    const char *name;
    const char *summary;
    CommandFn run;
};

// Registers a command; used through a static Registrar in each command file.
void registerCommand(const Command &c);
const QList<Command> &commands();

struct Registrar {
    explicit Registrar(const Command &c) { registerCommand(c); }
};

// --port DEVICE, --slave N, --retries N, --lang en|zh, --help.
void addCommonOptions(QCommandLineParser &p);
// Parses args and applies --lang. Returns true when the command should go
// on; otherwise exitCode is set (0 after --help, 2 after a usage error, which
// has been reported on stderr). positionalArguments() starts with the
// command's own name.
bool parse(QCommandLineParser &p, const QStringList &args, int &exitCode);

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
// Why a file operation on path did not succeed, in the tool's words.
QString fileOutcomeText(Outcome outcome, const QString &path);
// Why a file was not written: "cannot write PATH: REASON".
QString saveFailureText(const SaveOutcome &saved, const QString &path);
// The same for a configuration file save (a text box that is not a number, or the file's reason).
QString saveOutcomeText(const ConfigSave &saved, const QString &path);

// Reads an integer option; on a bad number reports it and returns false.
// Numbers are decimal, an optional minus sign and digits only: leading zeros
// mean nothing ("00300" is 300, as configuration files store values), and
// "0x10" or "1e3" are refused.
bool intOption(const QCommandLineParser &p, const QString &name, int lo, int hi, int &value);
// The decimal rule of intOption on a text is rdx::parseDecimal (common/numbers.h).

// The port map of --port: one device, the whole text (by-path names hold
// ':'). Reports a missing or empty --port (exit code 2) and returns false.
bool portOption(const QCommandLineParser &p, PortMap &map, int &exitCode);
// One line on why the link's last opening or transaction failed.
QString linkFailureText(const ControllerLink &link, int expectedBytes = 0);

} // namespace rdx::cli
