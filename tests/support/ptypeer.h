#pragma once
// The far end of a pseudo-terminal, for stand-in peers that answer the tool
// from the event loop: the peer holds the master side, and devicePath() is
// the slave side the tool opens. The slave side is also held open here, so
// the line stays up between the tool's opens. Both ends are raw. Bytes that
// arrive are appended to m_rx and handed to received().
#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace rdx::test {

class PtyPeer : public QObject {
public:
    PtyPeer() = default;
    PtyPeer(const PtyPeer &) = delete;
    PtyPeer &operator=(const PtyPeer &) = delete;
    ~PtyPeer() override;

    bool start();
    QString devicePath() const { return m_path; }

protected:
    // m_rx has grown; take what makes whole frames.
    virtual void received() = 0;
    void send(const QByteArray &bytes);

    QByteArray m_rx;

private:
    void readable();

    int m_master = -1;
    int m_hold = -1;
    QString m_path;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace rdx::test
