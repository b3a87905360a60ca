#include "link/frames.h"

#include <QString>

namespace rdx {

void ShiftR(quint8 &VH, quint8 &VL)
{
    // The low byte takes the high byte's bit 0 as its new bit 7.
    VL = static_cast<quint8>((VL >> 1) | ((VH & 1u) ? 0x80u : 0u));
    VH = static_cast<quint8>(VH >> 1);
}

void Calc_CRC(CrcPair &crc, quint8 Va)
{
    crc.lo ^= Va;
    for (int i = 0; i < 8; ++i) {
        const bool carry = crc.lo & 1u;
        ShiftR(crc.hi, crc.lo);
        if (carry) {
            crc.hi ^= 0xA0;
            crc.lo ^= 0x01;
        }
    }
}

CrcPair crcOf(const QByteArray &bytes, int count)
{
    CrcPair crc;
    const int n = qMin(count, static_cast<int>(bytes.size()));
    for (int i = 0; i < n; ++i)
        Calc_CRC(crc, static_cast<quint8>(bytes.at(i)));
    return crc;
}

namespace {

// Address field: a signed 16-bit number; a negative one goes out as its two's
// complement, which is what high/low of the unsigned reinterpretation give.
void putAddress(QByteArray &frame, qint16 address)
{
    const quint16 a = static_cast<quint16>(address);
    frame[2] = static_cast<char>(a / 256);
    frame[3] = static_cast<char>(a % 256);
}

QByteArray finish(QByteArray frame)
{
    const CrcPair crc = crcOf(frame, 6);
    frame[6] = static_cast<char>(crc.lo);
    frame[7] = static_cast<char>(crc.hi);
    return frame;
}

} // namespace

std::optional<QByteArray> buildReadRequest(quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count)
{
    if (Byte_Count < -32768 || Byte_Count > 32767)
        return std::nullopt;
    QByteArray frame(8, '\0');
    frame[0] = static_cast<char>(Ats_Addr);
    frame[1] = static_cast<char>(Ats_Func);
    putAddress(frame, Ats_Start_Addr);
    const quint16 v = static_cast<quint16>(Byte_Count < 0 ? Byte_Count + 65536 : Byte_Count);
    frame[4] = static_cast<char>(v / 256);
    frame[5] = static_cast<char>(v % 256);
    return finish(frame);
}

std::optional<QByteArray> buildWriteRequest(quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count)
{
    if (Byte_Count < 0 || Byte_Count > 65535)
        return std::nullopt;
    QByteArray frame(8, '\0');
    frame[0] = static_cast<char>(Ats_Addr);
    frame[1] = static_cast<char>(Ats_Func);
    putAddress(frame, Ats_Start_Addr);
    frame[4] = static_cast<char>(Byte_Count / 256);
    frame[5] = static_cast<char>(Byte_Count % 256);
    return finish(frame);
}

bool responseValid(const QByteArray &answer, int expectedLength)
{
    if (expectedLength < 3 || answer.size() != expectedLength)
        return false;
    const CrcPair crc = crcOf(answer, expectedLength - 2);
    return static_cast<quint8>(answer.at(expectedLength - 2)) == crc.lo
        && static_cast<quint8>(answer.at(expectedLength - 1)) == crc.hi;
}

bool isEchoOf(const QByteArray &answer, const QByteArray &request)
{
    if (answer.size() != 8 || request.size() != 8)
        return false;
    return answer.mid(1, 5) == request.mid(1, 5) && responseValid(answer, 8);
}

int findEcho(const QByteArray &bytes, const QByteArray &request)
{
    for (qsizetype i = 0; i + 8 <= bytes.size(); ++i)
        if (isEchoOf(bytes.mid(i, 8), request))
            return static_cast<int>(i);
    return -1;
}

QByteArray possibleEchoStart(const QByteArray &bytes, const QByteArray &request)
{
    if (request.size() != 8)
        return {};
    // A start is possible when the bytes after it match the request's
    // function, register and value as far as they go.
    for (qsizetype i = qMax<qsizetype>(0, bytes.size() - 7); i < bytes.size(); ++i) {
        bool possible = true;
        for (qsizetype j = 1; possible && j <= 5 && i + j < bytes.size(); ++j)
            possible = bytes.at(i + j) == request.at(j);
        if (possible)
            return bytes.mid(i);
    }
    return {};
}

AnswerFault findAnswerFault(const QByteArray &bytes, const QByteArray &request, bool write)
{
    AnswerFault f;
    if (request.size() != 8)
        return f;
    const char function = request.at(1);
    const char refused = static_cast<char>(static_cast<quint8>(function) | 0x80);
    for (qsizetype i = 0; i + 5 <= bytes.size(); ++i) {
        const QByteArray frame = bytes.mid(i, 5);
        if (frame.at(1) == refused && responseValid(frame, 5)) {
            f.kind = AnswerFault::Kind::Refused;
            f.exceptionCode = static_cast<quint8>(frame.at(2));
            f.at = static_cast<int>(i);
            f.length = 5;
            return f;
        }
    }
    if (!write)
        return f;
    for (qsizetype i = 0; i + 8 <= bytes.size(); ++i) {
        const QByteArray frame = bytes.mid(i, 8);
        if (frame.mid(1, 5) == request.mid(1, 5) && !responseValid(frame, 8)) {
            f.kind = AnswerFault::Kind::BadCrcEcho;
            f.at = static_cast<int>(i);
            f.length = 8;
            return f;
        }
    }
    for (qsizetype i = 0; i + 8 <= bytes.size(); ++i) {
        const QByteArray frame = bytes.mid(i, 8);
        if (frame.mid(1, 3) == request.mid(1, 3) && frame.mid(4, 2) != request.mid(4, 2) && responseValid(frame, 8)) {
            f.kind = AnswerFault::Kind::MismatchedEcho;
            f.sent = request.mid(1, 5);
            f.echoed = frame.mid(1, 5);
            f.at = static_cast<int>(i);
            f.length = 8;
            return f;
        }
    }
    return f;
}

QString hexBytes(const QByteArray &bytes) { return QString::fromLatin1(bytes.toHex(' ').toUpper()); }

} // namespace rdx
