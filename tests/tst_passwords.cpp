// The password file: levels by line and master password, the hashed form and
// its cost, byte-for-byte preservation of the other lines, file modes, the
// files that are not read, and the setup-log registration.
#include "shell/core/passwordstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>

#include <sys/stat.h>

using rdx::PasswordStore;

namespace {

// Argon2id is slow on purpose: the stores of these tests hash at the least
// cost, and the table reuses one hash per password and cost.
const rdx::HashCost kTestCost = rdx::HashCost::minimum();

QByteArray cachedHash(const QString &password, const rdx::HashCost &cost = kTestCost)
{
    static QHash<QString, QByteArray> cache;
    const QString key = QStringLiteral("%1/%2/%3").arg(cost.passes).arg(cost.memoryKiB).arg(password);
    if (!cache.contains(key))
        cache.insert(key, PasswordStore::hashPassword(password, cost));
    return cache.value(key);
}

void writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readRaw(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A pw.dat with the three passwords hashed (empty stays empty) and filler.
QByteArray passwordFile(const QStringList &passwords)
{
    QByteArray out;
    for (const QString &p : passwords)
        out += cachedHash(p) + "\r\n";
    out += QByteArray(1001, 'x') + "\r\n";
    return out;
}

int fileMode(const QString &path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

} // namespace

class TestPasswords : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loginLevel_data();
    void loginLevel();
    void firstMatchInOrderNotFirstVerified();
    void storedPlainTextIsNotAPassword();
    void unreadableFileLetsNobodyIn();
    void changeKeepsOtherLinesByteForByte_data();
    void changeKeepsOtherLinesByteForByte();
    void changeAfterFileRemoved();
    void hashesNeverHoldThePassword();
    void filesAreOwnerOnly();
    void machineWidePlaces();
    void masterPasswordsReplaceable();
    void setupLogRegistration_data();
    void setupLogRegistration();
    void overCostlyHashUnusable_data();
    void overCostlyHashUnusable();
    void hashCostOfTheStore_data();
    void hashCostOfTheStore();
    void earlierHashesStayValid();
    void noHashAfterTheAnswer_data();
    void noHashAfterTheAnswer();
    void specialFilesAreNotRead_data();
    void specialFilesAreNotRead();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PasswordStore> m_store;
};

void TestPasswords::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_store = std::make_unique<PasswordStore>(m_dir->path(), kTestCost);
    // The built-in masters have the full cost: most tests replace them by
    // least-cost ones, so that a password that matches no line is quick to
    // refuse. Tests of the built-in ones remove masters.dat.
    writeRaw(m_store->mastersPath(), cachedHash("MASTER-1") + "\r\n" + cachedHash("MASTER-2") + "\r\n");
}

void TestPasswords::cleanup()
{
    m_store.reset();
    m_dir.reset();
}

