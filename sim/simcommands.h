#pragma once
// The run-time commands of rdx450-sim (one per line on standard input) and
// the REG=VALUE / COIL=0|1 assignments of its command line. Kept apart from
// the program so that tests can drive a simulator with the same words.
#include <QString>
#include <optional>
#include <utility>

namespace rdx {

class ModuleSimulator;

enum class SimCommandError {
    None,
    Unknown,      // no such command, or the wrong number of words
    BadNumber,    // a word that should be a number is not one
    OutOfRange,   // register, coil, value or count outside its range
    NotAnAlarm,   // "alarm N" with a coil that is no alarm coil
    StartRefused, // "start" while a shutdown alarm is set
};

// Carries out one line. Empty lines do nothing and succeed.
SimCommandError runSimCommand(ModuleSimulator &sim, const QString &line);
// Why a command was refused, in words.
QString simCommandErrorText(SimCommandError e);
// One line per command, for --help.
QString simCommandSummary();

// "300=12" or "0300=0012" (decimal; leading zeros mean nothing): a holding register 0..511 and a value 0..65535.
std::optional<std::pair<int, quint16>> parseRegisterAssignment(const QString &text);
// "8=1": a status coil 0..79 and 0 or 1.
std::optional<std::pair<int, bool>> parseCoilAssignment(const QString &text);

} // namespace rdx
