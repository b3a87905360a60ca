#include "shell/findmodulesdialog.h"

#include "config/configmodel.h"
#include "config/paramids.h"
#include "link/controllerlink.h"
#include "link/transactionreport.h"
#include "monitor/connectiontest.h"
#include "monitor/measurementdecode.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace rdx {

namespace {

enum Column { AddressColumn, TypeColumn, AnswerColumn };
constexpr int kModuleRole = Qt::UserRole; // true on the rows of modules

} // namespace

FindModulesDialog::FindModulesDialog(ControllerLink &link, ConfigModel &model, QWidget *parent)
    : QDialog(parent), m_link(link), m_model(model), m_scan(link)
{
    setObjectName(QStringLiteral("FindModulesDialog"));
    setWindowTitle(tr("Find modules"));

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("ScanStatus_Label"));
    m_status->setWordWrap(true);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ScanProgress"));
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("ScanResults"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("Address"), tr("Module type"), tr("Version / answer")});
    m_list->header()->setStretchLastSection(true);
    m_list->setColumnWidth(AddressColumn, 80);
    m_list->setColumnWidth(TypeColumn, 120);

    m_use = new QPushButton(tr("Use this address"), this);
    m_use->setObjectName(QStringLiteral("UseAddress_Command"));
    m_use->setToolTip(tr("The module address of the supervision and the configuration transfers"));
    m_again = new QPushButton(tr("Scan again"), this);
    m_again->setObjectName(QStringLiteral("ScanAgain_Command"));
    m_close = new QPushButton(tr("Cancel"), this);
    m_close->setObjectName(QStringLiteral("ScanClose_Command"));
    m_use->setAutoDefault(false);
    m_again->setAutoDefault(false);
    m_close->setAutoDefault(false);

    connect(m_use, &QPushButton::clicked, this, &FindModulesDialog::useSelected);
    connect(m_again, &QPushButton::clicked, this, &FindModulesDialog::startScan);
    // Cancel ends the scan and keeps what it found in view; once the scan is
    // over the same button closes the window.
    connect(m_close, &QPushButton::clicked, this, [this] {
        if (!m_scan.isRunning()) {
            reject();
            return;
        }
        m_close->setEnabled(false);
        m_scan.cancel();
    });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &FindModulesDialog::updateButtons);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (item && item->data(AddressColumn, kModuleRole).toBool() && !m_scan.isRunning())
            useSelected();
    });
    connect(&m_scan, &BusScan::probing, this, [this](int address, int done, int total) {
        m_progress->setValue(done);
        m_status->setText(tr("Probing address %1 (%2 of %3)…").arg(address).arg(done + 1).arg(total));
    });
    connect(&m_scan, &BusScan::found, this, &FindModulesDialog::addRow);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_use);
    buttons->addWidget(m_again);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(520, 360);
    updateButtons();
}

FindModulesDialog::~FindModulesDialog() = default;

void FindModulesDialog::setRange(int from, int to)
{
    m_from = from;
    m_to = to;
}

void FindModulesDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Once painted: the scan runs from the event loop, not from show().
    if (!m_started) {
        m_started = true;
        QTimer::singleShot(0, this, &FindModulesDialog::startScan);
    }
}

void FindModulesDialog::startScan()
{
    if (m_scan.isRunning())
        return;
    m_started = true;
    m_list->clear();
    m_progress->setRange(0, m_to - m_from + 1);
    m_progress->setValue(0);
    m_close->setText(tr("Cancel"));
    updateButtons();
    m_again->setEnabled(false);
    const BusScan::Outcome outcome = m_scan.run(m_from, m_to, m_probeMs);
    finish(outcome);
}

