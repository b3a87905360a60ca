// The two transactions against the simulator on a real pseudo-terminal.
#include "link/controllerlink.h"
#include "link/frames.h"
#include "link/nanotimer.h"
#include "shell/core/language.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace rdx;
using namespace rdx::test;
using Fault = ModuleSimulator::Fault;

Q_DECLARE_METATYPE(rdx::ModuleSimulator::Fault)

namespace {
// CPU time (user + system) of this process in milliseconds.
qint64 cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000LL + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000;
}

// Lower bound for "waited the whole time-out": the time-out timer is precise,
// so only the rounding of the two millisecond clocks is allowed for.
constexpr int kSlackMs = 2;

// Runs the event loop for ms. (QTest::qWait sleeps in steps of 10 ms without
// dispatching, which would stop the paced module in the middle of a frame:
// a silence the link rightly takes for the end of it.)
// How long this thread has waited for a processor so far, in nanoseconds
// (/proc/thread-self/schedstat); 0 when the system does not say.
qint64 runQueueWaitNs()
{
    QFile f(QStringLiteral("/proc/thread-self/schedstat"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().simplified().split(' ').value(1).toLongLong();
}

// The longest silence inside the paced module's frames (a byte every 1.15 ms)
// that stays shorter than the frame gap.
constexpr qint64 kLongestSilenceNs = ControllerLink::FrameGapNs - 1'145'834;

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

class TstTransactions : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void readStatusBlock();
    void readFaults_data();
    void readFaults();
    void readNothingSentOnBadCount();
    void readClosedPort();
    void deviceHangsUp_data();
    void deviceHangsUp();

    void writeTakesOnlyAValidEcho();
    void writeRetryResendsSameFrame();
    void writeCancelReturnsFalse();
    void writeUnsendable_data();
    void writeUnsendable();
    void writeChineseMessage();

    void overlapRefused();

    void lateEchoIsNotTheNextWritesEcho();
    void answerWakesOnce();
    void inputBetweenTransactionsIsDropped();

    void frameGapBeforeEachRequest();
    void tailOfKilledClientIsNotTheAnswer();
    void lineThatKeepsTalking();

private:
    std::unique_ptr<SimFixture> sim;
    std::unique_ptr<ControllerLink> link;
};

void TstTransactions::init()
{
    sim = std::make_unique<SimFixture>();
    QVERIFY2(sim->start(), qPrintable(sim->error()));
    link = std::make_unique<ControllerLink>();
    QVERIFY2(sim->attach(*link), qPrintable(link->portError()));
}

void TstTransactions::cleanup()
{
    link.reset();
    sim.reset();
    setLanguage(Language::English);
}

void TstTransactions::readStatusBlock()
{
    sim->sim().setHoldingRegister(23, 1487);
    sim->sim().setHoldingRegister(51, 0xBEEF);
    QSignalSpy sent(link.get(), &ControllerLink::frameSent);
    QSignalSpy received(link.get(), &ControllerLink::frameReceived);

    QVERIFY(link->Read(1, 3, 0, 52, 109));

    QCOMPARE(sent.size(), 1);
    QCOMPARE(hexBytes(sent.at(0).at(0).toByteArray()), QStringLiteral("01 03 00 00 00 34 44 1D"));
    const QByteArray buf = link->responseBuffer();
    QCOMPARE(buf.size(), 109);
    QCOMPARE(buf.left(3), QByteArray::fromHex("010368"));
    QVERIFY(responseValid(buf, 109));
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.at(0).at(0).toByteArray(), buf);
    QCOMPARE(link->responseRegister(23), quint16(1487));
    QCOMPARE(link->responseRegister(51), quint16(0xBEEF));
    QCOMPARE(sim->requests.size(), 1);
}

