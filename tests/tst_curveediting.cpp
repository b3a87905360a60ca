// Editing in the two curve editor dialogs on a real configuration model:
// selecting and dragging points with the mouse, the arrow keys and spin
// buttons, the resistance boxes, OK storing the custom curve, Enter and
// Escape cancelling, and values above the full scale. How the editors open
// is tested in tst_curveeditors.
#include "config/configmodel.h"
#include "curves/ui/curvegraph.h"
#include "shell/core/language.h"
#include "support/paramnames.h"
#include "support/ui/curveeditorfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace rdx;
using rdx::test::paramNamed;
using Fixture = rdx::test::CurveEditorFixture;

class TstCurveEditing : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void selectAndDrag_data();
    void selectAndDrag();
    void arrowKeys_data();
    void arrowKeys();
    void resistanceBoxes_data();
    void resistanceBoxes();
    void okStoresCustomCurve_data();
    void okStoresCustomCurve();
    void enterAndEscapeCancel_data();
    void enterAndEscapeCancel();
    void valueAboveFullScale();
};

void TstCurveEditing::cleanup() { setLanguage(Language::English); }

void TstCurveEditing::selectAndDrag_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("t");
    QTest::newRow("pressure") << "OP" << 1 << "Edit_OilIn_Combo" << 8;
    QTest::newRow("temperature") << "TF" << 1 << "Edit_TemIn_Combo" << 8;
    QTest::newRow("fuel level") << "TF" << 2 << "Edit_BA1In_Combo" << 1;
}

void TstCurveEditing::selectAndDrag()
{
    QFETCH(QString, dialog);
    QFETCH(int, mode);
    QFETCH(QString, control);
    QFETCH(int, t);

    Fixture f;
    f.select(control, t);
    f.open(dialog, mode);
    CurveGraph *g = f.graph();
    const CurveGeometry geo = g->curveGeometry();
    const QList<int> before = f.values();

    // A press on a marker selects its point.
    f.press(3);
    QCOMPARE(g->selectedPoint(), 3);
    QCOMPARE(f.label("display_Ohms")->text(), f.box(3)->text() + " Ohms");
    QCOMPARE(f.shown(), before[3]);
    QCOMPARE(g->dragMarkerTop(), g->markerTop(3));

    // Dragged far above the graph: pinned to the full scale.
    f.drag(geo.top - 2000);
    QCOMPARE(g->valueOf(3), geo.fullScale);
    QCOMPARE(f.shown(), geo.fullScale);
    QCOMPARE(g->markerTop(3), geo.markerTopFor(geo.fullScale));

    // Far below: pinned to 0.
    f.drag(geo.bottom() + 2000);
    QCOMPARE(g->valueOf(3), 0);
    QCOMPARE(f.shown(), 0);

    // Somewhere inside: the point ends exactly at the height of the whole
    // value shown, so the value shown is the value stored.
    f.drag(geo.top + geo.height * 0.37);
    const int v = f.shown();
    QVERIFY2(qAbs(v - geo.fullScale * 0.63) <= 2 * g->twipsPerPixel() / geo.unitHeight() + 1,
        qPrintable(QString::number(v)));
    QCOMPARE(g->valueOf(3), v);
    QCOMPARE(g->markerTop(3), geo.markerTopFor(v));
    QCOMPARE(g->dragMarkerTop(), g->markerTop(3));

    // Only the selected point moved.
    QList<int> expected = before;
    expected[3] = v;
    QCOMPARE(f.values(), expected);

    // The Fahrenheit readout never appears in the fuel level modes.
    if (dialog == QLatin1String("TF"))
        QCOMPARE(f.label("OFPSI")->isVisible(), mode != 2);
}

void TstCurveEditing::arrowKeys_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("mode");
    QTest::newRow("pressure") << "OP" << 1;
    QTest::newRow("temperature") << "TF" << 1;
    QTest::newRow("fuel level") << "TF" << 2;
}

