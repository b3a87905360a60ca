// Pure logic of the curve editors: value <-> marker height on each graph,
// the dialog modes, the resistance box rules and the unit readouts.
#include "curves/curvegeometry.h"

#include <QTest>

using namespace rdx;

// Registers CurveGeometry as a metatype so it can be a QTest data column and be fetched by value
// with QFETCH.
Q_DECLARE_METATYPE(rdx::CurveGeometry)

namespace {
// Fits a list into eight box texts. QStringList::value returns an empty string past the end, so a
// shorter list leaves the trailing boxes empty and a longer one is cut at eight.
std::array<QString, 8> boxes(const QStringList &l)
{
    std::array<QString, 8> a;
    for (int i = 0; i < 8; ++i)
        a[i] = l.value(i);
    return a;
}
} // namespace

// Tests only free functions and value types, so the QTEST_APPLESS_MAIN at the end runs it without
// an application object.
class TstCurveGeometry : public QObject {
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void valueBetweenWholeHeights_data();
    void valueBetweenWholeHeights();
    void modes();
    void normalisedResistance_data();
    void normalisedResistance();
    void orderedResistance_data();
    void orderedResistance();
    void resistanceChars();
    void readouts_data();
    void readouts();
};

// top and bottom are the graph's ends in twips, and unit is twips per value. Pressure gives (3735
// − 420) / 1200 = 2.7625, temperature (3390 − 720) / 250 = 10.68 and fuel (3390 − 670) / 200 =
// 13.6.
void TstCurveGeometry::geometry_data()
{
    QTest::addColumn<CurveGeometry>("g");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<int>("fullScale");
    QTest::addColumn<double>("unit");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("pressure") << pressureGeometry() << 420.0 << 3735.0 << 1200 << 2.7625
                              << QStringList{"1200", "1050", "900", "750", "600", "450", "300", "150", "0"};
    QTest::newRow("temperature") << temperatureGeometry() << 720.0 << 3390.0 << 250 << 10.68
                                 << QStringList{"250", "200", "150", "100", "50", "0"};
    QTest::newRow("fuel level") << fuelLevelGeometry() << 670.0 << 3390.0 << 200 << 13.6
                                << QStringList{"200", "160", "120", "80", "40", "0"};
}

// Every whole value placed on the graph reads back as itself: this is what
// makes the value shown, the value stepped and the value stored on OK agree.
// It includes the heights that fall on whole twips (1120 kPa = 221 twips
// below the top), where a floor sits exactly on the boundary.
void TstCurveGeometry::geometry()
{
    QFETCH(CurveGeometry, g);
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(int, fullScale);
    QFETCH(double, unit);
    QFETCH(QStringList, labels);

    QCOMPARE(g.fullScale, fullScale);
    QCOMPARE(g.top, top);
    QCOMPARE(g.bottom(), bottom);
    QVERIFY(qFuzzyCompare(g.unitHeight(), unit));
    // The full-scale marker's top sits at the graph top and the zero marker's top at the bottom,
    // each offset by the 67.5 twips between a marker's top and its centre.
    QCOMPARE(g.markerTopFor(fullScale), top - 67.5);
    QCOMPARE(g.markerTopFor(0), bottom - 67.5);
    // QFAIL names the failing value v, which a bare QCOMPARE of the two read-back numbers would
    // not.
    for (int v = 0; v <= fullScale; ++v) {
        if (g.valueAt(g.markerTopFor(v)) != v)
            QFAIL(qPrintable(QStringLiteral("value %1 reads back as %2").arg(v).arg(g.valueAt(g.markerTopFor(v)))));
    }
    // Labels run from full scale down to 0 in equal steps: 150 for pressure, 50 for temperature
    // and 40 for fuel level.
    QCOMPARE(g.axisLabels(), labels);

    // A dragged centre stays on the graph.
    QCOMPARE(g.clampCentre(top - 500), top);
    QCOMPARE(g.clampCentre(bottom + 500), bottom);
    QCOMPARE(g.clampCentre(top + 100), top + 100);
    // A marker dragged past either end therefore reads exactly full scale or 0, never beyond.
    QCOMPARE(g.valueAt(g.clampCentre(top - 500) - 67.5), fullScale);
    QCOMPARE(g.valueAt(g.clampCentre(bottom + 500) - 67.5), 0);
}

