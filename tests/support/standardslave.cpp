#include "support/standardslave.h"

#include "link/frames.h"

namespace rdx::test {

namespace {
QByteArray withCrc(QByteArray frame)
{
    const CrcPair crc = crcOf(frame, int(frame.size()));
    return frame.append(char(crc.lo)).append(char(crc.hi));
}

QByteArray exception(quint8 address, quint8 function, quint8 code)
{
    return withCrc(QByteArray().append(char(address)).append(char(function | 0x80)).append(char(code)));
}
} // namespace

void StandardSlave::received()
{
    // Every request the tool sends is 8 bytes; a window without a valid CRC
    // is noise, skipped a byte at a time.
    while (m_rx.size() >= 8) {
        const QByteArray frame = m_rx.left(8);
        if (!responseValid(frame, 8)) {
            m_rx.remove(0, 1);
            continue;
        }
        m_rx.remove(0, 8);
        ++requests;
        const QByteArray out = answer(frame);
        if (!out.isEmpty())
            send(out);
    }
}

QByteArray StandardSlave::answer(const QByteArray &request)
{
    const quint8 to = quint8(request.at(0));
    const quint8 function = quint8(request.at(1));
    const int first = quint8(request.at(2)) * 256 + quint8(request.at(3));
    const int value = quint8(request.at(4)) * 256 + quint8(request.at(5));
    if (to != address && to != 0)
        return {};
    QByteArray out;
    switch (function) {
    case 1:
    case 3: {
        const int size = function == 3 ? int(regs.size()) : int(coils.size());
        if (value < 1 || first + value > size) {
            out = exception(address, function, 2);
            break;
        }
        QByteArray data;
        if (function == 3) {
            for (int r = first; r < first + value; ++r)
                data.append(char(regs.at(r) >> 8)).append(char(regs.at(r) & 0xFF));
        } else {
            data.fill('\0', (value + 7) / 8);
            for (int c = 0; c < value; ++c)
                if (coils.at(first + c))
                    data[c / 8] = char(quint8(data.at(c / 8)) | (1 << (c % 8)));
        }
        out = withCrc(QByteArray().append(char(address)).append(char(function)).append(char(data.size())) + data);
        break;
    }
    case 5: {
        if (first >= coils.size()) {
            out = exception(address, function, 2);
            break;
        }
        coils[first] = value == 0xFF00;
        QByteArray echo = request.left(4);
        echo[0] = char(address);
        echo.append(coils.at(first) ? char(0xFF) : char(0)).append(char(0));
        out = withCrc(echo);
        break;
    }
    case 6:
        if (first >= regs.size()) {
            out = exception(address, function, 2);
            break;
        }
        regs[first] = quint16(value);
        out = withCrc(request.left(6));
        break;
    default:
        out = exception(address, function, 1);
        break;
    }
    return to == 0 ? QByteArray() : out;
}

} // namespace rdx::test
