#include "monitor/ui/statusstrip.h"

#include "monitor/ui/bannerlabel.h"
#include "monitor/ui/displaybinder.h"
#include "monitor/ui/lamp.h"
#include "monitor/ui/readout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <utility>

namespace rdx {

namespace {
// A lamp with its name beside it.
QWidget *namedLamp(Lamp *lamp, const QString &name)
{
    auto *w = new QWidget;
    auto *lay = new QHBoxLayout(w);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    lay->addWidget(lamp);
    lay->addWidget(new QLabel(name));
    return w;
}

// The plain colour a widget's parents paint behind it: the first parent that
// fills its background, the page fill of a tab widget (as its style draws
// the page frame: the middle of a drawn frame, when it is one plain colour)
// or the window's background. Invalid when it is no plain colour.
QColor backdropColour(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p->autoFillBackground() || p->isWindow()) {
            const QBrush brush = p->palette().brush(p->backgroundRole());
            return brush.style() == Qt::SolidPattern ? brush.color() : QColor();
        }
        if (const auto *tabs = qobject_cast<const QTabWidget *>(p)) {
            QStyleOptionTabWidgetFrame option;
            option.initFrom(tabs);
            option.rect = QRect(0, 0, 48, 48);
            QImage frame(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
            frame.fill(Qt::transparent);
            QPainter painter(&frame);
            tabs->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, tabs);
            painter.end();
            const QColor middle = frame.pixelColor(24, 24);
            const bool plain
                = middle.alpha() == 255 && frame.pixelColor(12, 32) == middle && frame.pixelColor(36, 14) == middle;
            return plain ? middle : QColor();
        }
    }
    return {};
}

QFrame *separator()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
} // namespace

StatusStrip::StatusStrip(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Hint_Frame"));
    setFrameShape(QFrame::StyledPanel);

    m_type = new QLabel(QStringLiteral("RDX450"));
    markDisplayItem(m_type, DisplayId::Label55_0);
    m_type->setToolTip(tr("Module type"));
    m_type->setFont(figureFont(font(), 1.3));

    auto *date = new QLabel;
    markDisplayItem(date, DisplayId::PCDate_Label);
    auto *time = new QLabel;
    markDisplayItem(time, DisplayId::PCTime_Label);
    // The clock's text changes every second. A label whose size may follow
    // its text asks every layout above it to run again on each change, and
    // the page's tab widgets repaint whole when their layout runs: the clock
    // has a fixed size, room for the widest date and time.
    const std::pair<QLabel *, QString> clock[]
        = {{date, QStringLiteral("0000-00-00")}, {time, QStringLiteral("00:00:00")}};
    for (const auto &[label, widest] : clock) {
        label->setFont(figureFont(font(), 1.3));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setText(widest);
        label->setFixedSize(label->fontMetrics().horizontalAdvance(widest) + 4, label->sizeHint().height());
        label->clear();
    }

    m_normal = new BannerLabel(DisplayId::NORMAL_Label, tr("NORMAL"), Shade::Green, Shade::White);
    m_warn = new BannerLabel(DisplayId::WARN_Label_1, tr("WARNING"), Shade::Yellow, Shade::Default);
    m_shutdown = new BannerLabel(DisplayId::SHUTDOWN_Label_1, tr("SHUTDOWN"), Shade::Red, Shade::White);
    for (BannerLabel *b : {m_normal, m_warn, m_shutdown})
        b->hide();
    for (BannerLabel *b : {m_warn, m_shutdown}) {
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &BannerLabel::clicked, this, &StatusStrip::bannerClicked);
    }

    m_link = new QLabel(this);
    m_link->setObjectName(QStringLiteral("Link_Label"));
    m_link->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
    // It breaks into lines rather than widen the strip: the window must
    // still fit the smallest screen with every banner shown.
    m_link->setWordWrap(true);
    m_link->setAlignment(Qt::AlignCenter);
    // ... and takes the room there is, on one line where it fits.
    m_link->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_link->hide();

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(8, 4, 8, 4);
    m_layout->setSpacing(12);
    m_layout->addWidget(m_type);
    m_layout->addWidget(separator());
    m_layout->addWidget(namedLamp(new Lamp(DisplayId::TXD_Lamp, Shade::White, 20), QStringLiteral("TXD")));
    m_layout->addWidget(namedLamp(new Lamp(DisplayId::RXD_Lamp, Shade::White, 20), QStringLiteral("RXD")));
    m_layout->addWidget(separator());
    m_layout->addWidget(m_link);
    m_layout->addStretch(1);
    m_layout->addWidget(m_normal);
    m_layout->addWidget(m_warn);
    m_layout->addWidget(m_shutdown);
    m_layout->addStretch(1);
    m_layout->addWidget(separator());
    m_layout->addWidget(date);
    m_layout->addWidget(time);
    // The strip keeps its height when every banner is hidden.
    setMinimumHeight(m_normal->sizeHint().height() + 12);
}

void StatusStrip::showLinkState(bool answering, const QDateTime &lastAnswer)
{
    if (answering)
        m_link->clear();
    else if (lastAnswer.isValid())
        m_link->setText(tr("No answer since %1").arg(lastAnswer.toString(QStringLiteral("HH:mm:ss"))));
    else
        m_link->setText(tr("No answer"));
    m_link->setToolTip(answering || !lastAnswer.isValid()
            ? QString()
            : tr("The values shown were read at %1 and are not live.")
                  .arg(lastAnswer.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    m_link->setVisible(!answering);
    for (BannerLabel *b : {m_normal, m_warn, m_shutdown})
        b->setStale(!answering);
}

// The lamps change on every transaction and the clock every second. A widget
// that paints no background of its own has its parents repaint under it
// first, up to the main window and its page tabs; the strip paints its
// background in the colour they would paint, so that its changes stop here.
void StatusStrip::matchBackdrop()
{
    m_backdrop = backdropColour(this);
    setAttribute(Qt::WA_OpaquePaintEvent, m_backdrop.isValid());
}

void StatusStrip::paintEvent(QPaintEvent *event)
{
    if (m_backdrop.isValid())
        QPainter(this).fillRect(event->rect(), m_backdrop);
    QFrame::paintEvent(event);
}

void StatusStrip::showEvent(QShowEvent *event)
{
    matchBackdrop();
    QFrame::showEvent(event);
}

void StatusStrip::changeEvent(QEvent *event)
{
    if (isVisible() && (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange))
        matchBackdrop();
    QFrame::changeEvent(event);
}

void StatusStrip::setAddressWidget(QWidget *widget)
{
    m_layout->insertWidget(0, widget);
    m_layout->insertWidget(1, separator());
}

} // namespace rdx
