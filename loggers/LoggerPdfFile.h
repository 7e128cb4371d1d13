#pragma once

#include <QDateTime>
#include <QString>

// The logger's own PDF report on its volume, beside the data file under the
// data file's name ending in ".PDF". Every reader and writer of the report finds it by
// ReportPath.
class LoggerPdfFile
{
public:
    // The report path of a data file: its suffix ".VXL", or the twin line's ".WYL", replaced by
    // ".PDF", each in upper case as the finder takes a data file; empty for any other name.
    static QString ReportPath(const QString &dataFilePath);
    // Writes the prepared PDF at source as the logger's report; never replaces
    // the data file itself.
    static bool Copy(const QString &source, const QString &dataFilePath);
    // The "File Created at:" time printed in the report (label as given, which
    // may be translated, in a literal or a hexadecimal string); invalid when missing.
    static QDateTime CreatedAt(const QString &dataFilePath, const QString &label);
    // Whether the logger's report matches the reference, apart from texts in
    // PDF strings and the figures a logger draws itself.
    // Copies the logger's report beside the data file to destination (replaced as a whole).
    static bool SaveCopy(const QString &dataFilePath, const QString &destination);
    static bool Check(const QString &dataFilePath, const QString &referencePath);
};
