// Request building and answer checking, as one table of cases.
#include "link/frames.h"

#include <QtTest>

using namespace rdx;

namespace {
// Selects which of the four checks a row of frames_data runs; it is stored in an int column and
// frames() switches on it.
enum Kind { BuildRead, BuildWrite, CrcOf, Check };

QByteArray hex(const char *s) { return QByteArray::fromHex(s); }

// A well-formed 7-byte answer (1 register) from slave `slave` with function `fn`.
QByteArray answer(quint8 slave, quint8 fn, quint16 value)
{
    // Layout: slave, function, byte count 2, then the value high byte first. For example, 0x1234
    // gives 12 34, followed by the CRC of those first five bytes.
    QByteArray a;
    a.append(char(slave)).append(char(fn)).append(char(2)).append(char(value >> 8)).append(char(value & 0xFF));
    const CrcPair crc = crcOf(a, 5);
    // The CRC goes low byte first, the order the CRC rows below expect.
    a.append(char(crc.lo)).append(char(crc.hi));
    return a;
}

QByteArray swappedCrc(QByteArray a)
{
    // Exchanging the two CRC bytes turns a good frame bad whenever they differ. For answer(1, 3,
    // 0x1234) the table expects "bad".
    std::swap(a[a.size() - 2], a[a.size() - 1]);
    return a;
}
} // namespace

// Qt Test runs each slot once per row of its matching _data slot.
class TstFrames : public QObject {
    Q_OBJECT
private slots:
    void frames_data();
    void frames();
    void echoes_data();
    void echoes();
    void answerFaults_data();
    void answerFaults();
};