// A dragged marker rarely sits at a whole value's height; the value is the
// whole twips below the top converted and rounded down.
void TstCurveGeometry::valueBetweenWholeHeights_data()
{
    // c is the marker centre's distance below the graph top. valueAt takes the marker's top, so
    // the test subtracts MarkerSize / 2.
    QTest::addColumn<CurveGeometry>("g");
    QTest::addColumn<double>("c"); // centre below the graph top, twips
    QTest::addColumn<int>("value");
    // For pressure, 2.7 twips is cut to 2; 2 / 2.7625 = 0.72 below 1200 gives 1199.28, which
    // rounds down to 1199. At 5.6, the 5 whole twips give 1198.19, so 1198.
    QTest::newRow("pressure 2.7") << pressureGeometry() << 2.7 << 1199;
    QTest::newRow("pressure 5.6") << pressureGeometry() << 5.6 << 1198;
    QTest::newRow("pressure 3312.5") << pressureGeometry() << 3312.5 << 1;
    QTest::newRow("pressure 3314.9") << pressureGeometry() << 3314.9 << 0;
    // 10.99 twips is cut to 10 first: 10 / 10.68 = 0.94 below 250, which reads 249. Converting
    // 10.99 itself would give 1.03 below and read 248, as the row at 11 does.
    QTest::newRow("temperature 10.99") << temperatureGeometry() << 10.99 << 249;
    QTest::newRow("temperature 11") << temperatureGeometry() << 11.0 << 248;
    QTest::newRow("fuel 13.6") << fuelLevelGeometry() << 13.6 << 199;
    QTest::newRow("fuel 14") << fuelLevelGeometry() << 14.0 << 198;
    // 1360 twips is exactly 1360 / 13.6 = 100 units below 200, so the floor has nothing to cut.
    QTest::newRow("fuel 1360") << fuelLevelGeometry() << 1360.0 << 100;
}

void TstCurveGeometry::valueBetweenWholeHeights()
{
    QFETCH(CurveGeometry, g);
    QFETCH(double, c);
    QFETCH(int, value);
    QCOMPARE(g.valueAt(g.top + c - CurveGeometry::MarkerSize / 2), value);
}

// Each valid mode number yields a CurveMode that picks the table, the sender type list, the
// geometry, the unit text and the readout kind. Invalid numbers yield std::nullopt.
void TstCurveGeometry::modes()
{
    struct Row {
        std::optional<CurveMode> m;
        CurveId table;
        SenderList list;
        int fullScale;
        QString unit;
        CurveReadout readout;
    };
    // Pressure modes 1 and 2 share one geometry. Temperature/fuel modes use full scale 250 with °C
    // for temperature and 200 with % for fuel, on the aux table as well as their own.
    const Row rows[] = {
        {pressureCurveMode(1), CurveId::Oil, SenderList::OilPressure, 1200, "Kpa", CurveReadout::Pressure},
        {pressureCurveMode(2), CurveId::Aux, SenderList::AuxSender, 1200, "Kpa", CurveReadout::Pressure},
        {temperatureFuelCurveMode(1), CurveId::Temp, SenderList::Temperature, 250, "°C", CurveReadout::Temperature},
        {temperatureFuelCurveMode(2), CurveId::Fuel, SenderList::FuelLevel, 200, "%", CurveReadout::None},
        {temperatureFuelCurveMode(5), CurveId::Aux, SenderList::AuxSender, 250, "°C", CurveReadout::Temperature},
        {temperatureFuelCurveMode(6), CurveId::Aux, SenderList::AuxSender, 200, "%", CurveReadout::None},
    };
    for (const Row &r : rows) {
        QVERIFY(r.m.has_value());
        QCOMPARE(r.m->table, r.table);
        QCOMPARE(r.m->typeList, r.list);
        QCOMPARE(r.m->geometry.fullScale, r.fullScale);
        QCOMPARE(r.m->unit, r.unit);
        QCOMPARE(r.m->readout, r.readout);
    }
    // The fuel level graph is 50 twips taller at the top.
    QCOMPARE(temperatureFuelCurveMode(6)->geometry.top, 670.0);
    // Pressure accepts only modes 1 and 2. The temperature/fuel dialog accepts 1, 2, 5 and 6 and
    // rejects the numbers between and around them.
    QVERIFY(!pressureCurveMode(0));
    QVERIFY(!pressureCurveMode(3));
    for (int m : {0, 3, 4, 7})
        QVERIFY(!temperatureFuelCurveMode(m));
}

