#pragma once
// Indicator lamps. A Lamp is a round pilot light with a dark bezel and a glass
// highlight, lit in its shade; "white" reads as an unlit lamp. An Led is the
// small square light of a relay output, lit yellow and dark in the button
// face. Both keep their shade until told otherwise.
#include "monitor/displayids.h"
#include "monitor/ui/shades.h"

#include <QWidget>
#include <functional>

class QPainter;

namespace rdx {

class Lamp : public QWidget, public ShadeTarget {
    Q_OBJECT
public:
    // id: the display item the lamp shows; diameter: the lamp's size in
    // pixels, bezel included.
    explicit Lamp(DisplayId id, Shade shade = Shade::White, int diameter = 26, QWidget *parent = nullptr);

    Shade shade() const { return m_shade; }
    void setShade(Shade shade);
    void applyShades(Shade background, Shade foreground) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void shadeChanged(rdx::Shade shade);

protected:
    void paintEvent(QPaintEvent *event) override;
    // True when the shade stands for "on" (anything but white or the face).
    bool lit() const;
    // The lamp as draw paints it at this size and shade, kept for the next
    // repaint of any lamp of the same kind, size and shade.
    QPixmap picture(const char *kind, const std::function<void(QPainter &)> &draw) const;

    Shade m_shade;
    int m_diameter;

private:
    void drawLamp(QPainter &p) const;
};

class Led : public Lamp {
    Q_OBJECT
public:
    explicit Led(DisplayId id, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawLed(QPainter &p) const;
};

} // namespace rdx
