// User input on the "Edit Config" pages reaching the configuration model: the
// widgets' actions, the keys of bars and boxes, the wheel, focus-out
// validation, dragging a bar, the rows the crank checks hide, the auxiliary
// sensor kind and the curve buttons (and the widgets showing the model's
// answer). What the pages show is tested in tst_editor.cpp; the rules
// themselves are the model's and are tested with it.
#include "config/configmodel.h"
#include "config/paramtable.h"
#include "editor/curvebutton.h"
#include "support/paramnames.h"
#include "support/ui/editortestcase.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <optional>

using namespace rdx;
using rdx::test::paramNamed;
using rdx::test::shown;

namespace {

// Only a FocusOut event is sent to the widget; real focus does not move. The box's focus-out
// handling runs as if the user had tabbed away.
void leave(QWidget *w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &out);
}

} // namespace

// The tests drive widgets the way a user would (clicks, keys, wheel, focus changes), then read
// back both the model and the widgets.
class TestEditorInput : public rdx::test::EditorTestCase {
    Q_OBJECT

private slots:
    // QtTest calls init before and cleanup after every test function, so each one runs between
    // setUpEditor and tearDownEditor.
    void init() { setUpEditor(); }
    void cleanup() { tearDownEditor(); }

    // A user action on a widget reaches the model (and the widget shows the
    // model's answer).
    void widgetActionReachesModel_data()
    {
        QTest::addColumn<QString>("control");
        // For bars, 1 selects a single step and any other number a page step. The row's number
        // must equal that step's size on the bar.
        QTest::addColumn<int>("expected"); // bars: the step added; others: the value reached
        QTest::newRow("scroll bar arrow") << "Gens_LF_HScroll" << 1;
        // This bar's page step is 50. A page-step-add must raise the model by exactly 50.
        QTest::newRow("scroll bar page") << "HScroll3(4)" << 50;
        QTest::newRow("list") << "Edit_Misc_ACsys_Combo" << 2;
        QTest::newRow("check box") << "Check2" << 1;
        QTest::newRow("option") << "Option2" << 1;
        QTest::newRow("spin up") << "StartNum_Text" << 4;
        // Up once from the starting value must reach 6; the row name says poles step by 2.
        QTest::newRow("spin of generator poles steps by 2") << "Generator" << 6;
    }
    void widgetActionReachesModel()
    {
        QFETCH(QString, control);
        QFETCH(int, expected);
        QWidget *w = widget(control);
        QVERIFY(w);
        // The value is read before acting so that bars can be checked by the step added rather
        // than an absolute value.
        const int before = model->value(paramNamed(control));
        if (auto *bar = qobject_cast<QScrollBar *>(w)) {
            // The action goes through the bar as a user arrow or page click would. The model must
            // then hold the new value, the bar must show it, and the bar's value label must show
            // the model's text.
            bar->triggerAction(
                expected == 1 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderPageStepAdd);
            QCOMPARE(model->value(paramNamed(control)), before + expected);
            QCOMPARE(bar->value(), model->value(paramNamed(control)));
            const QString label = QString::fromLatin1(findParam(control)->valueLabel);
            QCOMPARE(widget<QLabel>(label)->text(), model->labelText(label));
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // Two Down presses on the list must leave the model at index 2.
            QTest::keyClick(combo, Qt::Key_Down);
            QTest::keyClick(combo, Qt::Key_Down);
            QCOMPARE(model->value(paramNamed(control)), expected);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            button->click();
            QCOMPARE(model->value(paramNamed(control)), expected);
            QVERIFY(button->isChecked());
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            // A text box has no step of its own. Its partner parameter names the spin widget,
            // whose first tool button is taken as up.
            const QString spin = paramObjectName(*findParam(control)->partner);
            auto *up = widget(spin)->findChildren<QToolButton *>().constFirst();
            up->click();
            // Spin boxes are text-valued, so the model is compared as text with the number
            // expected.
            QCOMPARE(model->text(paramNamed(control)), QString::number(expected));
            QCOMPARE(edit->text(), QString::number(expected));
        }
    }

