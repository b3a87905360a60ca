#pragma once
// The columns of a long recording of the supervision readings: the PC time
// of the poll, then every measurement of the status block as the display
// shows it, with its English caption and unit. The recorder of the command
// line writes one row per poll; the table is here so that it follows the
// display items it reads.
#include "monitor/displaystate.h"

#include <QDateTime>
#include <QStringList>
#include <QtGlobal>

namespace rdx::monitor {

// Header row: "PC time", then "Caption [unit]" per measurement. The
// generator voltages name the kind the display shows (L-N or L-L).
QStringList recordHeader(const DisplayState &display);
// One row: the PC time as "yyyy-MM-dd HH:mm:ss", then the shown texts (the
// target speed, which no label shows, as its signed number).
QStringList recordRow(const DisplayState &display, qint16 targetSpeed, const QDateTime &now);

} // namespace rdx::monitor
