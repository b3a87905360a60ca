// Sender curve tables: the built-in curves parsed from their fixed-width
// constants, the rebuild of the four tables by auxiliary sensor kind, and the
// register conversions of the custom curve.
#include "curves/sendercurvetable.h"
#include "curves/standardcurves.h"

#include <QTest>
#include <limits>

using namespace rdx;

// Registers CurveId with Qt's meta-type system so that QTest::addColumn<CurveId> and QFETCH can
// carry it as a data column; the data-driven curve test needs this to compile.
Q_DECLARE_METATYPE(rdx::CurveId)

namespace {

// Joins the ohms text of every point in one row with single spaces, so a whole row compares as one
// string such as "0 21 28 39 56 116 258 300", and a failing QCOMPARE shows the complete row
// instead of a single cell.
QString rowOhms(const SenderCurveTable &t, int row)
{
    QStringList cells;
    for (int p = 0; p < SenderCurveTable::Points; ++p)
        cells << t.ohms(p, row);
    return cells.join(QLatin1Char(' '));
}

// Does the same join as rowOhms, but over the value cells, so a row reads like "140 110 100 90 80
// 60 40 20".
QString rowValues(const SenderCurveTable &t, int row)
{
    QStringList cells;
    for (int p = 0; p < SenderCurveTable::Points; ++p)
        cells << t.value(p, row);
    return cells.join(QLatin1Char(' '));
}

// Writes the same text into both the ohms cell and the value cell of every point in one row; the
// tests use it to plant markers ("x", "7", "55") that a rebuild must either overwrite or leave in
// place.
void fillRow(SenderCurveTable &t, int row, const QString &text)
{
    for (int p = 0; p < SenderCurveTable::Points; ++p) {
        t.setOhms(p, row, text);
        t.setValue(p, row, text);
    }
}

// The expected text of a row whose cells all read 0, with one "0" for each point, as the "not
// used" rows are expected to read after a rebuild.
const QString Zeros = QStringLiteral("0 0 0 0 0 0 0 0");

} // namespace

// Each _data slot below fills a table of rows, and the slot of the same name without _data then
// runs once per row, reading that row's values with QFETCH.
class TestSenderCurves : public QObject {
    Q_OBJECT
private slots:
    void standardRows_data();
    void standardRows();
    void fixedWidthField_data();
    void fixedWidthField();
    void duplicateRows();
    void auxiliaryByKind_data();
    void auxiliaryByKind();
    void rebuildRestoresCustomRows_data();
    void rebuildRestoresCustomRows();
    void cellsOutsideTable();
    void ohmsToRegister_data();
    void ohmsToRegister();
    void valueToRegister_data();
    void valueToRegister();
    void registerToCells_data();
    void registerToCells();
};