void TstCurveEditing::arrowKeys()
{
    QFETCH(QString, dialog);
    QFETCH(int, mode);

    Fixture f;
    f.select(mode == 2 ? "Edit_BA1In_Combo" : dialog == "OP" ? "Edit_OilIn_Combo" : "Edit_TemIn_Combo", 0);
    f.open(dialog, mode);
    CurveGraph *g = f.graph();
    const int fs = g->curveGeometry().fullScale;
    QLineEdit *focus = f.box(2);
    focus->setFocus();
    focus->setCursorPosition(1);

    // Down at 0 changes nothing; Up steps the selected point.
    QTest::keyClick(focus, Qt::Key_Down);
    QCOMPARE(f.shown(), 0);
    // The spin buttons step the same value.
    QWidget *upDown = f.dlg->findChild<QWidget *>("UpDown1");
    QTest::mouseClick(upDown->findChild<QWidget *>("up"), Qt::LeftButton);
    QCOMPARE(f.shown(), 1);
    QTest::keyClick(focus, Qt::Key_Up);
    QCOMPARE(f.shown(), 2);
    QCOMPARE(g->valueOf(0), 2);
    QCOMPARE(g->markerTop(0), g->curveGeometry().markerTopFor(2));

    // Up at the full scale changes nothing.
    f.drag(g->curveGeometry().top - 500);
    QCOMPARE(f.shown(), fs);
    QTest::keyClick(focus, Qt::Key_Up);
    QCOMPARE(f.shown(), fs);
    QTest::keyClick(focus, Qt::Key_Down);
    QCOMPARE(g->valueOf(0), fs - 1);

    // Left from point 0 wraps to 7, selecting it as a mouse press does, and
    // the box with the focus still gets the key (its cursor moved).
    f.box(7)->setText("35");
    QTest::keyClick(focus, Qt::Key_Left);
    QCOMPARE(g->selectedPoint(), 7);
    QCOMPARE(focus->cursorPosition(), 0);
    QCOMPARE(f.label("display_Ohms")->text(), QString("35 Ohms"));
    QCOMPARE(f.shown(), 0);
    QCOMPARE(g->dragMarkerTop(), g->markerTop(7));
    // Right from 7 wraps to 0.
    QTest::keyClick(focus, Qt::Key_Right);
    QCOMPARE(g->selectedPoint(), 0);
    QCOMPARE(f.shown(), fs - 1);
    QTest::keyClick(focus, Qt::Key_Right);
    QCOMPARE(g->selectedPoint(), 1);

    if (dialog == QLatin1String("TF"))
        QVERIFY(!f.label("OFBAR")->isVisible());
    if (mode == 2)
        QVERIFY(!f.label("OFPSI")->isVisible());
}

void TstCurveEditing::resistanceBoxes_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("start"); // box text before typing ("" keeps the loaded text)
    QTest::addColumn<QString>("typed"); // typed over the whole text; "\b" Backspace at the end, "\x01" types at the end
    QTest::addColumn<QString>("whileTyping");
    QTest::addColumn<QString>("left");
    // Oil PTA (25 35 59 98 134 162 192 200) and temperature PTA
    // (19 32 56 77 106 217 327 508) are loaded.
    QTest::newRow("OP above the limit") << "OP" << 7 << ""
                                        << "7000"
                                        << "7000"
                                        << "6000";
    QTest::newRow("OP below the point before") << "OP" << 3 << ""
                                               << "50"
                                               << "50"
                                               << "59";
    QTest::newRow("OP above the point after") << "OP" << 3 << ""
                                              << "140"
                                              << "140"
                                              << "134";
    QTest::newRow("OP other keys discarded") << "OP" << 4 << ""
                                             << "1a2-b,0 "
                                             << "120"
                                             << "120";
    QTest::newRow("OP four characters") << "OP" << 7 << ""
                                        << "123456"
                                        << "1234"
                                        << "1234";
    QTest::newRow("OP four characters after the text") << "OP" << 7 << "200"
                                                       << "\x01"
                                                          "56"
                                                       << "2005"
                                                       << "2005";
    QTest::newRow("OP fraction and slash") << "OP" << 4 << ""
                                           << "99.50/"
                                           << "99.5"
                                           << "99.5";
    QTest::newRow("OP backspace keeps 0") << "OP" << 0 << "5"
                                          << "\b"
                                          << "0"
                                          << "0";
    QTest::newRow("TF backspace empties") << "TF" << 0 << "5"
                                          << "\b"
                                          << ""
                                          << "0";
    QTest::newRow("TF no length limit") << "TF" << 7 << ""
                                        << "0012345"
                                        << "0012345"
                                        << "6000";
    QTest::newRow("TF below the point before") << "TF" << 2 << ""
                                               << "20"
                                               << "20"
                                               << "32";
}

