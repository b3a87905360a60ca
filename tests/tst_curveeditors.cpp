// The two curve editor dialogs on a real configuration model, as they open:
// the row of the current sender type loaded into the graph and the boxes,
// the readouts, the captions in both languages, and resistance boxes wide
// enough for what they hold. Editing is tested in tst_curveediting.
#include "config/configmodel.h"
#include "curves/ui/curvegraph.h"
#include "shell/core/language.h"
#include "support/ui/curveeditorfixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

using namespace rdx;
using Fixture = rdx::test::CurveEditorFixture;

namespace {

// Builds a QList<int> from a brace list, so a data row can stream eight graph values with
// operator<< without naming the QList type each time.
QList<int> ints(std::initializer_list<int> l) { return QList<int>(l); }

} // namespace

// Each test function builds its own Fixture, so every data row starts from a fresh configuration
// model and main window. The language is global and is the only state carried from one row to the
// next, which is why cleanup resets it.
class TstCurveEditors : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void loading_data();
    void loading();
    void chineseCaptions_data();
    void chineseCaptions();
    void boxesShowWholeText_data();
    void boxesShowWholeText();
};

// Runs after every data row. chineseCaptions and boxesShowWholeText switch the language, and
// without this reset a later row would compare its English captions against Chinese texts.
void TstCurveEditors::cleanup() { setLanguage(Language::English); }

// A row gives the dialog code passed to Fixture::open ("OP" or "TF") and its mode number. It then
// gives the control, sender type index t and aux kind used for the selection; auxKind is -1 on
// rows that do not go through the aux combo. Last come the expected captions, the unit, the eight
// resistance box texts and the eight graph values, in point order.
void TstCurveEditors::loading_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("auxKind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("t");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("ohms");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QStringList>("readouts"); // visible conversions: Label3, Label4 / OFPSI

    const QString oilCaption = "Edit Custom Oil Pressure Sender", oilTitle = "Oil pressure sender curve";
    const QString tempCaption = "Edit Custom Temperature sender", tempTitle = "Temperature sender curve";
    const QString fuelCaption = "Edit Custom Fuel Level sender", fuelTitle = "Fuel level sender curve";

    // Point 0 at 0: the bar and psi readouts keep "0" until a change.
    QTest::newRow("oil PTC") << "OP" << 1 << -1 << "Edit_OilIn_Combo" << 8 << oilCaption << oilTitle << "Kpa"
                             << QStringList{"15", "30", "50", "86", "100", "132", "168", "200"}
                             << ints({0, 100, 200, 400, 500, 700, 1000, 1000}) << QStringList{"0", "0"};
    // Point 0 at 1034: loading counts as a change.
    QTest::newRow("oil DATCON") << "OP" << 1 << -1 << "Edit_OilIn_Combo" << 6 << oilCaption << oilTitle << "Kpa"
                                << QStringList{"0", "38", "62", "101", "127", "160", "206", "207"}
                                << ints({1034, 1034, 758, 483, 345, 207, 69, 0}) << QStringList{"10.3Bar", "149.9Psi"};
    // Pressure mode 2 loads the aux table with aux kind 2. Its first point is at 0, so, as with
    // oil PTC, both pressure readouts stay at "0".
    QTest::newRow("aux as pressure, VDO") << "OP" << 2 << 2 << "Edit_Aux1_Combo(1)" << 2 << oilCaption << oilTitle
                                          << "Kpa" << QStringList{"0", "16", "32", "48", "64", "96", "128", "176"}
                                          << ints({0, 0, 179, 241, 338, 503, 703, 1034}) << QStringList{"0", "0"};
    // The temperature dialog has only a Fahrenheit readout, so readouts holds one entry taken from
    // point 0: 163 °C × 1.8 + 32 = 325.4, shown as "325°F".
    QTest::newRow("temperature VDO") << "TF" << 1 << -1 << "Edit_TemIn_Combo" << 2 << tempCaption << tempTitle << "°C"
                                     << QStringList{"0", "32", "64", "96", "128", "192", "256", "480"}
                                     << ints({163, 110, 85, 73, 64, 53, 44, 35}) << QStringList{"325°F"};
    // The "Not used" curve of a temperature sender ends at 1 ohm.
    QTest::newRow("temperature not used")
        << "TF" << 1 << -1 << "Edit_TemIn_Combo" << 0 << tempCaption << tempTitle << "°C"
        << QStringList{"0", "0", "0", "0", "0", "0", "0", "1"} << ints({0, 0, 0, 0, 0, 0, 0, 0}) << QStringList{"32°F"};
    // Mode 5 with aux kind 1 treats the aux sender as temperature. Point 0 at 180 °C gives 180 ×
    // 1.8 + 32 = 356, shown as "356°F".
    QTest::newRow("aux as temperature, PTB") << "TF" << 5 << 1 << "Edit_Aux1_Combo(1)" << 4 << tempCaption << tempTitle
                                             << "°C" << QStringList{"0", "17", "28", "36", "64", "128", "288", "732"}
                                             << ints({180, 130, 110, 100, 80, 60, 40, 20}) << QStringList{"356°F"};
    // Fuel level has no converted readout, so the list is empty and the test expects OFPSI to be
    // hidden.
    QTest::newRow("fuel level PTA") << "TF" << 2 << -1 << "Edit_BA1In_Combo" << 2 << fuelCaption << fuelTitle << "%"
                                    << QStringList{"0", "20", "40", "80", "100", "120", "160", "200"}
                                    << ints({0, 10, 20, 40, 50, 60, 80, 100}) << QStringList{};
    // Mode 6 with aux kind 3 treats the aux sender as fuel level. Type index 1 here loads the same
    // curve as the PTA row of the fuel level sender.
    QTest::newRow("aux as fuel level, custom")
        << "TF" << 6 << 3 << "Edit_Aux1_Combo(1)" << 1 << fuelCaption << fuelTitle << "%"
        << QStringList{"0", "20", "40", "80", "100", "120", "160", "200"} << ints({0, 10, 20, 40, 50, 60, 80, 100})
        << QStringList{};
}

