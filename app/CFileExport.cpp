/*
 * Writes report rows as text. ExportText picks the separator and the decimal mark from the file's
 * extension. It builds a header line and then one line per DataRow through ExportLine, which
 * collects the file's bytes. ExportLine switches the whole file to UTF-8 with a byte-order mark
 * once any character falls outside Latin-1. A ".txt" name gets extra empty fields for alignment.
 * The bytes are written in one WholeFile::Write.
 */
#include "app/CFile.h"

#include "app/SettingsRecord.h"
#include "platform/WholeFile.h"

#include "report/RowTimeText.h"
#include "report/TableRecords.h"

#include <algorithm>

namespace {

// Builds the exported lines field by field.
class ExportLine
{
public:
    ExportLine(QChar separator, QChar decimal, bool csv)
        : separator(separator), decimal(decimal), csv(csv)
    {
    }

    // The field followed by the separator; in CSV a field holding the separator is quoted.
    void Add(QString field)
    {
        // Every '.' is replaced, in labels and text as well as in numbers.
        if (decimal != '.')
            field.replace('.', decimal);
        // The quote check runs after the decimal mark is put in, so a mark equal to the separator
        // makes the field quoted. For example, a"b becomes "a""b".
        if (csv && (field.contains(separator) || field.contains('"')))
            field = '"' + field.replace("\"", "\"\"") + '"';
        text += field;
        // Each field ends with a separator, so each line ends with one before the CRLF.
        text += separator;
    }
    void AddSeparator() { text += separator; }
    // Ends the line and appends it to the file's bytes: Latin-1 while every character of the file
    // fits, else UTF-8 after a byte-order mark (the lines before are turned into UTF-8 then).
    void Finish(QByteArray &bytes)
    {
        text += QLatin1String("\r\n");
        if (!utf8 && !FitsLatin1(text)) {
            utf8 = true;
            // Reading the earlier bytes back as Latin-1 is exact, because they were written as
            // Latin-1.
            bytes = "\xEF\xBB\xBF" + QString::fromLatin1(bytes).toUtf8();
        }
        bytes += utf8 ? text.toUtf8() : text.toLatin1();
        text.resize(0); // keeps the buffer for the next line
    }

private:
    static bool FitsLatin1(const QString &text)
    {
        return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; });
    }

    QChar separator;
    QChar decimal;
    bool csv;
    bool utf8 = false;
    QString text;
};

} // namespace

bool CFile::ExportText(const QString &path, const QList<int> &selection, const QList<DataRow> &rows,
                       int csvSepIndex, int csvDecIndex)
{
    // Any other extension gets tab-separated fields without alignment.
    const bool csv = path.endsWith(".csv", Qt::CaseInsensitive);
    const bool aligned = path.endsWith(".txt", Qt::CaseInsensitive);
    const QChar separator = csv ? QChar(CsvSeparator(csvSepIndex)) : QChar('\t');
    const QChar decimal = csv ? QChar(CsvDecimalMark(csvDecIndex)) : QChar('.');
    const bool several = selection.size() > 1;
    ExportLine line(separator, decimal, csv);

    // With no rows, the file holds only "No data..." in Latin-1. With ',' as the mark, this
    // becomes "No data,,,".
    if (rows.isEmpty()) {
        QString noData = "No data...";
        if (decimal != '.')
            noData.replace('.', decimal);
        return WholeFile::Write(path, (noData + "\r\n").toLatin1());
    }
    QByteArray bytes;
    const QStringList &labels = rows.first().labels;
    for (int column = 0; column < labels.size(); ++column) {
        // Each data row writes the date and the clock as two fields, so "Date" goes in before the
        // third label. This keeps the header in line with the rows.
        if (column == 2) {
            line.Add(tr("Date"));
            if (aligned)
                line.AddSeparator();
        }
        line.Add(labels.at(column));
        if (aligned && (column == 1 || column == 2))
            line.AddSeparator();
    }
    line.Finish(bytes);

    // Row numbers start at 1.
    for (int r = 0; r < rows.size(); ++r) {
        const DataRow &row = rows.at(r);
        line.Add(QString::number(r + 1));
        line.Add(ElapsedText(row.elapsed));
        line.Add(DateText(row.time));
        line.Add(ClockText(row.time));
        for (int j = 0; j < row.texts.size(); ++j) {
            line.Add(row.texts.at(j));
            if (aligned && several)
                line.AddSeparator();
            // The matching texts2 entry follows its texts entry at the same index. For ".txt",
            // empty fields pad between them.
            if (j < row.texts2.size()) {
                if (aligned)
                    line.AddSeparator();
                line.Add(row.texts2.at(j));
                if (aligned && several)
                    line.AddSeparator();
            }
        }
        line.Finish(bytes);
    }
    return WholeFile::Write(path, bytes);
}
