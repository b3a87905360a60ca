#include "shell/core/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace rdx {

namespace {
QString g_override;

bool g_create = true;

QString ensured(const QString &folder)
{
    if (!g_create)
        return QDir(folder).absolutePath();
    QDir().mkpath(folder);
    return QDir(folder).absolutePath();
}

DataPlaces oneFolder(const QString &folder) { return DataPlaces(folder); }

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

// The installation's folders for the whole machine, when the package made
// them (compiled in from the installation's layout).
bool machineFolders(DataPlaces &places)
{
#if defined(RDX450_INSTALL_STATEDIR) && defined(RDX450_INSTALL_CONFDIR)
    const QString state = QStringLiteral(RDX450_INSTALL_STATEDIR);
    if (!QFileInfo(state).isDir())
        return false;
    places = DataPlaces(state, QStringLiteral(RDX450_INSTALL_CONFDIR), true);
    return true;
#else
    Q_UNUSED(places);
    return false;
#endif
}
} // namespace

void setDataFolderOverride(const QString &folder) { g_override = folder; }

DataPlaces dataPlaces()
{
    if (!g_override.isEmpty())
        return oneFolder(ensured(g_override));
    const QString env = qEnvironmentVariable("RDX450_DATA_DIR");
    if (!env.isEmpty())
        return oneFolder(ensured(env));
    const QString programFolder = QCoreApplication::applicationDirPath();
    const bool installed = !programFolder.isEmpty() && isInstalledProgramFolder(programFolder);
    if (!programFolder.isEmpty() && QFileInfo(programFolder).isWritable() && !installed)
        return oneFolder(programFolder);
    if (DataPlaces machine; installed && machineFolders(machine))
        return machine;
    // One folder for all three programs, whatever their application name.
    return oneFolder(
        ensured(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/rdx450")));
}

QString dataFolder() { return dataPlaces().folder; }

DataPlaces dataPlacesToBe()
{
    g_create = false;
    const DataPlaces places = dataPlaces();
    g_create = true;
    return places;
}

} // namespace rdx
