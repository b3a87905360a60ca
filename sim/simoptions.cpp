#include "sim/simoptions.h"

#include "common/numbers.h"
#include "sim/alarmschedule.h"
#include "sim/enginemodel.h"
#include "sim/modulesimulator.h"
#include "sim/simcommands.h"

#include <climits>

namespace rdx {

namespace {

const QString kAddress = QStringLiteral("address");
const QString kFault = QStringLiteral("fault");
const QString kFaultCount = QStringLiteral("fault-count");
const QString kPace = QStringLiteral("pace");
const QString kStatic = QStringLiteral("static");
const QString kSeed = QStringLiteral("seed");
const QString kMaxDelay = QStringLiteral("max-delay");
const QString kSet = QStringLiteral("set");
const QString kCoil = QStringLiteral("coil");
const QString kAlarmCycle = QStringLiteral("alarm-cycle");

// Numbers are decimal, as the command-line tool reads them: "0300" is 300.
bool decimalOption(const QCommandLineParser &p, const QString &name, qint64 lo, qint64 hi, qint64 &value)
{
    return parseDecimal(p.value(name), value) && value >= lo && value <= hi;
}

} // namespace

void addSimOptions(QCommandLineParser &p)
{
    p.addOption({kFault,
        QStringLiteral("Fault to inject from the start: %1.")
            .arg(ModuleSimulator::faultNames().join(QStringLiteral(", "))),
        QStringLiteral("NAME")});
    p.addOption(
        {kFaultCount, QStringLiteral("Number of requests the fault applies to (default: all)."), QStringLiteral("N")});
    p.addOption({kPace,
        QStringLiteral("Model the line at its real rate (9600 baud, 8N2, 11 bits a byte): a request takes its bytes' "
                       "time to arrive before the answer starts, and every answer byte takes its own.")});
    p.addOption({kAddress, QStringLiteral("Module address 1..254 (register 327)."), QStringLiteral("N")});
    p.addOption({kStatic,
        QStringLiteral(
            "Nothing changes by itself: the engine stands still (commands still act; \"advance N\" moves it).")});
    p.addOption(
        {kSeed, QStringLiteral("Seed of the measurement noise (default 1); the same seed gives the same values."),
            QStringLiteral("N")});
    p.addOption({kMaxDelay,
        QStringLiteral(
            "Longest timed step of the start and stop sequence in seconds, 0 = the configured delays (default %1).")
            .arg(EngineModel::DefaultDelayCap),
        QStringLiteral("S")});
    p.addOption({kSet, QStringLiteral("Set holding register REG to VALUE and pin it (repeatable)."),
        QStringLiteral("REG=VALUE")});
    p.addOption(
        {kCoil, QStringLiteral("Set status coil N to 0 or 1 and pin it (repeatable)."), QStringLiteral("N=0|1")});
    p.addOption({kAlarmCycle,
        QStringLiteral("Raise and clear an alarm coil on a repeating schedule: clear for OFF, then set for ON,\n"
                       "and again (repeatable; seconds, or milliseconds with \"ms\": 8:2:3, 24:500ms:1500ms).\n"
                       "Runs on the PC's clock, also with --static."),
        QStringLiteral("COIL:ON:OFF")});
}

bool applySimOptions(const QCommandLineParser &p, ModuleSimulator &sim, QString &error)
{
    auto refuse = [&error](const QString &why) {
        error = why;
        return false;
    };
    if (p.isSet(kAddress)) {
        qint64 a = 0;
        if (!decimalOption(p, kAddress, 1, 254, a))
            return refuse(QStringLiteral("--address takes 1..254"));
        sim.setHoldingRegister(327, static_cast<quint16>(a));
    }
    if (p.isSet(kFault)) {
        const auto f = ModuleSimulator::faultFromName(p.value(kFault));
        if (!f)
            return refuse(QStringLiteral("unknown fault '%1' (one of: %2)")
                              .arg(p.value(kFault), ModuleSimulator::faultNames().join(QStringLiteral(", "))));
        int count = ModuleSimulator::Permanent;
        if (p.isSet(kFaultCount)) {
            qint64 n = 0;
            if (!decimalOption(p, kFaultCount, 1, INT_MAX, n))
                return refuse(QStringLiteral("--fault-count takes a positive number"));
            count = int(n);
        }
        sim.setFault(*f, count);
    }
    if (p.isSet(kSeed)) {
        qint64 seed = 0;
        if (!decimalOption(p, kSeed, 0, 4294967295LL, seed))
            return refuse(QStringLiteral("--seed takes a whole number 0..4294967295"));
        sim.engine().setSeed(uint(seed));
    }
    if (p.isSet(kMaxDelay)) {
        qint64 cap = 0;
        if (!decimalOption(p, kMaxDelay, 0, INT_MAX, cap))
            return refuse(QStringLiteral("--max-delay takes 0 or a number of seconds"));
        sim.engine().setDelayCap(int(cap));
    }
    for (const QString &a : p.values(kSet)) {
        const auto r = parseRegisterAssignment(a);
        if (!r)
            return refuse(QStringLiteral("--set takes REG=VALUE with REG 0..511 and VALUE 0..65535, not '%1'").arg(a));
        sim.setHoldingRegister(r->first, r->second);
    }
    for (const QString &a : p.values(kCoil)) {
        const auto c = parseCoilAssignment(a);
        if (!c)
            return refuse(QStringLiteral("--coil takes N=0 or N=1 with N 0..79, not '%1'").arg(a));
        sim.setCoil(c->first, c->second);
    }
    QList<AlarmCycle> cycles;
    for (const QString &a : p.values(kAlarmCycle)) {
        const auto c = parseAlarmCycle(a);
        if (!c)
            return refuse(QStringLiteral("--alarm-cycle takes COIL:ON:OFF with an alarm coil (8..39, 44..47, 70, 71, "
                                         "73..77) and durations of 1..86400 s or 10ms..86400000ms, not '%1'")
                              .arg(a));
        cycles.append(*c);
    }
    if (!cycles.isEmpty()) {
        auto *schedule = new AlarmSchedule(sim, &sim);
        for (const AlarmCycle &c : std::as_const(cycles))
            schedule->add(c);
    }
    sim.setPacing(p.isSet(kPace));
    sim.setLiveValues(!p.isSet(kStatic));
    return true;
}

} // namespace rdx
