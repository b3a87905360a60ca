#pragma once
// Row of a text box joined to a spin control: the box, a pair of up/down
// buttons and the unit. Typing writes the box's text into the model as it is;
// leaving the box runs the model's validation (leading number, bounds, spin
// value); the buttons step the spin control by its increment. An up-down
// control whose text box the model does not hold shows its value in the box,
// takes digits only there (a number above its maximum turns into the
// maximum at once), and the number becomes its value when the box is left.
#include "editor/paramrow.h"
#include "monitor/ui/runtextrules.h"

#include <QLineEdit>
#include <QWidget>

class QLabel;
class QToolButton;

namespace rdx {

// A line edit that reports when it loses the focus, whatever the reason and
// whether or not the text changed.
class FocusLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
signals:
    void focusLeft();

protected:
    void focusOutEvent(QFocusEvent *e) override;
};

class SpinBoxRow : public ParamRow {
    Q_OBJECT
public:
    // control: the text box (or an up-down control that shows itself in a
    // text box); unit: text after the buttons (may be empty).
    SpinBoxRow(ConfigModel &model, Param param, const QString &unit, QObject *parent = nullptr);

    QStringList watchedControls() const override;
    int place(QGridLayout *grid, int row, int column) override;
    void refresh() override;

    FocusLineEdit *edit() const { return m_edit; }
    SpinArrows *buttons() const { return m_buttons; }

private:
    void left();

    std::optional<Param> m_box;  // text box in the model, none when the model has none
    std::optional<Param> m_spin; // spin control in the model
    FocusLineEdit *m_edit = nullptr;
    SpinArrows *m_buttons = nullptr;
    QLabel *m_unit = nullptr;
    QWidget *m_cell = nullptr;
};

} // namespace rdx
