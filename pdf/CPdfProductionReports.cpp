/*
 * Builds the two one-page production documents for a logger record, a heat-treatment notice and a
 * quality report, and the path they are saved under. Each creator passes a title, text rows,
 * column widths and words per sample to AddProductionPage, which opens a new document and lays out
 * the page. The creator then draws anything extra on that current page and finishes with
 * SaveDocument, so AddProductionPage must run first. The quality report turns one production-log
 * row into label, value, test and verdict cells joined by tab-bar-tab separators.
 */
#include "pdf/CPdf.h"

#include "app/SafeFileName.h"
#include "loggers/Families.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelDispatch.h"

#include <QRegularExpression>

namespace {

// Link target of the annotation that CreateHeatReport lays over the caption it draws under the
// notice.
const char *const kFluCleaningUrl = "https://www.cdc.gov/flu/resource-center/images/"
                                    "multi-language-pdfs/contamination_cleaning_english_508.pdf";

// One entry per printed row of the heat notice; the empty string gives an empty row between the
// two paragraphs.
const char *const kHeatLines[] = {
    "We are conscious of the global hardships this pandemic has caused and so we have",
    "taken initiative to further improve our quality standards and practices by",
    "proactively implementing a Virus Heat Treat Protocol for every batch of product we",
    "release to our customers. Since data regarding how temperature affects COVID-19",
    "transmission is not known by the experts, we will be using the data from the CDC's",
    "Influenza Cleaning protocol as an introductory prevention framework.",
    "",
    "Because existing data shows viruses are not able to withstand temperatures above",
    "167°F [75°C] we will be implementing a heat treatment to every batch of loggers",
    "before shipment. This heat treatment process will be facilitated using thermal",
    "chambers that will run for 4 hours at the above-mentioned temperature. All loggers",
    "will continue to be handled with disposable protective gloves and face coverings",
    "where they will be prepared for shipment. Within each shipment, the customer will",
    "receive with their shipping documentation a Vorix Test Report that validates the",
    "Heat Treatment has been performed for the affirmed batch of loggers.",
};

// Production-log columns: "hh:mm:ss dd/MM/yyyy", then the steps from "Template" to "Results".
enum LogColumn
{
    kDate = 0,
    // Columns 1 to 4 of a log row are never read here, so the step columns start at index 5.
    kTemplate = 5,
    kTurnOff,
    kCleanCalibration,
    kStatementOfAccuracy,
    kDoubleCheck,
    kLoggerTime,
    kResults,
    kSuccess,
    // kColumns works out to 13. CreateQualityReport pads every row with this many empty fields, so
    // each index up to kSuccess (12) is in range.
    kColumns
};

// A value of "T=25.00 H=40.0" results.
QString ResultValue(const QString &results, const char *key)
{
    // Returns the non-space run after the first "key=", or an empty string when the key is absent:
    // with "T=25.00 H=40.0" and key "H" the result is "40.0".
    return QRegularExpression(QString(key) + "=(\\S*)").match(results).captured(1);
}

} // namespace

QString CPdf::DocumentPath(const QString &folder, const QString &prefix, const QString &serial)
{
    const QString name = SafeFileNameComponent(serial.trimmed());
    // An empty folder, or a serial that is empty after trimming and sanitising, yields an empty
    // path rather than a bare prefix. Example: folder "/out", prefix "QR_" and a serial that
    // sanitises to "123" give "/out/QR_123.pdf".
    if (name.isEmpty() || folder.isEmpty())
        return QString();
    return folder + "/" + prefix + name + ".pdf";
}

