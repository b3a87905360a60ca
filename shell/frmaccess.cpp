#include "shell/frmaccess.h"

#include "link/prompt.h"
#include "shell/core/passwordstore.h"
#include "shell/flagpicture.h"
#include "shell/passwordfield.h"
#include "shell/windowplacement.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>

namespace rdx {

FrmAccess::FrmAccess(const PasswordStore &store, Language initial, QWidget *parent) : QDialog(parent), m_store(store)
{
    setObjectName(QStringLiteral("FrmAccess"));
    // A title but no close box; a tool window stays out of the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_frame1 = new QGroupBox(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(m_frame1);
    const FlagPicture::Kind kinds[2] = {FlagPicture::Kind::English, FlagPicture::Kind::Chinese};
    // Each language is named in its own script so that a user who cannot read
    // the current one still finds it.
    const QString names[2] = {QStringLiteral("English"), QStringLiteral("中文")};
    for (int i = 0; i < 2; ++i) {
        m_image[i] = new FlagPicture(kinds[i], m_frame1);
        m_image[i]->setObjectName(QStringLiteral("Image1(%1)").arg(i));
        m_option[i] = new QRadioButton(names[i], m_frame1);
        m_option[i]->setObjectName(QStringLiteral("Language_Option(%1)").arg(i));
        grid->addWidget(m_image[i], 0, 2 * i);
        grid->addWidget(m_option[i], 0, 2 * i + 1);
        connect(m_image[i], &FlagPicture::clicked, m_option[i], [this, i] { m_option[i]->setChecked(true); });
        connect(m_option[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                languageChosen();
        });
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("txtPassword"));
    makePasswordField(m_password);
    m_label1->setBuddy(m_password);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &FrmAccess::cmdOK_Click);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto *main = new QVBoxLayout(this);
    main->addWidget(m_frame1);
    main->addWidget(m_label1);
    main->addWidget(m_password);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(320);

    // Loading the window runs the language handling once.
    const int index = initial == Language::English ? 0 : 1;
    if (m_option[index]->isChecked())
        languageChosen();
    else
        m_option[index]->setChecked(true);
    m_password->setFocus();
}

void FrmAccess::languageChosen()
{
    // Installing or removing the translators sends LanguageChange to every
    // window, this one included, which recaptions it.
    setLanguage(m_option[0]->isChecked() ? Language::English : Language::Chinese);
    // The change event arrives later (and not at all when no translator was
    // installed or removed); the captions follow the choice at once.
    retranslate();
}

void FrmAccess::retranslate()
{
    setWindowTitle(tr("Security Access"));
    m_frame1->setTitle(tr("Language"));
    m_label1->setText(tr("Enter password:"));
    m_ok->setText(tr("&OK"));
    m_cancel->setText(tr("&EXIT"));
}

void FrmAccess::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void FrmAccess::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
}

FrmAccess::~FrmAccess()
{
    // "&EXIT" may end the window while a check runs: let it finish first
    // (its finished signal no longer reaches this window; the thread is
    // deleted with it).
    if (m_worker)
        m_worker->wait();
}

void FrmAccess::done(int result)
{
    // "&EXIT" or Escape during a check: the window closes at once and the
    // check's outcome, when it comes, is dropped.
    if (m_worker)
        m_closedWhileChecking = true;
    QDialog::done(result);
}

void FrmAccess::cmdOK_Click()
{
    if (m_worker)
        return; // one check at a time
    // The store only names the folder: the worker gets its own copy, and
    // the file handling and hash checks run there in the same order as ever.
    auto level = std::make_shared<int>(0);
    m_worker.reset(QThread::create([store = m_store, typed = m_password->text(), level] {
        // A pw.dat or setup log that could not be written does not stop the
        // check; it is said on standard error for whoever installed the tool.
        QStringList problems;
        *level = store.login(typed, &problems);
        for (const QString &p : problems)
            std::fprintf(stderr, "rdx450: %s\n", qPrintable(p));
    }));
    m_worker->setObjectName(QStringLiteral("PasswordCheck"));
    connect(m_worker.get(), &QThread::finished, this, [this, level] { checkEnded(*level); });
    setChecking(true);
    m_worker->start();
}

void FrmAccess::setChecking(bool checking)
{
    m_ok->setEnabled(!checking);
    m_password->setEnabled(!checking);
    m_frame1->setEnabled(!checking);
    if (checking)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void FrmAccess::checkEnded(int level)
{
    // Queued from the worker, which has finished: it can go now.
    m_worker->wait();
    m_worker.reset();
    setChecking(false);
    if (m_closedWhileChecking) {
        m_closedWhileChecking = false;
        return;
    }
    m_level = level;
    if (level == 0) {
        m_password->clear();
        m_prompt->inform(UserPrompt::Icon::Information, tr("Error"), tr("Password error! Please try again!"));
        m_password->setFocus();
        return;
    }
    accept();
}

} // namespace rdx
