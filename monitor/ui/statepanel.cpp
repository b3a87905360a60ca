/*
 * Builds the state page: a module-information strip on top, digital-input contacts and
 * relay-output LEDs below it, and a column of condition lists on the right. Widgets that show
 * values are tagged with display ids, through markDisplayItem or by the widget classes given an
 * id; nothing here fills them in. The lists and their captions start hidden. input() finds a
 * contact again by the object name of its open-state widget and takes that widget's parent as the
 * SwitchSymbol.
 */
#include "monitor/ui/statepanel.h"

#include "monitor/ui/bannerlabel.h"
#include "monitor/ui/displaybinder.h"
#include "monitor/ui/lamp.h"
#include "monitor/ui/readout.h"
#include "monitor/ui/switchsymbol.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace rdx {

namespace {

using namespace displayitems;

// Every section frame shares this bold title style.
QGroupBox *group(const QString &title)
{
    auto *box = new QGroupBox(title);
    box->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    return box;
}

// A label tagged with a display id; its text defaults to empty.
QLabel *named(DisplayId id, const QString &text = QString())
{
    auto *l = new QLabel(text);
    markDisplayItem(l, id);
    return l;
}

// A list of active conditions under its caption; both start hidden.
struct ListSpec {
    DisplayId list;
    DisplayId label;
    const char *caption;          // context rdx::StatePanel
    Shade background, foreground; // a banner caption; Default: plain text
};

// The order here is the top-to-bottom order of the right column. Only a Default background gets a
// plain bold caption; the others become banners, and WARNING keeps the default text shade on
// yellow.
const ListSpec kLists[] = {
    {GENS_State_List, GENS_State_Label, QT_TRANSLATE_NOOP("rdx::StatePanel", "GENS STATE"), Shade::Default,
        Shade::Default},
    {SHUTDOWN_List, SHUTDOWN_Label_0, QT_TRANSLATE_NOOP("rdx::StatePanel", "SHUTDOWN"), Shade::Red, Shade::White},
    {WARN_List, WARN_Label_0, QT_TRANSLATE_NOOP("rdx::StatePanel", "WARNING"), Shade::Yellow, Shade::Default},
    {MAINS_State_List, MAINS_State_Label, QT_TRANSLATE_NOOP("rdx::StatePanel", "MAINS STATE"), Shade::Default,
        Shade::Default},
};

} // namespace

StatePanel::StatePanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatePanel"));
    auto *lay = new QGridLayout(this);
    lay->setContentsMargins(6, 6, 6, 6);
    lay->setSpacing(8);
    // Row 0 holds the module strip over columns 0 and 1, row 1 the inputs and outputs, and column
    // 2 spans rows 0 to 2 for the lists. Empty row 2 takes the extra height, and the width splits
    // 2:2:3.
    lay->addWidget(buildModule(), 0, 0, 1, 2);
    lay->addWidget(buildInputs(), 1, 0);
    lay->addWidget(buildOutputs(), 1, 1);
    lay->addWidget(buildLists(), 0, 2, 3, 1);
    lay->setRowStretch(2, 1);
    lay->setColumnStretch(0, 2);
    lay->setColumnStretch(1, 2);
    lay->setColumnStretch(2, 3);
}

SwitchSymbol *StatePanel::input(int k) const
{
    // 6 is tested first, so it names the emergency stop whatever kInputContacts holds; negative or
    // out-of-range indexes give nullopt and so a null result.
    const std::optional<Contact> contact = k == 6  ? std::optional(kEmergencyStopContact)
        : k >= 0 && k < int(kInputContacts.size()) ? std::optional(kInputContacts[std::size_t(k)])
                                                   : std::nullopt;
    // The search runs through all descendants by name; the result is null when no widget has that
    // name or its parent is not a SwitchSymbol.
    auto *blade = contact ? findChild<QWidget *>(displayObjectName(contact->open)) : nullptr;
    return blade ? qobject_cast<SwitchSymbol *>(blade->parentWidget()) : nullptr;
}

