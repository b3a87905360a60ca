/*
 * Converts between text and numbers. leadingNumber reads a number at the start of a text, and
 * textToInt32 accepts only a plain decimal, rounding it half to even. plainNumber prints whole
 * values without a fraction, and formatPattern writes a value through a digit pattern. All parsing
 * uses the C locale, so the decimal separator is always a point.
 */
#include "config/numbers.h"

#include <QLocale>
#include <cmath>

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
    // Only ASCII digits count, because isDigit also accepts the digits of other scripts, which the
    // C locale cannot parse.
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
        *ok = conv;
    return conv ? v : 0.0;
}

QString plainNumber(double v)
{
    // Whole values below 1e15 print as integers, so 3.0 gives "3"; other values use up to 15
    // significant digits.
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', 15);
}

qint64 roundHalfEven(double v)
{
    // std::nearbyint rounds to even in the default rounding mode.
    return static_cast<qint64>(std::nearbyint(v));
}

// After trimming, accepts only an optional sign, ASCII digits and one point. " 2.5 " gives 2,
// while "1e3", "12a" and values outside qint32 fail.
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
    const int places = point < 0 ? 0 : pattern.size() - point - 1;
    const int minIntDigits = int(intPart.count(QLatin1Char('0')));

    // Round half away from zero at the requested number of places, working
    // on the shortest decimal form of v so that 14.935 stays 14.935.
    const double scale = std::pow(10.0, places);
    const QString shortest = QString::number(std::fabs(v), 'g', 15);
    const double exact = QLocale::c().toDouble(shortest);
    // The 1e-9 lets a product that binary error leaves a hair under a half still round up.
    double scaled = std::floor(exact * scale + 0.5 + 1e-9);
    // A value that rounds to zero loses its sign: -0.01 under "##0.0" gives "0.0".
    const bool negative = v < 0 && scaled != 0.0;

    QString digits = QString::number(static_cast<qint64>(scaled));
    // Pads so that at least one integer digit comes before the places: 5 at two places becomes
    // "005", split into "0" and "05".
    while (digits.size() < places + 1)
        digits.prepend(QLatin1Char('0'));
    QString ip = digits.left(digits.size() - places);
    const QString fp = digits.right(places);
    // Drop insignificant leading zeros, keep the digits the pattern forces.
    while (ip.size() > 1 && ip.startsWith(QLatin1Char('0')))
        ip.remove(0, 1);
    // With no '0' before the point, a zero integer part disappears: 0.5 under "#.00" gives ".50".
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

} // namespace rdx
