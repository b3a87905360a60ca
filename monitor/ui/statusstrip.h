#pragma once
// The status strip over the supervision pages (Hint_Frame): the module
// address box (placed by the page, it belongs to the configuration), the
// module type, the transmit and receive lamps, the NORMAL, WARNING and
// SHUTDOWN banners and the PC clock. The banners start hidden; clicking
// WARNING or SHUTDOWN reports bannerClicked(). The strip paints its own
// background in the colour behind it, so that its lamps and clock repaint
// nothing but the strip.
#include <QColor>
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

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void matchBackdrop();

    QHBoxLayout *m_layout;
    QLabel *m_type;
    BannerLabel *m_normal;
    BannerLabel *m_warn;
    BannerLabel *m_shutdown;
    QLabel *m_link;
    QColor m_backdrop; // what the parents paint behind the strip; invalid: paint none
};

} // namespace rdx
