/*
 * Connects ConfigTransfers to the windows the user sees. writeStarted opens a DeliverDialog and
 * disables the main window, and writeProgress feeds that dialog. writeFinished closes it, enables
 * the main window again and, after Done, shows the Reminder. read() and loadFromDisk() first ask
 * mayDiscardChanges(). The result of each transfer call goes to report(), reportWrite() or
 * reportSave(). File paths come from m_chooser, which is the file dialog unless it is replaced.
 */
#include "config/ui/transferwindows.h"

#include "config/configmodel.h"
#include "config/transfers.h"
#include "config/ui/deliverdialog.h"
#include "config/ui/reminder.h"
#include "link/controllerlink.h"
#include "link/prompt.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

namespace rdx {

namespace {
const QString kFilter = QStringLiteral("Config Files (*.Tqv)");

QString chooseWithDialog(QWidget *parent, bool save)
{
    QFileDialog dialog(parent, QString(), QString(), kFilter);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("Tqv"));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // A rejected dialog and an empty selection both give an empty path, which the callers turn
    // into Cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

TransferWindows::TransferWindows(ConfigTransfers &transfers, QWidget *mainWindow, UserPrompt &prompt)
    : QObject(mainWindow), m_transfers(transfers), m_main(mainWindow), m_prompt(prompt), m_chooser(chooseWithDialog)
{
    connect(&transfers, &ConfigTransfers::writeStarted, this, &TransferWindows::writeStarted);
    connect(&transfers, &ConfigTransfers::writeFinished, this, &TransferWindows::writeFinished);
    // Progress that arrives when no dialog exists is dropped.
    connect(&transfers, &ConfigTransfers::writeProgress, this, [this](int percent) {
        if (m_dialog)
            m_dialog->setProgress(percent);
    });
}

void TransferWindows::writeStarted()
{
    // A new dialog is made for each write; writeFinished hands the old one to deleteLater, and the
    // QPointer turns null once it is gone.
    m_dialog = new DeliverDialog(m_main);
    // Cancel only sets the transfer's flag; the write loop sees it after the register in flight
    // and ends with Cancelled.
    connect(m_dialog, &DeliverDialog::cancelled, &m_transfers, &ConfigTransfers::cancelWrite);
    m_dialog->show();
    if (m_main) {
        m_main->setEnabled(false);
        m_dialog->setEnabled(true); // a window stays usable while its parent is disabled
    }
}

void TransferWindows::writeFinished(Outcome outcome)
{
    // The dialog closes itself at 100 %; every earlier end closes it here.
    if (m_dialog) {
        // dismiss() sets the dialog's closing flag, which closeEvent() needs before it lets the
        // window go.
        m_dialog->dismiss();
        m_dialog->deleteLater();
    }
    if (m_main) {
        m_main->setEnabled(true);
        m_main->activateWindow();
        m_main->setFocus();
    }
    if (outcome == Outcome::Done) {
        // The hint runs its own event loop and accepts itself after a second; writeFinished is
        // emitted inside the write, so writeToController returns only after the hint has closed.
        Reminder hint(m_main);
        hint.exec();
    }
}

bool TransferWindows::mayDiscardChanges()
{
    // With nothing modified there is nothing to lose, and no question is asked.
    if (!m_transfers.model().isModified())
        return true;
    switch (m_prompt.ask(UserPrompt::Icon::Warning, UserPrompt::Buttons::SaveDiscardCancel, tr("Unsaved changes"),
        tr("The configuration in the editor holds changes that have been neither written to the module nor "
           "saved to a file.\nSave them to a file first?"))) {
    case UserPrompt::Answer::Save:
        // Save goes through the file chooser; a cancelled chooser or a failed save keeps the
        // changes and stops the calling command.
        return saveToDisk() == Outcome::Done;
    case UserPrompt::Answer::Discard:
        return true;
    // Ok, Cancel and Retry all keep the changes and stop the command.
    case UserPrompt::Answer::Ok:
    case UserPrompt::Answer::Cancel:
    case UserPrompt::Answer::Retry:
        break;
    }
    return false;
}

Outcome TransferWindows::read()
{
    // The busy check comes before the question, so the user is not asked about changes for a read
    // that would be refused.
    if (m_transfers.inProgress())
        return Outcome::Busy;
    if (!mayDiscardChanges())
        return Outcome::Cancelled;
    const Outcome outcome = m_transfers.readFromController();
    report(outcome);
    return outcome;
}

Outcome TransferWindows::write(int accessLevel)
{
    // There is neither a busy check nor a question here: a write does not replace the editor's
    // configuration, and writeNow itself refuses with Busy.
    const WriteOutcome written = m_transfers.writeToController(accessLevel);
    reportWrite(written);
    return written.outcome;
}

void TransferWindows::reportWrite(const WriteOutcome &written)
{
    // A write that stopped after its first register leaves the module with
    // a mix of old and new values: say which registers went out and that the
    // write must be made again.
    const WriteStopWords words = configWriteStopWords(written);
    if (words.lines.isEmpty())
        report(written.outcome);
    else
        m_prompt.inform(UserPrompt::Icon::Warning, words.title, words.text());
}

Outcome TransferWindows::saveToDisk()
{
    if (m_transfers.inProgress())
        return Outcome::Busy;
    const QString path = m_chooser(m_main, true);
    if (path.isEmpty())
        return Outcome::Cancelled;
    const ConfigSave saved = m_transfers.saveToFile(path);
    // These two outcomes carry a reason in saved.file, so the message names it; any other outcome
    // gets report()'s general wording.
    if (saved.outcome == Outcome::NotRegularFile || saved.outcome == Outcome::WriteFailed)
        reportSave(saved.file, path);
    else
        report(saved.outcome, path);
    return saved.outcome;
}

Outcome TransferWindows::loadFromDisk()
{
    if (m_transfers.inProgress())
        return Outcome::Busy;
    if (!mayDiscardChanges())
        return Outcome::Cancelled;
    // The question comes before the chooser, so keeping the changes never opens the file dialog.
    const QString path = m_chooser(m_main, false);
    if (path.isEmpty())
        return Outcome::Cancelled;
    const Outcome outcome = m_transfers.loadFromFile(path);
    report(outcome, path);
    return outcome;
}

void TransferWindows::reportSave(const SaveOutcome &saved, const QString &path)
{
    if (saved.ok())
        return;
    m_prompt.inform(UserPrompt::Icon::Warning, tr("Error"),
        tr("The file %1 could not be written: %2.").arg(QFileInfo(path).fileName(), saved.localizedReason()));
}

void TransferWindows::report(Outcome outcome, const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    QString text;
    switch (outcome) {
    // Said already by the exchange (the port message, the read's question,
    // the wrong-file message), chosen by the user, or prevented by the
    // disabled buttons.
    case Outcome::Done:
    case Outcome::Busy:
    case Outcome::PortNotOpen:
    case Outcome::Cancelled:
    case Outcome::WrongFile:
        return;
    case Outcome::NoAnswer:
        // A module that answered with an exception is there: say what it did.
        if (const QString why = m_transfers.link().lastFaultSentence(); !why.isEmpty())
            text = why + QLatin1Char('\n') + tr("Nothing was written.");
        else
            text = tr("The module does not answer. Nothing was written.");
        break;
    case Outcome::NotANumber: // a save; a write says it through reportWrite()
        text = tr("A text box does not hold a number. Nothing was saved.");
        break;
    case Outcome::FileUnreadable:
        text = tr("The file %1 could not be read.").arg(name);
        break;
    case Outcome::NotRegularFile:
        text = tr("%1 is not a regular file.").arg(name);
        break;
    case Outcome::FileTooLarge:
        text = tr("The file %1 is too large for a configuration file.").arg(name);
        break;
    case Outcome::ValueOutOfRange:
        text = tr("The file %1 was not loaded: a field holds a number outside 0..65535.").arg(name);
        break;
    case Outcome::WriteFailed:
        text = tr("The file %1 could not be written.").arg(name);
        break;
    }
    m_prompt.inform(UserPrompt::Icon::Warning, tr("Error"), text);
}

} // namespace rdx
