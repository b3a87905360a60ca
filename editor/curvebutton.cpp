/*
 * Maps each curve button's object name, and for the auxiliary button the selected auxiliary kind,
 * to a curve editor dialog and mode, and opens that dialog modally. CurveButtonRow creates the
 * icon button and places it in its frame's grid. On a click it reads Edit_Aux1_Combo_0, asks
 * curveEditorFor for the choice and hands that choice to the opener. An opener set with
 * setCurveEditorOpener replaces openCurveEditor, which writes the dialog's mode global before
 * constructing the dialog.
 */
#include "editor/curvebutton.h"

#include "config/configmodel.h"
#include "config/labelnames.h"
#include "curves/curvemodes.h"
#include "curves/ui/opcurve.h"
#include "curves/ui/temfuelcurve.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace rdx {

namespace {
const QString kAuxButton = labels::AuxCurveButton;

// A function-local static is created on first use, so the opener exists whenever a button is
// clicked or an opener is installed.
CurveEditorOpener &opener()
{
    static CurveEditorOpener o;
    return o;
}

// A small falling sender curve on a grid, drawn rather than loaded.
QPixmap curveIcon()
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawLine(3, 2, 3, 17);
    p.drawLine(3, 17, 18, 17);
    QPainterPath path(QPointF(4, 4));
    path.cubicTo(QPointF(8, 14), QPointF(12, 15), QPointF(18, 15));
    p.setPen(QPen(QColor(200, 30, 30), 2));
    p.drawPath(path);
    return pm;
}
} // namespace

CurveEditorChoice curveEditorFor(const QString &button, int auxKind)
{
    using D = CurveEditorChoice::Dialog;
    if (button == QLatin1String("TemFuelCurve_Command"))
        return {D::TemFuel, 1};
    if (button == QLatin1String("OPCurve_Command"))
        return {D::OP, 1};
    if (button == QLatin1String("Analog1_Command"))
        return {D::TemFuel, 2};
    if (button == kAuxButton) {
        switch (auxKind) {
        case 1:
            return {D::TemFuel, 5};
        case 2:
            return {D::OP, 2};
        case 3:
            return {D::TemFuel, 6};
        default:
            break;
        }
    }
    // Unknown buttons, and the auxiliary button with a kind outside 1..3, give the default
    // Dialog::None, which clicked() ignores.
    return {};
}

void openCurveEditor(ConfigModel &model, const CurveEditorChoice &choice, QWidget *parent)
{
    switch (choice.dialog) {
    case CurveEditorChoice::Dialog::TemFuel: {
        // The mode global is written before the dialog object exists, so it is already in place
        // while the dialog is constructed and run.
        TemFuelCurve_Mode = choice.mode;
        TemFuelCurve dialog(model, parent);
        dialog.exec();
        break;
    }
    case CurveEditorChoice::Dialog::OP: {
        OPCurve_Mode = choice.mode;
        OPCurve dialog(model, parent);
        dialog.exec();
        break;
    }
    case CurveEditorChoice::Dialog::None:
        break;
    }
}

void setCurveEditorOpener(CurveEditorOpener o) { opener() = std::move(o); }

CurveButtonRow::CurveButtonRow(ConfigModel &model, const QString &button, QObject *parent)
    : ParamRow(model, button, parent)
{
    m_button = new QToolButton;
    m_button->setObjectName(button);
    m_button->setIcon(curveIcon());
    m_button->setAutoRaise(false);
    if (button == QLatin1String("TemFuelCurve_Command"))
        m_button->setToolTip(QCoreApplication::translate("EditorPage", "Loop Curve"));
    else if (button == kAuxButton)
        m_button->setToolTip(QStringLiteral("Look Curve")); // the same in both languages
    else
        m_button->setToolTip(QCoreApplication::translate("EditorPage", "Look Curve"));
    connect(m_button, &QToolButton::clicked, this, &CurveButtonRow::clicked);
}

QStringList CurveButtonRow::watchedControls() const
{
    // The auxiliary button is refreshed when its own state or the auxiliary kind selection
    // changes; the other buttons depend on nothing and watch no control.
    if (m_control == kAuxButton)
        return {kAuxButton, paramObjectName(Param::Edit_Aux1_Combo_0)};
    return {};
}

int CurveButtonRow::place(QGridLayout *grid, int row, int column)
{
    grid->addWidget(m_button, row, column, Qt::AlignLeft);
    return column + 1;
}

void CurveButtonRow::clicked()
{
    // The kind is read on every click, so with kind 2 selected the auxiliary button opens the OP
    // editor in mode 2. For the other buttons the value is read but has no effect.
    const int auxKind = m_model.value(Param::Edit_Aux1_Combo_0);
    const CurveEditorChoice choice = curveEditorFor(m_control, auxKind);
    if (choice.dialog == CurveEditorChoice::Dialog::None)
        return;
    // An installed opener takes the place of the modal dialog; an empty std::function falls back
    // to openCurveEditor. Either way the button's top-level window is the parent.
    if (opener())
        opener()(m_model, choice, m_button->window());
    else
        openCurveEditor(m_model, choice, m_button->window());
}

void CurveButtonRow::refresh()
{
    // Only the auxiliary button depends on a selection (enabled for kinds 1..3).
    if (m_control == kAuxButton)
        m_button->setEnabled(m_model.isEnabled(kAuxButton));
}

} // namespace rdx
