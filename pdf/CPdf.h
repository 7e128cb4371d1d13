#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class CMainApp;

// Writes the PDF reports; its formatters also serve the report table.
class CPdf : public QObject
{
    Q_OBJECT

public:
    explicit CPdf(CMainApp *parent);

    // Hundredths of a degree Celsius as "+%3.2f", in Fahrenheit while the
    // parent's Celsius setting is off; no unit.
    QString TemperatureToString(qint16 hundredths) const;
    // Hundredths as "+%3.2f"; no unit, no conversion.
    static QString ValueToString(qint16 hundredths);
    // A duration carried as a date-time whose year counts the days from 2000:
    // "hh:mm:ss", "s sec" below one minute, or "dd'd' hh:mm:ss" from one day on.
    static QString DurationToString(const QDateTime &duration);
    // The same with four blanks in place of the day count below one day.
    static QString DurationToStringPadded(const QDateTime &duration);

private:
    CMainApp *parent;
    QString unit;
};