void TestPasswords::loginLevel_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("builtInMasters");   // else MASTER-1 and MASTER-2
    QTest::addColumn<QStringList>("passwords"); // lines 1..3 of pw.dat
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("level");

    const QStringList three{"op-1", "tech-2", "eng-3"};
    QTest::newRow("line 1 -> operator") << true << false << three << "op-1" << 1;
    QTest::newRow("line 2 -> technician") << true << false << three << "tech-2" << 2;
    QTest::newRow("line 3 -> engineer") << true << false << three << "eng-3" << 3;
    QTest::newRow("master 1 -> 4") << true << true << three << "RDXSU" << 4;
    QTest::newRow("master 2 -> 5") << true << true << three << "RDXADM" << 5;
    QTest::newRow("replaced master 1 -> 4") << true << false << three << "MASTER-1" << 4;
    QTest::newRow("replaced master 2 -> 5") << true << false << three << "MASTER-2" << 5;
    QTest::newRow("master typed in lower case") << true << true << three << "rdxsu" << 0;
    QTest::newRow("wrong password") << true << false << three << "eng-" << 0;
    QTest::newRow("empty typed, all lines set") << true << false << three << "" << 0;
    QTest::newRow("lines 1 and 2 equal -> 2") << true << false << QStringList{"same", "same", "eng-3"} << "same" << 2;
    QTest::newRow("lines 1 and 3 equal -> 3") << true << false << QStringList{"same", "tech-2", "same"} << "same" << 3;
    // A line holding a master password's text comes first: lines before masters.
    QTest::newRow("line 1 holds master 1 -> 1")
        << true << false << QStringList{"MASTER-1", "tech-2", "eng-3"} << "MASTER-1" << 1;
    QTest::newRow("line 2 holds master 2 -> 2")
        << true << true << QStringList{"op-1", "RDXADM", "eng-3"} << "RDXADM" << 2;
    QTest::newRow("empty line 1 only -> operator") << true << false << QStringList{"", "tech-2", "eng-3"} << "" << 1;
    QTest::newRow("16 characters") << true << false << QStringList{"", "", "ABCDEFGHIJKLMNOP"} << "ABCDEFGHIJKLMNOP"
                                   << 3;
    QTest::newRow("16 characters, one short")
        << true << false << QStringList{"op-1", "tech-2", "ABCDEFGHIJKLMNOP"} << "ABCDEFGHIJKLMNO" << 0;
    QTest::newRow("Chinese password") << true << false << QStringList{"op-1", "口令二", "eng-3"} << "口令二" << 2;
    QTest::newRow("new empty file: empty -> engineer") << true << false << QStringList{} << "" << 3;
    QTest::newRow("no file: empty -> engineer") << false << false << QStringList{} << "" << 3;
    QTest::newRow("no file: master still works") << false << false << QStringList{} << "MASTER-2" << 5;
}

void TestPasswords::loginLevel()
{
    QFETCH(bool, fileExists);
    QFETCH(bool, builtInMasters);
    QFETCH(QStringList, passwords);
    QFETCH(QString, typed);
    QFETCH(int, level);

    if (fileExists)
        writeRaw(m_store->path(), passwords.isEmpty() ? QByteArray() : passwordFile(passwords));
    if (builtInMasters)
        QVERIFY(QFile::remove(m_store->mastersPath()));
    QCOMPARE(m_store->login(typed), level);
    // The login leaves a password file behind in every case.
    QVERIFY(QFile::exists(m_store->path()));
}

// The hashes are verified side by side, but the level is that of the first
// match in the order of the lines, even when a later line's hash (here a
// cheaper one) is verified first.
void TestPasswords::firstMatchInOrderNotFirstVerified()
{
    const PasswordStore store(m_dir->path(), rdx::HashCost());
    const QByteArray slow = cachedHash("same", rdx::HashCost());
    const QByteArray quick = cachedHash("same");
    writeRaw(store.path(), quick + "\r\n" + quick + "\r\n" + slow + "\r\n" + QByteArray(1001, 'x') + "\r\n");
    QCOMPARE(store.login("same"), 3);
}

void TestPasswords::storedPlainTextIsNotAPassword()
{
    // A line holding readable text (an old scrambled file, an edit by hand)
    // is not a hash and lets nobody in with that text.
    writeRaw(m_store->path(), "opr\r\ntec\r\neng\r\n");
    QCOMPARE(m_store->login("eng"), 0);
    QCOMPARE(m_store->login("opr"), 0);
    QCOMPARE(m_store->login(""), 0);
}

void TestPasswords::unreadableFileLetsNobodyIn()
{
    // A pw.dat that cannot be read (here a folder in its place, which stops
    // root as well as anyone) has unknown lines, not empty ones: the empty
    // password must not open the engineer level, and a change must not
    // replace the lines it could not read. The masters still work.
    QVERIFY(QDir(m_dir->path()).mkdir("pw.dat"));
    QCOMPARE(m_store->login(""), 0);
    QCOMPARE(m_store->login("MASTER-1"), 4);
    QVERIFY(!m_store->changePassword(1, "op").ok());
    QVERIFY(QFileInfo(m_store->path()).isDir());

    // An unreadable masters.dat may hold replacements: the built-in values
    // do not stand in for them.
    QVERIFY(QFile::remove(m_store->mastersPath()));
    QVERIFY(QDir(m_dir->path()).mkdir("masters.dat"));
    QCOMPARE(m_store->login("MASTER-1"), 0);
    QCOMPARE(m_store->login("RDXSU"), 0);
    QCOMPARE(m_store->login("RDXADM"), 0);
    QVERIFY(!m_store->setMasterPassword(1, "NEWMASTER").ok());
}

