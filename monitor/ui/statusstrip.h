#pragma once
// The status strip over the supervision pages (Hint_Frame): the module
// address box (placed by the page, it belongs to the configuration), the
// module type, the transmit and receive lamps, the NORMAL, WARNING and
// SHUTDOWN banners and the PC clock. The banners start hidden; clicking
// WARNING or SHUTDOWN reports bannerClicked().
#include <QDateTime>
#include <QFrame>

class QHBoxLayout;
class QLabel;

namespace rdx {

class BannerLabel;
class Lamp;

class StatusStrip : public QFrame {
    Q_OBJECT
public:
    explicit StatusStrip(QWidget *parent = nullptr);

    // Puts the module address control at the left end of the strip.
    void setAddressWidget(QWidget *widget);

    QLabel *moduleType() const { return m_type; } // Label55(0)
    BannerLabel *normalBanner() const { return m_normal; }
    BannerLabel *warningBanner() const { return m_warn; }
    BannerLabel *shutdownBanner() const { return m_shutdown; }
    // "No answer since 12:03:05" while the module is silent.
    QLabel *linkLabel() const { return m_link; }

    // The module answers (hides the link label, banners live) or does not:
    // the label says since when (lastAnswer; invalid when it never
    // answered) and the banners turn grey, as the values they stand for
    // are the last ones read.
    void showLinkState(bool answering, const QDateTime &lastAnswer);

signals:
    void bannerClicked();

private:
    QHBoxLayout *m_layout;
    QLabel *m_type;
    BannerLabel *m_normal;
    BannerLabel *m_warn;
    BannerLabel *m_shutdown;
    QLabel *m_link;
};

} // namespace rdx
