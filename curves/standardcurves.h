#pragma once
// Built-in sender curves. Each curve row is kept as a fixed-width text of
// eight fields, one per point, the way the curve sheets of the sender makes
// are typed in: resistance rows and oil-pressure value rows use fields of
// 4 characters, temperature and fuel-level value rows fields of 3. A field
// is read with the leading-number parse, so blanks and leading zeros inside
// a field (" 064", " 86 ") are harmless.
#include "curves/sendercurvetable.h"

#include <QString>
#include <QStringList>

namespace rdx {

enum class StandardSet { Temp, Oil, Fuel };

struct StandardCurveText {
    const char *ohms;  // 8 fields of 4 characters
    const char *value; // 8 fields of valueFieldWidth() characters
};

// Rows of a set: 10 for temperature and oil pressure, 6 for fuel level.
int standardRowCount(StandardSet set);
// Field width of the value rows: 3 (temperature, fuel level) or 4 (oil).
int valueFieldWidth(StandardSet set);
constexpr int OhmsFieldWidth = 4;

// Field j (0..7) of a fixed-width text, characters width*j .. width*(j+1)-1
// counted from 0, parsed with the leading-number parse and returned as plain
// number text. A field missing from a short text reads "0".
QString fixedWidthField(const QString &text, int width, int j);

// Overwrites rows 0..rowCount-1 of table (both grids) with the parsed
// constants of set; rowCount is capped by the set's and the table's rows.
void loadStandardRows(SenderCurveTable &table, StandardSet set, int rowCount);

} // namespace rdx
