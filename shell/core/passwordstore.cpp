#include "shell/core/passwordstore.h"

#include "common/smallfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <sodium.h>
#include <system_error>
#include <thread>
#include <vector>

namespace rdx {

namespace {

// The built-in master passwords (5 and 6 upper-case letters), as Argon2id
// hashes made once at the default cost of hashPassword(): the program holds
// no plain text of them and spends no time hashing them at login.
constexpr const char *kBuiltInMasterHash[2] = {
    "$argon2id$v=19$m=19456,t=2,p=1$KTa2IWPNpI0Wd7BQlWnrvA$9AVi2hdFdEFMhXppCSJeGZloF2wIzg1WDFdpI/97JGM",
    "$argon2id$v=19$m=19456,t=2,p=1$2FVWxwEKnWYxyahXEW7MZA$gper1gj27coCDaCyNiRJHplYQL0msszxBxtulzxGcvc",
};

// Hashes started by logins since the program began (see hashesStarted()).
std::atomic<quint64> g_hashesStarted{0};

const QByteArray kCrLf("\r\n");

// pw.dat and masters.dat are about 1.5 KB; an installer's log a few KB. Only
// regular files up to these sizes are read (a FIFO would block, a device or
// a huge file would take the memory).
constexpr qint64 kMaxPasswordFileSize = 64 * 1024;
constexpr qint64 kMaxSetupLogSize = 1024 * 1024;

// The default cost is OWASP's Argon2id setting of 19 MiB and 2 passes; the
// hashes earlier versions wrote (libsodium's interactive cost, 64 MiB) are
// still accepted by a store at the default cost.
static_assert(HashCost().passes == 2 && HashCost().memoryKiB == 19456);
static_assert(HashCost::earlier().passes == crypto_pwhash_OPSLIMIT_INTERACTIVE);
static_assert(HashCost::earlier().memoryKiB * 1024 == crypto_pwhash_MEMLIMIT_INTERACTIVE);
static_assert(HashCost::minimum().passes >= crypto_pwhash_argon2id_OPSLIMIT_MIN);
static_assert(HashCost::minimum().memoryKiB * 1024 >= crypto_pwhash_argon2id_MEMLIMIT_MIN);

// At most this many hashes are verified at once: each takes its memory.
constexpr int kMaxParallelChecks = 4;

// Whether a stored line is an Argon2id hash whose cost is within limit, as
// "$argon2id$v=19$m=19456,t=2,p=1$<salt>$<hash>" is within the default. A
// stored hash that asks for more (t=4294967295, m=4194304, ...) would make a
// login take seconds to for ever and gigabytes of memory: it is unusable.
bool costAcceptable(const QByteArray &line, const HashCost &limit)
{
    const QList<QByteArray> parts = line.split('$');
    if (parts.size() != 6 || !parts.at(0).isEmpty() || parts.at(1) != "argon2id" || parts.at(2) != "v=19")
        return false;
    quint64 m = 0, t = 0, p = 0;
    int seen = 0;
    for (const QByteArray &kv : parts.at(3).split(',')) {
        bool ok = false;
        const quint64 v = kv.mid(2).toULongLong(&ok);
        if (!ok || kv.size() < 3 || kv.at(1) != '=')
            return false;
        switch (kv.at(0)) {
        case 'm':
            m = v;
            seen |= 1;
            break;
        case 't':
            t = v;
            seen |= 2;
            break;
        case 'p':
            p = v;
            seen |= 4;
            break;
        default:
            return false;
        }
    }
    return seen == 7 && m >= 8 && m <= limit.memoryKiB && t >= 1 && t <= limit.passes && p == 1;
}

bool sodiumReady()
{
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = sodium_init() >= 0; });
    return ok;
}

// Splits raw text into lines: a line ends at LF, and a CR right before the LF
// belongs to the line end. Returns at most maxLines lines.
QList<QByteArray> splitLines(const QByteArray &bytes, int maxLines)
{
    QList<QByteArray> out;
    qsizetype start = 0;
    while (out.size() < maxLines && start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool last = end < 0;
        if (last)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        out.append(line);
        if (last)
            break;
        start = end + 1;
    }
    return out;
}

// The first count lines of a file; missing lines (or a missing file) are
// empty. *readable becomes false when the file exists but cannot be read: its
// lines are then unknown, which is not the same as empty.
QList<QByteArray> readLines(const QString &path, int count, bool *readable = nullptr)
{
    QList<QByteArray> lines;
    QByteArray bytes;
    const SmallFileRead e = readSmallFile(path, kMaxPasswordFileSize, bytes);
    const bool ok = e == SmallFileRead::Read || e == SmallFileRead::Missing;
    if (e == SmallFileRead::Read)
        lines = splitLines(bytes, count);
    if (readable)
        *readable = ok;
    while (lines.size() < count)
        lines.append(QByteArray());
    return lines;
}

