#include "monitor/ui/displaybinder.h"

#include "monitor/ui/shades.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

namespace rdx {

DisplayBinder::DisplayBinder(DisplayState &state, QWidget *root) : QObject(root), m_state(state), m_root(root)
{
    connect(&m_state, &DisplayState::itemChanged, this, &DisplayBinder::onChanged);
    rescan();
}

void DisplayBinder::rescan()
{
    const QList<QWidget *> children = m_root->findChildren<QWidget *>();
    for (QWidget *w : children) {
        const QString name = w->objectName();
        if (name.isEmpty() || m_widgets.value(name))
            continue;
        m_widgets.insert(name, w);
        if (m_state.contains(name)) {
            m_applied.remove(name);
            onChanged(name);
        }
    }
}

QWidget *DisplayBinder::widget(const QString &name) const { return m_widgets.value(name); }

void DisplayBinder::onChanged(const QString &name)
{
    QWidget *w = m_widgets.value(name);
    if (!w)
        return;
    const DisplayItem &now = m_state.item(name);
    const auto it = m_applied.constFind(name);
    apply(w, now, it == m_applied.constEnd() ? DisplayItem{} : *it);
    m_applied.insert(name, now);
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