void TstTransactions::readFaults_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("waitsTimeout");
    QTest::addColumn<bool>("bufferReplaced");

    QTest::newRow("no answer") << Fault::NoAnswer << true << false;
    QTest::newRow("late answer") << Fault::LateAnswer << true << false;
    QTest::newRow("wrong crc") << Fault::WrongCrc << false << true;
    QTest::newRow("short answer") << Fault::ShortAnswer << true << false;
    QTest::newRow("long answer (110 bytes)") << Fault::LongAnswer << true << false;
    QTest::newRow("exception answer") << Fault::ExceptionAnswer << true << false;
    QTest::newRow("garbage before answer") << Fault::Garbage << true << false;
}

// Every fault makes the read fail; time-outs take the full 1000 ms, a wrong
// CRC fails at once; whatever arrived is discarded, so the next read works.
void TstTransactions::readFaults()
{
    QFETCH(Fault, fault);
    QFETCH(bool, waitsTimeout);
    QFETCH(bool, bufferReplaced);

    // Rows that must not wait get a long time-out, so that "at once" shows
    // without a tight bound; the others keep the real 1000 ms.
    if (!waitsTimeout)
        link->setTimeouts(10000, 400);
    const QByteArray before = QByteArray::fromHex("AABBCC");
    link->setResponseBuffer(before);
    sim->sim().setLateAnswerDelay(1300);
    sim->sim().setFault(fault, 1);
    QSignalSpy answers(&sim->sim(), &ModuleSimulator::answerSent);

    QElapsedTimer clock;
    clock.start();
    const qint64 cpuBefore = cpuMs();
    QVERIFY(!link->Read(1, 3, 0, 52, 109));
    const qint64 elapsed = clock.elapsed();
    const qint64 cpu = cpuMs() - cpuBefore;

    if (waitsTimeout) {
        QVERIFY2(elapsed >= 1000 - kSlackMs, qPrintable(QString::number(elapsed)));
        // The wait sleeps in the event loop: no spinning through the second.
        QVERIFY2(cpu < 500, qPrintable(QStringLiteral("CPU %1 ms during the wait").arg(cpu)));
    } else {
        QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));
    }
    if (bufferReplaced) {
        QCOMPARE(link->responseBuffer().size(), 109);
        QVERIFY(!responseValid(link->responseBuffer(), 109));
    } else {
        QCOMPARE(link->responseBuffer(), before);
    }

    if (fault == Fault::LateAnswer) // let the late answer land in the port first
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 5000);
    QVERIFY(link->Read(1, 3, 0, 52, 109));
    QCOMPARE(link->responseBuffer().size(), 109);
}

void TstTransactions::readNothingSentOnBadCount()
{
    QSignalSpy sent(link.get(), &ControllerLink::frameSent);
    QVERIFY(!link->Read(1, 3, 0, 40000, 109));
    QVERIFY(!link->busy());
    QCOMPARE(sent.size(), 0);
    QTest::qWait(50);
    QCOMPARE(sim->requests.size(), 0);
}

void TstTransactions::readClosedPort()
{
    link->closePort();
    link->setTimeouts(10000, 400);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!link->Read(1, 3, 0, 52, 109));
    QVERIFY(clock.elapsed() < 5000);
    // The open-port operation brings it back.
    QVERIFY(link->openPort());
    QVERIFY(link->Read(1, 3, 0, 52, 109));
}

void TstTransactions::deviceHangsUp_data()
{
    QTest::addColumn<bool>("duringRead");
    QTest::newRow("while a read waits") << true;
    QTest::newRow("while the port is idle") << false;
}

