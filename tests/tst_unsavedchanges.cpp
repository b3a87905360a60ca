// Edits the editor holds and nobody has written or saved: the mark beside
// "File loaded", and the question that "Read from controller", "Load from
// disk" and the exit ask before such edits would be lost (Save / Discard /
// Cancel). Values that code assigns while it decodes a read, a file or the
// defaults are not edits. The whole main window runs offscreen against the
// module simulator; a ScriptedPrompt answers and the file chooser is
// scripted.
#include "config/configmodel.h"
#include "config/ui/transferwindows.h"
#include "monitor/pollcycle.h"
#include "shell/core/language.h"
#include "shell/frmmain.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace rdx;
using Answer = UserPrompt::Answer;
using Buttons = UserPrompt::Buttons;

namespace {

const QString kBar = QStringLiteral("Gens_OV_HScroll");

int questionsAsked(const test::ScriptedPrompt &prompt)
{
    int n = 0;
    for (const test::PromptRecord &r : prompt.records)
        n += r.buttons == Buttons::SaveDiscardCancel;
    return n;
}

} // namespace

class TestUnsavedChanges : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<test::SimFixture> sim;
    std::unique_ptr<test::ScriptedPrompt> prompt;
    std::unique_ptr<FrmMain> w;
    QStringList chosen; // paths the scripted file chooser hands out, in order

    QLabel *marker() const { return w->findChild<QLabel *>(QStringLiteral("FileModified_Label")); }
    QScrollBar *bar() const { return w->findChild<QScrollBar *>(kBar); }
    void click(const char *command) { w->findChild<QPushButton *>(QLatin1String(command))->click(); }

    // A user's edit: the bar moved by a page, as a click beside the thumb does.
    void edit()
    {
        w->SSTab1()->setCurrentIndex(FrmMain::EditConfig);
        bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
        w->SSTab1()->setCurrentIndex(FrmMain::ConfigManager);
    }

    void saveAFile(const QString &path)
    {
        chosen = {path};
        click("Save_Command");
    }

