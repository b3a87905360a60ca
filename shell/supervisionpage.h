#pragma once
// The "Remote supervision" page: the status strip Hint_Frame above the inner
// tab control SSTab9 ("Mimic display", "State display"). The live values,
// lamps and commands of the poll cycle go into these frames.
#include <QWidget>

class QFrame;
class QTabWidget;

namespace rdx {

class SupervisionPage : public QWidget {
    Q_OBJECT
public:
    explicit SupervisionPage(QWidget *parent = nullptr);

    QFrame *Hint_Frame() const { return m_hint; }
    QTabWidget *SSTab9() const { return m_tab9; }
    QWidget *mimicPage() const;
    QWidget *statePage() const;

private:
    QFrame *m_hint;
    QTabWidget *m_tab9;
};

} // namespace rdx
