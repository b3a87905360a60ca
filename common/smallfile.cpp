#include "common/smallfile.h"

#include <QFile>
#include <QFileInfo>

namespace rdx {

SmallFileRead readSmallFile(const QString &path, qint64 maxBytes, QByteArray &bytes)
{
    bytes.clear();
    const QFileInfo info(path);
    if (!info.exists())
        return SmallFileRead::Missing;
    if (!info.isFile())
        return SmallFileRead::NotRegular;
    if (info.size() > maxBytes)
        return SmallFileRead::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SmallFileRead::Unreadable;
    // The file may grow between the look and the read: one byte more than
    // allowed tells that it did.
    bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return SmallFileRead::Unreadable;
    }
    if (bytes.size() > maxBytes) {
        bytes.clear();
        return SmallFileRead::TooLarge;
    }
    return SmallFileRead::Read;
}

} // namespace rdx
