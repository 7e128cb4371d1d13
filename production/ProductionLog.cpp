/*
 * Writes and reads back a yearly production log, a CSV file in the production folder with one row
 * per logger chain. LogRefusal checks the folder and the log file before a chain starts and again
 * in WriteRow, so a row that cannot be written is reported as a ChainText. WriteLog builds the row
 * from the logger's identity, the prodStatus option bits, the template and the results, and
 * appends it in one call. LogRow reads this year's log and then last year's, and returns the
 * newest row whose serial matches.
 */
#include "production/CProduction.h"

#include "app/CFile.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "loggers/VxlFile.h"
#include "platform/WholeFile.h"
#include "production/ProductionOptions.h"
#include "report/CsvRows.h"

#include "hub/CMainApp.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// Width passed to ImageBytes::Text for the name and serial read from an image; the description
// uses Vxl::descriptionWidth instead.
constexpr int kTextWidth = 17;
// A year's log of a row per logger: far more loggers than a line produces.
constexpr qint64 kMaxLogBytes = qint64(64) << 20;
// Used for both the Date column and the Logger Time column.
const char *const kDateFormat = "hh:mm:ss dd/MM/yyyy";

// Thirteen names, matching the twelve fields WriteLog builds plus its closing YES/ERROR column.
const QStringList kHeader = {
    "Date",        "Name",     "Serial",     "Description",           "Firmware",
    "Template",    "Turn OFF", "Clean Cal.", "Statement of Accuracy", "Double Check",
    "Logger Time", "Results",  "Success"};

QByteArray ImageOf(const LoggerRecord &record)
{
    // ModelImage takes a non-const record; the image is only read and copied out here, and is
    // empty when the model has none.
    const QByteArray *image = ModelImage(const_cast<LoggerRecord &>(record));
    return image != nullptr ? *image : QByteArray();
}

// A text from a logger, a setting or a step that a spreadsheet never reads as a formula.
QString PlainText(const QString &text)
{
    // A leading =, +, - or @ gets a quote mark, so "-12" is written as "'-12"; empty text is left
    // as it is.
    if (!text.isEmpty() && QString("=+-@").contains(text.front()))
        return '\'' + text;
    return text;
}

QString ImageText(const QByteArray &image, quint16 modelCode, int offset, int width = kTextWidth)
{
    return PlainText(ImageBytes::Text(image, offset, width, TextEncodingAt(modelCode, offset)));
}

// Quoted when it holds the separator, a quote or a line break.
QString LogField(const QString &text, QChar separator)
{
    // Inner quotes are doubled inside the added quotes: with separator ';', a"b becomes "a""b".
    QString field = text;
    if (field.contains(separator) || field.contains('"') || field.contains('\r') ||
        field.contains('\n'))
        field = '"' + field.replace("\"", "\"\"") + '"';
    return field;
}

// Name, serial, description and firmware: from the image of a Tak-family logger, from the record
// of another; empty without a logger.
QStringList Identity(const LoggerRecord *record)
{
    if (record == nullptr)
        return {QString(), QString(), QString(), QString()};
    const LoggerFamily *family = FamilyOf(record->modelCode);
    // A logger outside the Tak family, or of an unknown model, has no image offsets to read, so
    // its texts come from the record and the firmware field stays empty.
    if (family == nullptr || !family->tak)
        return {PlainText(record->deviceName), PlainText(record->serial),
                PlainText(record->description), QString()};
    const QByteArray image = ImageOf(*record);
    const quint16 model = record->modelCode;
    return {ImageText(image, model, family->deviceName.offset),
            ImageText(image, model, family->serial.offset),
            ImageText(image, model, family->description.offset, Vxl::descriptionWidth),
            VxlFile::FirmwareText(image, family->firmwareLetter)};
}

QString YesOrDash(const SettingsRecord &settings, ProductionOption::Bit option)
{
    return ProductionOption::IsSet(settings.prodStatus, option) ? "Yes" : "-";
}

} // namespace

QString CProduction::LogPath(const SettingsRecord &settings, const QDate &today)
{
    return settings.prodPath + "/Talverin Manager Admin_" + today.toString("yyyy") + ".csv";
}

