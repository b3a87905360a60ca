// Fuzz target: rdx450-cli diff of two configuration files. The bytes up to
// the first NUL are file A, the rest file B; both are written to disk and
// loaded as the command loads them (over the factory state), then compared.
// Held to what the command promises:
//  - a file that is refused leaves its side in the factory state;
//  - a configuration equals itself, and B against A lists the same
//    parameters as A against B with the sides swapped, in register order;
//  - two sides compare equal exactly when they save to the same file.
#include "config/compare.h"
#include "config/configfile.h"
#include "config/configmodel.h"
#include "config/labelnames.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "fuzz_diff: %s %s\n", what, qPrintable(detail));
    std::abort();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot write", path);
}

// The factory state the command starts each side from, built once; each
// side is a clone of it.
const rdx::ConfigModel &factoryState()
{
    static const std::unique_ptr<rdx::ConfigModel> model = rdx::factoryModel();
    return *model;
}

const QString &factoryText()
{
    static const QString text = [] {
        QString t;
        if (!factoryState().SaveConfigVal1(t))
            fail("the factory state does not save");
        return t;
    }();
    return text;
}

// One side as the command loads it, and what it saves to.
struct Side {
    std::unique_ptr<rdx::ConfigModel> model;
    bool loaded = false;
    QString saved;
    bool saves = false;
};

Side load(const QString &path)
{
    Side s;
    s.model = factoryState().clone();
    const QString before = s.model->labelText(rdx::labels::FileLoad);
    s.loaded = rdx::loadConfigFile(*s.model, path) == rdx::Outcome::Done;
    s.saves = s.model->SaveConfigVal1(s.saved);
    if (!s.loaded && (!s.saves || s.saved != factoryText() || s.model->labelText(rdx::labels::FileLoad) != before))
        fail("a refused file changes the configuration", path);
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Both files at most a little above the file size.
    if (size > 4096)
        return 0;
    static QTemporaryDir folder;
    if (!folder.isValid())
        fail("no temporary folder");
    const QByteArray all(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nul = all.indexOf('\0');
    const QString pathA = folder.filePath(QStringLiteral("a.Tqv"));
    const QString pathB = folder.filePath(QStringLiteral("b.Tqv"));
    writeFile(pathA, nul < 0 ? all : all.left(nul));
    writeFile(pathB, nul < 0 ? QByteArray() : all.mid(nul + 1));

    const Side a = load(pathA);
    const Side b = load(pathB);
    // The command stops at a refused file; the comparison is made only of two.
    if (!a.loaded || !b.loaded)
        return 0;
    if (!rdx::compareConfigurations(*a.model, *a.model).isEmpty())
        fail("a configuration differs from itself");
    const QList<rdx::ParamDifference> ab = rdx::compareConfigurations(*a.model, *b.model);
    const QList<rdx::ParamDifference> ba = rdx::compareConfigurations(*b.model, *a.model);
    if (ab.size() != ba.size())
        fail("A against B and B against A differ in length");
    for (qsizetype i = 0; i < ab.size(); ++i) {
        const rdx::ParamDifference &d = ab.at(i);
        const rdx::ParamDifference &e = ba.at(i);
        if (d.reg != e.reg || d.title() != e.title() || d.controls != e.controls || d.shownA != e.shownB
            || d.shownB != e.shownA)
            fail("B against A is not A against B swapped at register", QString::number(d.reg));
        if (i > 0 && ab.at(i - 1).reg > d.reg)
            fail("the differences are not in register order");
        if (d.shownA == d.shownB)
            fail("a difference shows the same value on both sides at register", QString::number(d.reg));
    }
    if (a.saves && b.saves && ab.isEmpty() != (a.saved == b.saved))
        fail(ab.isEmpty() ? "two configurations that save differently compare equal"
                          : "two configurations that save the same compare different");
    return 0;
}
