#pragma once
// What the remote requests put on the line, as data and small pure rules:
// the command coils behind the Remote_Command buttons, the register behind
// each gain "Set" button, the decimal split of the counters, and the input
// rules of the counter boxes RunText(0..3) and of the maintenance box
// RunText(5). RemoteControl (monitor/remotecontrol.h) does the sending; the
// widgets and the command-line tool apply the same rules through here.
#include "config/paramids.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace rdx::commands {

// ---- remote commands ----
// Remote_Command(i) forces command coil i: 0 Start, 1 Stop, 2 Test, 3 Auto,
// 4 Manual. The module takes the value field 0x00FF (bytes 00 FF on the
// line), not the usual FF 00.
constexpr int kRemoteCommandCount = 5;
constexpr qint32 kCoilCommandValue = 0x00FF;
// The command-line words "start", "stop", "test", "auto", "manual"; -1 for
// any other word.
int remoteCommandIndex(const QString &word);
QStringList remoteCommandWords();

// ---- gains ----
// Command6(i) writes the scroll bar of its line on the "Speed Control" page
// (config/pagelayout.h) to the register that the parameter table gives that
// scroll bar (362..372).
constexpr int kGainCount = 11;
// The scroll bar of Command6(index); nothing outside 0..10.
std::optional<Param> gainParam(int index);
// The register the gain of Command6(index) goes to; -1 outside 0..10.
int gainRegister(int index);

// ---- counters ----
// Which counter a preset sets; the numbers are those of the poll state.
enum class Counter { RunTime = 1, Starts = 2, Energy = 3 };
constexpr int kRunTextCount = 4; // RunText(0) hours, (1) minutes, (2) starts, (3) energy
constexpr int kMinutesMax = 59;
// Largest counter that two registers carry: high 65535, low 9999.
constexpr quint64 kCounterMax = 65535ull * 10000ull + 9999ull;

struct RegisterWrite {
    int reg;
    quint16 value;
    bool operator==(const RegisterWrite &o) const { return reg == o.reg && value == o.value; }
};

// A count N as two registers: high = N / 10000, low = N mod 10000. Nothing
// when the high part does not fit a register (N above kCounterMax).
std::optional<QList<quint16>> splitCounter(quint64 n);

// The number in a counter box: leading blanks skipped, then the leading
// decimal digits; a box without digits reads 0. Nothing when the digits
// make a number beyond 64 bits.
std::optional<quint64> boxNumber(const QString &text);

// The writes of a preset from the four box texts, in the order they go out:
// run time 448 hours-high, 449 hours-low, 450 minutes, 451 seconds (0);
// starts 452, 453; energy 454, 455. Nothing when a value does not fit its
// registers; then nothing may be written.
std::optional<QList<RegisterWrite>> presetWrites(Counter which, const QStringList &boxTexts);

// ---- input rules of the counter and maintenance boxes ----
// Keys: digits and Backspace only; any other character typed is dropped.
bool keyAccepted(QChar typed);
// After a change: a box holding more than max shows max instead; anything
// else stays as it is.
QString capped(const QString &text, quint64 max);
// Ranges of the spin controls UpDown14(0..3): hours 0..65535, minutes
// 0..59, starts 0..65535, energy 0..2147483647.
quint64 upDownMaximum(int box);

} // namespace rdx::commands
