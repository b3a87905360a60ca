// The places of the parameters on the editor's pages, in the editor's tab
// order. Only parameters that a register carries are listed: they are the
// ones a configuration can differ in.
#include "config/paramplaces.h"

#include "config/paramtable.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <deque>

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

// The names of indexed controls live as long as the table.
const char *keep(const QString &name)
{
    static std::deque<QByteArray> names; // elements never move
    names.push_back(name.toLatin1());
    return names.back().constData();
}

const char *idx(const char *base, int i) { return keep(QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i)); }

QList<ParamPlace> buildPlaces()
{
    QList<ParamPlace> t = {
        {"Option1", Module, PowerOn},
        {"Option2", Module, PowerOn},
        {"Option3", Module, PowerOn},
        {"Soft_Addr_HScroll(0)", Module, ModuleAddress},
        {"Soft_Addr_HScroll(1)", Module, ModuleAddress},
        {"Module_Option(0)", Module, ModuleType},
        {"Module_Option(1)", Module, ModuleType},

        {"hide_Check(0)", Misc, Crank},
        {"hide_Check(1)", Misc, Crank},
        {"hide_Check(2)", Misc, Crank},
        {"Gen_FDis", Misc, Crank},
        {"Gen_MagDis", Misc, Crank},
        {"Gen_OPDis", Misc, Crank},
        {"Generator", Misc, Sensing, nullptr, -1, nullptr, QT_TRANSLATE_NOOP("ParamPlace", "Poles")},
        {"Magnetic_pickup", Misc, Sensing, nullptr, -1, nullptr, QT_TRANSLATE_NOOP("ParamPlace", "flywheel teeth")},
        {"CT_Prinary_Text", Misc, LoadCurrent, nullptr, -1, nullptr, QT_TRANSLATE_NOOP("ParamPlace", "A")},
        {"Gen_FullLoad_Text", Misc, LoadCurrent, nullptr, -1, nullptr, QT_TRANSLATE_NOOP("ParamPlace", "A")},
        {"OICurrent_Trip", Misc, LoadCurrent},
        {"StartNum_Text", Misc, Starting},
        {"Check1", Misc, Starting},
        {"Check2", Misc, Starting},
        {"CmbModuleLanguage", Misc, ModuleLanguage},
        {"Edit_Misc_ACsys_Combo", Misc, AcOptions},

        {"Edit_TemIn_Combo", Analogue, Senders},
        {"Edit_OilIn_Combo", Analogue, Senders},
        {"Edit_BA1In_Combo", Analogue, Senders},
        {"Edit_Aux1_Combo(0)", Analogue, Senders},
        {"Edit_Aux1_Combo(1)", Analogue, Senders, AuxSender},
        {"Combo2(0)", Analogue, OpenSensor},
        {"Combo2(1)", Analogue, OpenSensor},
        {"TempCurve", Analogue, QT_TRANSLATE_NOOP("ParamPlace", "Temperature sender curve")},
        {"OilCurve", Analogue, QT_TRANSLATE_NOOP("ParamPlace", "Oil pressure sender curve")},
        {"FuelCurve", Analogue, QT_TRANSLATE_NOOP("ParamPlace", "Fuel level sender curve")},
        {"AuxCurve", Analogue, QT_TRANSLATE_NOOP("ParamPlace", "Aux. Sensor 1 sender curve")},
    };
    for (int i = 0; i < 5; ++i) {
        t.append({idx("Edit_DIn_Combo", i), DigitalIn, DigitalIn, InputN, i + 1, Function});
        t.append({idx("Combo1", i), DigitalIn, DigitalIn, InputN, i + 1, Active});
        t.append({idx("Analog_Timers_HScroll", i), DigitalIn, DigitalIn, InputN, i + 1, Delay});
    }
    for (int i = 0; i < 4; ++i)
        t.append({idx("Edit_Out_Combo", i), DigitalOut, Relays, OutputN, i + 1});
    for (int i = 2; i <= 8; ++i) // 0 and 1 carry no register
        t.append({idx("Start_Timers_HScroll", i), StartTimers, nullptr});
    for (int i = 0; i <= 9; ++i)
        if (i != 8)
            t.append({idx("Load_Timers_HScroll", i), LoadTimers, nullptr});
    for (const char *bar : {"Gens_LV_HScroll", "Gens_OV_HScroll", "Gens_LF_HScroll", "Gens_OF_HScroll"})
        t.append({bar, Threshold1, Generator});
    for (int i = 0; i < 4; ++i)
        t.append({idx("Aux_Sensor_1_HScroll", i), Threshold2, AuxSensor});
    for (const char *bar : {"Low_Oil_Hscroll", "High_Water_HScroll", "Gen_OS_Hscroll", "Gen_LS_Hscroll"})
        t.append({bar, Threshold2, Engine});
    for (const char *bar : {"HScroll1", "HScroll2", "Low_Fuel_HScroll"})
        t.append({bar, Threshold2, Fuel});
    for (const char *bar : {"Bat_LV_HScroll", "Bat_OV_HScroll", "Charge_Volt_HScroll"})
        t.append({bar, Threshold2, Battery});
    t.append({"Combo3", Maintenance, Maintenance});
    t.append({"UpDown14(5)", Maintenance, Maintenance, nullptr, -1, nullptr, QT_TRANSLATE_NOOP("ParamPlace", "hours")});
    for (int i = 7; i <= 14; ++i)
        t.append({idx("HScroll3", i), SpeedControl, SpeedRegulation});
    for (int i = 1; i <= 6; ++i)
        t.append({idx("HScroll3", i), SpeedControl, nullptr});
    for (int i : {0, 15, 16})
        t.append({idx("HScroll3", i), SpeedControl, PositionRegulation});
    return t;
}

} // namespace

const ParamPlace *findPlace(const QString &control)
{
    static const QList<ParamPlace> places = buildPlaces();
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (int i = 0; i < places.size(); ++i)
            h.insert(QString::fromLatin1(places.at(i).control), i);
        return h;
    }();
    const auto it = index.constFind(control);
    return it == index.constEnd() ? nullptr : &places.at(*it);
}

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
    const ParamDef *def = findParam(QString::fromLatin1(p.control));
    return def ? paramCaption(*def) : QString();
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
