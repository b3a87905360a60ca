#pragma once
// The windows of the configuration commands: the progress window and the
// completion hint of a write, the file choosers of save and load, and the
// words for every way a command can end that the exchange itself has not
// already put to the user. ConfigTransfers does the work; this only shows it.
#include "common/guardedsave.h"
#include "config/outcome.h"
#include "config/ui/deliverdialog.h"
#include "config/writeoutcome.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace rdx {

class ConfigTransfers;
class UserPrompt;

class TransferWindows : public QObject {
    Q_OBJECT
public:
    // mainWindow is disabled while a write runs and parents the windows.
    TransferWindows(ConfigTransfers &transfers, QWidget *mainWindow, UserPrompt &prompt);

    // The four commands as their buttons run them. Read and load replace
    // the editor's configuration: with unsaved changes they ask first
    // (keepChanges()).
    Outcome read();
    Outcome write(int accessLevel);
    Outcome saveToDisk();
    Outcome loadFromDisk();

    // Before the editor's configuration is replaced or the program ends:
    // true when nothing would be lost, or the user saved the changes to a
    // file ("Save") or gave them up ("Discard"); false on "Cancel", or when
    // the save did not happen, and then everything stays as it is.
    [[nodiscard("false means the user keeps the changes")]] bool mayDiscardChanges();

    // Says why a command ended without success, unless the exchange has
    // already said it or the user chose to stop. path names the file of a
    // file command.
    void report(Outcome outcome, const QString &path = QString());
    // Says why a save did not write the file at path, with the reason.
    void reportSave(const SaveOutcome &saved, const QString &path);
    // Says how a write ended when it did not end well: the module's silence,
    // or the registers written and not written of a write that stopped early.
    void reportWrite(const WriteOutcome &written);

    DeliverDialog *progressWindow() const { return m_dialog; }

    // How save and load ask for the file: the file dialog unless replaced
    // (scripts and tests). Returns an empty path when the user cancels.
    using FileChooser = std::function<QString(QWidget *parent, bool save)>;
    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

private:
    void writeStarted();
    void writeFinished(Outcome outcome);

    ConfigTransfers &m_transfers;
    QPointer<QWidget> m_main;
    UserPrompt &m_prompt;
    QPointer<DeliverDialog> m_dialog;
    FileChooser m_chooser;
};

} // namespace rdx