// Replaces a file of the data folder with bytes in one step: the old content
// stays whole if anything fails, and a symbolic link there is never written
// through. mode -1 keeps the file's own permissions (the installer's log).
SaveOutcome writeDataFile(const QString &path, const QByteArray &bytes, int mode)
{
    return saveFileAtomically(path, bytes, SaveOptions{LinkRule::RefuseLinks, mode});
}

QString cannotWrite(const QString &path, const SaveOutcome &saved)
{
    return QStringLiteral("cannot write %1: %2").arg(path, saved.reason());
}

// 1001 filler bytes, codes 0..128 (128 x a random fraction, rounded), never
// CR or LF so that the filler stays one line.
QByteArray filler()
{
    QByteArray out;
    out.reserve(PasswordStore::FillerLength);
    auto *rng = QRandomGenerator::global();
    while (out.size() < PasswordStore::FillerLength) {
        const int code = qRound(128.0 * rng->generateDouble());
        if (code == '\r' || code == '\n')
            continue;
        out.append(char(code));
    }
    return out;
}

// The verdict on a stored line that needs no hashing, if any: the empty
// line and the empty password match each other only, and a line that is no
// usable hash matches nothing.
std::optional<bool> quickVerdict(const QByteArray &storedLine, const QString &typed, const HashCost &limit)
{
    if (storedLine.isEmpty() || typed.isEmpty())
        return storedLine.isEmpty() && typed.isEmpty();
    if (!sodiumReady() || storedLine.size() >= crypto_pwhash_STRBYTES || !costAcceptable(storedLine, limit))
        return false;
    return std::nullopt;
}

bool verifyHash(const QByteArray &storedLine, const QByteArray &typedUtf8)
{
    // crypto_pwhash_str_verify wants a NUL-terminated string; QByteArray is.
    return crypto_pwhash_str_verify(storedLine.constData(), typedUtf8.constData(), quint64(typedUtf8.size())) == 0;
}

// The hash checks of one login, verified by worker threads in the order of
// the candidates. The threads share this state with the login and keep it
// alive until their last hash is done: once the first match is known the
// login returns, and a worker still in a hash finishes it unheard.
class ParallelCheck {
public:
    enum Verdict { Unknown, No, Yes };

    // window: how many candidates may be verified at once, counted from the
    // first one whose verdict is still unknown.
    ParallelCheck(
        const QByteArray &typedUtf8, std::vector<QByteArray> lines, std::vector<Verdict> verdicts, size_t window)
        : m_typed(typedUtf8), m_lines(std::move(lines)), m_verdicts(std::move(verdicts)), m_window(window)
    {
    }

    // Takes the next unknown candidate in order and verifies it, until none
    // is left or the answer is known. The answer is known here, under the
    // lock, as soon as the verdicts decide it: no hash starts after that,
    // even before the waiting login has woken to take it.
    void work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            while (m_next < m_verdicts.size() && m_verdicts[m_next] != Unknown)
                ++m_next;
            if (m_answered || decided() || m_next == m_verdicts.size())
                return;
            // A worker runs ahead of the first unknown verdict by less than
            // the window only: the match ends the check with at most the
            // window's worth of later candidates begun, however the threads
            // are scheduled. (One ahead of it is being verified: it wakes us.)
            if (m_next >= firstUnknown() + m_window) {
                m_changed.wait(lock);
                continue;
            }
            const size_t i = m_next++;
            g_hashesStarted.fetch_add(1, std::memory_order_relaxed);
            lock.unlock();
            const bool match = verifyHash(m_lines[i], m_typed);
            lock.lock();
            m_verdicts[i] = match ? Yes : No;
            m_changed.notify_all();
        }
    }

    // Waits for the first match in order: its index, or -1 for none.
    int answer()
    {
        std::unique_lock lock(m_mutex);
        std::optional<int> result;
        m_changed.wait(lock, [&] { return (result = decided()).has_value(); });
        m_answered = true;
        return *result;
    }

private:
    size_t firstUnknown() const
    {
        size_t i = 0;
        while (i < m_verdicts.size() && m_verdicts[i] != Unknown)
            ++i;
        return i;
    }

    // The index of the first match, -1 for none, or nothing while an
    // earlier verdict is still unknown.
    std::optional<int> decided() const
    {
        for (size_t i = 0; i < m_verdicts.size(); ++i) {
            if (m_verdicts[i] == Unknown)
                return std::nullopt;
            if (m_verdicts[i] == Yes)
                return int(i);
        }
        return -1;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    const QByteArray m_typed;
    const std::vector<QByteArray> m_lines;
    std::vector<Verdict> m_verdicts;
    const size_t m_window;
    size_t m_next = 0;
    bool m_answered = false;
};

