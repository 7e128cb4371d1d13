#pragma once

#include <QDate>
#include <QString>

struct SettingsRecord;

// Production serial numbers: two-character family prefix, the year since 2010 as one base-36
// digit, the month as one hexadecimal digit and a four-digit counter.
namespace ProductionSerial {

constexpr int kLastCounter = 9999;

// The family prefix of a normalised device name; empty for a family without one.
QString Prefix(const QString &deviceName);
// The stored setting that holds the family's next serial; nullptr for other prefixes.
QString *StoredSerial(SettingsRecord *settings, const QString &prefix);
// Year and month characters of a date; empty outside 2010..2045.
QString YearMonth(const QDate &date);
// The counter after the first four characters; -1 when it is not a number.
int Counter(const QString &serial);

} // namespace ProductionSerial
