#include "pdf/CPdf.h"

#include "app/CMainApp.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/ModelDispatch.h"
#include "views/CTable.h"
#include "views/RecordImage.h"

#include <limits>

namespace {

const QString kBar = QStringLiteral("\t|\t");

QString Row(const QStringList &cells)
{
    return cells.join(kBar);
}

QString BcdText(const RecordImage &image, int offset, const char *format)
{
    return BcdToDateTime(image.U32(offset), image.U32(offset + 4)).toString(format);
}

// Seconds as a padded duration; negative counts print as 0.
QString PaddedSeconds(qint64 seconds)
{
    return CPdf::DurationToStringPadded(
        SecondsToDateTime(qint32(qBound<qint64>(0, seconds, std::numeric_limits<qint32>::max()))));
}

QString TimeZoneText(quint8 zone)
{
    QString offset = QString::asprintf((zone & 0x04) ? "-%d" : "+%d", zone >> 4);
    if (zone & 0x03)
        offset += QString::asprintf("%02d", (zone & 0x03) * 15);
    if (zone & 0x08)
        offset += " " + CPdf::tr("DST");
    return "GMT:" + offset + " ";
}

QString FirmwareText(const RecordImage &image, int letterOffset)
{
    const char letter = char(image.U8(letterOffset));
    return QString::asprintf("%d.%02d", image.U8(2), image.U8(3)) +
           (letter != 0 ? QString(QChar::fromLatin1(letter)) : QString());
}

QString TakLcdBattery(int v)
{
    if (v >= 300)
        return QString::asprintf("%d.%02dV - 100%%", v / 100, v % 100);
    if (v >= 260)
        return QString::asprintf("%d.%02dV - %3d%%", v / 100, v % 100, (v - 260) * 100 / 40);
    return QString::asprintf("%d.%02dV -   0%%", v / 100, v % 100);
}

QString OTubBattery(int v)
{
    v = qMin(v, 300);
    return QString::asprintf("%d.%02dV - %3d%%", v / 100, v % 100, v * 100 / 300);
}

QString StatusText(quint8 state)
{
    QString text;
    if (state & 0x20)
        text = CPdf::tr("Ready");
    if (state & 0x80)
        text = CPdf::tr("In start delay");
    if (state & 0x01)
        text = CPdf::tr("Recording");
    if (state & 0x40)
        text = CPdf::tr("Stopped");
    return text;
}

QString StartedByText(quint8 causes)
{
    QString text;
    if (causes & 0x20)
        text = CPdf::tr("Manual");
    if (causes & 0x40)
        text = CPdf::tr("Start timer");
    if (causes & 0x80)
        text = CPdf::tr("Temperature");
    return text;
}

QString StoppedByText(quint8 causes)
{
    if ((causes & 0x03) == 0x03)
        return CPdf::tr("Low batt.");
    if (causes & 0x01)
        return CPdf::tr("Manual");
    if (causes & 0x08)
        return CPdf::tr("Memory full");
    if (causes & 0x02)
        return CPdf::tr("#Records reached");
    if (causes & 0x10)
        return CPdf::tr("Reset");
    if (causes & 0x04)
        return CPdf::tr("Stop  timer");
    return QString();
}

} // namespace

// What the data reports of models 17 and 33 differ in.
struct CPdf::ReportLayout
{
    int modelCode;
    int deviceNameOffset;
    int letterOffset;
    int zoneOffset;
    int batteryOffset;
    int bookmarkOffset;
    QString deviceType;
    QString alarmTitle;
    int alarmTableX;
};

QStringList CPdf::SpecificationRows(const RecordImage &image, const ReportLayout &layout) const
{
    const bool takLcd = layout.modelCode == CTakLcd::modelCode;
    const quint16 used = image.U16(4);
    const quint16 allowed = image.U16(6);
    const QString multiple = takLcd ? tr("Multiple") : QStringLiteral("Multiple");
    const bool celsius = mainApp->settings.modeCelsius;
    int low = image.I16(74);
    int high = image.I16(76);
    if (!celsius) {
        low = int(low * 9.0 / 5.0 + 32.0);
        high = int(high * 9.0 / 5.0 + 32.0);
    }
    const QString range =
        QString::asprintf("%d to %s%d°%c", low, high < 0 ? "" : "+", high, celsius ? 'C' : 'F');
    const int battery = image.U16(layout.batteryOffset);
    auto state = [&](int bit, int offset) {
        return (image.U8(8) & bit) ? BcdText(image, offset, "dd/MM/yy hh:mm")
                                   : tr("Parameter not set");
    };
    QStringList rows{
        Row({tr("Device Name:"), image.Text(layout.deviceNameOffset)}),
        Row({tr("Device Type:"), layout.deviceType}),
        Row({tr("Serial Number:"), image.Text(layout.deviceNameOffset + 17)}),
        Row({tr("Time Zone"), TimeZoneText(image.U8(layout.zoneOffset))}),
        Row({tr("Firmware Version:"), FirmwareText(image, layout.letterOffset)}),
        Row({tr("Trip Number:"), QString::number(used)}),
        Row({tr("Trips Remaining:"),
             allowed == 0xFFFF ? multiple : QString::number(int(allowed) - int(used))}),
        Row({tr("Temp. Unit:"), celsius ? tr("Celsius") : tr("Fahrenheit")}),
        Row({tr("Temp. Range:"), range}),
        Row({tr("Battery:"), takLcd ? TakLcdBattery(battery) : OTubBattery(battery)}),
        Row({tr("Total Records:"), QString::number(image.U16(64))}),
        Row({tr("Sampling Rate:"), DurationToString(SecondsToDateTime(qint32(image.U32(12))))}),
        Row({tr("Start Delay:"), DurationToString(SecondsToDateTime(qint32(image.U32(16))))}),
        Row({tr("Start Time:"), state(0x08, 24)}),
        Row({tr("Stop Time:"), state(0x10, 32)}),
    };
    if (takLcd)
        rows.insert(5, Row({tr("Software Version:"), TALVERIN_VERSION}));
    return rows;
}

