// The main window on a small and a large screen: it fits the working area of
// the screen it opens on (tab bar and frame included), it comes back where
// the user left it, and every page shows whole on a 1000x640 screen in both
// languages.
//
// The program runs on the offscreen platform with two screens side by side,
// 1000x640 (the primary) and 1280x800, so the real window system code places
// the window; the settings live in a temporary folder.
#include "config/configmodel.h"
#include "link/ui/trafficwindow.h"
#include "monitor/displaystate.h"
#include "monitor/measurementdecode.h"
#include "monitor/ui/eventview.h"
#include "monitor/ui/readout.h"
#include "shell/core/language.h"
#include "shell/frmmain.h"
#include "shell/supervisionpage.h"
#include "shell/windowplacement.h"
#include "support/scriptedprompt.h"
#include "support/testsettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using rdx::FrmMain;

namespace {

const QRect kSmall(0, 0, 1000, 640);
const QRect kLarge(1000, 0, 1280, 800);

QScreen *screenWith(const QRect &geometry)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->geometry() == geometry)
            return s;
    return nullptr;
}

} // namespace

class TestWindowFit : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<rdx::test::ScriptedPrompt> m_prompt;

    std::unique_ptr<FrmMain> showMain()
    {
        auto w = std::make_unique<FrmMain>(
            FrmMain::Options{rdx::PortMap({"/nonexistent/tty-rdx"}), m_dir->path(), 5, m_prompt.get()});
        w->load();
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return nullptr;
        QCoreApplication::processEvents();
        return w;
    }

    static void saveGeometry(const QRect &r)
    {
        rdx::toolSettings()->setValue(QStringLiteral("FrmMain/geometry"), r);
        rdx::toolSettings()->setValue(QStringLiteral("FrmMain/maximized"), false);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(screenWith(kSmall));
        QVERIFY(screenWith(kLarge));
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), kSmall);
    }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_prompt = std::make_unique<rdx::test::ScriptedPrompt>();
        rdx::toolSettings()->clear();
        rdx::setLanguage(rdx::Language::English);
    }
    void cleanup()
    {
        m_prompt.reset();
        m_dir.reset();
    }

    // The placement rule on its own, for a frame of 4 pixels with a title bar of 30.
    void fitWindow_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QSize>("size");     // expected
        QTest::addColumn<QPoint>("topLeft"); // expected; (-1, -1): centred

        QTest::newRow("first run, small screen") << kSmall << QRect() << QSize(992, 606) << QPoint(4, 30);
        QTest::newRow("first run, large screen") << kLarge << QRect() << QSize(1200, 760) << QPoint(-1, -1);
        QTest::newRow("saved, kept") << kLarge << QRect(1100, 50, 900, 600) << QSize(900, 600) << QPoint(1100, 50);
        QTest::newRow("saved partly off, moved in")
            << kSmall << QRect(-300, -200, 800, 500) << QSize(800, 500) << QPoint(4, 30);
        QTest::newRow("saved too large, shrunk")
            << kSmall << QRect(-100, -60, 1200, 760) << QSize(992, 606) << QPoint(4, 30);
        QTest::newRow("saved off this screen, centred")
            << kSmall << QRect(5000, 5000, 800, 600) << QSize(992, 606) << QPoint(4, 30);
        QTest::newRow("saved in bottom right corner")
            << kLarge << QRect(2200, 700, 600, 400) << QSize(600, 400) << QPoint(1676, 396);
    }
    void fitWindow()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, saved);
        QFETCH(QSize, size);
        QFETCH(QPoint, topLeft);
        const QMargins frame(4, 30, 4, 4);
        const QRect r = rdx::fitWindow(available, frame, QSize(1200, 760), saved);
        QCOMPARE(r.size(), size);
        QVERIFY(available.contains(r.marginsAdded(frame)));
        if (topLeft == QPoint(-1, -1))
            QVERIFY((r.center() - available.marginsRemoved(frame).center()).manhattanLength() <= 2);
        else
            QCOMPARE(r.topLeft(), topLeft);
    }

    // A secondary window placed from a main window (frame as above): beside
    // it when there is room, else over its right part but below its tabs.
    void placeBeside_data()
    {
        QTest::addColumn<QRect>("anchor"); // the main window's frame
        QTest::addColumn<int>("tabsBottom");
        QTest::addColumn<QRect>("placed"); // client area expected
        QTest::newRow("room on the right") << QRect(1000, 0, 400, 600) << 60 << QRect(1404, 30, 800, 500);
        QTest::newRow("room on the left") << QRect(1810, 100, 470, 600) << 160 << QRect(1006, 130, 800, 500);
        QTest::newRow("no room: right edge, below the tabs") << kLarge << 60 << QRect(1476, 91, 800, 500);
        QTest::newRow("no room, tabs low: from the top") << kLarge << 600 << QRect(1476, 30, 800, 500);
    }
    void placeBeside()
    {
        QFETCH(QRect, anchor);
        QFETCH(int, tabsBottom);
        QFETCH(QRect, placed);
        const QMargins frame(4, 30, 4, 4);
        const QRect r = rdx::placeBeside(kLarge, frame, QSize(800, 500), anchor, tabsBottom);
        QCOMPARE(r, placed);
        QVERIFY(kLarge.contains(r.marginsAdded(frame)));
    }

    // The real window on each screen, the first time and after a run that
    // left it half off the screen (as the fixed, blindly centred window did).
    void mainWindowFitsScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("saved");
        QTest::newRow("1000x640, first run") << kSmall << QRect();
        QTest::newRow("1000x640, saved off the top left") << kSmall << QRect(-100, -60, 1200, 760);
        QTest::newRow("1280x800, saved off the top left")
            << kLarge << QRect(kLarge.topLeft() - QPoint(100, 60), QSize(1200, 760));
        QTest::newRow("1280x800, saved off the bottom right") << kLarge << QRect(2100, 500, 1200, 760);
    }
    void mainWindowFitsScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, saved);
        if (saved.isValid())
            saveGeometry(saved);
        auto w = showMain();
        QVERIFY(w);
        const QRect available = screenWith(screen)->availableGeometry();
        QTRY_VERIFY2(available.contains(w->frameGeometry()),
            qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                           .arg(w->frameGeometry().x())
                           .arg(w->frameGeometry().y())
                           .arg(w->frameGeometry().width())
                           .arg(w->frameGeometry().height())));
        QCOMPARE(w->screen()->geometry(), screen);
        // The tab bar is on the screen, and nothing needs more than the window has.
        const QRect bar(w->SSTab1()->tabBar()->mapToGlobal(QPoint()), w->SSTab1()->tabBar()->size());
        QVERIFY(available.contains(bar));
        QVERIFY(w->minimumSizeHint().width() <= w->width());
        QVERIFY(w->minimumSizeHint().height() <= w->height());
    }

    // On the small screen every page of both languages shows whole: no
    // label, button or frame title cut short, no page wider than its room.
    void pagesShowWholeOnSmallScreen_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("English") << false;
        QTest::newRow("Chinese") << true;
    }
    void pagesShowWholeOnSmallScreen()
    {
        QFETCH(bool, chinese);
        rdx::setLanguage(chinese ? rdx::Language::Chinese : rdx::Language::English);
        auto w = showMain();
        QVERIFY(w);
        QCOMPARE(w->screen()->geometry(), kSmall);
        // The widest overcurrent text the page can show.
        w->model().setText(rdx::Param::Gen_FullLoad_Text, QStringLiteral("6000"));
        QVERIFY(w->model().setValue(rdx::Param::OICurrent_Trip, 129));

        QStringList faults;
        std::function<void(QTabWidget *, const QString &)> visit = [&](QTabWidget *tabs, const QString &path) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QWidget *p = tabs->widget(i);
                const QString where = path + QLatin1Char('/') + tabs->tabText(i).trimmed();
                QCoreApplication::processEvents();
                if (tabs->tabBar()->sizeHint().width() > tabs->tabBar()->width()
                    && tabs->tabBar()->tabRect(tabs->count() - 1).right() > tabs->tabBar()->width())
                    faults << where + QStringLiteral(": tabs cut off");
                if (auto *inner = qobject_cast<QTabWidget *>(p)) {
                    visit(inner, where);
                    continue;
                }
                // Nested tab controls live inside the page.
                const auto innerTabs = p->findChildren<QTabWidget *>(Qt::FindDirectChildrenOnly);
                if (auto *area = qobject_cast<QScrollArea *>(p)) {
                    if (area->widget()->minimumSizeHint().width() > area->viewport()->width())
                        faults << where
                                + QStringLiteral(": wider than the window (%1 > %2)")
                                      .arg(area->widget()->minimumSizeHint().width())
                                      .arg(area->viewport()->width());
                } else if (p->minimumSizeHint().width() > p->width() || p->minimumSizeHint().height() > p->height()) {
                    faults << where + QStringLiteral(": larger than the window");
                }
                for (QLabel *label : p->findChildren<QLabel *>()) {
                    if (label->isVisible() && !label->wordWrap() && label->width() < label->sizeHint().width())
                        faults << where + QLatin1Char(' ') + label->objectName() + QLatin1Char(' ') + label->text();
                }
                for (QAbstractButton *b : p->findChildren<QAbstractButton *>()) {
                    if (b->isVisible() && !b->text().isEmpty() && b->width() < b->minimumSizeHint().width())
                        faults << where + QLatin1Char(' ') + b->objectName() + QLatin1Char(' ') + b->text();
                }
                for (QGroupBox *g : p->findChildren<QGroupBox *>()) {
                    if (g->isVisible() && g->width() < g->minimumSizeHint().width())
                        faults << where + QLatin1Char(' ') + g->objectName() + QLatin1Char(' ') + g->title();
                }
                for (QTabWidget *t : innerTabs)
                    visit(t, where);
            }
        };
        visit(w->SSTab1(), QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The Traffic window opens on the main window's screen, whole (its
    // buttons too), beside the main window or, when there is no room,
    // leaving the main window's page tabs in sight.
    void trafficWindowFitsBesideMain_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("saved"); // the main window's
        QTest::newRow("1000x640") << kSmall << QRect();
        QTest::newRow("1280x800") << kLarge << QRect(kLarge.topLeft() + QPoint(40, 20), QSize(1200, 760));
        QTest::newRow("1280x800, main window narrow")
            << kLarge << QRect(kLarge.topLeft() + QPoint(10, 10), QSize(300, 600));
    }
    void trafficWindowFitsBesideMain()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, saved);
        if (saved.isValid())
            saveGeometry(saved);
        auto w = showMain();
        QVERIFY(w);
        QTRY_COMPARE(w->screen()->geometry(), screen);
        w->showTraffic();
        rdx::TrafficWindow *t = w->traffic();
        QVERIFY(t);
        QVERIFY(QTest::qWaitForWindowExposed(t));
        QCoreApplication::processEvents();
        const QRect available = screenWith(screen)->availableGeometry();
        QVERIFY(available.contains(t->frameGeometry()));
        QVERIFY(t->minimumSizeHint().width() <= t->width());
        QVERIFY(t->minimumSizeHint().height() <= t->height());
        for (QAbstractButton *b : t->findChildren<QAbstractButton *>()) {
            const QRect r(b->mapToGlobal(QPoint()), b->size());
            QVERIFY2(available.contains(r), qPrintable(b->text()));
        }
        const QRect bar(w->SSTab1()->tabBar()->mapToGlobal(QPoint()), w->SSTab1()->tabBar()->size());
        QVERIFY2(!t->frameGeometry().intersects(bar),
            qPrintable(QStringLiteral("traffic %1,%2 %3x%4, tabs %5,%6 %7x%8, main %9")
                           .arg(t->frameGeometry().x())
                           .arg(t->frameGeometry().y())
                           .arg(t->frameGeometry().width())
                           .arg(t->frameGeometry().height())
                           .arg(bar.x())
                           .arg(bar.y())
                           .arg(bar.width())
                           .arg(bar.height())
                           .arg(w->frameGeometry().width())));
        if (w->frameGeometry().width() + t->frameGeometry().width() <= available.width())
            QVERIFY(!t->frameGeometry().intersects(w->frameGeometry()));
    }

    // The largest number in every status register: no read-out widens the
    // supervision pages past the window on the small screen, and none hides
    // digits.
    void supervisionFitsExtremeReadings_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("English") << false;
        QTest::newRow("Chinese") << true;
    }
    void supervisionFitsExtremeReadings()
    {
        QFETCH(bool, chinese);
        rdx::setLanguage(chinese ? rdx::Language::Chinese : rdx::Language::English);
        auto w = showMain();
        QVERIFY(w);
        QCOMPARE(w->screen()->geometry(), kSmall);
        w->SSTab1()->setCurrentIndex(FrmMain::RemoteSupervision);
        QByteArray answer;
        answer.append(char(1)).append(char(3)).append(char(2 * rdx::monitor::kStatusBlockCount));
        answer.append(QByteArray(2 * rdx::monitor::kStatusBlockCount, char(0xFF))).append(2, '\0');
        QVERIFY(rdx::monitor::Set_Display_Value(answer, w->display()).decoded);
        auto *inner = w->supervisionPage()->findChild<QTabWidget *>(QStringLiteral("SSTab9"));
        QVERIFY(inner);
        for (int i = 0; i < inner->count(); ++i) {
            // The event table scrolls by itself and shows no figures.
            if (inner->widget(i) == w->supervisionPage()->eventPage())
                continue;
            inner->setCurrentIndex(i);
            QCoreApplication::processEvents();
            auto *area = qobject_cast<QScrollArea *>(inner->widget(i));
            QVERIFY(area);
            // Every figure shows all its digits (in a smaller font if need be).
            for (QLabel *label : area->widget()->findChildren<QLabel *>()) {
                if (!label->isVisible() || label->text().isEmpty() || label->wordWrap())
                    continue;
                auto *figure = qobject_cast<rdx::FigureLabel *>(label);
                const int wide = figure ? QFontMetrics(figure->fittedFont()).horizontalAdvance(label->text())
                                        : label->sizeHint().width();
                const int room = figure ? label->contentsRect().width() : label->width();
                QVERIFY2(wide <= room,
                    qPrintable(QStringLiteral("%1 \"%2\": %3 > %4")
                                   .arg(label->objectName(), label->text())
                                   .arg(wide)
                                   .arg(room)));
            }
            QVERIFY2(area->widget()->minimumSizeHint().width() <= area->viewport()->width(),
                qPrintable(QStringLiteral("%1: %2 > %3")
                               .arg(inner->tabText(i))
                               .arg(area->widget()->minimumSizeHint().width())
                               .arg(area->viewport()->width())));
        }
        QVERIFY(w->minimumSizeHint().width() <= kSmall.width());
        QVERIFY(kSmall.contains(w->frameGeometry()));
    }

    // The size and place the user gave the window come back at the next run.
    // Last: the confirmed exit ends the event loop.
    void placementKeptBetweenRuns()
    {
        {
            saveGeometry(QRect(kLarge.topLeft() + QPoint(50, 40), QSize(1000, 700)));
            auto w = showMain();
            QVERIFY(w);
            QTRY_COMPARE(w->screen()->geometry(), kLarge);
            w->setGeometry(QRect(kLarge.topLeft() + QPoint(120, 30), QSize(1100, 720)));
            QCoreApplication::processEvents();
            m_prompt->script({rdx::UserPrompt::Answer::Ok});
            QTimer::singleShot(0, w.get(), [&w] { w->close(); });
            QTimer hang; // ends the loop only if the exit never comes
            hang.setSingleShot(true);
            connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(99); });
            hang.start(60000);
            QCOMPARE(QApplication::exec(), 0);
        }
        auto again = showMain();
        QVERIFY(again);
        QTRY_COMPARE(again->geometry(), QRect(kLarge.topLeft() + QPoint(120, 30), QSize(1100, 720)));
    }
};

int main(int argc, char **argv)
{
    rdx::test::useTemporarySettings();
    // Two screens side by side for the offscreen platform; it takes them in
    // the order of their names, the first becoming the primary screen.
    QTemporaryFile screens;
    if (!screens.open())
        return 1;
    screens.write(R"({"screens": [
        {"name": "a-small", "x": 0, "y": 0, "width": 1000, "height": 640, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "b-large", "x": 1000, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    TestWindowFit t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_windowfit.moc"
