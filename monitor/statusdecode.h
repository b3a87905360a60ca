#pragma once
// Decoder of the 80 status coils (function 1 answer: coil 8k + b in bit b of
// byte 3 + k) into the lamps, lists, input drawings and relay LEDs of the
// supervision pages, and the half-second alarm display tick that shows the
// lists and flashes the shutdown banners.
#include "monitor/displaystate.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace rdx::monitor {

inline constexpr int kCoilCount = 80;
inline constexpr int kCoilAnswerLength = 15;

// Coil c of a coil answer (false beyond its data).
bool answerCoil(const QByteArray &answer, int c);

// List operations: append unless an equal entry exists (exact comparison);
// remove every equal entry.
void addListEntry(DisplayState &display, DisplayId list, const QString &text);
void removeListEntry(DisplayState &display, DisplayId list, const QString &text);

// Decodes a coil answer. Returns false (nothing changed) for an answer too
// short to hold the 80 coils.
bool Display_Status(const QByteArray &answer, DisplayState &display);

// The alarm display tick: lists and their banners are shown exactly while
// the list has entries; the shutdown banners take the colours of the phase
// (red on white when set, white on red when clear); then the phase flips.
void alarmsTick(DisplayState &display, bool &ShutdownBlink);

} // namespace rdx::monitor
