#include "shell/supervisionpage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace rdx {

SupervisionPage::SupervisionPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SupervisionPage"));
    m_hint = new QFrame(this);
    m_hint->setObjectName(QStringLiteral("Hint_Frame"));
    m_hint->setFrameShape(QFrame::StyledPanel);
    m_hint->setMinimumHeight(32);
    new QHBoxLayout(m_hint);

    m_tab9 = new QTabWidget(this);
    m_tab9->setObjectName(QStringLiteral("SSTab9"));
    auto *mimic = new QWidget(m_tab9);
    mimic->setObjectName(QStringLiteral("MimicPage"));
    auto *state = new QWidget(m_tab9);
    state->setObjectName(QStringLiteral("StatePage"));
    m_tab9->addTab(mimic, tr("Mimic display"));
    m_tab9->addTab(state, tr("State display"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_hint);
    layout->addWidget(m_tab9, 1);
}

QWidget *SupervisionPage::mimicPage() const { return m_tab9->widget(0); }
QWidget *SupervisionPage::statePage() const { return m_tab9->widget(1); }

} // namespace rdx
