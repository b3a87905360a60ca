#pragma once
// Where the editor shows each register-carried parameter: its page (the
// innermost tab), its frame, and for lines that carry several parameters the
// line and column that name it; for text boxes the unit written beside them.
// The comparison of configurations names a parameter by these, so that a
// technician finds it on the page where he would change it. The places are
// read from the editor's page layout (config/pagelayout.h), so the captions
// are the ones the editor shows, written once.
//
// Texts are English source texts translated in the context "ParamPlace".
#include "config/paramids.h"
#include "curves/sendercurvetable.h"

#include <QString>

namespace rdx {

struct ParamPlace {
    Param param;
    const char *tab;              // innermost tab caption
    const char *frame;            // frame caption, null for an untitled frame
    const char *row = nullptr;    // own line caption ("Input %1"), null: the parameter's caption
    int rowArg = -1;              // fills "%1" of row when >= 0
    const char *column = nullptr; // column heading of a line of several parameters
    const char *unit = nullptr;   // unit beside a text box
};

// The place of a register-carried parameter; null for anything else.
const ParamPlace *findPlace(Param p);
// A sender curve table's caption (its frame) and the page that shows the tables.
QString curveTableCaption(CurveId table);
QString curveTableTab();

// Translated parts of a place.
QString placeTab(const ParamPlace &p);
QString placeFrame(const ParamPlace &p); // empty for an untitled frame
QString placeUnit(const ParamPlace &p);  // empty when none
// The caption of the parameter as its line shows it: the line's own caption
// with the column heading ("Input 2 Delay"), else the parameter's caption.
QString placeCaption(const ParamPlace &p);
// The group a list of parameters names it under: the frame, or the page where
// the frame has no caption or repeats the parameter's caption.
QString placeGroup(const ParamPlace &p);

// Caption of a sender curve point: point 0..7, resistance or value.
QString curvePointCaption(int point, bool resistance);

} // namespace rdx
