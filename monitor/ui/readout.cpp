#include "monitor/ui/readout.h"

#include "monitor/ui/displaybinder.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace rdx {

QFont figureFont(const QFont &base, qreal scale)
{
    QFont f = base;
    f.setPointSizeF(base.pointSizeF() * scale);
    f.setBold(true);
    return f;
}

QFont FigureLabel::fittedFont() const
{
    QFont f = font();
    const int room = contentsRect().width() - 2 * margin();
    const QString shown = text();
    if (shown.isEmpty() || room <= 0)
        return f;
    int wide = QFontMetrics(f).horizontalAdvance(shown);
    // Scale to the room, then step down for the rounding of glyph widths.
    if (wide > room) {
        f.setPointSizeF(qMax(1.0, f.pointSizeF() * room / wide));
        wide = QFontMetrics(f).horizontalAdvance(shown);
    }
    while (wide > room && f.pointSizeF() > 1.0) {
        f.setPointSizeF(qMax(1.0, f.pointSizeF() - 0.5));
        wide = QFontMetrics(f).horizontalAdvance(shown);
    }
    return f;
}

void FigureLabel::paintEvent(QPaintEvent *event)
{
    const QFont fitted = fittedFont();
    if (fitted == font() || textFormat() == Qt::RichText) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(fitted);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), text(), foregroundRole());
}

void styleTile(QFrame *frame)
{
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    frame->setPalette(pal);
}

ValueReadout::ValueReadout(DisplayId value, const QString &caption, const QString &unit, QWidget *parent)
    : QFrame(parent)
{
    styleTile(this);
    m_caption = new QLabel(caption, this);
    QPalette dim = m_caption->palette();
    dim.setColor(QPalette::WindowText, dim.color(QPalette::WindowText).lighter(250));
    m_caption->setPalette(dim);

    m_value = new FigureLabel(this);
    markDisplayItem(m_value, value);
    m_value->setFont(figureFont(font()));
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for a typical figure, so that the tiles keep their width as
    // values come and go.
    m_value->setMinimumWidth(QFontMetrics(m_value->font()).horizontalAdvance(QStringLiteral("000.0")));

    m_unit = new QLabel(unit, this);
    QFont uf = font();
    uf.setPointSizeF(uf.pointSizeF() * 1.15);
    m_unit->setFont(uf);
    m_unit->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 3);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    grid->addWidget(m_caption, 0, 0, 1, 2);
    grid->addWidget(m_value, 1, 0);
    grid->addWidget(m_unit, 1, 1, Qt::AlignBottom);
    grid->setColumnStretch(0, 1);
}

} // namespace rdx
