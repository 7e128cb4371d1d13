/*
 * Assembles the downloaded-logger PDF reports and the production page that the production
 * documents share. A report creator builds a RecordImage and derives a ReportLayout with
 * FamilyLayout. It then opens a document with NewReportDocument and adds a summary page, which
 * AddSummaryPage fills with the three row boxes, a family-specific graph and the alarm table.
 * Below each summary page AddAccuracyLines prints the accuracy and traceability text. Data table
 * pages follow when the settings ask for them, and then page is set back to firstPage so the logo
 * lands on the first page before SaveDocument. Humidity families go through CreateHumidityReport,
 * which adds a second summary page when the image's layout bit marks a humidity channel.
 */
#include "pdf/CPdf.h"

#include "app/AppState.h"
#include "app/ServerText.h"
#include "app/SettingsBits.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Families.h"
#include "loggers/ModelDispatch.h"
#include "loggers/TakLcdImage.h"
#include "loggers/TakLcdMuImage.h"
#include "loggers/TakMuImage.h"
#include "report/RecordImage.h"
#include "report/ScriptText.h"

#include <QTextBoundaryFinder>

namespace {

// Byte offsets of the temperature channel's enable flags and reached-alarm flags in the image.
constexpr int kTemperatureEnable = Vxl::temperatureBlock + ChannelBlock::enable;
constexpr int kTemperatureReached = Vxl::temperatureBlock + ChannelBlock::reached;
// The accuracy and traceability lines: their size, left edge and pitch, and their width, which
// ends before the page number.
constexpr int kAccuracySize = 7;
constexpr float kAccuracyLeft = 39;
constexpr float kAccuracyPitch = 8;
constexpr float kAccuracyWidth = 690;

// A null font counts as non-CJK.
bool IsCjkFont(HPDF_Font font)
{
    return font != nullptr && ScriptText::IsCjkEncoding(HPDF_Font_GetEncodingName(font));
}

// An accuracy sentence with its model word replaced by the device name.
QString AccuracySentence(QString sentence, const char *modelWord, const QString &deviceName)
{
    // Replaces the model word, for example "TakLcd", with the logger's device name, and swaps one
    // fixed word for another.
    return sentence.replace(QLatin1String(modelWord), deviceName)
        .replace(QLatin1String("Vorix"), QLatin1String("Talverin"));
}

// Calibrated loggers get the sentence that mentions calibration; the others get only the accuracy
// figures.
QString TakLcdSentence(bool calibrated, const QString &deviceName)
{
    return AccuracySentence(
        calibrated ? CPdf::tr("This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C "
                              "(+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) "
                              "has been calibrated in the calibration chamber of Vorix.")
                   : CPdf::tr("This TakLcd has an accuracy of +/-0.3°C from -40°C to +80°C "
                              "(+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F)."),
        "TakLcd", deviceName);
}

QString TakMuSentence(bool calibrated, const QString &deviceName)
{
    return AccuracySentence(
        calibrated ? CPdf::tr("This TakMu with an accuracy of +/-0.3°C from -40°C to +80°C "
                              "(+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) "
                              "has been calibrated in the calibration chamber of Vorix.")
                   : CPdf::tr("This TakMu has an accuracy of +/-0.3°C from -40°C to +80°C "
                              "(+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F)."),
        "TakMu", deviceName);
}

// What the user typed into the logger's identity, as a report prints it: device name, serial and
// description.
QList<CPdf::UserText> IdentityTexts(const RecordImage &image, int deviceNameOffset)
{
    // The serial field follows the device name field, and the description follows the serial
    // field.
    const int serial = deviceNameOffset + Vxl::deviceNameWidth;
    return {{CPdf::UserField::DeviceName, image.Text(deviceNameOffset)},
            {CPdf::UserField::Serial, image.Text(serial)},
            {CPdf::UserField::Description, image.Description(serial + Vxl::serialWidth)}};
}

// Where the graph of a report page stands, below its boxes.
struct GraphBox
{
    // Lower-left corner and size in page points, passed straight to the graph drawers.
    int x;
    int y;
    int w;
    int h;
};

// The graph of a report page in the layout of each .vxl family; channel 1 is a humidity page.
void AddFamilyGraph(CPdf &pdf, const CTakLcd &, LoggerRecord *record, const GraphBox &box,
                    const QString &description, int)
{
    // Gives the drawer room for one entry per graph column; the values are not read here
    // afterwards.
    int heights[ReportGraph::columns];
    pdf.AddGraphTakLcd(record, box.x, box.y, box.w, box.h, description, heights,
                       ReportGraph::columns);
}

void AddFamilyGraph(CPdf &pdf, const CoTub &, LoggerRecord *record, const GraphBox &box,
                    const QString &description, int)
{
    int heights[ReportGraph::columns];
    pdf.AddGraphoTub(record, box.x, box.y, box.w, box.h, description, heights,
                     ReportGraph::columns);
}

void AddFamilyGraph(CPdf &pdf, const CTakLcdMu &, LoggerRecord *record, const GraphBox &box,
                    const QString &description, int channel)
{
    // The humidity-capable families take the channel, so channel 1 draws the humidity graph; the
    // other two overloads ignore it.
    pdf.AddGraphTakLcdMu(record, box.x, box.y, box.w, box.h, description, ReportGraph::columns,
                         channel);
}

void AddFamilyGraph(CPdf &pdf, const CTakMu &, LoggerRecord *record, const GraphBox &box,
                    const QString &description, int channel)
{
    pdf.AddGraphTakMu(record, box.x, box.y, box.w, box.h, description, ReportGraph::columns,
                      channel);
}

} // namespace

