#pragma once
// A pair of spin buttons without a text box of its own: it holds a value in
// a range, steps it by one, and reports a change only when the value really
// changes. The curve editors join it to the read-only box Display_PIS.
// The buttons never take the keyboard focus, so arrow keys reach the dialog
// and the focused control only.
#include <QWidget>

class QToolButton;

namespace rdx {

class UpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit UpDownControl(QWidget *parent = nullptr);

    int value() const { return m_value; }
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    void setRange(int min, int max);
    // Values outside the range are brought to its nearest end.
    void setValue(int v);

signals:
    void valueChanged(int v);

private:
    int m_value = 0;
    int m_min = 0;
    int m_max = 100;
    QToolButton *m_up;
    QToolButton *m_down;
};

} // namespace rdx
