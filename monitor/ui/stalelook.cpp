#include "monitor/ui/stalelook.h"

#include <QGraphicsColorizeEffect>
#include <QWidget>

namespace rdx {

namespace {
constexpr char kStaleEffect[] = "rdxStaleEffect";
} // namespace

void setStaleLook(QWidget *w, bool stale)
{
    if (!w || stale == hasStaleLook(w))
        return;
    if (stale) {
        // Lamps and banners lose their colour, figures fade to grey.
        auto *effect = new QGraphicsColorizeEffect(w);
        effect->setObjectName(QString::fromLatin1(kStaleEffect));
        effect->setColor(QColor(0x90, 0x90, 0x90));
        effect->setStrength(0.85);
        w->setGraphicsEffect(effect);
    } else {
        w->setGraphicsEffect(nullptr); // deletes the effect
    }
}

bool hasStaleLook(const QWidget *w)
{
    return w && w->graphicsEffect() && w->graphicsEffect()->objectName() == QLatin1String(kStaleEffect);
}

} // namespace rdx
