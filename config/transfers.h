#pragma once
// The four configuration commands of the "Config Manager" page: read the
// configuration from the module, write it to the module, save it to a file
// and load it from a file. They run from a button click on the user-interface
// thread; the link's waits keep the window responsive meanwhile. While one of
// them runs, inProgress() is true and a second one is refused.
#include <QObject>
#include <QString>
#include <memory>

class QWidget;

namespace rdx {

class ConfigModel;
class ControllerLink;

class ConfigTransfers : public QObject {
    Q_OBJECT
public:
    // mainWindow is disabled while a write runs and parents the dialogs; it
    // may be null (command-line use: no dialogs, progress through signals).
    ConfigTransfers(ControllerLink &link, ConfigModel &model, QWidget *mainWindow, QObject *parent = nullptr);
    ~ConfigTransfers() override;

    // "Read from controller". Returns true when the configuration was read and decoded.
    bool readFromController();
    // "Write to controller" at an access level (355 is written as 0 at levels 4 and 5).
    // Returns true when every register was written.
    bool writeToController(int accessLevel);
    // "Save to disk" / "Load from disk" with the file dialogs.
    void saveToDisk();
    void loadFromDisk();
    // The same without dialogs, for a chosen path (also used by the command line).
    bool saveToFile(const QString &path);
    bool loadFromFile(const QString &path);

    bool inProgress() const;
    // Cancel button of the progress dialog (also for scripted use).
    void cancelWrite();

signals:
    void inProgressChanged(bool running);
    // Progress of a write in percent (0..100), as the progress dialog shows it.
    void writeProgress(int percent);
    // A register has been written (for diagnostics and tests).
    void registerWritten(int reg, int value);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace rdx
