#pragma once
// "Current module reading": the module's counters as last read (engine run
// time, number of starts, generator energy) in the labels Run_Label(0..2),
// for the page of the editor where the counters are preset.
#include <QGroupBox>

namespace rdx {

class CounterReadings : public QGroupBox {
    Q_OBJECT
public:
    explicit CounterReadings(QWidget *parent = nullptr);
};

} // namespace rdx
