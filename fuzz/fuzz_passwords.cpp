// Fuzz target: the password file reader. The bytes up to the first NUL become
// pw.dat, the rest (when there is a NUL) masters.dat; then the lines are read
// and a login is tried. A line is verified as a hash only when it names a
// cost within what the program writes, so only such lines cost time.
#include "shell/core/passwordstore.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzz_passwords: cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

// Whether the first two lines of masters.dat are both present and not empty,
// so that a login with a typed password does not verify the built-in masters
// (two full-cost hashes) on every run.
bool mastersReplaced(const QByteArray &masters)
{
    const QList<QByteArray> lines = masters.split('\n');
    if (lines.size() < 2)
        return false;
    for (int i = 0; i < 2; ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    const QByteArray all(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nul = all.indexOf('\0');
    const QByteArray pw = nul < 0 ? all : all.left(nul);
    const rdx::PasswordStore store(folder.path());
    writeFile(store.path(), pw);
    QFile::remove(store.mastersPath());
    if (nul >= 0)
        writeFile(store.mastersPath(), all.mid(nul + 1));

    const QList<QByteArray> lines = store.lines();
    if (lines.size() != 3)
        std::abort();
    // The empty password is checked against the three lines without hashing.
    const int level = store.login(QString());
    const bool anyEmpty = lines.at(0).isEmpty() || lines.at(1).isEmpty() || lines.at(2).isEmpty();
    if ((level != 0) != anyEmpty) {
        std::fprintf(stderr, "fuzz_passwords: empty password gives level %d\n", level);
        std::abort();
    }
    if (nul >= 0 && mastersReplaced(all.mid(nul + 1)))
        store.login(QStringLiteral("fuzz"));
    return 0;
}
