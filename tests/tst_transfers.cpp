// Configuration transfers against the module simulator on a pseudo-terminal:
// read (the address the module reports, failures and retries, messages in
// both languages), write (register list, order, progress, the final wait,
// cancel, curves, one transfer at a time), save and load. Messages are
// answered by a ScriptedPrompt; nothing waits on a click. The progress
// dialog, the hint and the windows' wording are tested in
// tst_transferwindows.
#include "config/configmodel.h"
#include "config/transfers.h"
#include "curves/sendercurvetable.h"
#include "link/controllerlink.h"
#include "shell/core/language.h"
#include "support/anyaddressmodule.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"
#include "support/ui/transfertestcase.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace rdx;
using rdx::test::AnyAddressModule;
using rdx::test::percentAfter;
using Answer = UserPrompt::Answer;
using Icon = UserPrompt::Icon;
using Buttons = UserPrompt::Buttons;

Q_DECLARE_METATYPE(QList<rdx::UserPrompt::Answer>)

class TestTransfers : public rdx::test::TransferTestCase {
    Q_OBJECT

private slots:
    void init() { setUpTransfers(); }
    void cleanup() { tearDownTransfers(); }

    // ------------------------------------------------------------ read ----

    void readShowsModuleConfiguration()
    {
        ModuleSimulator &m = sim->sim();
        m.setHoldingRegister(279, 300);  // Gens_OV_HScroll
        m.setHoldingRegister(337, 3);    // Edit_TemIn_Combo
        m.setHoldingRegister(330, 4);    // frequency and oil pressure
        m.setHoldingRegister(356, 2);    // auxiliary kind: pressure ...
        m.setHoldingRegister(358, 250);  // ... and its threshold, decoded after the kind
        m.setHoldingRegister(432, 123);  // auxiliary curve (fuel sender in use)
        m.setHoldingRegister(264, 7);    // StartNum_Text
        m.setHoldingRegister(340, 4321); // a calibration coefficient: no control

        QCOMPARE(transfers->readFromController(), Outcome::Done);

        QCOMPARE(model->value(Param::Gens_OV_HScroll), 300);
        QCOMPARE(model->labelText(QStringLiteral("Gens_OV_Label")), QStringLiteral("300V"));
        QCOMPARE(model->value(Param::Edit_TemIn_Combo), 3);
        QCOMPARE(model->value(Param::hide_Check_0), 1);
        QCOMPARE(model->value(Param::hide_Check_1), 0);
        QCOMPARE(model->value(Param::hide_Check_2), 1);
        QCOMPARE(model->value(Param::Edit_Aux1_Combo_0), 2);
        QCOMPARE(model->value(Param::Aux_Sensor_1_HScroll_0), 250);
        QCOMPARE(model->curves().AuxCurve.ohms(0, 1), QStringLiteral("12"));
        QCOMPARE(model->text(Param::StartNum_Text), QStringLiteral("7"));
        QCOMPARE(model->labelText(QStringLiteral("FileLoad_Label")), QStringLiteral("Module current config"));

        QCOMPARE(prompt->records.size(), 1);
        const auto &msg = prompt->records.first();
        QCOMPARE(msg.icon, Icon::None);
        QCOMPARE(msg.buttons, Buttons::Ok);
        QCOMPARE(msg.title, QStringLiteral("Complete"));
        QCOMPARE(msg.text, QStringLiteral("Read the config successfully!"));

        // Two reads at the module address, then the port is closed.
        QCOMPARE(sim->requests.size(), 2);
        QCOMPARE(sim->requests.at(0).frame.left(6), QByteArray::fromHex("010301000064"));
        QCOMPARE(sim->requests.at(1).frame.left(6), QByteArray::fromHex("01030164005C"));
        QVERIFY(!link->isOpen());
    }

