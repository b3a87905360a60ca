#include "shell/datafolder.h"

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
    if (!programFolder.isEmpty() && QFileInfo(programFolder).isWritable())
        return programFolder;
    return ensured(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace rdx
