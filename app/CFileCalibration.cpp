/*
 * Reads and writes calibration files. ReadCalibration loads at most kMaxFileSize bytes through
 * WholeFile and turns them into text. ReadCalibrationText then parses that text with
 * CalibrationText into a copy of the record, and it stores the copy only when every value parsed.
 * SaveCalibration puts the record's fields into a QVariantMap, serialises it with
 * SettingsStore::TextOf and writes it under CalHomePath, using a name built from
 * CalibrationFileStem. Each table is stored as kFilePoints keys, the name followed by an index.
 * Humidity tables are written and read only when calNbPointHum is nonzero.
 */
#include "app/CFile.h"

#include "app/ServerText.h"
#include "app/SettingsRecord.h"
#include "platform/SettingsStore.h"
#include "platform/WholeFile.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <utility>

namespace {

// Each table takes seven keys, such as calRef0 to calRef6. Reading and writing both use this
// count.
constexpr int kFilePoints = 7;
// The largest calibration file read: the points of both tables take a few kilobytes.
constexpr qint64 kMaxFileSize = 256 * 1024;
// The month comes first, then the day, then a four-digit year. An invalid date is written as empty
// text, and it reads back as an invalid QDate.
const QString kDateFormat = QStringLiteral("MM/dd/yyyy");

QString DateText(const QDate &date)
{
    return date.isValid() ? date.toString(kDateFormat) : QString();
}

void WriteTable(QVariantMap &file, const QString &key, const double *table)
{
    for (int i = 0; i < kFilePoints; ++i)
        file.insert(key + QString::number(i), table[i]);
}

// The values of a calibration file as the text holds them: "[section]" lines and "key=value"
// lines, by "section/key". A serialised value ("@..."), a list or a number that is none makes
// the file not ours.
class CalibrationText
{
public:
    explicit CalibrationText(const QString &text)
    {
        QString section;
        // trimmed() also removes the '\r' of CRLF lines. Keys that come before any "[section]"
        // line go into the empty section, so their key is "/key".
        for (const QString &rawLine : text.split('\n')) {
            const QString line = rawLine.trimmed();
            if (line.startsWith('[') && line.endsWith(']')) {
                section = line.mid(1, line.size() - 2).trimmed();
                continue;
            }
            const int equals = line.indexOf('=');
            // This skips lines with no '=' and lines whose key would be empty, such as "=5".
            if (equals <= 0)
                continue;
            const QString value = line.mid(equals + 1).trimmed();
            // The value is still stored. Only the file's validity changes.
            if (value.startsWith('@'))
                valid = false;
            // A section counts only once it holds a key=value line, so a bare "[Settings]" header
            // gives HasSection false.
            sections.insert(section);
            // When a key repeats, the later line replaces the earlier value.
            values.insert(section + '/' + line.left(equals).trimmed(), value);
        }
    }

    bool IsValid() const { return valid; }
    bool HasSection(const QString &section) const { return sections.contains(section); }
    bool Contains(const QString &key) const { return values.contains(key); }
    QString Text(const QString &key) const { return values.value(key); }
    QDate Date(const QString &key) const { return QDate::fromString(Text(key), kDateFormat); }
    double Number(const QString &key)
    {
        return Parsed<double>(key, [](const QString &text, bool *ok) { return text.toDouble(ok); });
    }
    int Count(const QString &key)
    {
        return Parsed<int>(key, [](const QString &text, bool *ok) { return text.toInt(ok); });
    }
    void Table(const QString &key, double *table)
    {
        // All seven entries are filled, whatever the file's point count says.
        for (int i = 0; i < kFilePoints; ++i)
            table[i] = Number(key + QString::number(i));
    }

private:
    // The key's value as parse reads it; zero when it is missing or empty. Any other text that
    // parse refuses makes the file invalid.
    template <typename T, typename Parse> T Parsed(const QString &key, Parse parse)
    {
        const QString text = Text(key);
        bool ok = false;
        const T value = parse(text, &ok);
        // A missing key and an empty value both give zero but keep the file valid. Text such as
        // "abc" gives zero and marks the file invalid.
        if (!ok && !text.isEmpty())
            valid = false;
        return ok ? value : T();
    }

    QHash<QString, QString> values;
    QSet<QString> sections;
    bool valid = true;
};

} // namespace

bool CFile::ReadCalibration(const QString &path, SettingsRecord *settings,
                            WholeFile::Reading *found)
{
    QByteArray bytes;
    // found gets the reading result even when the text conversion or the parse fails later.
    const WholeFile::Reading reading = WholeFile::ReadEntry(path, kMaxFileSize, bytes);
    if (found != nullptr)
        *found = reading;
    QString text;
    // The evaluation short-circuits, so the bytes are converted only after a full read, and the
    // parse runs only on converted text.
    return reading == WholeFile::Reading::Read && ServerText::ToPlainText(bytes, text) &&
           ReadCalibrationText(text, &settings->cal);
}

