/*
 * Formats the text pieces of a report: the date pattern by language, signed range texts in the
 * chosen unit, durations, and table rows whose cells are joined by a tab, bar, tab separator.
 * Durations arrive as date-times, and DurationSeconds turns them into seconds before the
 * DurationText helpers format them. Each row formatter starts with the same number, elapsed-time,
 * date and value cells, and then adds per-model colour or second-channel cells.
 */
#include "pdf/CPdf.h"

#include "app/AppState.h"
#include "app/LanguageSetting.h"
#include "loggers/Fahrenheit.h"
#include "report/DurationText.h"
#include "report/RecordImage.h"
#include "report/RowTimeText.h"

#include <QColor>
#include <QStringBuilder>

namespace {

// Seconds of a duration carried as a date-time whose year counts the days from 2000.
qint64 DurationSeconds(const QDateTime &duration)
{
    // For example, a year of 2001 with time 01:00:00 gives 86400 + 3600 = 90000 seconds.
    return qint64(duration.date().year() - 2000) * 86400 + QTime(0, 0).secsTo(duration.time());
}

} // namespace

CPdf::CPdf(const AppState *state)
    : state(*state), unit(state->settings.modeCelsius ? QStringLiteral("°C") : QStringLiteral("°F"))
{
}

bool CPdf::YearFirst() const
{
    return state.settings.language == kLanguageJapanese;
}

QString CPdf::ShortDatePattern() const
{
    return YearFirst() ? QStringLiteral("yy/MM/dd") : QStringLiteral("dd/MM/yy");
}

QString CPdf::RangeText(const QString &pattern, int low, int high, const QString &unit)
{
    // Only the high value gets a sign and the unit. For example, "%1 to %2" with −20 and 40 in °C
    // gives "-20 to +40°C", and a high of 0 prints "+0".
    return pattern.arg(low).arg(QString::asprintf(high < 0 ? "%d" : "+%d", high) + unit);
}

QString CPdf::TemperatureRangeText(const QString &pattern, int low, int high) const
{
    if (state.settings.modeCelsius)
        return RangeText(pattern, low, high, QStringLiteral("°C"));
    return RangeText(pattern, WholeFahrenheitOf(low), WholeFahrenheitOf(high),
                     QStringLiteral("°F"));
}

QString CPdf::DurationToString(const QDateTime &duration)
{
    return DurationText(DurationSeconds(duration));
}

QString CPdf::DurationToString(const QDateTime &duration, const QString &secondsForm)
{
    return DurationText(DurationSeconds(duration), secondsForm);
}

QString CPdf::DurationToStringPadded(const QDateTime &duration)
{
    const QString text = SplitDurationText(DurationSeconds(duration));
    // Durations under one day get four leading spaces; longer ones are returned unpadded.
    return DurationSeconds(duration) < 86400 ? "    " + text : text;
}

namespace {

const QString kBar = QStringLiteral("\t|\t");

// "%02X%02X%02X" of the row's first colour.
QString ColourText(const DataSample &row)
{
    static const char digits[] = "0123456789ABCDEF";
    const QColor colour = row.colours.value(0);
    // Uppercase hex digits. For example, red 255, green 128 and blue 0 give "FF8000".
    QString text(6, QLatin1Char('0'));
    const int components[] = {colour.red(), colour.green(), colour.blue()};
    for (int i = 0; i < 3; ++i) {
        text[2 * i] = QLatin1Char(digits[components[i] >> 4]);
        text[2 * i + 1] = QLatin1Char(digits[components[i] & 0xF]);
    }
    return text;
}

// Number ("%05d"), elapsed time, date and time and the first value of a row.
QString CommonCells(const DataSample &row, int index, bool yearFirst)
{
    // The row number is one-based and zero-padded. For example, index 41 gives "00042".
    return QString::number(index + 1).rightJustified(5, QLatin1Char('0')) % kBar %
           ElapsedText(row.elapsed) % kBar % DateClockText(row.time, yearFirst) % kBar %
           row.texts.value(0);
}

QString TemperatureHumidityRow(const LoggerRecord *record, const TableColumns *table, int index,
                               bool yearFirst)
{
    const DataSample &row = table->samples.at(index);
    QString text = CommonCells(row, index, yearFirst) + kBar + ColourText(row);
    // Humidity cells are added only when the record has humidity and samples2 holds a row at this
    // index.
    if (HasHumidity(*record) && index < table->samples2.size()) {
        const DataSample &humidity = table->samples2.at(index);
        text += kBar + humidity.texts.value(0) + kBar + ColourText(humidity);
    }
    return text;
}

} // namespace

QString CPdf::FormatTableRowTakLcd(const DataSample &row, int index)
{
    // This formatter always uses the day-first date order.
    return CommonCells(row, index, false) % kBar % ColourText(row);
}

QString CPdf::FormatTableRowTakLcdMu(const LoggerRecord *record, const TableColumns *table,
                                     int index, bool yearFirst)
{
    return TemperatureHumidityRow(record, table, index, yearFirst);
}

QString CPdf::FormatTableRowTakMu(const LoggerRecord *record, const TableColumns *table, int index)
{
    return TemperatureHumidityRow(record, table, index, false);
}

QString CPdf::FormatTableRowoTub(const DataSample &internal, const DataSample &external, int index)
{
    return CommonCells(internal, index, false) + kBar + external.texts.value(0);
}
