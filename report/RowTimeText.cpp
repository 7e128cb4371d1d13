/*
 * Builds a data row's date, clock and elapsed texts by writing digits straight into a string of
 * fixed length, and falls back to QDateTime::toString for invalid times and for years outside 1000
 * to 9999, where the fixed widths would not hold.
 */
#include "report/RowTimeText.h"

namespace {

// Writes value as exactly digits characters from the right, zero-padded, and moves out past them:
// 7 with 2 digits gives "07".
void PutDigits(QChar *&out, int value, int digits)
{
    for (int d = digits - 1; d >= 0; --d) {
        out[d] = QLatin1Char(char('0' + value % 10));
        value /= 10;
    }
    out += digits;
}

void PutClock(QChar *&out, const QTime &time)
{
    PutDigits(out, time.hour(), 2);
    *out++ = QLatin1Char(':');
    PutDigits(out, time.minute(), 2);
    *out++ = QLatin1Char(':');
    PutDigits(out, time.second(), 2);
}

// Four-digit years only; other dates keep Qt's own formatting.
bool PlainDate(const QDate &date)
{
    return date.isValid() && date.year() >= 1000 && date.year() <= 9999;
}

// yearFirst swaps which of day and year opens and closes the date, and their widths with them, so
// both orders fill exactly 10 characters.
void PutDate(QChar *&out, const QDate &date, bool yearFirst = false)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    PutDigits(out, yearFirst ? year : day, yearFirst ? 4 : 2);
    *out++ = QLatin1Char('/');
    PutDigits(out, month, 2);
    *out++ = QLatin1Char('/');
    PutDigits(out, yearFirst ? day : year, yearFirst ? 2 : 4);
}

} // namespace

// Only 0 to 999 days fit the three-digit fast path; outside it "%03lld" widens the field rather
// than dropping digits. 2000-01-02 03:04:05 gives "001 03:04:05", 12 characters.
QString ElapsedText(const QDateTime &elapsed)
{
    const qint64 days = QDate(2000, 1, 1).daysTo(elapsed.date());
    if (!elapsed.isValid() || days < 0 || days > 999)
        return QString::asprintf("%03lld ", days) + ClockText(elapsed);
    QString text(12, Qt::Uninitialized);
    QChar *out = text.data();
    PutDigits(out, int(days), 3);
    *out++ = QLatin1Char(' ');
    PutClock(out, elapsed.time());
    return text;
}

QString DateText(const QDateTime &time)
{
    const QDate date = time.date();
    if (!time.isValid() || !PlainDate(date))
        return time.toString("dd/MM/yyyy");
    QString text(10, Qt::Uninitialized);
    QChar *out = text.data();
    PutDate(out, date);
    return text;
}

QString ClockText(const QDateTime &time)
{
    if (!time.isValid())
        return time.toString("hh:mm:ss");
    QString text(8, Qt::Uninitialized);
    QChar *out = text.data();
    PutClock(out, time.time());
    return text;
}

QString DateClockText(const QDateTime &time, bool yearFirst)
{
    const QDate date = time.date();
    if (!time.isValid() || !PlainDate(date))
        return time.toString(yearFirst ? "yyyy/MM/dd hh:mm:ss" : "dd/MM/yyyy hh:mm:ss");
    QString text(19, Qt::Uninitialized);
    QChar *out = text.data();
    PutDate(out, date, yearFirst);
    *out++ = QLatin1Char(' ');
    PutClock(out, time.time());
    return text;
}
