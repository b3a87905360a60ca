#pragma once
// "Traffic": the line as the program sees it, one row per transaction of a
// traffic log, with the counters, and pause, clear and save as text. Not
// modal. The log keeps the link's past from before the window was made: the
// window opens on it, at its newest row, and follows it.
#include "common/guardedsave.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;

namespace rdx {

class TrafficLog;
class TrafficModel;

class TrafficWindow : public QWidget {
    Q_OBJECT
public:
    explicit TrafficWindow(TrafficLog &log, QWidget *parent = nullptr);

    TrafficModel &model() const { return *m_model; }
    // Writes the rows and the counters to path through the guarded save; a
    // file that is not written is said, with the reason, through the link's
    // prompt. The text is English whatever the interface speaks (see
    // Wording in link/transactionreport.h).
    SaveOutcome saveTo(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refreshCounters();
    void chooseFileAndSave();

    TrafficLog &m_log;
    TrafficModel *m_model;
    QTableView *m_view;
    QLabel *m_counters;
    QPushButton *m_pause;
    bool m_follow = true; // the view was at its end when rows came
    bool m_shown = false;
};

} // namespace rdx
