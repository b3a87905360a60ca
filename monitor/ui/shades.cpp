/*
 * Maps each display shade to a fixed colour, and falls back to the application palette's button
 * colour.
 */
#include "monitor/ui/shades.h"

#include <QGuiApplication>
#include <QPalette>

namespace rdx {

QColor shadeColor(Shade shade)
{
    switch (shade) {
    case Shade::White:
        return QColor(0xf4, 0xf4, 0xf0);
    case Shade::Red:
        return QColor(0xe0, 0x20, 0x20);
    case Shade::Green:
        return QColor(0x1f, 0xb8, 0x3c);
    case Shade::Yellow:
        return QColor(0xff, 0xd0, 0x1a);
    case Shade::ButtonFace:
    case Shade::Default:
        break;
    }
    // Reached by Default and ButtonFace, and by any value outside the listed cases.
    return QGuiApplication::palette().color(QPalette::Button);
}

} // namespace rdx
