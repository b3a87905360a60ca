#pragma once
// The codecs of the composed registers: a register whose number is made from,
// or spread over, several controls. A parameter row names its codec; the
// image decoder, the register encoder and the factory defaults use these.
#include "config/paramtable.h"

#include <QtGlobal>

namespace rdx {

class ConfigModel;

// Sets the controls of a coded register from its number v as a decode does
// (a number the controls cannot hold leaves them as they are).
void decodeCodedRegister(ConfigModel &model, RegisterCodec codec, quint16 v);
// The number the controls of a coded register encode to; false when a text
// box does not hold a number.
bool encodeCodedRegister(const ConfigModel &model, RegisterCodec codec, qint64 &value);

} // namespace rdx
