// The monitoring window Frm_TeeChart, offscreen: its charts, series and
// captions in both languages, the Run/Pause buttons, the live view that
// scrolls past 500 samples, the window's life beside the poll (created by a
// feed, discarded on close), the picture, and "Monitoring" on the main window
// after some polls of the simulator.
#include "monitor/chartdata.h"
#include "monitor/displaystate.h"
#include "monitor/pollcycle.h"
#include "monitor/ui/chartlayers.h"
#include "monitor/ui/chartwindowhost.h"
#include "monitor/ui/frmteechart.h"
#include "monitor/ui/realtimechart.h"
#include "shell/core/language.h"
#include "shell/frmmain.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <qcustomplot.h>

using namespace rdx;

namespace {

ChartSample sample(int n) { return {QDateTime::currentDateTime(), 1500.0, 1400.0 + n, 40.0, 41.0 + n % 7, 42.0}; }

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

class TstChartWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void seriesAndCaptions_data();
    void seriesAndCaptions();
    void liveViewScrollsAndReturns();
    void windowLivesBesideThePoll();
    void pictureIsSaved();
    void monitoringAfterSomePolls();
    void navigationStaysInsideTheData_data();
    void navigationStaysInsideTheData();
    void boxZoomAndKeys();
    void readoutsFollowZoomAndEndAtTheLastPoint();
    void legendHidesSeriesThatKeepRecording();
    void timeAxisShowsTimesOfDay();
    void cursorsLinkedAtTheSameInstant();
    void markersShowTheirText();
    void dataSavedAfterReopen();
};

void TstChartWindow::cleanup() { setLanguage(Language::English); }

void TstChartWindow::seriesAndCaptions_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("texts"); // window, titles, Pause, Run, TChart2 tool 2, TChart1 tool 6 after a move

    QTest::newRow("English") << false
                             << QStringList{"RDX450 Monitoring Interface", "Engine Speed Real-time Curve",
                                    "Throttle Position Real-time Curve", "Pause", "Run", "Target Position: 0%",
                                    "Target Speed: 1500RPM"};
    QTest::newRow("Chinese") << true
                             << QStringList{"RDX450监视界面", "发动机转速信号采集实时曲线图",
                                    "节气门位置采集实时曲线图", "暂停", "运行", "目标位置: 00.0%", "目标转速: 1500RPM"};
}

