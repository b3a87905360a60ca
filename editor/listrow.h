#pragma once
// Row of a list parameter: a drop-down list that accepts no typed text. Its
// entries and selection come from the model (lists are refilled by the model,
// for example the auxiliary sender list when the sensor kind changes).
#include "editor/paramrow.h"

class QComboBox;

namespace rdx {

class ListRow : public ParamRow {
    Q_OBJECT
public:
    ListRow(ConfigModel &model, Param param, QObject *parent = nullptr);

    int place(QGridLayout *grid, int row, int column) override;
    void refresh() override;

    QComboBox *combo() const { return m_combo; }

private:
    void userSelected(int index);

    QComboBox *m_combo = nullptr;
};

} // namespace rdx
