// The monitoring window Frm_TeeChart, offscreen: its charts, series and
// captions in both languages, the Run/Pause buttons, the live view that
// scrolls past 500 samples, the window's life beside the poll (created by a
// feed, discarded on close), the picture, and "Monitoring" on the main window
// after some polls of the simulator.
#include "monitor/chartdata.h"
#include "monitor/displaystate.h"
#include "monitor/pollcycle.h"
#include "monitor/ui/chartwindowhost.h"
#include "monitor/ui/frmteechart.h"
#include "monitor/ui/realtimechart.h"
#include "shell/core/language.h"
#include "shell/frmmain.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"

#include <QAbstractButton>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <qcustomplot.h>

using namespace rdx;

namespace {

ChartSample sample(int n) { return {QDateTime::currentDateTime(), 1500.0, 1400.0 + n, 40.0, 41.0 + n % 7, 42.0}; }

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
