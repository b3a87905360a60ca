#pragma once
// What a curve editor works on: the four sender curve tables and the sender
// type list of each. The configuration model provides it; the editors know
// nothing else of the configuration.
#include "curves/sendercurvetable.h"

namespace rdx {

class CurveHost {
public:
    virtual ~CurveHost() = default;

    virtual SenderCurves &curves() = 0;
    // Index of a sender type list (the table row it selects).
    virtual int senderType(SenderList list) const = 0;
    // OK of an editor, in this order: the list selects the custom curve
    // (row 1), the editor writes row 1, and the edited tables are announced
    // to whoever shows or stores them.
    virtual void selectCustomCurve(SenderList list) = 0;
    virtual void announceCurvesEdited() = 0;

protected:
    CurveHost() = default;
    CurveHost(const CurveHost &) = default;
    CurveHost &operator=(const CurveHost &) = default;
};

} // namespace rdx
