// A serial device the user may not open is told apart from one another
// program holds: only the first gets advice, in the chosen language, and the
// advice names the group that owns the device: join it and log in again when
// that group may read and write the device, else ask for a group that may.
// Runs rdx450-cli as a separate process; under root (who may open anything)
// that process drops to the user "nobody" first. Giving the device to a
// group needs root: as another user the cases of denied access are skipped.
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Run {
    int exitCode = -1;
    QString err;
};

Run runCli(const QStringList &args, bool asNobody)
{
    Run r;
    QProcess p;
    if (asNobody) {
        p.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(126);
        });
    }
    p.start(qEnvironmentVariable("RDX450_CLI"), args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A pseudo-terminal whose slave side serves as a serial device.
struct Pty {
    int master = -1;
    QString slave;
    Pty()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
            slave = QString::fromLocal8Bit(::ptsname(master));
    }
    ~Pty()
    {
        if (master >= 0)
            ::close(master);
    }
};

} // namespace

class TstPortAccess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void openFailure_data();
    void openFailure();
};

void TstPortAccess::initTestCase()
{
    if (qEnvironmentVariable("RDX450_CLI").isEmpty())
        QSKIP("RDX450_CLI is not set (run through ctest)");
}

void TstPortAccess::openFailure_data()
{
    QTest::addColumn<bool>("denied");
    QTest::addColumn<QString>("group"); // given to the device (needs root); empty: as the system made it
    QTest::addColumn<int>("mode");      // with the group
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("advice"); // expected in the message; empty: no advice at all
    // A udev rule may give serial devices to a group other than dialout.
    QTest::newRow("device of another group")
        << true << "audio" << 0660 << "en"
        << "Add the user nobody to the group audio (sudo adduser nobody audio), then log out and log in again.";
    QTest::newRow("device of another group, Chinese")
        << true << "audio" << 0660 << "zh"
        << "请将用户 nobody 加入 audio 组（sudo adduser nobody audio），然后注销并重新登录。";
    // A terminal's group may write to it, not read: joining it would not help.
    QTest::newRow("group may not read") << true << "tty" << 0620 << "en"
                                        << "belongs to the group tty, which may not read and write it: ask the "
                                           "administrator to give it to a group of serial users (such as dialout) "
                                           "and to add the user nobody to that group.";
    QTest::newRow("group may not read, Chinese") << true << "tty" << 0620 << "zh"
                                                 << "属于 tty 组，该组不能读写它";
    QTest::newRow("root's group") << true << "root" << 0660 << "en"
                                  << "belongs to the group root: ask the administrator to give it to a group of "
                                     "serial users";
    QTest::newRow("held by another program") << false << "" << 0 << "en"
                                             << "";
}

void TstPortAccess::openFailure()
{
    QFETCH(bool, denied);
    QFETCH(QString, group);
    QFETCH(int, mode);
    QFETCH(QString, lang);
    QFETCH(QString, advice);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The user who runs the program may look into the folder of the link.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther));
    Pty pty;
    QVERIFY2(!pty.slave.isEmpty(), "no pseudo-terminal");
    QSerialPort holder;
    QString device;
    const bool root = ::geteuid() == 0;
    if (!group.isEmpty()) {
        const struct group *g = ::getgrnam(group.toLocal8Bit().constData());
        if (!root || !g)
            QSKIP("giving a device to a group needs root, and that group");
        const QByteArray slave = pty.slave.toLocal8Bit();
        QVERIFY(::chown(slave.constData(), uid_t(-1), g->gr_gid) == 0);
        QVERIFY(::chmod(slave.constData(), mode_t(mode)) == 0);
    }
    if (denied) {
        // A link to a device node only root and its group may open.
        device = dir.filePath("ttyDenied");
        QVERIFY(QFile::link(pty.slave, device));
    } else {
        device = pty.slave;
        holder.setPortName(device);
        QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));
    }

    const Run r = runCli({"--port", device, "read", "--address", "0", "--count", "1", "--lang", lang}, denied && root);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("cannot open " + device), qPrintable(r.err));
    if (advice.isEmpty()) {
        QVERIFY2(!r.err.contains("adduser") && !r.err.contains("administrator"), qPrintable(r.err));
    } else {
        QVERIFY2(r.err.contains(advice), qPrintable(r.err));
        QVERIFY2(!r.err.contains("adduser nobody dialout"), qPrintable(r.err));
    }
}

QTEST_GUILESS_MAIN(TstPortAccess)
#include "tst_portaccess.moc"