// The far end goes away (an adapter unplugged; here the module's pty is
// closed): the port is closed instead of being left open on a descriptor that
// reports end-of-file without end, which spun the CPU; a read waiting on it
// fails without sitting out its time-out.
void TstTransactions::deviceHangsUp()
{
    QFETCH(bool, duringRead);
    link->setTimeouts(10000, 400);
    const qint64 cpuBefore = cpuMs();
    if (duringRead) {
        sim->sim().setFault(Fault::NoAnswer);
        connect(&sim->sim(), &ModuleSimulator::requestReceived, this,
            [this] { QTimer::singleShot(50, this, [this] { sim->sim().stop(); }); });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!link->Read(1, 3, 0, 52, 109));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    } else {
        sim->sim().stop();
        QTRY_VERIFY_WITH_TIMEOUT(!link->isOpen(), 5000);
    }
    QVERIFY(!link->isOpen());
    if (duringRead) // the real cause, not a time-out
        QCOMPARE(link->lastFailure(), ControllerLink::Failure::DeviceGone);
    QVERIFY2(cpuMs() - cpuBefore < 500, qPrintable(QStringLiteral("CPU %1 ms").arg(cpuMs() - cpuBefore)));
    // The device is gone: it cannot be opened again.
    QVERIFY(!link->openPort());
}

// Eight bytes with a broken CRC are not an echo: the attempt times out and
// asks; the retry's good echo completes the write.
void TstTransactions::writeTakesOnlyAValidEcho()
{
    ScriptedPrompt prompt;
    link->setPrompt(&prompt);
    prompt.script({UserPrompt::Answer::Retry});
    link->setTimeouts(1000, 200);
    sim->sim().setFault(Fault::WrongCrc, 1); // an echo with a broken CRC
    QVERIFY(link->WriteConfig_Value(0, 6, 300, 1234));
    QCOMPARE(prompt.records.size(), 1);
    QCOMPARE(sim->sim().holdingRegister(300), quint16(1234));
    QCOMPARE(sim->writes().size(), 2);
    QCOMPARE(hexBytes(sim->writes().at(0).frame), hexBytes(*buildWriteRequest(0, 6, 300, 1234)));
}

void TstTransactions::writeRetryResendsSameFrame()
{
    ScriptedPrompt prompt;
    link->setPrompt(&prompt);
    prompt.script({UserPrompt::Answer::Retry});
    // The open question belongs to the write: a tick that comes while it is
    // shown finds the link busy and a read it tries is refused.
    bool busyWhileAsking = false, readWhileAsking = true;
    prompt.onAsk = [&](const PromptRecord &) {
        busyWhileAsking = link->busy();
        readWhileAsking = link->Read(1, 3, 0, 52, 109);
    };
    sim->sim().setFault(Fault::NoAnswer, 1);

    QElapsedTimer clock;
    clock.start();
    QVERIFY(link->WriteConfig_Value(0, 6, 352, 65535));
    QVERIFY(clock.elapsed() >= 400 - kSlackMs);

    QCOMPARE(prompt.records.size(), 1);
    QVERIFY(busyWhileAsking);
    QVERIFY(!readWhileAsking);
    QCOMPARE(sim->requests.size(), 2);
    QCOMPARE(sim->requests.at(1).frame, sim->requests.at(0).frame);
    QCOMPARE(hexBytes(sim->requests.at(0).frame), QStringLiteral("00 06 01 60 FF FF 88 49"));
    QCOMPARE(sim->sim().holdingRegister(352), quint16(65535));
}

void TstTransactions::writeCancelReturnsFalse()
{
    ScriptedPrompt prompt;
    link->setPrompt(&prompt);
    prompt.script({UserPrompt::Answer::Cancel});
    sim->sim().setFault(Fault::ShortAnswer); // 7 bytes never make an echo

    QVERIFY(!link->WriteConfig_Value(1, 5, 0, 255));

    QCOMPARE(prompt.records.size(), 1);
    const PromptRecord &r = prompt.records.at(0);
    QCOMPARE(r.text, QStringLiteral("Communication failure!"));
    QCOMPARE(r.title, QStringLiteral("Write error"));
    QVERIFY(r.icon == UserPrompt::Icon::Warning);
    QVERIFY(r.buttons == UserPrompt::Buttons::RetryCancel);
    QCOMPARE(sim->requests.size(), 1);
    QCOMPARE(hexBytes(sim->requests.at(0).frame), QStringLiteral("01 05 00 00 00 FF 8D 8A"));
    QCOMPARE(sim->sim().commandCount(0), 1);
}

