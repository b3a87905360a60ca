#pragma once
// Row of a check-box parameter (0 unchecked, 1 checked). The box carries its
// own caption. The model may undo a click (the crank-disconnect boxes never
// leave the module without a speed condition); the box then shows the
// model's state again.
#include "editor/paramrow.h"

class QCheckBox;

namespace rdx {

class CheckRow : public ParamRow {
    Q_OBJECT
public:
    CheckRow(ConfigModel &model, Param param, const QString &caption, QObject *parent = nullptr);

    int place(QGridLayout *grid, int row, int column) override;
    void refresh() override;

    QCheckBox *box() const { return m_box; }

private:
    QCheckBox *m_box = nullptr;
};

} // namespace rdx
