#include "curves/sendercurvetable.h"

#include "common/numbers.h"
#include "curves/standardcurves.h"

#include <QLocale>
#include <cmath>

namespace rdx {

SenderCurveTable::SenderCurveTable(int rows) : m_rows(qMax(0, rows)), m_ohms(m_rows * Points), m_value(m_rows * Points)
{
}

int SenderCurveTable::index(int point, int type) const
{
    if (point < 0 || point >= Points || type < 0 || type >= m_rows)
        return -1;
    return type * Points + point;
}

// Cells outside the table read as empty text (a number of 0) and writes to
// them are dropped: the type lists can stand at -1 (no selection) and the
// auxiliary table is read with the row count of whatever kind is selected.
QString SenderCurveTable::ohms(int point, int type) const
{
    const int i = index(point, type);
    return i < 0 ? QString() : m_ohms.at(i);
}

QString SenderCurveTable::value(int point, int type) const
{
    const int i = index(point, type);
    return i < 0 ? QString() : m_value.at(i);
}

void SenderCurveTable::setOhms(int point, int type, const QString &text)
{
    const int i = index(point, type);
    if (i >= 0)
        m_ohms[i] = text;
}

void SenderCurveTable::setValue(int point, int type, const QString &text)
{
    const int i = index(point, type);
    if (i >= 0)
        m_value[i] = text;
}

double SenderCurveTable::ohmsNumber(int point, int type) const { return leadingNumber(ohms(point, type)); }

double SenderCurveTable::valueNumber(int point, int type) const { return leadingNumber(value(point, type)); }

SenderCurveTable &SenderCurves::operator[](CurveId id)
{
    switch (id) {
    case CurveId::Temp:
        return TempCurve;
    case CurveId::Oil:
        return OilCurve;
    case CurveId::Fuel:
        return FuelCurve;
    case CurveId::Aux:
        return AuxCurve;
    }
    return TempCurve;
}

const SenderCurveTable &SenderCurves::operator[](CurveId id) const { return const_cast<SenderCurves &>(*this)[id]; }

void StandCurve_Value(SenderCurves &curves, int auxKind)
{
    loadStandardRows(curves.OilCurve, StandardSet::Oil, 10);
    loadStandardRows(curves.TempCurve, StandardSet::Temp, 10);
    loadStandardRows(curves.FuelCurve, StandardSet::Fuel, 6);

    // The auxiliary rows come from the constants, never from the other
    // tables, whose row 1 may hold a custom curve.
    SenderCurveTable &aux = curves.AuxCurve;
    switch (auxKind) {
    case 1:
        loadStandardRows(aux, StandardSet::Temp, 10);
        break;
    case 2:
        loadStandardRows(aux, StandardSet::Oil, 10);
        break;
    case 3:
        // A fuel-level sender list has six entries; rows 6..9 keep their
        // contents.
        loadStandardRows(aux, StandardSet::Fuel, 6);
        break;
    default:
        // Not used (and any kind the list does not know): all zeros.
        for (int row = 0; row < aux.rows(); ++row)
            for (int p = 0; p < SenderCurveTable::Points; ++p) {
                aux.setOhms(p, row, QStringLiteral("0"));
                aux.setValue(p, row, QStringLiteral("0"));
            }
        break;
    }
}

namespace {

// v x 10 computed on the decimal digits of v rather than in binary, so that a
// typed 2.45 gives exactly 24.5 (and rounds to 24) instead of
// 24.500000000000004.
double timesTen(double v)
{
    if (!std::isfinite(v))
        return v;
    const QString digits = QString::number(v, 'g', 15);
    if (digits.contains(QLatin1Char('e')))
        return v * 10.0;
    bool ok = false;
    const double shifted = QLocale::c().toDouble(digits + QLatin1String("e1"), &ok);
    return ok ? shifted : v * 10.0;
}

} // namespace

qint64 ohmsToRegister(const QString &cell) { return roundHalfEven(timesTen(leadingNumber(cell))); }

qint64 valueToRegister(const QString &cell) { return roundHalfEven(leadingNumber(cell)); }

QString registerToOhms(quint16 reg) { return QString::number(reg / 10); }

QString registerToValue(quint16 reg) { return QString::number(reg); }

} // namespace rdx
