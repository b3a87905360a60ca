#include "config/configfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace rdx {

bool saveConfigFile(const ConfigModel &model, const QString &path)
{
    QString text;
    if (!model.SaveConfigVal1(text))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toLatin1() + "\r\n";
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

ConfigModel::LoadResult loadConfigFile(ConfigModel &model, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ConfigModel::LoadResult::FileError;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ConfigModel::LoadResult::FileError;
    file.close();
    return model.LoadConfigVal1(QString::fromLatin1(bytes), QFileInfo(path).fileName());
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
