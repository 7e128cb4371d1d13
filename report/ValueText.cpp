#include "report/ValueText.h"

#include "loggers/Fahrenheit.h"

namespace {

QString SignedText(double value)
{
    return QString::asprintf("+%3.2f", value).replace("+-", "-");
}

} // namespace

QString HundredthsText(qint16 hundredths)
{
    return SignedText(hundredths / 100.0);
}

QString TemperatureText(qint16 hundredths, bool celsius)
{
    const double value = hundredths / 100.0;
    return SignedText(celsius ? value : FahrenheitOf(value));
}
