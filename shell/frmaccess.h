#pragma once
// The login window: language choice and password. The chosen language holds
// for the rest of the run; the password decides the access level. "&OK"
// accepts the dialog when the password matches, "&EXIT" rejects it (the
// program then ends without the main window).
#include "link/prompt.h"
#include "shell/core/language.h"

#include <QDialog>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QThread;

namespace rdx {

class FlagPicture;
class PasswordStore;

class FrmAccess : public QDialog {
    Q_OBJECT
public:
    // Who shows the window's messages (not owned); silent until set.
    void setPrompt(UserPrompt *prompt) { m_prompt = prompt ? prompt : &UserPrompt::silent(); }

    // Selects the initial language option at once (Chinese unless told
    // otherwise), which sets the program's language flag.
    explicit FrmAccess(const PasswordStore &store, Language initial = Language::Chinese, QWidget *parent = nullptr);

    ~FrmAccess() override;

    // The level of the accepted password; 0 until one matched.
    int level() const { return m_level; }

public slots:
    // Starts the check of the typed password on a worker thread (the hashes
    // take a noticeable time); the window stays responsive and shows a busy
    // cursor meanwhile, and a second OK is ignored. A match accepts the
    // dialog; no match shows the password error and clears the field. A
    // window closed during the check ignores its outcome.
    void cmdOK_Click();

    // Whether a password check is running.
    bool isChecking() const { return m_worker != nullptr; }

    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void languageChosen();
    void retranslate();
    void setChecking(bool checking);
    void checkEnded(int level);

    const PasswordStore &m_store;
    int m_level = 0;
    // The running password check; finished and deleted before the window goes.
    std::unique_ptr<QThread> m_worker;
    bool m_closedWhileChecking = false;
    QGroupBox *m_frame1;
    QRadioButton *m_option[2];
    FlagPicture *m_image[2];
    QLabel *m_label1;
    QLineEdit *m_password;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    UserPrompt *m_prompt = &UserPrompt::silent();
};

} // namespace rdx
