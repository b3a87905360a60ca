#pragma once
// The counter boxes RunText(0..3) of "Engine  Run" and the maintenance box
// RunText(5): digits and Backspace are the only keys they take; any other
// character typed is dropped, and text that arrives another way (pasted,
// dropped, from an input method) gets in only when it is all digits. The
// change rules (minutes, maximum) are applied by whoever owns the value.
// Beside each counter box sit its spin buttons, named as the spin control.
#include <QObject>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace rdx {

class RunTextRules : public QObject {
    Q_OBJECT
public:
    // Puts the key rule on a box (the rules object is owned by the box).
    static void apply(QLineEdit *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

// Two stacked arrow buttons; stepped(+1) for up, stepped(-1) for down. The
// Up and Down keys in the box the buttons belong to step it the same way, as
// the keys of a spin box do.
class SpinArrows : public QWidget {
    Q_OBJECT
public:
    explicit SpinArrows(QWidget *parent = nullptr);
    QToolButton *up() const { return m_up; }
    QToolButton *down() const { return m_down; }
    // The box whose Up and Down keys step like the buttons.
    void attachTo(QWidget *box);

signals:
    void stepped(int direction);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *m_up;
    QToolButton *m_down;
};

} // namespace rdx