void TestPasswords::changeKeepsOtherLinesByteForByte_data()
{
    QTest::addColumn<int>("role");
    QTest::newRow("operator") << 1;
    QTest::newRow("technician") << 2;
    QTest::newRow("engineer") << 3;
}

void TestPasswords::changeKeepsOtherLinesByteForByte()
{
    QFETCH(int, role);
    // Lines with unusual bytes (high codes, a lone CR, trailing blank) must
    // come back unchanged; the old filler is replaced.
    const QList<QByteArray> old{QByteArray("\x81\x7f op \r x", 9), cachedHash("tech-2"), QByteArray("eng \t")};
    writeRaw(m_store->path(), old[0] + "\r\n" + old[1] + "\r\n" + old[2] + "\r\n" + QByteArray(1001, 'F') + "\r\n");

    QVERIFY(m_store->changePassword(role, "new-pass").ok());

    const QByteArray raw = readRaw(m_store->path());
    QList<QByteArray> lines = raw.split('\n');
    QCOMPARE(lines.size(), 5); // three lines, filler, and nothing after the last LF
    QVERIFY(lines[4].isEmpty());
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(lines[i].endsWith('\r'), "every line ends with CR LF");
        lines[i].chop(1);
    }
    for (int r = 1; r <= 3; ++r) {
        if (r == role)
            QVERIFY(PasswordStore::matches(lines[r - 1], "new-pass"));
        else
            QCOMPARE(lines[r - 1], old[r - 1]);
    }
    const QByteArray filler = lines[3];
    QCOMPARE(filler.size(), 1001);
    QVERIFY(filler != QByteArray(1001, 'F'));
    for (char c : filler) {
        QVERIFY(c != '\r' && c != '\n');
        QVERIFY(quint8(c) <= 128);
    }
    QCOMPARE(m_store->login("new-pass"), role);
}

void TestPasswords::changeAfterFileRemoved()
{
    QCOMPARE(m_store->login(""), 3);
    QVERIFY(QFile::remove(m_store->path()));
    QVERIFY(m_store->changePassword(2, "tech").ok());
    const QList<QByteArray> lines = m_store->lines();
    QVERIFY(lines[0].isEmpty());
    QVERIFY(PasswordStore::matches(lines[1], "tech"));
    QVERIFY(lines[2].isEmpty());
}

void TestPasswords::hashesNeverHoldThePassword()
{
    const QString secret = QStringLiteral("Sixteen-Chars-Pw");
    QVERIFY(m_store->changePassword(1, secret).ok());
    QVERIFY(m_store->changePassword(2, secret).ok());
    QVERIFY(m_store->setMasterPassword(1, secret).ok());

    for (const QString &path : {m_store->path(), m_store->mastersPath()}) {
        const QByteArray raw = readRaw(path);
        QVERIFY(!raw.isEmpty());
        QVERIFY2(!raw.contains(secret.toUtf8()), qPrintable(path));
        QVERIFY(!raw.toLower().contains(secret.toLower().toUtf8()));
        // The built-in masters never appear in any file either.
        QVERIFY(!raw.contains("RDXSU"));
        QVERIFY(!raw.contains("RDXADM"));
    }
    const QList<QByteArray> lines = m_store->lines();
    QVERIFY(lines[0].startsWith("$argon2id$"));
    // Salted: the same password hashes differently on two lines.
    QVERIFY(lines[0] != lines[1]);
    QVERIFY(PasswordStore::matches(lines[0], secret));
    QVERIFY(PasswordStore::matches(lines[1], secret));
    QVERIFY(!PasswordStore::matches(lines[0], secret.left(15)));
}

