// Golden fixtures: the factory configuration as a module leaves the factory
// and as the tool saves it, written out by hand from the factory-default
// table and the file layout, never produced by the code under test. The
// product (factory defaults -> register encoding -> file), the command-line
// tool and the module simulator are each held against them, so a wrong row
// in the parameter table cannot pass by agreeing with itself.
#include "config/configfile.h"
#include "config/configmodel.h"
#include "config/registers.h"
#include "config/session.h"
#include "sim/modulesimulator.h"
#include "support/clirunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <array>

using namespace rdx;

namespace {

// Registers 256..447, eight a line.
// clang-format off
constexpr std::array<quint16, ConfigRegisterCount> kFactoryImage = {
    // 256 rated speed 1500 r/min, idle speed 900, idle slope 10, idle gain 500,
    // crank angle 45 %, crank disconnect angle 35 %, start delay 1 s, stop delay 1 s
    1500, 900, 10, 500, 45, 35, 1, 1,
    // 264 start attempts 3, preheat 0 s, cranking 8 s, crank rest 10 s,
    // safety on 10 s, start idle 0 s, warm up 10 s, cooling 10 s
    3, 0, 8, 10, 10, 0, 10, 10,
    // 272 stop idle 0 s, ETS hold 20 s, fail to stop 0 s, breaker pulse 5.0 s,
    // 118 flywheel teeth, 4 poles, transient delay 10.0 s, over volts 264 V
    0, 20, 0, 50, 118, 4, 100, 264,
    // 280 under volts 196 V, under speed 1200, over speed 1710, under frequency
    // 45.0 Hz, over frequency 57.0 Hz, high temperature 98 °C, low oil 103 kPa, low fuel 10 %
    196, 1200, 1710, 450, 570, 98, 103, 10,
    // 288 speed lose delay 5.0 s, fuel pump off 80 %, inputs 1..5 close to
    // activate, charge alternator failure 6.0 V
    50, 80, 0, 0, 0, 0, 0, 60,
    // 296 battery over 33.0 V, under 8.0 V, fuel pump on 25 %, open temperature
    // and oil sensors: warn, 301 free, CT primary 500 A, full load 500 A
    330, 80, 25, 1, 1, 0, 500, 500,
    // 304 overcurrent 120 %, delay 1296 s, maintenance in 30 h, action not
    // used, relay outputs 1..4: energized to stop, idle control, close generator, open ATS
    120, 1296, 30, 0, 2, 3, 5, 7,
    // 312, 313 free, input 1 high temperature, 2.0 s, input 2 low oil
    // pressure warning, 2.0 s, input 3 remote start, 2.0 s
    0, 0, 1, 20, 2, 20, 10, 20,
    // 320 input 4 fuel level warn, 2.0 s, input 5 coolant level warn, 2.0 s,
    // no inhibits, power-on stop mode, module address 1
    11, 20, 12, 20, 0, 0, 0, 1,
    // 328 module language Chinese, 329 free, crank disconnect code 2 (frequency
    // and pickup), on pickup 360 r/min, on frequency 14.0 Hz, on oil 200 kPa, 334, 335 free
    1, 0, 2, 360, 140, 200, 0, 0,
    // 336 3 phase 4 wire, temperature sender PTC, oil sender PTC, fuel sender
    // PTB, 340..343 free
    0, 8, 8, 3, 0, 0, 0, 0,
    // 344..351 free
    0, 0, 0, 0, 0, 0, 0, 0,
    // 352..354 free, module type AMF (10), auxiliary sensor not used, its
    // sender not used, its high warning and high shutdown 0
    0, 0, 0, 10, 0, 0, 0, 0,
    // 360 auxiliary low warning and low shutdown 0, speed regulation P 1100,
    // I 35, D 1, total gain 300, window 200, window gain 1100
    0, 0, 1100, 35, 1, 300, 200, 1100,
    // 368 position gain 0, compensate gain 0, position regulation P 1000,
    // I 300, D 100, 373..375 free
    0, 0, 1000, 300, 100, 0, 0, 0,
    // 376..383 free
    0, 0, 0, 0, 0, 0, 0, 0,
    // 384 temperature custom curve: 0 21 28 39 56 116 258 300 ohm (x10) ...
    0, 210, 280, 390, 560, 1160, 2580, 3000,
    // 392 ... at 140 110 100 90 80 60 40 20 °C
    140, 110, 100, 90, 80, 60, 40, 20,
    // 400 oil pressure custom curve: 25 35 59 98 134 162 192 200 ohm (x10) ...
    250, 350, 590, 980, 1340, 1620, 1920, 2000,
    // 408 ... at 0 0 200 400 600 800 1000 1000 kPa
    0, 0, 200, 400, 600, 800, 1000, 1000,
    // 416 fuel level custom curve: 0 20 40 80 100 120 160 200 ohm (x10) ...
    0, 200, 400, 800, 1000, 1200, 1600, 2000,
    // 424 ... at 0 10 20 40 50 60 80 100 %
    0, 10, 20, 40, 50, 60, 80, 100,
    // 432..447 auxiliary curve: the sensor is not used, all zero
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
};

// The default configuration file: signature, 192 five-digit fields, CR LF.
const char kDefaultFile[] = "RDX4500000"
                            "0150000900000100050000045000350000100001" // 256..263
                            "0000300000000080001000010000000001000010" // 264..271
                            "0000000020000000005000118000040010000264" // 272..279
                            "0019601200017100045000570000980010300010" // 280..287
                            "0005000080000000000000000000000000000060" // 288..295
                            "0033000080000250000100001000000050000500" // 296..303
                            "0012001296000300000000002000030000500007" // 304..311
                            "0000000000000010002000002000200001000020" // 312..319
                            "0001100020000120002000000000000000000001" // 320..327
                            "0000100000000020036000140002000000000000" // 328..335
                            "0000000008000080000300000000000000000000" // 336..343
                            "0000000000000000000000000000000000000000" // 344..351
                            "0000000000000000001000000000000000000000" // 352..359
                            "0000000000011000003500001003000020001100" // 360..367
                            "0000000000010000030000100000000000000000" // 368..375
                            "0000000000000000000000000000000000000000" // 376..383
                            "0000000210002800039000560011600258003000" // 384..391
                            "0014000110001000009000080000600004000020" // 392..399
                            "0025000350005900098001340016200192002000" // 400..407
                            "0000000000002000040000600008000100001000" // 408..415
                            "0000000200004000080001000012000160002000" // 416..423
                            "0000000010000200004000050000600008000100" // 424..431
                            "0000000000000000000000000000000000000000" // 432..439
                            "0000000000000000000000000000000000000000" // 440..447
                            "\r\n";
// clang-format on

QByteArray defaultFile() { return QByteArray(kDefaultFile, int(sizeof kDefaultFile) - 1); }

quint16 golden(int reg) { return kFactoryImage.at(std::size_t(reg - ConfigFirstRegister)); }

// Registers whose value differs from the fixture, as "reg: got N, want M".
template <typename Get> QStringList differences(Get get, bool (*skip)(int) = nullptr)
{
    QStringList out;
    for (int reg = ConfigFirstRegister; reg <= ConfigLastRegister; ++reg) {
        if (skip && skip(reg))
            continue;
        const qint64 got = get(reg);
        if (got != golden(reg))
            out << QStringLiteral("%1: got %2, want %3").arg(reg).arg(got).arg(golden(reg));
    }
    return out;
}

// The module keeps its calibration coefficients in free registers of the
// block (335, 340..353); they are not configuration.
bool isCoefficientRegister(int reg) { return reg == 335 || (reg >= 340 && reg <= 353); }

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstGolden : public QObject {
    Q_OBJECT
private slots:
    void fixturesAgree();
    void productImage();
    void productFile();
    void cliDefaults();
    void simulatorImage();
};

// The two hand-written fixtures describe the same configuration.
void TstGolden::fixturesAgree()
{
    const QByteArray file = defaultFile();
    QCOMPARE(file.size(), 972);
    QVERIFY(file.startsWith("RDX4500000"));
    QVERIFY(file.endsWith("\r\n"));
    const QStringList diff
        = differences([&file](int reg) { return file.mid(10 + 5 * (reg - ConfigFirstRegister), 5).toLongLong(); });
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1String("; "))));
}

void TstGolden::productImage()
{
    ConfigModel model;
    loadFactoryState(model);
    const QStringList diff = differences([&model](int reg) {
        qint64 v = -1;
        return model.encodeRegister(reg, v) ? v : -1;
    });
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1String("; "))));
}

void TstGolden::productFile()
{
    ConfigModel model;
    loadFactoryState(model);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.Tqv"));
    QCOMPARE(saveConfigFile(model, path).outcome, Outcome::Done);
    QCOMPARE(readAll(path), defaultFile());
}

void TstGolden::cliDefaults()
{
    if (!test::cliAvailable())
        QSKIP("rdx450-cli is run only under ctest (RDX450_CLI)");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.Tqv"));
    const test::CliRun run = test::runCli({QStringLiteral("defaults"), QStringLiteral("--out"), path});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readAll(path), defaultFile());
}

void TstGolden::simulatorImage()
{
    const ModuleSimulator sim;
    const QStringList diff
        = differences([&sim](int reg) { return qint64(sim.holdingRegister(reg)); }, isCoefficientRegister);
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1String("; "))));
}

QTEST_GUILESS_MAIN(TstGolden)
#include "tst_golden.moc"
