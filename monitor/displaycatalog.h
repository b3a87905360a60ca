#pragma once
// The display items as the command line prints them: every item of the
// identifier list with its objectName, the kind of value it carries and the
// panel its control lives on, in list order; and the state the items start in
// before the first decode.
#include "monitor/displayids.h"
#include "monitor/displaystate.h"

#include <QList>
#include <QString>

namespace rdx::monitor {

struct CatalogItem {
    DisplayId id;
    QString name; // the control's objectName
    ItemKind kind;
    DisplayPanel panel;
    bool operator==(const CatalogItem &) const = default;
};

// Every item of the list, in list order.
const QList<CatalogItem> &displayCatalog();
// The items the poll cycle writes: all but those of the calibration page.
// `rdx450-cli status` prints these, in this order.
const QList<CatalogItem> &supervisionCatalog();
// The row of one item.
const CatalogItem &catalogItem(DisplayId id);

// The value of an item as one word or text, as the command line prints it:
// the text of a Text item (followed by " (hidden)" when hidden), the shade name of a Lamp ("red", "white", ...),
// "hidden" or the shade of a Banner, "shown"/"hidden", "enabled"/"disabled",
// a Button's caption followed by " (hidden)" or " (disabled)" when so. Not
// meant for List items (their entries are the value).
QString itemValue(const DisplayState &display, const CatalogItem &item);

// The state before the first decode: lamps white, LEDs button-face, banners
// and lists hidden with their colours, the generator voltage switch on L-N
// values (button "L-L", header "L-N"), remote and L-L/L-N buttons disabled
// until a connection test succeeds.
void initialDisplay(DisplayState &display);

} // namespace rdx::monitor