void TestPasswords::filesAreOwnerOnly()
{
    const mode_t old = ::umask(022);
    QCOMPARE(m_store->login(""), 3); // creates pw.dat
    QCOMPARE(fileMode(m_store->path()), 0600);
    QVERIFY(m_store->changePassword(3, "eng").ok());
    QCOMPARE(fileMode(m_store->path()), 0600);
    QVERIFY(m_store->setMasterPassword(2, "OTHER").ok());
    QCOMPARE(fileMode(m_store->mastersPath()), 0600);
    // The installer's setup log is not ours: registering pw.dat in it keeps
    // its permissions.
    QVERIFY(QFile::remove(m_store->path()));
    writeRaw(m_store->setupLogPath(), "line\r\n");
    QCOMPARE(fileMode(m_store->setupLogPath()), 0644);
    m_store->login("");
    QVERIFY(readRaw(m_store->setupLogPath()).contains("PrivateFile"));
    QCOMPARE(fileMode(m_store->setupLogPath()), 0644);
    // A file that someone made readable to all is tightened by the next write.
    QVERIFY(QFile::setPermissions(m_store->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    QVERIFY(m_store->changePassword(1, "op").ok());
    QCOMPARE(fileMode(m_store->path()), 0600);
    ::umask(old);
}

// The installation's places: pw.dat (and the setup log) in the folder that
// every account of the group shares, masters.dat in the administrator's
// folder. The files get the modes that let the group share pw.dat and every
// account read masters.dat; a store of the same places (another account)
// sees the same passwords.
void TestPasswords::machineWidePlaces()
{
    const mode_t old = ::umask(022);
    QTemporaryDir state;
    QTemporaryDir conf;
    const rdx::DataPlaces places(state.path(), conf.path(), true);
    const PasswordStore store(places, kTestCost);
    QCOMPARE(store.path(), QDir(state.path()).filePath("pw.dat"));
    QCOMPARE(store.setupLogPath(), QDir(state.path()).filePath("ST6UNST.LOG"));
    QCOMPARE(store.mastersPath(), QDir(conf.path()).filePath("masters.dat"));
    QCOMPARE(store.login(""), 3); // creates pw.dat
    QCOMPARE(fileMode(store.path()), 0660);
    QVERIFY(store.changePassword(3, "eng").ok());
    QCOMPARE(fileMode(store.path()), 0660);
    QVERIFY(store.setMasterPassword(1, "SITEMASTER").ok());
    QCOMPARE(fileMode(store.mastersPath()), 0644);
    QVERIFY(!QFile::exists(QDir(state.path()).filePath("masters.dat")));

    const PasswordStore otherAccount(places, kTestCost);
    QCOMPARE(otherAccount.login("eng"), 3);
    QCOMPARE(otherAccount.login(""), 2); // lines 1 and 2 are still empty, line 3 is not
    QCOMPARE(otherAccount.login("SITEMASTER"), 4);
    ::umask(old);
}

void TestPasswords::masterPasswordsReplaceable()
{
    QVERIFY(QFile::remove(m_store->mastersPath()));  // the built-in ones
    QVERIFY(m_store->changePassword(3, "eng").ok()); // so that the empty password fails
    QVERIFY(m_store->setMasterPassword(1, "NEWMASTER").ok());
    QCOMPARE(m_store->login("RDXSU"), 0);
    QCOMPARE(m_store->login("NEWMASTER"), 4);
    QCOMPARE(m_store->login("RDXADM"), 5); // the other one keeps its built-in value
    QVERIFY(m_store->setMasterPassword(1, "").ok());
    QCOMPARE(m_store->login("RDXSU"), 4);
    QCOMPARE(m_store->login("NEWMASTER"), 0);
}

void TestPasswords::setupLogRegistration_data()
{
    QTest::addColumn<bool>("pwExists");
    QTest::addColumn<QByteArray>("log");      // empty: no log
    QTest::addColumn<QByteArray>("expected"); // empty: no log afterwards; "=": unchanged

    const QByteArray privateLine = "ACTION: PrivateFile:  \"@/pw.dat\"\r\n";
    QTest::newRow("first login") << false << QByteArray("line one\r\nline two\r\n")
                                 << QByteArray("line one\r\nline two\r\n") + privateLine;
    QTest::newRow("LF lines and no final line end")
        << false << QByteArray("a\nb\n\nc") << QByteArray("a\r\nb\r\n\r\nc\r\n") + privateLine;
    QTest::newRow("pw.dat already there") << true << QByteArray("line one\r\n") << QByteArray("=");
    QTest::newRow("no setup log") << false << QByteArray() << QByteArray();
}

void TestPasswords::setupLogRegistration()
{
    QFETCH(bool, pwExists);
    QFETCH(QByteArray, log);
    QFETCH(QByteArray, expected);

    const QString logPath = m_store->setupLogPath();
    if (pwExists)
        writeRaw(m_store->path(), QByteArray());
    if (!log.isEmpty())
        writeRaw(logPath, log);
    expected.replace('@', QFile::encodeName(m_dir->path()));

    m_store->login("whatever");
    if (expected.isEmpty())
        QVERIFY(!QFile::exists(logPath));
    else
        QCOMPARE(readRaw(logPath), expected == "=" ? log : expected);

    // Only the first login registers the file.
    const QByteArray after = readRaw(logPath);
    m_store->login("whatever");
    QCOMPARE(readRaw(logPath), after);
}

void TestPasswords::overCostlyHashUnusable_data()
{
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<bool>("usable");
    QTest::newRow("as this program writes") << QByteArray() << true;
    QTest::newRow("passes 4294967295") << QByteArray("m=65536,t=4294967295,p=1") << false;
    QTest::newRow("memory 4 GiB") << QByteArray("m=4194304,t=2,p=1") << false;
    QTest::newRow("4 lanes") << QByteArray("m=65536,t=2,p=4") << false;
    QTest::newRow("no cost given") << QByteArray("x") << false;
}

// A stored hash that asks for more work than this program ever uses would
// make a login take for ever and gigabytes: such a line lets nobody in, and
// is refused at once.
void TestPasswords::overCostlyHashUnusable()
{
    QFETCH(QByteArray, params);
    QFETCH(bool, usable);
    QByteArray hash = cachedHash(QStringLiteral("secret"));
    QList<QByteArray> parts = hash.split('$');
    QCOMPARE(parts.size(), 6);
    if (!params.isEmpty())
        parts[3] = params;
    hash = parts.join('$');
    writeRaw(m_store->path(), hash + "\r\n" + hash + "\r\n" + hash + "\r\n" + QByteArray(1001, 'x') + "\r\n");
    QCOMPARE(m_store->login(QStringLiteral("secret")), usable ? 3 : 0);
    QCOMPARE(m_store->login(QString()), 0);
    writeRaw(m_store->mastersPath(), hash + "\r\n\r\n");
    QCOMPARE(PasswordStore::matches(hash, QStringLiteral("secret")), usable);
}

void TestPasswords::specialFilesAreNotRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::newRow("pw.dat a FIFO") << "pw.dat"
                                   << "fifo";
    QTest::newRow("pw.dat too large") << "pw.dat"
                                      << "large";
    QTest::newRow("masters.dat a FIFO") << "masters.dat"
                                        << "fifo";
    QTest::newRow("ST6UNST.LOG a FIFO") << "ST6UNST.LOG"
                                        << "fifo";
    QTest::newRow("ST6UNST.LOG too large") << "ST6UNST.LOG"
                                           << "huge";
}

// The password files and the setup log are read only when they are regular
// files of a sane size: a FIFO would block the login for ever, a huge file
// take the memory. Such a file is unusable, as an unreadable one is, and is
// never replaced.
void TestPasswords::specialFilesAreNotRead()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    const QString path = QDir(m_dir->path()).filePath(file);
    QFile::remove(path);
    if (kind == "fifo")
        QCOMPARE(::mkfifo(qPrintable(path), 0600), 0);
    else
        writeRaw(path, QByteArray(kind == "huge" ? 2 * 1024 * 1024 : 70 * 1024, 'x'));
    const QByteArray before = kind == "fifo" ? QByteArray() : readRaw(path);

    const int level = m_store->login(QString());
    if (file == "pw.dat")
        QCOMPARE(level, 0); // unknown lines: not even the empty password
    else
        QCOMPARE(level, 3); // a fresh pw.dat was made; its empty line 3 lets in
    if (file == "masters.dat")
        QCOMPARE(m_store->login(QStringLiteral("RDXSU")), 0);
    struct stat st { };
    QCOMPARE(::stat(qPrintable(path), &st), 0);
    QCOMPARE(S_ISFIFO(st.st_mode), kind == "fifo");
    if (kind != "fifo")
        QCOMPARE(readRaw(path), before);
}

