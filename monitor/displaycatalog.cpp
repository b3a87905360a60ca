#include "monitor/displaycatalog.h"

#include "monitor/measurementdecode.h"
#include "monitor/statustables.h"

namespace rdx::monitor {

namespace {

QList<CatalogItem> buildCatalog()
{
    return {
#define RDX_DISPLAY_ROW(id, name, kind, panel)                                                                         \
    {DisplayId::id, QStringLiteral(name), ItemKind::kind, DisplayPanel::panel},
        RDX_DISPLAY_ITEMS(RDX_DISPLAY_ROW)
#undef RDX_DISPLAY_ROW
    };
}

} // namespace

const QList<CatalogItem> &displayCatalog()
{
    static const QList<CatalogItem> catalog = buildCatalog();
    return catalog;
}

const QList<CatalogItem> &supervisionCatalog()
{
    static const QList<CatalogItem> items = [] {
        QList<CatalogItem> c;
        for (const CatalogItem &item : displayCatalog())
            if (item.panel != DisplayPanel::Adjust)
                c.append(item);
        return c;
    }();
    return items;
}

const CatalogItem &catalogItem(DisplayId id) { return displayCatalog().at(int(id)); }

QString itemValue(const DisplayState &display, const CatalogItem &item)
{
    const DisplayItem &d = display.item(item.id);
    switch (item.kind) {
    case ItemKind::Text:
        // The generator voltage rows an AC system does not use keep their
        // last text while the page hides them.
        return d.visible ? d.text : d.text + QStringLiteral(" (hidden)");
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
    using namespace displayitems;
    for (const CatalogItem &item : supervisionCatalog())
        if (item.kind == ItemKind::Lamp)
            display.setBackground(item.id, Shade::White);
    for (const CoilRow &row : coilRows())
        if (row.lamp)
            display.setBackground(*row.lamp, row.off);

    display.set(NORMAL_Label, {{}, {}, Shade::Green, Shade::White, false, true});
    const DisplayId warn[] = {WARN_Label_0, WARN_Label_1}, shutdown[] = {SHUTDOWN_Label_0, SHUTDOWN_Label_1};
    for (int i = 0; i < 2; ++i) {
        display.set(warn[i], {{}, {}, Shade::Yellow, Shade::Default, false, true});
        display.set(shutdown[i], {{}, {}, Shade::Red, Shade::White, false, true});
    }
    for (DisplayId hidden :
        {GENS_State_Label, GENS_State_List, MAINS_State_Label, MAINS_State_List, SHUTDOWN_List, WARN_List})
        display.setVisible(hidden, false);

    for (std::size_t i = 0; i < kLineKindButtons.size(); ++i) {
        display.setText(kLineKindButtons[i], QLatin1String(kLineToLine));
        display.setText(kLineKindHeaders[i], QLatin1String(kLineToNeutral));
        display.setEnabled(kLineKindButtons[i], false);
    }
    display.setEnabled(Frame4, false);
    for (DisplayId command : kRemoteCommands)
        display.setEnabled(command, false);
}

} // namespace rdx::monitor
