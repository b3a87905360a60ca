// Port map, port scan and selection, on real pseudo-terminals.
#include "link/controllerlink.h"
#include "link/portlock.h"
#include "link/serialports.h"
#include "shell/core/language.h"
#include "support/scriptedprompt.h"
#include "support/simfixture.h"

#include <QDateTime>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace rdx;
using namespace rdx::test;

class TstPorts : public QObject {
    Q_OBJECT
private slots:
    void portNumberFromEntry_data();
    void portNumberFromEntry();
    void entryNames();
    void mapFromListAndEnvironment();
    void systemOrder();

    void scanListsHeldSkipsMissing();
    void scanStopsAtSixteen();
    void selectionOpensChosenPort();
    void selectionFailureMessage_data();
    void selectionFailureMessage();
    void openPortWhenOpen();
    void staleLockIsRemoved_data();
    void staleLockIsRemoved();
    void liveLockIsNamed();
};

void TstPorts::portNumberFromEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("COM3") << "COM3" << 3;
    QTest::newRow("COM12") << "COM12" << 12;
    QTest::newRow("with device") << "COM1 (ttyUSB7)" << 1;
    QTest::newRow("device digits not taken") << "COM2 (ttyS10)" << 2;
    QTest::newRow("no digits") << "COM" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no COM") << "ttyS1" << 0;
}

void TstPorts::portNumberFromEntry()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(portNumberFromText(text), number);
}

void TstPorts::entryNames()
{
    const PortMap map({"/dev/ttyUSB0", "/dev/COM2", "/dev/pts/4", "/tmp/rdx-sim"});
    QCOMPARE(map.entryName(1), QStringLiteral("COM1 (ttyUSB0)"));
    QCOMPARE(map.entryName(2), QStringLiteral("COM2"));
    QCOMPARE(map.entryName(3), QStringLiteral("COM3 (pts/4)"));
    QCOMPARE(map.entryName(4), QStringLiteral("COM4 (rdx-sim)"));
    QCOMPARE(map.device(3), QStringLiteral("/dev/pts/4"));
    QVERIFY(map.device(0).isEmpty());
    QVERIFY(map.device(5).isEmpty());
}

void TstPorts::mapFromListAndEnvironment()
{
    QCOMPARE(PortMap::fromList("/dev/a:/dev/b,/dev/c").devices(), QStringList({"/dev/a", "/dev/b", "/dev/c"}));
    qputenv("RDX450_PORTS", "/tmp/x,/tmp/y");
    const PortMap m = PortMap::system();
    qunsetenv("RDX450_PORTS");
    QCOMPARE(m.devices(), QStringList({"/tmp/x", "/tmp/y"}));
}

