#pragma once
// Configuration files on disk ("*.Tqv"): one line, the text of
// ConfigModel::SaveConfigVal1() followed by CR LF.
#include "config/configmodel.h"

#include <QByteArray>
#include <QString>

namespace rdx {

// Why a file could not be loaded or saved.
enum class FileError {
    None,
    Missing,         // there is no such file
    NotRegular,      // a device, a FIFO, a folder: never read or replaced
    TooLarge,        // larger than the limit of its kind
    Unreadable,      // cannot be opened or read (permissions, I/O error)
    Unwritable,      // cannot be written (folder, permissions, disk full, a text box that is not a number)
    WrongSignature,  // not a configuration file
    ValueOutOfRange  // a field holds a number outside 0..65535
};

// A configuration file is 972 bytes; anything above this is not one.
constexpr qint64 MaxConfigFileSize = 64 * 1024;

// Reads a small file whole: only a regular file of at most maxBytes is
// read (a device or a FIFO could be endless or block for ever).
FileError readSmallFile(const QString &path, qint64 maxBytes, QByteArray &bytes);

// Builds the whole text first, then replaces the file atomically: a failure
// (a text box that is not a number, a folder that cannot be written) leaves
// any existing file untouched and never leaves a truncated or empty one.
// A target that exists and is not a regular file (a device node, a FIFO) is
// refused: replacing it would turn the device into a file.
// Does not touch FileLoad_Label; the caller sets it after a successful save.
bool saveConfigFile(const ConfigModel &model, const QString &path, FileError *reason = nullptr);

// Reads the file (a regular file of at most MaxConfigFileSize bytes) and
// passes it to LoadConfigVal1 with the file name without its folder. A file
// that cannot be read gives FileError and changes nothing; reason, when
// given, says why any result other than Decoded came.
ConfigModel::LoadResult loadConfigFile(ConfigModel &model, const QString &path, FileError *reason = nullptr);

// The wrong-file message of the load, in the current language.
QString wrongFileTitle();
QString wrongFileText();

} // namespace rdx
