// The views the chart window adds around its fixed charts, offscreen:
// navigation kept inside the data, box zoom and keys, the Live button,
// read-outs that follow a zoom and show nothing past the last point, legends
// that hide a series that keeps recording, the time axis, cursors linked at
// the same instant, event markers with their text, and text items drawn
// from a kept picture.
#include "monitor/chartdata.h"
#include "monitor/ui/chartlayers.h"
#include "monitor/ui/frmteechart.h"
#include "monitor/ui/realtimechart.h"
#include "shell/core/language.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <qcustomplot.h>

using namespace rdx;

namespace {

const QDateTime kStart(QDate(2024, 5, 6), QTime(7, 8, 9));

// Sample n of a timed run (tick n at kStart + n seconds).
ChartSample timed(int n) { return {kStart.addSecs(n), 1500.0, 1400.0 + n, 40.0, 41.0 + n % 7, 42.0}; }

// Data restarted at kStart (as the window's Load does, with a known time)
// and fed samples 1..n.
void restart(ChartData &data, int n)
{
    data.reset(kStart);
    for (int i = 1; i <= n; ++i)
        data.feed(timed(i));
}

// The pixel of sample x (and value y) on a chart.
QPoint pixelOf(RealtimeChart *chart, double x, double y)
{
    return {qRound(chart->plot()->xAxis->coordToPixel(x)), qRound(chart->plot()->yAxis->coordToPixel(y))};
}

bool liveLit(RealtimeChart *chart) { return !chart->liveButton()->styleSheet().isEmpty(); }

} // namespace

class TstChartView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(setLanguage(Language::English)); }
    void navigationStaysInsideTheData_data();
    void navigationStaysInsideTheData();
    void boxZoomAndKeys();
    void readoutsFollowZoomAndEndAtTheLastPoint();
    void legendHidesSeriesThatKeepRecording();
    void timeAxisShowsTimesOfDay();
    void cursorsLinkedAtTheSameInstant();
    void markersShowTheirText();
    void stillTextDrawsAsTheItemDoes_data();
    void stillTextDrawsAsTheItemDoes();
};

void TstChartView::navigationStaysInsideTheData_data()
{
    // Steps on the speed chart holding points 0..1000, live at 500..1000:
    // "range:A:B" as a drag, wheel or box sets it, "key:NAME" a key press.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("live");

    QTest::newRow("dragged before the first point") << QStringList{"range:-50:450"} << 0.0 << 500.0 << false;
    QTest::newRow("zoomed out past the run") << QStringList{"range:-2000:3000"} << 0.0 << 1000.0 << true;
    QTest::newRow("zoomed in below ten samples") << QStringList{"range:600:602"} << 596.0 << 606.0 << false;
    QTest::newRow("dragged back to the newest point")
        << QStringList{"range:100:600", "range:600:1100"} << 600.0 << 1100.0 << true;
    QTest::newRow("left arrow") << QStringList{"key:Left"} << 450.0 << 950.0 << false;
    QTest::newRow("left arrows to the first point") << QStringList(20, "key:Left") << 0.0 << 500.0 << false;
    QTest::newRow("End after looking back")
        << QStringList{"key:Left", "key:Left", "key:End"} << 500.0 << 1000.0 << true;
    QTest::newRow("plus while live keeps the newest") << QStringList{"key:Plus"} << 750.0 << 1000.0 << true;
    QTest::newRow("minus while live") << QStringList{"key:Minus", "key:Minus"} << 0.0 << 1000.0 << true;
    QTest::newRow("plus back in time: about the middle")
        << QStringList{"range:100:300", "key:Plus"} << 150.0 << 250.0 << false;
    QTest::newRow("right arrow back to the live edge")
        << QStringList{"key:Left", "key:Right"} << 500.0 << 1000.0 << true;
}

