#pragma once
// The hint shown after a successful write: one centred line, no close box;
// its timer Timer1 closes it after one second.
#include <QDialog>

class QTimer;

namespace rdx {

class Reminder : public QDialog {
    Q_OBJECT
public:
    explicit Reminder(QWidget *parent = nullptr);
    QTimer *timer() const { return m_timer; }

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QTimer *m_timer;
};

} // namespace rdx
