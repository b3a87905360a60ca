#include "shell/frmpassword.h"

#include "link/prompt.h"
#include "shell/passwordfield.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <memory>

namespace rdx {

FrmPassword::FrmPassword(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPassword"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);

    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("txtPassword"));
    m_passwordRe = new QLineEdit(this);
    m_passwordRe->setObjectName(QStringLiteral("txtPassword_Re"));
    makePasswordField(m_password);
    makePasswordField(m_passwordRe);
    for (int i = 0; i < 2; ++i)
        m_label[i] = new QLabel(this);
    m_label[0]->setBuddy(m_password);
    m_label[1]->setBuddy(m_passwordRe);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &FrmPassword::cmdOK_Click);
    connect(m_cancel, &QPushButton::clicked, this, &FrmPassword::cmdCancel_Click);

    auto *form = new QFormLayout;
    form->addRow(m_label[0], m_password);
    form->addRow(m_label[1], m_passwordRe);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);

    retranslate();
    m_password->setFocus();
}

FrmPassword::~FrmPassword()
{
    // Closed while storing (the window's owner went): the file is written whole.
    if (m_worker)
        m_worker->wait();
}

QString FrmPassword::newPassword() const { return m_password->text(); }

void FrmPassword::retranslate()
{
    setWindowTitle(tr("Change Password"));
    m_label[0]->setText(tr("Enter new password:"));
    m_label[1]->setText(tr("Re-Enter new password:"));
    m_ok->setText(tr("OK"));
    // The English caption of this button has always read "Cancer".
    m_cancel->setText(tr("Cancer"));
}

void FrmPassword::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void FrmPassword::cmdOK_Click()
{
    if (m_password->text() != m_passwordRe->text()) {
        m_prompt->inform(UserPrompt::Icon::Information, tr("Warning"), tr("New passwords error, Please try again!"));
        // Both entries start again: a masked field cannot show which one was mistyped.
        m_password->clear();
        m_passwordRe->clear();
        m_password->setFocus();
        return;
    }
    if (m_worker)
        return; // already storing
    m_setPassword = true;
    if (!m_saver) {
        accept();
        return;
    }
    startSaving();
}

void FrmPassword::startSaving()
{
    auto stored = std::make_shared<PasswordWrite>(PasswordWrite::Status::NoSuchPassword);
    m_worker.reset(QThread::create([saver = m_saver, password = newPassword(), stored] { *stored = saver(password); }));
    m_worker->setObjectName(QStringLiteral("PasswordSave"));
    connect(m_worker.get(), &QThread::finished, this, [this, stored] {
        // Queued from the worker, which has finished: it can go now.
        m_worker->wait();
        m_worker.reset();
        setBusy(false);
        m_saved = *stored;
        accept();
    });
    setBusy(true);
    m_worker->start();
}

void FrmPassword::setBusy(bool busy)
{
    m_ok->setEnabled(!busy);
    m_cancel->setEnabled(!busy);
    m_password->setEnabled(!busy);
    m_passwordRe->setEnabled(!busy);
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void FrmPassword::done(int result)
{
    // The password is being stored: the window waits for the outcome.
    if (m_worker)
        return;
    QDialog::done(result);
}

void FrmPassword::cmdCancel_Click()
{
    if (m_worker)
        return;
    m_setPassword = false;
    reject();
}

} // namespace rdx
