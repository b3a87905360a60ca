// The generating set behind the stand-in module: start and stop sequences,
// readings, counters and presets, alarms, pins, and the rdx450-sim options
// and commands that control it.
#include "sim/enginemodel.h"
#include "sim/modulesimulator.h"
#include "sim/simcommands.h"
#include "sim/simoptions.h"
#include "support/simfixture.h"

#include <QProcess>
#include <QtTest>

using namespace rdx;
using namespace rdx::test;
using Cmd = EngineModel::Command;
using State = EngineModel::State;
Q_DECLARE_METATYPE(rdx::SimCommandError)
Q_DECLARE_METATYPE(rdx::EngineModel::State)

namespace {

int reg(const ModuleSimulator &m, int r) { return m.holdingRegister(r); }

void command(ModuleSimulator &m, Cmd c) { m.engine().command(int(c)); }

// From the running image to a set at rest in the given mode.
void bringToStandBy(ModuleSimulator &m, Cmd mode)
{
    command(m, Cmd::Stop);
    m.engine().advance(30);
    command(m, mode);
}

qint64 counter(const ModuleSimulator &m, int high) { return qint64(reg(m, high)) * 10000 + reg(m, high + 1); }

// rdx450-sim as a separate program, and a link on its pty.
class SimProgram {
public:
    bool start(const QStringList &args)
    {
        const QString program = qEnvironmentVariable("RDX450_SIM");
        if (program.isEmpty())
            return false;
        process.start(program, args);
        if (!process.waitForStarted())
            return false;
        QElapsedTimer t;
        t.start();
        while (!process.canReadLine() && t.elapsed() < 10000)
            process.waitForReadyRead(100);
        const QString pty = QString::fromLocal8Bit(process.readLine()).trimmed();
        link.setPortMap(PortMap({pty}));
        link.setSelectedEntry(QStringLiteral("COM1"));
        return pty.startsWith(QLatin1String("/dev/")) && link.openPort();
    }
    ~SimProgram()
    {
        link.closePort();
        process.terminate();
        process.waitForFinished(10000);
    }
    // The status block, or an empty list when the read failed.
    QList<int> status()
    {
        QList<int> out;
        if (link.Read(1, 3, 0, 52, 109))
            for (int r = 0; r < 52; ++r)
                out.append(link.responseRegister(r));
        return out;
    }
    // One holding register, or -1 when the read failed.
    int holding(int r) { return link.Read(1, 3, r, 1, 7) ? link.responseRegister(0) : -1; }
    int coil(int c)
    {
        if (!link.Read(1, 1, 0, 80, 15))
            return -1;
        return (quint8(link.responseBuffer().at(3 + c / 8)) >> (c % 8)) & 1;
    }
    void say(const QByteArray &line) { process.write(line + '\n'); }

    QProcess process;
    ControllerLink link;
};

} // namespace

class TstEngine : public QObject {
    Q_OBJECT
private slots:
    void startSequence_data();
    void startSequence();
    void runningReadings_data();
    void runningReadings();
    void stopSequence_data();
    void stopSequence();
    void countersAndPresets();
    void alarms_data();
    void alarms();
    void pinnedValuesStay();
    void calibrationScalesReadings_data();
    void calibrationScalesReadings();
    void senderOffsetsMoveReadings_data();
    void senderOffsetsMoveReadings();
    void breakerOpeningDropsLoad_data();
    void breakerOpeningDropsLoad();
    void gensNormalUntilTheSetStops();
    void alarmMovesItsReading_data();
    void alarmMovesItsReading();
    void sameSeedSameValues();
    void commands_data();
    void commands();
    void options_data();
    void options();
    void programOptionsPinValues();
    void programStaticKeepsValues();
    void programStdinCommands();
};

