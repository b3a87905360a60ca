#pragma once
// Configuration files on disk ("*.Tqv"): one line, the text of
// ConfigModel::SaveConfigVal1() followed by CR LF.
#include "config/configmodel.h"
#include "config/outcome.h"

#include <QString>

namespace rdx {

// A configuration file is 972 bytes; anything above this is not one.
constexpr qint64 MaxConfigFileSize = 64 * 1024;

// Builds the whole text first, then replaces the file atomically: a failure
// (a text box that is not a number, a folder that cannot be written) leaves
// any existing file untouched and never leaves a truncated or empty one.
// A target that exists and is not a regular file (a device node, a FIFO) is
// refused: replacing it would turn the device into a file.
// Does not touch FileLoad_Label; the caller sets it after a successful save.
Outcome saveConfigFile(const ConfigModel &model, const QString &path);

// Reads the file (a regular file of at most MaxConfigFileSize bytes) and
// passes it to LoadConfigVal1 with the file name without its folder. A file
// that is refused changes nothing, "File loaded" included.
Outcome loadConfigFile(ConfigModel &model, const QString &path);

// The wrong-file message of the load, in the current language.
QString wrongFileTitle();
QString wrongFileText();

} // namespace rdx
