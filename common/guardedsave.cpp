#include "common/guardedsave.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rdx {

namespace {

// The reasons, translated in the context "GuardedSave".
const char *const kContext = "GuardedSave";
const char *const kFolder = QT_TRANSLATE_NOOP("GuardedSave", "it is a folder, not a regular file");
const char *const kFifo = QT_TRANSLATE_NOOP("GuardedSave", "it is a FIFO (named pipe), not a regular file");
const char *const kDevice = QT_TRANSLATE_NOOP("GuardedSave", "it is a device, not a regular file");
const char *const kSocket = QT_TRANSLATE_NOOP("GuardedSave", "it is a socket, not a regular file");
const char *const kNotRegular = QT_TRANSLATE_NOOP("GuardedSave", "it is not a regular file");
const char *const kDangling = QT_TRANSLATE_NOOP("GuardedSave", "it is a symbolic link to a file that does not exist");
const char *const kDataLink
    = QT_TRANSLATE_NOOP("GuardedSave", "it is a symbolic link, and the tool's own files are never written through one");

FileKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISCHR(mode))
        return FileKind::CharDevice;
    if (S_ISBLK(mode))
        return FileKind::BlockDevice;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    if (S_ISLNK(mode))
        return FileKind::SymLink;
    return FileKind::Other;
}

// The file a save really writes: path itself, or the regular file a link
// the user named points to.
struct Target {
    SaveOutcome outcome = SaveOutcome::saved();
    QByteArray path; // native, the file to replace or create
    bool exists = false;
    struct stat st = {};
};

