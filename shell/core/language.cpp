#include "shell/core/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace rdx {

namespace {
Language g_language = Language::Chinese;
std::vector<std::unique_ptr<QTranslator>> g_translators;

void removeTranslators()
{
    for (auto &t : g_translators)
        QCoreApplication::removeTranslator(t.get());
    g_translators.clear();
}

bool installTranslator(const QString &file, const QString &dir)
{
    auto t = std::make_unique<QTranslator>();
    if (!t->load(file, dir))
        return false;
    QCoreApplication::installTranslator(t.get());
    g_translators.push_back(std::move(t));
    return true;
}
} // namespace

Language language() { return g_language; }
bool isChinese() { return g_language == Language::Chinese; }
QString languageFlag() { return isChinese() ? QStringLiteral("Chinese") : QStringLiteral("English"); }

bool setLanguage(Language lang)
{
    g_language = lang;
    removeTranslators();
    // Qt's own dialogs take their number, size and date formats from the
    // default locale, and their texts from the translators below.
    QLocale::setDefault(lang == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                  : QLocale(QLocale::Chinese, QLocale::China));
    if (lang == Language::English)
        return true;
    bool ok = true;
    // The tool's own texts: one compiled file per subsystem.
    const QDir own(QStringLiteral(":/i18n"));
    const QStringList files = own.entryList({QStringLiteral("*_zh_CN.qm")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        ok = false;
    for (const QString &f : files)
        ok = installTranslator(f, own.path()) && ok;
    // Qt's own standard buttons and dialogs. Missing on a machine without the
    // Qt translations package; the tool's texts still read Chinese.
    installTranslator(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return ok;
}

} // namespace rdx
