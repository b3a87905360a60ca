#pragma once
// The behaviour both curve editors share. OPCurve and TemFuelCurve differ only
// in data (graph geometry, full scale, table, sender list, units, captions)
// and in a few details (box length, the Backspace rule, the conversion
// readouts); everything else lives here: building the controls onto the
// dialog, loading the row of the current sender type, selecting, dragging
// and stepping points, the resistance boxes, the keys the dialog sees before
// its controls, OK and Cancel.
//
// Controls keep the names of the form: Text1(0..7), Label2(0..4),
// display_Ohms, Display_PIS, UpDown1, OK_Command, Cancel_Command; the graph
// (Shape1) is a CurveGraph.
#include "curves/curvegeometry.h"

#include <QObject>
#include <QPointer>
#include <array>

class QDialog;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rdx {

class CurveHost;
class CurveGraph;
class UpDownControl;

class CurveDialogCore : public QObject {
    Q_OBJECT
public:
    struct Options {
        int boxMaxLength = 0;            // 0: no limit
        bool backspaceKeepsZero = false; // Backspace in a box of < 2 characters writes "0"
    };

    // Builds the controls onto dlg and disables dlg's parent (the main
    // window) until the dialog finishes.
    CurveDialogCore(QDialog &dlg, CurveHost &model, const CurveMode &mode, Options options);
    ~CurveDialogCore() override;

    // Reads row t (t = index of the mode's sender list) into the markers and
    // the boxes, puts the drag marker over point 0 and sets UpDown1 to its
    // value. Called once, after the dialog has set its captions and added
    // its readouts.
    void load();

    const CurveMode &mode() const { return m_mode; }
    CurveGraph *graph() const { return m_graph; }
    int selectedPoint() const;
    // Selects point i as a press on its marker does.
    void selectPoint(int i);
    int value() const;

    QLabel *label2(int i) const { return m_label2[i]; }
    QLineEdit *box(int i) const { return m_boxes[i]; }
    // The end of the readout row, where a dialog adds its conversions.
    QHBoxLayout *readoutRow() const { return m_readoutRow; }

signals:
    // The value of the selected point changed (UpDown1); v as Display_PIS shows it.
    void valueChanged(int v);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void build();
    void onUpDownChanged(int v);
    void previewKey(QKeyEvent *e);
    bool boxKeyPress(int i, QKeyEvent *e);
    void leaveBox(int i);
    void accept();
    void restoreParent();

    QDialog &m_dlg;
    CurveHost &m_model;
    CurveMode m_mode;
    Options m_options;
    QPointer<QWidget> m_disabledParent;

    CurveGraph *m_graph = nullptr;
    std::array<QLabel *, 5> m_label2{};
    std::array<QLineEdit *, CurveGeometry::Points> m_boxes{};
    QLabel *m_displayOhms = nullptr;
    QLineEdit *m_displayPis = nullptr;
    UpDownControl *m_upDown = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QHBoxLayout *m_readoutRow = nullptr;
};

} // namespace rdx
