#pragma once
// The "Mimic display" page: the one-line diagram with the generator lamps,
// the mode lamps, the module's running state, the generator and engine
// measurements as large figures, the counters, and the commands (the remote
// command buttons in the group Frame4 and the "Monitoring" button). Every
// live control carries the objectName the display state uses; the buttons
// only report their clicks.
#include <QWidget>

class QPushButton;

namespace rdx {

class MimicPanel : public QWidget {
    Q_OBJECT
public:
    explicit MimicPanel(QWidget *parent = nullptr);

    // Remote_Command(index), index 0..4 as the command coils.
    QPushButton *remoteCommand(int index) const;

signals:
    // Remote_Command(index) pressed (0 Start, 1 Stop, 2 Test, 3 Auto, 4 Manual).
    void remoteCommandClicked(int index);
    // Change_LN_Command(index) pressed (1 generator, 0 mains).
    void lnClicked(int index);
    // Command5 "Monitoring" pressed.
    void monitoringClicked();

private:
    QWidget *buildTop();
    QWidget *buildGenerator();
    QWidget *buildEngine();
    QWidget *buildCounters();
    QWidget *buildCommands();

    QPushButton *m_remote[5] = {};
};

} // namespace rdx
