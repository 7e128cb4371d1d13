/*
 * Writes doubles and hundredths as fixed two-decimal text. DecimalText writes the digits itself
 * with std::to_chars, and the signed helpers build on it, adding "+" unless the text already
 * starts with "-". BoxValueText formats through a copy of the given locale instead.
 */
#include "report/ValueText.h"

#include "loggers/Fahrenheit.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

QString SignedText(double value)
{
    const QString text = DecimalText(value);
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char('+') + text;
}

} // namespace

QString DecimalText(double value, int width)
{
    // The longest double written in full with two decimals fits.
    char digits[400];
    const char *begin = digits;
    const char *end = digits;
    if (std::isnan(value)) {
        end = std::copy_n("nan", 3, digits);
    } else {
        end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2).ptr;
        // Starting past the first character skips a leading '-': -0.004 becomes "-0.00", all zeros
        // after the sign, so begin moves past the '-' and the text reads "0.00".
        const bool zero = std::all_of(begin + 1, end, [](char c) { return c == '0' || c == '.'; });
        if (digits[0] == '-' && zero)
            ++begin;
    }
    const int length = int(end - begin);
    // A width narrower than the text adds no padding and cuts nothing: 3.5 with width 6 gives "
    // 3.50".
    const int padding = std::max(0, width - length);
    QString text(padding + length, QLatin1Char(' '));
    QChar *out = text.data() + padding;
    for (const char *c = begin; c != end; ++c)
        *out++ = QLatin1Char(*c);
    return text;
}

QString HundredthsText(qint16 hundredths)
{
    return SignedText(hundredths / 100.0);
}

QString TemperatureText(qint16 hundredths, bool celsius)
{
    const double value = hundredths / 100.0;
    return SignedText(celsius ? value : FahrenheitOf(value));
}

QString BoxValueText(double value, int decimals, const QLocale &locale)
{
    // The options are set on a copy, so the caller's locale keeps its own.
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', decimals);
}