bool CPdf::CreateHeatReport(LoggerRecord *record, const QString &path)
{
    QStringList lines;
    for (const char *line : kHeatLines)
        lines << QString::fromUtf8(line);
    // The notice rows carry no separators, so no column widths are set and one word per sample is
    // passed.
    const int widths[4] = {0, 0, 0, 0};
    const int words = 1;
    AddProductionPage(record,
                      tr("Vorix Virus Heat Treat Protocol    File Created:") + " " +
                          now().toString("yy/MM/dd hh:mm:ss"),
                      lines, widths, words);
    // Draws on the page AddProductionPage left current: a blue 8-point Courier caption placed 431
    // points left of the right edge and 106 points below the top.
    HPDF_Page_SetRGBFill(page, 0, 0, 1);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, HPDF_GetFont(pdf, "Courier", "WinAnsiEncoding"), 8);
    HPDF_Page_MoveTextPos(page, HPDF_REAL(pageWidth - 431), HPDF_REAL(pageHeight - 106));
    HPDF_Page_ShowText(page, "Cleaning to Prevent the Flu");
    HPDF_Page_EndText(page);
    // The rectangle runs from 435 to 35 points left of the right edge and from 108 to 100 points
    // below the top, so it covers the caption's baseline at 106. The zero border style hides its
    // frame.
    const HPDF_Rect rect = {HPDF_REAL(pageWidth - 435), HPDF_REAL(pageHeight - 108),
                            HPDF_REAL(pageWidth - 35), HPDF_REAL(pageHeight - 100)};
    HPDF_LinkAnnot_SetBorderStyle(HPDF_Page_CreateURILinkAnnot(page, rect, kFluCleaningUrl), 0, 0,
                                  0);
    return SaveDocument(path);
}

bool CPdf::CreateQualityReport(LoggerRecord *record, const QStringList &logRow, const QString &path)
{
    // An empty logRow gives the verdict "no record" on every row, whatever the padded fields hold.
    const bool found = !logRow.isEmpty();
    // Padding keeps every at() below in range for a short row: a row of 3 fields grows to 16, and
    // indexes 3 to 12 read as empty strings.
    const QStringList fields = logRow + QVector<QString>(kColumns).toList();
    const QString mark = !found ? QStringLiteral("no record")
                                : (fields.at(kSuccess).trimmed() == "YES" ? QStringLiteral("Pass")
                                                                          : QStringLiteral("Fail"));
    // The log writes the time before the date.
    const QStringList when = fields.at(kDate).trimmed().split(' ', Qt::SkipEmptyParts);
    // Keeps the text after the last '/'. With no '/', lastIndexOf gives -1 and mid(0) keeps the
    // whole field, for example "a/b/c.tpl" becomes "c.tpl".
    const QString templateName =
        fields.at(kTemplate).mid(fields.at(kTemplate).lastIndexOf('/') + 1);
    const QString results = fields.at(kResults);
    const QString bar = "\t|\t";
    // Every row ends with the same verdict cell, so a single Pass or Fail is repeated down the
    // table.
    auto row = [&](const QString &label, const QString &value, const QString &test) {
        return label + bar + value + bar + test + bar + mark;
    };
    // when.value() gives an empty string when the date field lacks a time or a date part. The
    // Temperature and Humidity rows start with separators rather than a label.
    QStringList rows{
        row("Test Date:", when.value(1), "LCD:"),
        row("Test Time:", when.value(0), "PDF:"),
        row("Template:", templateName, "Buttons:"),
        row("Turn OFF:", fields.at(kTurnOff), "Battery:"),
        row("Clean Cal.:", fields.at(kCleanCalibration), "USB:"),
        row("Accuracy Statement.:", fields.at(kStatementOfAccuracy), "Memory:"),
        row("Double Check:", fields.at(kDoubleCheck), "Current:"),
        row("Logger's time:", fields.at(kLoggerTime), "RTC:"),
        bar + "|\tTemperature:" + bar + ResultValue(results, "T") + QString::fromUtf8("°C"),
    };
    // A humidity reading exists only when a sample has more than one word.
    if (record->wordsPerSample > 1)
        rows << bar + "|\tHumidity:" + bar + ResultValue(results, "H") + "%RH";
    const int widths[4] = {110, 110, 90, 90};
    AddProductionPage(record,
                      tr("Quality Report                 File Created at:") + " " +
                          now().toString("yy/MM/dd hh:mm:ss"),
                      rows, widths, qMax(1, CountPerSample(*record)));
    return SaveDocument(path);
}
