#include "link/ui/trafficwindow.h"

#include "link/controllerlink.h"
#include "link/prompt.h"
#include "link/trafficlog.h"
#include "link/ui/trafficmodel.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace rdx {

TrafficWindow::TrafficWindow(TrafficLog &log, QWidget *parent)
    : QWidget(parent, Qt::Window), m_log(log), m_model(new TrafficModel(log, this))
{
    setObjectName(QStringLiteral("TrafficWindow"));
    setWindowTitle(tr("Traffic"));

    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("TrafficView"));
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    // Fixed row heights and column widths: the view never measures rows,
    // so ten thousand of them cost no more to show than ten.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->horizontalHeader()->setStretchLastSection(true);
    // The outcome column has room for an exception's name; longer outcomes
    // (an echo's two values) show whole in their tooltip.
    const int columnChars[] = {13, 8, 8, 34, 11, 7, 26};
    for (int c = 0; c < 7; ++c)
        m_view->setColumnWidth(c, m_view->fontMetrics().averageCharWidth() * columnChars[c] + 12);

    m_counters = new QLabel(this);
    m_counters->setObjectName(QStringLiteral("TrafficCounters"));
    m_counters->setWordWrap(true);
    m_counters->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_pause = new QPushButton(tr("Pause"), this);
    m_pause->setObjectName(QStringLiteral("TrafficPause"));
    m_pause->setCheckable(true);
    auto *clear = new QPushButton(tr("Clear"), this);
    clear->setObjectName(QStringLiteral("TrafficClear"));
    auto *save = new QPushButton(tr("Save as text..."), this);
    save->setObjectName(QStringLiteral("TrafficSave"));
    auto *close = new QPushButton(tr("Close"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_pause);
    buttons->addWidget(clear);
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_counters);
    layout->addLayout(buttons);
    // The preferred size; whoever opens the window fits it to the screen.
    resize(900, 560);

    connect(m_pause, &QPushButton::toggled, this, [this](bool paused) {
        m_model->setPaused(paused);
        m_pause->setText(paused ? tr("Resume") : tr("Pause"));
    });
    connect(clear, &QPushButton::clicked, m_model, &TrafficModel::clear);
    connect(save, &QPushButton::clicked, this, &TrafficWindow::chooseFileAndSave);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Follow the newest row only while the user is looking at the end.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] {
        const QScrollBar *bar = m_view->verticalScrollBar();
        m_follow = bar->value() >= bar->maximum();
    });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_follow)
            m_view->scrollToBottom();
    });
    connect(m_model, &QAbstractItemModel::modelReset, m_view, &QTableView::scrollToBottom);
    connect(&m_log, &TrafficLog::added, this, &TrafficWindow::refreshCounters);
    connect(&m_log, &TrafficLog::cleared, this, &TrafficWindow::refreshCounters);
    refreshCounters();
}

void TrafficWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // The past the log kept, its newest row in view once the view has its size.
    QTimer::singleShot(0, m_view, &QTableView::scrollToBottom);
}

void TrafficWindow::refreshCounters() { m_counters->setText(TrafficLog::countersText(m_log.counters())); }

void TrafficWindow::chooseFileAndSave()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save traffic"), QStringLiteral("traffic.txt"), tr("Text files (*.txt);;All files (*)"));
    if (path.isEmpty())
        return;
    [[maybe_unused]] const SaveOutcome saved = saveTo(path); // a failure is said by saveTo itself
}

SaveOutcome TrafficWindow::saveTo(const QString &path)
{
    SaveOutcome saved = saveFileAtomically(path, m_model->toText().toUtf8());
    if (!saved.ok())
        m_log.link().prompt().inform(UserPrompt::Icon::Warning, tr("Traffic"),
            tr("The traffic could not be saved to %1: %2").arg(path, saved.localizedReason()));
    return saved;
}

} // namespace rdx
