// The windows of a configuration transfer, against the module simulator on a
// pseudo-terminal: the progress dialog and the hint of a write (both
// languages), the main window disabled and given back however a write ends,
// and the warnings that say why a write, save or load did not succeed.
// Messages are answered by a ScriptedPrompt; nothing waits on a click.
#include "config/configmodel.h"
#include "config/transfers.h"
#include "config/ui/deliverdialog.h"
#include "config/ui/reminder.h"
#include "config/ui/transferwindows.h"
#include "link/controllerlink.h"
#include "shell/core/language.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"
#include "support/ui/transfertestcase.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace rdx;
using rdx::test::percentAfter;
using Icon = UserPrompt::Icon;

// Each test slot and each data row runs between setUpTransfers and tearDownTransfers, because
// QTest calls init before every test function row and cleanup after it, so no fault, language or
// signal connection carries over.
class TestTransferWindows : public rdx::test::TransferTestCase {
    Q_OBJECT

private slots:
    void init() { setUpTransfers(); }
    void cleanup() { tearDownTransfers(); }

    // With the simulator set never to answer, the write ends without Done before any register
    // reaches the simulator and before a progress dialog exists, and it shows no message and
    // leaves the window enabled.
    void silentModuleAtProbe()
    {
        useWindow();
        // The fault is set before the call, so the first exchange of the write already goes
        // unanswered.
        sim->sim().setFault(ModuleSimulator::Fault::NoAnswer);
        QVERIFY(transfers->writeToController(3).outcome != Outcome::Done);
        QVERIFY(prompt->records.isEmpty());
        QVERIFY(sim->writes().isEmpty());
        QVERIFY(window->findChildren<DeliverDialog *>().isEmpty()); // never created
        QVERIFY(window->isEnabled());
    }

