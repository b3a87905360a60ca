#include "config/lists.h"

#include <QCoreApplication>
#include <QHash>

namespace rdx::lists {

namespace {

struct Entry {
    const char *source;
    const char *comment; // disambiguation, may be null
};

#define L(text) QT_TRANSLATE_NOOP3("Lists", text, "")
#define LC(text, comment) QT_TRANSLATE_NOOP3("Lists", text, comment)
// Sender make names read the same in both languages.
#define SAME(text) Entry{text, nullptr}

const Entry acSystem[] = {L("3 phase,4 wire"), L("2 phase,3 wire"), L("Single phase,2 wire"), L("3 phase,3 wire")};
const Entry moduleLanguage[] = {L("English"), L("Chinese")};
const Entry tempSenders[] = {LC("Not used", "sender"), L("User defined resistive type"), SAME("VDO"),
                             SAME("PTA"), SAME("PTB"), SAME("CURTIS"), SAME("DATCON"), SAME("VOLVO-EC"),
                             SAME("PTC"), L("Reserved")};
const Entry oilSenders[] = {LC("Not used", "sender"), L("User defined resistive type"), SAME("VDO"),
                            SAME("PTA"), SAME("PTB"), SAME("CURTIS"), LC("DATCON", "oil pressure sender"),
                            SAME("VOLVO-EC"), SAME("PTC"), L("Reserved")};
const Entry fuelSenders[] = {LC("Not used", "sender"), L("User defined resistive type"), SAME("PTA"),
                             SAME("PTB"), L("Reserved"), L("Reserved")};
const Entry auxKinds[] = {L("Not Used"), L("Temperature Sensor"), L("Oil Pressure Sensor"),
                          L("Fuel Level Sensor")};
const Entry auxNone[] = {LC("Not used", "sender")};
const Entry openSensor[] = {L("Indication"), L("Warn"), L("Shutdown")};
const Entry inputFunctions[] = {
    LC("Not used", "function"), L("High Temperature input"), L("Low oil pressure warning input"),
    L("Auxiliary warning"), L("Auxiliary shutdown"), L("High Temperature stop input"),
    L("Generator breaker open"), L("Mains breaker open"), L("Inhibit high temperature stop"),
    L("Inhibit low oil pressure stop"), L("Remote start"), L("Fuel level warn"), L("Coolant level warn"),
    L("Fuel level shutdown"), L("Coolant level shutdown"), L("Inhibit start auto"), L("Reserved")};
const Entry activeLevel[] = {L("Close to activate"), L("Open to activate")};
const Entry outputFunctions[] = {
    LC("Not used", "function"), L("Common alarm"), L("Energized to stop"), L("Idle control"),
    L("Preheat control"), L("Close Generator"), L("Close mains"), L("Open ATS"), L("Raise speed enegised"),
    L("Drop speed enegised"), L("Generator run output"), L("Fuel pump control"), L("High speed control"),
    L("In auto mode"), L("Reserved"), L("Reserved"), L("Reserved"), L("Reserved")};
const Entry maintenance[] = {LC("Not used", "maintenance action"), L("Warn"), L("Shutdown")};

#undef L
#undef LC
#undef SAME

template <std::size_t N>
QStringList texts(const Entry (&e)[N])
{
    QStringList out;
    out.reserve(int(N));
    for (const Entry &x : e) {
        const char *comment = (x.comment && *x.comment) ? x.comment : nullptr;
        out.append(x.comment ? QCoreApplication::translate("Lists", x.source, comment)
                             : QString::fromLatin1(x.source));
    }
    return out;
}

QString base(const QString &name)
{
    const int paren = name.indexOf(QLatin1Char('('));
    return paren < 0 ? name : name.left(paren);
}

} // namespace

QStringList entries(const QString &listName)
{
    const QString b = base(listName);
    if (listName == QLatin1String("Edit_Misc_ACsys_Combo"))
        return texts(acSystem);
    if (listName == QLatin1String("CmbModuleLanguage"))
        return texts(moduleLanguage);
    if (listName == QLatin1String("Edit_TemIn_Combo"))
        return texts(tempSenders);
    if (listName == QLatin1String("Edit_OilIn_Combo"))
        return texts(oilSenders);
    if (listName == QLatin1String("Edit_BA1In_Combo"))
        return texts(fuelSenders);
    if (listName == QLatin1String("Edit_Aux1_Combo(0)"))
        return texts(auxKinds);
    if (listName == QLatin1String("Edit_Aux1_Combo(1)"))
        return texts(auxNone);
    if (b == QLatin1String("Combo2"))
        return texts(openSensor);
    if (b == QLatin1String("Edit_DIn_Combo"))
        return texts(inputFunctions);
    if (b == QLatin1String("Combo1"))
        return texts(activeLevel);
    if (b == QLatin1String("Edit_Out_Combo"))
        return texts(outputFunctions);
    if (listName == QLatin1String("Combo3"))
        return texts(maintenance);
    return {};
}

QStringList auxSenderEntries(int kind)
{
    switch (kind) {
    case 1:
        return texts(tempSenders);
    case 2:
        return texts(oilSenders);
    case 3:
        return texts(fuelSenders);
    default:
        return texts(auxNone);
    }
}

int auxSenderSelection(int kind)
{
    switch (kind) {
    case 1:
    case 2:
        return 8; // "PTC"
    case 3:
        return 3; // "PTB"
    default:
        return 0;
    }
}

int initialSelection(const QString &listName)
{
    static const QHash<QString, int> initial = {
        {"Edit_Misc_ACsys_Combo", 0}, {"CmbModuleLanguage", 1}, {"Edit_TemIn_Combo", 8},
        {"Edit_OilIn_Combo", 8},      {"Edit_BA1In_Combo", 0},  {"Edit_Aux1_Combo(0)", 0},
        {"Edit_Aux1_Combo(1)", 0},    {"Combo2(0)", 1},         {"Combo2(1)", 1},
        {"Edit_DIn_Combo(0)", 1},     {"Edit_DIn_Combo(1)", 2}, {"Edit_DIn_Combo(2)", 10},
        {"Edit_DIn_Combo(3)", 11},    {"Edit_DIn_Combo(4)", 12}, {"Combo1(0)", 0},
        {"Combo1(1)", 0},             {"Combo1(2)", 0},         {"Combo1(3)", 0},
        {"Combo1(4)", 0},             {"Combo3", 0},
    };
    return initial.value(listName, -1);
}

QString reservedText()
{
    return QCoreApplication::translate("Lists", "Reserved");
}

} // namespace rdx::lists