    // Up and Down in a box with spin buttons step it as the buttons do, from
    // the number the box shows (typed and not yet left included).
    void boxKeysStepLikeTheButtons_data()
    {
        // An empty "typed" uses the box as it stands; otherwise the text replaces it by typing,
        // and focus is not left before the key.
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
        // Typing 2 and pressing Down must keep 2, because 2 is the lowest value the box can step
        // to.
        QTest::newRow("poles down at the minimum") << "Generator"
                                                   << "2" << int(Qt::Key_Down) << "2";
        // The typed 150 is stepped to 151, not the value the model held before typing.
        QTest::newRow("typed number stepped") << "Magnetic_pickup"
                                              << "150" << int(Qt::Key_Up) << "151";
        // This box belongs to an up-down control with no table entry of its own. Its result is
        // checked through labelText below.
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
        // The int column is turned back into a key for the press.
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(edit->text(), expected);
        // paramId gives nothing for a box with no parameter of its own. Its result is then checked
        // through the model's label text under the box's name.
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
        // This starts at 5 (set in barKeys); Left takes it to 4.
        QTest::newRow("delay Left") << "Analog_Timers_HScroll(0)" << int(Qt::Key_Left) << 4;
        QTest::newRow("delay Home") << "Analog_Timers_HScroll(0)" << int(Qt::Key_Home) << 0;
        QTest::newRow("delay End") << "Analog_Timers_HScroll(0)" << int(Qt::Key_End) << 200;
        // High_Water_HScroll: 80..140, page 10, at 98.
        QTest::newRow("temperature Right") << "High_Water_HScroll" << int(Qt::Key_Right) << 99;
        QTest::newRow("temperature Up") << "High_Water_HScroll" << int(Qt::Key_Up) << 99;
        QTest::newRow("temperature Down") << "High_Water_HScroll" << int(Qt::Key_Down) << 97;
        // The page step on this bar is 10, so Page Up from 98 gives 108 and Page Down gives 88.
        QTest::newRow("temperature Page Up") << "High_Water_HScroll" << int(Qt::Key_PageUp) << 108;
        QTest::newRow("temperature Page Down") << "High_Water_HScroll" << int(Qt::Key_PageDown) << 88;
    }
    void barKeys()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, expected);
        // Both bars are set before every row, so each key press starts from a known value: 5 or
        // 98.
        QVERIFY(model->setValue(Param::Analog_Timers_HScroll_0, 5));
        QVERIFY(model->setValue(Param::High_Water_HScroll, 98));
        auto *bar = widget<QScrollBar>(control);
        QVERIFY(bar);
        page->show();
        // The loop below makes each enclosing tab current. A QTabWidget keeps its pages in an
        // inner stack, so a page's tab widget is its grandparent, not its parent.
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // Reach the bar's page, as a user would, and give it the focus.
        for (QWidget *w = bar->parentWidget(); w && w != page.get(); w = w->parentWidget())
            if (auto *tabs
                = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                tabs->setCurrentWidget(w);
        bar->setFocus();
        // Focus arrives through events, so QTRY_VERIFY polls until the bar actually has it.
        QTRY_VERIFY(bar->hasFocus());
        QTest::keyClick(bar, Qt::Key(key));
        // The model and the bar must agree on the value the key gives.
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
        // The wheel event is sent straight to the widget at a point inside it. An angle delta of
        // (0, −120) is one notch.
        auto turn = [w] {
            // One notch down: lists step to the next entry, bars step down.
            QWheelEvent wheel(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(w, &wheel);
        };
        const int before = model->value(paramNamed(control));
        // Before the widget has focus, the turn must leave the model unchanged.
        turn();
        QCOMPARE(model->value(paramNamed(control)), before);
        // With focus, the same turn must change the value; the test checks only that it differs,
        // not how far it moved.
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
        turn();
        QVERIFY(model->value(paramNamed(control)) != before);
    }

    void option_clickOnSelectedKeepsIt()
    {
        auto *o1 = widget<QRadioButton>(QStringLiteral("Option1"));
        // Option1 is already selected. Clicking it again must not clear it in the widget or in the
        // model.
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
        // While the slider is down, moving the thumb must change neither the model nor the label.
        bar->setSliderDown(true);
        bar->setSliderPosition(400);
        QCOMPARE(model->value(Param::Gens_OV_HScroll), before);
        QCOMPARE(label->text(), beforeText);
        // Releasing the thumb must commit 400, and the label must follow with "400V".
        bar->setSliderDown(false);
        QCOMPARE(model->value(Param::Gens_OV_HScroll), 400);
        QCOMPARE(label->text(), QStringLiteral("400V"));
    }

    // Each row types into a box and then leaves it. "expected" is what the box and model hold
    // after leaving. "spin", when given, names a partner whose model value is checked.
    void focusOutValidates_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("spin");
        // A spinValue of −1 skips the spin check, and those rows leave "spin" empty.
        QTest::addColumn<int>("spinValue"); // -1: not checked
        // Only the leading number survives focus-out: "12abc" becomes "12", and the spin takes 12.
        QTest::newRow("leading number") << "CT_Prinary_Text"
                                        << "12abc"
                                        << "12"
                                        << "CT_Prinary_UpDown" << 12;
        // "12.5" stays as typed in the box while the partner spin holds the rounded 12.
        QTest::newRow("fraction kept, spin rounded") << "CT_Prinary_Text"
                                                     << "12.5"
                                                     << "12.5"
                                                     << "CT_Prinary_UpDown" << 12;
        // The spin buttons stop at 300, but a typed 400 is kept. Typing is checked against the
        // box's own bound.
        QTest::newRow("typed bound, not the spin's") << "Magnetic_pickup"
                                                     << "400"
                                                     << "400"
                                                     << "" << -1;
        // 15 is above the box's upper bound, so leaving clamps it to 9.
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
        // Boxes with a parameter must hold the raw typed text in the model before focus-out.
        if (paramId(box))
            QCOMPARE(model->text(paramNamed(box)), typed); // typing reaches the model unvalidated
        // Validation happens only on the focus-out sent here.
        leave(edit);
        QCOMPARE(edit->text(), expected);
        if (paramId(box))
            QCOMPARE(model->text(paramNamed(box)), expected);
        if (spinValue >= 0)
            QCOMPARE(model->value(paramNamed(spin)), spinValue);
    }

    // The model sets 40000 on the pickup box. Leaving without a keystroke must clamp it to the 500
    // shown after focus-out.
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
        // The lambda returns 1 when the bar, its label and its caption are all hidden, 0 when all
        // three are shown, and −1 when they are mixed. A mixed row also logs a warning with the
        // bar's name.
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
        // Before any click, the frequency and pickup checks are set and oil is clear, so the
        // oil-pressure row starts hidden.
        QVERIFY(freq->isChecked() && pickup->isChecked() && !oil->isChecked());
        QCOMPARE(rowHidden("Gen_OPDis", "Gen_OPDis_label", "Label2(70)"), 1);

        // Checking oil must show its whole row; clearing frequency must hide the frequency row.
        oil->click();
        QCOMPARE(rowHidden("Gen_OPDis", "Gen_OPDis_label", "Label2(70)"), 0);
        freq->click();
        QVERIFY(!freq->isChecked());
        QCOMPARE(rowHidden("Gen_FDis", "Gen_FDis_Label", "Label2(69)"), 1);
        // The last speed condition cannot go: the model checks it again and
        // the box and its row show that.
        pickup->click();
        // Clearing pickup would leave no speed check set, so the box must end up checked again.
        // The model must hold 1, and the pickup row must stay shown.
        QVERIFY(pickup->isChecked());
        QCOMPARE(model->value(Param::hide_Check_1), 1);
        QCOMPARE(rowHidden("Gen_MagDis", "Gen_MagDis_label", "Label2(121)"), 0);
        // A decode sets all three at once.
        QList<ConfigModel::RegisterValue> regs;
        QVERIFY(model->writerList(3, regs));
        QByteArray image(390, '\0');
        for (const auto &r : regs) {
            // Register 330 is given 1 and the others keep writerList's values. The assertions
            // below expect this to leave only the frequency check set.
            const qint64 v = r.reg == 330 ? 1 : r.value; // frequency only
            image[3 + 2 * (r.reg - 256)] = static_cast<char>(v >> 8);
            image[4 + 2 * (r.reg - 256)] = static_cast<char>(v & 0xFF);
        }
        // After the decode, each check box and each row must follow the decoded value, with no
        // clicks.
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
        // Each row gives the state after choosing that kind: whether the sender list and the
        // related controls are enabled, how many entries the list holds, which is selected, and
        // the two range labels.
        QTest::newRow("not used") << 0 << false << 1 << 0 << "0"
                                  << "1000";
        QTest::newRow("temperature") << 1 << true << 10 << 8 << "0°C"
                                     << "1000°C";
        QTest::newRow("pressure") << 2 << true << 10 << 8 << "0kPa"
                                  << "1000kPa";
        QTest::newRow("fuel level") << 3 << true << 6 << 3 << "0%"
                                    << "1000%";
    }
    // The kind is chosen by keys on the kind list. The row checks that the sender list is refilled
    // and reselected, that the curve button and four bars are enabled or disabled, that bar 2 is
    // reset to 0 and that the range labels take the kind's unit.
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
        // Bar 2 is set to 70 so that the later check for 0 shows a reset, not a value left
        // unchanged.
        QVERIFY(model->setValue(Param::Aux_Sensor_1_HScroll_2, 70));
        auto *kindCombo = widget<QComboBox>(QStringLiteral("Edit_Aux1_Combo(0)"));
        // Home goes to index 0; each Down then moves one entry, so "kind" presses land on index
        // "kind".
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
        // After the kind change, bar 2 must show 0, not the 70 set before.
        QCOMPARE(shown(widget(QStringLiteral("Aux_Sensor_1_HScroll(2)"))), QStringLiteral("0"));
        QCOMPARE(widget<QLabel>(QStringLiteral("Aux_Sensor_1_Label(9)"))->text(), low);
        QCOMPARE(widget<QLabel>(QStringLiteral("Aux_Sensor_1_Label(10)"))->text(), high);
    }

    void curveButtonsOpenTheirEditor_data()
    {
        using D = CurveEditorChoice::Dialog;
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("auxKind");
        // This stores the dialog enum as an int so that the column type stays simple. "mode" is
        // the number the choice must carry.
        QTest::addColumn<int>("dialog"); // D as int; None = not opened
        QTest::addColumn<int>("mode");
        QTest::newRow("temperature") << "TemFuelCurve_Command" << 0 << int(D::TemFuel) << 1;
        QTest::newRow("oil pressure") << "OPCurve_Command" << 0 << int(D::OP) << 1;
        // The fuel-level button opens the same dialog as temperature, but with mode 2.
        QTest::newRow("fuel level") << "Analog1_Command" << 0 << int(D::TemFuel) << 2;
        QTest::newRow("aux temperature") << "Aux1_Command" << 1 << int(D::TemFuel) << 5;
        QTest::newRow("aux pressure") << "Aux1_Command" << 2 << int(D::OP) << 2;
        QTest::newRow("aux fuel level") << "Aux1_Command" << 3 << int(D::TemFuel) << 6;
    }
    // The auxiliary kind is set first, because the auxiliary button's dialog and mode depend on
    // it. Every row then expects the button to be enabled and one click to open exactly one
    // editor.
    void curveButtonsOpenTheirEditor()
    {
        QFETCH(QString, button);
        QFETCH(int, auxKind);
        QFETCH(int, dialog);
        QFETCH(int, mode);
        QList<CurveEditorChoice> opened;
        // The opener is replaced with a lambda that only records each choice, so no dialog is
        // shown. "opened" lives in this function, and the lambda takes it by reference.
        setCurveEditorOpener([&opened](ConfigModel &, const CurveEditorChoice &c, QWidget *) { opened << c; });
        QVERIFY(model->setValue(Param::Edit_Aux1_Combo_0, auxKind));
        auto *b = widget<QToolButton>(button);
        QVERIFY(b->isEnabled());
        b->click();
        // Exactly one recorded choice must appear, with the row's dialog and mode.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(int(opened.first().dialog), dialog);
        QCOMPARE(opened.first().mode, mode);
    }
};

QTEST_MAIN(TestEditorInput)
#include "tst_editorinput.moc"