QStringList CPdf::AlarmRows(const RecordImage &image) const
{
    const qint64 interval = image.U32(12);
    const char *levels[] = {QT_TR_NOOP("EH:"), QT_TR_NOOP("H:"), QT_TR_NOOP("L:"),
                            QT_TR_NOOP("EL:")};
    QStringList rows{Row(
        {"[B]" + tr("Type:"), tr("Temp."), tr("Consecutive"), tr("Total"), tr("Out of Spec.")})};
    for (int level = 0; level < 4; ++level) {
        if (!(image.U8(118) & (1 << level))) {
            rows << Row({tr(levels[level]), tr("not set"), QString(), QString(), QString()});
            continue;
        }
        rows << Row({tr(levels[level]), TemperatureToString(image.I16(86 + 2 * level)) + unit,
                     PaddedSeconds(image.I16(94 + 2 * level) * interval),
                     PaddedSeconds(image.I16(102 + 2 * level) * interval),
                     PaddedSeconds(image.I16(110 + 2 * level) * interval)});
    }
    return rows;
}

QStringList CPdf::SummaryRows(const RecordImage &image, const ReportLayout &layout) const
{
    const int records = image.U16(64);
    const int capacity = image.U16(66);
    const qint64 interval = image.U32(12);
    const bool any = records > 0;
    auto temperature = [&](int offset) { return TemperatureToString(image.I16(offset)) + unit; };
    const qint64 within = qMax<qint64>(0, records - image.I16(112) - image.I16(114) - 1);
    QStringList rows{
        Row({tr("Maximum Temperature:"), temperature(82), tr("Status:"), StatusText(image.U8(8))}),
        Row({tr("Minimum Temperature:"), temperature(78), tr("Trip Duration:"),
             any ? PaddedSeconds((records - 1) * interval) : QString()}),
        Row({tr("Average Temperature:"), temperature(80), tr("Time within Spec:"),
             any ? CTable::FormatDuration(within, interval) : QString()}),
        Row({tr("Mean Kinetic Temp:"), temperature(84), tr("Started Time:"),
             any ? BcdText(image, 48, "dd/MM/yy hh:mm:ss") : QString()}),
        Row({tr("Active Bookmarks:"), QString::number(image.U8(layout.bookmarkOffset)),
             tr("Stopped Time:"), any ? BcdText(image, 56, "dd/MM/yy hh:mm:ss") : QString()}),
        Row({tr("Started by:"), StartedByText(image.U8(10)), tr("Memory Used:"),
             QString::asprintf("%d%% %d/%d", capacity == 0 ? 0 : records * 100 / capacity, records,
                               capacity)}),
    };
    if (layout.modelCode == CTakLcd::modelCode) {
        rows << Row({tr("Stopped by:"), StoppedByText(image.U8(10)), tr("File Created by:"),
                     "Talverin Manager"});
        if (!(image.U8(118) & 0x20)) {
            const QDate due(2000 + image.U8(158), image.U8(157), image.U8(156));
            const QString mark = due.isValid() && due <= now().date() ? "[R][B]" : "";
            rows << kBar + "|\t" + mark + tr("Calibration due:") + kBar + mark +
                        due.toString(mainApp->settings.language == 9 ? "yyyy/MM/dd" : "dd/MM/yyyy");
        }
        return rows;
    }
    rows << Row({tr("Stopped by:"), StoppedByText(image.U8(10)), tr("Sensor Serial:"),
                 QString::asprintf("%08X%08X", image.U32(128), image.U32(132))});
    rows << "Talverin Manager:\t\t\t\t\t\t|\t" TALVERIN_VERSION;
    if (image.U8(120) != 0)
        rows << " \t\t\t\t\t|\t|" + tr("Calibration Date:") + "\t\t\t|\t" +
                    QString::asprintf("%02d/%02d/%02d", image.U8(121), image.U8(122),
                                      image.U8(123));
    return rows;
}

