// The samples behind the real-time charts, without a window: what a poll
// tick appends, pausing without a gap on the x axis, the read-outs under the
// pointer (before the first sample and past the last), the saved table, the
// event markers' places and the run kept in a file across resets.
#include "monitor/chartdata.h"
#include "monitor/displaystate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace rdx;

namespace {

const QDateTime kStart(QDate(2024, 5, 6), QTime(7, 8, 9));

// Sample n of a test run: every value tells which tick gave it.
ChartSample sample(int n) { return {kStart.addSecs(n), 1000.0 + n, 900.0 + n, 10.0 + n, 20.5 + n, 30.25 + n}; }

// Data started at kStart and fed samples 1..ticks.
void feedTicks(ChartData &data, int from, int to)
{
    for (int n = from; n <= to; ++n)
        data.feed(sample(n));
}

} // namespace

class TstChartData : public QObject {
    Q_OBJECT
private slots:
    void feedTakesTheShownValues();
    void pauseLeavesNoGap();
    void readouts_data();
    void readouts();
    void csvTable();
    void saveCsv();
    void markerPlaces();
    void runKeptAcrossResets();
    void keptRunIsBounded();
};

void TstChartData::feedTakesTheShownValues()
{
    DisplayState display;
    display.setText(DisplayId::Speed_Label, "1502");
    display.setText(DisplayId::Label16_3, "45.0");
    display.setText(DisplayId::Label16_4, "44.8");
    display.setText(DisplayId::Label16_5, "");
    ChartData data;
    data.reset(kStart);
    // Speed chart: series 0 and 1 start at (0, 0), series 2 is never fed.
    QCOMPARE(data.pointCount(ChartData::SpeedChart, 2), 0);
    for (int i = 0; i < 20; ++i)
        data.feed(chartSample(display, 1500, kStart.addSecs(i + 1)));
    for (int s : {0, 1})
        QCOMPARE(data.pointCount(ChartData::SpeedChart, s), 21);
    for (int s : {0, 1, 2})
        QCOMPARE(data.pointCount(ChartData::ThrottleChart, s), 21);
    QCOMPARE(data.pointCount(ChartData::SpeedChart, 2), 0);
    QCOMPARE(data.y(ChartData::SpeedChart, 0, 0), 0.0);
    QCOMPARE(data.y(ChartData::SpeedChart, 0, 20), 1500.0);
    QCOMPARE(data.y(ChartData::SpeedChart, 1, 20), 1502.0);
    QCOMPARE(data.y(ChartData::ThrottleChart, 0, 1), 45.0);
    QCOMPARE(data.y(ChartData::ThrottleChart, 1, 1), 44.8);
    QCOMPARE(data.y(ChartData::ThrottleChart, 2, 1), 0.0); // no number shown reads as 0
    // A negative target speed stays negative.
    data.feed(chartSample(display, -12, kStart));
    QCOMPARE(data.y(ChartData::SpeedChart, 0, 21), -12.0);

    data.reset(kStart);
    QCOMPARE(data.pointCount(ChartData::SpeedChart, 1), 1);
    QCOMPARE(data.tickCount(), 0);
}

void TstChartData::pauseLeavesNoGap()
{
    ChartData data;
    data.reset(kStart);
    feedTicks(data, 1, 3);
    QVERIFY(!data.toggleRunning(ChartData::SpeedChart));
    feedTicks(data, 4, 13); // ten ticks paused
    QVERIFY(data.toggleRunning(ChartData::SpeedChart));
    feedTicks(data, 14, 14);

    // The speed curve goes on at x = 4 with the first sample after the pause.
    QCOMPARE(data.pointCount(ChartData::SpeedChart, 1), 5);
    QCOMPARE(data.y(ChartData::SpeedChart, 1, 3), 903.0);
    QCOMPARE(data.y(ChartData::SpeedChart, 1, 4), 914.0);
    QCOMPARE(data.time(ChartData::SpeedChart, 4), kStart.addSecs(14));
    // The throttle chart ran on: ten more points.
    QCOMPARE(data.pointCount(ChartData::ThrottleChart, 0), 15);
    QCOMPARE(data.y(ChartData::ThrottleChart, 2, 14), 44.25);

    // A second pause: every point keeps the time of the tick that gave it.
    data.toggleRunning(ChartData::SpeedChart);
    feedTicks(data, 15, 16);
    data.toggleRunning(ChartData::SpeedChart);
    feedTicks(data, 17, 18);
    const QList<int> ticks{0, 1, 2, 3, 14, 17, 18};
    QCOMPARE(data.pointCount(ChartData::SpeedChart, 0), int(ticks.size()));
    for (int i = 0; i < int(ticks.size()); ++i)
        QCOMPARE(data.time(ChartData::SpeedChart, i), kStart.addSecs(ticks[i]));
    for (int i = 0; i < 19; ++i)
        QCOMPARE(data.time(ChartData::ThrottleChart, i), kStart.addSecs(i));
    // Outside the points: the time of the reset.
    QCOMPARE(data.time(ChartData::SpeedChart, int(ticks.size())), kStart);
    QCOMPARE(data.time(ChartData::SpeedChart, -1), kStart);
}

