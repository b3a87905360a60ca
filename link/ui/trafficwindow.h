#pragma once
// "Traffic": the line as the program sees it, one row per transaction of the
// link, with the counters, and pause, clear and save as text. Not modal; it
// listens to the link from its creation to its end.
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
    // Writes the rows and the counters to path; false (with a message through
    // the link's prompt) when the file cannot be written.
    bool saveTo(const QString &path);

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
