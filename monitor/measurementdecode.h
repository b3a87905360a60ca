#pragma once
// Decoders of the two register blocks the supervision pages show: the caption
// block (registers 308..336, read once when a live page is entered) and the
// status block (registers 0..51, read on every poll). They read a validated
// answer (slave, function, byte count, then the registers high byte first)
// and write a DisplayState; they never talk to the module. Texts come out in
// the language whose translator is installed when they run.
#include "monitor/displaystate.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace rdx::monitor {

// First register of each block and the length of its answer.
inline constexpr int kCaptionBlockStart = 308;
inline constexpr int kCaptionBlockCount = 29;
inline constexpr int kCaptionAnswerLength = 63;
inline constexpr int kStatusBlockCount = 52;
inline constexpr int kStatusAnswerLength = 109;

// Register reg of an answer to a read that started at start (unsigned).
quint16 answerRegister(const QByteArray &answer, int start, int reg);

// Caption of a relay output / digital input function code (empty beyond the tables).
QString outConfig(int outVal);
QString Display_InputConfig(int InVal);

// Texts of the L-L / L-N switch and its headers.
inline constexpr char kLineToLine[] = "L-L";
inline constexpr char kLineToNeutral[] = "L-N";

// The caption block: Out_Label(1..4), Input_Label(1..5) and the layout of
// the generator voltage rows for the AC system (low byte of register 336).
// Returns the AC system, or -1 (nothing changed) for an answer too short.
int Set_Display_Caption(const QByteArray &answer, DisplayState &display);

struct StatusDecode {
    bool decoded = false;   // false: answer too short, nothing changed
    qint16 targetSpeed = 0; // register 32, signed
};

// The status block: measurements, maintenance countdown, module state text,
// counters and version. Register 32 (target speed, for the speed chart) is
// taken as a signed 16-bit number, values above 32767 as their two's
// complement, and the decode goes on.
StatusDecode Set_Display_Value(const QByteArray &answer, DisplayState &display);

// The module's software version from register 50 (tenths): 10 gives "1.0".
QString softwareVersionText(quint16 tenths);

// The module state text from registers 34..38 (g, P, m, D, t); nothing
// when the text shown is to be kept (m or t outside the tables). A
// generator state beyond the table gives an empty text.
std::optional<QString> moduleStateText(int g, int P, int m, int D, int t);

// The L-L / L-N button of the generator (index 1) or of the mains display
// (index 0): flips its caption and its header; the values follow with the
// next status decode.
void switchLineKind(DisplayState &display, int index);

} // namespace rdx::monitor