Target resolve(const QString &path, LinkRule links)
{
    Target t;
    t.path = QFile::encodeName(path);
    if (t.path.isEmpty()) {
        t.outcome = SaveOutcome::systemError(ENOENT);
        return t;
    }
    if (::lstat(t.path.constData(), &t.st) != 0) {
        if (errno != ENOENT)
            t.outcome = SaveOutcome::systemError(errno);
        return t; // a new file (its folder is checked when it is created)
    }
    if (S_ISLNK(t.st.st_mode)) {
        if (links == LinkRule::RefuseLinks) {
            t.outcome = SaveOutcome::refused(SaveProblem::LinkInDataFolder, FileKind::SymLink);
            return t;
        }
        char *real = ::realpath(t.path.constData(), nullptr);
        if (!real) {
            const int e = errno;
            t.outcome = e == ENOENT || e == ELOOP ? SaveOutcome::refused(SaveProblem::DanglingLink, FileKind::SymLink)
                                                  : SaveOutcome::systemError(e);
            return t;
        }
        t.path = QByteArray(real);
        std::free(real);
        if (::lstat(t.path.constData(), &t.st) != 0) {
            t.outcome = SaveOutcome::refused(SaveProblem::DanglingLink, FileKind::SymLink);
            return t;
        }
    }
    if (!S_ISREG(t.st.st_mode)) {
        t.outcome = SaveOutcome::refused(SaveProblem::NotRegularFile, kindOf(t.st.st_mode));
        return t;
    }
    t.exists = true;
    return t;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// A new, empty temporary file beside target, opened for writing; -1 with
// errno set when none could be made.
int createTemporary(const QByteArray &target, mode_t mode, QByteArray &tmpPath)
{
    const QByteArray folder = folderOf(target);
    // Hidden, and short enough for the longest name the folder takes.
    const QByteArray name = target.mid(target.lastIndexOf('/') + 1).left(200);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmpPath = folder + "/." + name + "." + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(tmpPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(std::min<qsizetype>(left, 1 << 20)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// Gives the new file the permissions it is to have.
void applyMode(int fd, const Target &t, const SaveOptions &options)
{
    if (options.mode >= 0) {
        ::fchmod(fd, mode_t(options.mode));
    } else if (t.exists) {
        // The group first: changing it may clear the set-id bits. Only the
        // owner or root may do either; a file of another account in a
        // shared folder gets the writer's own.
        [[maybe_unused]] const int g = ::fchown(fd, uid_t(-1), t.st.st_gid);
        ::fchmod(fd, t.st.st_mode & 07777);
    }
}

void syncFolder(const QByteArray &path)
{
    const int fd = ::open(folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

SaveOutcome SaveOutcome::refused(SaveProblem problem, FileKind kind)
{
    SaveOutcome o;
    o.m_problem = problem;
    o.m_kind = kind;
    return o;
}

SaveOutcome SaveOutcome::systemError(int errnum) { return failed(qt_error_string(errnum)); }

SaveOutcome SaveOutcome::failed(const QString &text)
{
    SaveOutcome o;
    o.m_problem = SaveProblem::SystemError;
    o.m_systemText = text;
    return o;
}

QString SaveOutcome::reason() const
{
    const char *text = nullptr;
    switch (m_problem) {
    case SaveProblem::None:
        return QString();
    case SaveProblem::SystemError:
        return m_systemText;
    case SaveProblem::DanglingLink:
        text = kDangling;
        break;
    case SaveProblem::LinkInDataFolder:
        text = kDataLink;
        break;
    case SaveProblem::NotRegularFile:
        switch (m_kind) {
        case FileKind::Folder:
            text = kFolder;
            break;
        case FileKind::Fifo:
            text = kFifo;
            break;
        case FileKind::CharDevice:
        case FileKind::BlockDevice:
            text = kDevice;
            break;
        case FileKind::Socket:
            text = kSocket;
            break;
        default:
            text = kNotRegular;
            break;
        }
        break;
    }
    return QString::fromLatin1(text);
}

QString SaveOutcome::localizedReason() const
{
    if (m_problem == SaveProblem::SystemError || m_problem == SaveProblem::None)
        return reason();
    return QCoreApplication::translate(kContext, reason().toLatin1().constData());
}

FileKind fileKindAt(const QString &path)
{
    struct stat st = {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return FileKind::Missing;
    return kindOf(st.st_mode);
}

SaveOutcome checkSaveTarget(const QString &path, LinkRule links) { return resolve(path, links).outcome; }

SaveOutcome saveFileAtomically(const QString &path, const QByteArray &bytes, const SaveOptions &options)
{
    const Target t = resolve(path, options.links);
    if (!t.outcome.ok())
        return t.outcome;
    QByteArray tmp;
    // A file with a mode of its own is never, not even for a moment, more
    // open than that mode.
    const int fd = createTemporary(t.path, options.mode >= 0 ? 0600 : 0666, tmp);
    if (fd < 0)
        return SaveOutcome::systemError(errno);
    auto giveUp = [&](int e) {
        ::close(fd);
        ::unlink(tmp.constData());
        return SaveOutcome::systemError(e);
    };
    if (!writeAll(fd, bytes))
        return giveUp(errno ? errno : EIO);
    applyMode(fd, t, options);
    if (::fsync(fd) != 0)
        return giveUp(errno);
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(tmp.constData());
        return SaveOutcome::systemError(e);
    }
    // Something may have been put in the file's place meanwhile: a special
    // file there is still left alone.
    struct stat now = {};
    if (::lstat(t.path.constData(), &now) == 0 && !S_ISREG(now.st_mode)) {
        ::unlink(tmp.constData());
        return S_ISLNK(now.st_mode) && options.links == LinkRule::RefuseLinks
            ? SaveOutcome::refused(SaveProblem::LinkInDataFolder, FileKind::SymLink)
            : SaveOutcome::refused(SaveProblem::NotRegularFile, kindOf(now.st_mode));
    }
    if (::rename(tmp.constData(), t.path.constData()) != 0) {
        const int e = errno;
        ::unlink(tmp.constData());
        return SaveOutcome::systemError(e);
    }
    syncFolder(t.path);
    return SaveOutcome::saved();
}

SaveOutcome openForAppending(const QString &path, QFile &file, const SaveOptions &options)
{
    const Target t = resolve(path, options.links);
    if (!t.outcome.ok())
        return t.outcome;
    // O_NOFOLLOW: a link put in place meanwhile is not followed; O_NONBLOCK:
    // a FIFO put in place meanwhile cannot block the open.
    const int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    bool created = false;
    int fd = -1;
    if (!t.exists) {
        fd = ::open(t.path.constData(), flags | O_CREAT | O_EXCL, options.mode >= 0 ? 0600 : 0666);
        created = fd >= 0;
    }
    if (fd < 0 && (t.exists || errno == EEXIST))
        fd = ::open(t.path.constData(), flags);
    if (fd < 0) {
        const int e = errno;
        if (e == ELOOP)
            return SaveOutcome::refused(
                options.links == LinkRule::RefuseLinks ? SaveProblem::LinkInDataFolder : SaveProblem::DanglingLink,
                FileKind::SymLink);
        if (e == ENXIO) // a FIFO without a reader
            return SaveOutcome::refused(SaveProblem::NotRegularFile, FileKind::Fifo);
        return SaveOutcome::systemError(e);
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const FileKind kind = kindOf(st.st_mode);
        ::close(fd);
        return SaveOutcome::refused(SaveProblem::NotRegularFile, kind);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (created && options.mode >= 0)
        ::fchmod(fd, mode_t(options.mode));
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return SaveOutcome::failed(file.errorString());
    }
    return SaveOutcome::saved();
}

} // namespace rdx
