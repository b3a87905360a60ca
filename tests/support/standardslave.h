#pragma once
// A standard Modbus RTU slave on a pseudo-terminal of its own, as general
// Modbus libraries build them, for checking how the tool words what such a
// peer does differently from an RDX450:
//  - it answers at its own address only; a request to address 0 (a broadcast)
//    is carried out and never answered;
//  - registers and coils outside the ones it has get exception 2 (illegal
//    data address), a function it does not know exception 1;
//  - a coil is forced on only by the value FF 00; any other value forces it
//    off, and the echo carries the value it took: 00 FF comes back as 00 00.
// It answers from the event loop, which the link's waits run.
#include "support/ptypeer.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

namespace rdx::test {

class StandardSlave : public PtyPeer {
public:
    quint8 address = 1;
    QVector<quint16> regs = QVector<quint16>(16, 0); // holding registers 0..15
    QVector<bool> coils = QVector<bool>(16, false);  // coils 0..15
    int requests = 0;                                // requests received (any address)

private:
    void received() override;
    QByteArray answer(const QByteArray &request);
};

} // namespace rdx::test
