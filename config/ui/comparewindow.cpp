/*
 * Shows a LiveComparison as a non-modal dialog: a summary label above a four-column list with one
 * line per ParamDifference. The list is rebuilt from differences() once in the constructor and
 * again on each differencesChanged signal. Each line keeps the difference's control name in the
 * user data of column 0. The activation signal and the keep-the-current-line step both read that
 * name back.
 */
#include "config/ui/comparewindow.h"

#include "config/compare.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace rdx {

CompareWindow::CompareWindow(LiveComparison &comparison, QWidget *parent) : QDialog(parent), m_comparison(comparison)
{
    setObjectName(QStringLiteral("CompareWindow"));
    setWindowTitle(tr("Compare with %1").arg(comparison.referenceName()));
    setModal(false);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("CompareSummary"));
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("CompareList"));
    m_list->setRootIsDecorated(false);
    m_list->setAlternatingRowColors(true);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({tr("Register"), tr("Parameter"), tr("Editor"), tr("File")});
    // Every column as wide as its texts, the caption first; a wide list scrolls.
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The File column also takes whatever width is left, so the list fills the window.
    m_list->header()->setStretchLastSection(true);
    m_list->setToolTip(tr("Double-click a line to show the parameter in the editor."));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    // Close must not become the default button: Enter pressed on a line then activates the line
    // without also closing the window.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *lay = new QVBoxLayout(this);
    lay->addWidget(m_summary);
    lay->addWidget(m_list, 1);
    lay->addWidget(buttons);
    resize(660, 250);

    // itemActivated comes on double-click or Enter; the lambda passes on the control name that
    // fill() stored in column 0.
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (item)
            emit parameterActivated(item->data(0, Qt::UserRole).toString());
    });
    // Each change of the differences rebuilds the whole list rather than patching single lines.
    connect(&comparison, &LiveComparison::differencesChanged, this, &CompareWindow::fill);
    fill();
}

void CompareWindow::fill()
{
    const QList<ParamDifference> &diffs = m_comparison.differences();
    m_summary->setText(diffs.isEmpty()
            ? tr("The editor holds the same configuration as %1.").arg(m_comparison.referenceName())
            : tr("Parameters that differ from %1: %2").arg(m_comparison.referenceName()).arg(diffs.size()));
    // Keep the line the user is on.
    const QTreeWidgetItem *current = m_list->currentItem();
    // The key joins the control name with the register text, so a line is found again after the
    // rebuild only if both match; control X at register 12 gives the key X12.
    const QString keep = current ? current->data(0, Qt::UserRole).toString() + current->text(0) : QString();
    m_list->clear();
    for (const ParamDifference &d : diffs) {
        // Creating the item with the list as parent appends it; shownA is the editor's value and
        // shownB the file's, in the order of the headers.
        auto *item = new QTreeWidgetItem(m_list, {QString::number(d.reg), d.title(), d.shownA, d.shownB});
        item->setData(0, Qt::UserRole, d.control);
        // Columns 1 to 3 repeat their text as a tooltip, so a cut-off caption or value can still
        // be read.
        for (int c = 1; c < 4; ++c)
            item->setToolTip(c, item->text(c));
        if (d.control + item->text(0) == keep)
            m_list->setCurrentItem(item);
    }
    // The rows of the lines that went away are drawn afresh, also while the
    // window is not the active one.
    m_list->viewport()->update();
}

} // namespace rdx
