#pragma once

#include <QLocale>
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

// The decimals of the alarm value boxes of the configuration tab, for every .vxl family.
constexpr int alarmBoxDecimals = 1;

// A value as a decimal spin box of the configuration tab shows it (QDoubleSpinBox::textFromValue):
// rounded to decimals places, in the box's locale, with its decimal mark and without group
// separators. The boxes keep the locale the program runs in.
QString BoxValueText(double value, int decimals, const QLocale &locale = QLocale());
