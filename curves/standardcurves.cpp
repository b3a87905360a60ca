/*
 * Holds the built-in curve rows as fixed-width number text and loads them into sender tables.
 * rowsOf picks the array for a set, and fixedWidthField cuts and parses one field.
 * loadStandardRows writes every field of each row into both grids of a table, capping the row
 * count by both the set and the table.
 */
#include "curves/standardcurves.h"

#include "common/numbers.h"

#include <QtGlobal>

namespace rdx {

namespace {

// Row order: 0 Not used, 1 User defined resistive type (the default custom
// curve), 2 VDO, 3 PTA, 4 PTB, 5 CURTIS, 6 DATCON, 7 VOLVO-EC, 8 PTC,
// 9 Reserved.
const StandardCurveText TempRows[10] = {
    {"   0   0   0   0   0   0   0   0", "  0  0  0  0  0  0  0  0"},
    {"   0  21  28  39  56 116 258 300", "140110100 90 80 60 40 20"},
    {"   0  32  64  96 128 192 256 480", "163110 85 73 64 53 44 35"},
    {"  19  32  56  77 106 217 327 508", "140120100 90 80 60 50 40"},
    {"   0  17  28  36 064 128 288 732", "180130110100 80 60 40 20"},
    {"   0  47  77 133 246 480 480 480", "140120100 80 60 35 35 35"},
    {"  55  76 106 197 426 952 952 952", "140120100 80 60 40 40 40"},
    {"  13  18  23  32  41  61 102 220", "120110100 90 80 70 60 40"},
    {"   0  21  28  39  56 116 258 300", "140110100 90 80 60 40 20"},
    {"   0  21  28  39  56 116 258 300", "140110100 90 80 60 40 20"},
};

// Same row order as the temperature curves; values in kPa.
const StandardCurveText OilRows[10] = {
    {"   0   0   0   0   0   0   0   0", "   0   0   0   0   0   0   0   0"},
    {"  25  35  59  98 134 162 192 200", "   0   0 200 400 600 80010001000"},
    {"   0  16  32  48  64  96 128 176", "   0   0 179 241 338 503 7031034"},
    {"  25  35  59  98 134 162 192 200", "   0   0 200 400 600 80010001000"},
    {"  15  24  48  88 119 149 177 200", "   0   0 200 400 600 80010001000"},
    {"   0  10  49  88 119 149 178 240", "   0   0 200 400 600 80010001000"},
    {"   0  38  62 101 127 160 206 207", "10341034 758 483 345 207  69   0"},
    {"  12  58  93 124 152 184 250 251", "   0 200 400 600 80010001000   0"},
    {"  15  30  50 86  100 132 168 200", "   0 100 200 400 500 70010001000"},
    {"  15  30  50 86  100 132 168 200", "   0 100 200 400 500 70010001000"},
};

// 0 Not used, 1 User defined resistive type, 2 PTA, 3 PTB, 4 and 5 Reserved;
// values in percent.
const StandardCurveText FuelRows[6] = {
    {"   0   0   0   0   0   0   0   0", "  0  0  0  0  0  0  0  0"},
    {"   0  20  40  80 100 120 160 200", "  0 10 20 40 50 60 80100"},
    {"   0  20  40  80 100 120 160 200", "  0 10 20 40 50 60 80100"},
    {"   0  20  40  80 100 120 160 200", "  0 10 20 40 50 60 80100"},
    {"   0  20  40  80 100 120 160 200", "  0 10 20 40 50 60 80100"},
    {"   0  20  40  80 100 120 160 200", "  0 10 20 40 50 60 80100"},
};

const StandardCurveText *rowsOf(StandardSet set)
{
    switch (set) {
    case StandardSet::Temp:
        return TempRows;
    case StandardSet::Oil:
        return OilRows;
    case StandardSet::Fuel:
        return FuelRows;
    }
    // Reached only for a value outside the three enumerators.
    return TempRows;
}

} // namespace

// Must match the array lengths of TempRows, OilRows and FuelRows, since loadStandardRows indexes
// rowsOf(set) up to this count.
int standardRowCount(StandardSet set) { return set == StandardSet::Fuel ? 6 : 10; }

// Temperature and fuel value strings are 24 characters (8 × 3); oil value strings are 32 (8 × 4).
int valueFieldWidth(StandardSet set) { return set == StandardSet::Oil ? 4 : 3; }

QString fixedWidthField(const QString &text, int width, int j)
{
    // A negative j or a zero width would not select field j, so either one reads "0". For width 4
    // and j = 2, the field is characters 8..11.
    if (width <= 0 || j < 0)
        return QStringLiteral("0");
    return plainNumber(leadingNumber(text.mid(width * j, width)));
}

void loadStandardRows(SenderCurveTable &table, StandardSet set, int rowCount)
{
    // The smallest of the three counts wins. For example, an auxiliary table of 10 rows loaded
    // with the fuel set takes rows 0..5 and keeps rows 6..9.
    const int rows = qMin(rowCount, qMin(standardRowCount(set), table.rows()));
    const int vw = valueFieldWidth(set);
    for (int row = 0; row < rows; ++row) {
        const StandardCurveText t = rowsOf(set)[row];
        // Converted once per row; each of the eight fields is then cut from these strings.
        const QString ohms = QString::fromLatin1(t.ohms);
        const QString value = QString::fromLatin1(t.value);
        for (int p = 0; p < SenderCurveTable::Points; ++p) {
            table.setOhms(p, row, fixedWidthField(ohms, OhmsFieldWidth, p));
            table.setValue(p, row, fixedWidthField(value, vw, p));
        }
    }
}

} // namespace rdx
