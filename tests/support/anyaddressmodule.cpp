#include "support/anyaddressmodule.h"

#include "link/frames.h"

namespace rdx::test {

void AnyAddressModule::received()
{
    while (m_rx.size() >= 8) {
        const QByteArray frame = m_rx.left(8);
        m_rx.remove(0, 8);
        slaves << quint8(frame.at(0));
        const int first = quint8(frame.at(2)) * 256 + quint8(frame.at(3));
        const int count = quint8(frame.at(4)) * 256 + quint8(frame.at(5));
        if (frame.at(1) != 3 || first + count > regs.size())
            continue;
        QByteArray answer;
        answer.append(frame.at(0)).append(char(3)).append(char(2 * count));
        for (int r = first; r < first + count; ++r)
            answer.append(char(regs.at(r) >> 8)).append(char(regs.at(r) & 0xFF));
        const CrcPair crc = crcOf(answer, int(answer.size()));
        answer.append(char(crc.lo)).append(char(crc.hi));
        send(answer);
    }
}

} // namespace rdx::test
