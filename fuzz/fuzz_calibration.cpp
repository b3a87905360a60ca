// Fuzz target: the calibration arithmetic on what the module reports. The
// first byte picks a request of the "Adjust" page (a row's "Set", a group's
// "Set All"); then come a status block answer (the measurements) and a
// coefficient block answer, each cut or padded to its length; the rest is the
// true value the technician typed (UTF-8). Each row the request covers is
// computed as the calibration tick computes it, from the measurement as
// displayed and the coefficient as read, and held to what the tick relies on:
//  - the displayed measurement carries the register value exactly;
//  - an accepted coefficient lies in its band and goes out, as the 16-bit
//    two's complement the module stores, in a frame that can be sent;
//  - a true value equal to the reading keeps the coefficient as it is.
#include "link/frames.h"
#include "monitor/calibration.h"
#include "monitor/measurementdecode.h"

#include "common/numbers.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace rdx::calibration;

[[noreturn]] void fail(const char *what, int k, const QString &detail = {})
{
    std::fprintf(stderr, "fuzz_calibration: row %d: %s %s\n", k, what, qPrintable(detail));
    std::abort();
}

QByteArray take(const uint8_t *&data, size_t &size, qsizetype length)
{
    const qsizetype n = qMin<qsizetype>(length, qsizetype(size));
    QByteArray out(reinterpret_cast<const char *>(data), n);
    out.append(QByteArray(length - n, '\0'));
    data += n;
    size -= size_t(n);
    return out;
}

void checkVerdict(int k, const NewCoefficient &n)
{
    const Row &r = row(k);
    switch (n.verdict) {
    case Verdict::ZeroMeasurement:
        if (n.value != 0)
            fail("a refused zero measurement carries a value", k);
        return;
    case Verdict::OutOfBand:
        if (r.kind == Kind::Ratio ? n.value >= kRatioMin && n.value <= kRatioMax
                                  : n.value >= kOffsetMin && n.value <= kOffsetMax)
            fail("a value in its band is refused", k, QString::number(n.value));
        return;
    case Verdict::Accepted:
        break;
    }
    if (r.kind == Kind::Ratio ? n.value < kRatioMin || n.value > kRatioMax
                              : n.value < kOffsetMin || n.value > kOffsetMax)
        fail("a value outside its band is accepted", k, QString::number(n.value));
    const quint16 stored = registerValue(int(n.value));
    if (Int16_Press(stored) != n.value)
        fail("the stored register does not read back as the coefficient", k, QString::number(n.value));
    // The preset goes out through the read transaction to address 0.
    const std::optional<QByteArray> frame = rdx::buildReadRequest(0, 6, qint16(r.coefficientRegister), qint32(n.value));
    if (!frame || quint16(quint8(frame->at(4)) << 8 | quint8(frame->at(5))) != stored)
        fail("the preset frame does not carry the stored register", k, QString::number(n.value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 1024)
        return 0;
    const quint8 pick = data[0];
    ++data;
    --size;
    const QByteArray status = take(data, size, rdx::monitor::kStatusAnswerLength);
    const QByteArray factors = take(data, size, kFactorAnswerLength);
    const QString typed = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    // The rows of a "Set" (codes 1..15) or of a "Set All" (41..44).
    const int code = (pick & 0x80) ? 41 + (pick & 0x03) : 1 + (pick & 0x7F) % kRowCount;
    const AdjustRequest request = decodeAdjustCode(code);
    QList<int> rows;
    Request kind = Request::Single;
    if (request.what == AdjustRequest::What::Set) {
        rows = {request.index};
    } else if (request.what == AdjustRequest::What::SetAll) {
        rows = groupRows(request.index);
        kind = Request::WholeGroup;
    } else {
        std::fprintf(stderr, "fuzz_calibration: code %d is no request\n", code);
        std::abort();
    }

    for (int k : rows) {
        const Row &r = row(k);
        const quint16 reading = rdx::monitor::answerRegister(status, 0, r.statusRegister);
        const QString shown = measurementText(k, reading);
        if (rdx::roundHalfEven(rdx::leadingNumber(shown) * r.divisor) != reading)
            fail("the displayed measurement does not carry the reading", k, shown);
        const int K = Int16_Press(rdx::monitor::answerRegister(factors, kFactorBlockStart, r.coefficientRegister));

        checkVerdict(k, rowCoefficient(k, K, typed, shown, kind));

        // Raw units are the displayed number times the scale: a true value
        // equal to the reading calls for no correction.
        if (r.scale == r.divisor && reading != 0) {
            const NewCoefficient same = rowCoefficient(k, K, QString::number(reading), shown, kind);
            checkVerdict(k, same);
            if (same.value != K)
                fail("a true value equal to the reading changes the coefficient", k,
                    QStringLiteral("%1 -> %2").arg(K).arg(same.value));
        }
    }
    return 0;
}
