#pragma once
// The sender curve registers 384..447: row 1 of the four sender tables,
// 16 registers each, 8 resistances then 8 values.
#include "curves/sendercurvetable.h"

#include <QString>
#include <optional>

namespace rdx {

struct CurveCell {
    CurveId table;
    int point;       // 0..7
    bool resistance; // the resistance of the point, else its value
};

// The cell register reg carries; nullopt outside the curve registers.
std::optional<CurveCell> curveCell(int reg);
// The name a curve table goes by in listings and comparisons ("TempCurve"...).
QString curveTableName(CurveId table);

} // namespace rdx