// Every built-in row, as parsed from the constants into the tables.
void TestSenderCurves::standardRows_data()
{
    QTest::addColumn<CurveId>("curve");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("ohms");
    QTest::addColumn<QString>("values");

    // The expected strings are the cell texts after parsing, so the padding and leading zeros of
    // the fixed-width constants no longer appear in them.
    const CurveId T = CurveId::Temp, O = CurveId::Oil, F = CurveId::Fuel;
    QTest::newRow("temp 0 not used") << T << 0 << Zeros << Zeros;
    QTest::newRow("temp 1 custom") << T << 1 << "0 21 28 39 56 116 258 300"
                                   << "140 110 100 90 80 60 40 20";
    QTest::newRow("temp 2 VDO") << T << 2 << "0 32 64 96 128 192 256 480"
                                << "163 110 85 73 64 53 44 35";
    QTest::newRow("temp 3 PTA") << T << 3 << "19 32 56 77 106 217 327 508"
                                << "140 120 100 90 80 60 50 40";
    // The row name keeps the constant's field " 064" visible; after the leading-number parse it
    // must read 64, which is the same case as the first fixedWidthField row.
    QTest::newRow("temp 4 PTB ( 064)") << T << 4 << "0 17 28 36 64 128 288 732"
                                       << "180 130 110 100 80 60 40 20";
    // The last three points repeat the pair 480 / 35, so this row still has a value in every one
    // of its cells.
    QTest::newRow("temp 5 CURTIS") << T << 5 << "0 47 77 133 246 480 480 480"
                                   << "140 120 100 80 60 35 35 35";
    QTest::newRow("temp 6 DATCON") << T << 6 << "55 76 106 197 426 952 952 952"
                                   << "140 120 100 80 60 40 40 40";
    QTest::newRow("temp 7 VOLVO-EC") << T << 7 << "13 18 23 32 41 61 102 220"
                                     << "120 110 100 90 80 70 60 40";
    QTest::newRow("temp 8 PTC") << T << 8 << "0 21 28 39 56 116 258 300"
                                << "140 110 100 90 80 60 40 20";
    QTest::newRow("oil 0 not used") << O << 0 << Zeros << Zeros;
    QTest::newRow("oil 1 custom") << O << 1 << "25 35 59 98 134 162 192 200"
                                  << "0 0 200 400 600 800 1000 1000";
    QTest::newRow("oil 2 VDO") << O << 2 << "0 16 32 48 64 96 128 176"
                               << "0 0 179 241 338 503 703 1034";
    QTest::newRow("oil 3 PTA") << O << 3 << "25 35 59 98 134 162 192 200"
                               << "0 0 200 400 600 800 1000 1000";
    QTest::newRow("oil 4 PTB") << O << 4 << "15 24 48 88 119 149 177 200"
                               << "0 0 200 400 600 800 1000 1000";
    QTest::newRow("oil 5 CURTIS") << O << 5 << "0 10 49 88 119 149 178 240"
                                  << "0 0 200 400 600 800 1000 1000";
    // Here the values fall while the ohms rise, so nothing in the table requires values to rise
    // along a curve.
    QTest::newRow("oil 6 DATCON falls") << O << 6 << "0 38 62 101 127 160 206 207"
                                        << "1034 1034 758 483 345 207 69 0";
    // The last point drops back to 0 after 1000, which the parse must keep as it stands.
    QTest::newRow("oil 7 VOLVO-EC ends at 0") << O << 7 << "12 58 93 124 152 184 250 251"
                                              << "0 200 400 600 800 1000 1000 0";
    QTest::newRow("oil 8 PTC ( 86 )") << O << 8 << "15 30 50 86 100 132 168 200"
                                      << "0 100 200 400 500 700 1000 1000";
    QTest::newRow("fuel 0 not used") << F << 0 << Zeros << Zeros;
    // Rows 1 to 5 of the fuel table all carry the same curve; addRow formats the row name so that
    // each row gets its own tag.
    for (int row = 1; row <= 5; ++row)
        QTest::addRow("fuel %d", row) << F << row << "0 20 40 80 100 120 160 200"
                                      << "0 10 20 40 50 60 80 100";
}

void TestSenderCurves::standardRows()
{
    QFETCH(CurveId, curve);
    QFETCH(int, row);
    QFETCH(QString, ohms);
    QFETCH(QString, values);

    SenderCurves curves;
    // Kind 0 builds the three fixed tables; the kind decides only what goes into AuxCurve, as
    // auxiliaryByKind shows.
    StandCurve_Value(curves, 0);
    // curves[curve] picks a table by CurveId, so this one test body covers the temperature, oil
    // and fuel tables.
    QCOMPARE(rowOhms(curves[curve], row), ohms);
    QCOMPARE(rowValues(curves[curve], row), values);
}

