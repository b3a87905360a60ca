#pragma once
// The change-password window: the new password twice. OK with two equal
// entries sets SetPassword and closes; two different entries show a message
// and keep the window open; Cancel clears SetPassword and closes.
//
// With a saver, OK with two equal entries first stores the new password
// through it on a worker thread (hashing takes a noticeable time): the
// window stays responsive, shows a busy cursor and takes neither a second
// OK nor Cancel until the saver is done, then closes.
#include "link/prompt.h"
#include "shell/core/passwordstore.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QThread;

namespace rdx {

class FrmPassword : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool SetPassword READ SetPassword)
public:
    // Who shows the window's messages (not owned); silent until set.
    void setPrompt(UserPrompt *prompt) { m_prompt = prompt ? prompt : &UserPrompt::silent(); }

    explicit FrmPassword(QWidget *parent = nullptr);
    ~FrmPassword() override;

    // Stores a confirmed password; returns how that ended. Runs on a
    // worker thread: it must not touch any window.
    using Saver = std::function<PasswordWrite(const QString &password)>;
    void setSaver(Saver saver) { m_saver = std::move(saver); }

    // Whether a new password was confirmed.
    bool SetPassword() const { return m_setPassword; }
    QString newPassword() const;
    // Whether the saver stored the confirmed password (false without a saver).
    bool saved() const { return m_saved.ok(); }
    // How the saver ended (why nothing was stored, when it was not).
    const PasswordWrite &saveOutcome() const { return m_saved; }
    // Whether the saver is running.
    bool isSaving() const { return m_worker != nullptr; }

    void done(int result) override;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void startSaving();
    void setBusy(bool busy);

    Saver m_saver;
    // The running save; finished and deleted before the window goes.
    std::unique_ptr<QThread> m_worker;
    PasswordWrite m_saved{PasswordWrite::Status::NoSuchPassword};
    bool m_setPassword = false;
    QLabel *m_label[2];
    QLineEdit *m_password;
    QLineEdit *m_passwordRe;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    UserPrompt *m_prompt = &UserPrompt::silent();
};

} // namespace rdx