void TstTransactions::writeUnsendable_data()
{
    QTest::addColumn<qint32>("value");
    QTest::addColumn<bool>("portOpen");
    QTest::newRow("value 65536") << 65536 << true;
    QTest::newRow("value -1") << -1 << true;
    QTest::newRow("port closed") << 5 << false;
}

// An attempt that cannot be sent is a failed attempt: the question comes at
// once, Retry tries again (and fails again), nothing reaches the module.
void TstTransactions::writeUnsendable()
{
    QFETCH(qint32, value);
    QFETCH(bool, portOpen);
    if (!portOpen)
        link->closePort();
    ScriptedPrompt prompt;
    link->setPrompt(&prompt);
    prompt.script({UserPrompt::Answer::Retry, UserPrompt::Answer::Cancel});
    QVERIFY(!link->WriteConfig_Value(0, 6, 300, value));
    QCOMPARE(prompt.records.size(), 2);
    QTest::qWait(50);
    QCOMPARE(sim->requests.size(), 0);
}

void TstTransactions::writeChineseMessage()
{
    QVERIFY(setLanguage(Language::Chinese));
    ScriptedPrompt prompt;
    link->setPrompt(&prompt);
    sim->sim().setFault(Fault::NoAnswer);
    link->setTimeouts(1000, 50); // the message is under test here, not the time-out
    QVERIFY(!link->WriteConfig_Value(0, 6, 300, 1));
    QCOMPARE(prompt.records.size(), 1);
    QCOMPARE(prompt.records.at(0).text, QStringLiteral("通讯失败！"));
    QCOMPARE(prompt.records.at(0).title, QStringLiteral("写入错误"));
}

// A transaction started while another waits is refused at once: no request,
// no question; the first one goes on and succeeds.
void TstTransactions::overlapRefused()
{
    ScriptedPrompt prompt;
    link->setPrompt(&prompt);
    sim->sim().setPacing(true); // 109 bytes take ~125 ms: the wait is real
    bool nestedRead = true, nestedWrite = true, wasBusy = false;
    qint64 nestedMs = -1;
    // Once the request is out, a zero-timer fires inside the wait.
    connect(link.get(), &ControllerLink::frameSent, this, [&] {
        QTimer::singleShot(0, this, [&] {
            wasBusy = link->busy();
            QElapsedTimer t;
            t.start();
            nestedRead = link->Read(1, 3, 0, 1, 7);
            nestedWrite = link->WriteConfig_Value(0, 6, 300, 7);
            nestedMs = t.elapsed();
        });
    });
    QVERIFY(link->Read(1, 3, 0, 52, 109));
    QVERIFY(wasBusy);
    QVERIFY(!nestedRead);
    QVERIFY(!nestedWrite);
    QVERIFY2(nestedMs >= 0 && nestedMs < 1000, qPrintable(QString::number(nestedMs)));
    QVERIFY(prompt.records.isEmpty());
    QCOMPARE(link->responseBuffer().size(), 109);
    QTest::qWait(50);
    QCOMPARE(sim->requests.size(), 1);
    QVERIFY(!link->busy());
}

