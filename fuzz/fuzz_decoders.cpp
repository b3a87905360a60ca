// Fuzz target: the decoders of what the module reports. The first byte picks
// the decoder; the rest is the answer, cut or padded to the size the decoder
// is given in operation (or left as it is, to try short and long answers).
#include "config/configmodel.h"
#include "config/session.h"
#include "monitor/displaycatalog.h"
#include "monitor/displaystate.h"
#include "monitor/measurementdecode.h"
#include "monitor/statusdecode.h"

#include <QByteArray>
#include <cstdint>
#include <memory>

namespace {

// A configuration image: register 256 + k at bytes 3 + 2k, 4 + 2k.
constexpr qsizetype kConfigImageLength = 387;

QByteArray sized(const QByteArray &bytes, qsizetype length)
{
    QByteArray out = bytes.left(length);
    out.append(QByteArray(length - out.size(), '\0'));
    return out;
}

rdx::ConfigModel &model()
{
    // One factory model for every run: decoding any image into any earlier
    // state must be sound too.
    static std::unique_ptr<rdx::ConfigModel> m = [] {
        auto created = std::make_unique<rdx::ConfigModel>();
        rdx::loadFactoryState(*created);
        return created;
    }();
    return *m;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    const quint8 pick = data[0];
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const bool exact = (pick & 0x80) != 0;
    switch (pick & 0x03) {
    case 0:
        model().EditConfig_Value(
            exact ? sized(rest, kConfigImageLength) : sized(rest, qMax(rest.size(), kConfigImageLength)));
        break;
    case 1: {
        rdx::DisplayState display;
        rdx::monitor::initialDisplay(display);
        rdx::monitor::Set_Display_Caption(exact ? sized(rest, rdx::monitor::kCaptionAnswerLength) : rest, display);
        rdx::monitor::Set_Display_Value(exact ? sized(rest, rdx::monitor::kStatusAnswerLength) : rest, display);
        rdx::monitor::switchLineKind(display, (pick >> 2) & 1);
        rdx::monitor::Set_Display_Value(exact ? sized(rest, rdx::monitor::kStatusAnswerLength) : rest, display);
        break;
    }
    default: {
        rdx::DisplayState display;
        rdx::monitor::initialDisplay(display);
        bool blink = false;
        rdx::monitor::Display_Status(exact ? sized(rest, rdx::monitor::kCoilAnswerLength) : rest, display);
        rdx::monitor::alarmsTick(display, blink);
        rdx::monitor::Display_Status(exact ? sized(rest, rdx::monitor::kCoilAnswerLength) : rest, display);
        rdx::monitor::alarmsTick(display, blink);
        break;
    }
    }
    return 0;
}
