#pragma once
// The one way the tool writes a file: configuration files, chart data and
// pictures, the traffic text, recordings, the password files and the setup
// log all go through here, so that no save can surprise a technician.
//
// - A target that exists and is not a regular file (a folder, a FIFO, a
//   device, a socket) is refused and left exactly as it is: a FIFO stays a
//   FIFO, and nothing opens it (which could block for ever).
// - A file the user named (save dialog, --out) may be a symbolic link to an
//   existing regular file: as cp does, the file the link points to is
//   written and the link stays a link. A link to nothing is refused, since
//   writing through it would create a file somewhere else.
// - A file of the tool's own data folder is never written or created through
//   a symbolic link: a link there is refused, whatever it points to.
// - A regular file is replaced in one step (a temporary file in the target's
//   real folder, then a rename), so a failure never leaves it half written;
//   it keeps its permissions (and its group, where the system allows) unless
//   the caller asks for a mode of its own.
//
// Recordings grow row by row and cannot be replaced atomically:
// openForAppending() applies the same rules to an open for appending.
#include <QByteArray>
#include <QString>

class QFile;

namespace rdx {

// How a symbolic link at the target's place is treated.
enum class LinkRule {
    FollowToRegularFile, // a file the user named: a link to a regular file is written through
    RefuseLinks,         // a file of the tool's data folder: no link at all
};

// What was found at a path, as lstat() tells it (a link not followed).
enum class FileKind { Missing, Regular, Folder, Fifo, CharDevice, BlockDevice, Socket, SymLink, Other };

enum class SaveProblem {
    None,
    NotRegularFile,   // exists and is a folder, FIFO, device or socket: left as it is
    DanglingLink,     // a symbolic link to a file that does not exist (or a loop of links)
    LinkInDataFolder, // a symbolic link where the tool keeps its own files
    SystemError,      // the system refused (no permission, no such folder, disk full, ...)
};

class [[nodiscard]] SaveOutcome {
public:
    static SaveOutcome saved() { return SaveOutcome(); }
    static SaveOutcome refused(SaveProblem problem, FileKind kind = FileKind::Other);
    // The system's own words for errno value errnum ("Permission denied").
    static SaveOutcome systemError(int errnum);
    // A failure described by the caller (English, a short clause).
    static SaveOutcome failed(const QString &text);

    bool ok() const { return m_problem == SaveProblem::None; }
    SaveProblem problem() const { return m_problem; }
    // For NotRegularFile: what is there.
    FileKind kind() const { return m_kind; }

    // Why the file was not written, as a clause that follows "cannot write
    // PATH: ": "it is a FIFO (named pipe), not a regular file", "Permission
    // denied". English, for the command-line tools.
    QString reason() const;
    // The same in the language of the user interface.
    QString localizedReason() const;

private:
    SaveProblem m_problem = SaveProblem::None;
    FileKind m_kind = FileKind::Regular;
    QString m_systemText;
};

struct SaveOptions {
    LinkRule links = LinkRule::FollowToRegularFile;
    // Permission bits the file gets (0600, 0660, 0644), or -1: an existing
    // file keeps its own and a new one gets 0666 less the umask.
    int mode = -1;
};

// What is at path, without following a final symbolic link.
FileKind fileKindAt(const QString &path);

// Whether a save to path would be allowed, without writing anything: the
// same checks as saveFileAtomically() up to the point of writing.
SaveOutcome checkSaveTarget(const QString &path, LinkRule links);

// Replaces (or creates) the file at path with bytes in one step.
SaveOutcome saveFileAtomically(const QString &path, const QByteArray &bytes, const SaveOptions &options = {});

// Opens path for appending (created when missing) under the same rules and
// hands the open file to file, which must be closed. The file is checked
// again once open, so a FIFO put in its place meanwhile is not written to.
SaveOutcome openForAppending(const QString &path, QFile &file, const SaveOptions &options = {});

} // namespace rdx
