// The change-password window: the warning on two different entries in both
// languages, Enter and Escape, and the saver that stores the new password on
// a worker thread while the window stays responsive.
#include "shell/core/language.h"
#include "shell/frmpassword.h"
#include "support/scriptedprompt.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <future>

class TestPasswordWindow : public QObject {
    Q_OBJECT
private slots:
    void changeWindow_data();
    void changeWindow();
    void saverStoresOffTheWindowThread_data();
    void saverStoresOffTheWindowThread();
};

void TestPasswordWindow::changeWindow_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << false << "Warning"
                             << "New passwords error, Please try again!";
    QTest::newRow("Chinese") << true << "警告"
                             << "新密码输入不一致, 请重新输入";
}

void TestPasswordWindow::changeWindow()
{
    QFETCH(bool, chinese);
    QFETCH(QString, title);
    QFETCH(QString, text);
    rdx::setLanguage(chinese ? rdx::Language::Chinese : rdx::Language::English);
    rdx::test::ScriptedPrompt prompt;

    rdx::FrmPassword dialog;
    dialog.setPrompt(&prompt);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *first = dialog.findChild<QLineEdit *>("txtPassword");
    auto *second = dialog.findChild<QLineEdit *>("txtPassword_Re");
    auto *ok = dialog.findChild<QPushButton *>("cmdOK");
    QVERIFY(first && second && ok);
    QCOMPARE(first->maxLength(), 16);
    QCOMPARE(first->echoMode(), QLineEdit::Password);
    QCOMPARE(first->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, first), int('*'));

    // Different entries: the message, the window stays, both fields are
    // empty again and the focus is on the first.
    first->setText("abc");
    second->setText("abd");
    second->setFocus();
    ok->click();
    QCOMPARE(prompt.records.size(), 1);
    QCOMPARE(prompt.records[0].icon, rdx::UserPrompt::Icon::Information);
    QCOMPARE(prompt.records[0].title, title);
    QCOMPARE(prompt.records[0].text, text);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.SetPassword());
    QTRY_VERIFY(first->hasFocus());
    QCOMPARE(first->text(), QString());
    QCOMPARE(second->text(), QString());

    // Equal entries, confirmed with Enter.
    first->setText("abc");
    second->setText("abc");
    QTest::keyClick(second, Qt::Key_Return);
    QVERIFY(dialog.SetPassword());
    QCOMPARE(dialog.newPassword(), QStringLiteral("abc"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());

    // Escape cancels: nothing is confirmed.
    rdx::FrmPassword other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.findChild<QLineEdit *>("txtPassword")->setText("x");
    other.findChild<QLineEdit *>("txtPassword_Re")->setText("x");
    QTest::keyClick(other.findChild<QLineEdit *>("txtPassword"), Qt::Key_Escape);
    QVERIFY(!other.isVisible());
    QVERIFY(!other.SetPassword());
    QCOMPARE(prompt.records.size(), 1);
}

void TestPasswordWindow::saverStoresOffTheWindowThread_data()
{
    QTest::addColumn<bool>("stores");
    QTest::newRow("stored") << true;
    QTest::newRow("not stored") << false;
}

// With a saver the change window stores the password on a worker thread:
// its event loop keeps running, it stays open and busy until the saver is
// done (Cancel, Escape and a second OK are ignored), then closes with the
// saver's outcome.
void TestPasswordWindow::saverStoresOffTheWindowThread()
{
    QFETCH(bool, stores);
    rdx::setLanguage(rdx::Language::English);
    rdx::FrmPassword dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> calls = 0;
    QThread *saverThread = nullptr;
    QString received;
    dialog.setSaver([&, released](const QString &password) {
        ++calls;
        saverThread = QThread::currentThread();
        received = password;
        released.wait();
        return stores ? rdx::PasswordWrite(rdx::PasswordWrite::Status::Done)
                      : rdx::PasswordWrite(rdx::PasswordWrite::Status::NotWritten,
                          rdx::SaveOutcome::refused(rdx::SaveProblem::NotRegularFile, rdx::FileKind::Fifo));
    });
    auto *ok = dialog.findChild<QPushButton *>("cmdOK");
    dialog.findChild<QLineEdit *>("txtPassword")->setText("new-pw");
    dialog.findChild<QLineEdit *>("txtPassword_Re")->setText("new-pw");
    ok->click();
    QVERIFY(dialog.isSaving());
    QCOMPARE(dialog.cursor().shape(), Qt::BusyCursor);

    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(1);
    dialog.findChild<QPushButton *>("cmdCancel")->click();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.cmdOK_Click();
    QTRY_VERIFY(ticks >= 3);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);

    release.set_value();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.SetPassword());
    QCOMPARE(dialog.saved(), stores);
    QCOMPARE(calls.load(), 1);
    QVERIFY(saverThread && saverThread != QThread::currentThread());
    QCOMPARE(received, QStringLiteral("new-pw"));
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(TestPasswordWindow)
#include "tst_passwordwindow.moc"
