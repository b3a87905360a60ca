#include "monitor/ui/mimicpanel.h"

#include "monitor/ui/displaybinder.h"
#include "monitor/ui/lamp.h"
#include "monitor/ui/onelinediagram.h"
#include "monitor/ui/readout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rdx {

namespace {

using namespace displayitems;

// One figure of the page: where it goes in its group's grid.
struct Reading {
    DisplayId item;
    const char *caption; // context rdx::MimicPanel
    const char *unit;
    int row, column;
};

const Reading kEngine[] = {
    {Speed_Label, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Tachometer"), "rpm", 0, 0},
    {Wt_Label, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Temperature"), "°C", 0, 1},
    {Op_Label, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Oil Pressure"), "kPa", 0, 2},
    {BA1_Label, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Fuel level"), "%", 1, 0},
    {Bat_Label, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Battery Volt"), "V", 1, 1},
    {D_Label, QT_TRANSLATE_NOOP("rdx::MimicPanel", "D+ Volt"), "V", 1, 2},
    {Label16_3, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Target Throttle"), "%", 2, 0},
    {Label16_4, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Throttle 1"), "%", 2, 1},
    {Label16_5, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Throttle Opening2"), "%", 2, 2},
    {Label16_0, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Aux. Sensor1"), "°C", 3, 0},
    {Label16_2, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Aux. Sensor2"), "V", 3, 1},
};

// Generator figures besides the voltages (which have their own column).
const Reading kGenerator[] = {
    {GENS_Freq_Label, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Frequency"), "Hz", 0, 1},
    {Load_I_Label_0, "I1", "A", 1, 1},
    {Load_I_Label_1, "I2", "A", 2, 1},
    {Load_I_Label_2, "I3", "A", 3, 1},
    {Load_Power_Label, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Active Power"), "kW", 0, 2},
    {BPower_Label, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Blind power"), "kVar", 1, 2},
    {VAPower_Label, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Apparent Power "), "kVA", 2, 2},
    {PowerF_Label, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Power Factor"), "", 3, 2},
};

const Reading kCounters[] = {
    {GRunTime_Label, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Generator Run Time"), "", 0, 0},
    {GEnergy_Label, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Generator Energy"), "kWh", 1, 0},
    {Label15, QT_TRANSLATE_NOOP("rdx::MimicPanel", "Maintenance time(h:m)"), "", 2, 0},
};

// Mode lamps and their captions; the test-mode lamp is not part of this page
// and lives in a hidden holder.
struct Caption {
    const char *source;
    const char *comment;
};

const struct {
    DisplayId lamp;
    Caption caption;
} kModes[] = {
    {Test_Misc_Lamp_0, QT_TRANSLATE_NOOP3("rdx::MimicPanel", "Auto", "mode lamp")},
    {Test_Misc_Lamp_1, QT_TRANSLATE_NOOP3("rdx::MimicPanel", "Manual", "mode lamp")},
    {Test_Misc_Lamp_4, QT_TRANSLATE_NOOP3("rdx::MimicPanel", "Stop", "mode lamp")},
    {Test_Misc_Lamp_5, QT_TRANSLATE_NOOP3("rdx::MimicPanel", "Alarm", "mode lamp")},
    {Test_Misc_Lamp_3, QT_TRANSLATE_NOOP3("rdx::MimicPanel", "Test", "mode lamp")},
};

// Remote commands left to right; the index is that of Remote_Command.
const struct {
    int index;
    Caption caption;
} kCommands[] = {
    {1, QT_TRANSLATE_NOOP3("rdx::MimicPanel", "Stop", "remote command")},
    {4, QT_TRANSLATE_NOOP3("rdx::MimicPanel", "Manual", "remote command")},
    {3, QT_TRANSLATE_NOOP3("rdx::MimicPanel", "Auto", "remote command")},
    {2, QT_TRANSLATE_NOOP3("rdx::MimicPanel", "Test", "remote command")},
    {0, QT_TRANSLATE_NOOP3("rdx::MimicPanel", "Start", "remote command")},
};

// A group with a bold title; a font set by a style sheet does not pass on
// to the children, so the tiles keep theirs.
QGroupBox *group(const QString &title)
{
    auto *box = new QGroupBox(title);
    box->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    return box;
}

} // namespace

MimicPanel::MimicPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MimicPanel"));
    auto *lay = new QGridLayout(this);
    lay->setContentsMargins(6, 6, 6, 6);
    lay->setSpacing(8);
    lay->addWidget(buildTop(), 0, 0, 1, 3);
    lay->addWidget(buildGenerator(), 1, 0);
    lay->addWidget(buildEngine(), 1, 1);
    lay->addWidget(buildCounters(), 1, 2);
    lay->addWidget(buildCommands(), 2, 0, 1, 3);
    lay->setRowStretch(3, 1);
    lay->setColumnStretch(0, 1);
    lay->setColumnStretch(1, 1);
}

QPushButton *MimicPanel::remoteCommand(int index) const { return index >= 0 && index < 5 ? m_remote[index] : nullptr; }

QWidget *MimicPanel::buildTop()
{
    auto *row = new QWidget;
    auto *lay = new QHBoxLayout(row);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(8);

    auto *plant = group(tr("Generating set"));
    auto *plantLay = new QVBoxLayout(plant);
    plantLay->setContentsMargins(6, 4, 6, 4);
    plantLay->addWidget(new OneLineDiagram);
    lay->addWidget(plant, 3);

    auto *modes = group(tr("Mode"));
    auto *modeGrid = new QGridLayout(modes);
    modeGrid->setHorizontalSpacing(8);
    modeGrid->setVerticalSpacing(6);
    auto *hidden = new QWidget(modes); // the test-mode lamp: not shown on this page
    hidden->hide();
    auto *hiddenLay = new QHBoxLayout(hidden);
    int shown = 0;
    for (const auto &m : kModes) {
        auto *lamp = new Lamp(m.lamp, Shade::White, 26);
        auto *caption = new QLabel(tr(m.caption.source, m.caption.comment));
        if (m.lamp == Test_Misc_Lamp_3) {
            hiddenLay->addWidget(lamp);
            hiddenLay->addWidget(caption);
            continue;
        }
        modeGrid->addWidget(lamp, shown / 2, (shown % 2) * 2);
        modeGrid->addWidget(caption, shown / 2, (shown % 2) * 2 + 1);
        ++shown;
    }
    modeGrid->setColumnStretch(1, 1);
    modeGrid->setColumnStretch(3, 1);
    lay->addWidget(modes, 2);

    auto *state = group(QString());
    auto *stateLay = new QVBoxLayout(state);
    auto *name = new QLabel(tr("Module runing state"));
    name->setObjectName(QStringLiteral("StateName_Label"));
    auto *text = new QLabel;
    markDisplayItem(text, StateDelay_Label);
    text->setFont(figureFont(font(), 1.5));
    text->setMinimumWidth(QFontMetrics(text->font()).horizontalAdvance(QStringLiteral("Gens waiting load")));
    stateLay->addWidget(name);
    stateLay->addWidget(text);
    stateLay->addStretch(1);
    lay->addWidget(state, 3);

    return row;
}

QWidget *MimicPanel::buildGenerator()
{
    auto *box = group(tr("Generator"));
    auto *grid = new QGridLayout(box);
    grid->setSpacing(5);

    // Voltage header: the kind shown and the button that names the other.
    auto *header = new QWidget;
    auto *headerLay = new QHBoxLayout(header);
    headerLay->setContentsMargins(0, 0, 0, 0);
    auto *kind = new QLabel(QStringLiteral("L-N"));
    markDisplayItem(kind, kLineKindHeaders[1]);
    kind->setFont(figureFont(font(), 1.4));
    auto *swap = new QPushButton(QStringLiteral("L-L"));
    markDisplayItem(swap, kLineKindButtons[1]);
    swap->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(swap, &QPushButton::clicked, this, [this] { emit lnClicked(1); });
    headerLay->addWidget(kind);
    headerLay->addStretch(1);
    headerLay->addWidget(swap);
    grid->addWidget(header, 0, 0);

    // The mains pair exists for the rules that read it; nothing shows it.
    auto *mains = new QWidget(box);
    mains->hide();
    auto *mainsLay = new QHBoxLayout(mains);
    auto *mainsKind = new QLabel(QStringLiteral("L-N"));
    markDisplayItem(mainsKind, kLineKindHeaders[0]);
    auto *mainsSwap = new QPushButton(QStringLiteral("L-L"));
    markDisplayItem(mainsSwap, kLineKindButtons[0]);
    connect(mainsSwap, &QPushButton::clicked, this, [this] { emit lnClicked(0); });
    mainsLay->addWidget(mainsKind);
    mainsLay->addWidget(mainsSwap);

    for (int k = 0; k < 3; ++k) {
        auto *r = new ValueReadout(
            kGeneratorVoltages[std::size_t(k)], QStringLiteral("L%1").arg(k + 1), QStringLiteral("V"));
        if (k > 0) {
            const VoltageRow &row = kSwitchedVoltageRows[std::size_t(k - 1)];
            markDisplayItem(r, row.frame);
            markDisplayItem(r->unit(), row.unit);
        }
        grid->addWidget(r, 1 + k, 0);
    }
    for (const Reading &g : kGenerator) {
        grid->addWidget(new ValueReadout(g.item, tr(g.caption), QString::fromUtf8(g.unit)), g.row, g.column);
    }
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    return box;
}

QWidget *MimicPanel::buildEngine()
{
    auto *box = group(tr("Engine"));
    auto *grid = new QGridLayout(box);
    grid->setSpacing(5);
    for (const Reading &e : kEngine)
        grid->addWidget(new ValueReadout(e.item, tr(e.caption), QString::fromUtf8(e.unit)), e.row, e.column);
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    return box;
}

QWidget *MimicPanel::buildCounters()
{
    auto *box = group(tr("Counters"));
    auto *grid = new QGridLayout(box);
    grid->setSpacing(5);
    for (const Reading &c : kCounters) {
        auto *r = new ValueReadout(c.item, tr(c.caption), QString::fromUtf8(c.unit));
        // Long counts: a smaller figure keeps the column narrow.
        r->value()->setFont(figureFont(font(), 1.3));
        r->value()->setMinimumWidth(QFontMetrics(r->value()->font()).horizontalAdvance(QStringLiteral("0000:00:00")));
        grid->addWidget(r, c.row, c.column);
    }
    grid->setRowStretch(3, 1);
    return box;
}

QWidget *MimicPanel::buildCommands()
{
    auto *row = new QWidget;
    auto *lay = new QHBoxLayout(row);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(8);

    auto *frame4 = group(tr("Remote control"));
    markDisplayItem(frame4, Frame4);
    auto *buttons = new QHBoxLayout(frame4);
    buttons->setContentsMargins(8, 4, 8, 6);
    buttons->setSpacing(10);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.2);
    big.setBold(true);
    for (const auto &c : kCommands) {
        auto *b = new QPushButton(tr(c.caption.source, c.caption.comment));
        markDisplayItem(b, kRemoteCommands[std::size_t(c.index)]);
        b->setFont(big);
        b->setMinimumHeight(38);
        b->setMinimumWidth(100);
        const int index = c.index;
        connect(b, &QPushButton::clicked, this, [this, index] { emit remoteCommandClicked(index); });
        m_remote[index] = b;
        buttons->addWidget(b);
    }
    lay->addWidget(frame4, 1);

    auto *monitoring = new QPushButton(tr("Monitoring"));
    monitoring->setObjectName(QStringLiteral("Command5"));
    monitoring->setMinimumHeight(38);
    monitoring->setMinimumWidth(130);
    connect(monitoring, &QPushButton::clicked, this, &MimicPanel::monitoringClicked);
    lay->addWidget(monitoring, 0, Qt::AlignBottom);
    return row;
}

} // namespace rdx
