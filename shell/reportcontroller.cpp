#include "shell/reportcontroller.h"

#include "config/compare.h"
#include "config/configfile.h"
#include "config/configmodel.h"
#include "config/transfers.h"
#include "config/ui/transferwindows.h"
#include "link/controllerlink.h"
#include "link/prompt.h"
#include "report/modulesnapshot.h"
#include "report/reportbuilder.h"
#include "report/ui/reportpdf.h"
#include "shell/core/language.h"

#include <QFileInfo>

namespace rdx {

ReportController::ReportController(ConfigModel &model, ControllerLink &link, ConfigTransfers &transfers,
    TransferWindows &words, QWidget *window, QObject *parent)
    : QObject(parent), m_model(model), m_link(link), m_transfers(transfers), m_words(words), m_window(window)
{
    setObjectName(QStringLiteral("ReportController"));
}

void ReportController::run()
{
    report::ReportDialog dialog(m_window);
    dialog.setRequest(m_last);
    m_dialog = &dialog;
    const int answer = dialog.exec();
    m_dialog = nullptr;
    if (answer != QDialog::Accepted)
        return;
    m_last = dialog.request();
    // How it went has been said to the user.
    static_cast<void>(write(m_last));
}

bool ReportController::write(const report::ReportRequest &request)
{
    UserPrompt &prompt = m_link.prompt();
    if (m_transfers.inProgress() || m_link.busy())
        return false; // the buttons are disabled meanwhile

    report::ReportInput in;
    in.config = &m_model;
    in.source = m_model.labelText(QStringLiteral("FileLoad_Label"));
    in.site = request.site;
    in.technician = request.technician;
    in.generated = QDateTime::currentDateTime();
    in.languageTag = isChinese() ? QStringLiteral("zh-CN") : QStringLiteral("en");

    std::unique_ptr<ConfigModel> reference;
    in.compare = request.against != report::ReportRequest::Against::Nothing;
    if (request.against == report::ReportRequest::Against::File) {
        reference = factoryModel();
        const Outcome outcome = loadConfigFile(*reference, request.referencePath);
        if (outcome == Outcome::WrongFile)
            prompt.inform(UserPrompt::Icon::Information, wrongFileTitle(), wrongFileText());
        else
            m_words.report(outcome, request.referencePath);
        if (outcome != Outcome::Done)
            return false;
        in.reference = reference.get();
        in.referenceName = QFileInfo(request.referencePath).fileName();
    }

    report::ModuleSnapshot snapshot;
    if (request.readModule) {
        switch (report::captureModule(m_link, m_model.moduleAddress(), snapshot)) {
        case report::SnapshotOutcome::Taken:
            in.module = &snapshot;
            break;
        case report::SnapshotOutcome::NoFactors:
            in.module = &snapshot; // the report says the coefficients were not read
            break;
        case report::SnapshotOutcome::NoAnswer:
            if (!prompt.askOkCancel(UserPrompt::Icon::Warning, tr("Warning"),
                    tr("The module does not answer. Write the report without its readings?")))
                return false;
            break;
        }
    }

    const SaveOutcome saved
        = request.pdf() ? report::savePdf(request.path, in) : report::saveHtml(request.path, report::buildHtml(in));
    m_words.reportSave(saved, request.path);
    return saved.ok();
}

} // namespace rdx