void FindModulesDialog::addRow(const ScanHit &hit)
{
    auto *item = new QTreeWidgetItem(m_list);
    item->setText(AddressColumn, QString::number(hit.address));
    item->setData(AddressColumn, kModuleRole, hit.kind == ScanHit::Kind::Module);
    if (hit.kind == ScanHit::Kind::Module) {
        item->setText(TypeColumn, hit.moduleType);
        item->setText(AnswerColumn,
            hit.versionRead ? tr("Version %1").arg(monitor::softwareVersionText(hit.version)) : tr("Version not read"));
        // The first module found is the likely choice.
        if (m_list->selectedItems().isEmpty())
            m_list->setCurrentItem(item);
        return;
    }
    const int expected = monitor::kConnectionTest.answerLength;
    QString why;
    switch (hit.reason) {
    case ScanHit::Reason::Refused:
        why = exceptionText(hit.exceptionCode);
        break;
    case ScanHit::Reason::BadCrc:
        why = tr("bad CRC");
        break;
    case ScanHit::Reason::WrongLength:
        why = tr("answer longer than %1 bytes").arg(expected);
        break;
    case ScanHit::Reason::Incomplete:
        why = tr("incomplete answer, %1 of %2 bytes").arg(hit.byteCount).arg(expected);
        break;
    case ScanHit::Reason::OtherAddress:
        why = tr("the answer names address %1").arg(hit.answeredAs);
        break;
    case ScanHit::Reason::None:
        break;
    }
    item->setText(TypeColumn, tr("not an RDX450"));
    item->setText(AnswerColumn, tr("Answered, not as an RDX450: %1").arg(why));
    item->setForeground(TypeColumn, palette().brush(QPalette::Disabled, QPalette::Text));
}

void FindModulesDialog::finish(BusScan::Outcome outcome)
{
    m_progress->setValue(m_scan.probed());
    const auto &hits = m_scan.hits();
    const auto modules
        = std::count_if(hits.begin(), hits.end(), [](const ScanHit &h) { return h.kind == ScanHit::Kind::Module; });
    const qsizetype others = hits.size() - modules;
    QString text;
    if (modules == 0)
        text = tr("No module answered at %1 addresses.").arg(m_scan.probed());
    else if (modules == 1)
        text = tr("1 module found at %1 addresses.").arg(m_scan.probed());
    else
        text = tr("%1 modules found at %2 addresses.").arg(modules).arg(m_scan.probed());
    if (others > 0)
        text = tr("%1 Addresses that answered, not as an RDX450: %2.").arg(text).arg(others);
    switch (outcome) {
    case BusScan::Outcome::Completed:
        break;
    case BusScan::Outcome::Cancelled:
        text = tr("Scan cancelled. %1").arg(text);
        break;
    case BusScan::Outcome::LinkFailed:
        if (m_scan.probed() == 0 && m_scan.hits().isEmpty() && !m_link.isOpen())
            text = tr("The port could not be opened.");
        else
            text = tr("The scan stopped: the line failed at address %1. %2").arg(m_from + m_scan.probed()).arg(text);
        break;
    }
    m_status->setText(text);
    m_close->setText(tr("Close"));
    m_close->setEnabled(true);
    updateButtons();
    if (m_closeWhenDone)
        QDialog::reject();
}

void FindModulesDialog::updateButtons()
{
    const bool running = m_scan.isRunning();
    const QTreeWidgetItem *item = m_list->currentItem();
    m_use->setEnabled(!running && item && item->isSelected() && item->data(AddressColumn, kModuleRole).toBool());
    m_again->setEnabled(!running);
}

void FindModulesDialog::useSelected()
{
    const QTreeWidgetItem *item = m_list->currentItem();
    if (m_scan.isRunning() || !item || !item->data(AddressColumn, kModuleRole).toBool())
        return;
    m_chosen = item->text(AddressColumn).toInt();
    // As the address box of the supervision page: the "Current" and
    // "Setting" bars follow, and with them the address of every request.
    static_cast<void>(m_model.setValue(Param::Soft_ADDR_UpDown, m_chosen));
    accept();
}

void FindModulesDialog::reject()
{
    if (m_scan.isRunning()) {
        // The scan ends before its next probe; the window closes then.
        m_closeWhenDone = true;
        m_close->setEnabled(false);
        m_scan.cancel();
        return;
    }
    QDialog::reject();
}

} // namespace rdx
