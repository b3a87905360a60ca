#pragma once
// The "Setup" page: the serial port list with the fixed line settings, and
// the three change-password buttons (shown to engineers and superusers only).
#include <QWidget>

class QComboBox;
class QGroupBox;

namespace rdx {

class SetupPage : public QWidget {
    Q_OBJECT
public:
    explicit SetupPage(QWidget *parent = nullptr);

    QComboBox *COM_Combo() const { return m_combo; }
    void setPasswordGroupVisible(bool visible);

signals:
    // The user picked a port entry (also when picking the selected one again).
    void portChosen(const QString &entry);
    // A change-password button: 1 operator, 2 technician, 3 engineer.
    void passwordChangeRequested(int role);
    // "Traffic...": the line monitor.
    void trafficRequested();
    // "Find modules…": the bus scan.
    void findModulesRequested();

private:
    QComboBox *m_combo;
    QGroupBox *m_passwordGroup;
};

} // namespace rdx
