/*
 * Holds every drop-down list as a table of source texts with optional disambiguations. Each call
 * turns a table into translated entries, so the entries follow the language current at that time.
 * The auxiliary sender list is chosen by sensor kind, reusing the temperature, oil and fuel sender
 * tables, together with the index it selects.
 */
#include "config/lists.h"

#include <QCoreApplication>

namespace rdx::lists {

namespace {

// QT_TRANSLATE_NOOP3 yields a {source, comment} pair and marks the text for extraction. An empty
// comment means translate without disambiguation; a null one, from SAME, means never translate.
struct Entry {
    const char *source;
    const char *comment; // disambiguation, may be null
};

// Sender make names read the same in both languages.
#define SAME(text)                                                                                                     \
    Entry { text, nullptr }

const Entry acSystem[]
    = {QT_TRANSLATE_NOOP3("Lists", "3 phase,4 wire", ""), QT_TRANSLATE_NOOP3("Lists", "2 phase,3 wire", ""),
        QT_TRANSLATE_NOOP3("Lists", "Single phase,2 wire", ""), QT_TRANSLATE_NOOP3("Lists", "3 phase,3 wire", "")};
const Entry moduleLanguage[] = {QT_TRANSLATE_NOOP3("Lists", "English", ""), QT_TRANSLATE_NOOP3("Lists", "Chinese", "")};
// The position of each entry is its register value, so nothing may be reordered. "Not used"
// carries the "sender" disambiguation, kept apart from the "function" and "maintenance action"
// forms of the same English text.
const Entry tempSenders[] = {QT_TRANSLATE_NOOP3("Lists", "Not used", "sender"),
    QT_TRANSLATE_NOOP3("Lists", "User defined resistive type", ""), SAME("VDO"), SAME("PTA"), SAME("PTB"),
    SAME("CURTIS"), SAME("DATCON"), SAME("VOLVO-EC"), SAME("PTC"), QT_TRANSLATE_NOOP3("Lists", "Reserved", "")};
// Same order as the temperature list; only DATCON here has a disambiguation, so its oil-sender
// form can differ from the temperature one.
const Entry oilSenders[] = {QT_TRANSLATE_NOOP3("Lists", "Not used", "sender"),
    QT_TRANSLATE_NOOP3("Lists", "User defined resistive type", ""), SAME("VDO"), SAME("PTA"), SAME("PTB"),
    SAME("CURTIS"), QT_TRANSLATE_NOOP3("Lists", "DATCON", "oil pressure sender"), SAME("VOLVO-EC"), SAME("PTC"),
    QT_TRANSLATE_NOOP3("Lists", "Reserved", "")};
// The two "Reserved" entries keep indices 4 and 5 filled.
const Entry fuelSenders[] = {QT_TRANSLATE_NOOP3("Lists", "Not used", "sender"),
    QT_TRANSLATE_NOOP3("Lists", "User defined resistive type", ""), SAME("PTA"), SAME("PTB"),
    QT_TRANSLATE_NOOP3("Lists", "Reserved", ""), QT_TRANSLATE_NOOP3("Lists", "Reserved", "")};
// Indices 1 to 3 match the kinds that auxSenderEntries maps to the temperature, oil and fuel
// lists. "Not Used" with a capital U is a source text of its own.
const Entry auxKinds[]
    = {QT_TRANSLATE_NOOP3("Lists", "Not Used", ""), QT_TRANSLATE_NOOP3("Lists", "Temperature Sensor", ""),
        QT_TRANSLATE_NOOP3("Lists", "Oil Pressure Sensor", ""), QT_TRANSLATE_NOOP3("Lists", "Fuel Level Sensor", "")};
const Entry auxNone[] = {QT_TRANSLATE_NOOP3("Lists", "Not used", "sender")};
const Entry openSensor[] = {QT_TRANSLATE_NOOP3("Lists", "Indication", ""), QT_TRANSLATE_NOOP3("Lists", "Warn", ""),
    QT_TRANSLATE_NOOP3("Lists", "Shutdown", "")};
const Entry inputFunctions[] = {QT_TRANSLATE_NOOP3("Lists", "Not used", "function"),
    QT_TRANSLATE_NOOP3("Lists", "High Temperature input", ""),
    QT_TRANSLATE_NOOP3("Lists", "Low oil pressure warning input", ""),
    QT_TRANSLATE_NOOP3("Lists", "Auxiliary warning", ""), QT_TRANSLATE_NOOP3("Lists", "Auxiliary shutdown", ""),
    QT_TRANSLATE_NOOP3("Lists", "High Temperature stop input", ""),
    QT_TRANSLATE_NOOP3("Lists", "Generator breaker open", ""), QT_TRANSLATE_NOOP3("Lists", "Mains breaker open", ""),
    QT_TRANSLATE_NOOP3("Lists", "Inhibit high temperature stop", ""),
    QT_TRANSLATE_NOOP3("Lists", "Inhibit low oil pressure stop", ""), QT_TRANSLATE_NOOP3("Lists", "Remote start", ""),
    QT_TRANSLATE_NOOP3("Lists", "Fuel level warn", ""), QT_TRANSLATE_NOOP3("Lists", "Coolant level warn", ""),
    QT_TRANSLATE_NOOP3("Lists", "Fuel level shutdown", ""), QT_TRANSLATE_NOOP3("Lists", "Coolant level shutdown", ""),
    QT_TRANSLATE_NOOP3("Lists", "Inhibit start auto", ""), QT_TRANSLATE_NOOP3("Lists", "Reserved", "")};
const Entry activeLevel[]
    = {QT_TRANSLATE_NOOP3("Lists", "Close to activate", ""), QT_TRANSLATE_NOOP3("Lists", "Open to activate", "")};
// Indices 14 to 17 are "Reserved", keeping the list 18 entries long.
const Entry outputFunctions[]
    = {QT_TRANSLATE_NOOP3("Lists", "Not used", "function"), QT_TRANSLATE_NOOP3("Lists", "Common alarm", ""),
        QT_TRANSLATE_NOOP3("Lists", "Energized to stop", ""), QT_TRANSLATE_NOOP3("Lists", "Idle control", ""),
        QT_TRANSLATE_NOOP3("Lists", "Preheat control", ""), QT_TRANSLATE_NOOP3("Lists", "Close Generator", ""),
        QT_TRANSLATE_NOOP3("Lists", "Close mains", ""), QT_TRANSLATE_NOOP3("Lists", "Open ATS", ""),
        QT_TRANSLATE_NOOP3("Lists", "Raise speed enegised", ""), QT_TRANSLATE_NOOP3("Lists", "Drop speed enegised", ""),
        QT_TRANSLATE_NOOP3("Lists", "Generator run output", ""), QT_TRANSLATE_NOOP3("Lists", "Fuel pump control", ""),
        QT_TRANSLATE_NOOP3("Lists", "High speed control", ""), QT_TRANSLATE_NOOP3("Lists", "In auto mode", ""),
        QT_TRANSLATE_NOOP3("Lists", "Reserved", ""), QT_TRANSLATE_NOOP3("Lists", "Reserved", ""),
        QT_TRANSLATE_NOOP3("Lists", "Reserved", ""), QT_TRANSLATE_NOOP3("Lists", "Reserved", "")};
const Entry maintenance[] = {QT_TRANSLATE_NOOP3("Lists", "Not used", "maintenance action"),
    QT_TRANSLATE_NOOP3("Lists", "Warn", ""), QT_TRANSLATE_NOOP3("Lists", "Shutdown", "")};

#undef SAME

template <std::size_t N> QStringList texts(const Entry (&e)[N])
{
    QStringList out;
    out.reserve(int(N));
    for (const Entry &x : e) {
        // An empty disambiguation is passed as null, so the plain translation is looked up.
        const char *comment = (x.comment && *x.comment) ? x.comment : nullptr;
        // Entries made by SAME have a null comment and are shown as written in every language.
        out.append(x.comment ? QCoreApplication::translate("Lists", x.source, comment) : QString::fromLatin1(x.source));
    }
    return out;
}

} // namespace

QStringList entries(ListId list)
{
    switch (list) {
    case ListId::None:
        break;
    case ListId::AcSystem:
        return texts(acSystem);
    case ListId::ModuleLanguage:
        return texts(moduleLanguage);
    case ListId::TempSenders:
        return texts(tempSenders);
    case ListId::OilSenders:
        return texts(oilSenders);
    case ListId::FuelSenders:
        return texts(fuelSenders);
    case ListId::AuxKinds:
        return texts(auxKinds);
    // Only the single "Not used" entry; the fuller forms come from auxSenderEntries.
    case ListId::AuxSenders:
        return texts(auxNone);
    case ListId::OpenSensor:
        return texts(openSensor);
    case ListId::InputFunctions:
        return texts(inputFunctions);
    case ListId::ActiveLevel:
        return texts(activeLevel);
    case ListId::OutputFunctions:
        return texts(outputFunctions);
    case ListId::Maintenance:
        return texts(maintenance);
    }
    return {};
}

// Kinds 1, 2 and 3 reuse the temperature, oil and fuel sender lists; any other kind, 0 included,
// gets the single "Not used" entry.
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

// The returned index is always valid in the list auxSenderEntries gives for the same kind.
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

// Translated without disambiguation, so it matches the "Reserved" entries above, which all carry
// an empty comment.
QString reservedText() { return QCoreApplication::translate("Lists", "Reserved"); }

} // namespace rdx::lists