// Asked before a chain starts and before its row: a row that cannot be written is told, not
// lost.
ChainText CProduction::LogRefusal() const
{
    const QString &folder = settings->prodPath;
    if (folder.isEmpty())
        return QT_TR_NOOP("No production folder is set (prodPath in the settings).");
    const QFileInfo info(folder);
    const QString shown = QDir::toNativeSeparators(folder);
    if (!info.exists())
        return ChainText(QT_TR_NOOP("The production folder %1 does not exist.")).Arg(shown);
    if (!info.isDir())
        return ChainText(QT_TR_NOOP("The production folder %1 is not a folder.")).Arg(shown);
    if (const ToldText refusal = owner->OutputRefusal(folder); !refusal.IsEmpty())
        return refusal;
    // The file for today's date is checked, the same name WriteLog will use if the date does not
    // change first.
    const QFileInfo log(LogPath(*settings, QDate::currentDate()));
    // An existing entry, or any symlink (dangling ones included), must be a regular, non-link,
    // writable file. When nothing is there yet, the folder must be writable so the file can be
    // created.
    const bool writable = log.exists() || log.isSymLink()
                              ? log.isFile() && !log.isSymLink() && log.isWritable()
                              : info.isWritable();
    return writable ? ChainText() : UnwritableLog(log.filePath());
}

ChainText CProduction::UnwritableLog(const QString &path)
{
    return ChainText(QT_TR_NOOP("The production log %1 cannot be written."))
        .Arg(QDir::toNativeSeparators(path));
}

ChainText CProduction::WriteRow(LoggerRecord *record, const QString &results)
{
    if (const ChainText refusal = LogRefusal(); !refusal.IsEmpty())
        return refusal;
    const QDateTime now = QDateTime::currentDateTime();
    // A failed append is reported with the path for the same moment's date, so the message names
    // the file that was tried.
    return WriteLog(record, results, now) ? ChainText()
                                          : UnwritableLog(LogPath(*settings, now.date()));
}

QString CProduction::ArmingRefusal() const
{
    const ChainText refusal = LogRefusal();
    return refusal.IsEmpty() ? QString()
                             : tr("No logger will be configured: %1").arg(refusal.Shown());
}

bool CProduction::WriteLog(LoggerRecord *record, const QString &results, const QDateTime &now)
{
    const QChar separator(CsvSeparator(settings->csvSepIndex));
    const QString path = LogPath(*settings, now.date());
    // A log that holds nothing yet (missing, or left empty by whatever made it) starts with the
    // header, written with the row in one append: it never holds a row without its header.
    QString header;
    // A missing file also reports size 0 through QFileInfo, so both cases get the header.
    if (QFileInfo(path).size() == 0) {
        QStringList names;
        for (const QString &name : kHeader)
            names.append(LogField(name, separator));
        header = names.join(separator) + "\r\n";
    }

    QStringList fields = {now.toString(kDateFormat)};
    fields << Identity(record);
    using namespace ProductionOption;
    const bool configured = IsSet(settings->prodStatus, Configure);
    fields << (configured ? PlainText(settings->prodTemplate) : QString("Configuration not set"))
           << YesOrDash(*settings, TurnOffLogger) << YesOrDash(*settings, CleanCalibration)
           << YesOrDash(*settings, StatementOfAccuracy) << YesOrDash(*settings, DoubleCheck)
           << (record != nullptr ? record->pdfCreatedTime.toString(kDateFormat) : QString())
           << PlainText(QString(results).replace(',', ' '));

    QString row;
    for (const QString &field : fields)
        row += LogField(field, separator) + separator;
    // The success column reads ERROR when the word appears anywhere in the joined row, the results
    // included.
    row += row.contains("ERROR") ? "ERROR" : "YES";
    return CFile::AppendText(path, header + row + "\r\n");
}

QList<QStringList> CProduction::ParseLog(const QByteArray &bytes, QChar separator)
{
    return CsvRows::Parse(bytes, separator);
}

QStringList CProduction::LogRow(const SettingsRecord &settings, const QString &serial,
                                const QDate &today)
{
    // Index of "Serial" in kHeader (Date 0, Name 1, Serial 2).
    constexpr int kSerialField = 2;
    if (serial.isEmpty())
        return {};
    const QChar separator(CsvSeparator(settings.csvSepIndex));
    // Last year's log is also read, so a logger logged on 31 December is still found on 1 January.
    for (const QDate &year : {today, today.addYears(-1)}) {
        QByteArray log;
        // A file that is missing, unreadable or over kMaxLogBytes is skipped, and the other year
        // is tried.
        if (!WholeFile::ReadBounded(LogPath(settings, year), kMaxLogBytes, log))
            continue;
        const QList<QStringList> rows = ParseLog(log, separator);
        // Rows are appended, so walking from the end returns the latest run for that serial.
        for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
            // A serial starting with =, +, - or @ was stored with the quote prefix added by
            // PlainText, so both forms are compared.
            if (row->value(kSerialField) == serial || row->value(kSerialField) == PlainText(serial))
                return *row;
        }
    }
    return {};
}
