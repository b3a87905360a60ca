#pragma once
// The layout of the "Edit Config" pages as data: which tab holds which frames,
// and which controls each frame shows, line by line and in order. The editor
// page builds its widgets from this table alone; what a control is (scroll
// bar, list, check box, ...) comes from the parameter table, so a line names
// controls, not widget types.
//
// Every page, frame and line caption, column heading and unit is written here
// once, translated in the context "ParamPlace": the comparison of
// configurations names a parameter by the same captions (config/paramplaces.h).
#include "config/editpages.h"
#include "config/paramids.h"

#include <QList>
#include <QString>

namespace rdx::layout {

// What one cell of a line shows.
enum class CellKind {
    Param,       // a configuration control; its widget follows its parameter kind
    CurveButton, // a button that opens a sender curve editor
    Note,        // a word-wrapped text label
    SetButton,   // a "Set" button that sends the value of its line (index: which);
                 // index -1: an invisible one that only keeps its column as wide
};

struct Cell {
    CellKind kind = CellKind::Param;
    QString name;                      // objectName: the control's, the button's or the note's
    const char *text = nullptr;        // own caption of a check box or option, the unit
                                       // beside a text box, or the text of a note
                                       // (context "ParamPlace"); null = the parameter's own
    const char *textComment = nullptr; // disambiguation of text
    int index = -1;                    // SetButton: the index of its request
    Param param = Param(0);            // Param: the configuration control
    // Param after the first cell of a line captioned by its first parameter:
    // the caption a list of parameters names it by (null: its own caption).
    const char *placeCaption = nullptr;
};

struct Line {
    // Caption in the first column (context "ParamPlace"); null with captionFromParam
    // set takes the caption of the first cell's parameter, otherwise no caption.
    const char *caption = nullptr;
    const char *captionComment = nullptr;
    int captionArg = -1; // fills "%1" in the caption when >= 0
    bool captionFromParam = false;
    QString captionLabel; // objectName of the caption label (may be empty)
    QList<Cell> cells;
};

struct Frame {
    QString objectName;
    const char *caption = nullptr; // null: an untitled frame
    const char *captionComment = nullptr;
    QList<const char *> headers; // optional column headings (after the caption column)
    QList<Line> lines;
};

struct Page {
    EditPage kind = EditPage::Module; // what the page is (pages of SSTab2 only)
    const char *caption = nullptr;    // tab caption (context "ParamPlace")
    QString innerTabs;                // objectName of an inner tab control, empty if none
    QList<Page> subPages;             // pages of the inner tab control
    QList<Frame> frames;              // frames of a page without inner tabs
    bool scroll = false;              // tall page: shown in a scroll area
    int columns = 1;                  // frames side by side (filled row by row)
};

// The eight pages of SSTab2, in tab order.
const QList<Page> &editorPages();

} // namespace rdx::layout