void CPdf::AddSummaryPage(LoggerRecord *record, const RecordImage &image,
                          const ReportLayout &layout)
{
    // AddLetterPage makes the new page current. Storing it as firstPage or secondPage lets the
    // creators come back to the first page for the logo.
    AddLetterPage();
    (layout.channel == 0 ? firstPage : secondPage) = page;
    if (layout.family->numbersReportPages)
        AddPageNumber();
    const int W = pageWidth;
    const int H = pageHeight;
    // The number after the row list and the three after it are column widths: one 90-point column
    // here, and 30, 45, 65 and 65 for the alarm box.
    AddSectionBox(170, H - 40, 200, 142, tr("Specification & Configuration"),
                  SpecificationLines(image, layout), 90, 0, 0, 0, layout.family->modelCode);
    AddSectionBox(W - 310, H - 40, 275, 55, layout.alarmTitle, AlarmRows(image, layout), 30, 45, 65,
                  65, layout.family->modelCode);
    AddSummaryBox(tr("Summary / Statistics         File Created at:"),
                  now().toString(ShortDatePattern() + " hh:mm:ss"), SummaryLines(image, layout),
                  layout.family->modelCode);
    const QString description =
        tr("Description:") + " " +
        image.Description(layout.deviceNameOffset + Vxl::deviceNameWidth + Vxl::serialWidth);
    // The graph sits 35 points in from each side and 190 below the top, under the boxes, and is
    // 380 points high.
    const GraphBox box{35, H - 190, W - 70, 380};
    // VisitVxlModel reports whether it found a model object to visit.
    const bool drawn = VisitVxlModel(*record, [&](const auto &model) {
        AddFamilyGraph(*this, model, record, box, description, layout.channel);
    });
    // A record of no family, or without its model object, keeps the TakMu graph.
    if (!drawn)
        AddGraphTakMu(record, box.x, box.y, box.w, box.h, description, ReportGraph::columns,
                      layout.channel);
    // The reached flags come from the same block as the page's channel, shifted for humidity.
    const quint8 reached =
        image.U8(kTemperatureReached + (layout.channel == 0 ? 0 : layout.humidityShift));
    using namespace ChannelBlock;
    // One flag per alarm level is passed, from the highest to the lowest.
    AddAlarmTable(W - layout.alarmTableX, H - 40, 125, 55, reached & levelHH, reached & levelH,
                  reached & levelL, reached & levelLL);
}

QString CPdf::TraceabilityText()
{
    return tr(kTraceability);
}

QStringList CPdf::WrappedLines(const QString &text, float width) const
{
    QStringList lines;
    QString line;
    // Breaks fall only at Unicode line-break opportunities, never inside a word.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    // The loop ends when toNextBoundary returns -1, meaning there are no more breaks.
    for (int start = 0, end = breaks.toNextBoundary(); end > 0;
         start = end, end = breaks.toNextBoundary()) {
        const QString piece = text.mid(start, end - start);
        // A piece starts a new line only if the current line has text and the trimmed result would
        // exceed width. A single piece wider than width therefore stays whole on a line of its
        // own.
        if (!line.trimmed().isEmpty() && TextWidth((line + piece).trimmed()) > width) {
            lines << line.trimmed();
            line.clear();
        }
        line += piece;
    }
    if (!line.trimmed().isEmpty())
        lines << line.trimmed();
    return lines;
}

