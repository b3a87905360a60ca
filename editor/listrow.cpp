/*
 * Binds a non-editable combo box to a list parameter of the configuration model. The user's pick
 * goes to the model as the entry index. refresh() reads the entries and the selection back, and
 * refills the items only when the model's list differs from the texts the box now shows.
 */
#include "editor/listrow.h"

#include "config/configmodel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QSignalBlocker>

namespace rdx {

ListRow::ListRow(ConfigModel &model, Param param, QObject *parent) : ParamRow(model, param, parent)
{
    m_combo = new QComboBox;
    m_combo->setObjectName(m_control);
    m_combo->setEditable(false);
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_combo->setMinimumContentsLength(12);
    guardWheel(m_combo);
    // activated() comes from the user only; selections made from code reach
    // the widget through refresh().
    connect(m_combo, &QComboBox::activated, this, &ListRow::userSelected);
}

int ListRow::place(QGridLayout *grid, int row, int column)
{
    grid->addWidget(m_combo, row, column);
    return column + 1;
}

void ListRow::userSelected(int index)
{
    m_model.setValue(id(), index);
    refresh();
}

void ListRow::refresh()
{
    {
        const QSignalBlocker block(m_combo);
        const QStringList entries = m_model.entries(id());
        QStringList shown;
        shown.reserve(m_combo->count());
        for (int i = 0; i < m_combo->count(); ++i)
            shown << m_combo->itemText(i);
        // Comparing item texts keeps the box as it is when only the selection changed. Under the
        // blocker, clear() and addItems() emit no signals.
        if (shown != entries) {
            m_combo->clear();
            m_combo->addItems(entries);
        }
        // This runs after any refill, because clear() drops the selection. With signals blocked,
        // the index written here never goes back to the model.
        m_combo->setCurrentIndex(m_model.value(id()));
    }
    applyState({m_combo});
}

} // namespace rdx
