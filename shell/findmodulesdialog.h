#pragma once
// "Find modules": the bus scan of the Setup page. Shown, it probes every
// address of its range (1..254 unless told otherwise) with the connection
// test and lists each address that answered: an RDX450 with its software
// version, or something that answered, not as an RDX450 does. A progress bar
// follows the scan; Cancel (or Escape, or closing the window) ends it before
// its next probe. Choosing a module ("Use this address", or a double-click
// on its row) makes its address the module address, as typing it into the
// address box of "Remote supervision" does, and closes the window.
//
// The scan waits in the link's local event loop, so the window keeps
// repainting and takes the Cancel click while a probe waits.
#include "monitor/busscan.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace rdx {

class ConfigModel;
class ControllerLink;

class FindModulesDialog : public QDialog {
    Q_OBJECT
public:
    FindModulesDialog(ControllerLink &link, ConfigModel &model, QWidget *parent = nullptr);
    ~FindModulesDialog() override;

    // The range and probe time-out of the next scan (before it is shown).
    void setRange(int from, int to);
    void setProbeTimeout(int ms) { m_probeMs = ms; }
    BusScan &scan() { return m_scan; }
    // The address chosen, 0 before a choice.
    int chosenAddress() const { return m_chosen; }

    void reject() override;

public slots:
    // Scans the range (the window does so once when it is first shown).
    void startScan();
    // Makes the selected module's address the module address and closes.
    void useSelected();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addRow(const ScanHit &hit);
    void finish(BusScan::Outcome outcome);
    void updateButtons();

    ControllerLink &m_link;
    ConfigModel &m_model;
    BusScan m_scan;
    int m_from = BusScan::FirstAddress;
    int m_to = BusScan::LastAddress;
    int m_probeMs = BusScan::DefaultProbeTimeoutMs;
    bool m_started = false;
    bool m_closeWhenDone = false;
    int m_chosen = 0;

    QLabel *m_status;
    QProgressBar *m_progress;
    QTreeWidget *m_list;
    QPushButton *m_use;
    QPushButton *m_again;
    QPushButton *m_close;
};

} // namespace rdx
