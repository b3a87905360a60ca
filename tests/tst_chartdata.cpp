// The samples behind the real-time charts, without a window: what a poll
// tick appends, pausing without a gap on the x axis, the read-outs under the
// pointer (before the first sample and past the last), and the saved table.
#include "monitor/chartdata.h"
#include "monitor/displaystate.h"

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
                                                "2:Actual Position(1): 22%", "3:Actual Position(2): 32%"};
    QTest::newRow("x at 0 and below show 0")
        << int(ChartData::SpeedChart) << -3.2 << -40.0
        << QStringList{"0:X: -3  Y: -40RPM", "6:Target Speed: 0RPM", "5:Actual Speed: 0RPM", "4:Target Position: 0%",
               "2:Actual Position(1): 0%", "3:Actual Position(2): 0%"};
    QTest::newRow("past the end: the last sample") << int(ChartData::ThrottleChart) << 80.0 << 55.5
                                                   << QStringList{"0:X:  80  Y:  56%", "2:Target Position: 15%",
                                                          "3:Actual Position(1): 26%", "4:Actual Position(2): 35%"};
    QTest::newRow("halves round to even") << int(ChartData::ThrottleChart) << 2.5 << 0.5
                                          << QStringList{"0:X:  2  Y:  0%", "2:Target Position: 12%",
                                                 "3:Actual Position(1): 22%", "4:Actual Position(2): 32%"};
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
    ChartData data;
    data.reset(kStart);
    feedTicks(data, 1, 1);
    data.toggleRunning(ChartData::ThrottleChart);
    feedTicks(data, 2, 2);
    data.toggleRunning(ChartData::ThrottleChart);
    data.toggleRunning(ChartData::SpeedChart);
    feedTicks(data, 3, 3);

    const QStringList lines = data.csv().split("\r\n");
    QCOMPARE(lines,
        (QStringList{"Sample,PC time,Target speed [RPM],Speed [RPM],Target throttle [%],Throttle 1 [%],Throttle 2 [%]",
            "0,2024-05-06 07:08:09,0,0,0,0,0", "1,2024-05-06 07:08:10,1001,901,11,21.5,31.25",
            "2,2024-05-06 07:08:11,1002,902,,,", "3,2024-05-06 07:08:12,,,13,23.5,33.25", ""}));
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

QTEST_GUILESS_MAIN(TstChartData)
#include "tst_chartdata.moc"
