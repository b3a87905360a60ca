/*
 * Builds the pressure sender editor on CurveDialogCore, with boxes limited to 4 characters and
 * Backspace keeping "0". It adds bar and psi labels to the readout row, and valueChanged refreshes
 * them. The connection is made before load(), so anything load() emits already reaches the labels.
 */
#include "curves/ui/opcurve.h"

#include "curves/curvemodes.h"
#include "curves/ui/curvedialogcore.h"
#include "curves/ui/curvegraph.h"

#include <QHBoxLayout>
#include <QLabel>

namespace rdx {

OPCurve::OPCurve(CurveHost &model, QWidget *parent) : QDialog(parent), m_mode(OPCurve_Mode)
{
    setObjectName(QStringLiteral("OPCurve"));
    // An unknown mode edits the oil pressure sender.
    const CurveMode mode = pressureCurveMode(m_mode).value_or(*pressureCurveMode(1));
    m_mode = mode.mode;
    d = std::make_unique<CurveDialogCore>(*this, model, mode, CurveDialogCore::Options{4, true});

    setWindowTitle(tr("Edit Custom Oil Pressure Sender"));
    d->label2(1)->setText(tr("Oil pressure sender curve"));

    // Bar and psi readouts: "0" until the value first changes.
    auto *bar = new QLabel(QStringLiteral("0"), this);
    bar->setObjectName(QStringLiteral("Label3"));
    auto *psi = new QLabel(QStringLiteral("0"), this);
    psi->setObjectName(QStringLiteral("Label4"));
    for (QLabel *l : {bar, psi}) {
        // Sized for "000.0Bar" plus 8 px, so the row keeps its width as the text changes.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("000.0Bar")) + 8);
        d->readoutRow()->addWidget(l);
    }
    connect(d.get(), &CurveDialogCore::valueChanged, this, &OPCurve::showPressure);

    d->load();
}

OPCurve::~OPCurve() = default;

int OPCurve::mode() const { return m_mode; }

CurveGraph *OPCurve::graph() const { return d->graph(); }

int OPCurve::selectedPoint() const { return d->selectedPoint(); }

void OPCurve::showPressure(int v)
{
    // The labels are looked up by the object names set in the constructor.
    findChild<QLabel *>(QStringLiteral("Label3"))->setText(barText(v));
    findChild<QLabel *>(QStringLiteral("Label4"))->setText(psiText(v));
}

} // namespace rdx