void TstEngine::startSequence_data()
{
    QTest::addColumn<QList<int>>("setRegs"); // register, value pairs
    QTest::addColumn<int>("delayCap");
    QTest::addColumn<QString>("states");    // register 34 after the start, then after each second
    QTest::addColumn<QString>("remaining"); // register 35 alike

    // Factory delays: cranking 8 s, safety on 10 s, warm-up 10 s, capped at
    // 5: every countdown, the cranking limit's too, shows the capped time.
    QTest::newRow("factory delays, capped") << QList<int>{} << 5 << "3 3 3 5 5 5 5 5 7 7 7 7 7 9"
                                            << "5 4 3 5 4 3 2 1 5 4 3 2 1 0";
    QTest::newRow("preheat 2 s") << QList<int>{265, 2} << 5 << "1 1 3 3 3 5 5 5 5 5 7 7 7 7 7 9"
                                 << "2 1 5 4 3 5 4 3 2 1 5 4 3 2 1 0";
    // A cap below the time the engine needs to fire leaves cranking that time.
    QTest::newRow("cap 1 s") << QList<int>{265, 3} << 1 << "1 3 3 3 5 7 9"
                             << "1 4 3 2 1 1 0";
    QTest::newRow("cranking 3 s, cap 5") << QList<int>{266, 3} << 5 << "3 3 3 5 5 5 5 5 7 7 7 7 7 9"
                                         << "3 2 1 5 4 3 2 1 5 4 3 2 1 0";
    QTest::newRow("configured delays uncapped, no warm-up")
        << QList<int>{268, 7, 270, 0} << 0 << "3 3 3 5 5 5 5 5 5 5 9"
        << "8 7 6 7 6 5 4 3 2 1 0";
    QTest::newRow("short delays") << QList<int>{268, 1, 270, 2} << 5 << "3 3 3 5 7 7 9"
                                  << "5 4 3 1 2 1 0";
}

void TstEngine::startSequence()
{
    QFETCH(QList<int>, setRegs);
    QFETCH(int, delayCap);
    QFETCH(QString, states);
    QFETCH(QString, remaining);

    ModuleSimulator m;
    for (int i = 0; i + 1 < setRegs.size(); i += 2)
        m.setHoldingRegister(setRegs.at(i), quint16(setRegs.at(i + 1)));
    m.engine().setDelayCap(delayCap);
    bringToStandBy(m, Cmd::Auto);
    QCOMPARE(reg(m, 34), 0);
    QCOMPARE(reg(m, 23), 0);
    const qint64 startsBefore = counter(m, 46);

    command(m, Cmd::Start);
    QStringList g{QString::number(reg(m, 34))}, p{QString::number(reg(m, 35))};
    bool startRelaySeen = false;
    while (reg(m, 34) != 9 && g.size() < 40) {
        startRelaySeen = startRelaySeen || m.coil(56);
        QCOMPARE(m.coil(56), reg(m, 34) == 3); // start relay exactly while cranking
        m.engine().advance(1);
        g << QString::number(reg(m, 34));
        p << QString::number(reg(m, 35));
    }
    QCOMPARE(g.join(' '), states);
    QCOMPARE(p.join(' '), remaining);
    QVERIFY(startRelaySeen);
    QCOMPARE(reg(m, 36), 2);
    QCOMPARE(reg(m, 38), 0);
    QCOMPARE(counter(m, 46), startsBefore + 1);
    QVERIFY(m.coil(57));
}

void TstEngine::runningReadings_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("onLoad");
    QTest::addColumn<State>("state");
    QTest::newRow("auto: on load") << int(Cmd::Auto) << true << State::Running;
    QTest::newRow("test: on load") << int(Cmd::Test) << true << State::Running;
    QTest::newRow("manual: waits for load") << int(Cmd::Manual) << false << State::WaitLoad;
}

// After a start the set runs at rated speed and frequency with believable
// values; it takes the load only in auto and test mode, and in manual mode
// says that it waits for load.
void TstEngine::runningReadings()
{
    QFETCH(int, mode);
    QFETCH(bool, onLoad);
    QFETCH(State, state);
    ModuleSimulator m;
    bringToStandBy(m, Cmd(mode));
    command(m, Cmd::Start);
    m.engine().advance(25);
    QCOMPARE(m.engine().state(), state);
    QCOMPARE(reg(m, 34), int(state));
    QCOMPARE(reg(m, 35), 0);

    auto within = [&](int r, int lo, int hi) {
        const int v = reg(m, r);
        if (v < lo || v > hi)
            qWarning("register %d = %d, expected %d..%d", r, v, lo, hi);
        return v >= lo && v <= hi;
    };
    QVERIFY(within(23, 1490, 1510)); // rpm
    QVERIFY(within(32, 1500, 1500)); // target speed
    QVERIFY(within(13, 495, 505));   // 0.1 Hz
    for (int r = 7; r <= 9; ++r)
        QVERIFY(within(r, 225, 235));
    for (int r = 10; r <= 12; ++r)
        QVERIFY(within(r, 390, 408));
    QVERIFY(within(24, 270, 280)); // battery charging, 0.1 V
    QVERIFY(within(25, 265, 280)); // D+
    QVERIFY(within(19, 300, 360)); // oil kPa
    QVERIFY(within(50, 10, 10));   // version 1.0
    QCOMPARE(m.coil(7), onLoad);
    QVERIFY(m.coil(72));
    QVERIFY(m.coil(57) && !m.coil(56));
    if (onLoad) {
        for (int r = 14; r <= 16; ++r)
            QVERIFY(within(r, 110, 130));
        QVERIFY(within(26, 70, 90));  // kW
        QVERIFY(within(28, 75, 90));  // kVA
        QVERIFY(within(29, 94, 98));  // PF x100
        QVERIFY(within(4, 430, 470)); // throttle target 0.1 %
        QVERIFY(reg(m, 26) <= reg(m, 28));
    } else {
        for (int r : {14, 15, 16, 26, 27, 28, 29})
            QCOMPARE(reg(m, r), 0);
        QVERIFY(within(4, 200, 240));
    }
}

