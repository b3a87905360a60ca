#include "config/configfile.h"

#include "common/smallfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace rdx {

Outcome saveConfigFile(const ConfigModel &model, const QString &path)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return Outcome::NotRegularFile;
    QString text;
    if (!model.SaveConfigVal1(text))
        return Outcome::NotANumber;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Outcome::WriteFailed;
    const QByteArray bytes = text.toLatin1() + "\r\n";
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return Outcome::WriteFailed;
    }
    return file.commit() ? Outcome::Done : Outcome::WriteFailed;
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
    switch (model.LoadConfigVal1(QString::fromLatin1(bytes), QFileInfo(path).fileName())) {
    case ConfigModel::LoadResult::Decoded:
        return Outcome::Done;
    case ConfigModel::LoadResult::WrongFile:
        return Outcome::WrongFile;
    case ConfigModel::LoadResult::FieldOutOfRange:
        return Outcome::ValueOutOfRange;
    case ConfigModel::LoadResult::FileError:
        break;
    }
    return Outcome::FileUnreadable;
}

QString wrongFileTitle() { return QCoreApplication::translate("ConfigFile", "Error"); }

QString wrongFileText() { return QCoreApplication::translate("ConfigFile", "Load in the mistake doCument!      "); }

} // namespace rdx