void CPdf::AddAccuracyLines(const QString &sentence, const QString &serial,
                            const QString &traceability)
{
    // Switches to the italic font unless the current font is CJK and languageScripts is unset, in
    // which case the CJK font is kept.
    if (languageScripts || !IsCjkFont(font))
        font = ItalicFont();
    HPDF_Page_SetFontAndSize(page, font, kAccuracySize);
    // Black is set again because the link drawn at the end of this method leaves the fill blue.
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    // Lines go down from 40 points minus fontSize, kAccuracyPitch apart, below the graph.
    float y = 40 - fontSize;
    for (const QString &line : WrappedLines(sentence, kAccuracyWidth)) {
        ShowAt(line, kAccuracyLeft, y, false);
        y -= kAccuracyPitch;
    }
    // Without traceability text there is no certificate link either.
    if (traceability.isEmpty())
        return;
    // The serial, linked to its certificate, ends the traceability's last line where it fits,
    // else it stands on a line of its own.
    const QString link = "#" + serial;
    QStringList lines = WrappedLines(traceability, kAccuracyWidth);
    // When the link does not fit after the last line, or there are no lines, an empty line is
    // added so the link starts a line of its own.
    if (lines.isEmpty() || TextWidth(lines.last() + link) > kAccuracyWidth)
        lines << QString();
    // Every line except the last is drawn here; the last is drawn together with the link.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        ShowAt(lines.at(i), kAccuracyLeft, y, false);
        y -= kAccuracyPitch;
    }
    // The last line and the link share one text object, so the current text position gives the
    // exact start and end of the link.
    HPDF_Page_BeginText(page);
    HPDF_Page_MoveTextPos(page, kAccuracyLeft, y);
    ShowEncoded(lines.last());
    HPDF_Page_SetRGBFill(page, 0, 0, 1);
    const HPDF_Point start = HPDF_Page_GetCurrentTextPos(page);
    ShowEncoded(link);
    const HPDF_Point end = HPDF_Page_GetCurrentTextPos(page);
    // The click area runs from the link's start to its end, truncated to whole points, and from 2
    // below to 6 above the baseline.
    const HPDF_Rect rect = {float(int(start.x)), float(int(start.y - 2)), float(int(end.x)),
                            float(int(start.y + 6))};
    // The URL is encoded as Latin-1 for the annotation.
    HPDF_Annotation annotation = HPDF_Page_CreateURILinkAnnot(
        page, rect, ServerText::CertificateUrl(serial).toLatin1().constData());
    // A zero border keeps the link area invisible.
    HPDF_LinkAnnot_SetBorderStyle(annotation, 0, 0, 0);
    HPDF_Page_EndText(page);
}

CPdf::ReportLayout CPdf::FamilyLayout(const LoggerRecord &record, const RecordImage &image) const
{
    // An image without a family is laid out as a TakLcd.
    const LoggerFamily &family = image.Family() != nullptr ? *image.Family() : Family::takLcd;
    const bool humidity = image.U8(Vxl::layoutOffset) & Vxl::layoutHumidity;
    const int deviceName = family.deviceName.offset;
    // Positional initialisation, so the order must follow the ReportLayout member order; the last
    // argument is 425.
    ReportLayout layout{&family,
                        deviceName,
                        family.firmwareLetter,
                        family.utcOffsetCode,
                        family.bookmarkCount,
                        tr(family.deviceType(image.Text(deviceName), humidity)),
                        tr("Alarms (Time above / below Alarms)"),
                        425};
    // The due-date offset and the translated-Multiple flag come from the family, since they vary
    // between families.
    layout.dueDateOffset = family.calDue;
    layout.translatedMultiple = family.translatesMultiple;
    // Only humidity families set words per sample and the block shift; the others keep the
    // defaults.
    if (family.humidity) {
        layout.wordsPerSample = int(record.wordsPerSample);
        layout.humidityShift = family.HumidityBlock() - Vxl::temperatureBlock;
    }
    // Runs after wordsPerSample is set, because the trip figures depend on it.
    layout.trip = TripFiguresOf(record, image, layout.wordsPerSample);
    return layout;
}