void TstEngine::stopSequence_data()
{
    QTest::addColumn<int>("stops");      // stop commands given
    QTest::addColumn<QString>("states"); // register 34 after the stop, then each second
    QTest::newRow("one stop: cooling, then wait stop") << 1 << "10 10 10 10 10 13 13 13 0";
    QTest::newRow("second stop skips the cooling") << 2 << "13 13 13 0";
}

void TstEngine::stopSequence()
{
    QFETCH(int, stops);
    QFETCH(QString, states);
    ModuleSimulator m; // starts running on load in auto mode
    for (int i = 0; i < stops; ++i)
        command(m, Cmd::Stop);
    QVERIFY(m.coil(43) && !m.coil(41));
    QVERIFY(!m.coil(7)); // off load at once
    QStringList g{QString::number(reg(m, 34))};
    while (reg(m, 34) != 0 && g.size() < 40) {
        m.engine().advance(1);
        g << QString::number(reg(m, 34));
    }
    QCOMPARE(g.join(' '), states);
    QCOMPARE(reg(m, 23), 0);
    QCOMPARE(reg(m, 13), 0);
    QCOMPARE(reg(m, 7), 0);
    QVERIFY(!m.coil(57) && !m.coil(72));
    const qint64 runTime = counter(m, 42) * 3600 + reg(m, 44) * 60 + reg(m, 45);
    m.engine().advance(100);
    QCOMPARE(counter(m, 42) * 3600 + reg(m, 44) * 60 + reg(m, 45), runTime); // no counting at rest
}

// Presets written as the tool writes them set the counters; the counters then
// go on counting in the same decimal split.
void TstEngine::countersAndPresets()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    ControllerLink link;
    QVERIFY(sim.attach(link));
    ModuleSimulator &m = sim.sim();
    // 123456 h 59 min, 9999 starts, 19999 kWh.
    const int presets[][2]
        = {{448, 12}, {449, 3456}, {450, 59}, {451, 0}, {452, 0}, {453, 9999}, {454, 1}, {455, 9999}};
    for (const auto &p : presets)
        QVERIFY(link.WriteConfig_Value(0, 6, qint16(p[0]), p[1]));
    QVERIFY(link.Read(1, 3, 42, 8, 21));
    const int shown[] = {12, 3456, 59, 0, 0, 9999, 1, 9999};
    for (int k = 0; k < 8; ++k)
        QCOMPARE(int(link.responseRegister(k)), shown[k]);

    m.engine().advance(61); // on load: about 80 kW
    QCOMPARE(reg(m, 42), 12);
    QCOMPARE(reg(m, 43), 3457); // the hour turned over
    QCOMPARE(reg(m, 44), 0);
    QCOMPARE(reg(m, 45), 1);
    QCOMPARE(reg(m, 48), 2); // 19999 + about 1.3 kWh: the low part wrapped
    QVERIFY(reg(m, 49) <= 2);
    QCOMPARE(reg(m, 30) * 60 + reg(m, 31), 29 * 60 + 59 - 1); // maintenance countdown

    bringToStandBy(m, Cmd::Auto);
    command(m, Cmd::Start);
    m.engine().advance(5);
    QCOMPARE(reg(m, 46), 1); // 10000 starts
    QCOMPARE(reg(m, 47), 0);
}

