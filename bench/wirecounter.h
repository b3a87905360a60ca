#pragma once
// The line time of what a link puts on the line and takes from it while a
// WireCounter lives: the bytes (11 bits each at 9600 baud, 8N2), and before
// each request the frame gap the line must keep silent (3.5 characters,
// ControllerLink::FrameGapNs). The floor the link benchmarks compare with.
// Header only: the benchmarks that use it link the link layer.
#include "link/controllerlink.h"

#include <QObject>

namespace rdx::bench {

class WireCounter {
public:
    static constexpr double ByteMs = 11000.0 / 9600.0;

    explicit WireCounter(ControllerLink &link)
    {
        m_sent = QObject::connect(&link, &ControllerLink::frameSent, &link, [this](const QByteArray &frame) {
            m_bytes += frame.size();
            ++m_requests;
        });
        m_received = QObject::connect(
            &link, &ControllerLink::frameReceived, &link, [this](const QByteArray &frame) { m_bytes += frame.size(); });
    }
    ~WireCounter()
    {
        QObject::disconnect(m_sent);
        QObject::disconnect(m_received);
    }
    WireCounter(const WireCounter &) = delete;
    WireCounter &operator=(const WireCounter &) = delete;

    double ms() const
    {
        return static_cast<double>(m_bytes) * ByteMs
            + static_cast<double>(m_requests) * static_cast<double>(ControllerLink::FrameGapNs) / 1e6;
    }

private:
    qint64 m_bytes = 0;
    qint64 m_requests = 0;
    QMetaObject::Connection m_sent, m_received;
};

} // namespace rdx::bench
