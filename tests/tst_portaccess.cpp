// A serial device the user may not open is told apart from one another
// program holds: only the first gets the advice to join the device's group
// and log in again, in the chosen language. Runs rdx450-cli as a separate
// process; under root (who may open anything) that process drops to the
// user "nobody" first.
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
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
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("advice"); // expected in the message; empty: no advice at all
    QTest::newRow("no permission, English") << true << "en"
                                            << "then log out and log in again.";
    QTest::newRow("no permission, Chinese") << true << "zh"
                                            << "然后注销并重新登录。";
    QTest::newRow("held by another program") << false << "en"
                                             << "";
}

void TstPortAccess::openFailure()
{
    QFETCH(bool, denied);
    QFETCH(QString, lang);
    QFETCH(QString, advice);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Pty pty;
    QVERIFY2(!pty.slave.isEmpty(), "no pseudo-terminal");
    QSerialPort holder;
    QString device;
    const bool root = ::geteuid() == 0;
    if (denied) {
        // A device node nobody but root may open.
        device = dir.filePath("ttyDenied");
        QVERIFY(QFile::link(pty.slave, device));
        if (!root)
            QVERIFY(QFile::setPermissions(pty.slave, QFileDevice::Permissions()));
    } else {
        device = pty.slave;
        holder.setPortName(device);
        QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));
    }

    const Run r = runCli({"--port", device, "read", "--address", "0", "--count", "1", "--lang", lang}, denied && root);
    if (denied && !root)
        QFile::setPermissions(pty.slave, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("cannot open " + device), qPrintable(r.err));
    if (advice.isEmpty()) {
        QVERIFY2(!r.err.contains("adduser"), qPrintable(r.err));
    } else {
        QVERIFY2(r.err.contains(advice), qPrintable(r.err));
        QVERIFY2(r.err.contains("sudo adduser"), qPrintable(r.err));
    }
}

QTEST_GUILESS_MAIN(TstPortAccess)
#include "tst_portaccess.moc"
