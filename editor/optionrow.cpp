/*
 * Binds one radio button to an option parameter. A click writes 1 to the model, and refresh()
 * checks the button whenever the model's value is non-zero. So the model, not the toolkit, decides
 * which options of a group show as selected.
 */
#include "editor/optionrow.h"

#include "config/configmodel.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QSignalBlocker>

namespace rdx {

OptionRow::OptionRow(ConfigModel &model, Param param, const QString &caption, QObject *parent)
    : ParamRow(model, param, parent)
{
    m_button = new QRadioButton(caption);
    m_button->setObjectName(m_control);
    m_button->setAutoExclusive(false);
    // A click always selects (a second click on a selected option keeps it).
    connect(m_button, &QRadioButton::clicked, this, [this] {
        m_model.setValue(id(), 1);
        refresh();
    });
}

int OptionRow::place(QGridLayout *grid, int row, int column)
{
    // A column span of -1 stretches the button to the grid's last column, since an option carries
    // its own caption.
    grid->addWidget(m_button, row, column, 1, -1);
    return column + 1;
}

void OptionRow::refresh()
{
    {
        const QSignalBlocker block(m_button);
        m_button->setChecked(m_model.value(id()) != 0);
    }
    applyState({m_button});
}

} // namespace rdx