void TstCurveEditing::resistanceBoxes()
{
    QFETCH(QString, dialog);
    QFETCH(int, box);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, whileTyping);
    QFETCH(QString, left);

    Fixture f;
    f.select(dialog == "OP" ? "Edit_OilIn_Combo" : "Edit_TemIn_Combo", 3);
    f.open(dialog, 1);
    const QStringList before = f.boxTexts();
    QLineEdit *b = f.box(box);
    b->setFocus();
    if (!start.isEmpty())
        b->setText(start);
    if (typed == "\b") {
        b->end(false);
        QTest::keyClick(b, Qt::Key_Backspace);
    } else if (typed.startsWith(QChar(1))) { // typed after the text
        b->end(false);
        QTest::keyClicks(b, typed.mid(1));
    } else {
        b->selectAll();
        QTest::keyClicks(b, typed);
    }
    QCOMPARE(b->text(), whileTyping);
    // display_Ohms follows the selection only, not the typing.
    QCOMPARE(f.label("display_Ohms")->text(), QString("Ohms"));

    // Leave the box.
    QLineEdit *other = f.box(box == 0 ? 1 : 0);
    other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(b->text(), left);

    // No other box changed.
    QStringList expected = before;
    expected[box] = left;
    QCOMPARE(f.boxTexts(), expected);
}

void TstCurveEditing::okStoresCustomCurve_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("auxKind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("dragToTop"); // point dragged to the top, -1 none
    QTest::addColumn<QStringList>("ohms");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("oil PTC, point 5 to the top")
        << "OP" << 1 << -1 << "Edit_OilIn_Combo" << 8 << int(CurveId::Oil) << 5
        << QStringList{"15", "30", "50", "86", "100", "132", "168", "200"}
        << QStringList{"0", "100", "200", "400", "500", "1200", "1000", "1000"};
    QTest::newRow("temperature not used")
        << "TF" << 1 << -1 << "Edit_TemIn_Combo" << 0 << int(CurveId::Temp) << -1
        << QStringList{"0", "0", "0", "0", "0", "0", "0", "1"} << QStringList{"0", "0", "0", "0", "0", "0", "0", "0"};
    QTest::newRow("fuel level, point 0 to the top")
        << "TF" << 2 << -1 << "Edit_BA1In_Combo" << 3 << int(CurveId::Fuel) << 0
        << QStringList{"0", "20", "40", "80", "100", "120", "160", "200"}
        << QStringList{"200", "10", "20", "40", "50", "60", "80", "100"};
    QTest::newRow("aux as pressure, VDO") << "OP" << 2 << 2 << "Edit_Aux1_Combo(1)" << 2 << int(CurveId::Aux) << -1
                                          << QStringList{"0", "16", "32", "48", "64", "96", "128", "176"}
                                          << QStringList{"0", "0", "179", "241", "338", "503", "703", "1034"};
}

void TstCurveEditing::okStoresCustomCurve()
{
    QFETCH(QString, dialog);
    QFETCH(int, mode);
    QFETCH(int, auxKind);
    QFETCH(QString, control);
    QFETCH(int, t);
    QFETCH(int, table);
    QFETCH(int, dragToTop);
    QFETCH(QStringList, ohms);
    QFETCH(QStringList, values);

    Fixture f;
    f.select(control, t, auxKind);
    QDialog *dlg = f.open(dialog, mode);
    if (dragToTop >= 0) {
        f.press(dragToTop);
        f.drag(f.graph()->curveGeometry().top - 300);
    }
    if (dialog == QLatin1String("OP") && dragToTop >= 0) {
        QCOMPARE(f.label("Label3")->text(), QString("12.0Bar"));
        QCOMPARE(f.label("Label4")->text(), QString("174.0Psi"));
    }
    QSignalSpy curvesChanged(&f.model, &ConfigModel::curvesChanged);

    QTest::mouseClick(f.button("OK_Command"), Qt::LeftButton);

    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    QVERIFY(!dlg->isVisible());
    QVERIFY(f.mainWindow.isEnabled());
    QCOMPARE(f.model.value(paramNamed(control)), 1);
    QCOMPARE(f.row(CurveId(table), 1, true), ohms);
    QCOMPARE(f.row(CurveId(table), 1, false), values);
    QVERIFY(curvesChanged.count() >= 1);
}

