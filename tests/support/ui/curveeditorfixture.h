#pragma once
// Fixture of the curve editor tests: a configuration as the main window holds
// it after loading, the main window the editors disable while they are open,
// and one editor dialog (OPCurve or TemFuelCurve) opened from a page of it,
// with its boxes, labels and graph found by object name and the mouse
// gestures a user makes on the graph.
#include "config/configmodel.h"
#include "curves/sendercurvetable.h"
#include "curves/ui/curvegraph.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace rdx::test {

struct CurveEditorFixture {
    ConfigModel model;
    QWidget mainWindow;
    QWidget *page = new QWidget(&mainWindow); // the editor opens from a page
    std::unique_ptr<QDialog> dlg;

    CurveEditorFixture();

    // kind: auxiliary sensor kind to select first (-1 leaves it), then the
    // sender list is set to index t.
    void select(const QString &control, int t, int kind = -1);
    // "OP" opens OPCurve, "TF" TemFuelCurve, in the given mode.
    QDialog *open(const QString &dialog, int mode);

    CurveGraph *graph() const { return dlg->findChild<CurveGraph *>(); }
    QLineEdit *box(int i) const { return dlg->findChild<QLineEdit *>(QStringLiteral("Text1(%1)").arg(i)); }
    QLineEdit *pis() const { return dlg->findChild<QLineEdit *>("Display_PIS"); }
    QLabel *label(const QString &name) const { return dlg->findChild<QLabel *>(name); }
    QPushButton *button(const QString &name) const { return dlg->findChild<QPushButton *>(name); }
    int shown() const { return pis()->text().toInt(); }

    QStringList boxTexts() const;
    QList<int> values() const;

    QPoint pixel(double xTwips, double yTwips) const { return graph()->toPixels({xTwips, yTwips}).toPoint(); }
    void press(int point) const;
    // Presses on the drag marker and moves it to y (twips), then drops it.
    void drag(double yTwips) const;
    // The resistances (ohms) or the values of row t of a sender table.
    QStringList row(CurveId id, int t, bool ohms) const;
};

} // namespace rdx::test
