// The places of the parameters on the editor's pages, in the editor's tab
// order, keyed by parameter. Only parameters that a register carries are
// listed: they are the ones a configuration can differ in. The sender curve
// tables are placed by their table id.
#include "config/paramplaces.h"

#include "config/paramtable.h"

#include <QCoreApplication>
#include <QList>
#include <array>
#include <optional>

namespace rdx {

namespace {

QString translated(const char *text) { return text ? QCoreApplication::translate("ParamPlace", text) : QString(); }

// Page and frame captions.
const char *const Module = QT_TRANSLATE_NOOP("ParamPlace", "Module");
const char *const PowerOn = QT_TRANSLATE_NOOP("ParamPlace", "Module power on ");
const char *const ModuleAddress = QT_TRANSLATE_NOOP("ParamPlace", "Module Address");
const char *const ModuleType = QT_TRANSLATE_NOOP("ParamPlace", "Module Type");
const char *const Misc = QT_TRANSLATE_NOOP("ParamPlace", "Misc");
const char *const Crank = QT_TRANSLATE_NOOP("ParamPlace", "Crank disconnect");
const char *const Sensing = QT_TRANSLATE_NOOP("ParamPlace", "Sensing options");
const char *const LoadCurrent = QT_TRANSLATE_NOOP("ParamPlace", "Load current");
const char *const Starting = QT_TRANSLATE_NOOP("ParamPlace", "Starting options");
const char *const ModuleLanguage = QT_TRANSLATE_NOOP("ParamPlace", "Module language");
const char *const AcOptions = QT_TRANSLATE_NOOP("ParamPlace", "AC options");
const char *const Analogue = QT_TRANSLATE_NOOP("ParamPlace", "Analogue inputs");
const char *const Senders = QT_TRANSLATE_NOOP("ParamPlace", "Senders");
const char *const OpenSensor = QT_TRANSLATE_NOOP("ParamPlace", "Open sensor");
const char *const DigitalIn = QT_TRANSLATE_NOOP("ParamPlace", "Digital inputs");
const char *const DigitalOut = QT_TRANSLATE_NOOP("ParamPlace", "Digital outputs");
const char *const Relays = QT_TRANSLATE_NOOP("ParamPlace", "Relay outputs");
const char *const StartTimers = QT_TRANSLATE_NOOP("ParamPlace", "Start Timers");
const char *const LoadTimers = QT_TRANSLATE_NOOP("ParamPlace", "Load/Stopping Timers");
const char *const Threshold1 = QT_TRANSLATE_NOOP("ParamPlace", "Threshold 1");
const char *const Generator = QT_TRANSLATE_NOOP("ParamPlace", "Generator");
const char *const Threshold2 = QT_TRANSLATE_NOOP("ParamPlace", "Threshold 2");
const char *const AuxSensor = QT_TRANSLATE_NOOP("ParamPlace", "Aux. Sensor 1");
const char *const Engine = QT_TRANSLATE_NOOP("ParamPlace", "Engine");
const char *const Fuel = QT_TRANSLATE_NOOP("ParamPlace", "Fuel");
const char *const Battery = QT_TRANSLATE_NOOP("ParamPlace", "Battery");
const char *const Maintenance = QT_TRANSLATE_NOOP("ParamPlace", "Maintenance");
const char *const SpeedControl = QT_TRANSLATE_NOOP("ParamPlace", "Speed Control");
const char *const SpeedRegulation = QT_TRANSLATE_NOOP("ParamPlace", "Speed Regulation");
const char *const PositionRegulation = QT_TRANSLATE_NOOP("ParamPlace", "Position Regulation");

// Line captions, column headings and units.
const char *const InputN = QT_TRANSLATE_NOOP("ParamPlace", "Input %1");
const char *const OutputN = QT_TRANSLATE_NOOP("ParamPlace", "Output %1");
const char *const Function = QT_TRANSLATE_NOOP("ParamPlace", "Function");
const char *const Active = QT_TRANSLATE_NOOP("ParamPlace", "Active");
const char *const Delay = QT_TRANSLATE_NOOP("ParamPlace", "Delay");
const char *const AuxSender = QT_TRANSLATE_NOOP("ParamPlace", "Aux. Sensor 1 sender type");

using P = Param;

QList<ParamPlace> buildPlaces()
{
    QList<ParamPlace> t = {
        {P::Option1, Module, PowerOn},
        {P::Option2, Module, PowerOn},
        {P::Option3, Module, PowerOn},
        {P::Soft_Addr_HScroll_0, Module, ModuleAddress},
        {P::Soft_Addr_HScroll_1, Module, ModuleAddress},
        {P::Module_Option_0, Module, ModuleType},
        {P::Module_Option_1, Module, ModuleType},

        {P::hide_Check_0, Misc, Crank},
        {P::hide_Check_1, Misc, Crank},
        {P::hide_Check_2, Misc, Crank},
        {P::Gen_FDis, Misc, Crank},
        {P::Gen_MagDis, Misc, Crank},
        {P::Gen_OPDis, Misc, Crank},
        {P::Generator, Misc, Sensing, nullptr, -1, nullptr, QT_TRANSLATE_NOOP("ParamPlace", "Poles")},
        {P::Magnetic_pickup, Misc, Sensing, nullptr, -1, nullptr, QT_TRANSLATE_NOOP("ParamPlace", "flywheel teeth")},
        {P::CT_Prinary_Text, Misc, LoadCurrent, nullptr, -1, nullptr, QT_TRANSLATE_NOOP("ParamPlace", "A")},
        {P::Gen_FullLoad_Text, Misc, LoadCurrent, nullptr, -1, nullptr, QT_TRANSLATE_NOOP("ParamPlace", "A")},
        {P::OICurrent_Trip, Misc, LoadCurrent},
        {P::StartNum_Text, Misc, Starting},
        {P::Check1, Misc, Starting},
        {P::Check2, Misc, Starting},
        {P::CmbModuleLanguage, Misc, ModuleLanguage},
        {P::Edit_Misc_ACsys_Combo, Misc, AcOptions},

        {P::Edit_TemIn_Combo, Analogue, Senders},
        {P::Edit_OilIn_Combo, Analogue, Senders},
        {P::Edit_BA1In_Combo, Analogue, Senders},
        {P::Edit_Aux1_Combo_0, Analogue, Senders},
        {P::Edit_Aux1_Combo_1, Analogue, Senders, AuxSender},
        {P::Combo2_0, Analogue, OpenSensor},
        {P::Combo2_1, Analogue, OpenSensor},
    };
    const P inputs[5][3] = {
        {P::Edit_DIn_Combo_0, P::Combo1_0, P::Analog_Timers_HScroll_0},
        {P::Edit_DIn_Combo_1, P::Combo1_1, P::Analog_Timers_HScroll_1},
        {P::Edit_DIn_Combo_2, P::Combo1_2, P::Analog_Timers_HScroll_2},
        {P::Edit_DIn_Combo_3, P::Combo1_3, P::Analog_Timers_HScroll_3},
        {P::Edit_DIn_Combo_4, P::Combo1_4, P::Analog_Timers_HScroll_4},
    };
    for (int i = 0; i < 5; ++i) {
        t.append({inputs[i][0], DigitalIn, DigitalIn, InputN, i + 1, Function});
        t.append({inputs[i][1], DigitalIn, DigitalIn, InputN, i + 1, Active});
        t.append({inputs[i][2], DigitalIn, DigitalIn, InputN, i + 1, Delay});
    }
    const P outputs[4] = {P::Edit_Out_Combo_0, P::Edit_Out_Combo_1, P::Edit_Out_Combo_2, P::Edit_Out_Combo_3};
    for (int i = 0; i < 4; ++i)
        t.append({outputs[i], DigitalOut, Relays, OutputN, i + 1});
    // Start timers 0 and 1 and load timer 8 carry no register.
    for (P bar :
        {P::Start_Timers_HScroll_2, P::Start_Timers_HScroll_3, P::Start_Timers_HScroll_4, P::Start_Timers_HScroll_5,
            P::Start_Timers_HScroll_6, P::Start_Timers_HScroll_7, P::Start_Timers_HScroll_8})
        t.append({bar, StartTimers, nullptr});
    for (P bar : {P::Load_Timers_HScroll_0, P::Load_Timers_HScroll_1, P::Load_Timers_HScroll_2,
             P::Load_Timers_HScroll_3, P::Load_Timers_HScroll_4, P::Load_Timers_HScroll_5, P::Load_Timers_HScroll_6,
             P::Load_Timers_HScroll_7, P::Load_Timers_HScroll_9})
        t.append({bar, LoadTimers, nullptr});
    for (P bar : {P::Gens_LV_HScroll, P::Gens_OV_HScroll, P::Gens_LF_HScroll, P::Gens_OF_HScroll})
        t.append({bar, Threshold1, Generator});
    for (P bar :
        {P::Aux_Sensor_1_HScroll_0, P::Aux_Sensor_1_HScroll_1, P::Aux_Sensor_1_HScroll_2, P::Aux_Sensor_1_HScroll_3})
        t.append({bar, Threshold2, AuxSensor});
    for (P bar : {P::Low_Oil_Hscroll, P::High_Water_HScroll, P::Gen_OS_Hscroll, P::Gen_LS_Hscroll})
        t.append({bar, Threshold2, Engine});
    for (P bar : {P::HScroll1, P::HScroll2, P::Low_Fuel_HScroll})
        t.append({bar, Threshold2, Fuel});
    for (P bar : {P::Bat_LV_HScroll, P::Bat_OV_HScroll, P::Charge_Volt_HScroll})
        t.append({bar, Threshold2, Battery});
    t.append({P::Combo3, Maintenance, Maintenance});
    t.append({P::UpDown14_5, Maintenance, Maintenance, nullptr, -1, nullptr, QT_TRANSLATE_NOOP("ParamPlace", "hours")});
    for (P bar : {P::HScroll3_7, P::HScroll3_8, P::HScroll3_9, P::HScroll3_10, P::HScroll3_11, P::HScroll3_12,
             P::HScroll3_13, P::HScroll3_14})
        t.append({bar, SpeedControl, SpeedRegulation});
    for (P bar : {P::HScroll3_1, P::HScroll3_2, P::HScroll3_3, P::HScroll3_4, P::HScroll3_5, P::HScroll3_6})
        t.append({bar, SpeedControl, nullptr});
    for (P bar : {P::HScroll3_0, P::HScroll3_15, P::HScroll3_16})
        t.append({bar, SpeedControl, PositionRegulation});
    return t;
}

} // namespace

const ParamPlace *findPlace(Param p)
{
    static const std::array<std::optional<ParamPlace>, ParamCount> places = [] {
        std::array<std::optional<ParamPlace>, ParamCount> a;
        for (const ParamPlace &place : buildPlaces())
            a[std::size_t(place.param)] = place;
        return a;
    }();
    const std::optional<ParamPlace> &place = places[std::size_t(p)];
    return place ? &*place : nullptr;
}

QString curveTableCaption(CurveId table)
{
    switch (table) {
    case CurveId::Temp:
        return QCoreApplication::translate("ParamPlace", "Temperature sender curve");
    case CurveId::Oil:
        return QCoreApplication::translate("ParamPlace", "Oil pressure sender curve");
    case CurveId::Fuel:
        return QCoreApplication::translate("ParamPlace", "Fuel level sender curve");
    case CurveId::Aux:
        return QCoreApplication::translate("ParamPlace", "Aux. Sensor 1 sender curve");
    }
    return QString();
}

QString curveTableTab() { return translated(Analogue); }

QString placeTab(const ParamPlace &p) { return translated(p.tab); }

QString placeFrame(const ParamPlace &p) { return translated(p.frame).trimmed(); }

QString placeUnit(const ParamPlace &p) { return translated(p.unit); }

QString placeCaption(const ParamPlace &p)
{
    if (p.row) {
        QString text = translated(p.row);
        if (p.rowArg >= 0)
            text = text.arg(p.rowArg);
        return p.column ? text + QLatin1Char(' ') + translated(p.column) : text;
    }
    return paramCaption(paramDef(p.param));
}

QString placeGroup(const ParamPlace &p)
{
    const QString frame = placeFrame(p);
    return frame.isEmpty() || frame == placeCaption(p) ? placeTab(p) : frame;
}

QString curvePointCaption(int point, bool resistance)
{
    return resistance ? QCoreApplication::translate("ParamPlace", "Point %1 resistance").arg(point + 1)
                      : QCoreApplication::translate("ParamPlace", "Point %1 value").arg(point + 1);
}

} // namespace rdx