// The field split counts characters from the start of the text; each field
// is read with the leading-number parse, not trimmed and converted whole.
void TestSenderCurves::fixedWidthField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("expected");

    // With width 4, field 4 is characters 16..19, " 064"; the parse skips the blank and drops the
    // leading zero, which gives "64".
    QTest::newRow("blank and leading zero") << "   0  17  28  36 064 128" << 4 << 4 << "64";
    // Field 3 is " 86 "; the parse stops at the trailing blank instead of rejecting the field.
    QTest::newRow("trailing blank") << "  15  30  50 86  100" << 4 << 3 << "86";
    // Fields are cut by position alone: with width 3, field 1 is characters 3..5, "110", even
    // though no blank separates it from the fields on either side.
    QTest::newRow("digits run into next field") << "140110100 90" << 3 << 1 << "110";
    // With width 4, field 3 is characters 12..15, "1000", cut out of a run of digits with no
    // blanks in it.
    QTest::newRow("4-wide value run together") << "   0 80010001000" << 4 << 3 << "1000";
    // Field 0 is "1 2 "; only the leading number, 1, is read.
    QTest::newRow("number stops at blank") << "1 2 " << 4 << 0 << "1";
    // A field made only of blanks reads "0", not an empty text.
    QTest::newRow("all blanks") << "        " << 4 << 1 << "0";
    // Field 5 starts at character 20, past the end of a 4-character text, and also reads "0".
    QTest::newRow("beyond a short text") << "  12" << 4 << 5 << "0";
}

void TestSenderCurves::fixedWidthField()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, field);
    QFETCH(QString, expected);
    QCOMPARE(rdx::fixedWidthField(text, width, field), expected);
}

void TestSenderCurves::duplicateRows()
{
    SenderCurves curves;
    StandCurve_Value(curves, 0);
    // After a kind-0 build, oil row 9 and temperature row 9 copy row 8 of their own table.
    QCOMPARE(rowOhms(curves.OilCurve, 9), rowOhms(curves.OilCurve, 8));
    QCOMPARE(rowValues(curves.OilCurve, 9), rowValues(curves.OilCurve, 8));
    QCOMPARE(rowOhms(curves.TempCurve, 9), rowOhms(curves.TempCurve, 8));
    QCOMPARE(rowValues(curves.TempCurve, 9), rowValues(curves.TempCurve, 8));
    // Temperature rows 1 and 8 hold the same numbers, so row 9 matches row 1 as well.
    QCOMPARE(rowOhms(curves.TempCurve, 9), rowOhms(curves.TempCurve, 1));
    QCOMPARE(rowValues(curves.TempCurve, 9), rowValues(curves.TempCurve, 1));
}

// AuxCurve by kind. The tables start from a marker in every cell so that a
// row the rebuild should leave alone, or one it forgets, shows up.
void TestSenderCurves::auxiliaryByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("ohms"); // rows 0..9, "x" = untouched
    QTest::addColumn<QStringList>("values");

    // The fuel curve that rows 1..5 of AuxCurve are expected to hold for kind 3.
    const QString fuelOhms = "0 20 40 80 100 120 160 200";
    const QString fuelValues = "0 10 20 40 50 60 80 100";
    // The text of a row that fillRow left at "x"; it survives the rebuild only in the rows where
    // the expectation says so.
    const QString marker = "x x x x x x x x";

    // Kind 0 must clear all ten rows to zeros, marker rows included.
    QStringList notUsed;
    for (int r = 0; r < 10; ++r)
        notUsed << Zeros;
    QTest::newRow("0 not used: all zeros") << 0 << notUsed << notUsed;

    QStringList o, v;
    // The expectations for kinds 1 and 2 come from a separate kind-0 build, so AuxCurve must end
    // up as a row-by-row copy of the built temperature or oil table.
    SenderCurves reference;
    StandCurve_Value(reference, 0);
    for (int r = 0; r < 10; ++r) {
        o << rowOhms(reference.TempCurve, r);
        v << rowValues(reference.TempCurve, r);
    }
    QTest::newRow("1 temperature") << 1 << o << v;

    o.clear();
    v.clear();
    for (int r = 0; r < 10; ++r) {
        o << rowOhms(reference.OilCurve, r);
        v << rowValues(reference.OilCurve, r);
    }
    QTest::newRow("2 oil pressure") << 2 << o << v;

    // For fuel, only rows 0..5 are written; rows 6..9 are expected to keep their "x" markers.
    o = QStringList{Zeros, fuelOhms, fuelOhms, fuelOhms, fuelOhms, fuelOhms, marker, marker, marker, marker};
    v = QStringList{Zeros, fuelValues, fuelValues, fuelValues, fuelValues, fuelValues, marker, marker, marker, marker};
    QTest::newRow("3 fuel: rows 6..9 kept") << 3 << o << v;
}

