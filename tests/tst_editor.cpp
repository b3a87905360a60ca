// The "Edit Config" pages as they show: that every parameter has its widget,
// the captions of the tabs and buttons in both languages, that the widgets
// show what the configuration model holds (values set by code, a whole decoded
// configuration), and that every page fits the window. What the user does on
// the pages is tested in tst_editorinput.cpp; the rules themselves are the
// model's and are tested with it.
#include "config/configmodel.h"
#include "config/paramtable.h"
#include "shell/core/language.h"
#include "support/paramnames.h"
#include "support/ui/editortestcase.h"

#include <QApplication>
#include <QColor>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

using namespace rdx;
using rdx::test::paramNamed;
using rdx::test::shown;

class TestEditor : public rdx::test::EditorTestCase {
    Q_OBJECT

private slots:
    void init() { setUpEditor(); }
    void cleanup() { tearDownEditor(); }

    // Each parameter of the table must match exactly one widget by object name anywhere under the
    // page, so a missing widget or a duplicate name both fail. The two names in the skip list are
    // left out of this count.
    void everyParameterHasOneWidget()
    {
        // The module address box and its spin buttons live on the supervision
        // page.
        const QStringList elsewhere = {QStringLiteral("Soft_ADDR_TextBox"), QStringLiteral("Soft_ADDR_UpDown")};
        // For each entry, the row also checks that its value label exists when one is named, and
        // that the widget starts hidden when the entry is flagged hidden.
        for (const ParamDef &def : paramTable()) {
            const QString name = QString::fromLatin1(def.name);
            if (elsewhere.contains(name))
                continue;
            QCOMPARE(page->findChildren<QWidget *>(name).size(), 1);
            if (def.valueLabel)
                QVERIFY2(page->findChild<QLabel *>(QString::fromLatin1(def.valueLabel)), def.valueLabel);
            if (def.hidden)
                QVERIFY2(page->findChild<QWidget *>(name)->isHidden(), def.name);
        }
        // The curve buttons and that one caption label are not table parameters, so their presence
        // is checked by name on its own.
        for (const char *button : {"TemFuelCurve_Command", "OPCurve_Command", "Analog1_Command", "Aux1_Command"})
            QVERIFY(page->findChild<QToolButton *>(QString::fromLatin1(button)));
        QVERIFY(page->findChild<QLabel *>(QStringLiteral("Label66(12)")));
    }

