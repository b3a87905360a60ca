#pragma once
// Editor of a custom temperature or fuel level sender curve:
// TemFuelCurve_Mode 1 engine temperature, 2 fuel level, 5 auxiliary sensor 1
// as temperature, 6 auxiliary sensor 1 as fuel level. Temperature modes have
// the full scale 250 °C and a Fahrenheit readout (OFPSI); fuel level modes
// the full scale 200 % on a slightly taller graph and no conversion readout.
//
// The dialog reads the mode and the row of the current sender type when it
// is constructed; OK writes the custom curve (row 1) back to the model and
// selects "User defined resistive type". Open it with exec().
#include <QDialog>
#include <memory>

namespace rdx {

class CurveHost;
class CurveGraph;
class CurveDialogCore;

class TemFuelCurve : public QDialog {
    Q_OBJECT
public:
    explicit TemFuelCurve(CurveHost &model, QWidget *parent = nullptr);
    ~TemFuelCurve() override;

    int mode() const;
    // FullScale of the mode: 250 (temperature) or 200 (fuel level).
    int fullScale() const;
    CurveGraph *graph() const;
    int selectedPoint() const;

private:
    void showTemperature(int v);

    std::unique_ptr<CurveDialogCore> d;
    int m_mode;
};

} // namespace rdx
