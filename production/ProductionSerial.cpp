/*
 * Maps device families to two-character serial prefixes, finds the settings field that holds each
 * prefix's latest serial, and splits a serial into its year-month characters and its counter.
 */
#include "production/ProductionSerial.h"

#include "app/SettingsRecord.h"

namespace {

constexpr int kFirstYear = 2010;
constexpr int kYearBase = 36;
constexpr int kPrefixLength = 2;

} // namespace

namespace ProductionSerial {

QString Prefix(const QString &deviceName)
{
    // Looked up by exact, case-sensitive name, so "tak" finds no entry and gets an empty prefix.
    static const QList<QPair<QString, QString>> prefixes = {
        {"Tak", "1S"},      {"TakMu", "1M"}, {"TakLcdSu", "LS"},
        {"TakLcdMu", "LM"}, {"Tor", "2L"},   {"uJar", "UJ"},
    };
    for (const auto &entry : prefixes)
        if (entry.first == deviceName)
            return entry.second;
    return QString();
}

QString *StoredSerial(SettingsRecord *settings, const QString &prefix)
{
    if (prefix == "1S")
        return &settings->latestProdSerial1S;
    if (prefix == "1M")
        return &settings->latestProdSerial1M;
    if (prefix == "LS")
        return &settings->latestProdSerialLS;
    if (prefix == "LM")
        return &settings->latestProdSerialLM;
    if (prefix == "2L")
        return &settings->latestProdSerial2L;
    if (prefix == "UJ")
        return &settings->latestProdSerialUJ;
    return nullptr;
}

QString YearMonth(const QDate &date)
{
    const int year = date.year() - kFirstYear;
    if (year < 0 || year >= kYearBase)
        return QString();
    // Year as one base-36 digit and month as one hex digit, both upper-cased; for example,
    // November 2024 gives year 14 → "E" and month 11 → "B", so "EB".
    return QString::number(year, kYearBase).toUpper() + QString::number(date.month(), 16).toUpper();
}

int Counter(const QString &serial)
{
    bool ok = false;
    // Skips the prefix and the two date characters; for "1MEB0042", mid(4) is "0042", giving 42,
    // while "" or "1MEB" fails toInt and yields -1.
    const int counter = serial.mid(kPrefixLength + 2).toInt(&ok, 10);
    return ok && counter >= 0 ? counter : -1;
}

} // namespace ProductionSerial