void TstChartWindow::seriesAndCaptions()
{
    QFETCH(bool, chinese);
    QFETCH(QStringList, texts);
    QVERIFY(setLanguage(chinese ? Language::Chinese : Language::English));
    ChartData data;
    data.feed(sample(1)); // an old sample, dropped by the window's Load
    Frm_TeeChart w(data, nullptr);
    QVERIFY(!w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(data.pointCount(ChartData::SpeedChart, 0), 1);

    for (int c = 0; c < 2; ++c) {
        RealtimeChart *chart = w.chart(c);
        QCOMPARE(chart->plot()->objectName(), c == 0 ? QString("TChart1") : QString("TChart2"));
        QCOMPARE(chart->seriesCount(), 3);
        QCOMPARE(chart->series(0)->pen().color(), QColor(Qt::blue));
        QCOMPARE(chart->series(1)->pen().color(), QColor(Qt::red));
        QCOMPARE(chart->series(2)->visible(), c == 1);
        QCOMPARE(chart->plot()->yAxis->range().upper, c == 0 ? 4500.0 : 100.0);
        QCOMPARE(chart->plot()->xAxis->range().upper, 500.0);
    }
    QCOMPARE(w.windowTitle(), texts[0]);
    QCOMPARE(w.TChart1()->title(), texts[1]);
    QCOMPARE(w.TChart2()->title(), texts[2]);
    QCOMPARE(w.Command1(0)->text(), texts[3]);
    QCOMPARE(w.TChart2()->toolText(2), texts[5]);

    // Pause offers Run and stops the feed of that chart only.
    w.Command1(0)->click();
    QCOMPARE(w.Command1(0)->text(), texts[4]);
    QCOMPARE(w.Command1(1)->text(), texts[3]);
    data.feed(sample(2));
    QCOMPARE(w.TChart1()->series(1)->dataCount(), 1);
    QCOMPARE(w.TChart2()->series(2)->dataCount(), 2);
    w.Command1(0)->click();
    QCOMPARE(w.Command1(0)->text(), texts[3]);

    // The pointer over sample 1 of the speed chart.
    data.feed(sample(3));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCustomPlot *plot = w.TChart1()->plot();
    w.TChart1()->replotNow();
    const QPoint at(qRound(plot->xAxis->coordToPixel(1)), qRound(plot->yAxis->coordToPixel(2000)));
    QTest::mouseMove(plot, at);
    QTRY_COMPARE_WITH_TIMEOUT(w.TChart1()->toolText(6), texts[6], 5000);
    QVERIFY2(w.TChart1()->toolText(0).startsWith("X:  1  Y:  "), qPrintable(w.TChart1()->toolText(0)));
    QVERIFY(w.TChart1()->toolText(0).endsWith("RPM"));

    // The plot areas of both charts start at the same x, and each leaves its
    // axis at least the room QCustomPlot's own layout would give it.
    w.TChart2()->replotNow();
    QCOMPARE(w.TChart1()->plot()->axisRect()->left(), w.TChart2()->plot()->axisRect()->left());
    for (RealtimeChart *chart : {w.TChart1(), w.TChart2()}) {
        QCPAxisRect *rect = chart->plot()->axisRect();
        const int fixed = rect->left();
        rect->setAutoMargins(rect->autoMargins() | QCP::msLeft);
        chart->replotNow();
        QVERIFY2(rect->left() <= fixed, qPrintable(QStringLiteral("%1 > %2").arg(rect->left()).arg(fixed)));
    }
}

void TstChartWindow::liveViewScrollsAndReturns()
{
    ChartData data;
    Frm_TeeChart w(data, nullptr);
    RealtimeChart *chart = w.TChart1();
    for (int n = 1; n <= 600; ++n)
        data.feed(sample(n));
    // Every point kept; the newest 500 samples in sight.
    QCOMPARE(chart->series(1)->dataCount(), 601);
    QCOMPARE(chart->visibleFrom(), 100.0);
    QCOMPARE(chart->visibleTo(), 600.0);

    // Looking back (as a drag does) leaves the live view: new samples no
    // longer move it.
    chart->plot()->xAxis->setRange(10, 60);
    QVERIFY(!chart->isLive());
    data.feed(sample(601));
    QCOMPARE(chart->visibleFrom(), 10.0);
    // A double-click returns to the newest samples.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseDClick(chart->plot(), Qt::LeftButton, {}, chart->plot()->rect().center());
    QVERIFY(chart->isLive());
    QCOMPARE(chart->visibleTo(), 601.0);
    // The other chart kept its own view.
    QCOMPARE(w.TChart2()->visibleTo(), 601.0);
}

void TstChartWindow::windowLivesBesideThePoll()
{
    QWidget owner;
    ChartData data;
    ChartWindowHost host(data, &owner);
    DisplayState display;
    display.setText(DisplayId::Speed_Label, "1498");
    QVERIFY(!host.window());

    // The first feed creates the window, hidden, whose Load starts the
    // curves at (0, 0); then it feeds them.
    for (int i = 0; i < 3; ++i)
        host.feed(display, 1500);
    QPointer<Frm_TeeChart> first = host.window();
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    QCOMPARE(first->TChart1()->series(1)->dataCount(), 4);
    QCOMPARE(data.y(ChartData::SpeedChart, 1, 3), 1498.0);

    host.showWindow();
    QVERIFY(first->isVisible());
    first->close();
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 5000);
    QVERIFY(!host.window());

    // Reopened after 5 ticks: (0, 0) and five samples.
    for (int i = 0; i < 5; ++i)
        host.feed(display, 1500);
    host.showWindow();
    QVERIFY(host.window() && host.window()->isVisible());
    QVERIFY(host.window() != first);
    QCOMPARE(data.pointCount(ChartData::SpeedChart, 0), 6);
    QCOMPARE(host.window()->TChart1()->series(0)->dataCount(), 6);
}

void TstChartWindow::pictureIsSaved()
{
    QTemporaryDir dir;
    ChartData data;
    Frm_TeeChart w(data, nullptr);
    w.resize(800, 580);
    data.feed(sample(1));
    const QString path = dir.filePath(Frm_TeeChart::defaultPictureName());
    QVERIFY(path.endsWith(".png"));
    QVERIFY(w.savePictureTo(path).ok());
    const QImage image(path);
    QCOMPARE(image.size(), w.size());
    QCOMPARE(w.savePictureTo(dir.filePath("missing/x.png")).problem(), rdx::SaveProblem::SystemError);
}

