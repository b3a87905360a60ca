#pragma once
// The options of rdx450-sim's command line that set up the module (address,
// fault, seed, delays, --set and --coil assignments, pacing, live values) and
// what each of them does to a simulator. The program adds its own options
// (--link, --log) and handles --help; tests and the fuzz target parse the
// same words without starting a program.
#include <QCommandLineParser>
#include <QString>

namespace rdx {

class ModuleSimulator;

// Adds the module options to p.
void addSimOptions(QCommandLineParser &p);

// Applies the options p has parsed to sim, in a fixed order (address, fault,
// seed, delay cap, --set, --coil, pacing, live values). On a value that is
// not taken, returns false with the reason in error, for "rdx450-sim: ERROR";
// sim may then hold the options before it.
[[nodiscard("a refused option must end the program")]] bool applySimOptions(
    const QCommandLineParser &p, ModuleSimulator &sim, QString &error);

} // namespace rdx
