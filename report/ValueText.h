#pragma once

#include <QString>

// The texts of values, as the graph, the tables, the exports and the PDFs show them: one rule
// for every figure with two decimals.

// A value with two decimals, right-aligned in width characters ("%*.2f"); a value that rounds to
// zero reads "0.00", never "-0.00", and one that is not a number "nan".
QString DecimalText(double value, int width = 0);
// Hundredths as "+%3.2f" ("-" before a value that stays negative once rounded); no unit, no
// conversion.
QString HundredthsText(qint16 hundredths);
// Hundredths of a degree Celsius as "+%3.2f", in Fahrenheit unless celsius; no unit.
QString TemperatureText(qint16 hundredths, bool celsius);
