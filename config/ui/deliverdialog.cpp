/*
 * Builds the write-progress dialog and sends every percentage through the hidden DeliverProgress
 * scroll bar. setProgress() sets its value, and valueChanged then drives progressChanged(), which
 * updates the bar and the text. Two flags steer how the dialog ends. Once Cancel sets m_cancelled,
 * every later nonzero value is forced back to 0. closeEvent() lets the window close only when
 * m_closing is set, so each deliberate close() sets it first.
 */
#include "config/ui/deliverdialog.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace rdx {

DeliverDialog::DeliverDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("DeliverDialog"));
    setWindowTitle(tr("File transfer progress"));
    setModal(false);

    auto *frame = new QGroupBox(tr("Write progress"));
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *done = new QLabel(tr("Have already completed"));
    done->setObjectName(QStringLiteral("Label2"));
    m_percent = new QLabel(QStringLiteral("0%"));
    m_percent->setObjectName(QStringLiteral("Label1"));
    // Wide enough for the longest text, 100%, plus a few pixels, so the row does not shift as the
    // number grows from 0%.
    m_percent->setMinimumWidth(m_percent->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
    m_bar = new QProgressBar;
    m_bar->setObjectName(QStringLiteral("Deliver_ProgressBar"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setMinimumWidth(300);

    // The scroll bar is never shown; its 0..100 range clamps any percentage set through it.
    m_progress = new QScrollBar(Qt::Horizontal, this);
    m_progress->setObjectName(QStringLiteral("DeliverProgress"));
    m_progress->setRange(0, 100);
    m_progress->hide();
    connect(m_progress, &QScrollBar::valueChanged, this, &DeliverDialog::progressChanged);

    m_cancel = new QPushButton(tr("Cancel"));
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    m_cancel->setDefault(true);
    m_cancel->setAutoDefault(true);
    connect(m_cancel, &QPushButton::clicked, this, &DeliverDialog::cancel);

    auto *textRow = new QHBoxLayout;
    textRow->addWidget(done);
    textRow->addWidget(m_percent);
    textRow->addStretch(1);
    auto *inner = new QVBoxLayout(frame);
    inner->addLayout(textRow);
    inner->addWidget(m_bar);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);

    auto *lay = new QVBoxLayout(this);
    lay->addWidget(frame);
    lay->addLayout(buttons);
    // The fixed size constraint holds the dialog at its layout's size hint.
    lay->setSizeConstraint(QLayout::SetFixedSize);
}

void DeliverDialog::setProgress(int percent) { m_progress->setValue(percent); }

int DeliverDialog::progress() const { return m_progress->value(); }

void DeliverDialog::progressChanged(int value)
{
    // After a cancel, a nonzero value is put back to 0; that setValue re-enters this slot with 0,
    // which then shows 0 %.
    if (m_cancelled && value != 0) {
        m_progress->setValue(0);
        return;
    }
    m_bar->setValue(value);
    m_percent->setText(QStringLiteral("%1%").arg(value));
    // At 100 the value is reset to 0 (re-entering to show 0 %) before the dialog closes itself, so
    // the next write starts from 0.
    if (value == 100) {
        m_progress->setValue(0);
        m_closing = true;
        close();
    }
}

void DeliverDialog::cancel()
{
    // The flag is set before the reset, so the re-entered progressChanged keeps 0; cancelled() is
    // emitted before the window goes.
    m_cancelled = true;
    m_progress->setValue(0);
    emit cancelled();
    m_closing = true;
    close();
}

void DeliverDialog::dismiss()
{
    // Sets the same flag that closeEvent() checks; without it the close would be ignored.
    m_closing = true;
    close();
}

void DeliverDialog::keyPressEvent(QKeyEvent *e)
{
    // Escape would close the dialog behind the write's back; the Cancel
    // button (Enter) is the way out.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void DeliverDialog::closeEvent(QCloseEvent *e)
{
    // No close box: the window closes itself at 100 % or through Cancel.
    if (!m_closing) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

} // namespace rdx
