// Fuzz target: the simulator's command lines. The bytes up to the first line
// end are the program's arguments, separated by NULs (as no argument can hold
// one); the lines after it are commands on standard input, read as the
// program reads them. Held to what the commands promise:
//  - a --set or --coil assignment that is taken is what the module holds;
//  - "set R V" sets the register to V exactly when it is taken;
//  - "set R V" and --set R=V take the same numbers;
//  - a fault is taken for the count given (or until changed);
//  - every refusal has its text.
#include "sim/modulesimulator.h"
#include "sim/simcommands.h"
#include "sim/simoptions.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

[[noreturn]] void fail(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "fuzz_sim: %s %s\n", what, qPrintable(detail));
    std::abort();
}

// The simulator's timers need an application object, as in the program.
QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "rdx450-sim";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

void checkAssignments(const QCommandLineParser &p, const rdx::ModuleSimulator &sim)
{
    std::map<int, quint16> regs;
    for (const QString &a : p.values(QStringLiteral("set")))
        if (const auto r = rdx::parseRegisterAssignment(a))
            regs[r->first] = r->second;
    for (const auto &[reg, value] : regs)
        if (sim.holdingRegister(reg) != value)
            fail("a --set is not what the module holds:", QString::number(reg));
    std::map<int, bool> coils;
    for (const QString &a : p.values(QStringLiteral("coil")))
        if (const auto c = rdx::parseCoilAssignment(a))
            coils[c->first] = c->second;
    for (const auto &[coil, on] : coils)
        if (sim.coil(coil) != on)
            fail("a --coil is not what the module holds:", QString::number(coil));
}

void runLine(rdx::ModuleSimulator &sim, const QString &line)
{
    const QStringList w = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // "advance" runs the engine a second at a time, up to a simulated day per
    // line: only times of at most two digits are run, so that an input stays
    // short. Its number is read by the same parser as every other command's.
    if (w.size() >= 2 && w.at(0) == QLatin1String("advance") && w.at(1).size() > 2)
        return;
    const rdx::SimCommandError e = rdx::runSimCommand(sim, line);
    if (e != rdx::SimCommandError::None && rdx::simCommandErrorText(e).isEmpty())
        fail("a refusal without its text:", line);
    // A fault taken for a count holds for that many requests, or until changed.
    if (e == rdx::SimCommandError::None && w.size() == 3 && w.at(0) == QLatin1String("fault")
        && sim.fault() != rdx::ModuleSimulator::Fault::None) {
        const int left = sim.faultRemaining();
        bool ok10 = false, ok0 = false;
        const qint64 asDecimal = w.at(2).toLongLong(&ok10, 10), asWritten = w.at(2).toLongLong(&ok0, 0);
        const bool minusOne = (ok10 && asDecimal == -1) || (ok0 && asWritten == -1);
        if (left == rdx::ModuleSimulator::Permanent ? !minusOne : left < 1)
            fail("a fault is taken for another count than given:", line);
    }
    if (w.size() != 3 || w.at(0) != QLatin1String("set"))
        return;
    const bool taken = e == rdx::SimCommandError::None;
    if (!w.at(1).contains(QLatin1Char('=')) && !w.at(2).contains(QLatin1Char('='))) {
        const auto r = rdx::parseRegisterAssignment(w.at(1) + QLatin1Char('=') + w.at(2));
        if (taken != r.has_value())
            fail(taken ? "set takes what --set refuses:" : "set refuses what --set takes:", line);
        if (r && sim.holdingRegister(r->first) != r->second)
            fail("set does not hold its value:", line);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 2048)
        return 0;
    application();
    QByteArray pending(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nl = pending.indexOf('\n');
    const QByteArray commandLine = nl < 0 ? pending : pending.left(nl);
    pending = nl < 0 ? QByteArray() : pending.mid(nl + 1);

    QStringList args = {QStringLiteral("rdx450-sim")};
    if (!commandLine.isEmpty())
        for (const QByteArray &a : commandLine.split('\0'))
            args << QString::fromLocal8Bit(a);
    QCommandLineParser p;
    p.addHelpOption();
    rdx::addSimOptions(p);
    // The program ends on what the parser refuses.
    if (!p.parse(args))
        return 0;
    rdx::ModuleSimulator sim;
    QString why;
    if (!rdx::applySimOptions(p, sim, why)) {
        if (why.isEmpty())
            fail("an option is refused without a reason");
        return 0;
    }
    checkAssignments(p, sim);

    // Standard input, a line at a time; an unfinished last line is not run.
    qsizetype at;
    int lines = 0;
    while ((at = pending.indexOf('\n')) >= 0 && lines++ < 64) {
        runLine(sim, QString::fromLocal8Bit(pending.left(at)));
        pending.remove(0, at + 1);
    }
    return 0;
}
