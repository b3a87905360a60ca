#pragma once
// The "Config Manager" page: the four configuration commands, the exit
// command and the three information lines (module type, access level, where
// the editor's configuration came from). The commands run the configuration
// transfers; all four are disabled while one of them runs.
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

namespace rdx {

class ConfigModel;
class ConfigTransfers;
class TransferWindows;

class ConfigManagerPage : public QWidget {
    Q_OBJECT
public:
    ConfigManagerPage(
        ConfigModel &model, ConfigTransfers &transfers, TransferWindows &windows, QWidget *parent = nullptr);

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
    void showLabel(const QString &label);

    ConfigModel &m_model;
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