// Rows cover the rules a box's text is brought back to: leading zeros and trailing fractional
// zeros are dropped, and the number ends at the first '/'. Text without digits becomes "0", values
// above 6000 become 6000, and a pasted "-25" becomes "0".
void TstCurveGeometry::normalisedResistance_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("leading zeros") << "007"
                                   << "7";
    QTest::newRow("trailing zero") << "12.50"
                                   << "12.5";
    QTest::newRow("slash ends number") << "3/4"
                                       << "3";
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("no number") << "./"
                               << "0";
    QTest::newRow("above limit") << "7000"
                                 << "6000";
    QTest::newRow("at limit") << "6000"
                              << "6000";
    QTest::newRow("fraction below limit") << "5999.5"
                                          << "5999.5";
    QTest::newRow("pasted negative") << "-25"
                                     << "0";
}

void TstCurveGeometry::normalisedResistance()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QCOMPARE(rdx::normalisedResistance(text), kept);
}

// orderedResistance keeps box i between its neighbours. If it is below box i−1 it takes that box's
// text; then, if it is above box i+1, it takes that text. Point 0 has only the upper test and
// point 7 only the lower.
void TstCurveGeometry::orderedResistance_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("i");
    QTest::addColumn<QString>("kept");
    const QStringList oil{"25", "35", "59", "98", "134", "162", "192", "200"};
    QTest::newRow("in order") << oil << 3 << "98";
    QTest::newRow("below the point before")
        << QStringList{"25", "35", "59", "50", "134", "162", "192", "200"} << 3 << "59";
    QTest::newRow("above the point after")
        << QStringList{"25", "35", "59", "140", "134", "162", "192", "200"} << 3 << "134";
    // Both tests apply in turn: raised to 100, then lowered to 80.
    QTest::newRow("between crossed neighbours")
        << QStringList{"25", "35", "100", "50", "80", "162", "192", "200"} << 3 << "80";
    // "300" is above point 1's "21", so point 0 takes "21". The "300" in the last box has no
    // effect because only direct neighbours are compared.
    QTest::newRow("first point, only the next")
        << QStringList{"300", "21", "28", "39", "56", "116", "258", "300"} << 0 << "21";
    QTest::newRow("last point, only the one before")
        << QStringList{"0", "21", "28", "39", "56", "116", "258", "20"} << 7 << "258";
    // The neighbour's text is copied unchanged, so "59.0" is not normalised to "59".
    QTest::newRow("neighbour text taken as is")
        << QStringList{"25", "35", "59.0", "50", "134", "162", "192", "200"} << 3 << "59.0";
}

void TstCurveGeometry::orderedResistance()
{
    QFETCH(QStringList, boxes);
    QFETCH(int, i);
    QFETCH(QString, kept);
    // The :: prefix reaches the helper, because the fetched local QStringList named boxes hides
    // it.
    QCOMPARE(rdx::orderedResistance(::boxes(boxes), i), kept);
}

void TstCurveGeometry::resistanceChars()
{
    // Accepted characters are '.', '/', the digits and backspace. Signs, comma, exponent letters,
    // blanks, other letters and tab are refused.
    for (QChar c : QStringLiteral("./0123456789\b"))
        QVERIFY2(isResistanceChar(c), qPrintable(QString(c)));
    for (QChar c : QStringLiteral("-+,eE a\t"))
        QVERIFY2(!isResistanceChar(c), qPrintable(QString(c)));
}

// Bar is kPa / 100 to one place, and 5 kPa gives 0.05, which shows as "0.1Bar". Psi is kPa ×
// 0.145: 200 gives 29.0 and 1 gives 0.145, shown as "0.1Psi". Fahrenheit is whole degrees: 37 °C
// gives 98.6, shown as "99°F".
void TstCurveGeometry::readouts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bar 200") << barText(200) << "2.0Bar";
    QTest::newRow("psi 200") << psiText(200) << "29.0Psi";
    QTest::newRow("bar 1200") << barText(1200) << "12.0Bar";
    QTest::newRow("bar 5") << barText(5) << "0.1Bar";
    QTest::newRow("psi 1") << psiText(1) << "0.1Psi";
    QTest::newRow("psi 1200") << psiText(1200) << "174.0Psi";
    QTest::newRow("fahrenheit 0") << fahrenheitText(0) << "32°F";
    QTest::newRow("fahrenheit 37") << fahrenheitText(37) << "99°F";
    QTest::newRow("fahrenheit 250") << fahrenheitText(250) << "482°F";
}

void TstCurveGeometry::readouts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The readout texts are built in the data function, so this only compares strings.
    QCOMPARE(text, expected);
}

QTEST_APPLESS_MAIN(TstCurveGeometry)
#include "tst_curvegeometry.moc"
