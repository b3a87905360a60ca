/*
 * A fixed-size hint dialog that accepts itself one second after it is shown. The single-shot timer
 * starts in showEvent(), so each showing, exec() included, gets its full second. Escape is
 * swallowed, which leaves the timer as the only way out.
 */
#include "config/ui/reminder.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace rdx {

Reminder::Reminder(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Reminder"));
    setWindowTitle(tr("HINT"));
    auto *text = new QLabel(tr("Write the config successfully!"));
    text->setObjectName(QStringLiteral("Label110"));
    text->setAlignment(Qt::AlignCenter);
    text->setMinimumWidth(260);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(24, 18, 24, 18);
    lay->addWidget(text);
    lay->setSizeConstraint(QLayout::SetFixedSize);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    m_timer->setSingleShot(true);
    // The timeout calls accept(), which ends an exec() with Accepted.
    connect(m_timer, &QTimer::timeout, this, &QDialog::accept);
}

void Reminder::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    m_timer->start();
}

void Reminder::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) { // closes itself; no way to dismiss it early
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace rdx
