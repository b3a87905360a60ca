#include "sim/modulesimulator.h"
#include "sim/modulesimulator_p.h"

#include "config/configmodel.h"
#include "config/session.h"

#include <termios.h>

// The module's starting image, the names of the faults and the line settings
// the tool put on the pty.
namespace rdx {

// ------------------------------------------------------------ fault names --

namespace {
struct FaultName {
    ModuleSimulator::Fault fault;
    const char *name;
};
const FaultName kFaultNames[] = {
    {ModuleSimulator::Fault::None, "none"},
    {ModuleSimulator::Fault::NoAnswer, "no-answer"},
    {ModuleSimulator::Fault::LateAnswer, "late-answer"},
    {ModuleSimulator::Fault::WrongCrc, "wrong-crc"},
    {ModuleSimulator::Fault::ShortAnswer, "short-answer"},
    {ModuleSimulator::Fault::LongAnswer, "long-answer"},
    {ModuleSimulator::Fault::ExceptionAnswer, "exception"},
    {ModuleSimulator::Fault::Garbage, "garbage"},
};
} // namespace

QString ModuleSimulator::faultName(Fault f)
{
    for (const FaultName &n : kFaultNames)
        if (n.fault == f)
            return QString::fromLatin1(n.name);
    return {};
}

std::optional<ModuleSimulator::Fault> ModuleSimulator::faultFromName(const QString &name)
{
    for (const FaultName &n : kFaultNames)
        if (name == QLatin1String(n.name))
            return n.fault;
    return std::nullopt;
}

QStringList ModuleSimulator::faultNames()
{
    QStringList out;
    for (const FaultName &n : kFaultNames)
        out.append(QString::fromLatin1(n.name));
    return out;
}

// ------------------------------------------------------------ the image ----

QVector<quint16> ModuleSimulator::initialConfiguration()
{
    // A module leaves the factory with the configuration the tool's own
    // factory defaults describe (free registers 0, module type AMF), so the
    // stand-in is built from the same configuration model. The registers
    // carry list positions, not texts, so they do not depend on the language
    // and are worked out once.
    static const QVector<quint16> config = [] {
        ConfigModel model;
        loadFactoryState(model);
        QVector<quint16> c(192, 0);
        for (int k = 0; k < c.size(); ++k) {
            qint64 v = 0;
            if (model.encodeRegister(256 + k, v) && v >= 0 && v <= 65535)
                c[k] = static_cast<quint16>(v);
        }
        return c;
    }();
    return config;
}

void ModuleSimulator::resetImage()
{
    d->regs.fill(0);
    d->coils.fill(false);
    auto set = [this](int reg, std::initializer_list<int> values) {
        int r = reg;
        for (int v : values)
            d->regs[r++] = static_cast<quint16>(v);
    };
    // Status block: a generating set running on load.
    set(0, {0, 0, 0, 0, 452, 451, 453});         // aux sensors, throttle target/1/2 (0.1 %)
    set(7, {231, 229, 230, 399, 398, 400, 500}); // L-N, L-L volts, 50.0 Hz
    set(14, {121, 118, 120});                    // load currents
    set(17, {85, 1160, 350, 1400, 75, 900});     // temperature, oil, fuel with sender inputs
    set(23, {1500, 276, 272, 80, 20, 83, 96});   // speed, battery, D+, kW, kvar, kVA, PF
    set(30, {29, 59, 1500, 0});                  // maintenance h:m, target speed
    set(34, {9, 0, 2, 0, 0});                    // state: normal running
    set(42, {0, 123, 45, 6, 0, 57, 1, 2345});    // run time, starts, energy
    set(50, {10});                               // software version 1.0
    // Configuration block.
    const QVector<quint16> config = initialConfiguration();
    for (int k = 0; k < config.size(); ++k)
        d->regs[256 + k] = config.at(k);
    // Calibration coefficients: ratios 1000, offsets 0.
    for (int r = 340; r <= 353; ++r)
        d->regs[r] = 1000;
    d->regs[349] = d->regs[350] = d->regs[351] = 0;
    d->regs[335] = 0;
    // Counter presets mirror the counters.
    for (int k = 0; k < 8; ++k)
        d->regs[448 + k] = d->regs[42 + k];
    // Coils: auto mode, generator normal and on load, fuel relay.
    for (int c : {7, 41, 57, 72})
        d->coils[c] = true;
    d->engine.resync();
}

// ------------------------------------------------------------ line settings -

QString ModuleSimulator::lineSettings() const
{
    termios t{};
    if (d->slaveHold < 0 || ::tcgetattr(d->slaveHold, &t) != 0)
        return {};
    int baud = 0;
    switch (::cfgetospeed(&t)) {
    case B1200:
        baud = 1200;
        break;
    case B2400:
        baud = 2400;
        break;
    case B4800:
        baud = 4800;
        break;
    case B9600:
        baud = 9600;
        break;
    case B19200:
        baud = 19200;
        break;
    case B38400:
        baud = 38400;
        break;
    case B57600:
        baud = 57600;
        break;
    case B115200:
        baud = 115200;
        break;
    default:
        break;
    }
    const char parity = !(t.c_cflag & PARENB) ? 'n' : (t.c_cflag & PARODD) ? 'o' : 'e';
    int bits = 8;
    switch (t.c_cflag & CSIZE) {
    case CS5:
        bits = 5;
        break;
    case CS6:
        bits = 6;
        break;
    case CS7:
        bits = 7;
        break;
    default:
        break;
    }
    QString s
        = QStringLiteral("%1,%2,%3,%4").arg(baud).arg(QLatin1Char(parity)).arg(bits).arg((t.c_cflag & CSTOPB) ? 2 : 1);
    if (t.c_cflag & CRTSCTS)
        s += QStringLiteral(",rtscts");
    return s;
}

} // namespace rdx
