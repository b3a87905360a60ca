#pragma once
// Curve data of the resistive senders. Each sender (engine temperature, oil
// pressure, fuel level, auxiliary sensor 1) has one table with one 8-point
// curve per entry of its sender-type list: row 0 "Not used", row 1 the custom
// curve ("User defined resistive type", the only row that travels to the
// module in registers 384..447), the other rows the built-in curves of the
// sender makes. Cells hold number text, read with the leading-number parse.
#include <QString>
#include <QVector>
#include <QtGlobal>

namespace rdx {

class SenderCurveTable {
public:
    static constexpr int Points = 8;

    explicit SenderCurveTable(int rows = 10);

    int rows() const { return m_rows; }

    // Cells by point (0..7) and type (row, the sender-type list index).
    QString ohms(int point, int type) const;
    QString value(int point, int type) const;
    void setOhms(int point, int type, const QString &text);
    void setValue(int point, int type, const QString &text);

    // Cells read with the leading-number parse.
    double ohmsNumber(int point, int type) const;
    double valueNumber(int point, int type) const;

private:
    int index(int point, int type) const;
    int m_rows;
    QVector<QString> m_ohms;
    QVector<QString> m_value;
};

enum class CurveId { Temp = 0, Oil = 1, Fuel = 2, Aux = 3 };
// The sender-type lists whose index is the row a curve editor shows: one per
// sender, and the auxiliary sensor's sender list.
enum class SenderList { Temperature, OilPressure, FuelLevel, AuxSender };

// The four tables of the main window.
struct SenderCurves {
    SenderCurveTable TempCurve{10};
    SenderCurveTable OilCurve{10};
    SenderCurveTable FuelCurve{6};
    SenderCurveTable AuxCurve{10};

    SenderCurveTable &operator[](CurveId id);
    const SenderCurveTable &operator[](CurveId id) const;
};

// Rebuilds the standard tables from the built-in constants: every row of
// TempCurve, OilCurve and FuelCurve (row 1 included, which discards any custom
// curve), and AuxCurve by the auxiliary sensor kind (0 Not Used: all "0";
// 1 temperature; 2 oil pressure; 3 fuel level, rows 0..5 only).
void StandCurve_Value(SenderCurves &curves, int auxKind);

// Register conversions of the custom curve (row 1).
// Resistance cell -> register: number x 10, rounded half to even.
qint64 ohmsToRegister(const QString &cell);
// Value cell -> register: number rounded half to even.
qint64 valueToRegister(const QString &cell);
// Register -> resistance cell: register / 10, remainder dropped.
QString registerToOhms(quint16 reg);
// Register -> value cell: the register as a whole number.
QString registerToValue(quint16 reg);

} // namespace rdx
