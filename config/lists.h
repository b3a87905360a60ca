#pragma once
// Entries of the editor's drop-down lists. The index of an entry is what a
// register and a configuration file carry, so every list here is in index
// order. Texts are English source texts translated in the context "Lists";
// where one English text has several Chinese forms, a disambiguation picks
// the right one.
#include <QString>
#include <QStringList>

namespace rdx::lists {

// Entries of a list control ("Edit_TemIn_Combo", "Combo1(3)", ...) in the
// current language; empty for a name that is not a list. The auxiliary sender
// list "Edit_Aux1_Combo(1)" gives its initial content (kind "Not Used").
QStringList entries(const QString &listName);
// The auxiliary sender list for an auxiliary sensor kind 0..3.
QStringList auxSenderEntries(int kind);
// The index the auxiliary sender list selects after it is rebuilt for a kind.
int auxSenderSelection(int kind);
// The selection the list filling makes, -1 for none (the relay outputs).
int initialSelection(const QString &listName);
// "Reserved" in the current language (the reserve-mains-entries operation).
QString reservedText();

} // namespace rdx::lists