    void readTakesTheAddressTheModuleReports()
    {
        AnyAddressModule module;
        QVERIFY(module.start());
        const QVector<quint16> config = ModuleSimulator::initialConfiguration();
        for (int k = 0; k < config.size(); ++k)
            module.regs[256 + k] = config.at(k);
        module.regs[327] = 23;
        link->closePort();
        link->setPortMap(PortMap(QStringList{module.devicePath()}));
        link->setSelectedEntry(link->portMap().entryName(1));
        QCOMPARE(model->moduleAddress(), 1);

        QCOMPARE(transfers->readFromController(), Outcome::Done);
        QCOMPARE(module.slaves, (QList<int>{1, 1}));
        QCOMPARE(model->moduleAddress(), 23);
        QCOMPARE(model->value(Param::Soft_Addr_HScroll_1), 23);
        // The next exchange, the write's probe, goes to the new address; how
        // the write ends does not matter here.
        static_cast<void>(transfers->writeToController(3));
        QVERIFY(module.slaves.size() >= 3);
        QCOMPARE(module.slaves.at(2), 23);
    }

    void readFailure_data()
    {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("expectOk");
        QTest::addColumn<QList<int>>("reads"); // first registers of the reads sent
        QTest::newRow("read 2 unanswered, Cancel") << QList<Answer>{Answer::Cancel} << false << QList<int>{256, 356};
        QTest::newRow("Retry repeats both reads")
            << QList<Answer>{Answer::Retry} << true << QList<int>{256, 356, 256, 356};
    }
    void readFailure()
    {
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, expectOk);
        QFETCH(QList<int>, reads);
        // The module answers the first read and not the second (once).
        bool silenced = false;
        connect(&sim->sim(), &ModuleSimulator::requestReceived, this,
            [this, &silenced](const QByteArray &, int, int f, int a, int) {
                if (f == 3 && a == 356 && !silenced) {
                    silenced = true;
                    sim->sim().setFault(ModuleSimulator::Fault::NoAnswer, 1);
                }
            });
        sim->sim().setHoldingRegister(279, 300);
        const QString before = editorState();
        prompt->script(answers);

        QCOMPARE(transfers->readFromController() == Outcome::Done, expectOk);