// Selects the sender type in the main window, opens the dialog, and then checks several things:
// captions, boxes, graph, readouts, and the modal state up to close.
void TstCurveEditors::loading()
{
    QFETCH(QString, dialog);
    QFETCH(int, mode);
    QFETCH(int, auxKind);
    QFETCH(QString, control);
    QFETCH(int, t);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QString, unit);
    QFETCH(QStringList, ohms);
    QFETCH(QList<int>, values);
    QFETCH(QStringList, readouts);

    Fixture f;
    // The selection is made before open because the dialog loads the row of the sender type that
    // is current when it opens.
    f.select(control, t, auxKind);
    QDialog *dlg = f.open(dialog, mode);

    QCOMPARE(dlg->windowTitle(), caption);
    QCOMPARE(f.label("Label2(1)")->text(), title);
    QCOMPARE(f.label("Label2(2)")->text(), QString("Value under cursor"));
    QCOMPARE(f.label("Label2(0)")->text(), unit);
    QCOMPARE(f.label("Label2(4)")->text(), unit);
    QCOMPARE(f.label("Label2(3)")->text(), QString("Ohms"));
    QCOMPARE(f.label("display_Ohms")->text(), QString("Ohms"));
    QCOMPARE(f.button("OK_Command")->text(), QString("OK"));
    QCOMPARE(f.button("Cancel_Command")->text(), QString("Cancel"));

    // Both lists are in point order: box i holds the resistance of point i, and values[i] is that
    // point's graph value.
    QCOMPARE(f.boxTexts(), ohms);
    QCOMPARE(f.values(), values);
    QCOMPARE(f.graph()->selectedPoint(), 0);
    // The drag marker starts on point 0's marker, so a first drag moves from the selected point's
    // height.
    QCOMPARE(f.graph()->dragMarkerTop(), f.graph()->markerTop(0));
    // The value-under-cursor readout shows point 0's value because point 0 is selected on load.
    QCOMPARE(f.shown(), values[0]);

    // The pressure dialog shows both bar and psi in Label3 and Label4. The temperature/fuel dialog
    // uses OFPSI for Fahrenheit, visible only when a readout is expected, and keeps OFBAR hidden.
    if (dialog == QLatin1String("OP")) {
        QCOMPARE(QStringList({f.label("Label3")->text(), f.label("Label4")->text()}), readouts);
        QVERIFY(f.label("Label3")->isVisible());
    } else {
        QLabel *fahrenheit = f.label("OFPSI");
        QCOMPARE(fahrenheit->isVisible(), !readouts.isEmpty());
        if (!readouts.isEmpty())
            QCOMPARE(fahrenheit->text(), readouts[0]);
        QVERIFY(!f.label("OFBAR")->isVisible());
    }

    // Modal over a disabled main window, which comes back on close.
    QVERIFY(dlg->isModal());
    // mainWindow belongs to the Fixture; while the modal dialog is up it stays disabled even
    // though the dialog itself is enabled.
    QVERIFY(!f.mainWindow.isEnabled());
    QVERIFY(dlg->isEnabled());
    // The title bar offers no close button, so the dialog leaves through its OK and Cancel buttons
    // or reject.
    QVERIFY(!(dlg->windowFlags() & Qt::WindowCloseButtonHint));
    dlg->reject();
    // Checked after reject, so this proves the main window is re-enabled by closing the dialog and
    // not merely left enabled.
    QVERIFY(f.mainWindow.isEnabled());
}

// One row per dialog kind: oil (OP 1), temperature on the aux sender (TF 5) and fuel level (TF 2),
// each with the expected Chinese window title and graph title.
void TstCurveEditors::chineseCaptions_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::newRow("oil") << "OP" << 1 << "油压传感器编辑"
                         << "油压传感器曲线";
    QTest::newRow("temperature") << "TF" << 5 << "温度传感器编辑"
                                 << "温度传感器曲线";
    QTest::newRow("fuel level") << "TF" << 2 << "燃油液位传感器编辑"
                                << "燃油液位传感器曲线";
}