void TstEngine::alarms_data()
{
    QTest::addColumn<int>("coil");
    QTest::addColumn<bool>("stopsEngine");
    QTest::addColumn<bool>("gensNormal"); // coil 72 while set
    QTest::newRow("8 emergency stop") << 8 << true << false;
    QTest::newRow("17 failed to start") << 17 << true << false;
    QTest::newRow("47 ETC fault shutdown") << 47 << true << false;
    QTest::newRow("71 aux sensor low shutdown") << 71 << true << false;
    QTest::newRow("24 high temp warning") << 24 << false << true;
    QTest::newRow("39 aux sensor low warning") << 39 << false << true;
    QTest::newRow("75 gens over freq") << 75 << false << false;
}

void TstEngine::alarms()
{
    QFETCH(int, coil);
    QFETCH(bool, stopsEngine);
    QFETCH(bool, gensNormal);
    ModuleSimulator m;
    QVERIFY(!m.coil(0));
    QVERIFY(m.engine().setAlarm(coil, true));
    QVERIFY(m.coil(coil));
    QVERIFY(m.coil(0)); // the common alarm follows at once
    m.engine().advance(15);
    QCOMPARE(reg(m, 34) == 0, stopsEngine);
    QCOMPARE(m.coil(72), gensNormal);
    QCOMPARE(m.engine().command(int(Cmd::Start)) == EngineModel::CommandOutcome::RefusedByShutdown, stopsEngine);

    QVERIFY(m.engine().setAlarm(coil, false));
    QVERIFY(!m.coil(coil) && !m.coil(0));
    if (stopsEngine) { // once cleared, the set starts again
        QCOMPARE(m.engine().command(int(Cmd::Start)), EngineModel::CommandOutcome::Done);
        m.engine().advance(15);
        QCOMPARE(reg(m, 34), 9);
    }
}

void TstEngine::pinnedValuesStay()
{
    ModuleSimulator m;
    m.setHoldingRegister(17, 120);
    m.setCoil(58, true);
    m.setCoil(41, false);
    m.engine().advance(10);
    QCOMPARE(reg(m, 17), 120);
    QVERIFY(m.coil(58));
    QVERIFY(!m.coil(41));
    QVERIFY(!m.coil(7)); // on load only in auto or test mode, and the auto lamp is pinned off
    m.engine().pinRegister(17, false);
    m.engine().advance(1);
    QVERIFY(reg(m, 17) < 100);
}

void TstEngine::calibrationScalesReadings_data()
{
    QTest::addColumn<int>("coefficient");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("reading");
    QTest::addColumn<double>("factor"); // 0: offset by `value`
    QTest::newRow("battery ratio 1100") << 352 << 1100 << 24 << 1.1;
    QTest::newRow("phase B ratio 900") << 344 << 900 << 8 << 0.9;
    QTest::newRow("current C ratio 1200") << 348 << 1200 << 16 << 1.2;
    QTest::newRow("oil sender offset -15") << 350 << 0xFFF1 << 20 << 0.0;
    QTest::newRow("temperature sender offset 40") << 349 << 40 << 18 << 0.0;
}

// Two sets with the same seed, one with a coefficient written as the
// calibration page writes it.
void TstEngine::calibrationScalesReadings()
{
    QFETCH(int, coefficient);
    QFETCH(int, value);
    QFETCH(int, reading);
    QFETCH(double, factor);
    ModuleSimulator plain, calibrated;
    SimFixture sim; // the coefficient goes over the line, without pinning
    QVERIFY(sim.start());
    ControllerLink link;
    QVERIFY(sim.attach(link));
    QVERIFY(link.WriteConfig_Value(0, 6, qint16(coefficient), value));
    QVERIFY(!sim.sim().engine().isRegisterPinned(coefficient));
    plain.engine().advance(3);
    sim.sim().engine().advance(3);
    const int base = reg(plain, reading);
    QVERIFY(base > 0);
    if (factor > 0)
        QVERIFY2(qAbs(reg(sim.sim(), reading) - base * factor) <= 0.5 + factor * 0.5, // two roundings
            qPrintable(QString("%1 vs %2 x %3").arg(reg(sim.sim(), reading)).arg(base).arg(factor)));
    else
        QCOMPARE(reg(sim.sim(), reading), base + qint16(value));
}