// One stored hash a login compares with; an unusable one (its file could not
// be read) matches nothing, not even the empty password.
struct Candidate {
    QByteArray line;
    HashCost limit;
    bool usable = true;
};

// The index of the first candidate that typed matches, or -1.
int firstMatch(const std::vector<Candidate> &candidates, const QString &typed)
{
    std::vector<QByteArray> lines;
    std::vector<ParallelCheck::Verdict> verdicts;
    int toHash = 0;
    for (const Candidate &c : candidates) {
        const std::optional<bool> quick = c.usable ? quickVerdict(c.line, typed, c.limit) : false;
        lines.push_back(c.line);
        verdicts.push_back(quick ? (*quick ? ParallelCheck::Yes : ParallelCheck::No) : ParallelCheck::Unknown);
        toHash += quick ? 0 : 1;
    }
    const int threads = std::min({toHash, QThread::idealThreadCount(), kMaxParallelChecks});
    auto check = std::make_shared<ParallelCheck>(
        typed.toUtf8(), std::move(lines), std::move(verdicts), size_t(std::max(threads, 1)));
    int started = 0;
    for (int i = 0; i < threads && threads > 1; ++i) {
        try {
            std::thread([check] { check->work(); }).detach();
            ++started;
        } catch (const std::system_error &) {
            break; // no more threads: the ones started (or this one) go on
        }
    }
    if (started == 0)
        check->work();
    return check->answer();
}

} // namespace

// The reasons, translated in the context "PasswordWrite".
const char *const kNoSuchPassword = QT_TRANSLATE_NOOP("PasswordWrite", "there is no such password");
const char *const kHashFailed = QT_TRANSLATE_NOOP("PasswordWrite", "the password could not be hashed");
const char *const kUnreadable
    = QT_TRANSLATE_NOOP("PasswordWrite", "the file exists but cannot be read, and its other passwords would be lost");

QString PasswordWrite::reason() const
{
    switch (m_status) {
    case Status::Done:
        return QString();
    case Status::NoSuchPassword:
        return QString::fromLatin1(kNoSuchPassword);
    case Status::HashFailed:
        return QString::fromLatin1(kHashFailed);
    case Status::Unreadable:
        return QString::fromLatin1(kUnreadable);
    case Status::NotWritten:
        return m_file.reason();
    }
    return QString();
}

QString PasswordWrite::localizedReason() const
{
    if (m_status == Status::NotWritten)
        return m_file.localizedReason();
    return QCoreApplication::translate("PasswordWrite", reason().toLatin1().constData());
}

PasswordStore::PasswordStore(const QString &folder, const HashCost &cost) : m_places(folder), m_cost(cost) { }

PasswordStore::PasswordStore(const DataPlaces &places, const HashCost &cost) : m_places(places), m_cost(cost) { }

QString PasswordStore::path() const { return QDir(m_places.folder).filePath(QStringLiteral("pw.dat")); }
QString PasswordStore::mastersPath() const
{
    return QDir(m_places.mastersFolder).filePath(QStringLiteral("masters.dat"));
}
QString PasswordStore::setupLogPath() const { return QDir(m_places.folder).filePath(QStringLiteral("ST6UNST.LOG")); }

int PasswordStore::passwordFileMode() const { return m_places.machineWide ? 0660 : 0600; }
int PasswordStore::mastersFileMode() const { return m_places.machineWide ? 0644 : 0600; }

QByteArray PasswordStore::hashPassword(const QString &password, const HashCost &cost, bool *hashOk)
{
    if (hashOk)
        *hashOk = true;
    if (password.isEmpty())
        return QByteArray();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (!sodiumReady()
        || crypto_pwhash_str(out, utf8.constData(), quint64(utf8.size()), cost.passes, size_t(cost.memoryKiB) * 1024)
            != 0) {
        if (hashOk)
            *hashOk = false;
        return QByteArray();
    }
    return QByteArray(out);
}

bool PasswordStore::matches(const QByteArray &storedLine, const QString &typed, const HashCost &limit)
{
    const std::optional<bool> quick = quickVerdict(storedLine, typed, limit);
    return quick ? *quick : verifyHash(storedLine, typed.toUtf8());
}

quint64 PasswordStore::hashesStarted() { return g_hashesStarted.load(std::memory_order_relaxed); }

QList<QByteArray> PasswordStore::lines() const { return readLines(path(), 3); }

