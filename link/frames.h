#pragma once
// Modbus RTU frames of the RDX450 link: the running CRC-16/MODBUS kept as two
// bytes, 8-byte requests for functions 1, 3, 5 and 6, and the two checks made
// on an answer (exact length, CRC).
#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace rdx {

// The running CRC, two separate bytes; a frame starts from FF FF.
struct CrcPair {
    quint8 hi = 0xFF;
    quint8 lo = 0xFF;
    void reset() { hi = lo = 0xFF; }
};

// Shifts the 16-bit quantity held as high byte VH and low byte VL right by one bit.
void ShiftR(quint8 &VH, quint8 &VL);
// Folds one byte into the running CRC.
void Calc_CRC(CrcPair &crc, quint8 Va);
// CRC of a whole byte run, from FF FF.
CrcPair crcOf(const QByteArray &bytes, int count);

// Request of the Read transaction: the count (or value) is taken as a signed
// 16-bit number; a negative one goes out as its two's complement (-1 -> FF FF).
// No request (nullopt) when Byte_Count is outside -32768..32767.
std::optional<QByteArray> buildReadRequest(quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count);
// Request of the Write-register transaction: value 0..65535 split by division
// and remainder by 256; nullopt outside that range.
std::optional<QByteArray> buildWriteRequest(quint8 Ats_Addr, quint8 Ats_Func, qint16 Ats_Start_Addr, qint32 Byte_Count);

// An answer is good when its length is exactly expectedLength and its last two
// bytes are the CRC (low, high) of the bytes before them.
bool responseValid(const QByteArray &answer, int expectedLength);

// Whether an 8-byte answer is the echo of this write request: it repeats the
// request's function, register and value and carries a valid CRC. The
// address byte may differ (a module answers a write to address 0 with its own).
bool isEchoOf(const QByteArray &answer, const QByteArray &request);
// Where the echo of request starts in bytes, -1 when it is not there.
int findEcho(const QByteArray &bytes, const QByteArray &request);
// The end of bytes that may still grow into the echo of request once more
// bytes arrive (at most 7 bytes); everything before it is stale.
QByteArray possibleEchoStart(const QByteArray &bytes, const QByteArray &request);

// What the bytes that came back instead of the expected answer tell about
// why a transaction failed. The waiting is not changed by it: the wait ends as
// it would have, and only then are the bytes that came looked at.
struct AnswerFault {
    enum class Kind {
        None,           // nothing that says more than "no answer" or "not the echo"
        Refused,        // an exception answer: function | 0x80 and a code, valid CRC
        BadCrcEcho,     // 8 bytes that repeat function, register and value, with a wrong CRC
        MismatchedEcho, // 8 bytes with a valid CRC that repeat the request's function and
                        // register with another value (a frame for another register
                        // is a late echo of an earlier write, not this one's)
    };
    Kind kind = Kind::None;
    quint8 exceptionCode = 0; // Refused: the module's exception code
    QByteArray sent;          // MismatchedEcho: bytes 1..5 of the request (function, register, value)
    QByteArray echoed;        // MismatchedEcho: bytes 1..5 of the frame that came
    int at = -1;              // where the frame starts in the bytes looked at; -1: none
    int length = 0;           // its length (5 or 8)
};
// The first frame in bytes that tells why request got no answer: an exception
// answer to its function (reads and writes), then, for a write, an echo with a
// wrong CRC, then an echo of another value. Kind::None when there is none.
AnswerFault findAnswerFault(const QByteArray &bytes, const QByteArray &request, bool write);

// Upper-case hex, bytes separated by blanks: "01 03 01 63 00 01 75 E8".
QString hexBytes(const QByteArray &bytes);

} // namespace rdx