void TstEngine::senderOffsetsMoveReadings_data()
{
    QTest::addColumn<int>("curve");         // first register of the sender curve
    QTest::addColumn<QList<int>>("points"); // ohms (0.1 Ω) of two points, then their values
    QTest::addColumn<int>("coefficient");
    QTest::addColumn<int>("offset"); // 0.1 Ω
    QTest::addColumn<int>("reading");
    QTest::addColumn<int>("moved"); // expected change of the reading
    // Temperature falls by 5 °C per 100 Ω: 20 Ω more reads 10 °C less.
    QTest::newRow("temperature +20 Ω") << 384 << QList<int>{1000, 3000, 100, 0} << 349 << 200 << 17 << -10;
    // Oil pressure rises by 1 kPa per 0.2 Ω: 10 Ω less reads 50 kPa less.
    QTest::newRow("oil pressure -10 Ω") << 400 << QList<int>{100, 1900, 0, 900} << 350 << -100 << 19 << -50;
    // Fuel level rises by 1 % per 1.8 Ω.
    QTest::newRow("fuel level +18 Ω") << 416 << QList<int>{100, 1900, 0, 100} << 351 << 180 << 21 << 10;
}

// The offset written by the calibration page moves the sender input the
// module measures and so the value it reads from the sender curve.
void TstEngine::senderOffsetsMoveReadings()
{
    QFETCH(int, curve);
    QFETCH(QList<int>, points);
    QFETCH(int, coefficient);
    QFETCH(int, offset);
    QFETCH(int, reading);
    QFETCH(int, moved);
    ModuleSimulator plain, calibrated;
    for (ModuleSimulator *m : {&plain, &calibrated}) {
        for (int i = 0; i < 16; ++i)
            m->setHoldingRegister(curve + i, 0);
        m->setHoldingRegister(curve, quint16(points[0]));
        m->setHoldingRegister(curve + 1, quint16(points[1]));
        m->setHoldingRegister(curve + 8, quint16(points[2]));
        m->setHoldingRegister(curve + 9, quint16(points[3]));
    }
    calibrated.setHoldingRegister(coefficient, quint16(qint16(offset)));
    plain.engine().advance(3);
    calibrated.engine().advance(3);
    QCOMPARE(reg(calibrated, reading + 1), reg(plain, reading + 1) + offset); // the input
    const int change = reg(calibrated, reading) - reg(plain, reading);
    QVERIFY2(qAbs(change - moved) <= 1, qPrintable(QString("moved by %1, expected %2").arg(change).arg(moved)));
}

void TstEngine::breakerOpeningDropsLoad_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("voltage"); // the generator still gives voltage
    QTest::newRow("stop: cooling off load") << "stop" << true;
    QTest::newRow("manual mode") << "manual" << true;
    QTest::newRow("emergency stop") << "alarm" << false;
}

// Running on load, the breaker opens: current and power read nothing at
// once, before the next second of the model.
void TstEngine::breakerOpeningDropsLoad()
{
    QFETCH(QString, how);
    QFETCH(bool, voltage);
    ModuleSimulator m; // running on load in auto mode
    m.engine().advance(5);
    QVERIFY(m.coil(7));
    for (int r : {14, 15, 16, 26, 28})
        QVERIFY(reg(m, r) > 0);
    if (how == "stop")
        command(m, Cmd::Stop);
    else if (how == "manual")
        command(m, Cmd::Manual);
    else
        QVERIFY(m.engine().setAlarm(8, true));
    QVERIFY(!m.coil(7));
    for (int r : {14, 15, 16, 26, 27, 28, 29})
        QCOMPARE(reg(m, r), 0);
    m.engine().advance(1);
    for (int r : {14, 15, 16, 26, 27, 28, 29})
        QCOMPARE(reg(m, r), 0);
    if (voltage)
        QVERIFY(reg(m, 7) > 200);
}

// "Gens normal" stays lit through the cooling and goes out when the fuel is cut.
void TstEngine::gensNormalUntilTheSetStops()
{
    ModuleSimulator m;
    m.engine().advance(2);
    QVERIFY(m.coil(72));
    command(m, Cmd::Stop);
    QStringList seen; // state:coil 72, each second
    for (int s = 0; s < 12; ++s) {
        seen << QString("%1:%2").arg(reg(m, 34)).arg(int(m.coil(72)));
        m.engine().advance(1);
    }
    QCOMPARE(seen.join(' '), QString("10:1 10:1 10:1 10:1 10:1 13:0 13:0 13:0 0:0 0:0 0:0 0:0"));
}