QWidget *StatePanel::buildModule()
{
    auto *box = group(tr("Module information"));
    auto *lay = new QHBoxLayout(box);
    lay->setSpacing(12);
    auto *type = named(ModInf_Type_Label);
    auto *version = named(ModInf_Ver_Label);
    for (QLabel *l : {type, version}) {
        // The minimum width fits "Version 00.0" in the enlarged font, so the strip keeps its width
        // when the text changes.
        l->setFont(figureFont(font(), 1.5));
        l->setMinimumWidth(QFontMetrics(l->font()).horizontalAdvance(QStringLiteral("Version 00.0")));
    }
    lay->addWidget(new QLabel(tr("Module type")));
    lay->addWidget(type);
    lay->addSpacing(24);
    lay->addWidget(new QLabel(tr("Software version")));
    lay->addWidget(version);
    lay->addStretch(1);
    return box;
}

QWidget *StatePanel::buildInputs()
{
    auto *box = group(tr("Digital Inputs"));
    auto *grid = new QGridLayout(box);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    QFont captionFont = font();
    captionFont.setPointSizeF(captionFont.pointSizeF() * 1.15);
    // n runs 1 to 5 onto rows 0 to 4; the emergency stop follows in row 5.
    for (int n = 1; n <= 5; ++n) {
        // false here against true for the normally closed emergency stop: these contacts are drawn
        // open.
        grid->addWidget(new SwitchSymbol(kInputContacts[std::size_t(n - 1)], false), n - 1, 0);
        auto *caption = named(kInputCaptions[std::size_t(n - 1)]);
        caption->setFont(captionFont);
        grid->addWidget(caption, n - 1, 1);
    }
    // A normally closed contact: drawn closed until the input opens.
    grid->addWidget(new SwitchSymbol(kEmergencyStopContact, true), 5, 0);
    auto *emergency = new QLabel(tr("Emerg.Stop input"));
    emergency->setFont(captionFont);
    grid->addWidget(emergency, 5, 1);
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget *StatePanel::buildOutputs()
{
    auto *box = group(tr("Relay outputs"));
    auto *grid = new QGridLayout(box);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    QFont captionFont = font();
    captionFont.setPointSizeF(captionFont.pointSizeF() * 1.15);
    // Captures grid and captionFont by reference; it is called only within this function.
    auto addRow = [&](int row, DisplayId led, QLabel *caption) {
        caption->setFont(captionFont);
        grid->addWidget(new Led(led), row, 0);
        grid->addWidget(caption, row, 1);
    };
    addRow(0, start_out_LED, new QLabel(tr("Start relay active")));
    addRow(1, fuel_out_LED, new QLabel(tr("Fuel relay active")));
    // The four outputs from kOutputLeds take rows 2 to 5 after the start and fuel relays; the
    // stretch on row 6 keeps the rows packed at the top.
    for (int n = 1; n <= 4; ++n)
        addRow(1 + n, kOutputLeds[std::size_t(n - 1)], named(kOutputCaptions[std::size_t(n - 1)]));
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);
    return box;
}

QWidget *StatePanel::buildLists()
{
    auto *column = new QWidget;
    auto *lay = new QVBoxLayout(column);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    QFont head = font();
    head.setBold(true);
    head.setPointSizeF(head.pointSizeF() * 1.2);
    QFont entries = font();
    entries.setPointSizeF(entries.pointSizeF() * 1.15);
    for (const ListSpec &s : kLists) {
        QLabel *caption = nullptr;
        if (s.background == Shade::Default) {
            // tr uses the same context as QT_TRANSLATE_NOOP in kLists, so the marked captions are
            // found at build time.
            caption = named(s.label, tr(s.caption));
            caption->setFont(head);
        } else {
            caption = new BannerLabel(s.label, tr(s.caption), s.background, s.foreground);
        }
        auto *list = new QListWidget;
        markDisplayItem(list, s.list);
        list->setFont(entries);
        list->setFocusPolicy(Qt::NoFocus);
        list->setSelectionMode(QAbstractItemView::NoSelection);
        // Room for four lines of entries plus 8 pixels.
        list->setMinimumHeight(QFontMetrics(entries).height() * 4 + 8);
        // Hidden widgets take no room in the layout; visible lists share the spare height through
        // their stretch of 1.
        caption->hide();
        list->hide();
        lay->addWidget(caption, 0, Qt::AlignLeft);
        lay->addWidget(list, 1);
    }
    // A zero-factor stretch only gets height when nothing above has a stretch, as when every list
    // is hidden.
    lay->addStretch(0);
    return column;
}

} // namespace rdx