void TstChartWindow::monitoringAfterSomePolls()
{
    test::SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    sim.sim().setHoldingRegister(23, 1502);
    sim.sim().setHoldingRegister(32, 1500);
    sim.sim().setHoldingRegister(5, 457);
    QTemporaryDir dir;
    test::ScriptedPrompt prompt;
    FrmMain main(FrmMain::Options{sim.portMap(), dir.path(), 3, &prompt});
    main.load();
    main.SSTab1()->setCurrentIndex(FrmMain::RemoteSupervision);
    QVERIFY(!main.poll().linkLost());
    main.poll().stopPolling();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(main.poll().pollTick(), PollCycle::TickOutcome::Polled);

    Frm_TeeChart *w = main.charts()->window();
    QVERIFY(w);
    QVERIFY(!w->isVisible());
    main.findChild<QAbstractButton *>("Command5")->click();
    QCOMPARE(main.charts()->window(), w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->TChart1()->series(0)->dataCount(), 5);
    QCOMPARE(w->TChart1()->series(0)->data()->at(4)->value, 1500.0);
    QCOMPARE(w->TChart1()->series(1)->data()->at(4)->value, 1502.0);
    QCOMPARE(w->TChart2()->series(1)->data()->at(4)->value, 45.7);
}

void TstChartWindow::navigationStaysInsideTheData_data()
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

void TstChartWindow::navigationStaysInsideTheData()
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

void TstChartWindow::boxZoomAndKeys()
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

void TstChartWindow::readoutsFollowZoomAndEndAtTheLastPoint()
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

void TstChartWindow::legendHidesSeriesThatKeepRecording()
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
}

void TstChartWindow::timeAxisShowsTimesOfDay()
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
    w.timeAxisSwitch()->setChecked(false);
    chart->replotNow();
    QCOMPARE(chart->plot()->xAxis->tickVectorLabels().first(), QString::number(int(ticks.first())));
}

void TstChartWindow::cursorsLinkedAtTheSameInstant()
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

void TstChartWindow::markersShowTheirText()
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

void TstChartWindow::dataSavedAfterReopen()
{
    QTemporaryDir dir;
    QWidget owner;
    ChartData data;
    QVERIFY(data.keepRunIn(dir.filePath("charts-run.csv")).ok());
    ChartWindowHost host(data, &owner);
    DisplayState display;
    display.setText(DisplayId::Label16_3, "45.0");
    for (int n = 0; n < 3; ++n) {
        display.setText(DisplayId::Speed_Label, QString::number(1490 + n));
        host.feed(display, 1500);
    }
    host.showWindow();
    QPointer<Frm_TeeChart> first = host.window();
    first->close();
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 5000);
    for (int n = 3; n < 8; ++n) {
        display.setText(DisplayId::Speed_Label, QString::number(1490 + n));
        host.feed(display, 1500);
    }
    host.showWindow();
    Frm_TeeChart *w = host.window();
    QCOMPARE(data.pointCount(ChartData::SpeedChart, 1), 6);

    auto rows = [](const QString &path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QStringList();
        QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n");
        lines.removeLast();
        return lines;
    };
    // The whole run: all eight ticks, the first a real reading.
    const QString whole = dir.filePath("whole.csv");
    QVERIFY(w->saveDataTo(whole, Frm_TeeChart::DataRange::WholeRun).ok());
    const QStringList all = rows(whole);
    QCOMPARE(all.size(), 9);
    QCOMPARE(all[1].section(',', 1, 3), QString("1,1500,1490"));
    QCOMPARE(all[1].section(',', 5, 5), QString("45.0"));
    QCOMPARE(all[8].section(',', 3, 3), QString("1497"));
    // The range in view: the five samples of this window.
    const QString visible = dir.filePath("visible.csv");
    QVERIFY(w->saveDataTo(visible, Frm_TeeChart::DataRange::Visible).ok());
    const QStringList shown = rows(visible);
    QCOMPARE(shown.size(), 6);
    QCOMPARE(shown.mid(1), all.mid(4));
    // Zoomed in: the ticks in view of either chart.
    for (int n = 8; n < 40; ++n)
        host.feed(display, 1500);
    w->TChart1()->plot()->xAxis->setRange(10, 20);
    w->TChart2()->plot()->xAxis->setRange(15, 25);
    QCOMPARE(w->visibleTicks(), qMakePair(10, 25));
    QVERIFY(w->saveDataTo(visible, Frm_TeeChart::DataRange::Visible).ok());
    QCOMPARE(rows(visible).size(), 17);
}

QTEST_MAIN(TstChartWindow)
#include "tst_chartwindow.moc"
