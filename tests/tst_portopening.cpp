// What opening a port checks before the serial library touches it: the one
// path a device name stands for, and the lock files of other programs. On
// real pseudo-terminals against the simulator, with real processes owning
// the locks; the command-line cases run rdx450-cli as its own process.
#include "link/controllerlink.h"
#include "link/portlock.h"
#include "link/serialports.h"
#include "support/simfixture.h"

#include <QDateTime>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>

using namespace rdx;
using namespace rdx::test;

namespace {

struct Run {
    int exitCode = -1;
    QStringList out;
    QStringList err;
};

// rdx450-cli in folder (its current folder); the test's event loop keeps the
// in-process simulator answering meanwhile.
Run runCli(const QStringList &args, const QString &folder = QString())
{
    Run r;
    QProcess p;
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    QSignalSpy finished(&p, &QProcess::finished);
    p.start(qEnvironmentVariable("RDX450_CLI"), args);
    if (!p.waitForStarted(10000) || !finished.wait(30000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    r.err = QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return r;
}

// A process that lives until it is ended: the owner of a lock.
class Owner {
public:
    bool start()
    {
        m_process.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        return m_process.waitForStarted(10000);
    }
    qint64 pid() const { return m_process.processId(); }
    // Ends it and waits until its process id is gone.
    bool end()
    {
        m_process.kill();
        return m_process.waitForFinished(10000);
    }
    ~Owner()
    {
        if (m_process.state() != QProcess::NotRunning)
            end();
    }

private:
    QProcess m_process;
};

enum class Format { UucpAscii, UucpBinary, Minicom, QtLockFile };

QByteArray lockText(Format format, qint64 pid)
{
    switch (format) {
    case Format::UucpAscii:
        return QByteArray::number(pid).rightJustified(10, ' ') + '\n';
    case Format::UucpBinary: {
        const qint32 p = static_cast<qint32>(pid);
        QByteArray bytes(sizeof p, '\0');
        std::memcpy(bytes.data(), &p, sizeof p);
        return bytes;
    }
    case Format::Minicom:
        return QByteArray::number(pid).rightJustified(10, ' ') + " minicom root\n";
    case Format::QtLockFile:
        return QByteArray::number(pid) + "\nrdx450\n" + QSysInfo::machineHostName().toUtf8() + "\n\n";
    }
    return {};
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Removes the file when the test ends, whatever happened.
struct RemoveLater {
    QString path;
    ~RemoveLater() { QFile::remove(path); }
};

} // namespace

Q_DECLARE_METATYPE(Format)

class TstPortOpening : public QObject {
    Q_OBJECT
private slots:
    void resolveDeviceNames_data();
    void resolveDeviceNames();
    void mapsHoldResolvedPaths();
    void cliOpensThePathItChecked();

    void lockFormats_data();
    void lockFormats();
    void untellableLockIsHeld_data();
    void untellableLockIsHeld();
    void liveLockRefusedByCli();
};

void TstPortOpening::resolveDeviceNames_data()
{
    const QString here = QDir::currentPath();
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("bare name: a device of /dev") << "ttyUSB0"
                                                 << "/dev/ttyUSB0";
    QTest::newRow("bare name beside a file of that name") << "pts"
                                                          << "/dev/pts";
    QTest::newRow("relative with '/': from here") << "pts/4" << here + "/pts/4";
    QTest::newRow("./name") << "./lnk-sim" << here + "/lnk-sim";
    QTest::newRow("../name") << "../lnk-sim" << QDir::cleanPath(here + "/../lnk-sim");
    QTest::newRow("absolute, cleaned") << "/dev/../tmp//x"
                                       << "/tmp/x";
    QTest::newRow("by-path name with ':'") << "/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0"
                                           << "/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0";
    QTest::newRow("empty") << ""
                           << "";
}

void TstPortOpening::resolveDeviceNames()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(resolveDeviceName(name), path);
}

// Every way a device reaches a map ends in the resolved path, which is what
// the link checks, opens and names.
void TstPortOpening::mapsHoldResolvedPaths()
{
    const QString here = QDir::currentPath();
    QCOMPARE(PortMap::single("ttyUSB3").device(1), QStringLiteral("/dev/ttyUSB3"));
    QCOMPARE(PortMap::fromList("ttyS0,sub/sim").devices(), QStringList({"/dev/ttyS0", here + "/sub/sim"}));
    const PortMap withFirst = PortMap::withFirst("ttyS0", PortMap({"/dev/ttyS0", "/dev/ttyUSB0"}));
    QCOMPARE(withFirst.devices(), QStringList({"/dev/ttyS0", "/dev/ttyUSB0"}));
    QVERIFY(withFirst.isNamed(1));

    // The link refuses a missing bare name under /dev, naming that path.
    ControllerLink link;
    link.setPortMap(PortMap::single("rdx-no-such-device"));
    link.setSelectedEntry("COM1");
    QVERIFY(!link.openPort());
    QCOMPARE(link.lastFailure(), ControllerLink::Failure::DeviceMissing);
    QCOMPARE(link.portError(), QStringLiteral("/dev/rdx-no-such-device does not exist"));
}

// A link to the simulator's pty in the current folder: a bare name means the
// device of /dev (missing, said so with a hint, nothing sent), a name with
// '/' means that file (which the serial library would have looked for under
// /dev as well).
void TstPortOpening::cliOpensThePathItChecked()
{
    if (qEnvironmentVariable("RDX450_CLI").isEmpty())
        QSKIP("RDX450_CLI is not set (run through ctest)");
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QTemporaryDir dir;
    QVERIFY(dir.isValid() && QDir(dir.path()).mkdir("links"));
    const QString name = QStringLiteral("rdx-sim-%1").arg(QCoreApplication::applicationPid());
    QVERIFY(QFile::link(sim.devicePath(), dir.filePath(name)));
    QVERIFY(QFile::link(sim.devicePath(), dir.filePath("links/" + name)));
    const QStringList read = {"read", "--address", "23", "--count", "1"};

    const Run bare = runCli(QStringList{"--port", name} + read, dir.path());
    QCOMPARE(bare.exitCode, 1);
    QCOMPARE(bare.err,
        QStringList{QStringLiteral("rdx450-cli: cannot open /dev/%1: /dev/%1 does not exist (a name without '/' is a "
                                   "device of /dev; for the file here write ./%1)")
                        .arg(name)});
    QCOMPARE(sim.requests.size(), 0);

    for (const QString &path : {"./" + name, "links/" + name}) {
        const Run r = runCli(QStringList{"--port", path} + read, dir.path());
        QVERIFY2(r.exitCode == 0, qPrintable(path + ": " + r.err.join(" | ")));
        QCOMPARE(r.out, QStringList{"1500"});
    }
    QCOMPARE(sim.requests.size(), 2);
}

void TstPortOpening::lockFormats_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<bool>("underLinkName");
    QTest::addColumn<QString>("folder");
    // The case: the pid as ten padded digits, under the name Qt gives
    // the path the user named.
    QTest::newRow("UUCP ASCII, LCK.._tmp_..") << Format::UucpAscii << true << "/var/lock";
    QTest::newRow("UUCP binary, target's name") << Format::UucpBinary << false << "/run/lock";
    QTest::newRow("minicom, target's name") << Format::Minicom << false << "/var/lock";
    QTest::newRow("QLockFile, LCK.._tmp_..") << Format::QtLockFile << true << "/run/lock";
}

// A lock whose process lives keeps the port shut, untouched, and its owner is
// named (program from /proc); once the process is gone the lock is removed
// and the port opens.
void TstPortOpening::lockFormats()
{
    QFETCH(Format, format);
    QFETCH(bool, underLinkName);
    QFETCH(QString, folder);
    if (!QFileInfo(folder).isWritable())
        QSKIP("the lock folder is not writable here");
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString device = dir.filePath("module");
    QVERIFY(QFile::link(sim.devicePath(), device));
    const QString lockedName = underLinkName ? device : sim.devicePath();
    QString qtName = lockedName.startsWith("/dev/") ? lockedName.mid(5) : lockedName;
    qtName.replace('/', '_');
    const QString lockPath = folder + "/LCK.." + qtName;
    RemoveLater cleanup{lockPath};

    Owner owner;
    QVERIFY(owner.start());
    const QByteArray text = lockText(format, owner.pid());
    QVERIFY(writeFile(lockPath, text));

    ControllerLink link;
    link.setPortMap(PortMap::single(device));
    link.setSelectedEntry("COM1");
    QVERIFY(!link.openPort());
    QCOMPARE(link.lastFailure(), ControllerLink::Failure::PortLocked);
    QCOMPARE(link.heldLock().pid, owner.pid());
    // (/var/lock is mostly a link to /run/lock: the same file either way.)
    QCOMPARE(QFileInfo(link.heldLock().path).canonicalFilePath(), QFileInfo(lockPath).canonicalFilePath());
    QCOMPARE(link.lockHolder(), QStringLiteral("process %1 (sleep)").arg(owner.pid()));
    QCOMPARE(readFile(lockPath), text); // left as it was

    QVERIFY(owner.end());
    const PortLockInfo stale = inspectPortLock(device);
    QCOMPARE(stale.state, PortLockInfo::State::Stale);
    QVERIFY2(link.openPort(), qPrintable(link.portError()));
    QVERIFY(!QFileInfo::exists(lockPath) || readFile(lockPath) != text);
    QVERIFY(link.Read(1, 3, 23, 1, 7));
}

void TstPortOpening::untellableLockIsHeld_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("pid");
    const QByteArray gone = "2147480000";
    QTest::newRow("no process id in it") << QByteArray("locked\n") << qint64(0);
    QTest::newRow("another machine's QLockFile") << gone + "\nrdx450\nsome-other-host-rdx\n" << qint64(2147480000);
    QTest::newRow("empty, being written") << QByteArray() << qint64(0);
}