void TstEngine::alarmMovesItsReading_data()
{
    QTest::addColumn<int>("coil");
    QTest::addColumn<int>("reading");
    QTest::addColumn<int>("limit"); // the register of the limit; 303: full load x 304 %
    QTest::addColumn<bool>("above");
    QTest::addColumn<int>("seconds"); // after the alarm, before the read
    QTest::newRow("18 high temp shutdown, after 5 s") << 18 << 17 << 285 << true << 5;
    QTest::newRow("24 high temp warning") << 24 << 17 << 285 << true << 2;
    QTest::newRow("25 low pressure warning") << 25 << 19 << 286 << false << 2;
    QTest::newRow("28 fuel level low warning") << 28 << 21 << 287 << false << 2;
    QTest::newRow("9 over speed, at once") << 9 << 23 << 282 << true << 0;
    QTest::newRow("10 under speed, at once") << 10 << 23 << 281 << false << 0;
    QTest::newRow("75 gens over freq") << 75 << 13 << 284 << true << 2;
    QTest::newRow("76 gens under freq") << 76 << 13 << 283 << false << 2;
    QTest::newRow("73 gens over volt") << 73 << 7 << 279 << true << 2;
    QTest::newRow("74 gens under volt") << 74 << 8 << 280 << false << 2;
    QTest::newRow("26 over current warning") << 26 << 14 << 303 << true << 2;
    QTest::newRow("29 failed to charge") << 29 << 25 << 295 << false << 2;
    QTest::newRow("30 under battery") << 30 << 24 << 297 << false << 2;
    QTest::newRow("31 over battery") << 31 << 24 << 296 << true << 2;
}

// An alarm set by hand shows in its reading: past the configured limit.
void TstEngine::alarmMovesItsReading()
{
    QFETCH(int, coil);
    QFETCH(int, reading);
    QFETCH(int, limit);
    QFETCH(bool, above);
    QFETCH(int, seconds);
    ModuleSimulator m; // running on load in auto mode
    m.engine().advance(5);
    const int bound = limit == 303 ? reg(m, 303) * reg(m, 304) / 100 : reg(m, limit);
    QVERIFY(bound > 0);
    const int before = reg(m, reading);
    QVERIFY2(above ? before <= bound : before >= bound, qPrintable(QString("%1 before the alarm").arg(before)));
    QVERIFY(m.engine().setAlarm(coil, true));
    m.engine().advance(seconds);
    const int v = reg(m, reading);
    QVERIFY2(above ? v > bound : v < bound,
        qPrintable(QString("register %1 = %2, limit %3").arg(reading).arg(v).arg(bound)));
}

void TstEngine::sameSeedSameValues()
{
    ModuleSimulator a, b, c;
    a.engine().setSeed(7);
    b.engine().setSeed(7);
    c.engine().setSeed(8);
    for (ModuleSimulator *m : {&a, &b, &c}) {
        command(*m, Cmd::Stop);
        m->engine().advance(20);
        command(*m, Cmd::Start);
        m->engine().advance(20);
    }
    bool differs = false;
    for (int r = 0; r < 52; ++r) {
        QCOMPARE(reg(a, r), reg(b, r));
        differs = differs || reg(a, r) != reg(c, r);
    }
    QVERIFY(differs);
}

