#pragma once
// Where the tool keeps its own files (pw.dat, masters.dat, and the setup log
// ST6UNST.LOG written by an installer).
//
// The folder is, in order of precedence:
//   1. the folder given by --data-dir (setDataFolderOverride),
//   2. the folder named by the environment variable RDX450_DATA_DIR,
//   3. the program's own folder, when the program may write there and is not
//      the installation's program folder (/usr/bin for the Debian package),
//   4. the per-user data folder, $XDG_DATA_HOME/rdx450 (normally
//      ~/.local/share/rdx450; created when missing).
#include <QString>

namespace rdx {

// Sets (non-empty) or clears (empty) the command-line override.
void setDataFolderOverride(const QString &folder);
// The folder in effect, as an absolute path. Creates an overridden or per-user
// folder when it does not exist yet.
QString dataFolder();

} // namespace rdx
