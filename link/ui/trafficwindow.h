#pragma once
// "Traffic": the line as the program sees it, one row per transaction of the
// link, with the counters, and pause, clear and save as text. Not modal; it
// listens to the link from its creation to its end.
#include "common/guardedsave.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;

namespace rdx {

class ControllerLink;
class TrafficModel;
class UserPrompt;

class TrafficWindow : public QWidget {
    Q_OBJECT
public:
    TrafficWindow(ControllerLink &link, QWidget *parent = nullptr);

    TrafficModel &model() const { return *m_model; }
    // Writes the rows and the counters to path through the guarded save; a
    // file that is not written is said, with the reason, through the link's
    // prompt.
    SaveOutcome saveTo(const QString &path);

private:
    void refreshCounters();
    void chooseFileAndSave();

    ControllerLink &m_link;
    TrafficModel *m_model;
    QTableView *m_view;
    QLabel *m_counters;
    QPushButton *m_pause;
};

} // namespace rdx