        const auto &fail = prompt->records.first();
        QCOMPARE(fail.icon, Icon::Warning);
        QCOMPARE(fail.buttons, Buttons::RetryCancel);
        QCOMPARE(fail.title, QStringLiteral("Read the config error"));
        QCOMPARE(fail.text, QStringLiteral("Communication failure!"));
        QList<int> sent;
        for (const auto &r : std::as_const(sim->requests))
            sent << r.address;
        QCOMPARE(sent, reads);
        if (expectOk) {
            QCOMPARE(prompt->records.size(), 2);
            QCOMPARE(model->value(Param::Gens_OV_HScroll), 300);
        } else {
            QCOMPARE(prompt->records.size(), 1);
            QCOMPARE(editorState(), before); // no control changed
        }
        QVERIFY(!link->isOpen());
    }

    void messages_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const int none = int(Icon::None), warn = int(Icon::Warning);
        const int ok = int(Buttons::Ok), rc = int(Buttons::RetryCancel);
        QTest::newRow("read ok en") << false << "read" << none << ok << "Complete"
                                    << "Read the config successfully!";
        QTest::newRow("read ok zh") << true << "read" << none << ok << "完成"
                                    << QStringLiteral("     读配置完成！     \r\n");
        QTest::newRow("read silent en") << false << "read-silent" << warn << rc << "Read the config error"
                                        << "Communication failure!";
        QTest::newRow("read silent zh") << true << "read-silent" << warn << rc << "读配置错误"
                                        << QStringLiteral("    通讯失败！             \r\n");
        QTest::newRow("read, no port") << false << "read-noport" << warn << rc << "Read the config error"
                                       << "Communication failure!";
        QTest::newRow("read refused en")
            << false << "read-refused" << warn << rc << "Read the config error"
            << "Communication failure!\nThe module refused the request: exception 4 (server device failure).";
        QTest::newRow("read refused zh")
            << true << "read-refused" << warn << rc << "读配置错误"
            << QStringLiteral("    通讯失败！             \r\n\n模块拒绝了请求：异常 4（从站设备故障）。");
        QTest::newRow("write, no port en") << false << "write-noport" << warn << ok << "Error"
                                           << "The COM can't open!";
        QTest::newRow("write, no port zh")
            << true << "write-noport" << warn << ok << "错误" << QStringLiteral("COM口打开错误！       ");
    }
    void messages()
    {
        QFETCH(bool, chinese);
        QFETCH(QString, operation);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(QString, title);
        QFETCH(QString, text);
        if (chinese)
            QVERIFY(setLanguage(Language::Chinese));
        if (operation.endsWith(QLatin1String("noport"))) {
            link->closePort();
            link->setPortMap(PortMap(QStringList{QStringLiteral("/nonexistent/ttyRDX")}));
            link->setSelectedEntry(link->portMap().entryName(1));
        }
        if (operation == QLatin1String("read-silent"))
            sim->sim().setFault(ModuleSimulator::Fault::NoAnswer);
        if (operation == QLatin1String("read-refused"))
            sim->sim().setFault(ModuleSimulator::Fault::ExceptionAnswer);
        if (operation.startsWith(QLatin1String("read")))
            QCOMPARE(transfers->readFromController() == Outcome::Done, operation == QLatin1String("read"));
        else
            QVERIFY(transfers->writeToController(3).outcome != Outcome::Done);
        QCOMPARE(prompt->records.size(), 1);
        const auto &msg = prompt->records.first();
        QCOMPARE(int(msg.icon), icon);
        QCOMPARE(int(msg.buttons), buttons);
        QCOMPARE(msg.title, title);
        QCOMPARE(msg.text, text);
        if (operation == QLatin1String("read"))
            QCOMPARE(model->labelText(QStringLiteral("FileLoad_Label")),
                chinese ? QStringLiteral("模块当前配置") : QStringLiteral("Module current config"));
        if (operation == QLatin1String("write-noport"))
            QVERIFY(sim->requests.isEmpty());
    }

    // ----------------------------------------------------------- write ----

    void writeSendsRegisterList_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("with355");
        QTest::newRow("engineer") << 3 << 159 << false;
        QTest::newRow("technician") << 2 << 159 << false;
        QTest::newRow("superuser 4") << 4 << 160 << true;
        QTest::newRow("superuser 5") << 5 << 160 << true;
    }
    void writeSendsRegisterList()
    {
        QFETCH(int, level);
        QFETCH(int, count);
        QFETCH(bool, with355);
        QList<ConfigModel::RegisterValue> expected;
        QVERIFY(model->writerList(level, expected));
        QSignalSpy progress(transfers.get(), &ConfigTransfers::writeProgress);
        sim->sim().setHoldingRegister(355, 11);

        QCOMPARE(transfers->writeToController(level).outcome, Outcome::Done);

        // The probe read of register 50 at the module address comes first.
        QVERIFY(!sim->requests.isEmpty());
        QCOMPARE(sim->requests.first().frame.left(6), QByteArray::fromHex("010300320001"));
        const auto writes = sim->writes();
        QCOMPARE(writes.size(), count);
        QCOMPARE(writes.size(), expected.size());
        int previous = 255;
        for (int i = 0; i < writes.size(); ++i) {
            const auto &w = writes.at(i);
            QCOMPARE(w.slave, 0);
            QVERIFY2(w.address > previous, "registers go out in ascending order");
            previous = w.address;
            QCOMPARE(w.address, expected.at(i).reg);
            QCOMPARE(qint64(w.value), expected.at(i).value);
            QCOMPARE(qint64(sim->sim().holdingRegister(w.address)), expected.at(i).value);
            QCOMPARE(progress.at(i).at(0).toInt(), percentAfter(w.address));
        }
        const bool sent355
            = std::any_of(writes.cbegin(), writes.cend(), [](const auto &w) { return w.address == 355; });
        QCOMPARE(sent355, with355);
        QCOMPARE(sim->sim().holdingRegister(355), quint16(with355 ? 0 : 11));

        // The progress follows the register number; 100 comes last.
        QCOMPARE(progress.size(), count + 1);
        QCOMPARE(progress.last().at(0).toInt(), 100);
        QList<int> firstFive;
        for (int i = 0; i < 5; ++i)
            firstFive << progress.at(i).at(0).toInt();
        QCOMPARE(firstFive, (QList<int>{0, 0, 1, 1, 2}));
        auto after = [&](int reg) {
            for (int i = 0; i < writes.size(); ++i)
                if (writes.at(i).address == reg)
                    return progress.at(i).at(0).toInt();
            return -1;
        };
        QCOMPARE(after(339), 43);
        QCOMPARE(after(355), with355 ? 51 : -1);
        QCOMPARE(after(356), 52);
        QCOMPARE(after(372), 60);
        QCOMPARE(after(384), 66);
        QCOMPARE(after(447), 99);
        QVERIFY(prompt->records.isEmpty()); // no message on the way (the hint is a window)
    }

    // The one-second wait after the last register is kept to the
    // millisecond: a coarse timer ended it anywhere from 951 to 1058 ms.
    void finalWaitIsPrecise()
    {
        int type = -1, interval = -1;
        connect(transfers.get(), &ConfigTransfers::writeProgress, this, [&](int percent) {
            if (percent != 99)
                return;
            QTimer::singleShot(0, this, [&] {
                if (auto *t = transfers->findChild<QTimer *>(QStringLiteral("WriteEnd_Timer"))) {
                    type = t->isActive() ? int(t->timerType()) : -2;
                    interval = t->interval();
                }
            });
        });
        QCOMPARE(transfers->writeToController(3).outcome, Outcome::Done);
        QCOMPARE(type, int(Qt::PreciseTimer));
        QCOMPARE(interval, 1000);
    }

    void cancelFromSignalEndsAfterThatRegister()
    {
        sim->sim().setHoldingRegister(302, 777);
        connect(transfers.get(), &ConfigTransfers::registerWritten, this, [this](int reg, int) {
            if (reg == 300)
                transfers->cancelWrite();
        });
        QSignalSpy progress(transfers.get(), &ConfigTransfers::writeProgress);
        QVERIFY(transfers->writeToController(3).outcome != Outcome::Done);
        QCOMPARE(sim->writes().last().address, 300);
        QCOMPARE(sim->sim().holdingRegister(302), quint16(777)); // later registers keep their old values
        // Register 300's progress is set, then put back to 0 by the cancel.
        QCOMPARE(progress.at(progress.size() - 2).at(0).toInt(), percentAfter(300));
        QCOMPARE(progress.last().at(0).toInt(), 0);
        QVERIFY(!transfers->inProgress());
        QVERIFY(link->isOpen()); // a cancelled write leaves the port open
    }

    void editedAuxCurveReachesItsRegisters()
    {
        SenderCurveTable &aux = model->curves().AuxCurve;
        for (int p = 0; p < SenderCurveTable::Points; ++p) {
            aux.setOhms(p, 1, QString::number(10 + p * 5.55));
            aux.setValue(p, 1, QString::number(p * 11));
        }
        const SenderCurveTable fuel = model->curves().FuelCurve;
        QCOMPARE(transfers->writeToController(3).outcome, Outcome::Done);
        for (int p = 0; p < SenderCurveTable::Points; ++p) {
            QCOMPARE(qint64(sim->sim().holdingRegister(432 + p)), ohmsToRegister(aux.ohms(p, 1)));
            QCOMPARE(qint64(sim->sim().holdingRegister(440 + p)), qint64(p * 11));
            QCOMPARE(qint64(sim->sim().holdingRegister(416 + p)), ohmsToRegister(fuel.ohms(p, 1)));
            QCOMPARE(qint64(sim->sim().holdingRegister(424 + p)), valueToRegister(fuel.value(p, 1)));
        }
        QCOMPARE(sim->sim().holdingRegister(433), quint16(156)); // 15.55 ohms -> 155.5 -> 156 (half to even)
    }

    void secondTransferRefusedWhileOneRuns()
    {
        QSignalSpy running(transfers.get(), &ConfigTransfers::inProgressChanged);
        bool inProgress = false, readRefused = false, writeRefused = false, fileRefused = false;
        connect(transfers.get(), &ConfigTransfers::registerWritten, this, [&](int reg, int) {
            if (reg != 256)
                return;
            inProgress = transfers->inProgress();
            readRefused = transfers->readFromController() != Outcome::Done;
            writeRefused = transfers->writeToController(3).outcome != Outcome::Done;
            fileRefused = transfers->loadFromFile(QStringLiteral("/nonexistent.Tqv")) != Outcome::Done;
        });
        QCOMPARE(transfers->writeToController(3).outcome, Outcome::Done);
        QVERIFY(inProgress);
        QVERIFY(readRefused);
        QVERIFY(writeRefused);
        QVERIFY(fileRefused);
        int reads = 0;
        for (const auto &r : std::as_const(sim->requests))
            reads += r.function == 3;
        QCOMPARE(reads, 1); // the probe only
        QCOMPARE(sim->writes().size(), 159);
        QCOMPARE(running.size(), 2);
        QCOMPARE(running.at(0).at(0).toBool(), true);
        QCOMPARE(running.at(1).at(0).toBool(), false);
    }

    // ----------------------------------------------------------- files ----

    void files_data()
    {
        QTest::addColumn<QByteArray>("content"); // "-" = no such file
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("message");
        QTest::addColumn<bool>("labelSet");
        QTest::newRow("saved by the tool") << QByteArray() << true << false << true;
        QTest::newRow("wrong signature") << QByteArray("RDX46000" + QByteArray(962, '0') + "\r\n") << false << true
                                         << false;
        QTest::newRow("missing file") << QByteArray("-") << false << false << false;
    }
    void files()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, ok);
        QFETCH(bool, message);
        QFETCH(bool, labelSet);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gen set 7.Tqv"));
        if (content.isEmpty()) {
            QCOMPARE(transfers->saveToFile(path).outcome, Outcome::Done);
            QCOMPARE(model->labelText(QStringLiteral("FileLoad_Label")), QStringLiteral("gen set 7.Tqv"));
            QVERIFY(model->setValue(Param::Gens_OV_HScroll, 401)); // to be replaced by the load
            model->setLabelText(QStringLiteral("FileLoad_Label"), QStringLiteral("Default"));
        } else if (content != "-") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QString before = editorState();
        QCOMPARE(transfers->loadFromFile(path) == Outcome::Done, ok);
        QCOMPARE(prompt->records.size(), message ? 1 : 0);
        if (message) {
            QCOMPARE(prompt->records.first().icon, Icon::Information);
            QCOMPARE(prompt->records.first().buttons, Buttons::Ok);
            QCOMPARE(prompt->records.first().title, QStringLiteral("Error"));
            QCOMPARE(prompt->records.first().text, QStringLiteral("Load in the mistake doCument!      "));
        }
        QCOMPARE(model->labelText(QStringLiteral("FileLoad_Label")),
            labelSet ? QStringLiteral("gen set 7.Tqv") : QStringLiteral("Default"));
        if (ok)
            QCOMPARE(model->value(Param::Gens_OV_HScroll), 264);
        else
            QCOMPARE(editorState(), before);
    }

    void saveFailureKeepsLabel()
    {
        QVERIFY(transfers->saveToFile(QStringLiteral("/nonexistent/dir/a.Tqv")).outcome != Outcome::Done);
        QCOMPARE(model->labelText(QStringLiteral("FileLoad_Label")), QStringLiteral("Default"));
    }
};

QTEST_MAIN(TestTransfers)
#include "tst_transfers.moc"