void TstCurveEditors::chineseCaptions()
{
    QFETCH(QString, dialog);
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QFETCH(QString, title);

    // setLanguage returns whether the switch succeeded. It must run before the Fixture is built so
    // the dialog is created with Chinese texts; cleanup switches back to English.
    QVERIFY(setLanguage(Language::Chinese));
    Fixture f;
    // Only the temperature row sets Edit_Aux1_Combo(0) to 1 before opening mode 5. The other two
    // rows open on the Fixture's default selection.
    if (mode == 5)
        f.select("Edit_Aux1_Combo(0)", 1);
    QDialog *dlg = f.open(dialog, mode);
    QCOMPARE(dlg->windowTitle(), caption);
    QCOMPARE(f.label("Label2(1)")->text(), title);
    QCOMPARE(f.label("Label2(2)")->text(), QString("当前选项数值"));
    QCOMPARE(f.button("OK_Command")->text(), QString("确定"));
    QCOMPARE(f.button("Cancel_Command")->text(), QString("取消"));
    // Units and "Ohms" are the same in both languages.
    QCOMPARE(f.label("Label2(3)")->text(), QString("Ohms"));
}

// Every resistance box is wide enough for the longest resistance it keeps,
// in both languages: 6000 must not read as "000" or 1234.5 as "34.5". The
// room is the text area the style gives the box, as QLineEdit paints it.
void TstCurveEditors::boxesShowWholeText_data()
{
    // texts are cycled over the eight boxes. fontPoints 0 keeps the dialog's font; a positive
    // value enlarges it after opening.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("fontPoints"); // 0: the default font; more: as on a high-DPI screen
    // The pressure boxes are checked with whole numbers up to four digits. The temperature and
    // fuel boxes get fractions of up to seven characters, such as "5999.99".
    const QStringList four{"6000", "1234", "8888", "0"};
    const QStringList decimals{"6000", "1234.5", "5999.99", "888.8"};
    QTest::newRow("oil, English") << "OP" << 1 << false << four << 0;
    QTest::newRow("oil, Chinese") << "OP" << 1 << true << four << 0;
    QTest::newRow("temperature, English") << "TF" << 1 << false << decimals << 0;
    QTest::newRow("temperature, Chinese") << "TF" << 1 << true << decimals << 0;
    QTest::newRow("fuel level, Chinese") << "TF" << 2 << true << decimals << 0;
    // The large-font rows show the boxes must widen with the font; a fixed pixel width that fits
    // the default font would cut the text here.
    QTest::newRow("oil, large font") << "OP" << 1 << false << four << 20;
    QTest::newRow("temperature, large font") << "TF" << 1 << true << decimals << 20;
}

void TstCurveEditors::boxesShowWholeText()
{
    QFETCH(QString, dialog);
    QFETCH(int, mode);
    QFETCH(bool, chinese);
    QFETCH(QStringList, texts);
    QFETCH(int, fontPoints);
    // The language is set before the Fixture exists, so the dialog is built and laid out with the
    // captions of that language.
    setLanguage(chinese ? Language::Chinese : Language::English);
    Fixture f;
    QDialog *dlg = f.open(dialog, mode);
    if (fontPoints > 0) {
        QFont big = dlg->font();
        big.setPointSize(fontPoints);
        dlg->setFont(big);
        // Delivers the font change and the layout events it causes, so box widths and positions
        // reflect the new size before they are measured.
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < 8; ++i) {
        QLineEdit *b = f.box(i);
        // With four texts, boxes 0–7 get each text twice; box 5, for example, gets texts[1], which
        // is "1234" or "1234.5".
        const QString text = texts.at(i % texts.size());
        b->setText(text);
        // Reading the text back first shows the box kept all of it; any input limit that trimmed
        // the text would fail here rather than in the width check.
        QCOMPARE(b->text(), text);
        // Rebuilds the style option QLineEdit uses to paint itself: state from the widget, the
        // frame width the style reports, then the contents rectangle minus the box's own text
        // margins.
        QStyleOptionFrame opt;
        opt.initFrom(b);
        opt.lineWidth = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
        const QRect area
            = b->style()->subElementRect(QStyle::SE_LineEditContents, &opt, b).marginsRemoved(b->textMargins());
        // QLineEdit leaves two pixels on either side of the text.
        QVERIFY2(b->fontMetrics().horizontalAdvance(text) <= area.width() - 4,
            qPrintable(QStringLiteral("box %1 (%2 px) cut \"%3\"").arg(i).arg(b->width()).arg(text)));
        // Neighbouring boxes do not overlap.
        if (i > 0)
            QVERIFY(f.box(i - 1)->geometry().right() < b->geometry().left());
    }
}

// QTEST_MAIN creates a full application object, which these widget tests need.
QTEST_MAIN(TstCurveEditors)
#include "tst_curveeditors.moc"
