#pragma once
// Reading the tool's own small files (configuration files, password files,
// the setup log) whole, without trusting what is at the path: only a regular
// file of at most a given size is read, since a device or a FIFO could be
// endless or block for ever, and a huge file would take all the memory.
#include <QByteArray>
#include <QString>

namespace rdx {

enum class SmallFileRead {
    Read,       // bytes holds the whole file
    Missing,    // there is no such file
    NotRegular, // a device, a FIFO, a folder: never read
    TooLarge,   // larger than the limit given
    Unreadable, // cannot be opened or read (permissions, I/O error)
};

SmallFileRead readSmallFile(const QString &path, qint64 maxBytes, QByteArray &bytes);

} // namespace rdx
