/*
 * Lays out a logger's readings as columns of boxed tables. Each model's entry point caps the row
 * count, builds the column header and footer, and passes a row formatter and a box drawer to
 * AddTablePages. That routine cuts the rows into boxes of 92 and starts a page, with footer and
 * page number, whenever a box's first row is a multiple of the rows per page. It places the boxes
 * left to right at a fixed pitch.
 */
#include "pdf/CPdf.h"

#include "app/AppState.h"
#include "app/LanguageSetting.h"
#include "loggers/LoggerFamily.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelDispatch.h"
#include "loggers/TakLcdImage.h"
#include "loggers/TakLcdMuImage.h"
#include "loggers/TakMuImage.h"
#include "loggers/VxlFile.h"
#include "report/RecordImage.h"

namespace {

// The per-page counts used here are multiples of this: 368 gives four boxes a page, 276 three.
constexpr int kRowsPerBox = 92;
constexpr int kBoxHeight = 562;
// From the page's top edge to the boxes' top.
constexpr int kBoxTop = 30;
constexpr int kFooterSize = 7;

} // namespace

QString CPdf::TableHeader(const QStringList &valueColumns, bool dutch) const
{
    // Only the heading's own "Elapsed" is written in capitals, as the reports always showed it.
    QString header = (dutch ? " #   " : " #    ") +
                     tr("Elapsed").replace(QLatin1String("Elapsed"), QLatin1String("ELAPSED")) +
                     (dutch ? "       " : "         ") + tr("Time") + valueColumns.join(QString());
    // The switch to Fahrenheit covers the whole header, value columns included.
    if (!state.settings.modeCelsius)
        header.replace(QStringLiteral("°C"), QStringLiteral("°F"));
    return header;
}

QString CPdf::TableFooter(const LoggerRecord &record, int deviceNameOffset) const
{
    // The serial starts one device-name width after the name, and the description one serial width
    // after that.
    const RecordImage image(record);
    const QString deviceName = image.Text(deviceNameOffset);
    const QString serial = image.Text(deviceNameOffset + Vxl::deviceNameWidth);
    const QString description =
        image.Description(deviceNameOffset + Vxl::deviceNameWidth + Vxl::serialWidth);
    const QString created = now().toString(ShortDatePattern() + " hh:mm:ss");
    // Two blanks, not tabs, which the page shows as nothing, part description and time.
    const LoggerFamily *family = image.Family();
    // With a family that stores calibration, the footer adds the sensor serial: the two 32-bit
    // words at the sensor id offset, printed as 16 hex digits.
    if (family == nullptr || !family->storedCalibration)
        return QString("%1 #%2 %3%4  %5%6")
            .arg(deviceName, serial, tr("Description:"), description, tr("File Created at:"),
                 created);
    return QString("%1#%2 %3#%4 %5%6  %7%8")
        .arg(deviceName, serial, tr("Sensor Serial:"),
             QString::asprintf("%08X%08X", image.U32(OTubImage::sensorId),
                               image.U32(OTubImage::sensorId + 4)),
             tr("Description:"), description, tr("File Created at:"), created);
}

void CPdf::AddTablePages(const TablePages &layout, const std::function<QString(int)> &row,
                         const std::function<void(int, const QStringList &)> &drawBox)
{
    // Set before the pages because the footer baseline below comes from fontSize: 20 - 6 puts it
    // at 14 points.
    titleSize = 8;
    fontSize = 6;
    LoadReportFonts();
    int boxIndex = 0;
    for (int start = 0; start < layout.count; start += kRowsPerBox) {
        // The box position restarts at the left on each new page.
        if (start % layout.perPage == 0) {
            AddLetterPage();
            boxIndex = 0;
            // The footer stands below the boxes' bottom rule, set smaller where its glyphs would
            // reach it.
            const float baseline = 20 - fontSize;
            const float rule = pageHeight - kBoxTop - kBoxHeight;
            // The room allowed runs from the footer baseline up to the rule, less kRuleClearance.
            const TextFit fit =
                FitText(0, kFooterSize, 0, 0, InkReach(TextRuns(font, layout.footer)),
                        rule - baseline - kRuleClearance);
            HPDF_Page_BeginText(page);
            HPDF_Page_SetFontAndSize(page, font, fit.size);
            HPDF_Page_SetRGBFill(page, 0, 0, 0);
            HPDF_Page_MoveTextPos(page, layout.footerX, baseline);
            ShowEncoded(layout.footer);
            HPDF_Page_EndText(page);
            AddPageNumber();
        }
        QStringList lines;
        // The last box takes only the rows left, so 200 rows give boxes of 92, 92 and 16.
        const int end = qMin(start + kRowsPerBox, layout.count);
        lines.reserve(end - start);
        for (int i = start; i < end; ++i)
            lines << row(i);
        drawBox(layout.firstX + layout.pitch * boxIndex++, lines);
    }
}

