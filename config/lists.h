#pragma once
// Entries of the editor's drop-down lists. The index of an entry is what a
// register and a configuration file carry, so every list here is in index
// order. Texts are English source texts translated in the context "Lists";
// where one English text has several Chinese forms, a disambiguation picks
// the right one.
#include <QString>
#include <QStringList>

namespace rdx {

// The lists a parameter row can fill its control with. Several controls share
// one list (the five input functions, the four relay outputs...).
enum class ListId {
    None,
    AcSystem,
    ModuleLanguage,
    TempSenders,
    OilSenders,
    FuelSenders,
    AuxKinds,
    AuxSenders, // the auxiliary sender list as it starts (kind "Not Used")
    OpenSensor,
    InputFunctions,
    ActiveLevel,
    OutputFunctions,
    Maintenance,
};

} // namespace rdx

namespace rdx::lists {

// Entries of a list in the current language; empty for ListId::None.
QStringList entries(ListId list);
// The auxiliary sender list for an auxiliary sensor kind 0..3.
QStringList auxSenderEntries(int kind);
// The index the auxiliary sender list selects after it is rebuilt for a kind.
int auxSenderSelection(int kind);
// "Reserved" in the current language (the reserve-mains-entries operation).
QString reservedText();

} // namespace rdx::lists
