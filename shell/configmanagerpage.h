#pragma once
// The "Config Manager" page: the four configuration commands, the exit
// command and the three information lines (module type, access level, where
// the editor's configuration came from). The commands run the configuration
// transfers; all four are disabled while one of them runs.
#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace rdx {

class ConfigModel;
class ConfigTransfers;
class PollCycle;
class TransferWindows;

class ConfigManagerPage : public QWidget {
    Q_OBJECT
public:
    // Read and Write need the port to themselves: clicked while the poll
    // cycle holds the link (a poll read waits, say, after a page change from
    // a live page), they are carried out as soon as it is free.
    ConfigManagerPage(ConfigModel &model, ConfigTransfers &transfers, TransferWindows &windows, PollCycle &poll,
        QWidget *parent = nullptr);

    // The level of the login: its name in "Access level", and the level the
    // write runs at.
    void setAccessLevel(int level);

signals:
    // "Exit program": the main window asks for confirmation.
    void exitRequested();
    // "Compare with file…": the comparison chooses the file.
    void compareRequested();
    // "Report…": the commissioning report asks what to write.
    void reportRequested();

private:
    void setCommandsEnabled(bool enabled);
    // Runs a command that uses the link now, or when the link is free; the
    // commands rest until then, so the click shows as taken.
    void runWhenLinkFree(const std::function<void()> &command);
    void showLabel(const QString &label);

    ConfigModel &m_model;
    ConfigTransfers &m_transfers;
    PollCycle &m_poll;
    int m_level = 0;
    QPushButton *m_read;
    QPushButton *m_write;
    QPushButton *m_save;
    QPushButton *m_load;
    QPushButton *m_compare;
    QPushButton *m_report;
    QPushButton *m_exit;
    QLabel *m_moduleLabel;
    QLabel *m_accessLabel;
    QLabel *m_fileLoadLabel;
    // Beside "File loaded": shown while the editor holds unsaved changes.
    QLabel *m_modifiedLabel;
};

} // namespace rdx
