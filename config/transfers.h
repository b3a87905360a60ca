#pragma once
// The four configuration commands of the "Config Manager" page: read the
// configuration from the module, write it to the module, save it to a file
// and load it from a file. They run from a button click on the user-interface
// thread; the link's waits keep the window responsive meanwhile. While one of
// them runs, inProgress() is true and a second one is refused (Busy).
//
// Each returns how it ended. The messages that belong to the exchange itself
// (read success, the read's Retry/Cancel question, the port message, the
// wrong-file message) go through the link's prompt; windows that show the
// progress follow the signals. No widget is touched here.
#include "config/configfile.h"
#include "config/outcome.h"
#include "config/writeoutcome.h"

#include <QObject>
#include <QString>
#include <memory>

namespace rdx {

class ConfigModel;
class ControllerLink;

class ConfigTransfers : public QObject {
    Q_OBJECT
public:
    ConfigTransfers(ControllerLink &link, ConfigModel &model, QObject *parent = nullptr);
    ~ConfigTransfers() override;

    // "Read from controller": both reads, decoded into the model.
    Outcome readFromController();
    // "Write to controller" at an access level (355 is written as 0 at levels
    // 4 and 5). Done when every register was written; otherwise the outcome
    // says which registers the module confirmed, which one it did not, and
    // which were never sent.
    WriteOutcome writeToController(int accessLevel);
    // "Save to disk" / "Load from disk" for a chosen path.
    ConfigSave saveToFile(const QString &path);
    Outcome loadFromFile(const QString &path);

    bool inProgress() const;
    // The configuration the commands read into, write, save and load.
    ConfigModel &model() const;
    // The link the transfers use (why its last transaction failed).
    ControllerLink &link() const;
    // Cancel button of the progress window (also for scripted use).
    void cancelWrite();

    // The four commands, as commandEnded() names them.
    enum class Command { Read, Write, Load, Save };
    Q_ENUM(Command)

signals:
    void inProgressChanged(bool running);
    // A write has proved that the module answers and starts sending: the
    // moment the progress window opens.
    void writeStarted();
    // Progress of a write in percent (0..100), as the progress window shows it.
    void writeProgress(int percent);
    // The write has ended, before writeToController() returns: the progress
    // window closes; after Done the short completion hint is shown.
    void writeFinished(rdx::Outcome outcome);
    // A register has been written (for diagnostics and tests).
    void registerWritten(int reg, int value);
    // Each command as it returns, refused ones included (the event history
    // dates them); path: the file of a load or save.
    void commandEnded(rdx::ConfigTransfers::Command command, rdx::Outcome outcome, const QString &path);

private:
    Outcome readNow();
    WriteOutcome writeNow(int accessLevel);
    ConfigSave saveNow(const QString &path);
    Outcome loadNow(const QString &path);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace rdx
