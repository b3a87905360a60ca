#pragma once
// "Report…" of the "Config Manager" page: the form asks for site, technician,
// what to compare with, whether to read the module, and where to write; the
// report of the editor's configuration is then written as a PDF or a web page
// (report/reportbuilder.h, report/ui/reportpdf.h). Reading the module runs
// one poll and one calibration read on the main window's link, as leaving for
// and coming back from the supervision page would; it waits for nothing else.
#include "report/ui/reportdialog.h"

#include <QObject>
#include <QPointer>

namespace rdx {

class ConfigModel;
class ConfigTransfers;
class ControllerLink;
class TransferWindows;
class UserPrompt;

class ReportController : public QObject {
    Q_OBJECT
public:
    ReportController(ConfigModel &model, ControllerLink &link, ConfigTransfers &transfers, TransferWindows &words,
        QWidget *window, QObject *parent = nullptr);

    // The button: the form, then write().
    void run();
    // Writes the report the request asks for. false when nothing was written
    // (the user has been told why).
    [[nodiscard("the user has been told; tests check it")]] bool write(const report::ReportRequest &request);
    // The form of the last run (null when none is open).
    report::ReportDialog *dialog() const { return m_dialog; }

private:
    ConfigModel &m_model;
    ControllerLink &m_link;
    ConfigTransfers &m_transfers;
    TransferWindows &m_words;
    QPointer<QWidget> m_window;
    QPointer<report::ReportDialog> m_dialog;
    report::ReportRequest m_last; // the form starts from the last answers
};

} // namespace rdx