    // Each row names a tab widget and lists its captions in order. It also says whether the page
    // is rebuilt in Chinese first.
    void tabCaptions_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<QStringList>("captions");
        const QString sep = QStringLiteral("|");
        // The double space in "Engine  Run" is part of the expected caption; the comparison is
        // exact.
        QTest::newRow("SSTab2 en") << false << "SSTab2"
                                   << QStringLiteral("Module|Misc|Inputs/Outputs|Timers|Threshold|Engine  Run|"
                                                     "Maintenance|Speed Control")
                                          .split(sep);
        QTest::newRow("SSTab2 zh")
            << true << "SSTab2"
            << QStringLiteral("模块|杂项|输入/输出|定时器|阈值|发电机运行|维护|速度控制").split(sep);
        QTest::newRow("SSTab3 en") << false << "SSTab3"
                                   << QStringLiteral("Analogue inputs|Digital inputs|Digital outputs").split(sep);
        QTest::newRow("SSTab3 zh") << true << "SSTab3" << QStringLiteral("模拟量输入|开关量输入|开关量输出").split(sep);
        QTest::newRow("SSTab6 zh") << true << "SSTab6" << QStringLiteral("开机定时器|带载/停机定时器").split(sep);
        QTest::newRow("SSTab4 zh") << true << "SSTab4" << QStringLiteral("阈值1|阈值2").split(sep);
    }
    void tabCaptions()
    {
        QFETCH(bool, chinese);
        QFETCH(QString, tabs);
        QFETCH(QStringList, captions);
        // The page is rebuilt after switching language so that its captions are produced in the
        // new language. The page built by init is discarded.
        if (chinese) {
            QVERIFY(setLanguage(Language::Chinese));
            page = std::make_unique<EditorPage>(*model);
        }
        QTabWidget *t = widget<QTabWidget>(tabs);
        QVERIFY(t);
        QStringList actual;
        // The test collects every tab caption in index order, so an extra, missing or reordered
        // tab fails the QStringList comparison.
        for (int i = 0; i < t->count(); ++i)
            actual << t->tabText(i);
        QCOMPARE(actual, captions);
        // The language goes back to English, which later tests in this class expect.
        setLanguage(Language::English);
    }

    // After rebuilding in Chinese, three curve buttons carry the Chinese tooltip. The auxiliary
    // curve button and the first module option keep the same text in both languages.
    void chineseCurveTooltips()
    {
        QVERIFY(setLanguage(Language::Chinese));
        page = std::make_unique<EditorPage>(*model);
        for (const char *b : {"TemFuelCurve_Command", "OPCurve_Command", "Analog1_Command"})
            QCOMPARE(widget(QString::fromLatin1(b))->toolTip(), QStringLiteral("查看曲线"));
        QCOMPARE(widget(QStringLiteral("Aux1_Command"))->toolTip(), QStringLiteral("Look Curve"));
        QCOMPARE(widget<QRadioButton>(QStringLiteral("Module_Option(0)"))->text(), QStringLiteral("RDX450"));
        setLanguage(Language::English);
    }

    // A value set by code (a read, a load, the defaults) shows at once.
    void modelChangeShows_data()
    {
        // Each row sets "control" in the model and reads "widgetName". The two can differ: a
        // linked widget or a cleared sibling is checked instead of the control itself. "label" and
        // "labelText" are skipped when empty.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("widgetName");
        QTest::addColumn<QString>("value"); // number, or text for a text box
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("labelText");
        QTest::newRow("scroll bar") << "Gens_OV_HScroll"
                                    << "Gens_OV_HScroll"
                                    << "300"
                                    << "300"
                                    << "Gens_OV_Label"
                                    << "300V";
        // The value 100 on this bar shows as "10.0s" in its label: the label shows tenths, so 100
        // → 10.0.
        QTest::newRow("scroll bar, tenths") << "Load_Timers_HScroll(5)"
                                            << "Load_Timers_HScroll(5)"
                                            << "100"
                                            << "100"
                                            << "Load_Timers(5)"
                                            << "10.0s";
        // This bar is one the table may hide. The row checks that its value and label still follow
        // the model while hidden.
        QTest::newRow("hidden bar keeps its value") << "Mains_OV_HScroll"
                                                    << "Mains_OV_HScroll"
                                                    << "250"
                                                    << "250"
                                                    << "Mains_OV_Label"
                                                    << "250V";
        QTest::newRow("list") << "Edit_TemIn_Combo"
                              << "Edit_TemIn_Combo"
                              << "3"
                              << "3"
                              << ""
                              << "";
        QTest::newRow("check box") << "Check1"
                                   << "Check1"
                                   << "1"
                                   << "1"
                                   << ""
                                   << "";
        QTest::newRow("option") << "Option3"
                                << "Option3"
                                << "1"
                                << "1"
                                << ""
                                << "";
        // This sets Option3 to 1 and reads Option1, which must then show 0. Choosing one option
        // clears the other.
        QTest::newRow("option cleared") << "Option3"
                                        << "Option1"
                                        << "1"
                                        << "0"
                                        << ""
                                        << "";
        QTest::newRow("text box") << "CT_Prinary_Text"
                                  << "CT_Prinary_Text"
                                  << "250"
                                  << "250"
                                  << ""
                                  << "";
        // This sets the up-down control and reads the text box it belongs to, which must show the
        // number.
        QTest::newRow("up-down in its box") << "UpDown14(5)"
                                            << "RunText(5)"
                                            << "1200"
                                            << "1200"
                                            << ""
                                            << "";
        // This sets the address bar with index 0; the bar and label with index 1 must show the
        // same 17.
        QTest::newRow("address bar copies") << "Soft_Addr_HScroll(0)"
                                            << "Soft_Addr_HScroll(1)"
                                            << "17"
                                            << "17"
                                            << "Soft_ADDR_Label(1)"
                                            << "17";
    }
    // Values go in through the model only, never through the widget. The test checks that model
    // changes reach the widgets without any user action.
    void modelChangeShows()
    {
        QFETCH(QString, control);
        QFETCH(QString, widgetName);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QFETCH(QString, label);
        QFETCH(QString, labelText);
        const ParamDef *def = findParam(control);
        QVERIFY(def);
        // Text boxes hold text in the model, so they take setText; every other kind takes an
        // integer through setValue, whose bool result must be true.
        if (def->kind == ControlKind::TextBox)
            model->setText(paramNamed(control), value);
        else
            QVERIFY(model->setValue(paramNamed(control), value.toInt()));
        QWidget *w = widget(widgetName);
        QVERIFY(w);
        QCOMPARE(shown(w), expected);
        if (!label.isEmpty())
            QCOMPARE(widget<QLabel>(label)->text(), labelText);
    }

    // The test builds a register image from the model's own writer list and changes three
    // registers. It decodes the image and checks that those three values reach their widgets and
    // label.
    void decodeShowsEverywhere()
    {
        // A whole configuration decoded by code reaches every widget.
        QList<ConfigModel::RegisterValue> regs;
        QVERIFY(model->writerList(3, regs));
        // The image holds registers big-endian from byte 3 on: register r goes at bytes
        // 3+2·(r−256) and 4+2·(r−256). For example, 279 lands at 49 and 50, and 333 = 0x014D is
        // stored as 0x01, 0x4D. The 390 bytes hold registers up to 448. The first three bytes stay
        // zero.
        QByteArray image(390, '\0');
        for (const auto &r : regs) {
            qint64 v = r.value;
            // Registers not overridden keep the value writerList reported, so the rest of the
            // decoded configuration matches the model as it was.
            if (r.reg == 279)
                v = 333; // Gens_OV_HScroll
            if (r.reg == 307)
                v = 2; // Combo3
            if (r.reg == 276)
                v = 150; // Magnetic_pickup
            image[3 + 2 * (r.reg - 256)] = static_cast<char>(v >> 8);
            image[4 + 2 * (r.reg - 256)] = static_cast<char>(v & 0xFF);
        }
        // The decode goes straight to the model; the widgets must pick up the new values from it
        // alone.
        model->EditConfig_Value(image);
        QCOMPARE(shown(widget(QStringLiteral("Gens_OV_HScroll"))), QStringLiteral("333"));
        // The label derives from the bar's value, so 333 must also appear as "333V".
        QCOMPARE(widget<QLabel>(QStringLiteral("Gens_OV_Label"))->text(), QStringLiteral("333V"));
        QCOMPARE(shown(widget(QStringLiteral("Combo3"))), QStringLiteral("2"));
        QCOMPARE(shown(widget(QStringLiteral("Magnetic_pickup"))), QStringLiteral("150"));
    }

    // After a decode the spin buttons step the numbers the boxes show, and
    // the overcurrent label shows the full load loaded with them.
    void spinButtonsAndLabelAfterDecode()
    {
        // This uses the same image layout as decodeShowsEverywhere, with five registers overridden
        // from the hash. The expectations below rely on 276 feeding Magnetic_pickup (400), 264
        // feeding StartNum_Text (9), 302 feeding the CT primary box (12), 303 feeding the full
        // load (300) and 304 feeding the trip percentage (120).
        QList<ConfigModel::RegisterValue> regs;
        QVERIFY(model->writerList(3, regs));
        QByteArray image(390, '\0');
        const QHash<int, qint64> loaded{{276, 400}, {264, 9}, {302, 12}, {303, 300}, {304, 120}};
        for (const auto &r : regs) {
            // QHash::value returns the second argument when the register is not in the hash. So
            // only the five listed registers change.
            const qint64 v = loaded.value(r.reg, r.value);
            image[3 + 2 * (r.reg - 256)] = static_cast<char>(v >> 8);
            image[4 + 2 * (r.reg - 256)] = static_cast<char>(v & 0xFF);
        }
        model->EditConfig_Value(image);
        // 120 % of a 300 full load is 360.0 A, which the label shows after the percentage.
        QCOMPARE(widget<QLabel>(QStringLiteral("OICurrent_Trip_Label"))->text(), QStringLiteral("120%    360.0A"));

        // The lambda takes the spin widget's tool buttons in findChildren order: index 0 is used
        // as up and index 1 as down below.
        auto click = [this](const char *spin, int button) {
            widget(QString::fromLatin1(spin))->findChildren<QToolButton *>().at(button)->click();
        };
        // Up from the decoded 9 gives 10. The button must step the decoded number, not a value
        // from before the decode.
        click("UpDown2", 0);
        QCOMPARE(widget<QLineEdit>(QStringLiteral("StartNum_Text"))->text(), QStringLiteral("10"));
        click("CT_Prinary_UpDown", 0);
        QCOMPARE(widget<QLineEdit>(QStringLiteral("CT_Prinary_Text"))->text(), QStringLiteral("13"));
        // 400 lies above the spin range (up to 300): up keeps it, down enters the range.
        click("UpDown3", 0);
        QCOMPARE(widget<QLineEdit>(QStringLiteral("Magnetic_pickup"))->text(), QStringLiteral("400"));
        click("UpDown3", 1);
        QCOMPARE(widget<QLineEdit>(QStringLiteral("Magnetic_pickup"))->text(), QStringLiteral("300"));

        // A number typed and not yet left is the one stepped.
        auto *pickup = widget<QLineEdit>(QStringLiteral("Magnetic_pickup"));
        // The box text is replaced by typing without leaving the box; the click must step the
        // typed 150 to 151.
        pickup->selectAll();
        QTest::keyClicks(pickup, QStringLiteral("150"));
        click("UpDown3", 0);
        QCOMPARE(pickup->text(), QStringLiteral("151"));
        // The stepped value also reaches the model, not only the box.
        QCOMPARE(model->text(Param::Magnetic_pickup), QStringLiteral("151"));
    }

    // The overcurrent label turns red when the full load changes through its
    // spin buttons and black again when the percentage changes.
    void overcurrentLabelColour()
    {
        // The colour is read from the label's palette, WindowText role, which is the role a QLabel
        // draws its text in.
        auto *label = widget<QLabel>(QStringLiteral("OICurrent_Trip_Label"));
        auto colour = [label] { return label->palette().color(QPalette::WindowText); };
        // The last tool button of the full-load spin is clicked. The label must then show the
        // model's text for it and turn red.
        widget(QStringLiteral("Gen_FullLoad_UpDown"))->findChildren<QToolButton *>().constLast()->click();
        QCOMPARE(label->text(), model->labelText(QStringLiteral("OICurrent_Trip_Label")));
        QCOMPARE(colour(), QColor(Qt::red));
        // One step on the percentage bar must recompute the label and put it back to black.
        widget<QScrollBar>(QStringLiteral("OICurrent_Trip"))->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(label->text(), model->labelText(QStringLiteral("OICurrent_Trip_Label")));
        QCOMPARE(colour(), QColor(Qt::black));
    }

    // Each page of the outer tab widget must have a minimum width no wider than 1280. The page is
    // made current first so that its layout is active when it is measured.
    void pagesFitTheWindow()
    {
        // At 1280x800 no page needs more width than the window gives.
        page->show();
        // The window must be exposed before size hints reflect a real layout.
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QTabWidget *tab2 = page->SSTab2();
        for (int i = 0; i < tab2->count(); ++i) {
            tab2->setCurrentIndex(i);
            QWidget *p = tab2->widget(i);
            // The tab caption is passed as the failure message, so a failure names the page that
            // is too wide.
            QVERIFY2(p->minimumSizeHint().width() <= 1280, qPrintable(tab2->tabText(i)));
        }
    }

    // Inside the main window (1200 wide on a 1280x800 screen) every page
    // shows whole: no sideways scrolling, no label cut short, no frame that
    // shows nothing but an empty box.
    void pagesShowWholeInTheMainWindow()
    {
        // The page gets the 1190×700 size it has inside the main window before being shown; all
        // checks below measure against that size.
        page->resize(1190, 700);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // Values as wide as the labels get.
        QVERIFY(model->setValue(Param::OICurrent_Trip, 130));
        model->setText(Param::Gen_FullLoad_Text, QStringLiteral("6000"));
        QVERIFY(model->setValue(Param::OICurrent_Trip, 129));

        // The std::function is needed because the lambda calls itself for nested tab widgets.
        // "path" collects the captions, such as "/Inputs/Outputs/Digital inputs", so a failure
        // names the page.
        std::function<void(QTabWidget *, const QString &)> visit = [&](QTabWidget *tabs, const QString &path) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QWidget *p = tabs->widget(i);
                const QString where = path + QLatin1Char('/') + tabs->tabText(i);
                // A page that is itself a tab widget is descended into rather than checked; only
                // the leaf pages are measured.
                if (auto *inner = qobject_cast<QTabWidget *>(p)) {
                    visit(inner, where);
                    continue;
                }
                // Pending events are processed so that the newly current page's layout settles
                // before widths are compared.
                QApplication::processEvents();
                // A scroll area passes only if its content needs no more width than the viewport,
                // which means no horizontal scrolling.
                if (auto *area = qobject_cast<QScrollArea *>(p))
                    QVERIFY2(area->widget()->minimumSizeHint().width() <= area->viewport()->width(), qPrintable(where));
                for (QLabel *label : p->findChildren<QLabel *>()) {
                    // Hidden labels are skipped, and so are word-wrapping labels, since those can
                    // shrink by wrapping instead of being cut.
                    if (!label->isVisible() || label->wordWrap())
                        continue;
                    QVERIFY2(label->width() >= label->sizeHint().width(),
                        qPrintable(where + QLatin1Char(' ') + label->objectName() + QLatin1Char(' ') + label->text()));
                }
                // A visible group box must show at least one visible child, unless its layout is
                // empty on purpose.
                for (QGroupBox *box : p->findChildren<QGroupBox *>()) {
                    if (!box->isVisible())
                        continue;
                    // This starts false and becomes true as soon as any descendant widget is
                    // visible.
                    bool showsSomething = false;
                    for (QWidget *w : box->findChildren<QWidget *>())
                        showsSomething = showsSomething || w->isVisible();
                    // The counter frames of "Engine  Run" are filled by the monitoring side.
                    QVERIFY2(showsSomething || box->layout()->count() == 0,
                        qPrintable(where + QLatin1Char(' ') + box->title()));
                }
            }
        };
        // The walk starts from the outer tab widget with an empty path.
        visit(page->SSTab2(), QString());
    }
};

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
