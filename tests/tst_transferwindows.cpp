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

class TestTransferWindows : public rdx::test::TransferTestCase {
    Q_OBJECT

private slots:
    void init() { setUpTransfers(); }
    void cleanup() { tearDownTransfers(); }

    void silentModuleAtProbe()
    {
        useWindow();
        sim->sim().setFault(ModuleSimulator::Fault::NoAnswer);
        QVERIFY(transfers->writeToController(3) != Outcome::Done);
        QVERIFY(prompt->records.isEmpty());
        QVERIFY(sim->writes().isEmpty());
        QVERIFY(window->findChildren<DeliverDialog *>().isEmpty()); // never created
        QVERIFY(window->isEnabled());
    }

    void dialogAndHintOfASuccessfulWrite()
    {
        useWindow();
        bool windowDisabled = false, dialogUsable = false, cancelIsDefault = false;
        QString textAt260;
        int barAt260 = -1;
        connect(transfers.get(), &ConfigTransfers::registerWritten, this, [&](int reg, int) {
            auto *dialog = window->findChild<DeliverDialog *>();
            if (!dialog)
                return;
            if (reg == 256) {
                windowDisabled = !window->isEnabled();
                dialogUsable = dialog->isVisible() && dialog->isEnabled() && !dialog->isModal();
                cancelIsDefault = dialog->findChild<QPushButton *>(QStringLiteral("CancelButton"))->isDefault();
            }
        });
        connect(transfers.get(), &ConfigTransfers::writeProgress, this, [&](int percent) {
            auto *dialog = window->findChild<DeliverDialog *>();
            if (dialog && percent == 2 && textAt260.isEmpty()) {
                textAt260 = dialog->findChild<QLabel *>(QStringLiteral("Label1"))->text();
                barAt260 = dialog->findChild<QProgressBar *>(QStringLiteral("Deliver_ProgressBar"))->value();
            }
        });
        // Watch for the hint while it is up.
        QString hintTitle, hintText;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal->objectName() == QLatin1String("Reminder")) {
                hintTitle = modal->windowTitle();
                hintText = modal->findChild<QLabel *>(QStringLiteral("Label110"))->text();
            }
        });
        watch.start(20);

        QCOMPARE(transfers->writeToController(3), Outcome::Done);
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
        if (chinese)
            QVERIFY(setLanguage(Language::Chinese));
        DeliverDialog d;
        auto *heading = d.findChild<QGroupBox *>();
        QVERIFY(heading);
        const QStringList shownByDialog{d.windowTitle(), heading->title(),
            d.findChild<QLabel *>(QStringLiteral("Label2"))->text(),
            d.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
            d.findChild<QPushButton *>(QStringLiteral("CancelButton"))->text()};
        QCOMPARE(shownByDialog, deliver);
        Reminder r;
        QCOMPARE((QStringList{r.windowTitle(), r.findChild<QLabel *>(QStringLiteral("Label110"))->text()}), reminder);
        QCOMPARE(r.timer()->interval(), 1000);
    }

    void earlyEndsGiveTheWindowBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("lastWritten");
        QTest::addColumn<int>("lastProgress");
        QTest::addColumn<bool>("portOpen");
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
            connect(transfers.get(), &ConfigTransfers::registerWritten, this, [this](int reg, int) {
                if (reg == 270)
                    window->findChild<QPushButton *>(QStringLiteral("CancelButton"))->click();
            });
        } else if (how == QLatin1String("retry")) {
            silenceFrom(6, 280);
        } else {
            model->setText(Param::CT_Prinary_Text, QStringLiteral("abc"));
        }
        QList<int> written;
        connect(transfers.get(), &ConfigTransfers::registerWritten, this, [&written](int reg, int) { written << reg; });
        int dialogValue = -1;
        connect(transfers.get(), &ConfigTransfers::writeProgress, this, [&](int) {
            if (auto *d = window->findChild<DeliverDialog *>())
                dialogValue = d->progress();
        });
        QSignalSpy progress(transfers.get(), &ConfigTransfers::writeProgress);

        QVERIFY(transfers->writeToController(3) != Outcome::Done);

        QCOMPARE(written.last(), lastWritten);
        QCOMPARE(progress.last().at(0).toInt(), lastProgress);
        if (how != QLatin1String("retry"))
            QCOMPARE(dialogValue, 0);
        QVERIFY(window->isEnabled());
        for (auto *d : window->findChildren<DeliverDialog *>())
            QVERIFY(!d->isVisible());
        QVERIFY(!transfers->inProgress());
        QCOMPARE(link->isOpen(), portOpen);
        if (how == QLatin1String("retry")) {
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
    void windowsSayWhy()
    {
        QFETCH(QString, command);
        QFETCH(int, outcome);
        QFETCH(QString, text);
        useWindow();
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("a.Tqv"));
        Outcome result = Outcome::Done;
        const QString before = editorState();
        if (command.startsWith(QLatin1String("write"))) {
            sim->sim().setFault(command == QLatin1String("write") ? ModuleSimulator::Fault::NoAnswer
                                                                  : ModuleSimulator::Fault::ExceptionAnswer);
            result = windows->write(3);
        } else if (command == QLatin1String("save")) {
            // The file chooser itself refuses a missing folder; the save's
            // own failure is what the window must word.
            path = dir.filePath(QStringLiteral("gone/a.Tqv"));
            windows->setFileChooser([path](QWidget *, bool save) { return save ? path : QString(); });
            result = windows->saveToDisk();
        } else {
            QString file;
            QVERIFY(model->SaveConfigVal1(file));
            file.replace(10 + 5 * 44, 5, QStringLiteral("70000")); // register 300
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file.toLatin1() + "\r\n");
            f.close();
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
};

QTEST_MAIN(TestTransferWindows)
#include "tst_transferwindows.moc"
