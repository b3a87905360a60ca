#pragma once
// Every display item the supervision decoders and the poll cycle write, in
// one fixed order (status strip, mimic display, state display, engine run),
// with the kind of value it carries, and the state the items start in before
// the first decode. The command line prints in this order; the pages may use
// it to check that they bind every item.
#include "monitor/displaystate.h"

#include <QList>
#include <QString>

namespace rdx::monitor {

enum class ItemKind {
    Text,    // a label: its text
    Lamp,    // a lamp or LED: its background shade
    List,    // a list box: its entries
    Banner,  // an alarm banner: hidden, or its background shade
    Shown,   // a drawing, frame or label that is shown or hidden
    Enabled, // a button or group that is enabled or disabled
    Button   // a button with a decoded caption that may be hidden or disabled
};

struct CatalogItem {
    QString name;
    ItemKind kind;
};

const QList<CatalogItem> &displayCatalog();

// The value of an item as one word or text, as the command line prints it:
// the text of a Text item, the shade name of a Lamp ("red", "white", ...),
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
