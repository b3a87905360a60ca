#include "monitor/ui/eventview.h"

#include "link/prompt.h"
#include "monitor/eventlog.h"
#include "monitor/eventmodel.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

namespace rdx {

namespace {
QString saveFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(docs).exists() ? docs : QDir::homePath();
}
} // namespace

EventView::EventView(EventLog &log, UserPrompt *prompt, QWidget *parent)
    : QWidget(parent), m_model(new EventTableModel(log, this)), m_prompt(prompt)
{
    setObjectName(QStringLiteral("EventView"));
    m_filter = new QComboBox(this);
    m_filter->setObjectName(QStringLiteral("EventKind_Combo"));
    m_filter->addItem(tr("All events"), -1);
    for (int k = 0; k < kEventKindCount; ++k)
        m_filter->addItem(eventKindName(EventKind(k)), k);
    m_save = new QPushButton(tr("Save as CSV…"), this);
    m_save->setObjectName(QStringLiteral("EventSave_Command"));
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("EventStore_Label"));
    m_problem->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_problem->hide();

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("Event_Table"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(EventTableModel::TimeColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(EventTableModel::KindColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(EventTableModel::EventColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(EventTableModel::DetailColumn, QHeaderView::Stretch);

    auto *bar = new QHBoxLayout;
    auto *caption = new QLabel(tr("Show"), this);
    caption->setBuddy(m_filter);
    bar->addWidget(caption);
    bar->addWidget(m_filter);
    bar->addWidget(m_problem, 1);
    bar->addStretch();
    bar->addWidget(m_save);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_table, 1);

    connect(m_filter, &QComboBox::currentIndexChanged, this, &EventView::filterChanged);
    connect(m_save, &QPushButton::clicked, this, &EventView::saveCsv);
    connect(&log, &EventLog::storeFailed, this, &EventView::storeFailed);
    m_chooser = [](QWidget *parent, const QString &suggested) {
        return QFileDialog::getSaveFileName(parent, tr("Save as CSV"), suggested, tr("CSV files (*.csv)"));
    };
}

void EventView::filterChanged(int index)
{
    const int kind = m_filter->itemData(index).toInt();
    m_model->setKindFilter(kind < 0 ? std::nullopt : std::optional<EventKind>(EventKind(kind)));
}

SaveOutcome EventView::saveCsvTo(const QString &path) const
{
    // A byte-order mark, so that spreadsheets read the Chinese texts right.
    return saveFileAtomically(path, QByteArray("\xEF\xBB\xBF") + m_model->csvText().toUtf8());
}

void EventView::saveCsv()
{
    const QString suggested
        = QDir(saveFolder())
              .filePath(QStringLiteral("RDX450-events-%1.csv")
                            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    const QString path = m_chooser(this, suggested);
    if (path.isEmpty())
        return;
    const SaveOutcome saved = saveCsvTo(path);
    if (saved.ok())
        return;
    UserPrompt &prompt = m_prompt ? *m_prompt : UserPrompt::silent();
    prompt.inform(UserPrompt::Icon::Warning, tr("Error"),
        tr("The file %1 could not be written: %2.").arg(QFileInfo(path).fileName(), saved.localizedReason()));
}

void EventView::storeFailed(const QString &reason)
{
    m_problem->setText(tr("The history is not being kept on disk: %1").arg(reason));
    m_problem->setToolTip(m_problem->text());
    m_problem->show();
}

} // namespace rdx