void TstFrames::frames_data()
{
    // All four kinds share one column set, and each kind reads only the columns it needs.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("slave");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("start");
    QTest::addColumn<qint64>("value");     // count or value; for Check: expected length
    QTest::addColumn<QByteArray>("bytes"); // for CrcOf and Check: the input
    QTest::addColumn<QString>("expected"); // hex of the request or "LLHH" CRC, "-" none, "good"/"bad"

    // Expected bytes: the worked frames, other CRCs worked out independently.
    // The worked frames.
    QTest::newRow("read 1 reg at 355") << int(BuildRead) << 1 << 3 << 355 << qint64(1) << QByteArray()
                                       << "01 03 01 63 00 01 75 E8";
    // 52 registers is 0x34 in the count field.
    QTest::newRow("read 52 regs at 0") << int(BuildRead) << 1 << 3 << 0 << qint64(52) << QByteArray()
                                       << "01 03 00 00 00 34 44 1D";
    // 80 coils is 0x50.
    QTest::newRow("read 80 coils at 0") << int(BuildRead) << 1 << 1 << 0 << qint64(80) << QByteArray()
                                        << "01 01 00 00 00 50 3C 36";
    // Start 300 is 0x012C.
    QTest::newRow("preset 300 to 1 at slave 0")
        << int(BuildWrite) << 0 << 6 << 300 << qint64(1) << QByteArray() << "00 06 01 2C 00 01 89 EE";
    // The coil value 0xFF is carried as 00 FF in the last two data bytes.
    QTest::newRow("force coil 0") << int(BuildWrite) << 1 << 5 << 0 << qint64(0xFF) << QByteArray()
                                  << "01 05 00 00 00 FF 8D 8A";
    QTest::newRow("force coil 3") << int(BuildWrite) << 1 << 5 << 3 << qint64(0xFF) << QByteArray()
                                  << "01 05 00 03 00 FF 7D 8A";

    // The signed split of the read, the 0..65535 split of the write.
    QTest::newRow("read count -1") << int(BuildRead) << 1 << 3 << 0 << qint64(-1) << QByteArray()
                                   << "01 03 00 00 FF FF 44 7A";
    // A read request with function 6 sends -10 as its two's complement, FF F6. The read builder
    // does not restrict the function.
    QTest::newRow("preset through the read: -10")
        << int(BuildRead) << 1 << 6 << 340 << qint64(-10) << QByteArray() << "01 06 01 54 FF F6 08 50";
    // 256 splits to 01 00, so the count really spans both bytes.
    QTest::newRow("read count 256") << int(BuildRead) << 1 << 3 << 0 << qint64(256) << QByteArray()
                                    << "01 03 00 00 01 00 44 5A";
    // 32767 (7F FF) is the largest count the read builder accepts.
    QTest::newRow("read count 32767") << int(BuildRead) << 1 << 3 << 0 << qint64(32767) << QByteArray()
                                      << "01 03 00 00 7F FF 25 BA";
    // The read builder takes -32768..32767. 40000 lies outside that range, so no request is built.
    QTest::newRow("read count 40000") << int(BuildRead) << 1 << 3 << 0 << qint64(40000) << QByteArray() << "-";
    // The first value above the read range.
    QTest::newRow("read count 32768") << int(BuildRead) << 1 << 3 << 0 << qint64(32768) << QByteArray() << "-";
    // The first value below the read range.
    QTest::newRow("read count -32769") << int(BuildRead) << 1 << 3 << 0 << qint64(-32769) << QByteArray() << "-";
    // The write builder takes 0..65535 instead, so 65535 becomes FF FF.
    QTest::newRow("write 65535") << int(BuildWrite) << 0 << 6 << 352 << qint64(65535) << QByteArray()
                                 << "00 06 01 60 FF FF 88 49";
    // 40000 is 0x9C40 and is valid for a write, though not for a read.
    QTest::newRow("write 40000") << int(BuildWrite) << 0 << 6 << 256 << qint64(40000) << QByteArray()
                                 << "00 06 01 00 9C 40 E1 17";
    // 65536 still fits the qint32 argument, so the refusal comes from the builder itself.
    QTest::newRow("write 65536") << int(BuildWrite) << 0 << 6 << 256 << qint64(65536) << QByteArray() << "-";
    QTest::newRow("write -1") << int(BuildWrite) << 0 << 6 << 256 << qint64(-1) << QByteArray() << "-";

    // The CRC itself: CRC-16/MODBUS check value 0x4B37 (low byte 37 first).
    QTest::newRow("crc 123456789") << int(CrcOf) << 0 << 0 << 0 << qint64(0) << QByteArray("123456789") << "37 4B";
    // With no input the register keeps its initial 0xFFFF.
    QTest::newRow("crc empty") << int(CrcOf) << 0 << 0 << 0 << qint64(0) << QByteArray() << "FF FF";

    // Answer checks: length and CRC only.
    const QByteArray good = answer(1, 3, 0x1234);
    // Expected length 7 matches the 7 bytes answer() builds.
    QTest::newRow("good answer") << int(Check) << 0 << 0 << 0 << qint64(7) << good << "good";
    QTest::newRow("swapped crc") << int(Check) << 0 << 0 << 0 << qint64(7) << swappedCrc(good) << "bad";
    // Slave 9 and function 4 each get a freshly computed CRC, so both frames still pass.
    QTest::newRow("foreign address, good crc")
        << int(Check) << 0 << 0 << 0 << qint64(7) << answer(9, 3, 0x1234) << "good";
    QTest::newRow("foreign function, good crc")
        << int(Check) << 0 << 0 << 0 << qint64(7) << answer(1, 4, 0x1234) << "good";
    // Byte 4 is the low value byte, 0x34. Changing it to 0x35 leaves a stale CRC.
    QTest::newRow("data byte changed") << int(Check) << 0 << 0 << 0 << qint64(7)
                                       << QByteArray(good).replace(4, 1, "\x35") << "bad";
    // Appending one zero byte makes 8 bytes against an expected 7.
    QTest::newRow("one byte too many") << int(Check) << 0 << 0 << 0 << qint64(7) << (good + '\0') << "bad";
    QTest::newRow("one byte short") << int(Check) << 0 << 0 << 0 << qint64(7) << good.left(6) << "bad";
    // The 5-byte frame fails only because the expected length differs; the next row shows its CRC
    // is valid.
    QTest::newRow("exception to a read") << int(Check) << 0 << 0 << 0 << qint64(109) << hex("018302C0F1") << "bad";
    QTest::newRow("exception at its own length")
        << int(Check) << 0 << 0 << 0 << qint64(5) << hex("018302C0F1") << "good";
}

