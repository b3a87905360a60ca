#include "support/ui/curveeditorfixture.h"

#include "curves/curvemodes.h"
#include "curves/ui/opcurve.h"
#include "curves/ui/temfuelcurve.h"
#include "support/paramnames.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace rdx::test {

CurveEditorFixture::CurveEditorFixture()
{
    model.fillLists();
    model.Stand_Value();
    model.StandCurve_Value();
}

void CurveEditorFixture::select(const QString &control, int t, int kind)
{
    if (kind >= 0) {
        QVERIFY(model.setValue(Param::Edit_Aux1_Combo_0, kind));
    }
    QVERIFY2(model.setValue(paramNamed(control), t), qPrintable(control));
}

QDialog *CurveEditorFixture::open(const QString &dialog, int mode)
{
    if (dialog == QLatin1String("OP")) {
        OPCurve_Mode = mode;
        dlg = std::make_unique<OPCurve>(model, page);
    } else {
        TemFuelCurve_Mode = mode;
        dlg = std::make_unique<TemFuelCurve>(model, page);
    }
    dlg->show();
    if (!QTest::qWaitForWindowActive(dlg.get()))
        qWarning("editor window not active");
    return dlg.get();
}

QStringList CurveEditorFixture::boxTexts() const
{
    QStringList l;
    for (int i = 0; i < 8; ++i)
        l << box(i)->text();
    return l;
}

QList<int> CurveEditorFixture::values() const
{
    QList<int> l;
    for (int i = 0; i < 8; ++i)
        l << graph()->valueOf(i);
    return l;
}

void CurveEditorFixture::press(int point) const
{
    const QPointF c = graph()->markerCentre(point);
    QTest::mousePress(graph(), Qt::LeftButton, {}, pixel(c.x(), c.y()));
}

void CurveEditorFixture::drag(double yTwips) const
{
    CurveGraph *g = graph();
    const double x = g->curveGeometry().columns[g->selectedPoint()];
    QTest::mousePress(g, Qt::LeftButton, {}, pixel(x, g->dragMarkerTop() + 67.5));
    const QPoint to = pixel(x, yTwips);
    QMouseEvent move(
        QEvent::MouseMove, QPointF(to), QPointF(g->mapToGlobal(to)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g, &move);
    QTest::mouseRelease(g, Qt::LeftButton, {}, to);
}

QStringList CurveEditorFixture::row(CurveId id, int t, bool ohms) const
{
    QStringList l;
    const SenderCurveTable &tab = model.curves()[id];
    for (int i = 0; i < 8; ++i)
        l << (ohms ? tab.ohms(i, t) : tab.value(i, t));
    return l;
}

} // namespace rdx::test
