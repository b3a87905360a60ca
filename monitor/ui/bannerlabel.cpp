#include "monitor/ui/bannerlabel.h"

#include "monitor/ui/displaybinder.h"

#include <QMouseEvent>

namespace rdx {

BannerLabel::BannerLabel(DisplayId id, const QString &text, Shade background, Shade foreground, QWidget *parent)
    : QLabel(text, parent),
      m_ownBackground(background),
      m_ownForeground(foreground),
      m_shownBackground(background),
      m_shownForeground(foreground)
{
    markDisplayItem(this, id);
    setAlignment(Qt::AlignCenter);
    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    setFont(f);
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("SHUTDOWN")) + 28);
    restyle();
}

// The display state sets the shades on every tick (eight a second while a
// banner flashes): a style sheet is rebuilt only when a shade changed, and a
// hidden banner is restyled when it is shown.
void BannerLabel::applyShades(Shade background, Shade foreground)
{
    const Shade b = background == Shade::Default ? m_ownBackground : background;
    const Shade f = foreground == Shade::Default ? m_ownForeground : foreground;
    if (b == m_shownBackground && f == m_shownForeground)
        return;
    m_shownBackground = b;
    m_shownForeground = f;
    m_styleStale = true;
    if (!isHidden())
        restyle();
}

void BannerLabel::showEvent(QShowEvent *event)
{
    if (m_styleStale)
        restyle();
    QLabel::showEvent(event);
}

void BannerLabel::setStale(bool stale)
{
    if (stale == m_stale)
        return;
    m_stale = stale;
    restyle();
}

void BannerLabel::restyle()
{
    m_styleStale = false;
    if (m_stale) {
        setStyleSheet(QStringLiteral("QLabel { background: #d8d8d8; color: #707070; border: 2px dashed #909090;"
                                     " border-radius: 5px; padding: 3px 12px; }"));
        return;
    }
    const QColor bg = shadeColor(m_shownBackground);
    QColor fg = shadeColor(m_shownForeground);
    if (m_shownForeground == Shade::White)
        fg = Qt::white;
    else if (m_shownForeground == Shade::Default || m_shownForeground == Shade::ButtonFace)
        fg = QColor(0x20, 0x20, 0x20);
    // A plate on white reads best with a rim in the text colour.
    const QColor rim = m_shownBackground == Shade::White ? fg : bg.darker(130);
    setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 2px solid %3; border-radius: 5px;"
                                 " padding: 3px 12px; }")
                      .arg(bg.name(), fg.name(), rim.name()));
}

void BannerLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace rdx
