#include "common/numbers.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace rdx {

double leadingNumber(const QString &text, bool *ok)
{
    int i = 0;
    const int n = text.size();
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    const int start = i;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        if (ok)
            *ok = false;
        return 0.0;
    }
    int end = i;
    // An exponent counts only when at least one digit follows it.
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
            ++j;
        int expDigits = 0;
        while (j < n && text.at(j).isDigit() && text.at(j).unicode() < 128) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            end = j;
    }
    bool conv = false;
    const double v = QLocale::c().toDouble(QStringView(text).mid(start, end - start), &conv);
    if (ok)
        *ok = true;
    // The text was checked to be a number above, so a failed conversion is an
    // overflow (an infinity, which callers treat as out of range) or an
    // underflow (a value indistinguishable from 0).
    if (!conv && !std::isinf(v))
        return 0.0;
    return v;
}

QString plainNumber(double v)
{
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', 15);
}

qint64 roundHalfEven(double v)
{
    // Beyond the 64-bit range (and for infinities) the result saturates;
    // NaN gives 0. Converting such values directly would be undefined.
    if (std::isnan(v))
        return 0;
    constexpr double Limit = 9223372036854775808.0; // 2^63
    if (v >= Limit)
        return std::numeric_limits<qint64>::max();
    if (v < -Limit)
        return std::numeric_limits<qint64>::min();
    // std::nearbyint rounds to even in the default rounding mode.
    return static_cast<qint64>(std::nearbyint(v));
}

bool textToInt32(const QString &text, qint32 &value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    int i = 0;
    if (t.at(0) == QLatin1Char('+') || t.at(0) == QLatin1Char('-'))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isDigit() && c.unicode() < 128)
            ++digits;
        else if (c == QLatin1Char('.') && !point)
            point = true;
        else
            return false;
    }
    if (digits == 0)
        return false;
    bool ok = false;
    const double d = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return false;
    const qint64 r = roundHalfEven(d);
    if (r < INT32_MIN || r > INT32_MAX)
        return false;
    value = static_cast<qint32>(r);
    return true;
}

QString formatPattern(double v, const QString &pattern)
{
    const int point = pattern.indexOf(QLatin1Char('.'));
    const QString intPart = point < 0 ? pattern : pattern.left(point);
    const int places = point < 0 ? 0 : int(pattern.size() - point - 1);
    const int minIntDigits = int(intPart.count(QLatin1Char('0')));

    if (!std::isfinite(v))
        return QString::number(v);

    // Work on the decimal digits of v (15 significant, as the number would
    // be written) rather than on its binary value, so that 14.935 rounds as
    // 14.935 and not as 14.934999..., and so that no integer type bounds the
    // magnitude. "d.ddddddddddddddde+XX": 15 digits, exponent.
    const QString sci = QString::number(std::fabs(v), 'e', 14);
    const int e = sci.indexOf(QLatin1Char('e'));
    QString mantissa = sci.left(e);
    mantissa.remove(QLatin1Char('.'));
    const int exponent = sci.mid(e + 1).toInt();

    // Split into integer and fraction digits.
    QString ip, fp;
    if (exponent >= 0) {
        const int intDigits = exponent + 1;
        if (intDigits >= mantissa.size()) {
            ip = mantissa + QString(intDigits - mantissa.size(), QLatin1Char('0'));
        } else {
            ip = mantissa.left(intDigits);
            fp = mantissa.mid(intDigits);
        }
    } else {
        ip = QStringLiteral("0");
        fp = QString(-exponent - 1, QLatin1Char('0')) + mantissa;
    }

    // Round half away from zero at the requested number of places.
    const bool roundUp = fp.size() > places && fp.at(places) >= QLatin1Char('5');
    fp = fp.left(places);
    fp += QString(places - fp.size(), QLatin1Char('0'));
    if (roundUp) {
        QString all = ip + fp;
        int i = int(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all.at(i) == QLatin1Char('9')) {
                all[i] = QLatin1Char('0');
            } else {
                all[i] = QChar(all.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0)
            all.prepend(QLatin1Char('1'));
        ip = all.left(all.size() - places);
        fp = all.right(places);
    }

    bool nonZero = false;
    for (const QChar c : ip + fp)
        nonZero = nonZero || c != QLatin1Char('0');
    const bool negative = v < 0 && nonZero;

    // Drop insignificant leading zeros, keep the digits the pattern forces.
    while (ip.size() > 1 && ip.startsWith(QLatin1Char('0')))
        ip.remove(0, 1);
    if (ip == QLatin1String("0") && minIntDigits == 0)
        ip.clear();
    while (ip.size() < minIntDigits)
        ip.prepend(QLatin1Char('0'));
    QString result = ip;
    if (places > 0)
        result += QLatin1Char('.') + fp;
    if (negative)
        result.prepend(QLatin1Char('-'));
    return result;
}

bool parseDecimal(const QString &text, qint64 &value)
{
    const QString t = text.trimmed();
    const int digitsFrom = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (t.size() <= digitsFrom || t.size() - digitsFrom > 12)
        return false;
    for (int i = digitsFrom; i < t.size(); ++i)
        if (t.at(i) < QLatin1Char('0') || t.at(i) > QLatin1Char('9'))
            return false;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok, 10);
    if (ok)
        value = v;
    return ok;
}

} // namespace rdx
