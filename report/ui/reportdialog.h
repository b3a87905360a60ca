#pragma once
// The small form "Report…" on "Config Manager" opens: site and technician
// for the header, what to compare the configuration with, whether to read
// the module's readings and coefficients for it, and the file to write
// (a PDF for printing, or the web page). It only collects; the shell writes.
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace rdx::report {

struct ReportRequest {
    enum class Against { Nothing, FactoryDefaults, File };
    QString site;
    QString technician;
    Against against = Against::Nothing;
    QString referencePath; // Against::File
    bool readModule = false;
    QString path; // the file to write; ends in .pdf for a PDF, else HTML
    bool pdf() const;
};

class ReportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReportDialog(QWidget *parent = nullptr);

    ReportRequest request() const;
    void setRequest(const ReportRequest &r);

    QLineEdit *siteEdit() const { return m_site; }
    QLineEdit *technicianEdit() const { return m_technician; }
    QComboBox *againstCombo() const { return m_against; }
    QLineEdit *referenceEdit() const { return m_reference; }
    QCheckBox *moduleCheck() const { return m_module; }
    QLineEdit *pathEdit() const { return m_path; }
    QPushButton *okButton() const { return m_ok; }

private:
    void chooseReference();
    void choosePath();
    void updateState();

    QLineEdit *m_site;
    QLineEdit *m_technician;
    QComboBox *m_against;
    QLineEdit *m_reference;
    QPushButton *m_browseReference;
    QCheckBox *m_module;
    QLineEdit *m_path;
    QPushButton *m_ok;
};

} // namespace rdx::report
