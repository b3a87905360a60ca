#include "shell/adjustpage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace rdx {

AdjustPage::AdjustPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AdjustPage"));
    const QString captions[5] = {tr("Mains Volt"), tr("Gens Volt"), tr("Load Current"), tr("Engine"), QString()};
    for (int g = 0; g < 5; ++g) {
        m_groups[g] = new QGroupBox(captions[g], this);
        m_groups[g]->setObjectName(QStringLiteral("Frame8(%1)").arg(g));
        new QGridLayout(m_groups[g]);
    }
    m_groups[0]->hide();

    auto *comState = new QLabel(tr("Com State:"), this);
    comState->setObjectName(QStringLiteral("Label5"));

    auto *grid = new QGridLayout;
    grid->addWidget(m_groups[1], 0, 0);
    grid->addWidget(m_groups[2], 0, 1);
    grid->addWidget(m_groups[3], 1, 0);
    grid->addWidget(m_groups[4], 1, 1);
    auto *status = new QHBoxLayout;
    status->addWidget(comState);
    status->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(status);
}

} // namespace rdx