void TstEngine::commands_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<SimCommandError>("error");
    QTest::addColumn<int>("reg"); // -1: none to check
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("coil"); // -1: none to check
    QTest::addColumn<bool>("on");
    using E = SimCommandError;
    QTest::newRow("stop") << "stop" << E::None << 34 << 10 << 43 << true;
    QTest::newRow("manual") << "manual" << E::None << -1 << 0 << 42 << true;
    QTest::newRow("test") << "test" << E::None << -1 << 0 << 40 << true;
    // Numbers are decimal, as rdx450-cli's: a leading zero is no octal.
    QTest::newRow("set leading zero") << "set 0300 7" << E::None << 300 << 7 << -1 << false;
    QTest::newRow("set zero-padded value") << "set 17 0130" << E::None << 17 << 130 << -1 << false;
    QTest::newRow("set hex refused") << "set 0x11 130" << E::BadNumber << 17 << 85 << -1 << false;
    QTest::newRow("set plus sign refused") << "set +17 130" << E::BadNumber << 17 << 85 << -1 << false;
    QTest::newRow("coil leading zeros") << "coil 049 1" << E::None << -1 << 0 << 49 << true;
    QTest::newRow("advance leading zero") << "advance 03" << E::None << 34 << 9 << -1 << false;
    QTest::newRow("coil") << "coil 49 1" << E::None << -1 << 0 << 49 << true;
    QTest::newRow("alarm on") << "alarm 25 on" << E::None << -1 << 0 << 0 << true;
    QTest::newRow("alarm on a shutdown stops") << "alarm 8 on" << E::None << 34 << 13 << 57 << false;
    QTest::newRow("alarm on a lamp") << "alarm 41 on" << E::NotAnAlarm << -1 << 0 << 0 << false;
    QTest::newRow("alarm word") << "alarm 25 maybe" << E::OutOfRange << -1 << 0 << 25 << false;
    QTest::newRow("set too large") << "set 17 65536" << E::OutOfRange << 17 << 85 << -1 << false;
    QTest::newRow("set beyond 511") << "set 512 1" << E::OutOfRange << -1 << 0 << -1 << false;
    QTest::newRow("coil not a number") << "coil x 1" << E::BadNumber << -1 << 0 << -1 << false;
    QTest::newRow("unknown") << "launch" << E::Unknown << -1 << 0 << -1 << false;
    QTest::newRow("start with words") << "start now" << E::Unknown << 34 << 9 << -1 << false;
    QTest::newRow("advance") << "advance 3" << E::None << 34 << 9 << -1 << false;
    QTest::newRow("fault") << "fault no-answer 2" << E::None << -1 << 0 << -1 << false;
    QTest::newRow("fault count 0") << "fault no-answer 0" << E::OutOfRange << -1 << 0 << -1 << false;
    QTest::newRow("fault count beyond int") << "fault no-answer 4294967296" << E::OutOfRange << -1 << 0 << -1 << false;
}

void TstEngine::commands()
{
    QFETCH(QString, line);
    QFETCH(SimCommandError, error);
    QFETCH(int, reg);
    QFETCH(int, value);
    QFETCH(int, coil);
    QFETCH(bool, on);
    ModuleSimulator m;
    QCOMPARE(runSimCommand(m, line), error);
    if (reg >= 0)
        QCOMPARE(int(m.holdingRegister(reg)), value);
    if (coil >= 0)
        QCOMPARE(m.coil(coil), on);
    if (line.startsWith("fault") && error == SimCommandError::None)
        QCOMPARE(m.faultRemaining(), 2);
}

void TstEngine::options_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("refusal");  // the start of the reason; empty: taken
    QTest::addColumn<QList<int>>("regs");  // register, value pairs held afterwards
    QTest::addColumn<QList<int>>("coils"); // coil, 0|1 pairs held afterwards
    using L = QList<int>;
    QTest::newRow("set and coil") << QStringList{"--set", "300=12", "--coil", "8=1", "--coil", "7=0"} << QString()
                                  << L{300, 12} << L{8, 1, 7, 0};
    QTest::newRow("the last --set wins") << QStringList{"--set", "300=1", "--set", "300=2"} << QString() << L{300, 2}
                                         << L{};
    QTest::newRow("--set after --address")
        << QStringList{"--address", "5", "--set", "327=9"} << QString() << L{327, 9} << L{};
    QTest::newRow("address") << QStringList{"--address", "254"} << QString() << L{327, 254} << L{};
    QTest::newRow("address 0") << QStringList{"--address", "0"} << "--address takes 1..254" << L{} << L{};
    QTest::newRow("unknown fault") << QStringList{"--fault", "smoke"} << "unknown fault 'smoke'" << L{} << L{};
    QTest::newRow("fault count 0") << QStringList{"--fault", "garbage", "--fault-count", "0"}
                                   << "--fault-count takes a positive number" << L{} << L{};
    QTest::newRow("negative seed") << QStringList{"--seed", "-1"} << "--seed takes" << L{} << L{};
    QTest::newRow("negative delay") << QStringList{"--max-delay", "-3"} << "--max-delay takes" << L{} << L{};
    QTest::newRow("register 512") << QStringList{"--set", "512=1"} << "--set takes REG=VALUE" << L{} << L{};
    QTest::newRow("value 65536") << QStringList{"--set", "17=65536"} << "--set takes REG=VALUE" << L{} << L{};
    QTest::newRow("two =") << QStringList{"--set", "17=1=2"} << "--set takes REG=VALUE" << L{} << L{};
    QTest::newRow("coil on") << QStringList{"--coil", "8=on"} << "--coil takes N=0 or N=1" << L{} << L{};
    QTest::newRow("coil 80") << QStringList{"--coil", "80=1"} << "--coil takes N=0 or N=1" << L{} << L{};
}

