// Fuzz target: the checks made on the module's answers. The first bytes pick
// a write request and an expected length; the rest is the answer. Besides
// running the checks under the sanitizers, the checks are held to what they
// promise one another.
#include "link/frames.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_answers: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 6)
        return 0;
    const quint8 addr = data[0];
    const quint8 func = data[1];
    const auto reg = qint16(quint16(data[2] << 8 | data[3]));
    const qint32 value = data[4] << 8 | data[5];
    const QByteArray answer(reinterpret_cast<const char *>(data + 6), qsizetype(size - 6));

    // The length check: only the exact length with its CRC passes.
    for (int expected : {0, 1, 2, 7, 8, 15, 63, 109, int(answer.size())}) {
        const bool valid = rdx::responseValid(answer, expected);
        if (valid && answer.size() != expected)
            fail("an answer of the wrong length passes");
        if (valid) {
            const rdx::CrcPair crc = rdx::crcOf(answer, int(answer.size()) - 2);
            if (quint8(answer.at(answer.size() - 2)) != crc.lo || quint8(answer.at(answer.size() - 1)) != crc.hi)
                fail("an answer with a wrong CRC passes");
        }
    }

    const std::optional<QByteArray> request = rdx::buildWriteRequest(addr, func, reg, value);
    if (!request || request->size() != 8 || !rdx::responseValid(*request, 8))
        fail("a write request in range is not a valid frame");
    // A module's echo is the request itself.
    if (!rdx::isEchoOf(*request, *request))
        fail("a request is not its own echo");

    rdx::isEchoOf(answer, *request);
    const int at = rdx::findEcho(answer, *request);
    if (at >= 0 && (at + 8 > answer.size() || !rdx::isEchoOf(answer.mid(at, 8), *request)))
        fail("findEcho points at no echo");
    const QByteArray tail = rdx::possibleEchoStart(answer, *request);
    if (tail.size() > 7 || !answer.endsWith(tail))
        fail("possibleEchoStart is not a short end of the bytes");
    // Whatever may still become the echo, completed by the missing bytes, is found.
    if (!tail.isEmpty() && tail.size() < 8) {
        QByteArray grown = tail;
        for (qsizetype i = tail.size(); i < 8; ++i)
            grown.append(request->at(i));
        if (grown.left(tail.size()) == request->left(tail.size()) && rdx::findEcho(grown, *request) < 0)
            fail("a possible echo start does not grow into the echo");
    }

    const QString hex = rdx::hexBytes(answer);
    if (hex.size() != (answer.isEmpty() ? 0 : 3 * answer.size() - 1))
        fail("hexBytes has the wrong length");
    return 0;
}