// Register 260's echo comes after its write has been given up; it lands
// while register 261 waits. It is not 261's echo: 261 fails and asks.
void TstTransactions::lateEchoIsNotTheNextWritesEcho()
{
    ScriptedPrompt prompt;
    link->setPrompt(&prompt);
    prompt.script({UserPrompt::Answer::Cancel, UserPrompt::Answer::Cancel});
    link->setTimeouts(1000, 200);
    sim->sim().setLateAnswerDelay(250);
    sim->sim().setFault(Fault::LateAnswer, 1);
    QVERIFY(!link->WriteConfig_Value(0, 6, 260, 3));
    QSignalSpy answers(&sim->sim(), &ModuleSimulator::answerSent);
    sim->sim().setFault(Fault::NoAnswer, 1);
    QVERIFY(!link->WriteConfig_Value(0, 6, 261, 7));
    QCOMPARE(answers.size(), 1); // the late echo did arrive during the wait
    QCOMPARE(answers.at(0).at(0).toByteArray(), *buildWriteRequest(0, 6, 260, 3));
    QCOMPARE(prompt.records.size(), 2);
    QCOMPARE(link->lastFailure(), ControllerLink::Failure::NoAnswer);
    // The next write gets its own echo.
    QVERIFY(link->WriteConfig_Value(0, 6, 261, 7));
    QCOMPARE(prompt.records.size(), 2);
}

// An answer that comes byte by byte (paced at the line rate) wakes the wait
// once or twice, not once per byte.
void TstTransactions::answerWakesOnce()
{
    sim->sim().setPacing(true);
    QVERIFY(link->Read(1, 3, 0, 52, 109));
    QVERIFY2(link->lastWaitWakeups() <= 3, qPrintable(QString::number(link->lastWaitWakeups())));
    QVERIFY(link->WriteConfig_Value(0, 6, 300, 1));
    QVERIFY2(link->lastWaitWakeups() <= 3, qPrintable(QString::number(link->lastWaitWakeups())));
}

// A device that talks on its own while no transaction runs (a second
// master, noise) does not fill the port's buffer; the next read works.
void TstTransactions::inputBetweenTransactionsIsDropped()
{
    sim->sim().babble(QByteArray(64 * 1024, char(0x55)));
    QTRY_COMPARE_WITH_TIMEOUT(sim->sim().queuedOutput(), 0, 10000);
    QTest::qWait(50);
    QVERIFY2(
        link->bufferedInput() < ControllerLink::ReadBufferSize, qPrintable(QString::number(link->bufferedInput())));
    QVERIFY(link->Read(1, 3, 0, 52, 109));
}

// The module's answer ends, the next request reaches it no sooner than the
// RTU frame gap later, also when the requests follow one another at once.
void TstTransactions::frameGapBeforeEachRequest()
{
    QList<qint64> answered, requested;
    connect(&sim->sim(), &ModuleSimulator::answerSent, this, [&] { answered.append(NanoTimer::now()); });
    connect(&sim->sim(), &ModuleSimulator::requestReceived, this, [&] { requested.append(NanoTimer::now()); });
    QVERIFY(link->Read(1, 3, 0, 52, 109));
    QVERIFY(link->Read(1, 1, 0, 80, 15));
    QVERIFY(link->WriteConfig_Value(0, 6, 300, 1));
    QCOMPARE(answered.size(), 3);
    QCOMPARE(requested.size(), 3);
    for (int i = 1; i < 3; ++i) {
        const qint64 quiet = requested.at(i) - answered.at(i - 1);
        QVERIFY2(quiet >= ControllerLink::FrameGapNs, qPrintable(QStringLiteral("%1 ns").arg(quiet)));
    }
}