void TestPasswords::hashCostOfTheStore_data()
{
    QTest::addColumn<bool>("defaultCost");
    QTest::addColumn<QByteArray>("written"); // how each hash the store writes begins
    QTest::newRow("default cost") << true << QByteArray("$argon2id$v=19$m=19456,t=2,p=1$");
    QTest::newRow("least cost") << false << QByteArray("$argon2id$v=19$m=8,t=1,p=1$");
}

// A store writes its hashes at its own cost, and takes none that asks for
// more: the default-cost hashes of a real installation are unusable to a
// least-cost store, never the other way round. The built-in masters are
// checked at their own cost whatever the store's.
void TestPasswords::hashCostOfTheStore()
{
    QFETCH(bool, defaultCost);
    QFETCH(QByteArray, written);
    QVERIFY(QFile::remove(m_store->mastersPath())); // the built-in ones
    const PasswordStore store(m_dir->path(), defaultCost ? rdx::HashCost() : kTestCost);
    QVERIFY(store.changePassword(3, "eng").ok());
    QVERIFY(store.setMasterPassword(1, "MASTER").ok());
    QVERIFY(store.lines().at(2).startsWith(written));
    QVERIFY(readRaw(store.mastersPath()).startsWith(written));
    QCOMPARE(store.login("eng"), 3);
    QCOMPARE(store.login("MASTER"), 4);

    const PasswordStore other(m_dir->path(), defaultCost ? kTestCost : rdx::HashCost());
    QCOMPARE(other.login("eng"), defaultCost ? 0 : 3);
    QCOMPARE(other.login("MASTER"), defaultCost ? 0 : 4);
    QCOMPARE(other.login("RDXADM"), 5);
}