void TstFrames::frames()
{
    QFETCH(int, kind);
    QFETCH(int, slave);
    QFETCH(int, function);
    QFETCH(int, start);
    QFETCH(qint64, value);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);

    // The int columns narrow to quint8 and qint16 here. Every start in the table, up to 355, fits
    // qint16.
    switch (kind) {
    case BuildRead:
    case BuildWrite: {
        const auto req = kind == BuildRead
            ? buildReadRequest(quint8(slave), quint8(function), qint16(start), qint32(value))
            : buildWriteRequest(quint8(slave), quint8(function), qint16(start), qint32(value));
        // "-" marks rows where the builder must return no value.
        if (expected == QLatin1String("-")) {
            QVERIFY(!req.has_value());
        } else {
            QVERIFY(req.has_value());
            QCOMPARE(hexBytes(*req), expected);
            // A built request carries its own CRC, so the checker must accept it at length 8. This
            // ties the builder's CRC to the checker's.
            QVERIFY(responseValid(*req, 8));
        }
        break;
    }
    case CrcOf: {
        // The CRC covers the whole input.
        const CrcPair crc = crcOf(bytes, int(bytes.size()));
        // Low byte first, so 0x4B37 compares as "37 4B".
        QCOMPARE(hexBytes(QByteArray().append(char(crc.lo)).append(char(crc.hi))), expected);
        break;
    }
    case Check:
        // For Check rows the value column holds the expected length.
        QCOMPARE(responseValid(bytes, int(value)), expected == QLatin1String("good"));
        break;
    }
}

void TstFrames::echoes_data()
{
    // The request: preset register 261 to 7 at address 0.
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<int>("echoAt");    // where the echo starts, -1 none
    QTest::addColumn<int>("keptBytes"); // what may still grow into the echo
    // Dereferencing is done without checking; 261 and 7 are inside the write builder's range.
    const QByteArray own = *buildWriteRequest(0, 6, 261, 7);
    const QByteArray other = *buildWriteRequest(0, 6, 260, 3);
    QByteArray badCrc = own;
    // The XOR with 0x5A changes byte 7, the CRC's high byte, and leaves the body intact.
    badCrc[7] = char(badCrc.at(7) ^ 0x5A);
    QTest::newRow("own echo") << own << 0 << 0;
    QTest::newRow("own echo from address 1") << *buildWriteRequest(1, 6, 261, 7) << 0 << 0;
    // An echo of register 260 is not taken as the echo, and the table expects only its last byte
    // kept.
    QTest::newRow("late echo of register 260") << other << -1 << 1;
    // The stale echo is 8 bytes long, so the own echo starts at index 8.
    QTest::newRow("late echo, then own echo") << other + own << 8 << 0;
    QTest::newRow("own echo with a wrong CRC") << badCrc << -1 << 1;
    QTest::newRow("other value, same register") << *buildWriteRequest(0, 6, 261, 8) << -1 << 1;
    // Three noise bytes come first. The last four bytes, the first half of the own echo, are what
    // must be kept.
    QTest::newRow("noise, then half of own echo") << QByteArray::fromHex("FF00A5") + own.left(4) << -1 << 4;
    QTest::newRow("exception answer") << QByteArray::fromHex("0086040000") << -1 << 1;
}

// Only an echo that repeats the request (function, register, value) with a
// valid CRC answers a write; the address byte may differ.
void TstFrames::echoes()
{
    QFETCH(QByteArray, received);
    QFETCH(int, echoAt);
    QFETCH(int, keptBytes);
    const QByteArray request = *buildWriteRequest(0, 6, 261, 7);
    // The index is where the matching echo starts, or -1.
    QCOMPARE(findEcho(received, request), echoAt);
    // Only rows whose echo starts at index 0 have a valid echo in the first 8 bytes.
    QCOMPARE(isEchoOf(received.left(8), request), echoAt == 0);
    // Kept bytes are checked only when no echo was found; they must equal the tail of the received
    // data.
    if (echoAt < 0)
        QCOMPARE(possibleEchoStart(received, request), received.right(keptBytes));
}

namespace {
QByteArray withCrc(const QByteArray &body)
{
    // The CRC over the whole body is appended low byte then high. "018302" becomes a 5-byte
    // exception frame.
    const CrcPair crc = crcOf(body, int(body.size()));
    return body + QByteArray(1, char(crc.lo)) + QByteArray(1, char(crc.hi));
}
} // namespace

// This lets the enum serve as an addColumn and QFETCH type.
Q_DECLARE_METATYPE(rdx::AnswerFault::Kind)

