#pragma once
// A live value as a control-room tile: the caption small above, the figure
// large and bold, the unit beside it. The figure is the control of a display
// item (DisplayId::Bat_Label), so the display state reaches it; the caption
// and the unit are static. The figure fills its background in the tile's
// colour, so that a new value does not repaint the tile under it.
#include "monitor/displayids.h"

#include <QFrame>
#include <QLabel>

namespace rdx {

// The font of live figures: twice the size of the base font, bold.
QFont figureFont(const QFont &base, qreal scale = 2.0);

// A live figure that never grows its window and never hides digits: the
// room it asks for is its minimum width (set for a typical figure) and one
// line of its font, whatever it shows, and a text wider than the room it gets
// is drawn in a font made smaller until the whole text fits, so that 65535
// never shows as 5535. A new figure thus repaints the label and nothing else:
// the layouts above find the same sizes as before.
class FigureLabel : public QLabel {
    Q_OBJECT
public:
    explicit FigureLabel(QWidget *parent = nullptr);
    // The font the text is drawn in at the present width.
    QFont fittedFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class ValueReadout : public QFrame {
    Q_OBJECT
public:
    // value: the item the figure shows; unit may be empty.
    ValueReadout(DisplayId value, const QString &caption, const QString &unit, QWidget *parent = nullptr);

    QLabel *value() const { return m_value; }
    QLabel *caption() const { return m_caption; }
    QLabel *unit() const { return m_unit; }

private:
    QLabel *m_caption;
    QLabel *m_value;
    QLabel *m_unit;
};

// The common look of tiles and panels on the supervision pages.
void styleTile(QFrame *frame);

} // namespace rdx