void TstChartData::readouts_data()
{
    QTest::addColumn<int>("chart");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QStringList>("texts"); // "tool:text"

    // Samples 1..5 fed: x = n shows sample n.
    QTest::newRow("speed chart, inside") << int(ChartData::SpeedChart) << 2.4 << 1499.5
                                         << QStringList{"0:X:  2  Y:  1500RPM", "6:Target Speed: 1002RPM",
                                                "5:Actual Speed: 902RPM", "4:Target Position: 12%",
                                                "2:Actual Position(1): 22%", "3:Actual Position(2): 32%",
                                                "7:Time: 07:08:11"};
    QTest::newRow("x at 0 and below show 0")
        << int(ChartData::SpeedChart) << -3.2 << -40.0
        << QStringList{"0:X: -3  Y: -40RPM", "6:Target Speed: 0RPM", "5:Actual Speed: 0RPM", "4:Target Position: 0%",
               "2:Actual Position(1): 0%", "3:Actual Position(2): 0%", "7:"};
    QTest::newRow("past the end: nothing")
        << int(ChartData::ThrottleChart) << 80.0 << 55.5
        << QStringList{
               "0:X:  80  Y:  56%", "2:Target Position:", "3:Actual Position(1):", "4:Actual Position(2):", "7:"};
    QTest::newRow("last sample") << int(ChartData::SpeedChart) << 5.0 << 0.0
                                 << QStringList{"0:X:  5  Y:  0RPM", "6:Target Speed: 1005RPM",
                                        "5:Actual Speed: 905RPM", "4:Target Position: 15%", "2:Actual Position(1): 26%",
                                        "3:Actual Position(2): 35%", "7:Time: 07:08:14"};
    QTest::newRow("halves round to even")
        << int(ChartData::ThrottleChart) << 2.5 << 0.5
        << QStringList{"0:X:  2  Y:  0%", "2:Target Position: 12%", "3:Actual Position(1): 22%",
               "4:Actual Position(2): 32%", "7:Time: 07:08:11"};
}

void TstChartData::readouts()
{
    QFETCH(int, chart);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QStringList, texts);
    ChartData data;
    data.reset(kStart);
    feedTicks(data, 1, 5);
    QStringList got;
    for (const ChartReadout &r : data.readouts(chart, x, y))
        got << QStringLiteral("%1:%2").arg(r.tool).arg(r.text);
    QCOMPARE(got, texts);
}

void TstChartData::csvTable()
{
    // The values as the display shows them: "45.0" keeps its decimal.
    auto shown = [](int n, double speed, double t1) {
        return ChartSample{kStart.addSecs(n), 1500, speed, 44.9 + n % 2 * 0.1, t1, -0.04};
    };
    ChartData data;
    data.reset(kStart);
    data.feed(shown(1, 1498, 45.2));
    data.toggleRunning(ChartData::ThrottleChart);
    data.feed(shown(2, 1502, 45.3));
    data.toggleRunning(ChartData::ThrottleChart);
    data.toggleRunning(ChartData::SpeedChart);
    data.feed(shown(3, 1503, 45.0));

    // No row for the starting point; each chart numbers its own points.
    const QString header = "PC time,Speed chart point,Target speed [RPM],Speed [RPM],Throttle chart point,"
                           "Target throttle [%],Throttle 1 [%],Throttle 2 [%]";
    QCOMPARE(data.csv().split("\r\n"),
        (QStringList{header, "2024-05-06 07:08:10,1,1500,1498,1,45.0,45.2,0.0", "2024-05-06 07:08:11,2,1500,1502,,,,",
            "2024-05-06 07:08:12,,,,2,45.0,45.0,0.0", ""}));
    QCOMPARE(ChartData::csvHeader(), header + "\r\n");
    // A range of ticks: the points keep the chart's numbers.
    QCOMPARE(data.csv(3, 3).split("\r\n"), (QStringList{header, "2024-05-06 07:08:12,,,,2,45.0,45.0,0.0", ""}));
    QCOMPARE(data.csv(0, 1).split("\r\n").size(), 3);
    QCOMPARE(data.csv(4, 9).split("\r\n"), (QStringList{header, ""}));
}

void TstChartData::saveCsv()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ChartData data;
    data.reset(kStart);
    feedTicks(data, 1, 2);
    const QString path = dir.filePath("charts.csv");
    QVERIFY(data.saveCsv(path).ok());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), data.csv());
    QCOMPARE(data.saveCsv(dir.filePath("no/such/folder/charts.csv")).problem(), rdx::SaveProblem::SystemError);
}