void TstFrames::answerFaults_data()
{
    using K = AnswerFault::Kind;
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<K>("kind");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("code");          // Refused
    QTest::addColumn<QByteArray>("echoed"); // MismatchedEcho: bytes 1..5 of what came

    const QByteArray write = *buildWriteRequest(0, 6, 261, 7);
    // The coil is forced on with 00 FF; the coilOff row below answers it with 00 00.
    const QByteArray coil = *buildWriteRequest(1, 5, 0, 0x00FF);
    const QByteArray read = *buildReadRequest(1, 3, 0, 52);
    QByteArray badCrc = write;
    badCrc[7] = char(badCrc.at(7) ^ 0x5A);
    // 0x86 is function 6 with its high bit set, with exception code 04.
    const QByteArray refusedWrite = withCrc(QByteArray::fromHex("018604"));
    const QByteArray coilOff = withCrc(QByteArray::fromHex("010500000000"));

    QTest::newRow("read refused") << read << withCrc(QByteArray::fromHex("018302")) << K::Refused << 0 << 2
                                  << QByteArray();
    // Two noise bytes come before the exception, so at is 2.
    QTest::newRow("read refused after noise")
        << read << QByteArray::fromHex("FF00") + withCrc(QByteArray::fromHex("018301")) << K::Refused << 2 << 1
        << QByteArray();
    // 0x81 belongs to function 1, not to the read's function 3.
    QTest::newRow("read: exception of another function")
        << read << withCrc(QByteArray::fromHex("018102")) << K::None << -1 << 0 << QByteArray();
    QTest::newRow("read: exception with a wrong CRC")
        << read << QByteArray::fromHex("0183020000") << K::None << -1 << 0 << QByteArray();
    QTest::newRow("read: a short answer tells nothing")
        << read << QByteArray::fromHex("016868") << K::None << -1 << 0 << QByteArray();
    QTest::newRow("write refused") << write << refusedWrite << K::Refused << 0 << 4 << QByteArray();
    QTest::newRow("write: own echo with a wrong CRC") << write << badCrc << K::BadCrcEcho << 0 << 0 << QByteArray();
    // The address differs (1 against 0) and is ignored. echoed is bytes 1..5 of what came: 06 01
    // 05 00 08.
    QTest::newRow("write: other value echoed") << write << *buildWriteRequest(1, 6, 261, 8) << K::MismatchedEcho << 0
                                               << 0 << QByteArray::fromHex("0601050008");
    QTest::newRow("write: late echo of another register")
        << write << *buildWriteRequest(1, 6, 260, 7) << K::None << -1 << 0 << QByteArray();
    QTest::newRow("coil 00 FF echoed as 00 00")
        << coil << coilOff << K::MismatchedEcho << 0 << 0 << QByteArray::fromHex("0500000000");
    // The frame has function 5 while the request used 6, so it counts as stale.
    QTest::newRow("write: a frame of another function is stale")
        << write << *buildWriteRequest(1, 5, 261, 7) << K::None << -1 << 0 << QByteArray();
    QTest::newRow("write: noise") << write << QByteArray::fromHex("FF00A5010203") << K::None << -1 << 0 << QByteArray();
    // coilOff is 8 bytes, so the exception found behind it sits at 8.
    QTest::newRow("write: exception after a stale frame")
        << write << coilOff + refusedWrite << K::Refused << 8 << 4 << QByteArray();
}

// What came instead of an answer is named once the wait is over: an
// exception to the request's function, then (writes only) an echo with a
// wrong CRC, then an echo of the same function with other values.
void TstFrames::answerFaults()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, received);
    QFETCH(AnswerFault::Kind, kind);
    QFETCH(int, at);
    QFETCH(int, code);
    QFETCH(QByteArray, echoed);
    // Functions 5 and 6 are the writes in these rows; only they may be answered by an echo.
    const bool write = request.at(1) == 5 || request.at(1) == 6;
    const AnswerFault f = findAnswerFault(received, request, write);
    QCOMPARE(f.kind, kind);
    QCOMPARE(f.at, at);
    QCOMPARE(f.exceptionCode, quint8(code));
    QCOMPARE(f.echoed, echoed);
    // Only MismatchedEcho carries the request's bytes 1..5; every other kind leaves sent empty.
    QCOMPARE(f.sent, kind == AnswerFault::Kind::MismatchedEcho ? request.mid(1, 5) : QByteArray());
    // The fault length is 5 for an exception frame and 8 for either kind of echo.
    if (kind != AnswerFault::Kind::None)
        QCOMPARE(f.length, kind == AnswerFault::Kind::Refused ? 5 : 8);
    // A read is never answered by an echo: a bad one tells it nothing.
    if (!write)
        QCOMPARE(findAnswerFault(received + *buildWriteRequest(1, 3, 0, 52), request, false).kind, kind);
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TstFrames)
#include "tst_frames.moc"
