#pragma once
// The write-progress window shown while the configuration is written to the
// module: the percentage as a bar and as text, and a Cancel button (also the
// default button). The percentage arrives through DeliverProgress, a hidden
// scroll bar 0..100: setting it updates the bar and the text; 100 means the
// write has finished, and the dialog then puts the value back to 0 and closes
// itself. Cancel puts the value back to 0, reports cancelled() and closes.
// The window has no close box, is not resizable and stays out of the task bar.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;

namespace rdx {

class DeliverDialog : public QDialog {
    Q_OBJECT
public:
    explicit DeliverDialog(QWidget *parent = nullptr);

    // The value of DeliverProgress (0..100).
    void setProgress(int percent);
    int progress() const;
    bool isCancelled() const { return m_cancelled; }
    // Closes the dialog when a write ends before 100 %.
    void dismiss();

signals:
    void cancelled();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void progressChanged(int value);
    void cancel();

    QScrollBar *m_progress;
    QProgressBar *m_bar;
    QLabel *m_percent;
    QPushButton *m_cancel;
    bool m_cancelled = false;
    bool m_closing = false;
};

} // namespace rdx
