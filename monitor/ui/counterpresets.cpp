/*
 * Builds the three counter-preset frames from a small table and binds each edit box to
 * RemoteControl's run text of the same index, 0..3. Edits send typed text to setRunText and then
 * show RemoteControl's version. The runTextChanged signal refreshes a box. "Set" passes the preset
 * number 1..3 to counterPresetClicked.
 */
#include "monitor/ui/counterpresets.h"

#include "monitor/remotecontrol.h"
#include "monitor/ui/runtextrules.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rdx {

CounterPresets::CounterPresets(RemoteControl &remote, QWidget *parent) : QWidget(parent), m_remote(remote)
{
    setObjectName(QStringLiteral("CounterPresets"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    // The box indexes run 0..3 across all frames; the engine-hours frame alone has two boxes,
    // hours and minutes.
    struct Preset {
        const char *frame;
        QString caption;
        const char *button;
        QList<QPair<int, QString>> boxes; // box index and its unit
    };
    const Preset presets[] = {
        {"EngineHours_Frame", tr("Engine Hours Run"), "RuntimeSet_Command", {{0, tr("Hour")}, {1, tr("Mins")}}},
        {"StartCount_Frame", tr("Number of starts"), "RunNumSet_Command", {{2, QString()}}},
        {"Energy_Frame", tr("Generator energy"), "RunEnergySet_Command", {{3, QStringLiteral("kWh")}}},
    };
    // The preset number is 1-based and is what counterPresetClicked receives; the table is indexed
    // from 0.
    for (int which = 1; which <= 3; ++which) {
        const Preset &p = presets[which - 1];
        QGroupBox *box = frame(p.frame, p.caption);
        auto *row = new QHBoxLayout(box);
        for (const auto &[i, unit] : p.boxes)
            row->addWidget(boxCell(i, unit));
        auto *set = new QPushButton(tr("Set"));
        set->setObjectName(QLatin1String(p.button));
        row->addWidget(set);
        row->addStretch(1);
        // A refused preset has told the user why; a queued one goes with the next tick.
        connect(set, &QPushButton::clicked, this,
            [this, which] { static_cast<void>(m_remote.counterPresetClicked(which)); });
        column->addWidget(box);
    }
    // Changes made by RemoteControl itself, such as stepping, reach the boxes through this
    // connection.
    connect(&remote, &RemoteControl::runTextChanged, this, &CounterPresets::refresh);
}

// Any index outside 0..3 gives null.
QLineEdit *CounterPresets::box(int i) const { return i >= 0 && i < 4 ? m_boxes[i] : nullptr; }

QGroupBox *CounterPresets::frame(const char *name, const QString &caption)
{
    auto *box = new QGroupBox(caption);
    box->setObjectName(QLatin1String(name));
    return box;
}

QWidget *CounterPresets::boxCell(int i, const QString &unit)
{
    auto *cell = new QWidget;
    auto *lay = new QHBoxLayout(cell);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    auto *edit = new QLineEdit;
    RunTextRules::apply(edit);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000000000")) + 12);
    edit->setObjectName(QStringLiteral("RunText(%1)").arg(i));
    edit->setText(m_remote.runText(i));
    auto *arrows = new SpinArrows;
    arrows->setObjectName(QStringLiteral("UpDown14(%1)").arg(i));
    arrows->attachTo(edit);
    lay->addWidget(edit);
    lay->addWidget(arrows);
    // The start count has no unit, so it gets no unit label.
    if (!unit.isEmpty())
        lay->addWidget(new QLabel(unit));
    m_boxes[i] = edit;
    // Typing goes to the holder of the texts, which may rewrite it (minutes).
    connect(edit, &QLineEdit::textEdited, this, [this, i](const QString &t) {
        m_remote.setRunText(i, t);
        // RemoteControl may rewrite what was typed, so the box is reread at once.
        refresh(i);
    });
    // The arrows do not touch the box; RemoteControl applies the step to its own text.
    connect(arrows, &SpinArrows::stepped, this, [this, i](int direction) { m_remote.stepUpDown(i, direction); });
    return cell;
}

void CounterPresets::refresh(int i)
{
    QLineEdit *edit = box(i);
    const QString text = m_remote.runText(i);
    // The comparison leaves an unchanged box alone, so its cursor is not reset to the end by
    // setText.
    if (edit && edit->text() != text)
        edit->setText(text); // no textEdited
}

} // namespace rdx
