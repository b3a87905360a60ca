#pragma once
// Row of one option of an option group (power-on mode, module type). The
// model keeps the group exclusive: selecting one option clears the others,
// and each option row shows its own state, so the buttons are not made
// exclusive by the toolkit (that could not show a group with none selected).
#include "editor/paramrow.h"

class QRadioButton;

namespace rdx {

class OptionRow : public ParamRow {
    Q_OBJECT
public:
    OptionRow(ConfigModel &model, Param param, const QString &caption, QObject *parent = nullptr);

    int place(QGridLayout *grid, int row, int column) override;
    void refresh() override;

    QRadioButton *button() const { return m_button; }

private:
    QRadioButton *m_button = nullptr;
};

} // namespace rdx
