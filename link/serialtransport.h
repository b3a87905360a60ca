#pragma once
// The transport over a local serial device at the module's line settings
// (9600 baud, 8 data bits, no parity, 2 stop bits). The port's buffer is
// bounded; the wake threshold is the terminal's VMIN. A device that hangs up
// (a USB adapter unplugged, the far end of a pseudo-terminal closed) makes
// reads fail: the port is then looked at, outside the serial library's own
// notification, and the loss reported.
#include "link/transport.h"

#include <QSerialPort>

namespace rdx {

class SerialTransport : public LinkTransport {
    Q_OBJECT
public:
    explicit SerialTransport(qint64 readBufferSize, QObject *parent = nullptr);
    ~SerialTransport() override;

    // Opens device at the line settings. On failure the port stays closed and
    // openError()/errorString() say why.
    [[nodiscard("false: the device did not open; openError() says why")]] bool open(const QString &device);
    QSerialPort::SerialPortError openError() const { return m_openError; }
    QString errorString() const { return m_errorString; }

    bool isOpen() const override;
    void close() override;
    bool isNetwork() const override { return false; }
    qint64 bytesAvailable() const override;
    QByteArray readAll() override;
    QByteArray peek(qint64 count) override;
    bool write(const QByteArray &frame) override;
    qint64 discardInput() override;
    QByteArray takeUnreported(qint64 max) override;
    void setWakeThreshold(int count) override;

private:
    QSerialPort *m_port;
    QSerialPort::SerialPortError m_openError = QSerialPort::NoError;
    QString m_errorString;
};

// Reads, without waiting, what the system holds for fd (at most max bytes).
QByteArray readPending(int fd, qint64 max);

} // namespace rdx
