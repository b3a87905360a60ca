#include "monitor/ui/readout.h"

#include "monitor/ui/displaybinder.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <utility>

namespace rdx {

namespace {

// Holds a figure and nothing else, without a layout. A label whose text
// changes asks its parent's layout to run again, and that layout the ones
// above it: the figures change every second. The holder has no layout to
// run; it passes a change of the figure's size hints on to the tile only
// when there is one, which a new figure never makes (FigureLabel).
class FigureSlot : public QWidget {
public:
    FigureSlot(FigureLabel *figure, QWidget *parent) : QWidget(parent), m_figure(figure)
    {
        figure->setParent(this);
        setSizePolicy(figure->sizePolicy());
    }
    QSize sizeHint() const override { return m_figure->sizeHint(); }
    QSize minimumSizeHint() const override { return m_figure->minimumSize().expandedTo(m_figure->minimumSizeHint()); }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::LayoutRequest) {
            const std::pair<QSize, QSize> hints{sizeHint(), minimumSizeHint()};
            if (hints != m_hints) {
                m_hints = hints;
                updateGeometry();
            }
        }
        return QWidget::event(e);
    }
    void resizeEvent(QResizeEvent *) override { m_figure->setGeometry(rect()); }

private:
    FigureLabel *m_figure;
    std::pair<QSize, QSize> m_hints;
};

} // namespace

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
    // Most figures fit with room to spare: the widths of their characters
    // one by one (cached by the font, no text shaping) tell so at once.
    const QFontMetrics metrics(f);
    int rough = 0;
    for (const QChar c : shown)
        rough += metrics.horizontalAdvance(c);
    if (rough <= room - room / 10)
        return f;
    int wide = metrics.horizontalAdvance(shown);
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

FigureLabel::FigureLabel(QWidget *parent) : QLabel(parent) { }

QSize FigureLabel::sizeHint() const
{
    // As QLabel measures one line of plain text, without the text.
    const int extra = 2 * margin();
    const QMargins m = contentsMargins();
    return {minimumWidth(), fontMetrics().height() + extra + m.top() + m.bottom()};
}

QSize FigureLabel::minimumSizeHint() const { return sizeHint(); }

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

    auto *figure = new FigureLabel;
    m_value = figure;
    markDisplayItem(m_value, value);
    // The figure fills its background in the tile's colour: a new value
    // repaints the figure alone, not the tile under it.
    QPalette plain = m_value->palette();
    plain.setColor(QPalette::Window, palette().color(QPalette::Window));
    m_value->setPalette(plain);
    m_value->setAutoFillBackground(true);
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
    grid->addWidget(new FigureSlot(figure, this), 1, 0);
    grid->addWidget(m_unit, 1, 1, Qt::AlignBottom);
    grid->setColumnStretch(0, 1);
}

} // namespace rdx
