/*
 * Saves and loads configuration files, mapping every file and decode result onto Outcome. A save
 * checks the target first, builds the whole text through SaveConfigVal1 and only then writes it
 * atomically with CR LF. A load reads at most MaxConfigFileSize bytes and hands the text to
 * LoadConfigVal1.
 */
#include "config/configfile.h"

#include "common/smallfile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace rdx {

ConfigSave saveConfigFile(const ConfigModel &model, const QString &path)
{
    // A refused target is named before the text is built, as before any write.
    if (SaveOutcome target = checkSaveTarget(path, LinkRule::FollowToRegularFile); !target.ok())
        return {
            target.problem() == SaveProblem::NotRegularFile ? Outcome::NotRegularFile : Outcome::WriteFailed, target};
    QString text;
    // No file was touched, so the file part reports saved.
    if (!model.SaveConfigVal1(text))
        return {Outcome::NotANumber, SaveOutcome::saved()};
    // The text is ASCII, so the Latin-1 conversion keeps one byte per character.
    SaveOutcome saved = saveFileAtomically(path, text.toLatin1() + "\r\n");
    if (saved.ok())
        return {};
    return {saved.problem() == SaveProblem::NotRegularFile ? Outcome::NotRegularFile : Outcome::WriteFailed, saved};
}

Outcome loadConfigFile(ConfigModel &model, const QString &path)
{
    QByteArray bytes;
    switch (readSmallFile(path, MaxConfigFileSize, bytes)) {
    case SmallFileRead::Read:
        break;
    case SmallFileRead::NotRegular:
        return Outcome::NotRegularFile;
    case SmallFileRead::TooLarge:
        return Outcome::FileTooLarge;
    case SmallFileRead::Missing:
    case SmallFileRead::Unreadable:
        return Outcome::FileUnreadable;
    }
    // Latin-1 maps each byte to one character, so the field offsets in loadFileText count bytes of
    // the file.
    switch (model.LoadConfigVal1(QString::fromLatin1(bytes), QFileInfo(path).fileName())) {
    case ConfigModel::LoadResult::Decoded:
        return Outcome::Done;
    case ConfigModel::LoadResult::WrongFile:
        return Outcome::WrongFile;
    case ConfigModel::LoadResult::FieldOutOfRange:
        return Outcome::ValueOutOfRange;
    // LoadConfigVal1 does not produce FileError; it falls through to FileUnreadable below.
    case ConfigModel::LoadResult::FileError:
        break;
    }
    return Outcome::FileUnreadable;
}

QString wrongFileTitle() { return QCoreApplication::translate("ConfigFile", "Error"); }

// The source text, trailing spaces included, is the translation key; changing it detaches existing
// translations.
QString wrongFileText() { return QCoreApplication::translate("ConfigFile", "Load in the mistake doCument!      "); }

} // namespace rdx
