#pragma once
// One-line diagram of the generating set: the generator, its "normal" lamp,
// the generator breaker, the "supplying load" lamp and the load bus. The
// lines are painted under the lamps; the cells of the grid give the places,
// so the drawing follows the layout at every size. The breaker is drawn
// closed while the supplying-load lamp is lit.
#include <QWidget>

class QLabel;

namespace rdx {

class Lamp;

class OneLineDiagram : public QWidget {
    Q_OBJECT
public:
    explicit OneLineDiagram(QWidget *parent = nullptr);

    Lamp *normalLamp() const { return m_normal; }   // Test_Lamp(2)
    Lamp *loadingLamp() const { return m_loading; } // Test_Lamp(3)

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_generator;
    QWidget *m_breaker;
    QWidget *m_bus;
    Lamp *m_normal;
    Lamp *m_loading;
};

} // namespace rdx