void TstChartView::navigationStaysInsideTheData()
{
    QFETCH(QStringList, steps);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, live);
    ChartData data;
    Frm_TeeChart w(data, nullptr);
    RealtimeChart *chart = w.TChart1();
    restart(data, 1000);
    QVERIFY(chart->isLive());
    QVERIFY(!liveLit(chart));
    const QMap<QString, Qt::Key> keys{{"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}, {"Plus", Qt::Key_Plus},
        {"Minus", Qt::Key_Minus}, {"End", Qt::Key_End}};
    for (const QString &step : steps) {
        const QStringList p = step.split(':');
        if (p[0] == "range")
            chart->plot()->xAxis->setRange(p[1].toDouble(), p[2].toDouble());
        else
            QTest::keyClick(chart->plot(), keys.value(p[1]));
    }
    QCOMPARE(chart->visibleFrom(), from);
    QCOMPARE(chart->visibleTo(), to);
    QCOMPARE(chart->isLive(), live);
    QCOMPARE(liveLit(chart), !live);
    // A new sample: the live view follows it, a view back in time stays.
    data.feed(timed(1001));
    QCOMPARE(chart->visibleTo(), live ? 1001.0 : to);
    // The Live button returns to the newest 500 samples.
    chart->liveButton()->click();
    QCOMPARE(chart->visibleFrom(), 501.0);
    QCOMPARE(chart->visibleTo(), 1001.0);
    QVERIFY(!liveLit(chart));
}

