#pragma once
// A one-shot timer with a deadline on the monotonic clock in nanoseconds.
// The link keeps the Modbus RTU frame gap (3.5 character times, 4.01 ms at
// 9600 8N2) before every request; a millisecond timer would round every such
// wait up by most of a millisecond, which over the hundreds of requests of a
// configuration write is time the line does not need. A timer file
// descriptor fires at the nanosecond asked for, through the event loop like
// any other timer. Where the system has none, a precise millisecond timer
// rounded up stands in.
#include <QObject>

class QSocketNotifier;
class QTimer;

namespace rdx {

class NanoTimer : public QObject {
    Q_OBJECT
public:
    explicit NanoTimer(QObject *parent = nullptr);
    ~NanoTimer() override;

    // Fires expired() once, at deadlineNs of now()'s clock (at once when it
    // has passed). A new start replaces the deadline.
    void startAt(qint64 deadlineNs);
    void stop();

    // The monotonic clock in nanoseconds.
    static qint64 now();

signals:
    void expired();

private:
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_fallback = nullptr;
};

} // namespace rdx
