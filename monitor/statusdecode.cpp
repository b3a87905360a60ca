/*
 * Decodes a coil answer into display changes by walking the coil table in order. Each row may
 * recolour a lamp, add or remove its text in a list, or draw an input contact. Coil 0 is handled
 * by hand as a common alarm whose lamp flashes. A separate tick, called apart from the decode,
 * shows or hides each list and its banners by whether the list holds entries. The same tick
 * alternates the shutdown banner colours through a flag the caller keeps between calls.
 */
#include "monitor/statusdecode.h"

#include "monitor/statustables.h"

namespace rdx::monitor {

namespace {

using namespace displayitems;

void drawInput(DisplayState &display, const Contact &contact, bool closed)
{
    // Exactly one of the two blades is visible after each call.
    display.setVisible(contact.closed, closed);
    display.setVisible(contact.open, !closed);
}

// A list and the labels that appear with it.
struct ListBanners {
    DisplayId list;
    std::optional<DisplayId> labels[2];
};
const ListBanners kListBanners[] = {
    {GENS_State_List, {GENS_State_Label, std::nullopt}},
    {MAINS_State_List, {MAINS_State_Label, std::nullopt}},
    {WARN_List, {WARN_Label_0, WARN_Label_1}},
    {SHUTDOWN_List, {SHUTDOWN_Label_0, SHUTDOWN_Label_1}},
};

} // namespace

bool answerCoil(const QByteArray &answer, int c)
{
    // Coil data starts after three leading bytes, eight coils per byte. For example, coil 50 is
    // bit 50 % 8 = 2 of byte 3 + 50 / 8 = 9.
    const int at = 3 + c / 8;
    // A negative c is rejected before indexing. A coil past the end of the answer reads as clear.
    return c >= 0 && at < answer.size() && (quint8(answer.at(at)) >> (c % 8)) & 1;
}

void addListEntry(DisplayState &display, DisplayId list, const QString &text)
{
    // Works on a copy and writes it back only when the text was appended, so an unchanged list is
    // not reset.
    QStringList entries = display.item(list).entries;
    if (entries.contains(text, Qt::CaseSensitive))
        return;
    entries.append(text);
    display.setEntries(list, entries);
}

void removeListEntry(DisplayState &display, DisplayId list, const QString &text)
{
    QStringList entries = display.item(list).entries;
    if (entries.removeAll(text) > 0)
        display.setEntries(list, entries);
}

bool Display_Status(const QByteArray &answer, DisplayState &display)
{
    // With 80 coils this requires at least 3 + 10 = 13 bytes. A shorter answer leaves the display
    // untouched.
    if (answer.size() < 3 + kCoilCount / 8)
        return false;

    // Common alarm: the lamp changes colour on every decode while the coil
    // is set, so it flashes at the poll rate.
    const DisplayId alarmLamp = Test_Misc_Lamp_5;
    const DisplayId normal = NORMAL_Label;
    if (answerCoil(answer, 0)) {
        display.setVisible(normal, false);
        const bool red = display.item(alarmLamp).background == Shade::Red;
        display.setBackground(alarmLamp, red ? Shade::White : Shade::Red);
    } else {
        display.setBackground(alarmLamp, Shade::White);
        display.setVisible(normal, true);
    }

    for (const CoilRow &row : coilRows()) {
        const bool set = answerCoil(answer, row.coil);
        if (row.lamp)
            display.setBackground(*row.lamp, set ? row.on : row.off);
        if (row.list) {
            // Translated on every decode, so list entries follow the language installed at that
            // moment.
            const QString text = translated(row.text);
            if (set)
                addListEntry(display, *row.list, text);
            else
                removeListEntry(display, *row.list, text);
        }
        if (row.input)
            drawInput(display, *row.input, set != row.inverted);
    }
    return true;
}

void alarmsTick(DisplayState &display, bool &ShutdownBlink)
{
    for (const ListBanners &lb : kListBanners) {
        const bool shown = !display.item(lb.list).entries.isEmpty();
        display.setVisible(lb.list, shown);
        for (const std::optional<DisplayId> &label : lb.labels)
            if (label)
                display.setVisible(*label, shown);
    }
    for (DisplayId label : {SHUTDOWN_Label_0, SHUTDOWN_Label_1}) {
        display.setBackground(label, ShutdownBlink ? Shade::White : Shade::Red);
        display.setForeground(label, ShutdownBlink ? Shade::Red : Shade::White);
    }
    // The flag belongs to the caller, so it persists between ticks. It flips after drawing, so the
    // next tick uses the other colour pair.
    ShutdownBlink = !ShutdownBlink;
}

} // namespace rdx::monitor
