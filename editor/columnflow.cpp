/*
 * Lays out group boxes in a grid of a fixed number of columns when the widget is at least
 * wideWidth() wide, and in a single column otherwise. resizeEvent compares the new width with
 * wideWidth() and calls arrange() only when the shown column count must change. arrange() empties
 * the grid and refills it. m_shown records the current arrangement and decides how minimumSizeHint
 * measures the height.
 */
#include "editor/columnflow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace rdx {

ColumnFlow::ColumnFlow(const QList<QGroupBox *> &frames, int columns, QWidget *parent)
    : QWidget(parent), m_frames(frames), m_columns(std::max(1, columns))
{
    auto *outer = new QVBoxLayout(this);
    m_grid = new QGridLayout;
    m_grid->setSpacing(10);
    outer->addLayout(m_grid);
    // The trailing stretch keeps the frames at the top when the widget is taller than they need.
    outer->addStretch(1);
    for (QGroupBox *f : std::as_const(m_frames))
        f->setParent(this);
    arrange(m_columns);
}

int ColumnFlow::wideWidth() const
{
    // Each column as wide as its widest frame, plus the gaps and margins.
    int total = 0;
    for (int c = 0; c < m_columns; ++c) {
        int widest = 0;
        // Column c holds frames c, c + columns, c + 2 * columns and so on; hidden frames add no
        // width.
        for (int i = c; i < m_frames.size(); i += m_columns)
            if (!m_frames.at(i)->isHidden())
                widest = std::max(widest, m_frames.at(i)->minimumSizeHint().width());
        total += widest;
    }
    const QMargins m = layout()->contentsMargins();
    // E.g. three columns whose widest frames are 100, 120 and 90, with spacing 10 and margins of 9
    // on each side, give 310 + 20 + 18 = 348.
    return total + (m_columns - 1) * m_grid->horizontalSpacing() + m.left() + m.right();
}

QSize ColumnFlow::minimumSizeHint() const
{
    // One column is always possible: only the widest frame counts.
    int widest = 0;
    int height = 0;
    for (QGroupBox *f : m_frames) {
        if (f->isHidden())
            continue;
        widest = std::max(widest, f->minimumSizeHint().width());
        height += f->minimumSizeHint().height() + m_grid->verticalSpacing();
    }
    const QMargins m = layout()->contentsMargins();
    // With several columns side by side, the stacked sum above would overstate the height, so the
    // layout's own minimum height is used instead.
    if (m_shown > 1)
        height = layout()->minimumSize().height();
    return {widest + m.left() + m.right(), height + m.top() + m.bottom()};
}

QSize ColumnFlow::sizeHint() const { return QSize(wideWidth(), layout()->sizeHint().height()); }

void ColumnFlow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The full column count is used only when every column fits. Equal counts skip the re-layout,
    // so most resizes leave the grid untouched.
    const int wanted = e->size().width() >= wideWidth() ? m_columns : 1;
    if (wanted != m_shown) {
        arrange(wanted);
        updateGeometry(); // the height changes with the arrangement
    }
}

void ColumnFlow::arrange(int columns)
{
    m_shown = columns;
    for (QGroupBox *f : std::as_const(m_frames))
        m_grid->removeWidget(f);
    // Stretches left by an earlier arrangement are reset first; otherwise a multi-column stretch
    // would linger after switching to one column.
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setColumnStretch(c, 0);
    if (columns > 1) {
        for (int i = 0; i < m_frames.size(); ++i)
            m_grid->addWidget(m_frames.at(i), i / columns, i % columns, Qt::AlignTop);
        for (int c = 0; c < columns; ++c)
            m_grid->setColumnStretch(c, 1);
        return;
    }
    // One column: the frames of the first column, then those of the next.
    int row = 0;
    // Frames are taken column by column, so with 2 columns frames 0, 2 and 4 come before 1 and 3,
    // and each column's frames stay together.
    for (int c = 0; c < m_columns; ++c)
        for (int i = c; i < m_frames.size(); i += m_columns)
            m_grid->addWidget(m_frames.at(i), row++, 0, Qt::AlignTop);
    m_grid->setColumnStretch(0, 1);
}

} // namespace rdx
