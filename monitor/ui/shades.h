#pragma once
// Real colours of the display shades, and the small interface of widgets
// that show a shade of their own (lamps, LEDs, banners), so that the binder
// can hand a background and a text shade to any of them.
#include "monitor/displaystate.h"

#include <QColor>

namespace rdx {

// The colour a shade stands for; Default and ButtonFace take the palette's
// button face.
QColor shadeColor(Shade shade);

class ShadeTarget {
public:
    virtual ~ShadeTarget() = default;
    virtual void applyShades(Shade background, Shade foreground) = 0;
};

} // namespace rdx
