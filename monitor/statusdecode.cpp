#include "monitor/statusdecode.h"

#include "monitor/statustables.h"

namespace rdx::monitor {

namespace {

void drawInput(DisplayState &display, int k, bool closed)
{
    display.setVisible(QStringLiteral("Line4(%1)").arg(k), closed);
    display.setVisible(QStringLiteral("Line3(%1)").arg(k), !closed);
}

// A list and the labels that appear with it.
struct ListBanners {
    const char *list;
    const char *labels[2];
};
const ListBanners kListBanners[] = {
    {"GENS_State_List", {"GENS_State_Label", nullptr}},
    {"MAINS_State_List", {"MAINS_State_Label", nullptr}},
    {"WARN_List", {"WARN_Label(0)", "WARN_Label(1)"}},
    {"SHUTDOWN_List", {"SHUTDOWN_Label(0)", "SHUTDOWN_Label(1)"}},
};

} // namespace

bool answerCoil(const QByteArray &answer, int c)
{
    const int at = 3 + c / 8;
    return c >= 0 && at < answer.size() && (quint8(answer.at(at)) >> (c % 8)) & 1;
}

void addListEntry(DisplayState &display, const QString &list, const QString &text)
{
    QStringList entries = display.item(list).entries;
    if (entries.contains(text, Qt::CaseSensitive))
        return;
    entries.append(text);
    display.setEntries(list, entries);
}

void removeListEntry(DisplayState &display, const QString &list, const QString &text)
{
    QStringList entries = display.item(list).entries;
    if (entries.removeAll(text) > 0)
        display.setEntries(list, entries);
}

bool Display_Status(const QByteArray &answer, DisplayState &display)
{
    if (answer.size() < 3 + kCoilCount / 8)
        return false;

    // Common alarm: the lamp changes colour on every decode while the coil
    // is set, so it flashes at the poll rate.
    const QString alarmLamp = QStringLiteral("Test_Misc_Lamp(5)");
    const QString normal = QStringLiteral("NORMAL_Label");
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
            display.setBackground(QLatin1String(row.lamp), set ? row.on : row.off);
        if (row.list) {
            const QString list = QLatin1String(row.list);
            const QString text = translated(row.text);
            if (set)
                addListEntry(display, list, text);
            else
                removeListEntry(display, list, text);
        }
        if (row.input >= 0)
            drawInput(display, row.input, set != row.inverted);
    }
    return true;
}

void alarmsTick(DisplayState &display, bool &ShutdownBlink)
{
    for (const ListBanners &lb : kListBanners) {
        const QString list = QLatin1String(lb.list);
        const bool shown = !display.item(list).entries.isEmpty();
        display.setVisible(list, shown);
        for (const char *label : lb.labels)
            if (label)
                display.setVisible(QLatin1String(label), shown);
    }
    for (const char *label : {"SHUTDOWN_Label(0)", "SHUTDOWN_Label(1)"}) {
        display.setBackground(QLatin1String(label), ShutdownBlink ? Shade::White : Shade::Red);
        display.setForeground(QLatin1String(label), ShutdownBlink ? Shade::Red : Shade::White);
    }
    ShutdownBlink = !ShutdownBlink;
}

} // namespace rdx::monitor
