/*
 * Builds the report form, keeps the reference fields and the write button in step with what is
 * entered, and converts between the widgets and a ReportRequest in both directions. The browse
 * buttons only fill line edits. updateState runs on every change of the comparison choice, the
 * reference path or the output path, and once at construction.
 */
#include "report/ui/reportdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rdx::report {

// The suffix test ignores case, so "report.PDF" is a PDF; any other name, with or without a
// suffix, is HTML.
bool ReportRequest::pdf() const { return path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive); }

namespace {
// The edit takes all spare width and the button keeps its own size; the returned widget gets its
// parent when the form adds it.
QWidget *withButton(QLineEdit *edit, QPushButton *button)
{
    auto *w = new QWidget;
    auto *lay = new QHBoxLayout(w);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(edit, 1);
    lay->addWidget(button);
    return w;
}
} // namespace

ReportDialog::ReportDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReportDialog"));
    setWindowTitle(tr("Commissioning report"));
    m_site = new QLineEdit;
    m_site->setObjectName(QStringLiteral("Site_Text"));
    m_technician = new QLineEdit;
    m_technician->setObjectName(QStringLiteral("Technician_Text"));
    m_against = new QComboBox;
    m_against->setObjectName(QStringLiteral("Against_Combo"));
    // The item order must match ReportRequest::Against, because request() and setRequest() convert
    // by index.
    m_against->addItems({tr("Nothing"), tr("The factory defaults"), tr("A configuration file")});
    m_reference = new QLineEdit;
    m_reference->setObjectName(QStringLiteral("Reference_Text"));
    m_browseReference = new QPushButton(tr("Browse…"));
    m_module = new QCheckBox(tr("Read the module's readings and calibration coefficients"));
    m_module->setObjectName(QStringLiteral("Module_Check"));
    m_path = new QLineEdit;
    m_path->setObjectName(QStringLiteral("ReportPath_Text"));
    auto *browsePath = new QPushButton(tr("Browse…"));

    auto *form = new QFormLayout;
    form->addRow(tr("Site"), m_site);
    form->addRow(tr("Technician"), m_technician);
    form->addRow(tr("Compare with"), m_against);
    form->addRow(tr("Reference file"), withButton(m_reference, m_browseReference));
    // An empty label puts the checkbox in the field column, under the other fields.
    form->addRow(QString(), m_module);
    form->addRow(tr("Write to"), withButton(m_path, browsePath));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Kept so updateState can enable or disable it.
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(tr("Write report"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_browseReference, &QPushButton::clicked, this, &ReportDialog::chooseReference);
    connect(browsePath, &QPushButton::clicked, this, &ReportDialog::choosePath);
    connect(m_against, &QComboBox::currentIndexChanged, this, &ReportDialog::updateState);
    connect(m_reference, &QLineEdit::textChanged, this, &ReportDialog::updateState);
    connect(m_path, &QLineEdit::textChanged, this, &ReportDialog::updateState);
    // The first call disables the reference fields for "Nothing" and the write button while the
    // path is empty.
    updateState();
    resize(qMax(sizeHint().width(), 520), sizeHint().height());
}

ReportRequest ReportDialog::request() const
{
    ReportRequest r;
    // Site and technician are trimmed; the two paths are taken as typed.
    r.site = m_site->text().trimmed();
    r.technician = m_technician->text().trimmed();
    r.against = ReportRequest::Against(m_against->currentIndex());
    r.referencePath = m_reference->text();
    r.readModule = m_module->isChecked();
    r.path = m_path->text();
    return r;
}

void ReportDialog::setRequest(const ReportRequest &r)
{
    m_site->setText(r.site);
    m_technician->setText(r.technician);
    // Setting the combo and the edits fires their change signals, so updateState reruns with the
    // new values.
    m_against->setCurrentIndex(int(r.against));
    m_reference->setText(r.referencePath);
    m_module->setChecked(r.readModule);
    m_path->setText(r.path);
}

void ReportDialog::chooseReference()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Compare with"), QString(), tr("Config Files (*.Tqv)"));
    // A cancelled dialog returns an empty path and leaves the field unchanged.
    if (!path.isEmpty())
        m_reference->setText(path);
}

void ReportDialog::choosePath()
{
    const QString pdf = tr("PDF for printing (*.pdf)");
    const QString html = tr("Web page (*.html)");
    QString chosen;
    // Starts from the current path; chosen receives the filter the user picked.
    QString path = QFileDialog::getSaveFileName(
        this, tr("Write report"), m_path->text(), pdf + QStringLiteral(";;") + html, &chosen);
    if (path.isEmpty())
        return;
    // A suffix is added only when none was typed, by the chosen filter. A name with any other
    // suffix is kept, and pdf() then treats it as HTML.
    if (QFileInfo(path).suffix().isEmpty())
        path += chosen == html ? QStringLiteral(".html") : QStringLiteral(".pdf");
    m_path->setText(path);
}

void ReportDialog::updateState()
{
    const bool file = m_against->currentIndex() == int(ReportRequest::Against::File);
    m_reference->setEnabled(file);
    m_browseReference->setEnabled(file);
    // Writing needs a non-blank path, and also a non-blank reference path when comparing with a
    // file.
    m_ok->setEnabled(!m_path->text().trimmed().isEmpty() && (!file || !m_reference->text().trimmed().isEmpty()));
}

} // namespace rdx::report