void CPdf::AddTablePagesTakLcd(LoggerRecord *record, const QList<DataSample> &rows)
{
    // Capping at both counts keeps rows.at(i) in range when the record claims more readings than
    // were read.
    const int count = qMin<int>(RecordImage(*record).U16(Vxl::countOffset), rows.size());
    const QString header = TableHeader({"      T°C"}, false);
    AddTablePages(
        {count, 25, 185, 368, 25, TableFooter(*record, TakLcdImage::deviceName)},
        [&rows](int i) { return FormatTableRowTakLcd(rows.at(i), i); },
        [&](int x, const QStringList &lines) {
            AddReadingBox(x, pageHeight - kBoxTop, 180, kBoxHeight, header, lines, 25, 50, 75, 30,
                          CTakLcd::modelCode);
        });
}

void CPdf::AddTablePagesTakLcdMu(LoggerRecord *record, const TableColumns *table)
{
    AddTemperatureHumidityPages(
        record, table, 178, 28, TakLcdMuImage::deviceName, 368, CTakLcd::modelCode,
        [&](int i) { return FormatTableRowTakLcdMu(record, table, i, YearFirst()); });
}

void CPdf::AddTablePagesTakMu(LoggerRecord *record, const TableColumns *table)
{
    AddTemperatureHumidityPages(record, table, 175, 25, TakMuImage::deviceName, 276,
                                CTakMu::modelCode,
                                [&](int i) { return FormatTableRowTakMu(record, table, i); });
}

void CPdf::AddTemperatureHumidityPages(LoggerRecord *record, const TableColumns *table, int width,
                                       int valueWidth, int deviceNameOffset, int oneWordPerPage,
                                       int boxModel, const std::function<QString(int)> &row)
{
    const bool humidity = HasHumidity(*record);
    // At least one word per sample keeps the division below off zero; a stored count of 1000 at
    // two words a sample gives 500 rows.
    const int words = qMax<int>(1, int(record->wordsPerSample));
    const int count =
        qMin<int>(RecordImage(*record).U16(Vxl::countOffset) / words, table->samples.size());
    QStringList valueColumns{"      T°C"};
    if (humidity)
        valueColumns << "  %RH";
    const QString header = TableHeader(valueColumns, state.settings.language == kLanguageDutch);
    const int boxWidth = humidity ? 200 : width;
    // Multi-word samples always get 276 rows, three boxes, a page; single-word records use the
    // model's own count.
    const int perPage = words != 1 ? 276 : oneWordPerPage;
    // With humidity the boxes are 200 wide at a pitch of 265, which is 60 points more than the
    // width plus the 5-point gap.
    AddTablePages({count, 25, boxWidth + 5 + (humidity ? 60 : 0), perPage, 25,
                   TableFooter(*record, deviceNameOffset)},
                  row, [&](int x, const QStringList &lines) {
                      AddReadingBox(x, pageHeight - kBoxTop, boxWidth, kBoxHeight, header, lines,
                                    25, 50, 75, valueWidth, boxModel);
                  });
}

void CPdf::AddTablePagesoTub(LoggerRecord *record, const QList<DataSample> &internal,
                             const QList<DataSample> &external)
{
    static const int widths[] = {25, 50, 75, 30, 30};
    // Each row reads both lists, so rows stop at the shortest of the stored count and the two
    // lists.
    const int count = std::min(
        {int(RecordImage(*record).U16(Vxl::countOffset)), internal.size(), external.size()});
    const QString header = TableHeader({"     iT°C", "  eT°C"}, false);
    AddTablePages(
        {count, 35, 252, 276, 35, TableFooter(*record, OTubImage::deviceName)},
        [&](int i) { return FormatTableRowoTub(internal.at(i), external.at(i), i); },
        [&](int x, const QStringList &lines) {
            AddReadingBoxoTub(x, pageHeight - kBoxTop, kBoxHeight, header, lines, widths, 5,
                              CoTub::modelCode);
        });
}
