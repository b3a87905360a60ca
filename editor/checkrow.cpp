#include "editor/checkrow.h"

#include "config/configmodel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QSignalBlocker>

namespace rdx {

CheckRow::CheckRow(ConfigModel &model, Param param, const QString &caption, QObject *parent)
    : ParamRow(model, param, parent)
{
    m_box = new QCheckBox(caption);
    m_box->setObjectName(m_control);
    // clicked() comes from the user (and click()); code changes come back
    // through refresh() with the signals blocked.
    connect(m_box, &QCheckBox::clicked, this, [this](bool checked) {
        m_model.setValue(id(), checked ? 1 : 0);
        refresh();
    });
}

int CheckRow::place(QGridLayout *grid, int row, int column)
{
    grid->addWidget(m_box, row, column, 1, -1);
    return column + 1;
}

void CheckRow::refresh()
{
    {
        const QSignalBlocker block(m_box);
        m_box->setChecked(m_model.value(id()) != 0);
    }
    applyState({m_box});
}

} // namespace rdx