void TstCurveEditing::enterAndEscapeCancel_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Enter in a box, OP") << "OP" << int(Qt::Key_Return) << "Text1(2)";
    QTest::newRow("Enter on OK, OP") << "OP" << int(Qt::Key_Return) << "OK_Command";
    QTest::newRow("keypad Enter, TF") << "TF" << int(Qt::Key_Enter) << "Text1(0)";
    QTest::newRow("Escape, TF") << "TF" << int(Qt::Key_Escape) << "Text1(5)";
}

void TstCurveEditing::enterAndEscapeCancel()
{
    QFETCH(QString, dialog);
    QFETCH(int, key);
    QFETCH(QString, focus);

    Fixture f;
    const QString control = dialog == "OP" ? "Edit_OilIn_Combo" : "Edit_TemIn_Combo";
    const CurveId id = dialog == "OP" ? CurveId::Oil : CurveId::Temp;
    f.select(control, 3);
    QDialog *dlg = f.open(dialog, 1);
    const QStringList ohms = f.row(id, 1, true), values = f.row(id, 1, false);
    const QStringList shownOhms = f.row(id, 3, true), shownValues = f.row(id, 3, false);

    // An edit that must be lost.
    f.drag(f.graph()->curveGeometry().top);
    f.box(2)->setText("77");
    QWidget *w = dlg->findChild<QWidget *>(focus);
    w->setFocus();
    QTRY_VERIFY(w->hasFocus());
    QTest::keyClick(w, Qt::Key(key));

    QCOMPARE(dlg->result(), int(QDialog::Rejected));
    QVERIFY(!dlg->isVisible());
    QVERIFY(f.mainWindow.isEnabled());
    QCOMPARE(f.model.value(paramNamed(control)), 3);
    QCOMPARE(f.row(id, 1, true), ohms);
    QCOMPARE(f.row(id, 1, false), values);
    QCOMPARE(f.row(id, 3, true), shownOhms);
    QCOMPARE(f.row(id, 3, false), shownValues);
}

// A custom curve read from a module may hold values the graph cannot show.
// The selected point is brought to the full scale (the spin range); the
// others keep their values through OK. A resistance longer than the four
// characters one can type is shown and stored whole.
void TstCurveEditing::valueAboveFullScale()
{
    Fixture f;
    SenderCurveTable &oil = f.model.curves().OilCurve;
    oil.setValue(0, 1, "1500");
    oil.setValue(1, 1, "1400");
    oil.setOhms(7, 1, "1234.5");
    f.select("Edit_OilIn_Combo", 1);
    f.open("OP", 1);
    QCOMPARE(f.shown(), 1200);
    QCOMPARE(f.graph()->valueOf(0), 1200);
    QCOMPARE(f.graph()->valueOf(1), 1400);
    QCOMPARE(f.box(7)->text(), QString("1234.5"));
    QTest::mouseClick(f.button("OK_Command"), Qt::LeftButton);
    QCOMPARE(oil.value(0, 1), QString("1200"));
    QCOMPARE(oil.value(1, 1), QString("1400"));
    QCOMPARE(oil.ohms(7, 1), QString("1234.5"));

    // Point 1 selected next, while the spin buttons already stand at the
    // full scale: it is pinned too, and OK stores what was shown.
    Fixture g;
    g.model.curves().OilCurve.setValue(0, 1, "1500");
    g.model.curves().OilCurve.setValue(1, 1, "1400");
    g.select("Edit_OilIn_Combo", 1);
    g.open("OP", 1);
    QTest::keyClick(g.box(0), Qt::Key_Right); // its marker lies above the graph
    QCOMPARE(g.graph()->selectedPoint(), 1);
    QCOMPARE(g.shown(), 1200);
    QCOMPARE(g.graph()->valueOf(1), 1200);
    QCOMPARE(g.graph()->dragMarkerTop(), g.graph()->markerTop(1));
    QTest::mouseClick(g.button("OK_Command"), Qt::LeftButton);
    QCOMPARE(g.model.curves().OilCurve.value(1, 1), QString("1200"));
}

QTEST_MAIN(TstCurveEditing)
#include "tst_curveediting.moc"
