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
// Every write goes through the guarded save (common/guardedsave.h): the file
// is replaced atomically, never written or created through a symbolic link
// (a link in the data folder is refused), and a folder, FIFO or device in its
// place is left alone. In a folder of one account the files are readable and
// writable by their owner only (0600); in the installation's folders shared
// by the whole machine pw.dat is 0660 (the folder's group, the group that may
// use the serial ports, shares it) and masters.dat 0644 (written by an
// administrator, read by every account).
//
// The Argon2id cost (passes and memory) of the hashes a store writes is a
// parameter; it is also the most a stored hash may ask for. The default is
// OWASP's setting of 19 MiB and 2 passes (m=19456 KiB, t=2, p=1); earlier
// versions wrote m=65536 KiB, t=2, p=1, and a store at the default cost
// still takes those, so no installation's passwords are lost. A smaller cost
// serves the tests. The built-in master hashes always have the default cost
// and are checked at it.
#include "common/guardedsave.h"
#include "shell/core/datafolder.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace rdx {

// The work of one Argon2id hash: passes over memory, and memory in KiB.
struct HashCost {
    quint64 passes = 2;
    quint64 memoryKiB = 19456;
    // The least Argon2id allows: for tests, never for stored passwords.
    static constexpr HashCost minimum() { return {1, 8}; }
    // The cost of the hashes earlier versions of the program wrote.
    static constexpr HashCost earlier() { return {2, 65536}; }
    // The most a stored hash may ask for in a store that writes at this
    // cost: the cost itself, and from the default cost up also the cost of
    // earlier versions.
    constexpr HashCost acceptLimit() const
    {
        const HashCost standard;
        if (passes < standard.passes || memoryKiB < standard.memoryKiB)
            return *this;
        const HashCost old = earlier();
        return {passes > old.passes ? passes : old.passes, memoryKiB > old.memoryKiB ? memoryKiB : old.memoryKiB};
    }
};

// How a change of a stored password ended.
class [[nodiscard]] PasswordWrite {
public:
    enum class Status {
        Done,
        NoSuchPassword, // role or master number out of range
        HashFailed,     // the hash could not be made (out of memory)
        Unreadable,     // the file exists but cannot be read: its other lines would be lost
        NotWritten,     // the guarded save refused or failed: file() says why
    };
    PasswordWrite(Status status, const SaveOutcome &file = SaveOutcome::saved()) : m_status(status), m_file(file) { }
    bool ok() const { return m_status == Status::Done; }
    Status status() const { return m_status; }
    const SaveOutcome &file() const { return m_file; }
    // Why nothing was stored, in English, or in the user interface's language.
    QString reason() const;
    QString localizedReason() const;

private:
    Status m_status;
    SaveOutcome m_file;
};

class PasswordStore {
public:
    static constexpr int MaxPasswordLength = 16;
    static constexpr int FillerLength = 1001;

    // Every file in one folder, readable by its owner only.
    explicit PasswordStore(const QString &folder, const HashCost &cost = HashCost());
    // The places the data folder rules chose (shell/datafolder.h).
    explicit PasswordStore(const DataPlaces &places, const HashCost &cost = HashCost());

    const HashCost &cost() const { return m_cost; }

    QString folder() const { return m_places.folder; }
    QString path() const;         // <folder>/pw.dat
    QString mastersPath() const;  // <masters folder>/masters.dat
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
    // A pw.dat or setup log that could not be written is named in problems
    // ("cannot write PATH: REASON"); the check goes on.
    int login(const QString &typed, QStringList *problems = nullptr) const;

    // The first three lines of pw.dat as stored, without line ends; a missing
    // line (or file) is empty.
    QList<QByteArray> lines() const;

    // Replaces the line of role 1..3 with the hash of password (empty password:
    // empty line), keeps the other two lines byte for byte (empty when the
    // file has gone) and writes fresh filler. Nothing is written when the
    // file exists but cannot be read.
    PasswordWrite changePassword(int role, const QString &password) const;

    // Replaces master password 1 or 2 by storing its hash in masters.dat; an
    // empty password restores the built-in value.
    PasswordWrite setMasterPassword(int which, const QString &password) const;

    // A new salted hash of password at cost; empty for the empty password,
    // and empty when hashing failed (hashOk false).
    static QByteArray hashPassword(const QString &password, const HashCost &cost = HashCost(), bool *hashOk = nullptr);
    // Whether a typed password matches a stored line: an empty line matches
    // the empty password only; a non-empty line is verified as a hash. A
    // hash whose cost (memory, passes, lanes) is above limit matches
    // nothing: checking it could take minutes and gigabytes.
    static bool matches(
        const QByteArray &storedLine, const QString &typed, const HashCost &limit = HashCost().acceptLimit());
    // How many hashes logins have started to verify since the program began
    // (a login verifies the lines before its match, and no more once the
    // match is known; a few may run side by side).
    static quint64 hashesStarted();

private:
    // The permissions of pw.dat and masters.dat in the places of this store.
    int passwordFileMode() const;
    int mastersFileMode() const;
    // The hash of master password 1 or 2; *builtIn tells the program's own.
    QByteArray masterHash(int which, bool *builtIn) const;
    SaveOutcome registerInSetupLog() const;
    // Replaces line `index` of the `lines` hash lines of `file` by the hash of
    // `password`, keeping the others; `tail` follows the hash lines.
    PasswordWrite replaceHashLine(
        const QString &file, int lines, int index, const QString &password, const QByteArray &tail, int mode) const;

    DataPlaces m_places;
    HashCost m_cost;
};

} // namespace rdx