// Groups in a fixed order, each in numeric order; other names are left out,
// and so are ttyS nodes the kernel reports without a UART (type 0).
void TstPorts::systemOrder()
{
    QTemporaryDir dir, sys;
    QVERIFY(dir.isValid() && sys.isValid());
    for (const char *name : {"rfcomm0", "ttyUSB1", "ttyS10", "ttyAMA0", "ttyS2", "ttyACM0", "ttyUSB0", "ttyS", "ttySX1",
             "tty0", "console", "ttyS1", "ttyS0", "ttyS3"}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // ttyS1 and ttyS2 have a 16550A (type 4), ttyS0 and ttyS3 nothing, ttyS10
    // no entry at all (kept: nothing says it is empty).
    const std::pair<const char *, const char *> uarts[]
        = {{"ttyS0", "0\n"}, {"ttyS1", "4\n"}, {"ttyS2", "4\n"}, {"ttyS3", "0\n"}};
    for (const auto &[name, type] : uarts) {
        QVERIFY(QDir(sys.path()).mkpath(name));
        QFile f(sys.filePath(QStringLiteral("%1/type").arg(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(type);
    }
    QStringList names;
    const PortMap map = PortMap::fromDirectory(dir.path(), sys.path());
    for (const QString &d : map.devices())
        names << QFileInfo(d).fileName();
    QCOMPARE(names, QStringList({"ttyS1", "ttyS2", "ttyS10", "ttyUSB0", "ttyUSB1", "ttyACM0", "ttyAMA0", "rfcomm0"}));
}

// COM1 free, COM2 missing, COM3 held by another opener, COM4 free.
void TstPorts::scanListsHeldSkipsMissing()
{
    SimFixture a, held, b;
    QVERIFY2(a.start() && held.start() && b.start(), qPrintable(a.error() + held.error() + b.error()));
    QSerialPort holder(held.devicePath());
    QVERIFY(holder.open(QIODevice::ReadWrite));
    {
        // The holder really keeps others out.
        QSerialPort other(held.devicePath());
        QVERIFY(!other.open(QIODevice::ReadWrite));
        QCOMPARE(other.error(), QSerialPort::PermissionError);
    }

    const PortMap map({a.devicePath(), "/nonexistent/ttyRDX9", held.devicePath(), b.devicePath()});
    ControllerLink link;
    link.setPortMap(map);
    const QStringList entries = link.scanPorts();
    QCOMPARE(entries, QStringList({map.entryName(1), map.entryName(3), map.entryName(4)}));
    QVERIFY(!link.isOpen());
}

void TstPorts::scanStopsAtSixteen()
{
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QStringList devices;
    for (int i = 1; i <= 16; ++i)
        devices << QStringLiteral("/nonexistent/ttyRDX%1").arg(i);
    devices << sim.devicePath(); // port 17
    ControllerLink link;
    link.setPortMap(PortMap(devices));
    QVERIFY(link.scanPorts().isEmpty());
}

void TstPorts::selectionOpensChosenPort()
{
    SimFixture first, second;
    QVERIFY(first.start() && second.start());
    ControllerLink link;
    link.setPortMap(PortMap({first.devicePath(), second.devicePath()}));
    ScriptedPrompt prompt;
    link.setPrompt(&prompt);

    QVERIFY(link.selectPort(link.portMap().entryName(2)));
    QVERIFY(link.isOpen());
    QCOMPARE(link.portNumber(), 2);
    QCOMPARE(second.sim().lineSettings(), QStringLiteral("9600,n,8,2"));
    QVERIFY(link.Read(1, 3, 355, 1, 7));
    QCOMPARE(second.requests.size(), 1);
    QCOMPARE(first.requests.size(), 0);

    // Selecting another entry closes the current port first.
    QVERIFY(link.selectPort(link.portMap().entryName(1)));
    QCOMPARE(link.portNumber(), 1);
    QVERIFY(link.Read(1, 3, 355, 1, 7));
    QCOMPARE(first.requests.size(), 1);
    QVERIFY(prompt.records.isEmpty());
}

void TstPorts::selectionFailureMessage_data()
{
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("owner");
    QTest::newRow("English") << false << "Warning"
                             << "The Com2 can't open! Please select other one!"
                             << "%1 is in use by process %2 (%3).";
    QTest::newRow("Chinese") << true << "通讯口设置错误"
                             << "Com2口打开错误！请重新设置！"
                             << "%1 正被进程 %2（%3）占用。";
}

// A port held since the scan cannot be selected: the message, with the
// program that holds it on a line of its own; the port stays closed.
void TstPorts::selectionFailureMessage()
{
    QFETCH(bool, chinese);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, owner);
    SimFixture free, held;
    QVERIFY(free.start() && held.start());
    QSerialPort holder(held.devicePath());
    QVERIFY(holder.open(QIODevice::ReadWrite));

    setLanguage(chinese ? Language::Chinese : Language::English);
    ControllerLink link;
    link.setPortMap(PortMap({free.devicePath(), held.devicePath()}));
    QVERIFY(link.selectPort(link.portMap().entryName(1)));
    ScriptedPrompt prompt;
    link.setPrompt(&prompt);
    QVERIFY(!link.selectPort(link.portMap().entryName(2)));
    setLanguage(Language::English);

    QVERIFY(!link.isOpen());
    QCOMPARE(prompt.records.size(), 1);
    QCOMPARE(prompt.records.at(0).title, title);
    const QString ownerLine
        = owner.arg(held.devicePath()).arg(QCoreApplication::applicationPid()).arg(QStringLiteral("tst_ports"));
    QCOMPARE(prompt.records.at(0).text, text + '\n' + ownerLine);
    QVERIFY(prompt.records.at(0).icon == UserPrompt::Icon::Information);
    QVERIFY(prompt.records.at(0).buttons == UserPrompt::Buttons::Ok);
    // The open-port operation on that selection fails quietly.
    QVERIFY(!link.openPort());
    QCOMPARE(prompt.records.size(), 1);
}

void TstPorts::openPortWhenOpen()
{
    SimFixture sim;
    QVERIFY(sim.start());
    ControllerLink link;
    QVERIFY(!link.openPort()); // nothing selected yet
    QSignalSpy opened(&link, &ControllerLink::portOpened);
    QVERIFY(sim.attach(link));
    QCOMPARE(opened.size(), 1);
    QVERIFY(link.openPort());
    QCOMPARE(opened.size(), 1); // not reopened
    QVERIFY(link.Read(1, 3, 0, 52, 109));
}

void TstPorts::staleLockIsRemoved_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty (owner killed before writing its id)") << QByteArray();
    QTest::newRow("owner gone") << QByteArray("2147480000\nrdx450-cli\n\n");
    QTest::newRow("owner gone, UUCP style") << QByteArray("2147480000\n");
}

// A lock file left behind by a process that is gone no longer keeps the
// port shut: it is removed and the port opens at once.
void TstPorts::staleLockIsRemoved()
{
    QFETCH(QByteArray, content);
    SimFixture sim;
    QVERIFY(sim.start());
    // Where the lock of this device lives: take it once for real.
    QString lockPath;
    {
        QSerialPort holder(sim.devicePath());
        QVERIFY(holder.open(QIODevice::ReadWrite));
        const PortLockInfo held = inspectPortLock(sim.devicePath());
        QCOMPARE(held.state, PortLockInfo::State::Held);
        QCOMPARE(held.pid, qint64(QCoreApplication::applicationPid()));
        lockPath = held.path;
    }
    QVERIFY(!QFile::exists(lockPath));
    QFile lock(lockPath);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(content);
    // Older than a moment: nobody is still writing it.
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));
    lock.close();

    ControllerLink link;
    const bool opened = sim.attach(link);
    if (!opened)
        QFile::remove(lockPath); // leave no lock behind for other tests
    QVERIFY2(opened, qPrintable(link.portError()));
    QVERIFY(link.Read(1, 3, 0, 52, 109));
}

// A port whose lock a running process holds is reported as locked, naming
// that process.
void TstPorts::liveLockIsNamed()
{
    SimFixture sim;
    QVERIFY(sim.start());
    QSerialPort holder(sim.devicePath());
    QVERIFY(holder.open(QIODevice::ReadWrite));
    ControllerLink link;
    QVERIFY(!sim.attach(link));
    QCOMPARE(link.lastFailure(), ControllerLink::Failure::PortLocked);
    QVERIFY2(
        link.lockHolder().contains(QString::number(QCoreApplication::applicationPid())), qPrintable(link.lockHolder()));
    QVERIFY2(link.lockHolder().contains(QStringLiteral("tst_ports")), qPrintable(link.lockHolder()));
    QVERIFY(link.portError().contains(link.lockHolder()));
}

QTEST_GUILESS_MAIN(TstPorts)
#include "tst_ports.moc"
