#include "editor/paramrow.h"

#include "config/configmodel.h"
#include "config/paramtable.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace rdx {

ParamRow::ParamRow(ConfigModel &model, Param param, QObject *parent)
    : QObject(parent), m_model(model), m_param(param), m_control(paramObjectName(param)), m_def(&paramDef(param))
{
}

ParamRow::ParamRow(ConfigModel &model, const QString &widget, QObject *parent)
    : QObject(parent), m_model(model), m_control(widget)
{
}

ParamRow::~ParamRow() = default;

QStringList ParamRow::watchedControls() const { return {m_control}; }

QStringList ParamRow::watchedLabels() const { return {}; }

bool ParamRow::rowVisible() const
{
    if (m_def && m_def->hidden)
        return false;
    return m_model.isVisible(m_control);
}

namespace {
class WheelGuard final : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel) {
            auto *w = static_cast<QWidget *>(watched);
            if (!w->hasFocus()) {
                // Not ours to take: the event goes on to the parents, and the
                // page scrolls.
                event->ignore();
                return true;
            }
        }
        return false;
    }
};
} // namespace

void ParamRow::guardWheel(QWidget *control)
{
    static WheelGuard guard;
    control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(&guard);
}

void ParamRow::applyState(const QList<QWidget *> &widgets) const
{
    const bool visible = rowVisible();
    const bool enabled = m_model.isEnabled(m_control);
    for (QWidget *w : widgets) {
        // setVisible(true) on a child of a window not yet shown only clears
        // the "explicitly hidden" flag, so this is safe before the first show.
        if (w->isHidden() == visible)
            w->setVisible(visible);
        w->setEnabled(enabled);
    }
    if (m_caption && m_caption->isHidden() == visible)
        m_caption->setVisible(visible);
}

} // namespace rdx
