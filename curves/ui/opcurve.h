#pragma once
// Editor of a custom pressure sender curve: the oil pressure sender
// (OPCurve_Mode 1) or auxiliary sensor 1 used as a pressure sensor (mode 2).
// Full scale 1200 kPa; the value readout is completed by bar (Label3) and psi
// (Label4); the resistance boxes take at most 4 characters and never become
// empty through Backspace.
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

class OPCurve : public QDialog {
    Q_OBJECT
public:
    explicit OPCurve(CurveHost &model, QWidget *parent = nullptr);
    ~OPCurve() override;

    int mode() const;
    // The graph with the eight markers and the drag marker.
    CurveGraph *graph() const;
    int selectedPoint() const;

private:
    void showPressure(int v);

    std::unique_ptr<CurveDialogCore> d;
    int m_mode;
};

} // namespace rdx
