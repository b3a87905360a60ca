#pragma once
// The codecs between the configuration controls and their three outside
// forms: the configuration image (laid out like a read answer), the register
// writer's list and the configuration file's text. Registers are visited in
// order; each is decoded or encoded through the rows that carry it, a coded
// register through its codec (config/registercodecs.h), a curve register
// through its sender curve cell.
#include "config/configmodel.h"

namespace rdx::codec {

void decodeImage(ConfigModel &model, const QByteArray &image);
bool encodeRegister(const ConfigModel &model, int reg, qint64 &value);
// The registers the writer sends at an access level, in order.
QList<int> writerRegisters(int accessLevel);
bool writerList(const ConfigModel &model, int accessLevel, QList<ConfigModel::RegisterValue> &out);
bool fileText(const ConfigModel &model, QString &text);
ConfigModel::LoadResult loadFileText(ConfigModel &model, const QString &configVal, const QString &fileName);

} // namespace rdx::codec
