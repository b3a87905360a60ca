#pragma once
// Configuration files on disk ("*.Tqv"): one line, the text of
// ConfigModel::SaveConfigVal1() followed by CR LF.
#include "common/guardedsave.h"
#include "config/configmodel.h"
#include "config/outcome.h"

#include <QString>

namespace rdx {

// A configuration file is 972 bytes; anything above this is not one.
constexpr qint64 MaxConfigFileSize = 64 * 1024;

// How a save of a configuration file ended. outcome is Done, NotANumber
// (nothing written), NotRegularFile (a folder, FIFO or device is there, left
// as it is) or WriteFailed; file says why the file was not written.
struct [[nodiscard]] ConfigSave {
    Outcome outcome = Outcome::Done;
    SaveOutcome file = SaveOutcome::saved();
};

// Builds the whole text first, then replaces the file through the guarded
// save (common/guardedsave.h): a failure (a text box that is not a number, a
// folder that cannot be written) leaves any existing file untouched and never
// leaves a truncated or empty one; a target that is not a regular file, or a
// link to nothing, is refused. A link to a regular file is written through.
// Does not touch FileLoad_Label; the caller sets it after a successful save.
ConfigSave saveConfigFile(const ConfigModel &model, const QString &path);

// Reads the file (a regular file of at most MaxConfigFileSize bytes) and
// passes it to LoadConfigVal1 with the file name without its folder. A file
// that is refused changes nothing, "File loaded" included.
Outcome loadConfigFile(ConfigModel &model, const QString &path);

// The wrong-file message of the load, in the current language.
QString wrongFileTitle();
QString wrongFileText();

} // namespace rdx