void CPdf::AddSummaryPage(LoggerRecord *record, const RecordImage &image,
                          const ReportLayout &layout)
{
    NewDocument();
    AddLetterPage();
    firstPage = page;
    if (layout.modelCode == CTakLcd::modelCode)
        AddPageNumber();
    const int W = pageWidth;
    const int H = pageHeight;
    AddSectionBox(170, H - 40, 200, 142, tr("Specification & Configuration"),
                  SpecificationRows(image, layout), 90, 0, 0, 0, layout.modelCode);
    AddSectionBox(W - 310, H - 40, 275, 55, layout.alarmTitle, AlarmRows(image), 30, 45, 65, 65,
                  layout.modelCode);
    AddSectionBox(375, H - 104, 382, 78,
                  tr("Summary / Statistics         File Created at:") + " " +
                      now().toString("dd/MM/yy hh:mm:ss"),
                  SummaryRows(image, layout), 110, 85, 95, 92, layout.modelCode);
    int heights[ReportGraph::columns];
    const QString description = tr("Description:") + " " + image.Text(layout.deviceNameOffset + 34);
    if (layout.modelCode == CTakLcd::modelCode)
        AddGraphTakLcd(record, 35, H - 190, W - 70, 380, description, heights,
                       ReportGraph::columns);
    else
        AddGraphoTub(record, 35, H - 190, W - 70, 380, description, heights, ReportGraph::columns);
    const quint8 reached = image.U8(119);
    AddAlarmTable(W - layout.alarmTableX, H - 40, 125, 55, reached & 0x01, reached & 0x02,
                  reached & 0x04, reached & 0x08);
}

void CPdf::AddAccuracyLines(const QString &sentence, const QString &serial, bool traceability)
{
    font = HPDF_GetFont(pdf, "Times-Italic", "WinAnsiEncoding");
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, 7);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_MoveTextPos(page, 39, 40 - fontSize);
    ShowLatin1(sentence);
    HPDF_Page_EndText(page);
    if (!traceability)
        return;
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, 7);
    HPDF_Page_MoveTextPos(page, 39, (20 - fontSize) * 2);
    ShowLatin1(tr("The reference equipment used is traceable to National Institute of Standards "
                  "and Technology. Device:"));
    HPDF_Page_SetRGBFill(page, 0, 0, 1);
    const HPDF_Point start = HPDF_Page_GetCurrentTextPos(page);
    ShowLatin1("#" + serial);
    const HPDF_Point end = HPDF_Page_GetCurrentTextPos(page);
    const HPDF_Rect rect = {float(int(start.x)), float(int(start.y - 2)), float(int(end.x)),
                            float(int(start.y + 6))};
    HPDF_Annotation link =
        HPDF_Page_CreateURILinkAnnot(page, rect, CalCertUrl(serial).toLatin1().constData());
    HPDF_LinkAnnot_SetBorderStyle(link, 0, 0, 0);
    HPDF_Page_EndText(page);
}

bool CPdf::CreatePdfTakLcd(LoggerRecord *record, const QList<DataSample> &rows, const QString &path)
{
    if (!record->takLcd)
        return false;
    const RecordImage image(*record);
    AddSummaryPage(record, image,
                   {CTakLcd::modelCode, 164, 286, 287, 288, 291, tr("Single use Int.Temp."),
                    tr("Alarms (Time above / below Alarms)"), 425});
    const bool calibrated = !(image.U8(118) & 0x20);
    QString sentence =
        calibrated
            ? tr("This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from "
                 "-40°F to +176°F) and an resolution of 0.01°C (°F) has been calibrated in the "
                 "calibration chamber of Vorix.")
            : tr("This TakLcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from "
                 "-40°F to +176°F) and an resolution of 0.01°C (°F).");
    sentence.replace(QLatin1String("TakLcd"), image.Text(164))
        .replace(QLatin1String("Vorix"), QLatin1String("Talverin"));
    AddAccuracyLines(sentence, image.Text(181), calibrated);
    if (mainApp->settings.pdfstatus & 0x01)
        AddTablePagesTakLcd(record, rows);
    page = firstPage;
    AddDefaultLogo(35, pageHeight - 40);
    return SaveDocument(path);
}

bool CPdf::CreatePdfoTub(LoggerRecord *record, const QList<DataSample> &internal,
                         const QList<DataSample> &external, const QString &path)
{
    if (!record->oTub)
        return false;
    const RecordImage image(*record);
    AddSummaryPage(record, image,
                   {CoTub::modelCode, 444, 566, 567, 568, 571, tr("Multi-use Smart Logger"),
                    tr("Alarm Status/Statistics"), 430});
    AddAccuracyLines(
        tr("This uJar with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C "
           "(+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and an resolution of 0.01°C "
           "(°F) has been calibrated for temperature in Talverin Recorders Calibration Chamber."),
        image.Text(461), true);
    if (mainApp->settings.pdfstatus & 0x01)
        AddTablePagesoTub(record, internal, external);
    page = firstPage;
    AddDefaultLogo(35, pageHeight - 40);
    return SaveDocument(path);
}
