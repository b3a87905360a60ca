#pragma once
// The small window of a comparison with a file: one line per parameter whose
// value in the editor differs from the file (register, group / caption, the
// editor's value, the file's value), following the editor as the user edits.
// Double-click (or Enter) on a line asks to show that parameter in the
// editor; closing the window ends the comparison.
#include <QDialog>

class QLabel;
class QTreeWidget;

namespace rdx {

class LiveComparison;

class CompareWindow : public QDialog {
    Q_OBJECT
public:
    explicit CompareWindow(LiveComparison &comparison, QWidget *parent = nullptr);

    QTreeWidget *list() const { return m_list; }
    QLabel *summary() const { return m_summary; }

signals:
    // A line was double-clicked: the parameter's control (or curve table).
    void parameterActivated(const QString &control);

private:
    void fill();

    LiveComparison &m_comparison;
    QTreeWidget *m_list;
    QLabel *m_summary;
};

} // namespace rdx