void TstChartData::markerPlaces()
{
    ChartData data;
    data.reset(kStart);
    feedTicks(data, 1, 2);
    data.toggleRunning(ChartData::SpeedChart);
    feedTicks(data, 3, 5); // the speed chart paused for ticks 3..5
    data.toggleRunning(ChartData::SpeedChart);
    feedTicks(data, 6, 6);
    QCOMPARE(data.pointAtTick(ChartData::SpeedChart, 6), 3);
    QCOMPARE(data.pointAtTick(ChartData::SpeedChart, 4), -1);
    QCOMPARE(data.pointAtTick(ChartData::ThrottleChart, 4), 4);
    QCOMPARE(data.tickOfPoint(ChartData::SpeedChart, 3), 6);

    QSignalSpy changed(&data, &ChartData::markersChanged);
    const struct {
        QDateTime time;
        int speedPoint;
        int throttlePoint;
    } cases[] = {
        {kStart.addSecs(-1), -1, -1},  // before the reset
        {kStart.addSecs(2), 2, 2},     // at a tick
        {kStart.addMSecs(1500), 2, 2}, // between ticks: the next one
        {kStart.addSecs(4), 3, 4},     // while paused: the next point of the speed chart
        {kStart.addSecs(9), 4, 7},     // still to come: the next point
    };
    for (const auto &c : cases) {
        data.addMarker(c.time, ChartMarkerKind::Alarm, "x");
        const ChartMarker m{c.time, ChartMarkerKind::Alarm, "x"};
        QCOMPARE(data.markerPoint(ChartData::SpeedChart, m), c.speedPoint);
        QCOMPARE(data.markerPoint(ChartData::ThrottleChart, m), c.throttlePoint);
    }
    QCOMPARE(changed.count(), 5);
    // Kept in time order, whatever order they came in.
    for (int i = 1; i < data.markers().size(); ++i)
        QVERIFY(data.markers()[i - 1].time <= data.markers()[i].time);
    for (int i = 0; i < ChartData::MaxMarkers; ++i)
        data.addMarker(kStart.addSecs(10), ChartMarkerKind::Command, "y");
    QCOMPARE(data.markers().size(), ChartData::MaxMarkers);
    data.reset(kStart);
    QVERIFY(data.markers().isEmpty());
}

namespace {

QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n");
    lines.removeLast(); // after the last row end
    return lines;
}

} // namespace

void TstChartData::runKeptAcrossResets()
{
    QTemporaryDir dir;
    ChartData data;
    data.reset(kStart);
    feedTicks(data, 1, 2);
    const QString path = dir.filePath("charts-run.csv");
    QVERIFY(data.keepRunIn(path).ok());
    QVERIFY(data.keepsRun());
    // The rows so far are in the file from the start, then one per tick.
    QCOMPARE(fileLines(path).size(), 3);
    feedTicks(data, 3, 4);
    // A reset (the chart window closed and made again) starts the curves
    // afresh; the kept run goes on.
    data.reset(kStart.addSecs(4));
    feedTicks(data, 5, 6);
    const QStringList lines = fileLines(path);
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0] + "\r\n", ChartData::csvHeader());
    QVERIFY2(lines[1].startsWith("2024-05-06 07:08:10,1,1001,901,1,"), qPrintable(lines[1]));
    QVERIFY2(lines[6].startsWith("2024-05-06 07:08:15,2,1006,906,2,"), qPrintable(lines[6]));
    QCOMPARE(data.wholeRunCsv(), lines.join("\r\n") + "\r\n");
    // The whole run saved: every row, the first a real reading.
    const QString saved = dir.filePath("saved.csv");
    QVERIFY(data.saveWholeRun(saved).ok());
    QCOMPARE(fileLines(saved), lines);
    // Without a kept file the whole run is the rows since the reset.
    ChartData plain;
    plain.reset(kStart);
    feedTicks(plain, 1, 1);
    QCOMPARE(plain.wholeRunCsv(), plain.csv());

    // A link in the data folder is refused, and nothing is kept then.
    const QString link = dir.filePath("link.csv");
    QVERIFY(QFile::link(dir.filePath("elsewhere.csv"), link));
    ChartData refused;
    QCOMPARE(refused.keepRunIn(link).problem(), SaveProblem::LinkInDataFolder);
    QVERIFY(!refused.keepsRun());
    QVERIFY(!refused.runKeepingProblem().isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("elsewhere.csv")));
}

void TstChartData::keptRunIsBounded()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("charts-run.csv");
    ChartData data;
    data.reset(kStart);
    QVERIFY(data.keepRunIn(path, 10).ok());
    feedTicks(data, 1, 27);
    // At 10 rows the older half goes: never more than 10, the newest last.
    const QStringList lines = fileLines(path);
    QVERIFY2(lines.size() >= 6 && lines.size() <= 10, qPrintable(QString::number(lines.size())));
    QCOMPARE(lines[0] + "\r\n", ChartData::csvHeader());
    QVERIFY2(lines.last().startsWith("2024-05-06 07:08:36,27,"), qPrintable(lines.last()));
    // The rows are consecutive ticks.
    for (int i = 2; i < lines.size(); ++i)
        QCOMPARE(lines[i].section(',', 1, 1).toInt(), lines[i - 1].section(',', 1, 1).toInt() + 1);
    QVERIFY(data.keepsRun());
}

QTEST_GUILESS_MAIN(TstChartData)
#include "tst_chartdata.moc"
