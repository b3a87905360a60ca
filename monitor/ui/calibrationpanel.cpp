/*
 * Builds the calibration page as five group boxes. Only groups kFirstGroup..kLastGroup get a
 * heading row, one row per measurement from calibration::groupRows, and "Set All"/"Default"
 * buttons, with a TXD/RXD status strip below. Buttons and edits only forward to the
 * CalibrationCycle (queueSet, queueSetAll, queueDefault, setTarget). The readings and coefficients
 * are plain labels marked with display ids, and the DisplayBinder is created after all of them
 * exist. UpDown steps the whole number in the line edit it is paired with.
 */
#include "monitor/ui/calibrationpanel.h"

#include "common/numbers.h"
#include "monitor/calibration.h"
#include "monitor/calibrationcycle.h"
#include "monitor/ui/displaybinder.h"
#include "monitor/ui/lamp.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace rdx {

namespace {

// Upper bound of an up-down step; the lower bound is 0.
constexpr qint64 kTargetMax = 32767;

// Auto-repeat makes a held arrow keep stepping, and NoFocus leaves the keyboard focus in the
// target box while clicking.
QToolButton *arrowButton(Qt::ArrowType arrow, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setArrowType(arrow);
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(16, 12);
    return b;
}

} // namespace

// Up over down with no margins or spacing; each click steps the buddy by one.
UpDown::UpDown(const QString &objectName, QLineEdit *buddy, QWidget *parent) : QWidget(parent), m_buddy(buddy)
{
    setObjectName(objectName);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    QToolButton *up = arrowButton(Qt::UpArrow, this);
    QToolButton *down = arrowButton(Qt::DownArrow, this);
    lay->addWidget(up);
    lay->addWidget(down);
    connect(up, &QToolButton::clicked, this, [this] { step(1); });
    connect(down, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDown::step(int delta)
{
    // Only the number leadingNumber reads from the text matters, so trailing characters do not
    // stop a step.
    const double v = leadingNumber(m_buddy->text());
    // The value is floored before the step, so a value of 12.7 becomes 12, and up gives 13. At
    // 32767 up stays 32767, and at 0 down stays 0.
    const qint64 next = qBound(qint64(0), roundHalfEven(std::floor(v)) + delta, kTargetMax);
    // The box then holds a plain integer; setText emits textChanged, so the stepped value also
    // reaches CalibrationCycle::setTarget.
    m_buddy->setText(QString::number(next));
}

// Rows 3..8 are phase names and are not translated. Any k outside 0..14 gives an empty caption.
QString CalibrationPanel::rowCaption(int k)
{
    switch (k) {
    case 0:
        return tr("Throttle 1");
    case 1:
        return tr("Throttle 2");
    case 2:
        return tr("Aux. Sensor 2");
    case 3:
        return QStringLiteral("Ua");
    case 4:
        return QStringLiteral("Ub");
    case 5:
        return QStringLiteral("Uc");
    case 6:
        return QStringLiteral("Ia");
    case 7:
        return QStringLiteral("Ib");
    case 8:
        return QStringLiteral("Ic");
    case 9:
        return tr("Water Temp");
    case 10:
        return tr("Oil pressure");
    case 11:
        return tr("Fuel level");
    case 12:
        return tr("Battery Volt");
    case 13:
        return tr("Charge Volt");
    case 14:
        return tr("Aux. Sensor 1");
    default:
        return {};
    }
}

// Row k keeps index k except the four renumbered rows. For example, row 0 gets LblCaption(15) and
// row 9 gets LblCaption(9).
int CalibrationPanel::captionIndex(int k)
{
    // The four rows of the last group carry captions 14..17.
    switch (k) {
    case 0:
        return 15;
    case 1:
        return 14;
    case 2:
        return 16;
    case 14:
        return 17;
    default:
        return k;
    }
}

CalibrationPanel::CalibrationPanel(CalibrationCycle &cycle, DisplayState &display, QWidget *parent)
    : QWidget(parent), m_cycle(cycle)
{
    setObjectName(QStringLiteral("CalibrationPanel"));
    // The fifth group has no caption.
    const QString captions[5] = {tr("Mains Volt"), tr("Gens Volt"), tr("Load Current"), tr("Engine"), QString()};
    // Every box gets its QGridLayout here, before any row is added, because the row loop and
    // addRow cast box->layout() to QGridLayout.
    for (int g = 0; g < 5; ++g) {
        m_groups[g] = new QGroupBox(captions[g], this);
        m_groups[g]->setObjectName(QStringLiteral("Frame8(%1)").arg(g));
        auto *grid = new QGridLayout(m_groups[g]);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(4);
    }
    // Group 0 is a child of the panel but is never placed in a layout, so without hide() it would
    // appear at the panel's top-left corner.
    m_groups[0]->hide();

    for (int g = calibration::kFirstGroup; g <= calibration::kLastGroup; ++g) {
        QGroupBox *box = m_groups[g];
        auto *grid = static_cast<QGridLayout *>(box->layout());
        const QString heads[3] = {tr("Reading"), tr("Coefficient"), tr("True value")};
        // Headings fill columns 1..3 of grid row 0; column 0 holds the row captions.
        for (int c = 0; c < 3; ++c) {
            // Headings in the normal text colour: a disabled label would
            // read as a control that cannot be used.
            auto *head = new QLabel(heads[c]);
            grid->addWidget(head, 0, c + 1, Qt::AlignRight);
        }
        const QList<int> rows = calibration::groupRows(g);
        // Measurement rows start at grid row 1, under the headings.
        for (int i = 0; i < rows.size(); ++i)
            addRow(box, i + 1, rows.at(i));

        auto *setAll = new QPushButton(tr("Set All"));
        setAll->setObjectName(QStringLiteral("Command3(%1)").arg(g));
        auto *deflt = new QPushButton(tr("Default"));
        deflt->setObjectName(QStringLiteral("Command4(%1)").arg(g));
        // g is captured by value, so each group's buttons queue for their own group.
        connect(setAll, &QPushButton::clicked, this, [this, g] { m_cycle.queueSetAll(g); });
        connect(deflt, &QPushButton::clicked, this, [this, g] { m_cycle.queueDefault(g); });
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(setAll);
        buttons->addWidget(deflt);
        grid->addLayout(buttons, int(rows.size()) + 1, 0, 1, 5);
        grid->setRowStretch(int(rows.size()) + 2, 1);
        grid->setColumnStretch(0, 1);
    }

    auto *comState = new QLabel(tr("Com State:"), this);
    comState->setObjectName(QStringLiteral("Label5"));
    auto *status = new QHBoxLayout;
    status->setSpacing(6);
    status->addWidget(comState);
    status->addWidget(new Lamp(DisplayId::ShpTxd, Shade::White, 18));
    status->addWidget(new QLabel(QStringLiteral("TXD")));
    status->addSpacing(8);
    status->addWidget(new Lamp(DisplayId::ShpRxd, Shade::White, 18));
    status->addWidget(new QLabel(QStringLiteral("RXD")));
    status->addStretch(1);

    auto *grid = new QGridLayout;
    // Groups 1..4 sit two by two; group 0 is left out.
    grid->addWidget(m_groups[1], 0, 0);
    grid->addWidget(m_groups[2], 0, 1);
    grid->addWidget(m_groups[3], 1, 0);
    grid->addWidget(m_groups[4], 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(status);

    m_binder = new DisplayBinder(display, this);
}

void CalibrationPanel::addRow(QGroupBox *box, int line, int k)
{
    auto *grid = static_cast<QGridLayout *>(box->layout());
    auto *caption = new QLabel(rowCaption(k));
    caption->setObjectName(QStringLiteral("LblCaption(%1)").arg(captionIndex(k)));

    auto *measured = new QLabel;
    // at() checks k against the table of measurement ids instead of reading past it.
    markDisplayItem(measured, displayitems::kAdjustMeasurements.at(std::size_t(k)));
    measured->setFrameShape(QFrame::Panel);
    measured->setFrameShadow(QFrame::Sunken);
    measured->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for a reading such as "00000.00" plus frame margin.
    measured->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("00000.00")) + 8);

    auto *factor = new QLabel;
    markDisplayItem(factor, displayitems::kAdjustFactors.at(std::size_t(k)));
    factor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    factor->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("-00000")) + 4);

    // The box starts with the cycle's stored target. The textChanged connection is made
    // afterwards, so this first fill is not sent back to setTarget.
    auto *target = new QLineEdit(m_cycle.target(k));
    target->setObjectName(QStringLiteral("TxtAdjDis(%1)").arg(k));
    target->setMaxLength(8);
    target->setAlignment(Qt::AlignRight);
    target->setFixedWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("000000")) + 14);
    // Every change, typed or stepped, goes to the cycle at once; "Set" only queues the request.
    connect(target, &QLineEdit::textChanged, this, [this, k](const QString &text) { m_cycle.setTarget(k, text); });
    auto *targetBox = new QHBoxLayout;
    targetBox->setSpacing(1);
    targetBox->addWidget(target);
    targetBox->addWidget(new UpDown(QStringLiteral("UDAdjDis(%1)").arg(k), target));

    auto *set = new QPushButton(tr("Set"));
    set->setObjectName(QStringLiteral("Command2(%1)").arg(k));
    connect(set, &QPushButton::clicked, this, [this, k] { m_cycle.queueSet(k); });

    grid->addWidget(caption, line, 0);
    grid->addWidget(measured, line, 1);
    grid->addWidget(factor, line, 2);
    grid->addLayout(targetBox, line, 3);
    grid->addWidget(set, line, 4);
}

} // namespace rdx