void TstChartView::boxZoomAndKeys()
{
    ChartData data;
    Frm_TeeChart w(data, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    RealtimeChart *chart = w.TChart1();
    restart(data, 1000);
    chart->replotNow();
    // Ctrl+drag draws a box: both axes zoom to it, and the view leaves the
    // live edge.
    QCustomPlot *plot = chart->plot();
    const QPoint a = pixelOf(chart, 600, 3000), b = pixelOf(chart, 700, 1000);
    QTest::mousePress(plot, Qt::LeftButton, Qt::ControlModifier, a);
    QTest::mouseMove(plot, (a + b) / 2);
    QTest::mouseMove(plot, b);
    QTest::mouseRelease(plot, Qt::LeftButton, Qt::ControlModifier, b);
    QVERIFY2(qAbs(chart->visibleFrom() - 600) < 3 && qAbs(chart->visibleTo() - 700) < 3,
        qPrintable(QStringLiteral("%1..%2").arg(chart->visibleFrom()).arg(chart->visibleTo())));
    QVERIFY(qAbs(plot->yAxis->range().upper - 3000) < 30);
    QVERIFY(!chart->isLive());
    QVERIFY(liveLit(chart));
    // End: the live view and the fixed vertical range again.
    QTest::keyClick(plot, Qt::Key_End);
    QVERIFY(chart->isLive());
    QCOMPARE(plot->yAxis->range(), QCPRange(0, 4500));
    // Space pauses and runs the chart with the focus, keys the window gets
    // go to the speed chart.
    QTest::keyClick(plot, Qt::Key_Space);
    QVERIFY(!data.isRunning(ChartData::SpeedChart));
    QCOMPARE(w.Command1(0)->text(), QString("Run"));
    QTest::keyClick(w.TChart2()->plot(), Qt::Key_Space);
    QVERIFY(!data.isRunning(ChartData::ThrottleChart));
    QTest::keyClick(&w, Qt::Key_Space);
    QVERIFY(data.isRunning(ChartData::SpeedChart));

    // Y autoscale follows the values in view; off, the fixed range returns.
    w.autoScaleSwitch()->setChecked(true);
    const QCPRange fitted = plot->yAxis->range();
    // 1500..2400 in view (speeds 1900..2400, target 1500), with a margin.
    QVERIFY2(fitted.lower > 1400 && fitted.lower < 1500 && fitted.upper > 2400 && fitted.upper < 2500,
        qPrintable(QStringLiteral("%1..%2").arg(fitted.lower).arg(fitted.upper)));
    QVERIFY(w.TChart2()->plot()->yAxis->range().upper < 100);
    w.autoScaleSwitch()->setChecked(false);
    QCOMPARE(plot->yAxis->range(), QCPRange(0, 4500));
}

void TstChartView::readoutsFollowZoomAndEndAtTheLastPoint()
{
    ChartData data;
    Frm_TeeChart w(data, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    RealtimeChart *chart = w.TChart1();
    restart(data, 600);
    chart->replotNow();
    // The pointer over sample 550 (100..600 in view).
    const QPoint at = pixelOf(chart, 550, 2000);
    QTest::mouseMove(chart->plot(), at);
    QTRY_COMPARE_WITH_TIMEOUT(chart->toolText(5), QString("Actual Speed: 1950RPM"), 5000);
    QCOMPARE(chart->toolText(ChartData::TimeTool), "Time: " + kStart.addSecs(550).toString("HH:mm:ss"));
    // A zoom under the still pointer: the read-outs follow at once.
    QTest::keyClick(chart->plot(), Qt::Key_Plus); // 350..600
    chart->replotNow();
    const int under = int(std::lround(chart->plot()->xAxis->pixelToCoord(at.x())));
    QVERIFY(under > 560 && under < 590);
    QCOMPARE(chart->toolText(5), QString("Actual Speed: %1RPM").arg(1400 + under));
    QVERIFY2(chart->toolText(0).startsWith(QString("X:  %1").arg(under)), qPrintable(chart->toolText(0)));
    // A pan likewise.
    QTest::keyClick(chart->plot(), Qt::Key_Left);
    const int panned = int(std::lround(chart->plot()->xAxis->pixelToCoord(at.x())));
    QCOMPARE(chart->toolText(5), QString("Actual Speed: %1RPM").arg(1400 + panned));

    // Past the last point the value read-outs show their label only, the
    // time read-out and the cursor nothing.
    restart(data, 20); // 0..500 in view
    chart->goLive();
    chart->replotNow();
    QTest::mouseMove(chart->plot(), pixelOf(chart, 300, 2000));
    QTRY_COMPARE_WITH_TIMEOUT(chart->toolText(6), QString("Target Speed:"), 5000);
    QCOMPARE(chart->toolText(5), QString("Actual Speed:"));
    QCOMPARE(chart->toolText(ChartData::TimeTool), QString());
    QVERIFY(!chart->cursorShown());
    // A new tick under the pointer: still nothing; the last point reads.
    QTest::mouseMove(chart->plot(), pixelOf(chart, 20, 2000));
    QTRY_COMPARE_WITH_TIMEOUT(chart->toolText(5), QString("Actual Speed: 1420RPM"), 5000);
    QVERIFY(chart->cursorShown());
}

void TstChartView::legendHidesSeriesThatKeepRecording()
{
    ChartData data;
    Frm_TeeChart w(data, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    RealtimeChart *chart = w.TChart2();
    // Off at first, as the fixed charts have none.
    QVERIFY(!chart->legendShown());
    QVERIFY(!w.timeAxisSwitch()->isChecked() && !w.autoScaleSwitch()->isChecked());
    w.legendSwitch()->setChecked(true);
    QVERIFY(w.TChart1()->legendShown() && chart->legendShown());
    // The speed chart lists its two fed series only.
    QCOMPARE(w.TChart1()->plot()->legend->itemCount(), 2);
    QCOMPARE(chart->plot()->legend->itemCount(), 3);
    restart(data, 5);
    chart->replotNow();

    QCPAbstractLegendItem *item = chart->plot()->legend->itemWithPlottable(chart->series(1));
    QVERIFY(item);
    QCOMPARE(static_cast<QCPPlottableLegendItem *>(item)->plottable()->name(), QString("Actual position(1)"));
    QTest::mouseClick(chart->plot(), Qt::LeftButton, {}, item->rect().center());
    QVERIFY(!chart->seriesShown(1));
    QVERIFY(chart->seriesShown(0) && chart->seriesShown(2));
    // Hidden, it keeps recording.
    for (int n = 6; n <= 9; ++n)
        data.feed(timed(n));
    QCOMPARE(chart->series(1)->dataCount(), 10);
    QCOMPARE(data.pointCount(ChartData::ThrottleChart, 1), 10);
    chart->replotNow();
    QTest::mouseClick(chart->plot(), Qt::LeftButton, {}, item->rect().center());
    QVERIFY(chart->seriesShown(1));
    // Legend off shows every series again.
    chart->setSeriesShown(0, false);
    w.legendSwitch()->setChecked(false);
    QVERIFY(chart->seriesShown(0));
    QVERIFY(!w.TChart1()->series(2)->visible()); // the speed chart's unfed series stays hidden
    // The hidden legend holds no items; shown again, it lists the fed
    // series as before, none of them greyed.
    QCOMPARE(chart->plot()->legend->itemCount(), 0);
    w.legendSwitch()->setChecked(true);
    QCOMPARE(chart->plot()->legend->itemCount(), 3);
    QCOMPARE(w.TChart1()->plot()->legend->itemCount(), 2);
    item = chart->plot()->legend->itemWithPlottable(chart->series(0));
    QVERIFY(item);
    QCOMPARE(static_cast<QCPPlottableLegendItem *>(item)->textColor(), QColor(Qt::white));
}

void TstChartView::timeAxisShowsTimesOfDay()
{
    ChartData data;
    Frm_TeeChart w(data, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    RealtimeChart *chart = w.TChart1();
    restart(data, 700); // 200..700 in view
    w.timeAxisSwitch()->setChecked(true);
    chart->replotNow();
    const QVector<QString> labels = chart->plot()->xAxis->tickVectorLabels();
    const QVector<double> ticks = chart->plot()->xAxis->tickVector();
    QVERIFY(labels.size() >= 3);
    for (int i = 0; i < labels.size(); ++i) {
        const int sample = int(ticks[i]);
        QCOMPARE(labels[i], sample <= 700 ? kStart.addSecs(sample).toString("HH:mm:ss") : QString());
    }
    // 500 samples in view: two minutes between labels.
    QCOMPARE(ticks[1] - ticks[0], 120.0);
    w.timeAxisSwitch()->setChecked(false);
    chart->replotNow();
    const QVector<double> numbers = chart->plot()->xAxis->tickVector();
    QCOMPARE(chart->plot()->xAxis->tickVectorLabels().first(), QString::number(int(numbers.first())));
}

void TstChartView::cursorsLinkedAtTheSameInstant()
{
    ChartData data;
    Frm_TeeChart w(data, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    data.reset(kStart);
    for (int n = 1; n <= 30; ++n) {
        if (n == 11 || n == 21) // the throttle chart paused for ticks 11..20
            data.toggleRunning(ChartData::ThrottleChart);
        data.feed(timed(n));
    }
    w.TChart1()->replotNow();
    w.TChart2()->replotNow();
    // Tick 25: point 25 of the speed chart, point 15 of the throttle chart.
    QTest::mouseMove(w.TChart1()->plot(), pixelOf(w.TChart1(), 25, 1000));
    QTRY_VERIFY_WITH_TIMEOUT(w.TChart2()->cursorShown(), 5000);
    QCOMPARE(w.TChart2()->cursorSample(), 15.0);
    // Tick 15: the throttle chart has no point.
    QTest::mouseMove(w.TChart1()->plot(), pixelOf(w.TChart1(), 15, 1000));
    QTRY_VERIFY_WITH_TIMEOUT(!w.TChart2()->cursorShown(), 5000);
    // And the other way round.
    QTest::mouseMove(w.TChart2()->plot(), pixelOf(w.TChart2(), 12, 50));
    QTRY_COMPARE_WITH_TIMEOUT(w.TChart1()->cursorSample(), 22.0, 5000);
    QVERIFY(w.TChart1()->cursorShown());
    // The plot areas start at the same x whatever is switched on.
    w.legendSwitch()->setChecked(true);
    w.timeAxisSwitch()->setChecked(true);
    w.autoScaleSwitch()->setChecked(true);
    w.TChart1()->replotNow();
    w.TChart2()->replotNow();
    QCOMPARE(w.TChart1()->plot()->axisRect()->left(), w.TChart2()->plot()->axisRect()->left());
    QCOMPARE(w.TChart1()->plot()->axisRect()->width(), w.TChart2()->plot()->axisRect()->width());
}

void TstChartView::markersShowTheirText()
{
    ChartData data;
    Frm_TeeChart w(data, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    restart(data, 40);
    data.addMarker(kStart.addSecs(10), ChartMarkerKind::Alarm, "Low oil pressure");
    data.addMarker(kStart.addSecs(10), ChartMarkerKind::Command, "Start");
    data.addMarker(kStart.addSecs(30), ChartMarkerKind::StateChange, "Running");
    data.addMarker(kStart.addSecs(-5), ChartMarkerKind::Alarm, "before the charts began");
    for (RealtimeChart *chart : {w.TChart1(), w.TChart2()}) {
        chart->replotNow();
        const QList<double> xs = chart->markers()->visibleX();
        QCOMPARE(xs.size(), 3);
        QCOMPARE(xs[0], chart->plot()->xAxis->coordToPixel(10));
        const QPoint at = pixelOf(chart, 10, 50) + QPoint(2, 0);
        QCOMPARE(chart->markerTextAt(at), QString("07:08:19 Alarm: Low oil pressure\n07:08:19 Command: Start"));
        QCOMPARE(chart->markerTextAt(pixelOf(chart, 30, 50)), QString("07:08:39 State: Running"));
        QCOMPARE(chart->markerTextAt(pixelOf(chart, 20, 50)), QString());
    }
    // Out of view: not drawn.
    w.TChart1()->plot()->xAxis->setRange(15, 25);
    QVERIFY(w.TChart1()->markers()->visibleX().isEmpty());
}

void TstChartView::stillTextDrawsAsTheItemDoes_data()
{
    // A change made after the first picture, with what it must look like.
    QTest::addColumn<QString>("change");
    QTest::newRow("nothing") << QString();
    QTest::newRow("text") << QStringLiteral("text");
    QTest::newRow("moved by a fraction") << QStringLiteral("move");
    QTest::newRow("colour") << QStringLiteral("colour");
    QTest::newRow("font") << QStringLiteral("font");
    // A plot is drawn at its first, small size before its layout: the item
    // was outside it then, and must not stay an empty picture.
    QTest::newRow("drawn small first") << QStringLiteral("small first");
}

// The same item drawn by QCPItemText and by StillTextItem, on two plots of
// the same size: the pictures are equal at every step, and the kept picture
// is made again only when something it shows changed.
void TstChartView::stillTextDrawsAsTheItemDoes()
{
    QFETCH(QString, change);
    QCustomPlot direct, kept;
    QCPItemText *plain = nullptr;
    StillTextItem *still = nullptr;
    for (QCustomPlot *plot : {&direct, &kept}) {
        plot->resize(300, 120);
        plot->setBackground(QBrush(QColor(0x20, 0x20, 0x40)));
        QCPItemText *t = plot == &direct ? new QCPItemText(plot) : (still = new StillTextItem(plot));
        if (plot == &direct)
            plain = t;
        t->setClipToAxisRect(false);
        t->position->setType(QCPItemPosition::ptAbsolute);
        t->position->setCoords(40, 30);
        t->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        t->setText(QStringLiteral("Actual Speed:1500RPM"));
        t->setColor(Qt::darkGreen);
        t->setBrush(QBrush(Qt::white));
        t->setPen(QPen(Qt::gray));
        t->setPadding(QMargins(3, 1, 3, 1));
    }
    const auto sameLook = [&] { return direct.toPixmap(300, 120).toImage() == kept.toPixmap(300, 120).toImage(); };
    const bool smallFirst = change == QLatin1String("small first");
    if (smallFirst)
        QCOMPARE(direct.toPixmap(30, 20).toImage(), kept.toPixmap(30, 20).toImage());
    QVERIFY(sameLook());
    QCOMPARE(still->pictureCount(), smallFirst ? 2 : 1);
    if (smallFirst)
        return;

    for (QCPItemText *t : {plain, static_cast<QCPItemText *>(still)}) {
        if (change == QLatin1String("text"))
            t->setText(QStringLiteral("Actual Speed:1499RPM"));
        else if (change == QLatin1String("move"))
            t->position->setCoords(52.5, 61);
        else if (change == QLatin1String("colour"))
            t->setColor(Qt::red);
        else if (change == QLatin1String("font")) {
            QFont f = t->font();
            f.setPixelSize(17);
            t->setFont(f);
        }
    }
    QVERIFY(sameLook());
    QVERIFY(sameLook());
    QCOMPARE(still->pictureCount(), change.isEmpty() ? 1 : 2);
}

QTEST_MAIN(TstChartView)
#include "tst_chartview.moc"