void TestSenderCurves::auxiliaryByKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, ohms);
    QFETCH(QStringList, values);

    SenderCurves curves;
    // Every aux cell starts as "x", so any cell the rebuild skips still reads "x" afterwards.
    for (int r = 0; r < curves.AuxCurve.rows(); ++r)
        fillRow(curves.AuxCurve, r, QStringLiteral("x"));
    // Custom curves in the other tables must not leak into AuxCurve.
    fillRow(curves.TempCurve, 1, QStringLiteral("7"));
    fillRow(curves.OilCurve, 1, QStringLiteral("7"));
    fillRow(curves.FuelCurve, 1, QStringLiteral("7"));

    // Row 1 of the expectations holds the default custom curves, not "7", so what AuxCurve
    // receives must come from the rebuilt rows and not from the planted ones.
    StandCurve_Value(curves, kind);
    // Whatever the kind, the rebuild must leave AuxCurve with exactly ten rows.
    QCOMPARE(curves.AuxCurve.rows(), 10);
    for (int r = 0; r < 10; ++r) {
        QCOMPARE(rowOhms(curves.AuxCurve, r), ohms.at(r));
        QCOMPARE(rowValues(curves.AuxCurve, r), values.at(r));
    }
}

// A rebuild puts the default custom curves back into row 1 of every table,
// whatever kind is chosen.
void TestSenderCurves::rebuildRestoresCustomRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("not used") << 0;
    QTest::newRow("temperature") << 1;
    QTest::newRow("oil pressure") << 2;
    QTest::newRow("fuel level") << 3;
}

void TestSenderCurves::rebuildRestoresCustomRows()
{
    QFETCH(int, kind);
    SenderCurves curves;
    // A first build fills the tables; the "55" rows then stand in for edits that the second build,
    // of any kind, must overwrite.
    StandCurve_Value(curves, 0);
    fillRow(curves.TempCurve, 1, QStringLiteral("55"));
    fillRow(curves.OilCurve, 1, QStringLiteral("55"));
    fillRow(curves.FuelCurve, 1, QStringLiteral("55"));
    StandCurve_Value(curves, kind);
    QCOMPARE(rowOhms(curves.TempCurve, 1), QStringLiteral("0 21 28 39 56 116 258 300"));
    QCOMPARE(rowValues(curves.TempCurve, 1), QStringLiteral("140 110 100 90 80 60 40 20"));
    QCOMPARE(rowOhms(curves.OilCurve, 1), QStringLiteral("25 35 59 98 134 162 192 200"));
    QCOMPARE(rowValues(curves.FuelCurve, 1), QStringLiteral("0 10 20 40 50 60 80 100"));
}

// Cells are number text read with the leading-number parse; indices outside
// the table (a type list with no selection) read as 0 and ignore writes.
void TestSenderCurves::cellsOutsideTable()
{
    // This table has six rows, so the valid rows are 0..5; point 7 is inside the table and point 8
    // is outside it.
    SenderCurveTable t(6);
    // The leading-number parse skips the leading blank, reads 25.5 and stops at " ohm".
    t.setOhms(7, 5, QStringLiteral(" 25.5 ohm"));
    QCOMPARE(t.ohmsNumber(7, 5), 25.5);
    // A cell that was never written reads 0.
    QCOMPARE(t.valueNumber(0, 0), 0.0);

    // Row 6, point 8 and row -1 each fall outside the table; each of these writes must be dropped,
    // not stored in a nearby cell.
    t.setOhms(0, 6, QStringLiteral("9"));
    t.setValue(8, 0, QStringLiteral("9"));
    t.setValue(0, -1, QStringLiteral("9"));
    // Reading outside the table gives an empty text, and its number reads 0.
    QCOMPARE(t.ohms(0, 6), QString());
    QCOMPARE(t.valueNumber(0, -1), 0.0);
    // No cell inside the table may hold "9"; if one did, an out-of-range write would have been
    // clamped into the table.
    for (int r = 0; r < t.rows(); ++r)
        for (int p = 0; p < SenderCurveTable::Points; ++p)
            QVERIFY(t.value(p, r) != QLatin1String("9"));
}