// Hashes written by earlier versions (64 MiB) stay valid in a store at the
// default cost, pw.dat and masters.dat alike, so an upgrade locks nobody out;
// a store at a smaller cost still takes none of them.
void TestPasswords::earlierHashesStayValid()
{
    const QByteArray eng = cachedHash("eng", rdx::HashCost::earlier());
    const QByteArray master = cachedHash("MASTER", rdx::HashCost::earlier());
    QVERIFY(eng.startsWith("$argon2id$v=19$m=65536,t=2,p=1$"));
    writeRaw(m_store->path(), "\r\n\r\n" + eng + "\r\n" + QByteArray(1001, 'x') + "\r\n");
    writeRaw(m_store->mastersPath(), master + "\r\n\r\n");
    const PasswordStore standard(m_dir->path(), rdx::HashCost());
    QCOMPARE(standard.login("eng"), 3);
    QCOMPARE(standard.login("MASTER"), 4);
    QCOMPARE(m_store->login("eng"), 0);
    QCOMPARE(m_store->login("MASTER"), 0);
}

void TestPasswords::noHashAfterTheAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("match"); // the candidate that matches, -1 for none
    QTest::newRow("engineer line") << "eng" << 3 << 0;
    QTest::newRow("operator line") << "opr" << 1 << 2;
    QTest::newRow("second master") << "MASTER2" << 5 << 4;
    QTest::newRow("nothing") << "nope" << 0 << -1;
}

// A login verifies the five hashes in order (lines 3, 2, 1, masters 1, 2)
// on a few threads side by side, and starts none once the first match is
// known: at most the candidates up to the match and what the other threads
// had already started. With no match every one is verified.
void TestPasswords::noHashAfterTheAnswer()
{
    QFETCH(QString, typed);
    QFETCH(int, level);
    QFETCH(int, match);
    writeRaw(m_store->path(), passwordFile({"opr", "tec", "eng"}));
    writeRaw(m_store->mastersPath(), cachedHash("MASTER1") + "\r\n" + cachedHash("MASTER2") + "\r\n");
    const int threads = std::min({5, QThread::idealThreadCount(), 4});
    const quint64 before = PasswordStore::hashesStarted();
    QCOMPARE(m_store->login(typed), level);
    const quint64 started = PasswordStore::hashesStarted() - before;
    if (match < 0)
        QCOMPARE(started, quint64(5));
    else
        QVERIFY2(started <= quint64(std::min(5, match + threads)), QByteArray::number(started).constData());
}

QTEST_MAIN(TestPasswords)
#include "tst_passwords.moc"
