#include "monitor/displaycatalog.h"

#include "monitor/measurementdecode.h"
#include "monitor/statustables.h"

namespace rdx::monitor {

namespace {

QString indexed(const char *base, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i); }

QList<CatalogItem> buildCatalog()
{
    QList<CatalogItem> c;
    auto add = [&](const QString &name, ItemKind kind) { c.append({name, kind}); };

    // Status strip.
    add(QStringLiteral("TXD_Lamp"), ItemKind::Lamp);
    add(QStringLiteral("RXD_Lamp"), ItemKind::Lamp);
    add(QStringLiteral("PCDate_Label"), ItemKind::Text);
    add(QStringLiteral("PCTime_Label"), ItemKind::Text);
    add(QStringLiteral("Label55(0)"), ItemKind::Text);
    add(QStringLiteral("NORMAL_Label"), ItemKind::Banner);
    for (int i = 0; i < 2; ++i)
        add(indexed("WARN_Label", i), ItemKind::Banner);
    for (int i = 0; i < 2; ++i)
        add(indexed("SHUTDOWN_Label", i), ItemKind::Banner);

    // Mimic display.
    for (const MeasurementRow &row : measurementRows())
        add(QLatin1String(row.label), ItemKind::Text);
    add(QStringLiteral("Label15"), ItemKind::Text);
    add(QStringLiteral("StateDelay_Label"), ItemKind::Text);
    for (int i = 0; i < 2; ++i) {
        add(indexed("Test_LN_Label", i), ItemKind::Text);
        add(indexed("Change_LN_Command", i), ItemKind::Button);
    }
    for (int k = 5; k <= 6; ++k) {
        add(indexed("Shape8", k), ItemKind::Shown);
        add(indexed("Test_Lamp_Label", k), ItemKind::Shown);
    }
    add(QStringLiteral("Test_Misc_Lamp(5)"), ItemKind::Lamp);
    for (const CoilRow &row : coilRows())
        if (row.lamp && row.on != Shade::Yellow)
            add(QLatin1String(row.lamp), ItemKind::Lamp);
    add(QStringLiteral("Frame4"), ItemKind::Enabled);
    for (int i = 0; i < 5; ++i)
        add(indexed("Remote_Command", i), ItemKind::Enabled);

    // State display.
    add(QStringLiteral("GENS_State_Label"), ItemKind::Shown);
    add(QStringLiteral("GENS_State_List"), ItemKind::List);
    add(QStringLiteral("MAINS_State_Label"), ItemKind::Shown);
    add(QStringLiteral("MAINS_State_List"), ItemKind::List);
    add(QStringLiteral("SHUTDOWN_List"), ItemKind::List);
    add(QStringLiteral("WARN_List"), ItemKind::List);
    for (int n = 1; n <= 5; ++n)
        add(indexed("Input_Label", n), ItemKind::Text);
    // Inputs 1..5, then the emergency stop input.
    for (int k : {0, 1, 2, 3, 4, 6}) {
        add(indexed("Line3", k), ItemKind::Shown);
        add(indexed("Line4", k), ItemKind::Shown);
    }
    for (int n = 1; n <= 4; ++n)
        add(indexed("Out_Label", n), ItemKind::Text);
    for (const CoilRow &row : coilRows())
        if (row.lamp && row.on == Shade::Yellow)
            add(QLatin1String(row.lamp), ItemKind::Lamp);
    add(QStringLiteral("ModInf_Type_Label"), ItemKind::Text);
    add(QStringLiteral("ModInf_Ver_Label"), ItemKind::Text);

    // Engine run counters.
    add(QStringLiteral("GRunTime_Label"), ItemKind::Text);
    add(QStringLiteral("GEnergy_Label"), ItemKind::Text);
    for (int i = 0; i < 3; ++i)
        add(indexed("Run_Label", i), ItemKind::Text);
    return c;
}

} // namespace

const QList<CatalogItem> &displayCatalog()
{
    static const QList<CatalogItem> catalog = buildCatalog();
    return catalog;
}

QString itemValue(const DisplayState &display, const CatalogItem &item)
{
    const DisplayItem &d = display.item(item.name);
    switch (item.kind) {
    case ItemKind::Text:
        return d.text;
    case ItemKind::Lamp:
        return shadeName(d.background);
    case ItemKind::List:
        return d.entries.join(QLatin1Char('\n'));
    case ItemKind::Banner:
        return d.visible ? shadeName(d.background) : QStringLiteral("hidden");
    case ItemKind::Shown:
        return d.visible ? QStringLiteral("shown") : QStringLiteral("hidden");
    case ItemKind::Enabled:
        return d.enabled ? QStringLiteral("enabled") : QStringLiteral("disabled");
    case ItemKind::Button:
        if (!d.visible)
            return d.text + QStringLiteral(" (hidden)");
        return d.enabled ? d.text : d.text + QStringLiteral(" (disabled)");
    }
    return {};
}

void initialDisplay(DisplayState &display)
{
    for (const CatalogItem &item : displayCatalog())
        if (item.kind == ItemKind::Lamp)
            display.setBackground(item.name, Shade::White);
    for (const CoilRow &row : coilRows())
        if (row.lamp)
            display.setBackground(QLatin1String(row.lamp), row.off);

    display.set(QStringLiteral("NORMAL_Label"), {{}, {}, Shade::Green, Shade::White, false, true});
    for (int i = 0; i < 2; ++i) {
        display.set(indexed("WARN_Label", i), {{}, {}, Shade::Yellow, Shade::Default, false, true});
        display.set(indexed("SHUTDOWN_Label", i), {{}, {}, Shade::Red, Shade::White, false, true});
    }
    for (const char *name :
        {"GENS_State_Label", "GENS_State_List", "MAINS_State_Label", "MAINS_State_List", "SHUTDOWN_List", "WARN_List"})
        display.setVisible(QLatin1String(name), false);

    for (int i = 0; i < 2; ++i) {
        display.setText(indexed("Change_LN_Command", i), QLatin1String(kLineToLine));
        display.setText(indexed("Test_LN_Label", i), QLatin1String(kLineToNeutral));
        display.setEnabled(indexed("Change_LN_Command", i), false);
    }
    display.setEnabled(QStringLiteral("Frame4"), false);
    for (int i = 0; i < 5; ++i)
        display.setEnabled(indexed("Remote_Command", i), false);
}

} // namespace rdx::monitor
