/*
 * Maps a composed register's number to and from the controls it spans, with one switch case per
 * codec in each direction. Decoding leaves the controls as they are when the number is out of
 * range.
 */
#include "config/registercodecs.h"

#include "common/numbers.h"
#include "config/configmodel.h"

namespace rdx {

void decodeCodedRegister(ConfigModel &model, RegisterCodec codec, quint16 v)
{
    switch (codec) {
    case RegisterCodec::None:
        break;
    case RegisterCodec::Poles: { // 0 stands for 4
        const int poles = v == 0 ? 4 : v;
        // Numbers above 32767 are skipped, and the text is set only when the up-down takes the
        // value, so 0 gives 4 and the text "4".
        if (poles <= 32767 && model.setValue(Param::UpDown1, poles))
            model.setText(Param::Generator, QString::number(poles));
        break;
    }
    case RegisterCodec::PowerOnMode: {
        static constexpr Param options[3] = {Param::Option1, Param::Option2, Param::Option3};
        if (v <= 2)
            model.setValue(options[v], 1);
        break;
    }
    case RegisterCodec::CrankDisconnect: // the three boxes together
        if (v <= 5)
            model.setCrankDisconnectCode(v);
        break;
    case RegisterCodec::ModuleType: // the last digit of the low byte
        // A low byte of 11 leaves 1 and selects Module_Option_0; 10 leaves 0 and selects
        // Module_Option_1.
        model.setValue((v & 0xff) % 10 ? Param::Module_Option_0 : Param::Module_Option_1, 1);
        break;
    }
}

bool encodeCodedRegister(const ConfigModel &model, RegisterCodec codec, qint64 &value)
{
    switch (codec) {
    case RegisterCodec::None:
        return false;
    case RegisterCodec::Poles: {
        qint32 n = 0;
        if (!textToInt32(model.text(Param::Generator), n))
            return false;
        value = n;
        return true;
    }
    case RegisterCodec::PowerOnMode:
        // Option1 wins over Option2; with neither set the code is 2.
        value = model.value(Param::Option1) ? 0 : model.value(Param::Option2) ? 1 : 2;
        return true;
    case RegisterCodec::CrankDisconnect:
        value = model.crankDisconnectCode();
        return true;
    case RegisterCodec::ModuleType:
        value = model.value(Param::Module_Option_0) ? 11 : 10;
        return true;
    }
    return false;
}

} // namespace rdx
