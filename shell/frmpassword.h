#pragma once
// The change-password window: the new password twice. OK with two equal
// entries sets SetPassword and closes; two different entries show a message
// and keep the window open; Cancel clears SetPassword and closes.
#include "link/prompt.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace rdx {

class FrmPassword : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool SetPassword READ SetPassword)
public:
    // Who shows the window's messages (not owned); silent until set.
    void setPrompt(UserPrompt *prompt) { m_prompt = prompt ? prompt : &UserPrompt::silent(); }

    explicit FrmPassword(QWidget *parent = nullptr);

    // Whether a new password was confirmed.
    bool SetPassword() const { return m_setPassword; }
    QString newPassword() const;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    bool m_setPassword = false;
    QLabel *m_label[2];
    QLineEdit *m_password;
    QLineEdit *m_passwordRe;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    UserPrompt *m_prompt = &UserPrompt::silent();
};

} // namespace rdx
