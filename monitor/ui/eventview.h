#pragma once
// The "Events" view of the supervision page: the event history, newest
// first, with a filter by kind and "Save as CSV…" for the rows shown.
#include "common/guardedsave.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace rdx {

class EventLog;
class EventTableModel;
class UserPrompt;

class EventView : public QWidget {
    Q_OBJECT
public:
    EventView(EventLog &log, UserPrompt *prompt = nullptr, QWidget *parent = nullptr);

    EventTableModel *model() const { return m_model; }
    QComboBox *kindFilter() const { return m_filter; }
    QTableView *table() const { return m_table; }
    QPushButton *saveButton() const { return m_save; }

    // The rows shown, as CSV, to path (through the guarded save).
    SaveOutcome saveCsvTo(const QString &path) const;
    // How "Save as CSV…" asks for the file: the file dialog unless replaced
    // (tests). An empty path means the user cancelled.
    using FileChooser = std::function<QString(QWidget *parent, const QString &suggested)>;
    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

private:
    void saveCsv();
    void filterChanged(int index);
    void storeFailed(const QString &reason);

    EventTableModel *m_model;
    QComboBox *m_filter;
    QTableView *m_table;
    QPushButton *m_save;
    QLabel *m_problem;
    UserPrompt *m_prompt;
    FileChooser m_chooser;
};

} // namespace rdx
