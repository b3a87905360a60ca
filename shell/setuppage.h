#pragma once
// The "Setup" page: the serial port list with the fixed line settings, a
// network address (a serial device server in raw TCP mode, used instead of
// a port of the list), and the three change-password buttons (shown to
// engineers and superusers only).
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace rdx {

class SetupPage : public QWidget {
    Q_OBJECT
public:
    explicit SetupPage(QWidget *parent = nullptr);

    QComboBox *COM_Combo() const { return m_combo; }
    // The network address field ("tcp://HOST:PORT").
    QLineEdit *NetAddress_Text() const { return m_netAddress; }
    void setPasswordGroupVisible(bool visible);

signals:
    // The user picked a port entry (also when picking the selected one again).
    void portChosen(const QString &entry);
    // The user asked to connect to the network address typed (Enter in the
    // field or "Connect"); the text as typed, trimmed.
    void networkAddressChosen(const QString &address);
    // A change-password button: 1 operator, 2 technician, 3 engineer.
    void passwordChangeRequested(int role);
    // "Traffic...": the line monitor.
    void trafficRequested();
    // "Find modules…": the bus scan.
    void findModulesRequested();

private:
    QComboBox *m_combo;
    QLineEdit *m_netAddress;
    QGroupBox *m_passwordGroup;
};

} // namespace rdx