// A lock whose owner cannot be checked is not removed: it keeps the port shut.
void TstPortOpening::untellableLockIsHeld()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, pid);
    QTemporaryDir dir;
    const QString path = dir.filePath("LCK..ttyRDX");
    QVERIFY(writeFile(path, text));
    const PortLockInfo lock = readPortLock(path, 60000);
    QCOMPARE(lock.state, PortLockInfo::State::Held);
    QCOMPARE(lock.pid, pid);
    QCOMPARE(lock.path, path);
}

// rdx450-cli refuses a port whose lock a living process holds, names it, and
// exits as for any port it cannot open; the lock stays.
void TstPortOpening::liveLockRefusedByCli()
{
    if (qEnvironmentVariable("RDX450_CLI").isEmpty())
        QSKIP("RDX450_CLI is not set (run through ctest)");
    if (!QFileInfo(QStringLiteral("/var/lock")).isWritable())
        QSKIP("/var/lock is not writable here");
    SimFixture sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QTemporaryDir dir;
    const QString device = dir.filePath("x");
    QVERIFY(QFile::link(sim.devicePath(), device));
    QString lockPath = device;
    lockPath = "/var/lock/LCK.." + lockPath.replace('/', '_');
    RemoveLater cleanup{lockPath};
    Owner owner;
    QVERIFY(owner.start());
    const QByteArray text = lockText(Format::UucpAscii, owner.pid());
    QVERIFY(writeFile(lockPath, text));

    const Run r = runCli({"--port", device, "read", "--address", "23", "--count", "1"});
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err,
        QStringList{QStringLiteral("rdx450-cli: cannot open %1: %1 is locked by process %2 (sleep); lock file %3")
                        .arg(device)
                        .arg(owner.pid())
                        .arg(lockPath)});
    QCOMPARE(readFile(lockPath), text);
    QCOMPARE(sim.requests.size(), 0);
}

QTEST_GUILESS_MAIN(TstPortOpening)
#include "tst_portopening.moc"