    // The progress dialog is checked from signal handlers while the write runs, because by the
    // time writeToController returns, the dialog is hidden and the window is enabled again.
    void dialogAndHintOfASuccessfulWrite()
    {
        useWindow();
        bool windowDisabled = false, dialogUsable = false, cancelIsDefault = false;
        QString textAt260;
        int barAt260 = -1;
        // Register 256 is the first one written, so this handler sees the dialog just after it
        // appears; the null check skips any signal that comes before the dialog exists.
        connect(transfers.get(), &ConfigTransfers::registerWritten, this, [&](int reg, int) {
            auto *dialog = window->findChild<DeliverDialog *>();
            if (!dialog)
                return;
            if (reg == 256) {
                windowDisabled = !window->isEnabled();
                // The dialog must be visible, enabled and not modal, so its Cancel button stays
                // usable while the main window is disabled.
                dialogUsable = dialog->isVisible() && dialog->isEnabled() && !dialog->isModal();
                cancelIsDefault = dialog->findChild<QPushButton *>(QStringLiteral("CancelButton"))->isDefault();
            }
        });
        // Only the first report of 2 percent is kept; the isEmpty test stops later reports from
        // overwriting textAt260 and barAt260.
        connect(transfers.get(), &ConfigTransfers::writeProgress, this, [&](int percent) {
            auto *dialog = window->findChild<DeliverDialog *>();
            if (dialog && percent == 2 && textAt260.isEmpty()) {
                textAt260 = dialog->findChild<QLabel *>(QStringLiteral("Label1"))->text();
                barAt260 = dialog->findChild<QProgressBar *>(QStringLiteral("Deliver_ProgressBar"))->value();
            }
        });
        // Watch for the hint while it is up.
        QString hintTitle, hintText;
        // The hint is found by polling for the active modal widget named "Reminder". The timer can
        // only fire while an event loop runs inside writeToController, so whatever is caught was
        // up during the write.
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal->objectName() == QLatin1String("Reminder")) {
                hintTitle = modal->windowTitle();
                hintText = modal->findChild<QLabel *>(QStringLiteral("Label110"))->text();
            }
        });
        watch.start(20);

        // The watch timer keeps running until the write returns, so a hint shown at the very end
        // of the write is still caught.
        QCOMPARE(transfers->writeToController(3).outcome, Outcome::Done);
        watch.stop();

        QVERIFY(windowDisabled);
        QVERIFY(dialogUsable);
        QVERIFY(cancelIsDefault);
        QCOMPARE(textAt260, QStringLiteral("2%"));
        QCOMPARE(barAt260, 2);
        QCOMPARE(hintTitle, QStringLiteral("HINT"));
        QCOMPARE(hintText, QStringLiteral("Write the config successfully!"));
        QVERIFY(!QApplication::activeModalWidget()); // the hint closed itself
        for (auto *d : window->findChildren<DeliverDialog *>())
            QVERIFY(!d->isVisible()); // closed at 100 %
        QVERIFY(window->isEnabled());
    }

    // The progress dialog and the hint caption themselves in the language of
    // the login.
    void dialogTexts_data()
    {
        // Each row builds the dialogs on their own, without a window or a transfer, and compares
        // every visible caption against the language chosen.
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QStringList>("deliver");  // caption, heading, text, percentage, button
        QTest::addColumn<QStringList>("reminder"); // caption, line
        QTest::newRow("en") << false
                            << QStringList{"File transfer progress", "Write progress", "Have already completed", "0%",
                                   "Cancel"}
                            << QStringList{"HINT", "Write the config successfully!"};
        QTest::newRow("zh") << true << QStringList{"文件传送进程", "写入进程", "已经完成", "0%", "取消"}
                            << QStringList{"提示", "写入完成"};
    }
    void dialogTexts()
    {
        QFETCH(bool, chinese);
        QFETCH(QStringList, deliver);
        QFETCH(QStringList, reminder);
        // The language is switched before the dialogs are constructed, so their texts must be
        // picked up at construction.
        if (chinese)
            QVERIFY(setLanguage(Language::Chinese));
        DeliverDialog d;
        // The group box's title is the heading; the test expects exactly one group box to be
        // found.
        auto *heading = d.findChild<QGroupBox *>();
        QVERIFY(heading);
        const QStringList shownByDialog{d.windowTitle(), heading->title(),
            d.findChild<QLabel *>(QStringLiteral("Label2"))->text(),
            d.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
            d.findChild<QPushButton *>(QStringLiteral("CancelButton"))->text()};
        QCOMPARE(shownByDialog, deliver);
        Reminder r;
        QCOMPARE((QStringList{r.windowTitle(), r.findChild<QLabel *>(QStringLiteral("Label110"))->text()}), reminder);
        // The hint's own timer must run at 1000 ms.
        QCOMPARE(r.timer()->interval(), 1000);
    }

    void earlyEndsGiveTheWindowBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("lastWritten");
        QTest::addColumn<int>("lastProgress");
        QTest::addColumn<bool>("portOpen");
        // Cancelling in the dialog at 270 and stopping on a non-number both leave the last
        // progress report at 0. The retry cancel leaves it at percentAfter(279). Only the
        // non-number stop closes the link.
        QTest::newRow("Cancel in the dialog") << "dialog" << 270 << 0 << true;
        QTest::newRow("Cancel in the retry prompt") << "retry" << 279 << percentAfter(279) << true;
        QTest::newRow("text box not a number") << "text" << 300 << 0 << false;
    }
    void earlyEndsGiveTheWindowBack()
    {
        QFETCH(QString, how);
        QFETCH(int, lastWritten);
        QFETCH(int, lastProgress);
        QFETCH(bool, portOpen);
        useWindow();
        if (how == QLatin1String("dialog")) {
            // Clicking Cancel from inside the registerWritten handler for 270 means 270 is the
            // last register the write reports.
            connect(transfers.get(), &ConfigTransfers::registerWritten, this, [this](int reg, int) {
                if (reg == 270)
                    window->findChild<QPushButton *>(QStringLiteral("CancelButton"))->click();
            });
        } else if (how == QLatin1String("retry")) {
            silenceFrom(6, 280);
        } else {
            // A field holding "abc" stops the write at that field; 300 is the last register
            // written before it.
            model->setText(Param::CT_Prinary_Text, QStringLiteral("abc"));
        }
        QList<int> written;
        connect(transfers.get(), &ConfigTransfers::registerWritten, this, [&written](int reg, int) { written << reg; });
        int dialogValue = -1;
        // Records what the dialog itself shows at each progress report. In the non-retry rows it
        // must end at 0, matching the last signal.
        connect(transfers.get(), &ConfigTransfers::writeProgress, this, [&](int) {
            if (auto *d = window->findChild<DeliverDialog *>())
                dialogValue = d->progress();
        });
        // The spy keeps every writeProgress argument, so last() is the final value the write
        // reported.
        QSignalSpy progress(transfers.get(), &ConfigTransfers::writeProgress);

        QVERIFY(transfers->writeToController(3).outcome != Outcome::Done);

        QCOMPARE(written.last(), lastWritten);
        QCOMPARE(progress.last().at(0).toInt(), lastProgress);
        if (how != QLatin1String("retry"))
            QCOMPARE(dialogValue, 0);
        QVERIFY(window->isEnabled());
        for (auto *d : window->findChildren<DeliverDialog *>())
            QVERIFY(!d->isVisible());
        // However the write ended, the transfer must no longer count as in progress.
        QVERIFY(!transfers->inProgress());
        QCOMPARE(link->isOpen(), portOpen);
        if (how == QLatin1String("retry")) {
            // Called through transfers directly, the retry path records exactly one prompt, titled
            // "Write error". Through windows->write, the last test expects two prompts.
            QCOMPARE(prompt->records.size(), 1);
            QCOMPARE(prompt->records.first().title, QStringLiteral("Write error"));
        } else {
            QVERIFY(prompt->records.isEmpty());
        }
    }

    // The windows say why a command ended without success; a refused file
    // leaves the editor and "File loaded" as they were.
    void windowsSayWhy_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("text");
        QTest::newRow("write, silent module")
            << "write" << int(Outcome::NoAnswer) << "The module does not answer. Nothing was written.";
        QTest::newRow("write, module refuses")
            << "write-refused" << int(Outcome::NoAnswer)
            << "The module refused the request: exception 4 (server device failure).\nNothing was written.";
        QTest::newRow("save, folder missing")
            << "save" << int(Outcome::WriteFailed) << "The file a.Tqv could not be written: No such file or directory.";
        QTest::newRow("load, field above 65535")
            << "load" << int(Outcome::ValueOutOfRange)
            << "The file a.Tqv was not loaded: a field holds a number outside 0..65535.";
    }
    // Each command goes through the windows layer and must end with exactly one warning, an
    // unchanged editor and an enabled window.
    void windowsSayWhy()
    {
        QFETCH(QString, command);
        QFETCH(int, outcome);
        QFETCH(QString, text);
        useWindow();
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("a.Tqv"));
        Outcome result = Outcome::Done;
        // A snapshot taken before the command; comparing against it at the end shows that even a
        // refused load changes nothing in the editor.
        const QString before = editorState();
        if (command.startsWith(QLatin1String("write"))) {
            // A silent module and an exception answer both map to Outcome::NoAnswer; only the
            // worded text tells them apart.
            sim->sim().setFault(command == QLatin1String("write") ? ModuleSimulator::Fault::NoAnswer
                                                                  : ModuleSimulator::Fault::ExceptionAnswer);
            result = windows->write(3);
        } else if (command == QLatin1String("save")) {
            // The file chooser itself refuses a missing folder; the save's
            // own failure is what the window must word.
            path = dir.filePath(QStringLiteral("gone/a.Tqv"));
            // The chooser is replaced so that no dialog opens: it returns the path only for a save
            // request and an empty string for an open request.
            windows->setFileChooser([path](QWidget *, bool save) { return save ? path : QString(); });
            result = windows->saveToDisk();
        } else {
            QString file;
            // The saved configuration text is reused as a valid file, so that only the one edited
            // field makes the load fail.
            QVERIFY(model->SaveConfigVal1(file));
            // 10 + 5 * 44 = 230. The five characters at that offset are replaced with 70000, which
            // is above the 65535 that a register can hold.
            file.replace(10 + 5 * 44, 5, QStringLiteral("70000")); // register 300
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // One line is written, ending in CR LF, in Latin-1 like the saved text.
            f.write(file.toLatin1() + "\r\n");
            f.close();
            // Mirror of the save chooser: it returns the path only when asked for a file to open.
            windows->setFileChooser([path](QWidget *, bool save) { return save ? QString() : path; });
            result = windows->loadFromDisk();
        }
        QCOMPARE(int(result), outcome);
        QCOMPARE(prompt->records.size(), 1);
        QCOMPARE(prompt->records.first().icon, Icon::Warning);
        QCOMPARE(prompt->records.first().text, text);
        QCOMPARE(editorState(), before);
        QVERIFY(window->isEnabled());
    }

    // A write that stops part-way says, after the exchange's own question,
    // which registers went out, that the module holds a mix of old and new
    // values, and to write again; the module holds exactly that mix.
    void writeCutPartWayNamesTheRegisters_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("stopAt"); // the register lost, cancelled after, or the text box's
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("module stops answering at 300")
            << false << "retry" << 300 << "Write error"
            << "The module did not confirm register 300.\nRegisters written: 256..299 (44 of 159). Not sent: "
               "302..447.\nThe module now holds a mix of old and new values. Write the configuration again.";
        QTest::newRow("zh: module stops answering at 300")
            << true << "retry" << 300 << "写入错误"
            << "控制器未确认寄存器 300 的写入。\n已写入的寄存器：256..299（159 个中的 44 个）。未发送：302..447。\n"
               "控制器中现为新旧参数混合的配置。请重新写入配置。";
        QTest::newRow("Cancel in the progress window after 270")
            << false << "dialog" << 270 << "Write cancelled"
            << "The write was cancelled.\nRegisters written: 256..270 (15 of 159). Not sent: 271..447.\n"
               "The module now holds a mix of old and new values. Write the configuration again.";
        QTest::newRow("text box not a number at 302")
            << false << "text" << 302 << "Error"
            << "A text box does not hold a number. The write was stopped.\nRegisters written: 256..300 (45 of 159). "
               "Not sent: 302..447.\nThe module now holds a mix of old and new values. Write the configuration "
               "again.";
        QTest::newRow("first register lost")
            << false << "retry" << 256 << "Write error"
            << "The module did not confirm register 256.\nNo register was written. Not sent: 257..447.\nThe module "
               "may have taken that register only. Write the configuration again.";
        QTest::newRow("zh: first register lost")
            << true << "retry" << 256 << "写入错误"
            << "控制器未确认寄存器 256 的写入。\n未写入任何寄存器。未发送：257..447。\n"
               "控制器可能只接收了该寄存器。请重新写入配置。";
    }
    void writeCutPartWayNamesTheRegisters()
    {
        QFETCH(bool, chinese);
        QFETCH(QString, how);
        QFETCH(int, stopAt);
        QFETCH(QString, title);
        QFETCH(QString, text);
        if (chinese)
            QVERIFY(setLanguage(Language::Chinese));
        useWindow();
        // Old values in the module, unlike those the write sends, at a
        // register early in the list and one at its end.
        qint64 sent262 = 0, sent446 = 0;
        // The values the write will send for 262 and 446 are preloaded plus one, so the module can
        // be seen holding old or new values. As quint16, 65535 + 1 wraps to 0, which still
        // differs.
        QVERIFY(model->encodeRegister(262, sent262) && model->encodeRegister(446, sent446));
        const auto early = quint16(sent262 + 1), late = quint16(sent446 + 1);
        sim->sim().setHoldingRegister(262, early);
        sim->sim().setHoldingRegister(446, late);
        if (how == QLatin1String("dialog")) {
            // Cancel is clicked from the handler for register stopAt, so stopAt is the last
            // register the message lists as written.
            connect(transfers.get(), &ConfigTransfers::registerWritten, this, [this, stopAt](int reg, int) {
                if (reg == stopAt)
                    window->findChild<QPushButton *>(QStringLiteral("CancelButton"))->click();
            });
        } else if (how == QLatin1String("retry")) {
            // The simulator goes silent from register stopAt on, so the exchange asks to retry,
            // and the test's prompt answers Cancel.
            silenceFrom(6, stopAt);
        } else {
            model->setText(Param::CT_Prinary_Text, QStringLiteral("abc"));
        }
        // A stop on a non-number ends as NotANumber; both a dialog Cancel and a Cancel at the
        // retry question end as Cancelled.
        QCOMPARE(windows->write(3), how == QLatin1String("text") ? Outcome::NotANumber : Outcome::Cancelled);

        // The retry question of a lost answer comes first, as it always did.
        const int first = how == QLatin1String("retry") ? 1 : 0;
        // In the retry rows, the RetryCancel question is recorded first, followed by the one
        // summary warning; the other rows record only the summary.
        QCOMPARE(prompt->records.size(), first + 1);
        if (first)
            QCOMPARE(prompt->records.first().buttons, UserPrompt::Buttons::RetryCancel);
        const auto &msg = prompt->records.at(first);
        QCOMPARE(msg.icon, Icon::Warning);
        QCOMPARE(msg.buttons, UserPrompt::Buttons::Ok);
        QCOMPARE(msg.title, title);
        // The counts in the texts follow the register list. 256..299 is 44 registers and 256..270
        // is 15. Stopping at 302 gives 256..300, which is 45, so 301 is not in the list of 159.
        QCOMPARE(msg.text, text);
        // The module holds the mix the message names.
        QCOMPARE(sim->sim().holdingRegister(262), stopAt > 262 ? quint16(sent262) : early);
        // No row reaches 446, so it always keeps its old value; that is the mix the message warns
        // of.
        QCOMPARE(sim->sim().holdingRegister(446), late);
        QVERIFY(window->isEnabled());
    }
};

QTEST_MAIN(TestTransferWindows)
#include "tst_transferwindows.moc"
