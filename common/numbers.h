#pragma once
// Number rules shared by the configuration, the editor and the curves:
// how text becomes a number, how a number becomes an integer, and how a
// number is shown through a display pattern.
#include <QString>
#include <QtGlobal>

namespace rdx {

// Leading-number parse: leading blanks are skipped, the number (optional
// sign, digits, decimal point, exponent) ends at the first character that
// cannot continue it, and a text without a leading number reads as 0.
// " 064" -> 64, "12abc" -> 12, "3/4" -> 3, "abc" -> 0, "1.5e2x" -> 150.
// A number too large for a double reads as an infinity ("1e999").
// When ok is given it tells whether a number was found at all.
double leadingNumber(const QString &text, bool *ok = nullptr);

// The plain text of a number: "12.5", "4.5", "7", "-3". Whole numbers have no
// decimal point.
QString plainNumber(double v);

// Round to the nearest integer, an exact half going to the even neighbour;
// saturates outside the 64-bit range, NaN gives 0.
qint64 roundHalfEven(double v);

// Strict conversion of a text box's text to a 32-bit integer, as the
// encoders read a text box: optional blanks around an optional sign, digits
// and an optional fraction (rounded half to even). Anything else fails.
bool textToInt32(const QString &text, qint32 &value);

// Strict decimal integer of the command lines (rdx450-cli, rdx450-sim and its
// standard input): blanks around it are skipped, then an optional minus sign
// and 1 to 12 digits, nothing else. Leading zeros mean nothing ("0300" is
// 300, as configuration files store values); "0x12C", "+5", "1e3" and "" are
// refused.
bool parseDecimal(const QString &text, qint64 &value);

// A number through a display pattern of '#' and '0' with an optional
// decimal point ("##0", "##0.0", "###0.00", "##########0"): every '0' is a
// digit that is always printed, every '#' one printed only when significant,
// and the value is rounded (half away from zero) to the places after the
// point. formatPattern(47.5, "##0.0") == "47.5", formatPattern(0.5, "#0.0")
// == "0.5", formatPattern(7, "##0") == "7".
QString formatPattern(double v, const QString &pattern);

} // namespace rdx
