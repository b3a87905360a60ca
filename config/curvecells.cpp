/*
 * Splits a curve register into its table, its point and its resistance-or-value half, and names
 * each curve table; registers outside the curve range give nullopt.
 */
#include "config/curvecells.h"

#include "config/registers.h"

namespace rdx {

std::optional<CurveCell> curveCell(int reg)
{
    if (reg < ConfigCurveFirstRegister || reg > ConfigLastRegister)
        return std::nullopt;
    const int block = (reg - ConfigCurveFirstRegister) / 16;
    const int inBlock = (reg - ConfigCurveFirstRegister) % 16;
    // Offset 21 gives block 1 and inBlock 5, which is point 5 of CurveId(1), a resistance.
    return CurveCell{CurveId(block), inBlock % 8, inBlock < 8};
}

QString curveTableName(CurveId table)
{
    switch (table) {
    case CurveId::Temp:
        return QStringLiteral("TempCurve");
    case CurveId::Oil:
        return QStringLiteral("OilCurve");
    case CurveId::Fuel:
        return QStringLiteral("FuelCurve");
    case CurveId::Aux:
        return QStringLiteral("AuxCurve");
    }
    return QString();
}

} // namespace rdx
