#include "monitor/ui/displaybinder.h"

#include "monitor/ui/shades.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

namespace rdx {

namespace {
constexpr char kMark[] = "rdxDisplayItem";
} // namespace

void markDisplayItem(QWidget *w, DisplayId id)
{
    w->setObjectName(displayObjectName(id));
    w->setProperty(kMark, int(id));
}

std::optional<DisplayId> displayItemOf(const QWidget *w)
{
    bool ok = false;
    const int i = w->property(kMark).toInt(&ok);
    if (!ok || i < 0 || i >= DisplayIdCount)
        return std::nullopt;
    return DisplayId(i);
}

DisplayBinder::DisplayBinder(DisplayState &state, QWidget *root) : QObject(root), m_state(state), m_root(root)
{
    connect(&m_state, &DisplayState::itemChanged, this, &DisplayBinder::onChanged);
    rescan();
}

void DisplayBinder::rescan()
{
    const QList<QWidget *> children = m_root->findChildren<QWidget *>();
    for (QWidget *w : children) {
        const std::optional<DisplayId> id = displayItemOf(w);
        if (!id || m_widgets[std::size_t(*id)])
            continue;
        m_widgets[std::size_t(*id)] = w;
        if (m_state.contains(*id)) {
            m_applied[std::size_t(*id)] = DisplayItem{};
            onChanged(*id);
        }
    }
}

QWidget *DisplayBinder::widget(DisplayId id) const
{
    const int i = int(id);
    return i >= 0 && i < DisplayIdCount ? m_widgets[std::size_t(i)].data() : nullptr;
}

void DisplayBinder::onChanged(DisplayId id)
{
    QWidget *w = widget(id);
    if (!w)
        return;
    const DisplayItem &now = m_state.item(id);
    DisplayItem &applied = m_applied[std::size_t(id)];
    apply(w, now, applied);
    applied = now;
}

void DisplayBinder::apply(QWidget *w, const DisplayItem &now, const DisplayItem &before)
{
    if (now.text != before.text) {
        if (auto *label = qobject_cast<QLabel *>(w))
            label->setText(now.text);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            button->setText(now.text);
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            box->setTitle(now.text);
    }
    if (now.entries != before.entries) {
        if (auto *list = qobject_cast<QListWidget *>(w)) {
            list->clear();
            list->addItems(now.entries);
        }
    }
    if (now.background != before.background || now.foreground != before.foreground) {
        if (auto *target = dynamic_cast<ShadeTarget *>(w)) {
            target->applyShades(now.background, now.foreground);
        } else {
            QPalette pal = w->palette();
            const QPalette plain = w->parentWidget() ? w->parentWidget()->palette() : QPalette();
            pal.setColor(QPalette::Window,
                now.background == Shade::Default ? plain.color(QPalette::Window) : shadeColor(now.background));
            pal.setColor(QPalette::WindowText,
                now.foreground == Shade::Default ? plain.color(QPalette::WindowText) : shadeColor(now.foreground));
            w->setAutoFillBackground(now.background != Shade::Default);
            w->setPalette(pal);
        }
    }
    // setVisible(true) on a widget whose window is not shown only clears its
    // "hidden" flag; a widget inside a hidden holder stays out of sight.
    if (w->isHidden() == now.visible)
        w->setVisible(now.visible);
    w->setEnabled(now.enabled);
}

} // namespace rdx
