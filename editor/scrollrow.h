#pragma once
// Row of a scroll-bar parameter: lower bound label, horizontal bar, upper
// bound label and value label (the caption sits in the column before).
// While the thumb is dragged the value, and so the value label, changes only
// when the thumb is released; arrow and track clicks change it at once.
#include "editor/paramrow.h"

class QLabel;
class QScrollBar;

namespace rdx {

class ScrollRow : public ParamRow {
    Q_OBJECT
public:
    ScrollRow(ConfigModel &model, Param param, QObject *parent = nullptr);

    QStringList watchedLabels() const override;
    int place(QGridLayout *grid, int row, int column) override;
    void refresh() override;

    QScrollBar *bar() const { return m_bar; }
    QLabel *valueLabel() const { return m_value; }

private:
    void userChanged(int v);

    QScrollBar *m_bar = nullptr;
    QLabel *m_lower = nullptr;
    QLabel *m_upper = nullptr;
    QLabel *m_value = nullptr;
    QString m_valueLabel;
    QString m_lowName;
    QString m_highName;
};

} // namespace rdx
