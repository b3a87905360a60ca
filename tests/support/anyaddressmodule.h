#pragma once
// A module that answers register reads at whatever slave address it is asked,
// so that the address it reports in register 327 can differ from the one the
// tool reads it at (as after its address setting was changed in its memory).
// It sits on a pseudo-terminal of its own and answers from the event loop.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

class QSocketNotifier;

namespace rdx::test {

class AnyAddressModule : public QObject {
public:
    QVector<quint16> regs = QVector<quint16>(512, 0);
    QList<int> slaves; // slave address of every request

    AnyAddressModule() = default;
    AnyAddressModule(const AnyAddressModule &) = delete;
    AnyAddressModule &operator=(const AnyAddressModule &) = delete;
    ~AnyAddressModule() override;

    bool start();
    QString devicePath() const { return m_path; }

private:
    void readable();

    int m_master = -1;
    int m_hold = -1;
    QString m_path;
    QByteArray m_rx;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace rdx::test
