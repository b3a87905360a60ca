#include "config/configfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace rdx {

FileError readSmallFile(const QString &path, qint64 maxBytes, QByteArray &bytes)
{
    bytes.clear();
    const QFileInfo info(path);
    if (!info.exists())
        return FileError::Missing;
    if (!info.isFile())
        return FileError::NotRegular;
    if (info.size() > maxBytes)
        return FileError::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileError::Unreadable;
    // The file may grow between the look and the read: one byte more than
    // allowed tells that it did.
    bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return FileError::Unreadable;
    }
    if (bytes.size() > maxBytes) {
        bytes.clear();
        return FileError::TooLarge;
    }
    return FileError::None;
}

bool saveConfigFile(const ConfigModel &model, const QString &path, FileError *reason)
{
    auto failWith = [reason](FileError e) {
        if (reason)
            *reason = e;
        return false;
    };
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return failWith(FileError::NotRegular);
    QString text;
    if (!model.SaveConfigVal1(text))
        return failWith(FileError::Unwritable);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failWith(FileError::Unwritable);
    const QByteArray bytes = text.toLatin1() + "\r\n";
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return failWith(FileError::Unwritable);
    }
    if (!file.commit())
        return failWith(FileError::Unwritable);
    if (reason)
        *reason = FileError::None;
    return true;
}

ConfigModel::LoadResult loadConfigFile(ConfigModel &model, const QString &path, FileError *reason)
{
    QByteArray bytes;
    const FileError read = readSmallFile(path, MaxConfigFileSize, bytes);
    if (reason)
        *reason = read;
    if (read != FileError::None)
        return ConfigModel::LoadResult::FileError;
    const ConfigModel::LoadResult result = model.LoadConfigVal1(QString::fromLatin1(bytes), QFileInfo(path).fileName());
    if (reason && result == ConfigModel::LoadResult::WrongFile)
        *reason = FileError::WrongSignature;
    if (reason && result == ConfigModel::LoadResult::FieldOutOfRange)
        *reason = FileError::ValueOutOfRange;
    return result;
}

QString wrongFileTitle()
{
    return QCoreApplication::translate("ConfigFile", "Error");
}

QString wrongFileText()
{
    return QCoreApplication::translate("ConfigFile", "Load in the mistake doCument!      ");
}

} // namespace rdx