// A client (rdx450-cli) is killed while the paced module (rdx450-sim --pace,
// its own process) is still sending it the status block; the tail keeps
// coming when the next client opens the port. That client waits for the line
// to fall quiet, so its 11-byte answer is not preceded by the tail.
void TstTransactions::tailOfKilledClientIsNotTheAnswer()
{
    const QString cli = qEnvironmentVariable("RDX450_CLI");
    const QString simProgram = qEnvironmentVariable("RDX450_SIM");
    if (cli.isEmpty() || simProgram.isEmpty())
        QSKIP("RDX450_CLI or RDX450_SIM is not set (run through ctest)");
    QTemporaryDir dir;
    const QString log = dir.filePath("frames.log");
    QProcess module;
    module.start(simProgram, {"--pace", "--static", "--log", log});
    QVERIFY(module.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(module.canReadLine(), 10000);
    const QString pty = QString::fromLocal8Bit(module.readLine()).trimmed();
    // The answers the module has begun to send.
    const auto answers = [&log] {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? f.readAll().count(" tx ") : 0;
    };
    ControllerLink next;
    next.setPortMap(PortMap::single(pty));
    next.setSelectedEntry("COM1");
    int tailsWaitedFor = 0;
    // At least three rounds; more (up to eight) while no tail has been met:
    // on a busy machine the kill can come too late for the answer's tail.
    for (int i = 0; i < 8 && (i < 3 || tailsWaitedFor == 0); ++i) {
        const int before = answers();
        QProcess client;
        QSignalSpy finished(&client, &QProcess::finished);
        client.start(cli, {"--port", pty, "read", "--address", "0", "--count", "52"});
        QVERIFY(client.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(answers() > before, 10000);
        runEvents(30); // a quarter or so of the 125 ms answer is out
        ::kill(static_cast<pid_t>(client.processId()), SIGKILL);
        QVERIFY(finished.wait(10000));
        QCOMPARE(client.exitStatus(), QProcess::CrashExit);

        // The killed client's lock file is stale now; it does not stand in
        // the way.
        QVERIFY2(next.openPort(), qPrintable(next.portError()));
        QVERIFY2(next.Read(1, 3, 0, 3, 11),
            qPrintable(QStringLiteral("round %1: failure %2, %3 bytes waiting")
                           .arg(i)
                           .arg(int(next.lastFailure()))
                           .arg(next.bufferedInput())));
        if (next.lastGapWakeups() > 0)
            ++tailsWaitedFor;
        next.closePort();
    }
    module.terminate();
    QVERIFY(module.waitForFinished(10000));
    // Every read above succeeded; they prove the point only if a tail was
    // still arriving in one of them. A machine too busy to kill the client
    // while its answer came leaves the case untried: say so.
    if (tailsWaitedFor == 0)
        QSKIP("no round killed the client while its answer was still coming (busy machine): the case did not arise");
}

// A device that does not stop talking: the request is not sent into it; the
// transaction fails as LineBusy after the limit, and works once it is quiet.
// The talker is the module in this thread, so it pauses whenever the thread
// waits for a processor: on a machine too busy to run it every millisecond or
// so its silences are real, and sending into one of them is right. Such a run
// says nothing and is skipped.
void TstTransactions::lineThatKeepsTalking()
{
    sim->sim().setPacing(true);
    sim->sim().babble(QByteArray(1000, char(0x55))); // 1.15 s at the line rate
    runEvents(20);                                   // it is under way
    const qint64 queuedBefore = runQueueWaitNs();
    QElapsedTimer clock;
    clock.start();
    const bool sent = link->Read(1, 3, 0, 52, 109);
    const qint64 elapsed = clock.elapsed();
    const qint64 queued = runQueueWaitNs() - queuedBefore;
    if (link->lastFailure() != ControllerLink::Failure::LineBusy && queued > kLongestSilenceNs)
        QSKIP(qPrintable(QStringLiteral("this thread waited %1 ms for a processor").arg(queued / 1e6)));
    QVERIFY(!sent);
    QCOMPARE(link->lastFailure(), ControllerLink::Failure::LineBusy);
    QVERIFY2(elapsed >= ControllerLink::QuietLimitMs - kSlackMs, qPrintable(QString::number(elapsed)));
    QVERIFY(link->lastGapWakeups() > 0);
    QCOMPARE(sim->requests.size(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(sim->sim().queuedOutput(), 0, 10000);
    QVERIFY(link->Read(1, 3, 0, 52, 109));
    QCOMPARE(sim->requests.size(), 1);
}

QTEST_GUILESS_MAIN(TstTransactions)
#include "tst_transactions.moc"
