#include "shell/supervisionpage.h"

#include "config/configmodel.h"
#include "config/labelnames.h"
#include "config/paramtable.h"
#include "editor/spinboxrow.h"
#include "monitor/ui/displaybinder.h"
#include "monitor/ui/eventview.h"
#include "monitor/ui/mimicpanel.h"
#include "monitor/ui/stalelook.h"
#include "monitor/ui/statepanel.h"
#include "monitor/ui/statusstrip.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace rdx {

namespace {
// A page that scrolls only when the window is smaller than its content.
QScrollArea *scrolling(QWidget *content)
{
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    return area;
}
} // namespace

SupervisionPage::SupervisionPage(ConfigModel &model, DisplayState &display, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SupervisionPage"));
    m_hint = new StatusStrip(this);
    m_hint->setAddressWidget(buildAddress(model));

    m_tab9 = new QTabWidget(this);
    m_tab9->setObjectName(QStringLiteral("SSTab9"));
    m_mimic = new MimicPanel;
    m_state = new StatePanel;
    m_tab9->addTab(scrolling(m_mimic), tr("Mimic display"));
    m_tab9->addTab(scrolling(m_state), tr("State display"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_hint);
    layout->addWidget(m_tab9, 1);

    // The module type is also the model's (the module-type options set it).
    QLabel *type = m_hint->moduleType();
    connect(&model, &ConfigModel::labelChanged, type, [type, &model](const QString &label) {
        if (label == labels::ModuleState)
            type->setText(model.labelText(label));
    });
    if (!model.labelText(labels::ModuleState).isEmpty())
        type->setText(model.labelText(labels::ModuleState));

    connect(m_hint, &StatusStrip::bannerClicked, this, [this] { m_tab9->setCurrentIndex(1); });
    connect(m_mimic, &MimicPanel::remoteCommandClicked, this, &SupervisionPage::remoteCommandClicked);
    connect(m_mimic, &MimicPanel::lnClicked, this, &SupervisionPage::lnClicked);
    connect(m_mimic, &MimicPanel::monitoringClicked, this, &SupervisionPage::monitoringClicked);

    m_binder = new DisplayBinder(display, this);
}

void SupervisionPage::attachEvents(EventLog &log, UserPrompt *prompt)
{
    if (m_events)
        return;
    m_events = new EventView(log, prompt);
    m_tab9->addTab(m_events, tr("Events"));
}

void SupervisionPage::showLinkState(bool answering, const QDateTime &lastAnswer)
{
    m_hint->showLinkState(answering, lastAnswer);
    for (int i = 0; i < 2; ++i)
        setStaleLook(m_tab9->widget(i), !answering);
}

// The module address box with its spin buttons, the editor's own row bound
// to the same model controls as on the "Module" page.
QWidget *SupervisionPage::buildAddress(ConfigModel &model)
{
    auto *holder = new QWidget;
    auto *grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    const QString caption = paramCaption(paramDef(Param::Soft_ADDR_TextBox));
    grid->addWidget(new QLabel(caption), 0, 0);
    m_address = new SpinBoxRow(model, Param::Soft_ADDR_TextBox, QString(), this);
    m_address->place(grid, 0, 1);
    m_address->edit()->setToolTip(caption);
    m_address->buttons()->setToolTip(caption);

    const QStringList watched = m_address->watchedControls();
    connect(&model, &ConfigModel::controlChanged, m_address, [this, watched](const QString &control) {
        if (watched.contains(control))
            m_address->refresh();
    });
    m_address->refresh();
    return holder;
}

} // namespace rdx
