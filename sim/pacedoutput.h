#pragma once
// The module's side of the line towards the tool. What the module sends goes
// out in order; with pacing on it goes out at the real line rate of 9600 baud,
// 8N2 (11 bits, 11/9600 s a byte): byte k of a transmission that may start at
// S is handed to the pty no earlier than S + k x 11/9600 s, so the tool can
// never see an answer complete before the line could have carried it.
//
// Each byte leaves as soon as it is due (BurstBytes at a time), so the
// receiver sees no silence inside a frame longer than a character time, as
// on a real line: a master keeps the RTU frame gap of 3.5 character times
// before each request and reads any longer silence as the end of whatever
// was sent. (Bursts of eight bytes, as a UART's FIFO may hand them on, left
// silences of eight character times inside an answer.) The wake-ups come
// from a timer file descriptor on the monotonic clock with a deadline in
// nanoseconds: a millisecond timer would add up to a millisecond to every
// exchange. Without pacing everything is written at once.
//
// Before each timed burst dueSoon() gives the owner the chance to take in
// what arrived meanwhile: a simulator that was not scheduled for a few
// milliseconds has left the line silent, and a master that took the silence
// for the end of the answer and sent its next request must find that request
// handled (and the rest of the old answer dropped) before more of it goes out.
#include <QByteArray>
#include <QObject>

class QSocketNotifier;

namespace rdx {

class PacedOutput : public QObject {
    Q_OBJECT
public:
    static constexpr int BurstBytes = 1;

    explicit PacedOutput(QObject *parent = nullptr);
    ~PacedOutput() override;

    // The descriptor to write to (the pty master or a connected socket); -1
    // detaches and drops whatever is queued.
    void setDescriptor(int fd);
    void setPacing(bool on);
    bool pacing() const { return m_pacing; }

    // Queues bytes. With pacing their transmission starts at startNs (the
    // monotonic clock, see now()) or when the line is free, whichever is
    // later.
    void send(const QByteArray &bytes, qint64 startNs);
    // Drops what has not gone out yet (the byte on the line completes).
    void clear();
    int queued() const { return static_cast<int>(m_queue.size()); }

    // The monotonic clock in nanoseconds.
    static qint64 now();
    // How long n bytes take on the line, in nanoseconds
    // (rounded up to the next nanosecond).
    static qint64 lineTime(qint64 bytes) { return (bytes * 11'000'000'000LL + 9599) / 9600; }

signals:
    void dueSoon();

private:
    void pump();
    void wakeAt(qint64 ns);
    qint64 dueTime(qint64 byteIndex) const { return m_start + lineTime(byteIndex + 1); }

    int m_fd = -1;
    bool m_socket = false; // written with send(): no SIGPIPE when the peer has gone
    bool m_pacing = false;
    QByteArray m_queue;
    qint64 m_start = 0;  // when the current transmission began
    qint64 m_sent = 0;   // bytes of it handed over since then
    qint64 m_idleAt = 0; // when the last byte handed over leaves the line
    int m_timerFd = -1;
    QSocketNotifier *m_timer = nullptr;
};

} // namespace rdx
