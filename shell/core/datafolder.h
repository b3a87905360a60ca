#pragma once
// Where the tool keeps its own files: pw.dat, masters.dat, and the setup log
// ST6UNST.LOG written by an installer.
//
// Every file lies in one folder, chosen in this order:
//   1. the folder given by --data-dir (setDataFolderOverride),
//   2. the folder named by the environment variable RDX450_DATA_DIR,
//   3. the program's own folder, when the program may write there and is not
//      the installation's program folder (/usr/bin for the Debian package),
//   4. for the installed program, the machine's folders that the package
//      creates (below),
//   5. otherwise the per-user data folder, $XDG_DATA_HOME/rdx450 (normally
//      ~/.local/share/rdx450; created when missing).
//
// The installed program keeps the passwords for the whole machine, so that
// every account shares them: pw.dat and the setup log in the state folder
// (/var/lib/rdx450: group dialout, the group that may open serial ports,
// group-writable and set-group-ID so that new files keep that group), and
// masters.dat in the configuration folder (/etc/rdx450), which only an
// administrator writes ("sudo rdx450 --set-master N") and every account
// reads. When the installation's state folder is missing (installed by hand
// without the package's set-up), rule 5 applies.
#include <QString>

namespace rdx {

struct DataPlaces {
    DataPlaces() = default;
    // Every file in one folder (--data-dir, RDX450_DATA_DIR, the tests).
    DataPlaces(const QString &oneFolder) : folder(oneFolder), mastersFolder(oneFolder) { }
    DataPlaces(const QString &passwords, const QString &masters, bool wide)
        : folder(passwords), mastersFolder(masters), machineWide(wide)
    {
    }

    QString folder;           // pw.dat and ST6UNST.LOG
    QString mastersFolder;    // masters.dat: the same folder unless machineWide
    bool machineWide = false; // the installation's folders, shared by every account
};

// Sets (non-empty) or clears (empty) the command-line override.
void setDataFolderOverride(const QString &folder);
// The places in effect, as absolute paths. Creates an overridden or per-user
// folder when it does not exist yet (never the machine's folders).
DataPlaces dataPlaces();
// The places dataPlaces() would give, without creating any folder (for the
// program's --help).
DataPlaces dataPlacesToBe();
// The folder of pw.dat (dataPlaces().folder).
QString dataFolder();

} // namespace rdx
