#pragma once
// The counter presets of "Engine  Run": three frames, each with its boxes
// RunText(i), their spin buttons UpDown14(i) and a "Set" button
// (RuntimeSet_Command, RunNumSet_Command, RunEnergySet_Command). The boxes
// show the texts RemoteControl holds; a "Set" click only queues the preset,
// which the next poll tick sends.
#include <QWidget>

class QGroupBox;
class QLineEdit;

namespace rdx {

class RemoteControl;

class CounterPresets : public QWidget {
    Q_OBJECT
public:
    explicit CounterPresets(RemoteControl &remote, QWidget *parent = nullptr);

    QLineEdit *box(int i) const;

private:
    QGroupBox *frame(const char *name, const QString &caption);
    QWidget *boxCell(int i, const QString &unit);
    void refresh(int i);

    RemoteControl &m_remote;
    QLineEdit *m_boxes[4] = {};
};

} // namespace rdx
