#pragma once
// The picture buttons at the end of the sender rows that open the curve
// editors. Each button sets the editor's mode global and then shows the
// editor modally; which editor and which mode follows from the button and,
// for the auxiliary sensor, from its kind.
#include "editor/paramrow.h"

#include <functional>

class QToolButton;
class QWidget;

namespace rdx {

struct CurveEditorChoice {
    enum class Dialog { None, TemFuel, OP };
    Dialog dialog = Dialog::None;
    int mode = 0;
    bool operator==(const CurveEditorChoice &o) const { return dialog == o.dialog && mode == o.mode; }
};

// The editor a button opens: TemFuelCurve_Command -> TemFuel 1,
// OPCurve_Command -> OP 1, Analog1_Command -> TemFuel 2, Aux1_Command by the
// auxiliary kind (1 -> TemFuel 5, 2 -> OP 2, 3 -> TemFuel 6, else none).
CurveEditorChoice curveEditorFor(const QString &button, int auxKind);

// Shows the chosen editor modally (sets its mode global first).
void openCurveEditor(ConfigModel &model, const CurveEditorChoice &choice, QWidget *parent);

// What a click does; the default is openCurveEditor. Replaceable so that the
// wiring can be checked without a modal dialog. nullptr restores the default.
using CurveEditorOpener = std::function<void(ConfigModel &, const CurveEditorChoice &, QWidget *)>;
void setCurveEditorOpener(CurveEditorOpener opener);

class CurveButtonRow : public ParamRow {
    Q_OBJECT
public:
    CurveButtonRow(ConfigModel &model, const QString &button, QObject *parent = nullptr);

    QStringList watchedControls() const override;
    int place(QGridLayout *grid, int row, int column) override;
    void refresh() override;

    QToolButton *button() const { return m_button; }

private:
    void clicked();
    QToolButton *m_button = nullptr;
};

} // namespace rdx