bool CPdf::CreatePdfTakLcd(LoggerRecord *record, const QList<DataSample> &rows, const QString &path)
{
    const RecordImage image(*record);
    // The calibration entry counts as present unless the noCalibrationEntry bit is set in the
    // temperature enable byte.
    const bool calibrated = !(image.U8(kTemperatureEnable) & ChannelBlock::noCalibrationEntry);
    ReportLayout layout = FamilyLayout(*record, image);
    layout.calibrated = calibrated;
    // The document must exist before AddSummaryPage adds a page to it.
    NewReportDocument(IdentityTexts(image, layout.deviceNameOffset));
    AddSummaryPage(record, image, layout);
    // The accuracy line reads the name and serial at TakLcdImage offsets, not at
    // layout.deviceNameOffset.
    AddAccuracyLines(TakLcdSentence(calibrated, image.Text(TakLcdImage::deviceName)),
                     image.Text(TakLcdImage::serial), calibrated ? TraceabilityText() : QString());
    // Data table pages come after the summary page and only when the AddData setting is on.
    if (PdfStatus::IsSet(state.settings.pdfstatus, PdfStatus::AddData))
        AddTablePagesTakLcd(record, rows);
    // Goes back to the first page so the logo is drawn there, whatever page the tables left
    // current.
    page = firstPage;
    AddDefaultLogo(35, pageHeight - 40);
    return SaveDocument(path);
}

bool CPdf::CreatePdfoTub(LoggerRecord *record, const QList<DataSample> &internal,
                         const QList<DataSample> &external, const QString &path)
{
    const RecordImage image(*record);
    NewReportDocument(IdentityTexts(image, OTubImage::deviceName));
    ReportLayout layout = FamilyLayout(*record, image);
    // This report uses its own alarm title and table position. layout.calibrated keeps its
    // default, and traceability is always printed.
    layout.alarmTitle = tr("Alarm Status/Statistics");
    layout.alarmTableX = 430;
    AddSummaryPage(record, image, layout);
    AddAccuracyLines(
        tr("This uJar with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C "
           "(+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and an resolution of 0.01°C "
           "(°F) has been calibrated for temperature in Talverin Recorders Calibration Chamber."),
        image.Text(OTubImage::serial), TraceabilityText());
    if (PdfStatus::IsSet(state.settings.pdfstatus, PdfStatus::AddData))
        AddTablePagesoTub(record, internal, external);
    page = firstPage;
    AddDefaultLogo(35, pageHeight - 40);
    return SaveDocument(path);
}

bool CPdf::CreateHumidityReport(LoggerRecord *record, const TableColumns *table,
                                const QString &path, ReportLayout layout,
                                const std::function<QString(int channel)> &sentence,
                                void (CPdf::*tablePages)(LoggerRecord *, const TableColumns *))
{
    const RecordImage image(*record);
    // The layout bit, not the family, decides whether a humidity page is added.
    const bool humidity = image.U8(Vxl::layoutOffset) & Vxl::layoutHumidity;
    const QString serial = image.Text(layout.deviceNameOffset + Vxl::deviceNameWidth);
    NewReportDocument(IdentityTexts(image, layout.deviceNameOffset));
    AddSummaryPage(record, image, layout);
    // Both pages get the same traceability text and certificate link.
    const QString traceability = layout.calibrated ? TraceabilityText() : QString();
    AddAccuracyLines(sentence(0), serial, traceability);
    if (humidity) {
        // The report fonts are loaded again before the second page.
        LoadReportFonts();
        layout.channel = 1;
        // The humidity page prints an untranslated "Multiple" and its own trip figures, taken from
        // the humidity block.
        layout.translatedMultiple = false;
        layout.trip = TripFiguresOf(*record, image, layout.wordsPerSample,
                                    Vxl::temperatureBlock + layout.humidityShift);
        AddSummaryPage(record, image, layout);
        AddAccuracyLines(sentence(1), serial, traceability);
    }
    if (PdfStatus::IsSet(state.settings.pdfstatus, PdfStatus::AddData))
        (this->*tablePages)(record, table);
    page = firstPage;
    // The logo call receives whether a humidity page exists.
    AddDefaultLogo(35, pageHeight - 40, humidity);
    return SaveDocument(path);
}

