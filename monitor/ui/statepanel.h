#pragma once
// The "State display" page: module information, the digital inputs drawn as
// contacts, the relay output LEDs, and the lists of generator state, shutdown
// alarms and warnings with their captions (hidden until they have entries;
// the mains state list is never shown).
#include <QWidget>

namespace rdx {

class SwitchSymbol;

class StatePanel : public QWidget {
    Q_OBJECT
public:
    explicit StatePanel(QWidget *parent = nullptr);

    // k = 0..4 for inputs 1..5, 6 for the emergency stop input.
    SwitchSymbol *input(int k) const;

private:
    QWidget *buildModule();
    QWidget *buildInputs();
    QWidget *buildOutputs();
    QWidget *buildLists();
};

} // namespace rdx
