#include "shell/core/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace rdx {

namespace {
QString g_override;

QString ensured(const QString &folder)
{
    QDir().mkpath(folder);
    return QDir(folder).absolutePath();
}

// True for the folder an installation puts the programs in (/usr/bin for the
// Debian package). Files there belong to the package manager, so an installed
// program never keeps its own files beside itself, even when root runs it.
bool isInstalledProgramFolder(const QString &folder)
{
#ifdef RDX450_INSTALL_BINDIR
    const QString installed = QFileInfo(QStringLiteral(RDX450_INSTALL_BINDIR)).canonicalFilePath();
    return !installed.isEmpty() && QFileInfo(folder).canonicalFilePath() == installed;
#else
    Q_UNUSED(folder);
    return false;
#endif
}
} // namespace

void setDataFolderOverride(const QString &folder) { g_override = folder; }

QString dataFolder()
{
    if (!g_override.isEmpty())
        return ensured(g_override);
    const QString env = qEnvironmentVariable("RDX450_DATA_DIR");
    if (!env.isEmpty())
        return ensured(env);
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (!programFolder.isEmpty() && QFileInfo(programFolder).isWritable() && !isInstalledProgramFolder(programFolder))
        return programFolder;
    // One folder for all three programs, whatever their application name.
    return ensured(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/rdx450"));
}

} // namespace rdx
