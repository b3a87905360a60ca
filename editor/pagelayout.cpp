/*
 * Describes the editor's eight inner pages as plain data. Each builder returns a Page of frames,
 * lines and cells that name their controls by objectName. A page with a nested tab control gives
 * that control's name as innerTabs and its tabs as subPages. editorPages() builds the list once
 * and hands out a reference, so its order is the tab order of SSTab2. layoutControls() walks the
 * same tree and collects the name of every Param cell in layout order.
 */
#include "editor/pagelayout.h"

#include <QCoreApplication>

namespace rdx::layout {

namespace {

// The text goes after a text box as its unit (unitLine) or serves as the cell's own caption
// (selfLine). Both text and comment stay null unless given.
Cell param(const QString &name, const char *text = nullptr, const char *comment = nullptr)
{
    return Cell{CellKind::Param, name, text, comment};
}

// Curve buttons are not Param cells, so layoutControls() leaves them out.
Cell curveButton(const char *name) { return Cell{CellKind::CurveButton, QString::fromLatin1(name), nullptr, nullptr}; }

// A line of one control captioned by its parameter (scroll bars, lists, text boxes).
Line paramLine(const QString &control, const QString &captionLabel = QString())
{
    // captionLabel, when given, is the objectName of the caption label. For example, Label2(69)
    // captions Gen_FDis.
    Line l;
    l.captionFromParam = true;
    l.captionLabel = captionLabel;
    l.cells = {param(control)};
    return l;
}

// A line captioned by the parameter of its first cell.
Line paramCellsLine(const QList<Cell> &cells)
{
    Line l;
    l.captionFromParam = true;
    l.cells = cells;
    return l;
}

// A text box captioned by its parameter, with a unit after its spin buttons.
Line unitLine(const QString &control, const char *unit) { return paramCellsLine({param(control, unit)}); }

// A line with a caption of its own.
Line ownLine(const char *caption, const QList<Cell> &cells, const QString &captionLabel = QString(),
    const char *comment = nullptr)
{
    Line l;
    l.caption = caption;
    l.captionComment = comment;
    l.captionLabel = captionLabel;
    l.cells = cells;
    return l;
}

// A line whose only cell captions itself (check boxes, options).
Line selfLine(const QString &control, const char *text = nullptr, const char *comment = nullptr)
{
    Line l;
    l.cells = {param(control, text, comment)};
    return l;
}

// Builds the name of a control-array member: idx("Combo1", 3) yields "Combo1(3)".
QString idx(const char *base, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i); }

// The lines are taken by value and moved into the frame.
Frame frame(const QString &name, const char *caption, QList<Line> lines, const char *comment = nullptr)
{
    Frame f;
    f.objectName = name;
    f.caption = caption;
    f.captionComment = comment;
    f.lines = std::move(lines);
    return f;
}

// ---- 0 "Module" ----
Page modulePage()
{
    Page p;
    // QT_TRANSLATE_NOOP only marks the source text for extraction under the "EditorPage" context.
    // The Page stores the untranslated text.
    p.caption = QT_TRANSLATE_NOOP("EditorPage", "Module");
    // Option1 to Option3 form the power-on option group, and Module_Option(0) and (1) form the
    // module-type group. Each option is a self-captioned line of its own.
    p.frames = {
        frame(QStringLiteral("PowerOn_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Module power on "),
            {selfLine(QStringLiteral("Option1")), selfLine(QStringLiteral("Option2")),
                selfLine(QStringLiteral("Option3"))}),
        frame(QStringLiteral("ModuleAddress_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Module Address"),
            {paramLine(QStringLiteral("Soft_Addr_HScroll(0)")), paramLine(QStringLiteral("Soft_Addr_HScroll(1)"))}),
        frame(QStringLiteral("ModuleType_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Module Type"),
            {selfLine(QStringLiteral("Module_Option(0)")), selfLine(QStringLiteral("Module_Option(1)"))}),
    };
    return p;
}

// ---- 1 "Misc" ----
Page miscPage()
{
    Page p;
    p.caption = QT_TRANSLATE_NOOP("EditorPage", "Misc");
    p.scroll = true;
    // Two columns, filled row by row: the frames with scroll bars on the
    // left, one above the other so that their bars line up; the short
    // frames on the right.
    p.columns = 2;
    p.frames = {
        frame(QStringLiteral("CrankDisconnect_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Crank disconnect"),
            {selfLine(QStringLiteral("hide_Check(0)")), selfLine(QStringLiteral("hide_Check(1)")),
                selfLine(QStringLiteral("hide_Check(2)")),
                paramLine(QStringLiteral("Gen_FDis"), QStringLiteral("Label2(69)")),
                paramLine(QStringLiteral("Gen_MagDis"), QStringLiteral("Label2(121)")),
                paramLine(QStringLiteral("Gen_OPDis"), QStringLiteral("Label2(70)"))}),
        frame(QStringLiteral("Sensing_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Sensing options"),
            {unitLine(QStringLiteral("Generator"), QT_TRANSLATE_NOOP("EditorPage", "Poles")),
                unitLine(QStringLiteral("Magnetic_pickup"), QT_TRANSLATE_NOOP("EditorPage", "flywheel teeth"))}),
        frame(QStringLiteral("LoadCurrent_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Load current"),
            {unitLine(QStringLiteral("CT_Prinary_Text"), QT_TRANSLATE_NOOP("EditorPage", "A")),
                unitLine(QStringLiteral("Gen_FullLoad_Text"), QT_TRANSLATE_NOOP("EditorPage", "A")),
                paramLine(QStringLiteral("OICurrent_Trip"))}),
        frame(QStringLiteral("Starting_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Starting options"),
            {paramLine(QStringLiteral("StartNum_Text")), selfLine(QStringLiteral("Check1")),
                selfLine(QStringLiteral("Check2"))}),
        frame(QStringLiteral("ModuleLanguage_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Module language"),
            {paramLine(QStringLiteral("CmbModuleLanguage"))}),
        frame(QStringLiteral("AcOptions_Frame"), QT_TRANSLATE_NOOP("EditorPage", "AC options"),
            {paramLine(QStringLiteral("Edit_Misc_ACsys_Combo"))}),
    };
    return p;
}

// ---- 2 "Inputs/Outputs" ----
Page inputsOutputsPage()
{
    Page analogue;
    analogue.caption = QT_TRANSLATE_NOOP("EditorPage", "Analogue inputs");
    // The Aux1 line holds two Param cells and a curve button, and it is captioned from the
    // parameter of its first cell, Edit_Aux1_Combo(0).
    analogue.frames = {
        frame(QStringLiteral("Senders_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Senders"),
            {paramCellsLine({param(QStringLiteral("Edit_TemIn_Combo")), curveButton("TemFuelCurve_Command")}),
                paramCellsLine({param(QStringLiteral("Edit_OilIn_Combo")), curveButton("OPCurve_Command")}),
                paramCellsLine({param(QStringLiteral("Edit_BA1In_Combo")), curveButton("Analog1_Command")}),
                paramCellsLine({param(QStringLiteral("Edit_Aux1_Combo(0)")),
                    param(QStringLiteral("Edit_Aux1_Combo(1)")), curveButton("Aux1_Command")})}),
        frame(QStringLiteral("Frame10"), QT_TRANSLATE_NOOP("EditorPage", "Open sensor"),
            {paramLine(QStringLiteral("Combo2(0)")), paramLine(QStringLiteral("Combo2(1)"))}),
    };

    Page digitalIn;
    digitalIn.caption = QT_TRANSLATE_NOOP("EditorPage", "Digital inputs");
    {
        Frame f = frame(QStringLiteral("DigitalInputs_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Digital inputs"), {});
        f.headers = {QT_TRANSLATE_NOOP("EditorPage", "Function"), QT_TRANSLATE_NOOP("EditorPage", "Active"),
            QT_TRANSLATE_NOOP("EditorPage", "Delay")};
        // There are five input lines, each with three Param cells under the Function, Active and
        // Delay headers. Controls count from 0 but captions from 1. For i = 0, the controls are
        // Edit_DIn_Combo(0), Combo1(0) and Analog_Timers_HScroll(0), while captionArg 1 fills
        // "Input %1" as "Input 1" and the caption label is Input_Label(1).
        for (int i = 0; i < 5; ++i) {
            Line l = ownLine(QT_TRANSLATE_NOOP("EditorPage", "Input %1"),
                {param(idx("Edit_DIn_Combo", i)), param(idx("Combo1", i)), param(idx("Analog_Timers_HScroll", i))},
                idx("Input_Label", i + 1));
            l.captionArg = i + 1;
            f.lines.append(l);
        }
        digitalIn.frames = {f};
    }

    Page digitalOut;
    digitalOut.caption = QT_TRANSLATE_NOOP("EditorPage", "Digital outputs");
    {
        Frame f = frame(QStringLiteral("RelayOutputs_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Relay outputs"), {});
        // These are four relay lines with the same offset: Edit_Out_Combo(3) sits under "Output
        // 4", captioned by Out_Label(4).
        for (int i = 0; i < 4; ++i) {
            Line l = ownLine(QT_TRANSLATE_NOOP("EditorPage", "Output %1"), {param(idx("Edit_Out_Combo", i))},
                idx("Out_Label", i + 1));
            l.captionArg = i + 1;
            f.lines.append(l);
        }
        digitalOut.frames = {f};
    }

    Page p;
    p.caption = QT_TRANSLATE_NOOP("EditorPage", "Inputs/Outputs");
    p.innerTabs = QStringLiteral("SSTab3");
    // The order of subPages is the tab order of SSTab3.
    p.subPages = {analogue, digitalIn, digitalOut};
    return p;
}

// ---- 3 "Timers" ----
Page timersPage()
{
    Page start;
    start.caption = QT_TRANSLATE_NOOP("EditorPage", "Start Timers");
    start.scroll = true;
    {
        Frame f = frame(QStringLiteral("StartTimers_Frame"), nullptr, {});
        // The bound is inclusive, giving nine bars, Start_Timers_HScroll(0) to (8). Each bar takes
        // the caption label of the same index.
        for (int i = 0; i <= 8; ++i)
            f.lines.append(paramLine(idx("Start_Timers_HScroll", i), idx("Start_Timer_Label", i)));
        start.frames = {f};
    }

    Page load;
    load.caption = QT_TRANSLATE_NOOP("EditorPage", "Load/Stopping Timers");
    load.scroll = true;
    {
        Frame f = frame(QStringLiteral("LoadTimers_Frame"), nullptr, {});
        // This gives ten load and stopping timer bars, indices 0 to 9, each captioned by
        // Load_Timer_Label of the same index.
        for (int i = 0; i <= 9; ++i)
            f.lines.append(paramLine(idx("Load_Timers_HScroll", i), idx("Load_Timer_Label", i)));
        load.frames = {f};
    }

    Page p;
    p.caption = QT_TRANSLATE_NOOP("EditorPage", "Timers");
    p.innerTabs = QStringLiteral("SSTab6");
    p.subPages = {start, load};
    return p;
}

// ---- 4 "Threshold" ----
Page thresholdPage()
{
    Page one;
    one.caption = QT_TRANSLATE_NOOP("EditorPage", "Threshold 1");
    one.frames = {
        frame(QStringLiteral("GeneratorThreshold_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Generator"),
            {paramLine(QStringLiteral("Gens_LV_HScroll")), paramLine(QStringLiteral("Gens_OV_HScroll")),
                paramLine(QStringLiteral("Gens_LF_HScroll")), paramLine(QStringLiteral("Gens_OF_HScroll"))},
            "threshold frame"),
        frame(QStringLiteral("MainsThreshold_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Mains"),
            {paramLine(QStringLiteral("Mains_OV_HScroll")), paramLine(QStringLiteral("Mains_LV_HScroll"))}),
    };

    Page two;
    two.caption = QT_TRANSLATE_NOOP("EditorPage", "Threshold 2");
    two.scroll = true;
    {
        Frame aux = frame(QStringLiteral("AuxThreshold_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Aux. Sensor 1"), {});
        // The four auxiliary bars take caption labels 0, 4, 8 and 12. For i = 2,
        // Aux_Sensor_1_HScroll(2) is captioned by Aux_Sensor_1_Label(8).
        static const int captionLabels[4] = {0, 4, 8, 12};
        for (int i = 0; i < 4; ++i)
            aux.lines.append(paramLine(idx("Aux_Sensor_1_HScroll", i), idx("Aux_Sensor_1_Label", captionLabels[i])));
        two.frames = {
            aux,
            frame(QStringLiteral("EngineThreshold_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Engine"),
                {paramLine(QStringLiteral("Low_Oil_Hscroll")), paramLine(QStringLiteral("High_Water_HScroll")),
                    paramLine(QStringLiteral("Gen_OS_Hscroll")), paramLine(QStringLiteral("Gen_LS_Hscroll"))}),
            frame(QStringLiteral("FuelThreshold_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Fuel"),
                {paramLine(QStringLiteral("HScroll1")), paramLine(QStringLiteral("HScroll2")),
                    paramLine(QStringLiteral("Low_Fuel_HScroll"))}),
            frame(QStringLiteral("BatteryThreshold_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Battery"),
                {paramLine(QStringLiteral("Bat_LV_HScroll")), paramLine(QStringLiteral("Bat_OV_HScroll")),
                    paramLine(QStringLiteral("Charge_Volt_HScroll"))}),
        };
    }

    Page p;
    p.caption = QT_TRANSLATE_NOOP("EditorPage", "Threshold");
    p.innerTabs = QStringLiteral("SSTab4");
    p.subPages = {one, two};
    return p;
}

// ---- 5 "Engine  Run": the counters and their presets come from the
// monitoring side (EditorPage::attachDisplay, attachRemoteControl) ----
Page engineRunPage()
{
    // This page has no frames and no sub-pages here, so it adds nothing to layoutControls().
    Page p;
    p.caption = QT_TRANSLATE_NOOP("EditorPage", "Engine  Run");
    return p;
}

// ---- 6 "Maintenance" ----
Page maintenancePage()
{
    Page p;
    p.caption = QT_TRANSLATE_NOOP("EditorPage", "Maintenance");
    Line note;
    // A Note cell shows fixed text under the name Label66(12). It is not a Param cell, so
    // layoutControls() skips it.
    note.cells = {Cell{CellKind::Note, QStringLiteral("Label66(12)"),
        QT_TRANSLATE_NOOP("EditorPage", "Setting the maintenance action to \"Not used\" resets the maintenance."),
        nullptr}};
    // The frame lists the Combo3 list, then the UpDown14(5) text box with "hours" after it, then
    // the note line.
    p.frames = {
        frame(QStringLiteral("Maintenance_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Maintenance"),
            {paramLine(QStringLiteral("Combo3")),
                unitLine(QStringLiteral("UpDown14(5)"), QT_TRANSLATE_NOOP("EditorPage", "hours")), note}),
    };
    return p;
}

// ---- 7 "Speed Control": each gain of the two regulations has a "Set"
// button Command6(i) that sends it on its own ----
Page speedControlPage()
{
    // The idle and crank bars send nothing; an invisible button keeps their
    // bars as long as the gain bars above and below.
    auto gain = [](int i) {
        // The placeholder Set button has an empty name and button index -1, which no Command6
        // button uses.
        return paramCellsLine({param(idx("HScroll3", i)),
            Cell{CellKind::SetButton, QString(), QT_TRANSLATE_NOOP("EditorPage", "Set"), nullptr, -1}});
    };
    // button is captured by reference and advances on each gainWithSet call, so Command6 numbers
    // follow call order, not the bar index. HScroll3(7) to (14) get Command6(0) to (7), and
    // HScroll3(0), (15) and (16) get Command6(8), (9) and (10). That accounts for the 0..10 range
    // of gainSetClicked.
    int button = 0;
    auto gainWithSet = [&button](int i) {
        return paramCellsLine({param(idx("HScroll3", i)),
            Cell{CellKind::SetButton, idx("Command6", button), QT_TRANSLATE_NOOP("EditorPage", "Set"), nullptr,
                button++}});
    };
    Page p;
    p.caption = QT_TRANSLATE_NOOP("EditorPage", "Speed Control");
    p.scroll = true;
    Frame speed
        = frame(QStringLiteral("SpeedRegulation_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Speed Regulation"), {});
    // This loop runs before the position loop because both share the counter. Swapping the loops
    // would change which gain each Command6 index belongs to.
    for (int i = 7; i <= 14; ++i)
        speed.lines.append(gainWithSet(i));
    Frame position
        = frame(QStringLiteral("PositionRegulation_Frame"), QT_TRANSLATE_NOOP("EditorPage", "Position Regulation"), {});
    for (int i : {0, 15, 16})
        position.lines.append(gainWithSet(i));
    // The idle and crank frame, built from HScroll3(1) to (6), sits between the two regulation
    // frames on the page. Its placement does not affect button numbering, which was fixed when the
    // lines were built.
    p.frames = {
        speed,
        frame(QStringLiteral("IdleCrank_Frame"), nullptr, {gain(1), gain(2), gain(3), gain(4), gain(5), gain(6)}),
        position,
    };
    return p;
}

} // namespace

const QList<Page> &editorPages()
{
    // The function-local static is built on the first call and lives until program exit. Later
    // calls return the same list.
    static const QList<Page> pages = {modulePage(), miscPage(), inputsOutputsPage(), timersPage(), thresholdPage(),
        engineRunPage(), maintenancePage(), speedControlPage()};
    return pages;
}

QStringList layoutControls()
{
    QStringList names;
    // Only Param cells are collected. Curve buttons, Set buttons and notes are left out, and names
    // are appended in frame, line and cell order.
    auto addFrames = [&names](const QList<Frame> &frames) {
        for (const Frame &f : frames)
            for (const Line &l : f.lines)
                for (const Cell &c : l.cells)
                    if (c.kind == CellKind::Param)
                        names.append(c.name);
    };
    // Each page contributes its own frames, then one level of sub-pages. Every page here fills
    // only one of the two: Inputs/Outputs, Timers and Threshold have sub-pages and no frames.
    for (const Page &p : editorPages()) {
        addFrames(p.frames);
        for (const Page &s : p.subPages)
            addFrames(s.frames);
    }
    return names;
}

} // namespace rdx::layout
