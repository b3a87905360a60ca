/*
 * Describes the eight pages of the configuration editor as data. Each page holds frames of lines,
 * and each line holds cells for a parameter control, a curve button, a Set button or a note; three
 * pages split into sub-pages under inner tabs. Captions are stored as untranslated source texts,
 * marked with QT_TRANSLATE_NOOP in the context "ParamPlace", so a layout built once can still be
 * shown in any language. The functions here only build values: editorPages builds the list on its
 * first call and returns that same list afterwards.
 */
#include "config/pagelayout.h"

#include <QCoreApplication>

namespace rdx::layout {

namespace {

// Controls of the arrays the pages lay out in loops, by index.
constexpr Param dinFunction[] = {Param::Edit_DIn_Combo_0, Param::Edit_DIn_Combo_1, Param::Edit_DIn_Combo_2,
    Param::Edit_DIn_Combo_3, Param::Edit_DIn_Combo_4};
// Entry i of dinFunction, dinActive and dinDelay are the three controls of digital input i+1, so
// the three arrays must stay in step.
constexpr Param dinActive[] = {Param::Combo1_0, Param::Combo1_1, Param::Combo1_2, Param::Combo1_3, Param::Combo1_4};
constexpr Param dinDelay[] = {Param::Analog_Timers_HScroll_0, Param::Analog_Timers_HScroll_1,
    Param::Analog_Timers_HScroll_2, Param::Analog_Timers_HScroll_3, Param::Analog_Timers_HScroll_4};
// The list of output i+1; the page loop runs over indices 0 to 3.
constexpr Param relayOutput[]
    = {Param::Edit_Out_Combo_0, Param::Edit_Out_Combo_1, Param::Edit_Out_Combo_2, Param::Edit_Out_Combo_3};
// Nine bars, read by the start-timer loop with indices 0 to 8; changing the length needs the loop
// bound changed too.
constexpr Param startTimer[]
    = {Param::Start_Timers_HScroll_0, Param::Start_Timers_HScroll_1, Param::Start_Timers_HScroll_2,
        Param::Start_Timers_HScroll_3, Param::Start_Timers_HScroll_4, Param::Start_Timers_HScroll_5,
        Param::Start_Timers_HScroll_6, Param::Start_Timers_HScroll_7, Param::Start_Timers_HScroll_8};
// Ten bars, read by the load-timer loop with indices 0 to 9.
constexpr Param loadTimer[] = {Param::Load_Timers_HScroll_0, Param::Load_Timers_HScroll_1, Param::Load_Timers_HScroll_2,
    Param::Load_Timers_HScroll_3, Param::Load_Timers_HScroll_4, Param::Load_Timers_HScroll_5,
    Param::Load_Timers_HScroll_6, Param::Load_Timers_HScroll_7, Param::Load_Timers_HScroll_8,
    Param::Load_Timers_HScroll_9};
// The four auxiliary threshold bars, each paired with a caption label index in thresholdPage.
constexpr Param auxThreshold[] = {Param::Aux_Sensor_1_HScroll_0, Param::Aux_Sensor_1_HScroll_1,
    Param::Aux_Sensor_1_HScroll_2, Param::Aux_Sensor_1_HScroll_3};
// Index i is HScroll3_i, and speedControlPage picks bars by this index, so the order must stay.
constexpr Param gainBar[] = {Param::HScroll3_0, Param::HScroll3_1, Param::HScroll3_2, Param::HScroll3_3,
    Param::HScroll3_4, Param::HScroll3_5, Param::HScroll3_6, Param::HScroll3_7, Param::HScroll3_8, Param::HScroll3_9,
    Param::HScroll3_10, Param::HScroll3_11, Param::HScroll3_12, Param::HScroll3_13, Param::HScroll3_14,
    Param::HScroll3_15, Param::HScroll3_16};

// A cell for a parameter's control, named by paramName(p) read as Latin-1; text and comment are
// kept as given, untranslated.
Cell param(Param p, const char *text = nullptr, const char *comment = nullptr)
{
    Cell c{CellKind::Param, QString::fromLatin1(paramName(p)), text, comment};
    c.param = p;
    return c;
}

// Gives an existing cell a caption of its own; the Edit_Aux1_Combo_1 list uses it for its
// sender-type caption.
Cell placed(Cell c, const char *caption)
{
    c.placeCaption = caption;
    return c;
}

// The name is the button's objectName; the cell has no text.
Cell curveButton(const char *name) { return Cell{CellKind::CurveButton, QString::fromLatin1(name), nullptr, nullptr}; }

// A line of one control captioned by its parameter (scroll bars, lists, text boxes).
Line paramLine(Param control, const QString &captionLabel = QString())
{
    Line l;
    l.captionFromParam = true;
    l.captionLabel = captionLabel;
    // captionLabel, when given, is the objectName of the caption label, such as "Label2(69)" on
    // the crank-disconnect rows.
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
Line unitLine(Param control, const char *unit) { return paramCellsLine({param(control, unit)}); }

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
Line selfLine(Param control, const char *text = nullptr, const char *comment = nullptr)
{
    Line l;
    l.cells = {param(control, text, comment)};
    return l;
}

// An indexed widget name of the form base(i): idx("Input_Label", 1) gives "Input_Label(1)".
QString idx(const char *base, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i); }

// The caption may be null; the two timer frames and the idle/crank frame pass nullptr.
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
    // Three frames: the power-on options, the two address bars and the two module-type options.
    Page p;
    p.kind = EditPage::Module;
    p.caption = QT_TRANSLATE_NOOP("ParamPlace", "Module");
    p.frames = {
        frame(QStringLiteral("PowerOn_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Module power on "),
            {selfLine(Param::Option1), selfLine(Param::Option2), selfLine(Param::Option3)}),
        frame(QStringLiteral("ModuleAddress_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Module Address"),
            {paramLine(Param::Soft_Addr_HScroll_0), paramLine(Param::Soft_Addr_HScroll_1)}),
        frame(QStringLiteral("ModuleType_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Module Type"),
            {selfLine(Param::Module_Option_0), selfLine(Param::Module_Option_1)}),
    };
    return p;
}

// ---- 1 "Misc" ----
Page miscPage()
{
    Page p;
    p.kind = EditPage::Misc;
    p.caption = QT_TRANSLATE_NOOP("ParamPlace", "Misc");
    p.scroll = true;
    // Two columns, filled row by row: the frames with scroll bars on the
    // left, one above the other so that their bars line up; the short
    // frames on the right.
    p.columns = 2;
    // The three captionLabel names below are the texts of labels::CrankFrequencyCaption,
    // CrankPickupCaption and CrankPressureCaption, in that order. Each pair must stay equal, since
    // the model shows, hides and finds those labels by these names.
    p.frames = {
        frame(QStringLiteral("CrankDisconnect_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Crank disconnect"),
            {selfLine(Param::hide_Check_0), selfLine(Param::hide_Check_1), selfLine(Param::hide_Check_2),
                paramLine(Param::Gen_FDis, QStringLiteral("Label2(69)")),
                paramLine(Param::Gen_MagDis, QStringLiteral("Label2(121)")),
                paramLine(Param::Gen_OPDis, QStringLiteral("Label2(70)"))}),
        frame(QStringLiteral("Sensing_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Sensing options"),
            {unitLine(Param::Generator, QT_TRANSLATE_NOOP("ParamPlace", "Poles")),
                unitLine(Param::Magnetic_pickup, QT_TRANSLATE_NOOP("ParamPlace", "flywheel teeth"))}),
        frame(QStringLiteral("LoadCurrent_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Load current"),
            {unitLine(Param::CT_Prinary_Text, QT_TRANSLATE_NOOP("ParamPlace", "A")),
                unitLine(Param::Gen_FullLoad_Text, QT_TRANSLATE_NOOP("ParamPlace", "A")),
                paramLine(Param::OICurrent_Trip)}),
        frame(QStringLiteral("Starting_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Starting options"),
            {paramLine(Param::StartNum_Text), selfLine(Param::Check1), selfLine(Param::Check2)}),
        frame(QStringLiteral("ModuleLanguage_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Module language"),
            {paramLine(Param::CmbModuleLanguage)}),
        frame(QStringLiteral("AcOptions_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "AC options"),
            {paramLine(Param::Edit_Misc_ACsys_Combo)}),
    };
    return p;
}

// ---- 2 "Inputs/Outputs" ----
Page inputsOutputsPage()
{
    // The sub-pages set no kind; the outer page p below carries EditPage::InputsOutputs for all
    // three.
    Page analogue;
    analogue.caption = QT_TRANSLATE_NOOP("ParamPlace", "Analogue inputs");
    // Each sender line is a list followed by its curve button. The auxiliary line holds two lists,
    // the second captioned through placed(), then Aux1_Command, which must match
    // labels::AuxCurveButton.
    analogue.frames = {
        frame(QStringLiteral("Senders_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Senders"),
            {paramCellsLine({param(Param::Edit_TemIn_Combo), curveButton("TemFuelCurve_Command")}),
                paramCellsLine({param(Param::Edit_OilIn_Combo), curveButton("OPCurve_Command")}),
                paramCellsLine({param(Param::Edit_BA1In_Combo), curveButton("Analog1_Command")}),
                paramCellsLine({param(Param::Edit_Aux1_Combo_0),
                    placed(
                        param(Param::Edit_Aux1_Combo_1), QT_TRANSLATE_NOOP("ParamPlace", "Aux. Sensor 1 sender type")),
                    curveButton("Aux1_Command")})}),
        frame(QStringLiteral("Frame10"), QT_TRANSLATE_NOOP("ParamPlace", "Open sensor"),
            {paramLine(Param::Combo2_0), paramLine(Param::Combo2_1)}),
    };

    Page digitalIn;
    digitalIn.caption = QT_TRANSLATE_NOOP("ParamPlace", "Digital inputs");
    {
        Frame f = frame(QStringLiteral("DigitalInputs_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Digital inputs"), {});
        // Column headers over the three cells of each input line: function, active level and
        // delay.
        f.headers = {QT_TRANSLATE_NOOP("ParamPlace", "Function"), QT_TRANSLATE_NOOP("ParamPlace", "Active"),
            QT_TRANSLATE_NOOP("ParamPlace", "Delay")};
        for (int i = 0; i < 5; ++i) {
            // captionArg i+1 goes with the %1 of the caption. The caption labels run from
            // Input_Label(1) to Input_Label(5), one above the array index.
            Line l = ownLine(QT_TRANSLATE_NOOP("ParamPlace", "Input %1"),
                {param(dinFunction[i]), param(dinActive[i]), param(dinDelay[i])}, idx("Input_Label", i + 1));
            l.captionArg = i + 1;
            f.lines.append(l);
        }
        digitalIn.frames = {f};
    }

    Page digitalOut;
    digitalOut.caption = QT_TRANSLATE_NOOP("ParamPlace", "Digital outputs");
    {
        Frame f = frame(QStringLiteral("RelayOutputs_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Relay outputs"), {});
        // The outputs run from 1 to 4 in caption and label, Out_Label(1) to Out_Label(4), against
        // array indices 0 to 3.
        for (int i = 0; i < 4; ++i) {
            Line l = ownLine(
                QT_TRANSLATE_NOOP("ParamPlace", "Output %1"), {param(relayOutput[i])}, idx("Out_Label", i + 1));
            l.captionArg = i + 1;
            f.lines.append(l);
        }
        digitalOut.frames = {f};
    }

    Page p;
    p.kind = EditPage::InputsOutputs;
    p.caption = QT_TRANSLATE_NOOP("ParamPlace", "Inputs/Outputs");
    p.innerTabs = QStringLiteral("SSTab3");
    p.subPages = {analogue, digitalIn, digitalOut};
    return p;
}

// ---- 3 "Timers" ----
Page timersPage()
{
    // Each timer sub-page scrolls and holds a single frame without a caption.
    Page start;
    start.caption = QT_TRANSLATE_NOOP("ParamPlace", "Start Timers");
    start.scroll = true;
    {
        // The line captions come from each bar's parameter. The caption labels run from
        // Start_Timer_Label(0) to Start_Timer_Label(8), numbered from 0, unlike the input labels.
        Frame f = frame(QStringLiteral("StartTimers_Frame"), nullptr, {});
        for (int i = 0; i <= 8; ++i)
            f.lines.append(paramLine(startTimer[i], idx("Start_Timer_Label", i)));
        start.frames = {f};
    }

    Page load;
    load.caption = QT_TRANSLATE_NOOP("ParamPlace", "Load/Stopping Timers");
    load.scroll = true;
    {
        Frame f = frame(QStringLiteral("LoadTimers_Frame"), nullptr, {});
        // Caption labels Load_Timer_Label(0) to Load_Timer_Label(9).
        for (int i = 0; i <= 9; ++i)
            f.lines.append(paramLine(loadTimer[i], idx("Load_Timer_Label", i)));
        load.frames = {f};
    }

    Page p;
    p.kind = EditPage::Timers;
    p.caption = QT_TRANSLATE_NOOP("ParamPlace", "Timers");
    p.innerTabs = QStringLiteral("SSTab6");
    p.subPages = {start, load};
    return p;
}

// ---- 4 "Threshold" ----
Page thresholdPage()
{
    Page one;
    one.caption = QT_TRANSLATE_NOOP("ParamPlace", "Threshold 1");
    one.frames = {
        frame(QStringLiteral("GeneratorThreshold_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Generator"),
            {paramLine(Param::Gens_LV_HScroll), paramLine(Param::Gens_OV_HScroll), paramLine(Param::Gens_LF_HScroll),
                paramLine(Param::Gens_OF_HScroll)}),
        frame(QStringLiteral("MainsThreshold_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Mains"),
            {paramLine(Param::Mains_OV_HScroll), paramLine(Param::Mains_LV_HScroll)}),
    };

    Page two;
    two.caption = QT_TRANSLATE_NOOP("ParamPlace", "Threshold 2");
    two.scroll = true;
    {
        Frame aux = frame(QStringLiteral("AuxThreshold_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Aux. Sensor 1"), {});
        // Caption label index by bar: bar 0 gets Aux_Sensor_1_Label(0), bar 1 gets (4), bar 2 gets
        // (8) and bar 3 gets (12).
        static const int captionLabels[4] = {0, 4, 8, 12};
        for (int i = 0; i < 4; ++i)
            aux.lines.append(paramLine(auxThreshold[i], idx("Aux_Sensor_1_Label", captionLabels[i])));
        two.frames = {
            aux,
            frame(QStringLiteral("EngineThreshold_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Engine"),
                {paramLine(Param::Low_Oil_Hscroll), paramLine(Param::High_Water_HScroll),
                    paramLine(Param::Gen_OS_Hscroll), paramLine(Param::Gen_LS_Hscroll)}),
            frame(QStringLiteral("FuelThreshold_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Fuel"),
                {paramLine(Param::HScroll1), paramLine(Param::HScroll2), paramLine(Param::Low_Fuel_HScroll)}),
            frame(QStringLiteral("BatteryThreshold_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Battery"),
                {paramLine(Param::Bat_LV_HScroll), paramLine(Param::Bat_OV_HScroll),
                    paramLine(Param::Charge_Volt_HScroll)}),
        };
    }

    Page p;
    p.kind = EditPage::Threshold;
    p.caption = QT_TRANSLATE_NOOP("ParamPlace", "Threshold");
    p.innerTabs = QStringLiteral("SSTab4");
    p.subPages = {one, two};
    return p;
}

// ---- 5 "Engine  Run": the counters and their presets come from the
// monitoring side (EditorPage::attachDisplay, attachRemoteControl) ----
Page engineRunPage()
{
    Page p;
    p.kind = EditPage::EngineRun;
    // The double space is part of the source text and must match the translation entry exactly.
    p.caption = QT_TRANSLATE_NOOP("ParamPlace", "Engine  Run");
    return p;
}

// ---- 6 "Maintenance" ----
Page maintenancePage()
{
    Page p;
    p.kind = EditPage::Maintenance;
    p.caption = QT_TRANSLATE_NOOP("ParamPlace", "Maintenance");
    Line note;
    // The note is a cell of its own kind, named Label66(12). It is the last line of the
    // maintenance frame, after the action list and the hours box.
    note.cells = {Cell{CellKind::Note, QStringLiteral("Label66(12)"),
        QT_TRANSLATE_NOOP("ParamPlace", "Setting the maintenance action to \"Not used\" resets the maintenance."),
        nullptr}};
    p.frames = {
        frame(QStringLiteral("Maintenance_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Maintenance"),
            {paramLine(Param::Combo3), unitLine(Param::UpDown14_5, QT_TRANSLATE_NOOP("ParamPlace", "hours")), note}),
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
        return paramCellsLine({param(gainBar[i]),
            Cell{CellKind::SetButton, QString(), QT_TRANSLATE_NOOP("ParamPlace", "Set"), nullptr, -1}});
    };
    int button = 0;
    // button is captured by reference and advanced after each use, so the Set buttons are numbered
    // in the order gainWithSet is called. Gains 7 to 14 get Command6(0) to Command6(7), then gains
    // 0, 15 and 16 get Command6(8) to Command6(10); reordering the loops renumbers the buttons.
    auto gainWithSet = [&button](int i) {
        // Within the braced list, idx reads button before button++ advances it, since a braced
        // initializer evaluates its clauses left to right.
        return paramCellsLine({param(gainBar[i]),
            Cell{CellKind::SetButton, idx("Command6", button), QT_TRANSLATE_NOOP("ParamPlace", "Set"), nullptr,
                button++}});
    };
    Page p;
    p.kind = EditPage::SpeedControl;
    p.caption = QT_TRANSLATE_NOOP("ParamPlace", "Speed Control");
    p.scroll = true;
    Frame speed
        = frame(QStringLiteral("SpeedRegulation_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Speed Regulation"), {});
    for (int i = 7; i <= 14; ++i)
        speed.lines.append(gainWithSet(i));
    Frame position
        = frame(QStringLiteral("PositionRegulation_Frame"), QT_TRANSLATE_NOOP("ParamPlace", "Position Regulation"), {});
    // Position regulation takes gain 0 and the last two gains, 15 and 16.
    for (int i : {0, 15, 16})
        position.lines.append(gainWithSet(i));
    // Frames in order: speed regulation, the idle and crank gains 1 to 6 without a caption, then
    // position regulation.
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
    // Built once, on the first call, through a thread-safe static initialization. The list order
    // is the page order: Module, Misc, Inputs/Outputs, Timers, Threshold, Engine Run, Maintenance
    // and Speed Control.
    static const QList<Page> pages = {modulePage(), miscPage(), inputsOutputsPage(), timersPage(), thresholdPage(),
        engineRunPage(), maintenancePage(), speedControlPage()};
    return pages;
}

} // namespace rdx::layout