bool CPdf::CreatePdfTakLcdMu(LoggerRecord *record, const TableColumns *table, const QString &path)
{
    // A null table returns false before any document is created.
    if (table == nullptr)
        return false;
    const RecordImage image(*record);
    const QString deviceName = image.Text(TakLcdMuImage::deviceName);
    // Records whose name starts with "mini" never count as calibrated, whatever the enable byte
    // says.
    const bool calibrated = !record->deviceName.startsWith(QLatin1String("mini")) &&
                            !(image.U8(kTemperatureEnable) & ChannelBlock::noCalibrationEntry);
    ReportLayout layout = FamilyLayout(*record, image);
    layout.calibrated = calibrated;
    // Both channels print the TakLcd sentence.
    return CreateHumidityReport(
        record, table, path, layout, [&](int) { return TakLcdSentence(calibrated, deviceName); },
        &CPdf::AddTablePagesTakLcdMu);
}

bool CPdf::CreatePdfTakMu(LoggerRecord *record, const TableColumns *table, const QString &path)
{
    if (table == nullptr)
        return false;
    const RecordImage image(*record);
    const QString deviceName = image.Text(TakMuImage::deviceName);
    const QString &owned = record->deviceName;
    // Records with either name prefix, or named exactly "Tak", never count as calibrated.
    const bool calibrated = !owned.startsWith(QLatin1String("mini")) &&
                            !owned.startsWith(QLatin1String("PendraMu")) && owned != "Tak" &&
                            !(image.U8(kTemperatureEnable) & ChannelBlock::noCalibrationEntry);
    ReportLayout layout = FamilyLayout(*record, image);
    layout.calibrated = calibrated;
    return CreateHumidityReport(
        record, table, path, layout,
        [&](int channel) {
            // The temperature page gets the TakMu sentence and the humidity page gets the TakLcd
            // one.
            return channel == 0 ? TakMuSentence(calibrated, deviceName)
                                : TakLcdSentence(calibrated, deviceName);
        },
        &CPdf::AddTablePagesTakMu);
}

void CPdf::AddProductionPage(LoggerRecord *record, const QString &title, const QStringList &rows,
                             const int *widths, int wordsPerSample)
{
    const RecordImage image(*record);
    // Only the tak family gets identity texts from the image and a filled specification box.
    const bool family = FamilyHas(record->modelCode, &LoggerFamily::tak);
    ReportLayout layout = FamilyLayout(*record, image);
    layout.wordsPerSample = wordsPerSample;
    layout.trip = TripFiguresOf(*record, image, wordsPerSample);
    // The record's own name and description always come first; for the tak family the image's
    // identity texts follow.
    QList<UserText> userTexts{{UserField::DeviceName, record->deviceName},
                              {UserField::Description, record->description}};
    if (family)
        userTexts << IdentityTexts(image, layout.deviceNameOffset);
    NewReportDocument(userTexts);
    // Compresses every stream of the production document.
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    AddLetterPage();
    // Nothing is saved here: callers draw onto this page and then call SaveDocument themselves.
    firstPage = page;
    AddPageNumber();
    const int W = pageWidth;
    const int H = pageHeight;
    // Families other than tak get an empty specification box.
    AddSectionBox(135, H - 40, 215, 142, tr("Specification & Configuration"),
                  family ? SpecificationLines(image, layout) : QStringList(), 100, 0, 0, 0,
                  CTakLcdMu::modelCode);
    // widths must point to at least four values, for the four columns of the title box.
    AddSectionBox(W - 435, H - 40, 400, 142, title, rows, widths[0], widths[1], widths[2],
                  widths[3], CTakLcdMu::modelCode);
    const QString description = tr("Description:") + " " + record->description;
    // The graph always shows channel 0.
    VisitTakModel(*record, [&](const auto &model) {
        AddFamilyGraph(*this, model, record, {35, H - 190, W - 70, 380}, description, 0);
    });
    // An empty serial and empty traceability make AddAccuracyLines stop after the sentence, with
    // no certificate link.
    AddAccuracyLines(
        AccuracySentence(tr("This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C "
                            "(+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C "
                            "(°F) has been tested in the environmental chamber of Vorix."),
                         "TakLcd", record->deviceName),
        QString(), QString());
    AddFamilyEmblem(35, H - 40, 85, 60, false);
}
