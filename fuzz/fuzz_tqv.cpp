// Fuzz target: configuration files (.Tqv). Any bytes are loaded into a model
// in the factory state; a file that loads must save, and its saved text must
// load into a fresh model and save again to the very same text. A file that
// is refused must leave the model as it was.
//
// The factory state is built once, step by step as the main window builds
// it; every input starts from a clone of it, so that an input costs the
// loads and saves it asks for and not a new factory state each time.
#include "config/configmodel.h"
#include "config/labelnames.h"
#include "config/session.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const rdx::ConfigModel &factoryState()
{
    static const std::unique_ptr<rdx::ConfigModel> model = [] {
        auto m = std::make_unique<rdx::ConfigModel>();
        rdx::loadFactoryState(*m);
        return m;
    }();
    return *model;
}

const QString &factoryText()
{
    static const QString text = [] {
        QString t;
        if (!factoryState().SaveConfigVal1(t)) {
            std::fprintf(stderr, "fuzz_tqv: the factory state does not save\n");
            std::abort();
        }
        return t;
    }();
    return text;
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_tqv: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Files above the size limit are refused before they are decoded.
    if (size > 64 * 1024)
        return 0;
    // Read as the file loader reads: Latin-1, line end included.
    const QString bytes = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    auto first = factoryState().clone();
    if (first->LoadConfigVal1(bytes, QStringLiteral("fuzz.Tqv")) != rdx::ConfigModel::LoadResult::Decoded) {
        QString kept;
        if (!first->SaveConfigVal1(kept) || kept != factoryText()
            || first->labelText(rdx::labels::FileLoad) != factoryState().labelText(rdx::labels::FileLoad))
            fail("a refused file changes the model");
        return 0;
    }
    QString saved;
    if (!first->SaveConfigVal1(saved))
        fail("a loaded file does not save");
    auto second = factoryState().clone();
    if (second->LoadConfigVal1(saved + QStringLiteral("\r\n"), QStringLiteral("again.Tqv"))
        != rdx::ConfigModel::LoadResult::Decoded)
        fail("a saved file does not load");
    QString again;
    if (!second->SaveConfigVal1(again))
        fail("a reloaded file does not save");
    if (again != saved) {
        std::fprintf(stderr, "first:  %s\nsecond: %s\n", qPrintable(saved), qPrintable(again));
        fail("save -> load -> save changes the file");
    }
    return 0;
}
