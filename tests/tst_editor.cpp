// The "Edit Config" pages: that every parameter has its widget, and that the
// widgets are bound both ways to the configuration model (model -> widget,
// widget -> model, focus-out validation, visibility and enabled state). The
// rules themselves are the model's and are tested with it.
#include "config/configmodel.h"
#include "config/paramtable.h"
#include "config/session.h"
#include "editor/curvebutton.h"
#include "editor/editorpage.h"
#include "editor/pagelayout.h"
#include "shell/language.h"
#include "support/paramnames.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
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

namespace {

// The state a widget shows, as text: bar position, list index, 0/1 for check
// boxes and options, the text of a box.
QString shown(QWidget *w)
{
    if (auto *bar = qobject_cast<QScrollBar *>(w))
        return QString::number(bar->value());
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return QString::number(combo->currentIndex());
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    return QStringLiteral("<unknown widget>");
}

void leave(QWidget *w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &out);
}

} // namespace

class TestEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<ConfigModel> model;
    std::unique_ptr<EditorPage> page;

    template <typename T = QWidget> T *widget(const QString &name)
    {
        T *w = page->findChild<T *>(name);
        if (!w)
            qWarning("no widget %s", qPrintable(name));
        return w;
    }

private slots:
    void init()
    {
        setLanguage(Language::English);
        model = std::make_unique<ConfigModel>();
        loadFactoryState(*model);
        page = std::make_unique<EditorPage>(*model);
        page->resize(1280, 800);
    }
    void cleanup()
    {
        page.reset();
        model.reset();
        setCurveEditorOpener(nullptr);
    }

    void everyParameterHasOneWidget()
    {
        // The module address box and its spin buttons live on the supervision
        // page.
        const QStringList elsewhere = {QStringLiteral("Soft_ADDR_TextBox"), QStringLiteral("Soft_ADDR_UpDown")};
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
        for (const char *button : {"TemFuelCurve_Command", "OPCurve_Command", "Analog1_Command", "Aux1_Command"})
            QVERIFY(page->findChild<QToolButton *>(QString::fromLatin1(button)));
        QVERIFY(page->findChild<QLabel *>(QStringLiteral("Label66(12)")));
    }

    void tabCaptions_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<QStringList>("captions");
        const QString sep = QStringLiteral("|");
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
        if (chinese) {
            QVERIFY(setLanguage(Language::Chinese));
            page = std::make_unique<EditorPage>(*model);
        }
        QTabWidget *t = widget<QTabWidget>(tabs);
        QVERIFY(t);
        QStringList actual;
        for (int i = 0; i < t->count(); ++i)
            actual << t->tabText(i);
        QCOMPARE(actual, captions);
        setLanguage(Language::English);
    }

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
        QTest::newRow("scroll bar, tenths") << "Load_Timers_HScroll(5)"
                                            << "Load_Timers_HScroll(5)"
                                            << "100"
                                            << "100"
                                            << "Load_Timers(5)"
                                            << "10.0s";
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
        QTest::newRow("up-down in its box") << "UpDown14(5)"
                                            << "RunText(5)"
                                            << "1200"
                                            << "1200"
                                            << ""
                                            << "";
        QTest::newRow("address bar copies") << "Soft_Addr_HScroll(0)"
                                            << "Soft_Addr_HScroll(1)"
                                            << "17"
                                            << "17"
                                            << "Soft_ADDR_Label(1)"
                                            << "17";
    }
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

    void decodeShowsEverywhere()
    {
        // A whole configuration decoded by code reaches every widget.
        QList<ConfigModel::RegisterValue> regs;
        QVERIFY(model->writerList(3, regs));
        QByteArray image(390, '\0');
        for (const auto &r : regs) {
            qint64 v = r.value;
            if (r.reg == 279)
                v = 333; // Gens_OV_HScroll
            if (r.reg == 307)
                v = 2; // Combo3
            if (r.reg == 276)
                v = 150; // Magnetic_pickup
            image[3 + 2 * (r.reg - 256)] = static_cast<char>(v >> 8);
            image[4 + 2 * (r.reg - 256)] = static_cast<char>(v & 0xFF);
        }
        model->EditConfig_Value(image);
        QCOMPARE(shown(widget(QStringLiteral("Gens_OV_HScroll"))), QStringLiteral("333"));
        QCOMPARE(widget<QLabel>(QStringLiteral("Gens_OV_Label"))->text(), QStringLiteral("333V"));
        QCOMPARE(shown(widget(QStringLiteral("Combo3"))), QStringLiteral("2"));
        QCOMPARE(shown(widget(QStringLiteral("Magnetic_pickup"))), QStringLiteral("150"));
    }

    // After a decode the spin buttons step the numbers the boxes show, and
    // the overcurrent label shows the full load loaded with them.
    void spinButtonsAndLabelAfterDecode()
    {
        QList<ConfigModel::RegisterValue> regs;
        QVERIFY(model->writerList(3, regs));
        QByteArray image(390, '\0');
        const QHash<int, qint64> loaded{{276, 400}, {264, 9}, {302, 12}, {303, 300}, {304, 120}};
        for (const auto &r : regs) {
            const qint64 v = loaded.value(r.reg, r.value);
            image[3 + 2 * (r.reg - 256)] = static_cast<char>(v >> 8);
            image[4 + 2 * (r.reg - 256)] = static_cast<char>(v & 0xFF);
        }
        model->EditConfig_Value(image);
        QCOMPARE(widget<QLabel>(QStringLiteral("OICurrent_Trip_Label"))->text(), QStringLiteral("120%    360.0A"));

        auto click = [this](const char *spin, int button) {
            widget(QString::fromLatin1(spin))->findChildren<QToolButton *>().at(button)->click();
        };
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
        pickup->selectAll();
        QTest::keyClicks(pickup, QStringLiteral("150"));
        click("UpDown3", 0);
        QCOMPARE(pickup->text(), QStringLiteral("151"));
        QCOMPARE(model->text(Param::Magnetic_pickup), QStringLiteral("151"));
    }

    // A user action on a widget reaches the model (and the widget shows the
    // model's answer).
    void widgetActionReachesModel_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("expected"); // bars: the step added; others: the value reached
        QTest::newRow("scroll bar arrow") << "Gens_LF_HScroll" << 1;
        QTest::newRow("scroll bar page") << "HScroll3(4)" << 50;
        QTest::newRow("list") << "Edit_Misc_ACsys_Combo" << 2;
        QTest::newRow("check box") << "Check2" << 1;
        QTest::newRow("option") << "Option2" << 1;
        QTest::newRow("spin up") << "StartNum_Text" << 4;
        QTest::newRow("spin of generator poles steps by 2") << "Generator" << 6;
    }
    void widgetActionReachesModel()
    {
        QFETCH(QString, control);
        QFETCH(int, expected);
        QWidget *w = widget(control);
        QVERIFY(w);
        const int before = model->value(paramNamed(control));
        if (auto *bar = qobject_cast<QScrollBar *>(w)) {
            bar->triggerAction(
                expected == 1 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderPageStepAdd);
            QCOMPARE(model->value(paramNamed(control)), before + expected);
            QCOMPARE(bar->value(), model->value(paramNamed(control)));
            const QString label = QString::fromLatin1(findParam(control)->valueLabel);
            QCOMPARE(widget<QLabel>(label)->text(), model->labelText(label));
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            QTest::keyClick(combo, Qt::Key_Down);
            QTest::keyClick(combo, Qt::Key_Down);
            QCOMPARE(model->value(paramNamed(control)), expected);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            button->click();
            QCOMPARE(model->value(paramNamed(control)), expected);
            QVERIFY(button->isChecked());
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            const QString spin = paramObjectName(*findParam(control)->partner);
            auto *up = widget(spin)->findChildren<QToolButton *>().constFirst();
            up->click();
            QCOMPARE(model->text(paramNamed(control)), QString::number(expected));
            QCOMPARE(edit->text(), QString::number(expected));
        }
    }

    // Up and Down in a box with spin buttons step it as the buttons do, from
    // the number the box shows (typed and not yet left included).
    void boxKeysStepLikeTheButtons_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed"); // empty: the box as it is
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("start attempts up") << "StartNum_Text"
                                           << "" << int(Qt::Key_Up) << "4";
        QTest::newRow("start attempts down") << "StartNum_Text"
                                             << "" << int(Qt::Key_Down) << "2";
        QTest::newRow("poles up by 2") << "Generator"
                                       << "" << int(Qt::Key_Up) << "6";
        QTest::newRow("poles down at the minimum") << "Generator"
                                                   << "2" << int(Qt::Key_Down) << "2";
        QTest::newRow("typed number stepped") << "Magnetic_pickup"
                                              << "150" << int(Qt::Key_Up) << "151";
        QTest::newRow("maintenance time") << "RunText(5)"
                                          << "" << int(Qt::Key_Up) << "31";
    }
    void boxKeysStepLikeTheButtons()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, expected);
        auto *edit = widget<QLineEdit>(box);
        QVERIFY(edit);
        if (!typed.isEmpty()) {
            edit->selectAll();
            QTest::keyClicks(edit, typed);
        }
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(edit->text(), expected);
        if (const std::optional<Param> p = paramId(box))
            QCOMPARE(model->text(*p), expected);
        else
            QCOMPARE(model->labelText(box), expected);
    }

    // The keys of a focused bar: Right, Up and Page Up raise the value, Left,
    // Down and Page Down lower it, Home and End go to the bounds.
    void barKeys_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        // Analog_Timers_HScroll(0): 0..200, page 1, at 5 (0.5s).
        QTest::newRow("delay Right") << "Analog_Timers_HScroll(0)" << int(Qt::Key_Right) << 6;
        QTest::newRow("delay Left") << "Analog_Timers_HScroll(0)" << int(Qt::Key_Left) << 4;
        QTest::newRow("delay Home") << "Analog_Timers_HScroll(0)" << int(Qt::Key_Home) << 0;
        QTest::newRow("delay End") << "Analog_Timers_HScroll(0)" << int(Qt::Key_End) << 200;
        // High_Water_HScroll: 80..140, page 10, at 98.
        QTest::newRow("temperature Right") << "High_Water_HScroll" << int(Qt::Key_Right) << 99;
        QTest::newRow("temperature Up") << "High_Water_HScroll" << int(Qt::Key_Up) << 99;
        QTest::newRow("temperature Down") << "High_Water_HScroll" << int(Qt::Key_Down) << 97;
        QTest::newRow("temperature Page Up") << "High_Water_HScroll" << int(Qt::Key_PageUp) << 108;
        QTest::newRow("temperature Page Down") << "High_Water_HScroll" << int(Qt::Key_PageDown) << 88;
    }
    void barKeys()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, expected);
        QVERIFY(model->setValue(Param::Analog_Timers_HScroll_0, 5));
        QVERIFY(model->setValue(Param::High_Water_HScroll, 98));
        auto *bar = widget<QScrollBar>(control);
        QVERIFY(bar);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // Reach the bar's page, as a user would, and give it the focus.
        for (QWidget *w = bar->parentWidget(); w && w != page.get(); w = w->parentWidget())
            if (auto *tabs
                = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                tabs->setCurrentWidget(w);
        bar->setFocus();
        QTRY_VERIFY(bar->hasFocus());
        QTest::keyClick(bar, Qt::Key(key));
        QCOMPARE(model->value(paramNamed(control)), expected);
        QCOMPARE(bar->value(), expected);
    }

    // A wheel turn over a bar or a list the user has not focused scrolls the
    // page and leaves the value alone; once focused, the wheel sets it.
    void wheelChangesOnlyFocusedControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("scroll bar") << "Gens_LF_HScroll";
        QTest::newRow("list") << "Edit_Misc_ACsys_Combo";
    }
    void wheelChangesOnlyFocusedControls()
    {
        QFETCH(QString, control);
        QWidget *w = widget(control);
        QVERIFY(w);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        auto turn = [w] {
            // One notch down: lists step to the next entry, bars step down.
            QWheelEvent wheel(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(w, &wheel);
        };
        const int before = model->value(paramNamed(control));
        turn();
        QCOMPARE(model->value(paramNamed(control)), before);
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
        turn();
        QVERIFY(model->value(paramNamed(control)) != before);
    }

    // The overcurrent label turns red when the full load changes through its
    // spin buttons and black again when the percentage changes.
    void overcurrentLabelColour()
    {
        auto *label = widget<QLabel>(QStringLiteral("OICurrent_Trip_Label"));
        auto colour = [label] { return label->palette().color(QPalette::WindowText); };
        widget(QStringLiteral("Gen_FullLoad_UpDown"))->findChildren<QToolButton *>().constLast()->click();
        QCOMPARE(label->text(), model->labelText(QStringLiteral("OICurrent_Trip_Label")));
        QCOMPARE(colour(), QColor(Qt::red));
        widget<QScrollBar>(QStringLiteral("OICurrent_Trip"))->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(label->text(), model->labelText(QStringLiteral("OICurrent_Trip_Label")));
        QCOMPARE(colour(), QColor(Qt::black));
    }

    void option_clickOnSelectedKeepsIt()
    {
        auto *o1 = widget<QRadioButton>(QStringLiteral("Option1"));
        QVERIFY(model->setValue(Param::Option1, 1));
        o1->click();
        QVERIFY(o1->isChecked());
        QCOMPARE(model->value(Param::Option1), 1);
    }

    // Dragging: the value (and so the label) follows when the thumb is released.
    void dragChangesOnRelease()
    {
        auto *bar = widget<QScrollBar>(QStringLiteral("Gens_OV_HScroll"));
        auto *label = widget<QLabel>(QStringLiteral("Gens_OV_Label"));
        const int before = model->value(Param::Gens_OV_HScroll);
        const QString beforeText = label->text();
        bar->setSliderDown(true);
        bar->setSliderPosition(400);
        QCOMPARE(model->value(Param::Gens_OV_HScroll), before);
        QCOMPARE(label->text(), beforeText);
        bar->setSliderDown(false);
        QCOMPARE(model->value(Param::Gens_OV_HScroll), 400);
        QCOMPARE(label->text(), QStringLiteral("400V"));
    }

    void focusOutValidates_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("spin");
        QTest::addColumn<int>("spinValue"); // -1: not checked
        QTest::newRow("leading number") << "CT_Prinary_Text"
                                        << "12abc"
                                        << "12"
                                        << "CT_Prinary_UpDown" << 12;
        QTest::newRow("fraction kept, spin rounded") << "CT_Prinary_Text"
                                                     << "12.5"
                                                     << "12.5"
                                                     << "CT_Prinary_UpDown" << 12;
        QTest::newRow("typed bound, not the spin's") << "Magnetic_pickup"
                                                     << "400"
                                                     << "400"
                                                     << "" << -1;
        QTest::newRow("upper bound") << "StartNum_Text"
                                     << "15"
                                     << "9"
                                     << "" << -1;
        QTest::newRow("up-down's own box") << "RunText(5)"
                                           << "1234"
                                           << "1234"
                                           << "UpDown14(5)" << 1234;
    }
    void focusOutValidates()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(QString, spin);
        QFETCH(int, spinValue);
        auto *edit = widget<QLineEdit>(box);
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        if (paramId(box))
            QCOMPARE(model->text(paramNamed(box)), typed); // typing reaches the model unvalidated
        leave(edit);
        QCOMPARE(edit->text(), expected);
        if (paramId(box))
            QCOMPARE(model->text(paramNamed(box)), expected);
        if (spinValue >= 0)
            QCOMPARE(model->value(paramNamed(spin)), spinValue);
    }

    void focusOutWithoutTyping()
    {
        // Text put there by code is validated when the user leaves the box,
        // even without a keystroke.
        model->setText(Param::Magnetic_pickup, QStringLiteral("40000"));
        auto *edit = widget<QLineEdit>(QStringLiteral("Magnetic_pickup"));
        QCOMPARE(edit->text(), QStringLiteral("40000"));
        leave(edit);
        QCOMPARE(edit->text(), QStringLiteral("500"));
    }

    void crankRowsFollowChecks()
    {
        auto rowHidden = [this](const char *bar, const char *label, const char *caption) {
            const bool a = widget(QString::fromLatin1(bar))->isHidden();
            const bool b = widget(QString::fromLatin1(label))->isHidden();
            const bool c = widget(QString::fromLatin1(caption))->isHidden();
            if (a != b || b != c)
                qWarning("row of %s half hidden", bar);
            return a && b && c ? 1 : (!a && !b && !c ? 0 : -1);
        };
        auto *freq = widget<QCheckBox>(QStringLiteral("hide_Check(0)"));
        auto *pickup = widget<QCheckBox>(QStringLiteral("hide_Check(1)"));
        auto *oil = widget<QCheckBox>(QStringLiteral("hide_Check(2)"));
        QVERIFY(freq->isChecked() && pickup->isChecked() && !oil->isChecked());
        QCOMPARE(rowHidden("Gen_OPDis", "Gen_OPDis_label", "Label2(70)"), 1);

        oil->click();
        QCOMPARE(rowHidden("Gen_OPDis", "Gen_OPDis_label", "Label2(70)"), 0);
        freq->click();
        QVERIFY(!freq->isChecked());
        QCOMPARE(rowHidden("Gen_FDis", "Gen_FDis_Label", "Label2(69)"), 1);
        // The last speed condition cannot go: the model checks it again and
        // the box and its row show that.
        pickup->click();
        QVERIFY(pickup->isChecked());
        QCOMPARE(model->value(Param::hide_Check_1), 1);
        QCOMPARE(rowHidden("Gen_MagDis", "Gen_MagDis_label", "Label2(121)"), 0);
        // A decode sets all three at once.
        QList<ConfigModel::RegisterValue> regs;
        QVERIFY(model->writerList(3, regs));
        QByteArray image(390, '\0');
        for (const auto &r : regs) {
            const qint64 v = r.reg == 330 ? 1 : r.value; // frequency only
            image[3 + 2 * (r.reg - 256)] = static_cast<char>(v >> 8);
            image[4 + 2 * (r.reg - 256)] = static_cast<char>(v & 0xFF);
        }
        model->EditConfig_Value(image);
        QVERIFY(freq->isChecked() && !pickup->isChecked() && !oil->isChecked());
        QCOMPARE(rowHidden("Gen_FDis", "Gen_FDis_Label", "Label2(69)"), 0);
        QCOMPARE(rowHidden("Gen_MagDis", "Gen_MagDis_label", "Label2(121)"), 1);
        QCOMPARE(rowHidden("Gen_OPDis", "Gen_OPDis_label", "Label2(70)"), 1);
    }

    void auxKindEnablesAndRefills_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::newRow("not used") << 0 << false << 1 << 0 << "0"
                                  << "1000";
        QTest::newRow("temperature") << 1 << true << 10 << 8 << "0°C"
                                     << "1000°C";
        QTest::newRow("pressure") << 2 << true << 10 << 8 << "0kPa"
                                  << "1000kPa";
        QTest::newRow("fuel level") << 3 << true << 6 << 3 << "0%"
                                    << "1000%";
    }
    void auxKindEnablesAndRefills()
    {
        QFETCH(int, kind);
        QFETCH(bool, enabled);
        QFETCH(int, entries);
        QFETCH(int, selected);
        QFETCH(QString, low);
        QFETCH(QString, high);
        // Start from another kind so that the change is a real one.
        QVERIFY(model->setValue(Param::Edit_Aux1_Combo_0, kind == 1 ? 2 : 1));
        QVERIFY(model->setValue(Param::Aux_Sensor_1_HScroll_2, 70));
        auto *kindCombo = widget<QComboBox>(QStringLiteral("Edit_Aux1_Combo(0)"));
        QTest::keyClick(kindCombo, Qt::Key_Home);
        for (int i = 0; i < kind; ++i)
            QTest::keyClick(kindCombo, Qt::Key_Down);
        QCOMPARE(model->value(Param::Edit_Aux1_Combo_0), kind);

        auto *sender = widget<QComboBox>(QStringLiteral("Edit_Aux1_Combo(1)"));
        QCOMPARE(sender->isEnabled(), enabled);
        QCOMPARE(sender->count(), entries);
        QCOMPARE(sender->currentIndex(), selected);
        QCOMPARE(widget(QStringLiteral("Aux1_Command"))->isEnabled(), enabled);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(widget(QStringLiteral("Aux_Sensor_1_HScroll(%1)").arg(i))->isEnabled(), enabled);
        QCOMPARE(shown(widget(QStringLiteral("Aux_Sensor_1_HScroll(2)"))), QStringLiteral("0"));
        QCOMPARE(widget<QLabel>(QStringLiteral("Aux_Sensor_1_Label(9)"))->text(), low);
        QCOMPARE(widget<QLabel>(QStringLiteral("Aux_Sensor_1_Label(10)"))->text(), high);
    }

    void curveButtonsOpenTheirEditor_data()
    {
        using D = CurveEditorChoice::Dialog;
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("auxKind");
        QTest::addColumn<int>("dialog"); // D as int; None = not opened
        QTest::addColumn<int>("mode");
        QTest::newRow("temperature") << "TemFuelCurve_Command" << 0 << int(D::TemFuel) << 1;
        QTest::newRow("oil pressure") << "OPCurve_Command" << 0 << int(D::OP) << 1;
        QTest::newRow("fuel level") << "Analog1_Command" << 0 << int(D::TemFuel) << 2;
        QTest::newRow("aux temperature") << "Aux1_Command" << 1 << int(D::TemFuel) << 5;
        QTest::newRow("aux pressure") << "Aux1_Command" << 2 << int(D::OP) << 2;
        QTest::newRow("aux fuel level") << "Aux1_Command" << 3 << int(D::TemFuel) << 6;
    }
    void curveButtonsOpenTheirEditor()
    {
        QFETCH(QString, button);
        QFETCH(int, auxKind);
        QFETCH(int, dialog);
        QFETCH(int, mode);
        QList<CurveEditorChoice> opened;
        setCurveEditorOpener([&opened](ConfigModel &, const CurveEditorChoice &c, QWidget *) { opened << c; });
        QVERIFY(model->setValue(Param::Edit_Aux1_Combo_0, auxKind));
        auto *b = widget<QToolButton>(button);
        QVERIFY(b->isEnabled());
        b->click();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(int(opened.first().dialog), dialog);
        QCOMPARE(opened.first().mode, mode);
    }

    void pagesFitTheWindow()
    {
        // At 1280x800 no page needs more width than the window gives.
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QTabWidget *tab2 = page->SSTab2();
        for (int i = 0; i < tab2->count(); ++i) {
            tab2->setCurrentIndex(i);
            QWidget *p = tab2->widget(i);
            QVERIFY2(p->minimumSizeHint().width() <= 1280, qPrintable(tab2->tabText(i)));
        }
    }

    // Inside the main window (1200 wide on a 1280x800 screen) every page
    // shows whole: no sideways scrolling, no label cut short, no frame that
    // shows nothing but an empty box.
    void pagesShowWholeInTheMainWindow()
    {
        page->resize(1190, 700);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // Values as wide as the labels get.
        QVERIFY(model->setValue(Param::OICurrent_Trip, 130));
        model->setText(Param::Gen_FullLoad_Text, QStringLiteral("6000"));
        QVERIFY(model->setValue(Param::OICurrent_Trip, 129));

        std::function<void(QTabWidget *, const QString &)> visit = [&](QTabWidget *tabs, const QString &path) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QWidget *p = tabs->widget(i);
                const QString where = path + QLatin1Char('/') + tabs->tabText(i);
                if (auto *inner = qobject_cast<QTabWidget *>(p)) {
                    visit(inner, where);
                    continue;
                }
                QApplication::processEvents();
                if (auto *area = qobject_cast<QScrollArea *>(p))
                    QVERIFY2(area->widget()->minimumSizeHint().width() <= area->viewport()->width(), qPrintable(where));
                for (QLabel *label : p->findChildren<QLabel *>()) {
                    if (!label->isVisible() || label->wordWrap())
                        continue;
                    QVERIFY2(label->width() >= label->sizeHint().width(),
                        qPrintable(where + QLatin1Char(' ') + label->objectName() + QLatin1Char(' ') + label->text()));
                }
                for (QGroupBox *box : p->findChildren<QGroupBox *>()) {
                    if (!box->isVisible())
                        continue;
                    bool showsSomething = false;
                    for (QWidget *w : box->findChildren<QWidget *>())
                        showsSomething = showsSomething || w->isVisible();
                    // The counter frames of "Engine  Run" are filled by the monitoring side.
                    QVERIFY2(showsSomething || box->layout()->count() == 0,
                        qPrintable(where + QLatin1Char(' ') + box->title()));
                }
            }
        };
        visit(page->SSTab2(), QString());
    }
};

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