void TestSenderCurves::ohmsToRegister_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<qint64>("reg");
    // The ohms register holds tenths of an ohm: 25 becomes 250, and 25.5 becomes 255.
    QTest::newRow("whole") << "25" << qint64(250);
    QTest::newRow("fraction") << "25.5" << qint64(255);
    // 6000 ohms is 60000 tenths, which is above 32767, so the register has to be read as unsigned
    // 16-bit.
    QTest::newRow("needs the full 16 bits") << "6000" << qint64(60000);
    // 24.25 is 242.5 tenths; the half goes to the even neighbour, 242.
    QTest::newRow("half to even, down") << "24.25" << qint64(242);
    // 24.35 is 243.5 tenths, and the even neighbour is 244.
    QTest::newRow("half to even, up") << "24.35" << qint64(244);
    // 2.45 must count as exactly 24.5 tenths and go to even, 24; rounding the half away from zero
    // would give 25.
    QTest::newRow("decimal half, not binary") << "2.45" << qint64(24);
    QTest::newRow("zero") << "0" << qint64(0);
    // An empty cell converts to 0, the same as a cell that reads zero.
    QTest::newRow("empty cell") << "" << qint64(0);
    // Only the leading 12 is read, so the result is 120.
    QTest::newRow("leading number") << " 12abc" << qint64(120);
}

void TestSenderCurves::ohmsToRegister()
{
    QFETCH(QString, cell);
    QFETCH(qint64, reg);
    QCOMPARE(rdx::ohmsToRegister(cell), reg);
}

void TestSenderCurves::valueToRegister_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<qint64>("reg");
    // Value registers are not scaled: 1034 stays 1034.
    QTest::newRow("whole") << "1034" << qint64(1034);
    // 2.5 goes to the even neighbour 2, and 3.5 goes to 4.
    QTest::newRow("half to even, down") << "2.5" << qint64(2);
    QTest::newRow("half to even, up") << "3.5" << qint64(4);
    QTest::newRow("zero") << "0" << qint64(0);
    // Text with no leading number converts to 0.
    QTest::newRow("not a number") << "abc" << qint64(0);
    // Far outside a register: saturates, and the encoders' range check refuses it.
    QTest::newRow("absurd saturates") << "1e300" << std::numeric_limits<qint64>::max();
    // Even a number too large for a double must give the qint64 maximum, not 0.
    QTest::newRow("too large for a double") << "1e999" << std::numeric_limits<qint64>::max();
}

void TestSenderCurves::valueToRegister()
{
    QFETCH(QString, cell);
    QFETCH(qint64, reg);
    QCOMPARE(rdx::valueToRegister(cell), reg);
}

void TestSenderCurves::registerToCells_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<QString>("ohms");
    QTest::addColumn<QString>("value");
    // Converting back to text, the ohms cell is the register divided by ten with the fraction
    // dropped (255 gives "25"), and the value cell is the register unchanged.
    QTest::newRow("fraction dropped") << 255 << "25"
                                      << "255";
    QTest::newRow("full 16 bits") << 60000 << "6000"
                                  << "60000";
    // 65535 gives "6553": the .5 is dropped, not rounded up to 6554.
    QTest::newRow("top of range") << 65535 << "6553"
                                  << "65535";
    QTest::newRow("zero") << 0 << "0"
                          << "0";
}

void TestSenderCurves::registerToCells()
{
    QFETCH(int, reg);
    QFETCH(QString, ohms);
    QFETCH(QString, value);
    // The int data is cast to quint16, the register width the converters take.
    QCOMPARE(registerToOhms(quint16(reg)), ohms);
    QCOMPARE(registerToValue(quint16(reg)), value);
}

QTEST_GUILESS_MAIN(TestSenderCurves)
#include "tst_sendercurves.moc"
