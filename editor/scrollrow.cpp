#include "editor/scrollrow.h"

#include "config/configmodel.h"
#include "config/paramtable.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>

namespace rdx {

ScrollRow::ScrollRow(ConfigModel &model, Param param, QObject *parent) : ParamRow(model, param, parent)
{
    m_valueLabel = m_def && m_def->valueLabel ? QString::fromLatin1(m_def->valueLabel) : QString();
    // Bound labels with names of their own are rewritten by the model (the
    // auxiliary thresholds by sensor kind, the voltage bars' "620V").
    m_lowName = m_def && m_def->lowLabel ? QString::fromLatin1(m_def->lowLabel) : QString();
    m_highName = m_def && m_def->highLabel ? QString::fromLatin1(m_def->highLabel) : QString();

    m_bar = new QScrollBar(Qt::Horizontal);
    m_bar->setObjectName(m_control);
    m_bar->setSingleStep(1);
    m_bar->setTracking(false); // dragging: the value follows on release
    // A scroll bar of a document takes Up and Page Up towards its start; a
    // parameter bar is a value: Right, Up and Page Up raise it, Left, Down
    // and Page Down lower it (the wheel follows Up and Down).
    m_bar->setInvertedControls(false);
    m_bar->setMinimumWidth(160);
    guardWheel(m_bar);
    connect(m_bar, &QScrollBar::valueChanged, this, &ScrollRow::userChanged);

    m_lower = new QLabel;
    m_lower->setObjectName(m_lowName);
    m_lower->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_upper = new QLabel;
    m_upper->setObjectName(m_highName);
    // Room for the widest bound texts, so that the bars of a page line up
    // whatever their bounds read.
    m_lower->setMinimumWidth(m_lower->fontMetrics().horizontalAdvance(QStringLiteral("120°C")) + 4);
    m_upper->setMinimumWidth(m_upper->fontMetrics().horizontalAdvance(QStringLiteral("1000kPa")) + 4);
    m_value = new QLabel;
    m_value->setObjectName(m_valueLabel);
    m_value->setMinimumWidth(m_value->fontMetrics().horizontalAdvance(QStringLiteral("400KPa/58.0PSI")) + 12);
    m_value->setFrameShape(QFrame::StyledPanel);
    m_value->setAlignment(Qt::AlignCenter);
    m_value->setAutoFillBackground(false);
}

QStringList ScrollRow::watchedLabels() const
{
    QStringList labels;
    if (!m_valueLabel.isEmpty())
        labels << m_valueLabel;
    for (const QString &n : {m_lowName, m_highName})
        if (!n.isEmpty())
            labels << n;
    return labels;
}

int ScrollRow::place(QGridLayout *grid, int row, int column)
{
    grid->addWidget(m_lower, row, column);
    grid->addWidget(m_bar, row, column + 1);
    grid->addWidget(m_upper, row, column + 2);
    grid->addWidget(m_value, row, column + 3);
    return column + 4;
}

void ScrollRow::userChanged(int v)
{
    m_model.setValue(id(), v);
    // The model may refuse or adjust the value; show what it holds.
    refresh();
}

void ScrollRow::refresh()
{
    {
        const QSignalBlocker block(m_bar);
        m_bar->setRange(m_model.minimum(id()), m_model.maximum(id()));
        m_bar->setPageStep(qMax(1, m_model.pageStep(id())));
        m_bar->setValue(m_model.value(id()));
    }
    m_lower->setText(m_model.boundText(id(), false));
    m_upper->setText(m_model.boundText(id(), true));
    if (!m_valueLabel.isEmpty()) {
        m_value->setText(m_model.labelText(m_valueLabel));
        const bool warning = m_model.labelState(m_valueLabel) == ConfigModel::LabelState::Warning;
        QPalette pal = m_value->palette();
        pal.setColor(QPalette::WindowText, warning ? QColor(Qt::red) : QColor(Qt::black));
        m_value->setPalette(pal);
    }
    applyState({m_lower, m_bar, m_upper, m_value});
}

} // namespace rdx
