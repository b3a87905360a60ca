#pragma once
// A module that answers register reads at whatever slave address it is asked,
// so that the address it reports in register 327 can differ from the one the
// tool reads it at (as after its address setting was changed in its memory).
// It sits on a pseudo-terminal of its own and answers from the event loop.
#include "support/ptypeer.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

namespace rdx::test {

class AnyAddressModule : public PtyPeer {
public:
    QVector<quint16> regs = QVector<quint16>(512, 0);
    QList<int> slaves; // slave address of every request

private:
    void received() override;
};

} // namespace rdx::test
