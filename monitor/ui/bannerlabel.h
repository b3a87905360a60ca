#pragma once
// A banner of the status strip ("NORMAL", "WARNING", "SHUTDOWN"): a bold
// caption on a coloured plate that can flash (its shades are set from the
// display state) and reports a click.
#include "monitor/displayids.h"
#include "monitor/ui/shades.h"

#include <QLabel>

namespace rdx {

class BannerLabel : public QLabel, public ShadeTarget {
    Q_OBJECT
public:
    // background/foreground: the plate's own colours, used while the display
    // state gives none (Shade::Default).
    BannerLabel(DisplayId id, const QString &text, Shade background, Shade foreground, QWidget *parent = nullptr);

    void applyShades(Shade background, Shade foreground) override;
    Shade background() const { return m_shownBackground; }
    Shade foreground() const { return m_shownForeground; }
    // Stale: the module is silent and the banner stands for the last state
    // read; it is drawn grey, whatever its shades, until the module answers.
    void setStale(bool stale);
    bool isStale() const { return m_stale; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void restyle();

    Shade m_ownBackground, m_ownForeground;
    Shade m_shownBackground, m_shownForeground;
    bool m_styleStale = false; // shades changed while hidden
    bool m_stale = false;
};

} // namespace rdx