// The module options of rdx450-sim, parsed and applied as the program does.
void TstEngine::options()
{
    QFETCH(QStringList, args);
    QFETCH(QString, refusal);
    QFETCH(QList<int>, regs);
    QFETCH(QList<int>, coils);
    QCommandLineParser p;
    addSimOptions(p);
    QVERIFY(p.parse(QStringList{"rdx450-sim"} + args));
    ModuleSimulator m;
    QString why;
    QCOMPARE(applySimOptions(p, m, why), refusal.isEmpty());
    QVERIFY2(refusal.isEmpty() ? why.isEmpty() : why.startsWith(refusal), qPrintable(why));
    for (qsizetype i = 0; i + 1 < regs.size(); i += 2)
        QCOMPARE(int(m.holdingRegister(regs.at(i))), regs.at(i + 1));
    for (qsizetype i = 0; i + 1 < coils.size(); i += 2)
        QCOMPARE(m.coil(coils.at(i)), coils.at(i + 1) == 1);
}

// --set and --coil through the real program: the live engine leaves them alone.
void TstEngine::programOptionsPinValues()
{
    SimProgram p;
    if (qEnvironmentVariable("RDX450_SIM").isEmpty())
        QSKIP("RDX450_SIM is not set (run through ctest)");
    QVERIFY(p.start(
        {"--seed", "3", "--set", "17=131", "--set", "0300=9", "--set", "019=77", "--coil", "24=1", "--coil", "7=0"}));
    // The engine is live: wait until it has moved (the common alarm follows
    // the pinned warning coil with the first tick).
    QTRY_COMPARE_WITH_TIMEOUT(p.coil(0), 1, 10000);
    const QList<int> s = p.status();
    QCOMPARE(s.size(), 52);
    QCOMPARE(s.at(17), 131);
    QCOMPARE(s.at(19), 77);      // 019 is 19, not octal
    QCOMPARE(p.holding(300), 9); // 0300 is 300, not octal 192
    QCOMPARE(p.coil(24), 1);
    QCOMPARE(p.coil(7), 0);
}

void TstEngine::programStaticKeepsValues()
{
    SimProgram p;
    if (qEnvironmentVariable("RDX450_SIM").isEmpty())
        QSKIP("RDX450_SIM is not set (run through ctest)");
    QVERIFY(p.start({"--static", "--set", "23=1234", "--coil", "9=1"}));
    const QList<int> first = p.status();
    QCOMPARE(first.size(), 52);
    QCOMPARE(first.at(23), 1234);
    QTest::qWait(2500); // two ticks of a live engine
    QCOMPARE(p.status(), first);
    QCOMPARE(p.coil(9), 1);
    QCOMPARE(p.coil(0), 0); // nothing follows by itself
}

// The stdin commands of the program, with time moved on by hand.
void TstEngine::programStdinCommands()
{
    SimProgram p;
    if (qEnvironmentVariable("RDX450_SIM").isEmpty())
        QSKIP("RDX450_SIM is not set (run through ctest)");
    QVERIFY(p.start({"--static"}));
    p.say("stop");
    p.say("advance 30");
    QTRY_COMPARE_WITH_TIMEOUT(p.status().value(34), 0, 10000);
    QCOMPARE(p.coil(43), 1);
    p.say("auto");
    p.say("start");
    p.say("advance 20");
    QTRY_COMPARE_WITH_TIMEOUT(p.status().value(34), 9, 10000);
    QCOMPARE(p.coil(41), 1);
    QCOMPARE(p.coil(7), 1);
    p.say("alarm 30 on");
    QTRY_COMPARE_WITH_TIMEOUT(p.coil(0), 1, 10000);
    p.say("alarm 30 off");
    QTRY_COMPARE_WITH_TIMEOUT(p.coil(0), 0, 10000);
    p.say("alarm 41 on"); // refused with a reason on stderr
    QByteArray err;
    QTRY_VERIFY_WITH_TIMEOUT(
        (err += p.process.readAllStandardError()).contains("alarm 41 on: not an alarm coil"), 10000);
}

QTEST_GUILESS_MAIN(TstEngine)
#include "tst_engine.moc"