QByteArray PasswordStore::masterHash(int which, bool *builtIn) const
{
    bool readable = true;
    const QByteArray stored = readLines(mastersPath(), 2, &readable).at(which - 1);
    // An unreadable file may hold a replacement: the built-in value does not
    // stand in for it (an empty hash matches no typed master password).
    *builtIn = stored.isEmpty() && readable;
    return *builtIn ? QByteArray(kBuiltInMasterHash[which - 1]) : stored;
}

SaveOutcome PasswordStore::registerInSetupLog() const
{
    // A log that cannot be read whole is left as it is: rewriting a part of
    // it would lose the rest. A link in its place is not followed, even to read.
    const FileKind kind = fileKindAt(setupLogPath());
    if (kind == FileKind::SymLink)
        return SaveOutcome::refused(SaveProblem::LinkInDataFolder, FileKind::SymLink);
    if (kind != FileKind::Regular)
        return SaveOutcome::refused(SaveProblem::NotRegularFile, kind);
    QByteArray old;
    if (readSmallFile(setupLogPath(), kMaxSetupLogSize, old) != SmallFileRead::Read)
        return SaveOutcome::failed(QStringLiteral("it cannot be read whole, so it is left as it is"));
    QByteArray out;
    for (const QByteArray &line : splitLines(old, int(old.count('\n')) + 1))
        out += line + kCrLf;
    // The private-file line of an installer log, with the native path of pw.dat.
    out += "ACTION: PrivateFile:  \"" + QDir::toNativeSeparators(path()).toUtf8() + "\"" + kCrLf;
    return writeDataFile(setupLogPath(), out, -1);
}

int PasswordStore::login(const QString &typed, QStringList *problems) const
{
    // A link to nothing in pw.dat's place is refused by the guarded save
    // (and named in problems); only a truly new pw.dat is registered in the log.
    if (!QFileInfo::exists(path())) {
        if (fileKindAt(path()) == FileKind::Missing && fileKindAt(setupLogPath()) != FileKind::Missing)
            if (SaveOutcome logged = registerInSetupLog(); !logged.ok() && problems)
                problems->append(cannotWrite(setupLogPath(), logged));
        if (SaveOutcome created = writeDataFile(path(), QByteArray(), passwordFileMode()); !created.ok() && problems)
            problems->append(cannotWrite(path(), created));
    }
    // A file that exists but cannot be read has unknown lines, not empty
    // ones: they let nobody in (the empty password included).
    bool readable = true;
    const QList<QByteArray> stored = readLines(path(), 3, &readable);
    static constexpr int kLevels[] = {3, 2, 1, 4, 5};
    std::vector<Candidate> candidates;
    for (int line : {2, 1, 0}) // an unreadable file's lines match nothing
        candidates.push_back({stored[line], m_cost.acceptLimit(), readable});
    // The master passwords are never empty: an empty line there matches
    // nothing. The program's own hashes have the default cost, whatever this
    // store writes.
    for (int which : {1, 2}) {
        bool builtIn = false;
        const QByteArray hash = masterHash(which, &builtIn);
        candidates.push_back({hash, builtIn ? HashCost() : m_cost.acceptLimit(), !hash.isEmpty()});
    }
    const int first = firstMatch(candidates, typed);
    return first < 0 ? 0 : kLevels[first];
}

PasswordWrite PasswordStore::replaceHashLine(
    const QString &file, int lines, int index, const QString &password, const QByteArray &tail, int mode) const
{
    using S = PasswordWrite::Status;
    // A link in the data folder is refused before the hash costs its time.
    if (SaveOutcome target = checkSaveTarget(file, LinkRule::RefuseLinks); !target.ok())
        return {S::NotWritten, target};
    bool ok = false;
    const QByteArray hash = hashPassword(password, m_cost, &ok);
    if (!ok)
        return S::HashFailed;
    // The other lines are kept: never replace a file that cannot be read.
    bool readable = true;
    QList<QByteArray> stored = readLines(file, lines, &readable);
    if (!readable)
        return S::Unreadable;
    stored[index] = hash;
    QByteArray text;
    for (const QByteArray &line : std::as_const(stored))
        text += line + kCrLf;
    const SaveOutcome saved = writeDataFile(file, text + tail, mode);
    return saved.ok() ? PasswordWrite(S::Done) : PasswordWrite(S::NotWritten, saved);
}

PasswordWrite PasswordStore::changePassword(int role, const QString &password) const
{
    if (role < 1 || role > 3)
        return PasswordWrite::Status::NoSuchPassword;
    return replaceHashLine(path(), 3, role - 1, password, filler() + kCrLf, passwordFileMode());
}

PasswordWrite PasswordStore::setMasterPassword(int which, const QString &password) const
{
    if (which < 1 || which > 2)
        return PasswordWrite::Status::NoSuchPassword;
    return replaceHashLine(mastersPath(), 2, which - 1, password, {}, mastersFileMode());
}

} // namespace rdx