private slots:
    void initTestCase() { test::useTemporarySettings(); }

    void init()
    {
        setLanguage(Language::English);
        dir = std::make_unique<QTemporaryDir>();
        sim = std::make_unique<test::SimFixture>();
        QVERIFY2(sim->start(), qPrintable(sim->error()));
        prompt = std::make_unique<test::ScriptedPrompt>();
        w = std::make_unique<FrmMain>(FrmMain::Options{PortMap({sim->devicePath()}), dir->path(), 3, prompt.get()});
        w->load();
        w->transferWindows().setFileChooser(
            [this](QWidget *, bool) { return chosen.isEmpty() ? QString() : chosen.takeFirst(); });
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    void cleanup()
    {
        w.reset();
        prompt.reset();
        sim.reset();
        dir.reset();
    }

    void markFollowsEdits_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title"); // of the question
        QTest::newRow("English") << false << "(modified)"
                                 << "Unsaved changes";
        QTest::newRow("Chinese") << true << "（已修改）"
                                 << "未保存的修改";
    }

    void markFollowsEdits()
    {
        QFETCH(bool, chinese);
        QFETCH(QString, text);
        QFETCH(QString, title);
        if (chinese) {
            QVERIFY(setLanguage(Language::Chinese));
            cleanup();
            // A window made in Chinese from the start.
            dir = std::make_unique<QTemporaryDir>();
            sim = std::make_unique<test::SimFixture>();
            QVERIFY(sim->start());
            prompt = std::make_unique<test::ScriptedPrompt>();
            w = std::make_unique<FrmMain>(FrmMain::Options{PortMap({sim->devicePath()}), dir->path(), 3, prompt.get()});
            w->load();
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        }
        // The loading sequence (lists, defaults, curves) is no edit, nor is
        // the connection test that reserves the mains list entries.
        QVERIFY(!w->model().isModified());
        QVERIFY(!marker()->isVisible());
        w->SSTab1()->setCurrentIndex(FrmMain::RemoteSupervision);
        QTRY_VERIFY_WITH_TIMEOUT(!w->poll().linkLost(), 5000);
        w->SSTab1()->setCurrentIndex(FrmMain::ConfigManager);
        QVERIFY(!marker()->isVisible());

        edit();
        QVERIFY(marker()->isVisible());
        QCOMPARE(marker()->text(), text);
        QVERIFY(prompt->records.isEmpty());
        click("Read_Command"); // the script's end answers Cancel
        QCOMPARE(prompt->records.size(), 1);
        QCOMPARE(prompt->records.first().title, title);
        QVERIFY(marker()->isVisible());
    }

    // A curve editor's OK changes row 1 of a curve table: an edit too.
    void curveEditsCount()
    {
        w->model().announceCurvesEdited();
        QVERIFY(marker()->isVisible());
    }

    void replacingAsks_data()
    {
        QTest::addColumn<QString>("command"); // Read_Command or Load_Command
        QTest::addColumn<int>("answer");
        for (const char *command : {"Read_Command", "Load_Command"}) {
            QTest::addRow("%s, Cancel keeps the edit", command) << command << int(Answer::Cancel);
            QTest::addRow("%s, Discard", command) << command << int(Answer::Discard);
            QTest::addRow("%s, Save first", command) << command << int(Answer::Save);
        }
    }

    void replacingAsks()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        // A file with the factory value to load.
        const QString source = dir->filePath("factory.Tqv");
        saveAFile(source);
        QVERIFY(QFile::exists(source));
        const int factory = w->model().value(Param::Gens_OV_HScroll);

        edit();
        const int edited = w->model().value(Param::Gens_OV_HScroll);
        QVERIFY(edited != factory);
        const QString saved = dir->filePath("edited.Tqv");
        chosen = {saved, source};
        if (answer != int(Answer::Save))
            chosen.removeFirst();
        const int requestsBefore = int(sim->requests.size());
        prompt->records.clear();
        prompt->script({Answer(answer)});
        click(command.toLatin1().constData());

        QCOMPARE(questionsAsked(*prompt), 1);
        const test::PromptRecord &q = prompt->records.first();
        QCOMPARE(q.title, QString("Unsaved changes"));
        QVERIFY(q.text.contains("neither written to the module nor saved to a file"));
        if (answer == int(Answer::Cancel)) {
            QCOMPARE(w->model().value(Param::Gens_OV_HScroll), edited);
            QVERIFY(marker()->isVisible());
            QCOMPARE(int(sim->requests.size()), requestsBefore); // nothing read
            QCOMPARE(chosen.size(), 1);                          // no file asked for
            return;
        }
        QCOMPARE(w->model().value(Param::Gens_OV_HScroll), factory);
        QVERIFY(!marker()->isVisible());
        QCOMPARE(QFile::exists(saved), answer == int(Answer::Save));
        if (answer == int(Answer::Save)) {
            // The edit is in the file it was saved to: load it back.
            prompt->records.clear();
            chosen = {saved};
            click("Load_Command");
            QCOMPARE(questionsAsked(*prompt), 0);
            QCOMPARE(w->model().value(Param::Gens_OV_HScroll), edited);
        }
    }

    // A save that does not happen (the file chooser cancelled) keeps the
    // edits and the editor: the read does not run.
    void saveNotDoneKeepsEverything()
    {
        edit();
        const int edited = w->model().value(Param::Gens_OV_HScroll);
        chosen.clear();
        prompt->script({Answer::Save});
        const int requestsBefore = int(sim->requests.size());
        click("Read_Command");
        QCOMPARE(questionsAsked(*prompt), 1);
        QCOMPARE(int(sim->requests.size()), requestsBefore);
        QCOMPARE(w->model().value(Param::Gens_OV_HScroll), edited);
        QVERIFY(marker()->isVisible());
    }

    void writtenOrSavedAsksNoMore_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("saved to a file") << "save";
        QTest::newRow("written to the module") << "write";
    }

    void writtenOrSavedAsksNoMore()
    {
        QFETCH(QString, how);
        edit();
        if (how == "save") {
            saveAFile(dir->filePath("kept.Tqv"));
        } else {
            // The completion hint of a write waits for its own click.
            QTimer closer;
            connect(&closer, &QTimer::timeout, this, [] {
                if (QWidget *modal = QApplication::activeModalWidget())
                    modal->close();
            });
            closer.start(50);
            click("Write_Command");
        }
        QVERIFY(!marker()->isVisible());
        prompt->records.clear();
        click("Read_Command");
        QCOMPARE(questionsAsked(*prompt), 0);
        QCOMPARE(prompt->records.size(), 1); // the read's own "Complete"
        QCOMPARE(prompt->records.first().text, QString("Read the config successfully!"));
    }

    void exitCancelKeepsTheEdit()
    {
        edit();
        const int edited = w->model().value(Param::Gens_OV_HScroll);
        QSignalSpy confirmed(w.get(), &FrmMain::exitConfirmed);
        prompt->script({Answer::Ok, Answer::Cancel});
        w->close();
        // The exit's own confirmation first, unchanged, then the question.
        QCOMPARE(prompt->records.size(), 2);
        QCOMPARE(prompt->records.at(0).buttons, Buttons::OkCancel);
        QCOMPARE(prompt->records.at(0).text, QString("Do you make sure to exit?"));
        QCOMPARE(prompt->records.at(1).buttons, Buttons::SaveDiscardCancel);
        QVERIFY(w->isVisible());
        QCOMPARE(confirmed.count(), 0);
        QCOMPARE(w->model().value(Param::Gens_OV_HScroll), edited);
        QVERIFY(marker()->isVisible());
    }

    // Last: the confirmed exit ends the event loop.
    void exitAfterSaveAsksOnlyTheConfirmation()
    {
        edit();
        saveAFile(dir->filePath("before-exit.Tqv"));
        prompt->records.clear();
        prompt->script({Answer::Ok});
        QSignalSpy confirmed(w.get(), &FrmMain::exitConfirmed);
        QTimer::singleShot(0, w.get(), [this] { w->close(); });
        QTimer hang;
        hang.setSingleShot(true);
        connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        hang.start(60000);
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(prompt->records.size(), 1);
        QCOMPARE(prompt->records.first().buttons, Buttons::OkCancel);
    }
};

QTEST_MAIN(TestUnsavedChanges)
#include "tst_unsavedchanges.moc"