bool CFile::ReadCalibrationText(const QString &text, CalibrationRecord *calibration)
{
    CalibrationText file(text);
    const QString tableId = file.Text("calTable/sensorId");
    // This first check sees only serialised '@' values. Numbers that fail to parse are caught at
    // the end. A file needs a Settings section even when its sensor id is in calTable.
    if (!file.IsValid() || !file.HasSection("Settings") ||
        (tableId.isEmpty() && file.Text("Settings/sensorId").isEmpty()))
        return false;
    // The work is done on a copy, so a file rejected later leaves *calibration untouched.
    CalibrationRecord cal = *calibration;
    cal.sensorId = file.Text("Settings/sensorId");
    cal.calDate = file.Date("Settings/calDate");
    cal.calDue = file.Date("Settings/calDue");
    cal.calNbPoint = file.Count("Settings/calNbPoint");
    const std::pair<const char *, double *> temperature[] = {
        {"calRef", cal.calRef}, {"calLogg", cal.calLogg},     {"calCoeff", cal.calCoeff},
        {"calAdj", cal.calAdj}, {"calNewErr", cal.calNewErr}, {"calNewVal", cal.calNewVal}};
    for (const auto &[key, table] : temperature)
        file.Table(QString("Settings/") + key, table);
    cal.calNbPointHum = file.Count("Settings/calNbPointHum");
    // With no humidity points, the humidity tables and coefficients keep the values the record
    // already held.
    if (cal.calNbPointHum != 0) {
        const std::pair<const char *, double *> humidity[] = {{"calRefHum", cal.calRefHum},
                                                              {"calLoggHum", cal.calLoggHum},
                                                              {"calAdjHum", cal.calAdjHum},
                                                              {"calNewErrHum", cal.calNewErrHum},
                                                              {"calNewValHum", cal.calNewValHum}};
        for (const auto &[key, table] : humidity)
            file.Table(QString("Settings/") + key, table);
        cal.calCoeffHumC0 = file.Number("Settings/calCoeffHumC0");
        cal.calCoeffHumC1 = file.Number("Settings/calCoeffHumC1");
    }

    // A calTable key that is present overrides the Settings value, even when its text is empty.
    if (file.Contains("calTable/sensorId"))
        cal.sensorId = tableId;
    if (file.Contains("calTable/calDate"))
        cal.calDate = file.Date("calTable/calDate");
    if (file.Contains("calTable/calDue"))
        cal.calDue = file.Date("calTable/calDue");
    cal.calTableNbPoint = file.Count("calTable/calNbPoint");
    // The loop is bounded by both the file's count and TableSize. A missing or negative count
    // reads nothing. Entries beyond the count keep their earlier values.
    for (int i = 0; i < cal.calTableNbPoint && i < CalibrationRecord::TableSize; ++i) {
        cal.calTableRef[i] = file.Number("calTable/calRef" + QString::number(i));
        cal.calTableLogg[i] = file.Number("calTable/calLogg" + QString::number(i));
    }
    // This catches the numbers that failed to parse in the reads above.
    if (!file.IsValid())
        return false;
    *calibration = cal;
    return true;
}

QString CFile::CalibrationFileStem(const QString &sensorId)
{
    QString stem = sensorId;
    // Each character outside letters, digits, '_', '.' and '-' becomes '_', so "A/B 7" gives
    // "A_B_7".
    stem.replace(QRegularExpression("[^A-Za-z0-9_.-]"), "_");
    // Leading dots are stripped, so "..x" gives "x" and "..." gives an empty stem.
    while (stem.startsWith('.'))
        stem.remove(0, 1);
    return stem;
}

bool CFile::SaveCalibration(SettingsRecord *settings, bool withTimeStamp)
{
    const CalibrationRecord &cal = settings->cal;
    const QString stem = CalibrationFileStem(cal.sensorId);
    // An empty stem writes nothing.
    if (stem.isEmpty())
        return false;
    // A stamped name changes every second, so it does not overwrite the unstamped file. Two
    // stamped saves in the same second still share one name.
    const QString stamp =
        withTimeStamp ? QDateTime::currentDateTime().toString("_yyyyMMdd_hhmmss") : QString();
    QVariantMap file;
    file.insert("appVersion", settings->appVersion);
    file.insert("sensorId", cal.sensorId);
    file.insert("calDate", DateText(cal.calDate));
    file.insert("calDue", DateText(cal.calDue));
    file.insert("calNbPoint", cal.calNbPoint);
    WriteTable(file, "calRef", cal.calRef);
    WriteTable(file, "calLogg", cal.calLogg);
    WriteTable(file, "calCoeff", cal.calCoeff);
    WriteTable(file, "calAdj", cal.calAdj);
    WriteTable(file, "calNewErr", cal.calNewErr);
    WriteTable(file, "calNewVal", cal.calNewVal);
    // The humidity count is always written. The tables follow only when the count is nonzero,
    // which matches the reader.
    file.insert("calNbPointHum", cal.calNbPointHum);
    if (cal.calNbPointHum != 0) {
        WriteTable(file, "calRefHum", cal.calRefHum);
        WriteTable(file, "calLoggHum", cal.calLoggHum);
        WriteTable(file, "calAdjHum", cal.calAdjHum);
        WriteTable(file, "calNewErrHum", cal.calNewErrHum);
        WriteTable(file, "calNewValHum", cal.calNewValHum);
        file.insert("calCoeffHumC0", cal.calCoeffHumC0);
        file.insert("calCoeffHumC1", cal.calCoeffHumC1);
    }
    const std::optional<QByteArray> text = SettingsStore::TextOf(file);
    // An empty result from TextOf returns false without writing.
    return text && WholeFile::Write(settings->CalHomePath + "/" + stem + stamp + ".ini", *text);
}
