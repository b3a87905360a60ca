#pragma once
// The password file pw.dat and the two master passwords.
//
// pw.dat keeps its historical layout: three lines (operator, technician,
// engineer), each ended by CR LF, then 1001 random filler bytes and CR LF.
// Each non-empty line holds a salted Argon2id hash of the password in
// libsodium's self-describing string form ("$argon2id$v=19$m=...$salt$hash"),
// never the password or a reversible form of it. An empty or missing line is
// the empty password, so a new, empty file lets the empty password in as
// engineer until passwords are set. The filler bytes are drawn from 0..128
// but never CR or LF, so that they cannot start or end a line.
//
// The master passwords (levels 4 and 5) are built into the program; an
// installer may replace them. masters.dat, beside pw.dat, holds two lines
// with the hashes of master 1 and master 2; an empty or missing line (or a
// missing file) means the built-in value. Only hashes are written there.
//
// Every write replaces the file atomically and leaves it readable and
// writable by its owner only.
//
// The Argon2id cost (passes and memory) of the hashes a store writes is a
// parameter; it is also the most a stored hash may ask for. The default is
// the cost every hash of this program has (m=65536 KiB, t=2, p=1); a smaller
// one serves the tests. The built-in master hashes always have the default
// cost and are checked at it.
#include <QByteArray>
#include <QList>
#include <QString>

namespace rdx {

// The work of one Argon2id hash: passes over memory, and memory in KiB.
struct HashCost {
    quint64 passes = 2;
    quint64 memoryKiB = 65536;
    // The least Argon2id allows: for tests, never for stored passwords.
    static constexpr HashCost minimum() { return {1, 8}; }
};

class PasswordStore {
public:
    static constexpr int MaxPasswordLength = 16;
    static constexpr int FillerLength = 1001;

    explicit PasswordStore(const QString &folder, const HashCost &cost = HashCost());

    const HashCost &cost() const { return m_cost; }

    QString folder() const { return m_folder; }
    QString path() const;         // <folder>/pw.dat
    QString mastersPath() const;  // <folder>/masters.dat
    QString setupLogPath() const; // <folder>/ST6UNST.LOG

    // The login check for a typed password. On the first login after the
    // installation (pw.dat missing, ST6UNST.LOG present) registers pw.dat in
    // the setup log; creates an empty pw.dat when missing; then compares with
    // line 3, line 2, line 1, master 1 and master 2 and returns the level of
    // the first match (3, 2, 1, 4, 5), or 0 when nothing matches. The hashes
    // are verified side by side on up to as many threads as the machine has
    // cores (at most four: each takes the hash's memory), and verifying stops
    // once the first match in that order is known. Blocks the caller for
    // that long: call it off a window's thread. A pw.dat
    // that exists but cannot be read matches nothing (only the masters are
    // left); likewise an unreadable masters.dat replaces both masters by none.
    int login(const QString &typed) const;

    // The first three lines of pw.dat as stored, without line ends; a missing
    // line (or file) is empty.
    QList<QByteArray> lines() const;

    // Replaces the line of role 1..3 with the hash of password (empty password:
    // empty line), keeps the other two lines byte for byte (empty when the
    // file has gone) and writes fresh filler. False when nothing was written,
    // also when the file exists but cannot be read.
    bool changePassword(int role, const QString &password) const;

    // Replaces master password 1 or 2 by storing its hash in masters.dat; an
    // empty password restores the built-in value. False when nothing was written.
    bool setMasterPassword(int which, const QString &password) const;

    // A new salted hash of password at cost; empty for the empty password,
    // and empty when hashing failed (hashOk false).
    static QByteArray hashPassword(const QString &password, const HashCost &cost = HashCost(), bool *hashOk = nullptr);
    // Whether a typed password matches a stored line: an empty line matches
    // the empty password only; a non-empty line is verified as a hash. A
    // hash whose cost (memory, passes, lanes) is above limit matches
    // nothing: checking it could take minutes and gigabytes.
    static bool matches(const QByteArray &storedLine, const QString &typed, const HashCost &limit = HashCost());

private:
    // The hash of master password 1 or 2; *builtIn tells the program's own.
    QByteArray masterHash(int which, bool *builtIn) const;
    void registerInSetupLog() const;

    QString m_folder;
    HashCost m_cost;
};

} // namespace rdx
