#include "sim/simcommands.h"

#include "common/numbers.h"
#include "sim/enginemodel.h"
#include "sim/modulesimulator.h"

#include <QStringList>
#include <limits>

namespace rdx {

namespace {

// Decimal, as every number of the command-line tool: "0300" is register 300.
std::optional<long> number(const QString &word)
{
    qint64 v = 0;
    return parseDecimal(word, v) ? std::optional<long>(long(v)) : std::nullopt;
}

bool isRegister(long r) { return r >= 0 && r < ModuleSimulator::RegisterCount; }
bool isCoil(long c) { return c >= 0 && c < ModuleSimulator::CoilCount; }

std::optional<bool> onOff(const QString &w)
{
    if (w == QLatin1String("1") || w == QLatin1String("on"))
        return true;
    if (w == QLatin1String("0") || w == QLatin1String("off"))
        return false;
    return std::nullopt;
}

struct Mode {
    const char *word;
    EngineModel::Command command;
};
constexpr Mode kCommands[] = {
    {"start", EngineModel::Command::Start},
    {"stop", EngineModel::Command::Stop},
    {"test", EngineModel::Command::Test},
    {"auto", EngineModel::Command::Auto},
    {"manual", EngineModel::Command::Manual},
};

} // namespace

SimCommandError runSimCommand(ModuleSimulator &sim, const QString &line)
{
    using E = SimCommandError;
    const QStringList w = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (w.isEmpty())
        return E::None;
    const QString &verb = w.at(0);

    for (const Mode &m : kCommands) {
        if (verb != QLatin1String(m.word))
            continue;
        if (w.size() != 1)
            return E::Unknown;
        return sim.engine().command(int(m.command)) == EngineModel::CommandOutcome::RefusedByShutdown ? E::StartRefused
                                                                                                      : E::None;
    }
    if (verb == QLatin1String("fault") && (w.size() == 2 || w.size() == 3)) {
        const auto f = ModuleSimulator::faultFromName(w.at(1));
        if (!f)
            return E::Unknown;
        const auto count = w.size() == 3 ? number(w.at(2)) : std::optional<long>(ModuleSimulator::Permanent);
        if (!count)
            return E::BadNumber;
        // A count beyond int would be cut to another count (or to "until changed").
        if ((*count < 1 && *count != ModuleSimulator::Permanent) || *count > std::numeric_limits<int>::max())
            return E::OutOfRange;
        sim.setFault(*f, int(*count));
        return E::None;
    }
    if (verb == QLatin1String("advance") && w.size() == 2) {
        const auto n = number(w.at(1));
        if (!n)
            return E::BadNumber;
        if (*n < 0 || *n > 86400)
            return E::OutOfRange;
        sim.engine().advance(int(*n));
        return E::None;
    }
    if (verb == QLatin1String("release") && (w.size() == 2 || (w.size() == 3 && w.at(1) == QLatin1String("coil")))) {
        const auto n = number(w.last());
        if (!n)
            return E::BadNumber;
        if (w.size() == 3 ? !isCoil(*n) : !isRegister(*n))
            return E::OutOfRange;
        if (w.size() == 3)
            sim.engine().pinCoil(int(*n), false);
        else
            sim.engine().pinRegister(int(*n), false);
        return E::None;
    }
    if (w.size() != 3)
        return E::Unknown;
    const auto n = number(w.at(1));
    if (verb == QLatin1String("set")) {
        const auto v = number(w.at(2));
        if (!n || !v)
            return E::BadNumber;
        if (!isRegister(*n) || *v < 0 || *v > 65535)
            return E::OutOfRange;
        sim.setHoldingRegister(int(*n), quint16(*v));
        return E::None;
    }
    if (verb == QLatin1String("coil") || verb == QLatin1String("alarm")) {
        const auto on = onOff(w.at(2));
        if (!n)
            return E::BadNumber;
        if (!isCoil(*n) || !on)
            return E::OutOfRange;
        if (verb == QLatin1String("coil")) {
            sim.setCoil(int(*n), *on);
            return E::None;
        }
        return sim.engine().setAlarm(int(*n), *on) ? E::None : E::NotAnAlarm;
    }
    return E::Unknown;
}

QString simCommandErrorText(SimCommandError e)
{
    switch (e) {
    case SimCommandError::None:
        return {};
    case SimCommandError::Unknown:
        return QStringLiteral("unknown command");
    case SimCommandError::BadNumber:
        return QStringLiteral("not a number");
    case SimCommandError::OutOfRange:
        return QStringLiteral("out of range");
    case SimCommandError::NotAnAlarm:
        return QStringLiteral("not an alarm coil (8..39, 44..47, 70, 71, 73..77)");
    case SimCommandError::StartRefused:
        return QStringLiteral("start refused: a shutdown alarm is set");
    }
    return {};
}

QString simCommandSummary()
{
    return QStringLiteral("  start | stop | test | auto | manual   as the remote command coils 0..4\n"
                          "  alarm COIL on|off      set or clear an alarm coil (8..39, 44..47, 70, 71,\n"
                          "                         73..77); the common alarm (coil 0) follows, a\n"
                          "                         shutdown alarm stops the engine\n"
                          "  set REGISTER VALUE     set a holding register and pin it\n"
                          "  coil COIL 0|1          set a status coil and pin it\n"
                          "  release REGISTER       let the engine drive a pinned register again\n"
                          "  release coil COIL      the same for a coil\n"
                          "  advance SECONDS        move simulated time on (also with --static)\n"
                          "  fault NAME [COUNT]     inject a fault for COUNT requests (default: until\n"
                          "                         changed); NAME none clears it");
}

std::optional<std::pair<int, quint16>> parseRegisterAssignment(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('='));
    if (parts.size() != 2)
        return std::nullopt;
    const auto r = number(parts.at(0).trimmed());
    const auto v = number(parts.at(1).trimmed());
    if (!r || !v || !isRegister(*r) || *v < 0 || *v > 65535)
        return std::nullopt;
    return std::make_pair(int(*r), quint16(*v));
}

std::optional<std::pair<int, bool>> parseCoilAssignment(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('='));
    if (parts.size() != 2)
        return std::nullopt;
    const auto c = number(parts.at(0).trimmed());
    const QString v = parts.at(1).trimmed();
    if (!c || !isCoil(*c) || (v != QLatin1String("0") && v != QLatin1String("1")))
        return std::nullopt;
    return std::make_pair(int(*c), v == QLatin1String("1"));
}

} // namespace rdx
