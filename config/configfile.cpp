#include "config/configfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace rdx {

Outcome saveConfigFile(const ConfigModel &model, const QString &path)
{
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::FileUnreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Outcome::FileUnreadable;
    file.close();
    switch (model.LoadConfigVal1(QString::fromLatin1(bytes), QFileInfo(path).fileName())) {
    case ConfigModel::LoadResult::Decoded: return Outcome::Done;
    case ConfigModel::LoadResult::WrongFile: return Outcome::WrongFile;
    case ConfigModel::LoadResult::FieldOutOfRange: return Outcome::ValueOutOfRange;
    case ConfigModel::LoadResult::FileError: break;
    }
    return Outcome::FileUnreadable;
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
