#pragma once

#include <QString>

// The texts of values a logger keeps in hundredths, as the report table and the PDFs show them.

// Hundredths as "+%3.2f" ("-" before a negative value); no unit, no conversion.
QString HundredthsText(qint16 hundredths);
// Hundredths of a degree Celsius as "+%3.2f", in Fahrenheit unless celsius; no unit.
QString TemperatureText(qint16 hundredths, bool celsius);
