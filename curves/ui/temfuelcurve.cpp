/*
 * Builds the temperature or fuel level editor on CurveDialogCore with default options, choosing
 * the captions from the mode's readout kind. Temperature modes get a Fahrenheit label driven by
 * valueChanged; fuel level modes show no conversion. In temperature modes, "1" is written into the
 * mode's table before load(), so the loaded curve shows it.
 */
#include "curves/ui/temfuelcurve.h"

#include "curves/curvehost.h"
#include "curves/curvemodes.h"
#include "curves/ui/curvedialogcore.h"
#include "curves/ui/curvegraph.h"

#include <QHBoxLayout>
#include <QLabel>

namespace rdx {

TemFuelCurve::TemFuelCurve(CurveHost &model, QWidget *parent) : QDialog(parent), m_mode(TemFuelCurve_Mode)
{
    setObjectName(QStringLiteral("TemFuelCurve"));
    // An unknown mode edits the engine temperature sender.
    const CurveMode mode = temperatureFuelCurveMode(m_mode).value_or(*temperatureFuelCurveMode(1));
    m_mode = mode.mode;
    // Default options: no length limit on the boxes, and Backspace does not write "0".
    d = std::make_unique<CurveDialogCore>(*this, model, mode, CurveDialogCore::Options{});

    const bool temperature = mode.readout == CurveReadout::Temperature;
    if (temperature) {
        setWindowTitle(tr("Edit Custom Temperature sender"));
        d->label2(1)->setText(tr("Temperature sender curve"));
    } else {
        setWindowTitle(tr("Edit Custom Fuel Level sender"));
        d->label2(1)->setText(tr("Fuel level sender curve"));
    }

    // Fahrenheit readout in the temperature modes; the bar readout of the
    // form is never shown.
    auto *fahrenheit = new QLabel(this);
    fahrenheit->setObjectName(QStringLiteral("OFPSI"));
    fahrenheit->setMinimumWidth(fahrenheit->fontMetrics().horizontalAdvance(QStringLiteral("0000°F")) + 8);
    auto *bar = new QLabel(this);
    bar->setObjectName(QStringLiteral("OFBAR"));
    // The bar label is part of the readout row but stays hidden in every mode.
    bar->hide();
    d->readoutRow()->addWidget(fahrenheit);
    d->readoutRow()->addWidget(bar);
    fahrenheit->setVisible(temperature);
    if (temperature)
        connect(d.get(), &CurveDialogCore::valueChanged, this, &TemFuelCurve::showTemperature);

    // The "Not used" curve of a temperature sender ends at 1 ohm.
    if (temperature)
        model.curves()[mode.table].setOhms(7, 0, QStringLiteral("1"));

    d->load();
    // The Fahrenheit label is created without text, so its first value is set here from the loaded
    // point.
    if (temperature)
        showTemperature(d->value());
}

TemFuelCurve::~TemFuelCurve() = default;

int TemFuelCurve::mode() const { return m_mode; }

int TemFuelCurve::fullScale() const { return d->mode().geometry.fullScale; }

CurveGraph *TemFuelCurve::graph() const { return d->graph(); }

int TemFuelCurve::selectedPoint() const { return d->selectedPoint(); }

void TemFuelCurve::showTemperature(int v) { findChild<QLabel *>(QStringLiteral("OFPSI"))->setText(fahrenheitText(v)); }

} // namespace rdx
