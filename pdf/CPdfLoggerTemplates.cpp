/*
 * Builds the logger PDF templates of four .vxl logger families from a logger's memory image.
 * CreateLoggerPdf visits the record's model and calls the matching WriteLoggerPdf overload, which
 * runs a per-family Create… function that fills a TemplateLayout with what its family and page
 * differ in. StartLoggerTemplate opens the document and chooses fonts, and AddTemplateBoxes draws
 * the specification, alarm and summary boxes and the graph from image bytes. AddTemplateAccuracy
 * then adds the accuracy text, and FinishLoggerTemplate saves, returning an error message or an
 * empty string. The first three graph keys of each page are stored on the model.
 */
#include "pdf/CPdf.h"

#include "app/AppState.h"
#include "app/UserStore.h"
#include "loggers/ChannelReassessment.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/LoggerPdfPatch.h"
#include "loggers/ModelDispatch.h"
#include "loggers/VxlFile.h"
#include "report/DurationText.h"
#include "report/ValueText.h"

#include <limits>

// What the logger PDF templates of the families and their pages differ in.
struct CPdf::TemplateLayout
{
    // Which graph the page draws: a single-use logger's, the smart logger's, or one of
    // temperature or humidity.
    enum Graph
    {
        SingleUse,
        Smart,
        TemperatureHumidity,
    };
    // Must be non-null: every use dereferences it to find field offsets and block positions.
    const LoggerFamily *family; // where the fields of its image lie
    Graph graph;
    QString deviceType;
    // An untranslated source string, translated through LoggerLabel only when the alarm box is
    // drawn.
    const char *alarmTitle;
    bool tripPlaceholders; // trip number and trips remaining as placeholders
    // Chooses the calibrated accuracy sentence, the traceability line and the calibration-due
    // cells.
    bool calibrated;
    // The Create functions brace-initialize only the six members above, in declaration order;
    // members from here on keep these defaults unless set afterwards.
    int channel = 0; // 0 temperature, 1 humidity page
    // Four limits, then consecutive and total delays.
    int thresholdOffset = Vxl::temperatureBlock + ChannelBlock::thresholds;
    // The bits of this byte enable the four alarm levels, tested with ChannelBlock::LevelBit.
    int enableOffset = Vxl::temperatureBlock + ChannelBlock::enable;
    // The graph's range low and high.
    int rangeOffset = Vxl::temperatureBlock + ChannelBlock::rangeLow;
    bool emptyThirdCell = false;         // the plain "Stopped by:" line keeps an empty third cell
    bool translatedTraceability = false; // the reference sentence translated, else fixed
    bool humidityRange = false;          // the range row shows the humidity range at rangeOffset
    bool sensorSummary = false;  // the summary names the sensor and the stored calibration's date
    bool accuracyStated = false; // an uncalibrated logger's accuracy is stated, not attributed
};

namespace {

// A level's consecutive and total delays lie this far after its limit in the channel block.
constexpr int kConsecutiveDelayAfterLimit =
    ChannelBlock::consecutiveDelays - ChannelBlock::thresholds;
constexpr int kTotalDelayAfterLimit = ChannelBlock::totalDelays - ChannelBlock::thresholds;

// Cell separator: Row({"a", "b"}) gives "a\t|\tb".
const QString kBar = QStringLiteral("\t|\t");
// Fixed cell texts, used unchanged in the rows below.
const QString kBattery = QStringLiteral("xx       012");
const QString kCount = QStringLiteral("xx005");
const QString kValue = QStringLiteral("xx0000000012");
const QString kStatus = QStringLiteral("xx           0017");
const QString kDuration = QStringLiteral("xx        013");
const QString kTime = QStringLiteral("xx            017");
const QString kCause = QStringLiteral("xx           016");

QString Row(const QStringList &cells)
{
    return cells.join(kBar);
}

// Clamps to the range 0 through the qint32 maximum before converting. A negative product therefore
// becomes a zero duration, and a huge one saturates instead of wrapping.
QString PaddedSeconds(qint64 seconds)
{
    return CPdf::DurationToStringPadded(
        SecondsToDateTime(qint32(qBound<qint64>(0, seconds, std::numeric_limits<qint32>::max()))));
}

} // namespace

// The humidity page of a temperature page: its limits, alarms and range from the family's humidity
// block.
CPdf::TemplateLayout CPdf::HumidityPage(const TemplateLayout &temperature)
{
    // Every other member, including flags set on temperature before the call, carries over; flags
    // set afterwards apply to this page alone.
    TemplateLayout humidity = temperature;
    const int block = temperature.family->HumidityBlock();
    humidity.channel = 1;
    humidity.thresholdOffset = block + ChannelBlock::thresholds;
    humidity.enableOffset = block + ChannelBlock::enable;
    humidity.rangeOffset = block + ChannelBlock::rangeLow;
    return humidity;
}

QString CPdf::TemplateText(const QByteArray &image, const TextField &field) const
{
    return ImageBytes::Text(image, field.offset, field.width);
}

// Unlike TemplateText, this passes the field's encoding on to ImageBytes::Text.
QString CPdf::TemplateDescription(const QByteArray &image, const TemplateLayout &layout) const
{
    const TextField &field = layout.family->description;
    return ImageBytes::Text(image, field.offset, field.width, field.encoding);
}

QStringList CPdf::TemplateSpecification(const QByteArray &image, const TemplateLayout &layout) const
{
    // Only a layout with humidityRange asks for the humidity label variants.
    const SpecificationRows::Channel channel = layout.humidityRange
                                                   ? SpecificationRows::Channel::Humidity
                                                   : SpecificationRows::Channel::First;
    QStringList rows;
    // The rows shown on paper come from the family, and each value comes from TemplateValue.
    for (const SpecificationRows::Row row :
         SpecificationRows::Shown(Surface::Paper, *layout.family))
        rows << Row({LoggerLabel(SpecificationRows::LabelSource(row, Surface::Paper, channel)),
                     TemplateValue(row, image, layout)});
    return rows;
}

QString CPdf::TemplateValue(SpecificationRows::Row row, const QByteArray &image,
                            const TemplateLayout &layout) const
{
    using namespace ImageBytes;
    using SpecificationRows::Row;
    const LoggerFamily &family = *layout.family;
    // A status flag bit tells whether the time was programmed; only then is the BCD time at the
    // offset read.
    auto programmed = [&](int bit, int at) {
        return (U8(image, Vxl::statusFlagsOffset) & bit)
                   ? VxlFile::BcdTime(image, at).toString("dd/MM/yy hh:mm")
                   : LoggerLabel("Parameter not set");
    };
    // The seconds' word in the language of the labels: the page's fonts may lack the translation.
    auto duration = [&](int at) {
        return DurationToString(SecondsToDateTime(qint32(U32(image, at))),
                                LoggerLabel(kSecondsForm));
    };
    const quint16 used = U16(image, Vxl::tripsUsedOffset);
    switch (row) {
    case Row::DeviceName:
        return TemplateText(image, family.deviceName);
    case Row::DeviceType:
        return layout.deviceType;
    case Row::SerialNumber:
        return TemplateText(image, family.serial);
    case Row::TimeZone:
        return TimeZoneText(U8(image, family.utcOffsetCode), QStringLiteral("DST"));
    case Row::FirmwareVersion:
        return VxlFile::FirmwareText(image, family.firmwareLetter);
    case Row::SoftwareVersion:
        return TALVERIN_VERSION;
    case Row::TripNumber:
        return layout.tripPlaceholders ? kCount : QString::number(used);
    case Row::TripsRemaining: {
        const quint16 allowed = U16(image, Vxl::tripsAllowedOffset);
        // Checked before tripPlaceholders, so this label shows even on templates that use kCount.
        // Otherwise int arithmetic keeps an overdrawn count negative: allowed 5 and used 7 show
        // -2.
        if (allowed == 0xFFFF)
            return LoggerLabel("Multiple");
        return layout.tripPlaceholders ? kCount : QString::number(int(allowed) - int(used));
    }
    case Row::TemperatureUnit:
        return state.settings.modeCelsius ? LoggerLabel("Celsius") : LoggerLabel("Fahrenheit");
    case Row::TemperatureRange: {
        // The humidity page reads its own range at rangeOffset. Any other page shows the
        // temperature block's range, whatever rangeOffset holds.
        if (layout.humidityRange)
            return RangeText(LoggerLabel("%1 to %2"), I16(image, layout.rangeOffset),
                             I16(image, layout.rangeOffset + 2), QStringLiteral(" %RH"));
        return TemperatureRangeText(LoggerLabel("%1 to %2"),
                                    I16(image, Vxl::temperatureBlock + ChannelBlock::rangeLow),
                                    I16(image, Vxl::temperatureBlock + ChannelBlock::rangeHigh));
    }
    case Row::Battery:
        return kBattery;
    case Row::TotalRecords:
        return kCount;
    // Both durations are 32-bit second counts in the image.
    case Row::SamplingRate:
        return duration(Vxl::intervalOffset);
    case Row::StartDelay:
        return duration(Vxl::startDelayOffset);
    case Row::StartTime:
        return programmed(0x08, Vxl::startAtOffset);
    case Row::StopTime:
        return programmed(0x10, Vxl::stopAtOffset);
    // These rows fall through to an empty cell.
    case Row::Description:
    case Row::RecordingDuration:
    case Row::CalibrationDue:
        break; // the Data tab's alone
    }
    return QString();
}

QStringList CPdf::TemplateAlarms(const QByteArray &image, const TemplateLayout &layout) const
{
    using namespace ImageBytes;
    // Delays are stored in samples, and multiplying by the 64-bit interval gives seconds: 3
    // samples at 60 s give 180 s.
    const qint64 interval = U32(image, Vxl::intervalOffset);
    const bool humidity = layout.channel == 1;
    const char *levels[] = {"EH:", "H:", "L:", "EL:"};
    QStringList rows{
        Row({"[B]" + LoggerLabel("Type:"), humidity ? LoggerLabel("Hum.") : LoggerLabel("Temp."),
             LoggerLabel("Consecutive"), LoggerLabel("Total"), LoggerLabel("Out of Spec.")})};
    for (int level = 0; level < 4; ++level) {
        // A level whose enable bit is clear gets a "not set" row with empty delay cells.
        if (!(U8(image, layout.enableOffset) & ChannelBlock::LevelBit(level))) {
            rows << Row({LoggerLabel(levels[level]), LoggerLabel("not set"), QString(), QString(),
                         kBattery});
            continue;
        }
        // Limits are consecutive 16-bit words in the order EH, H, L, EL, matching levels[]. Each
        // level's delays are read at the same distance past its limit.
        const int limit = layout.thresholdOffset + 2 * level;
        rows << Row(
            {LoggerLabel(levels[level]),
             humidity ? HundredthsText(I16(image, limit)) + "%"
                      : TemperatureText(I16(image, limit), state.settings.modeCelsius) + unit,
             PaddedSeconds(I16(image, limit + kConsecutiveDelayAfterLimit) * interval),
             PaddedSeconds(I16(image, limit + kTotalDelayAfterLimit) * interval), kBattery});
    }
    return rows;
}

QStringList CPdf::TemplateSummary(const QByteArray &image, const TemplateLayout &layout) const
{
    using namespace ImageBytes;
    QStringList rows;
    // The humidity summary has five rows and no Mean Kinetic Temp row; the temperature summary has
    // six.
    if (layout.channel == 1) {
        rows << Row({LoggerLabel("Maximum Humidity:"), kValue, LoggerLabel("Status:"), kStatus})
             << Row({LoggerLabel("Minimum Humidity:"), kValue, LoggerLabel("Trip Duration:"),
                     kDuration})
             << Row({LoggerLabel("Average Humidity:"), kValue, LoggerLabel("Time within Spec:"),
                     kDuration})
             << Row({LoggerLabel("Active Bookmarks:"), "xx3", LoggerLabel("Started Time:"), kTime})
             << Row({LoggerLabel("Started by:"), kCause, LoggerLabel("Stopped Time:"), kTime});
    } else {
        rows << Row({LoggerLabel("Maximum Temperature:"), kValue, LoggerLabel("Status:"), kStatus})
             << Row({LoggerLabel("Minimum Temperature:"), kValue, LoggerLabel("Trip Duration:"),
                     kDuration})
             << Row({LoggerLabel("Average Temperature:"), kValue, LoggerLabel("Time within Spec:"),
                     kDuration})
             << Row({LoggerLabel("Mean Kinetic Temp:"), kValue, LoggerLabel("Started Time:"),
                     kTime})
             << Row({LoggerLabel("Active Bookmarks:"), "xx3", LoggerLabel("Stopped Time:"), kTime})
             << Row({LoggerLabel("Started by:"), kCause, LoggerLabel("Memory Used:"), kTime});
    }
    // The sensor summary returns early: it has no calibration-due cells and no Configured by row.
    if (layout.sensorSummary) {
        rows << Row({LoggerLabel("Stopped by:"), kCause, LoggerLabel("Sensor Serial:"),
                     "xx             018"});
        const int date = layout.family->calDate;
        // The date row appears only when calibration points are stored; each of its three bytes
        // prints as two digits.
        if (U8(image, OTubImage::calPoints) != 0)
            rows << " \t\t\t\t\t|\t|" + LoggerLabel("Calibration Date:") + "\t\t\t|\t" +
                        QString::asprintf("%02d/%02d/%02d", U8(image, date), U8(image, date + 1),
                                          U8(image, date + 2));
        return rows;
    }
    // The cells after Stopped by depend on the layout: the calibration due pair, one empty cell,
    // or none.
    QStringList stopped{LoggerLabel("Stopped by:"), kCause};
    if (layout.calibrated) {
        const int at = layout.family->calDue;
        // The bytes are day, month, then years after 2000, so 15, 6, 24 gives 15/06/2024; zero
        // bytes give an invalid date.
        const QDate due(2000 + U8(image, at + 2), U8(image, at + 1), U8(image, at));
        // Both due cells get the mark when the date is invalid or not after today.
        const QString mark = due.isValid() && due > now().date() ? QString() : "[R][B]";
        stopped << mark + LoggerLabel("Calibration due:") << mark + due.toString("dd/MM/yyyy");
    } else if (layout.emptyThirdCell) {
        stopped << QString();
    }
    rows << Row(stopped);
    // Only the temperature page names the configuring user.
    if (layout.channel == 0 && NamesConfiguringUser(layout))
        rows << Row({LoggerLabel("Configured by:"), ConfiguringUser(),
                     LoggerLabel("Configured on:"), now().toString("dd/MM/yy hh:mm:ss")});
    return rows;
}

QString CPdf::ConfiguringUser() const
{
    // Empty when no user store is attached.
    return state.userStore != nullptr ? state.userStore->GetCurrentUserName() : QString();
}

// The smart logger's summary names its sensor instead; the other families' first page names the
// user with user administration on.
bool CPdf::NamesConfiguringUser(const TemplateLayout &layout) const
{
    return !layout.sensorSummary && state.settings.modeUAEnable != 0;
}

QStringList CPdf::AddTemplateBoxes(const QByteArray &image, const TemplateLayout &layout)
{
    const int W = pageWidth;
    const int H = pageHeight;
    const LoggerFamily &family = *layout.family;
    // User texts are set before any box is drawn; the configuring user is empty when this layout
    // doesn't name one.
    SetUserTexts({{UserField::DeviceName, TemplateText(image, family.deviceName)},
                  {UserField::Serial, TemplateText(image, family.serial)},
                  {UserField::Description, TemplateDescription(image, layout)},
                  {UserField::ConfiguringUser,
                   NamesConfiguringUser(layout) ? ConfiguringUser() : QString()}});
    AddSectionBox(170, H - 40, 200, 142, LoggerLabel("Specification & Configuration"),
                  TemplateSpecification(image, layout), 90, 0, 0, 0, family.modelCode);
    AddSectionBox(W - 310, H - 40, 275, 55, LoggerLabel(layout.alarmTitle),
                  TemplateAlarms(image, layout), 30, 45, 65, 65, family.modelCode);
    AddSummaryBox(LoggerLabel("Summary / Statistics         File Created at:"), kTime,
                  TemplateSummary(image, layout), family.modelCode);
    // A zero-filled buffer of ReportGraph::columns points, which the graph drawing overwrites.
    QVector<int> values(ReportGraph::columns);
    const QString description = TemplateDescription(image, layout);
    // The range is read at the page's own offset, so the humidity page scales against the humidity
    // range.
    const int low = ImageBytes::I16(image, layout.rangeOffset);
    const int high = ImageBytes::I16(image, layout.rangeOffset + 2);
    // The smart logger's title prefix is not passed through LoggerLabel.
    if (layout.graph == TemplateLayout::Smart)
        return AddLoggerPdfGraphoTub(35, H - 190, W - 70, 380, "Description: " + description,
                                     values.data(), values.size(), low, high);
    const QString title = LoggerLabel("Description:") + " " + description;
    if (layout.graph == TemplateLayout::SingleUse)
        return AddLoggerPdfGraphTakLcd(35, H - 190, W - 70, 380, title, values.data(),
                                       values.size(), low, high);
    return AddLoggerPdfGraphTempHum(35, H - 190, W - 70, 380, title, values.data(), values.size(),
                                    low, high, layout.channel);
}

void CPdf::StartLoggerTemplate(int modelCode)
{
    NewDocument();
    // LoggerLabel reads latinOnly, so labels made after this line follow this model and language.
    latinOnly = !LoggerPdfPatch::ChinesePath(modelCode, state.settings.language);
    if (!latinOnly)
        UseReportFonts();
    LoadTemplateFonts();
}

void CPdf::LoadTemplateFonts()
{
    // Courier alone for Latin-only documents, else the report fonts.
    if (latinOnly)
        LoadCourier();
    else
        LoadReportFonts();
}

void CPdf::AddTemplateAccuracy(const QByteArray &image, const TemplateLayout &layout,
                               const char *modelWord)
{
    const QString model = QString::fromLatin1(modelWord);
    QString sentence;
    if (layout.calibrated)
        sentence = LoggerLabel("This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C "
                               "(+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F) "
                               "has been calibrated in the calibration chamber of Vorix.");
    else if (layout.accuracyStated)
        sentence = LoggerLabel("This TakLcd has an accuracy of +/-0.3°C from -40°C to +80°C "
                               "(+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).");
    else
        sentence = LoggerLabel("This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C "
                               "(+/-0.6°F from -40°F to +176°F) and an resolution of 0.01°C (°F).");
    // The replacements run in a chain. "TakLcd" becomes the model word, every occurrence of the
    // model word then becomes the image's device name, and last the chamber's name is replaced.
    // With modelWord "TakMu" and device name "Q1", "This TakLcd" becomes "This TakMu", then "This
    // Q1".
    sentence.replace(QLatin1String("TakLcd"), model)
        .replace(model, TemplateText(image, layout.family->deviceName))
        .replace(QLatin1String("Vorix"), QLatin1String("Talverin"));
    QString traceability;
    // Only calibrated loggers get a traceability line, either translated or the fixed Latin-1
    // text, as the layout says.
    if (layout.calibrated)
        traceability = layout.translatedTraceability ? LoggerLabel(kTraceability)
                                                     : QString::fromLatin1(kTraceability);
    AddAccuracyLines(sentence, TemplateText(image, layout.family->serial), traceability);
}

QString CPdf::FinishLoggerTemplate(const QString &path)
{
    // Read before saving, so a drawing error is reported apart from a write failure; success
    // returns an empty string.
    const bool documentFailed = error != HPDF_OK;
    if (!SaveDocument(path, false))
        return documentFailed ? tr("The logger PDF could not be drawn.")
                              : tr("The logger PDF could not be written to %1.").arg(path);
    return QString();
}

QString CPdf::CreateLoggerPdfTakLcd(CTakLcd &model, const QString &path)
{
    const QByteArray &image = model.image;
    // Calibrated unless the temperature block's enable byte has the no-calibration bit set.
    const TemplateLayout layout{
        &Family::takLcd,
        TemplateLayout::SingleUse,
        LoggerBoxText("Single use Int.Temp."),
        QT_TR_NOOP("Alarms (Time above / below Alarms)"),
        true,
        !(ImageBytes::U8(image, Vxl::temperatureBlock + ChannelBlock::enable) &
          ChannelBlock::noCalibrationEntry)};
    StartLoggerTemplate(CTakLcd::modelCode);
    AddLetterPage();
    const QStringList keys = AddTemplateBoxes(image, layout);
    // Keys are stored only when the graph returned all three, which needs more than one curve
    // point.
    if (keys.size() >= 3)
        model.pdfGraphKeys = keys.mid(0, 3);
    AddLoggerPdfAlarmTable(pageWidth - 425, pageHeight - 40, 125, 55);
    AddTemplateAccuracy(image, layout, "TakLcd");
    AddDefaultLogo(35, pageHeight - 40);
    return FinishLoggerTemplate(path);
}

QString CPdf::CreateLoggerPdfoTub(CoTub &model, const QString &path)
{
    const QByteArray &image = model.image;
    StartLoggerTemplate(CoTub::modelCode);
    AddLetterPage();
    // The smart logger has no trip placeholders and is always treated as calibrated.
    TemplateLayout layout{&Family::oTub,
                          TemplateLayout::Smart,
                          LoggerBoxText("Multi-use Smart Logger"),
                          QT_TR_NOOP("Alarm Status/Statistics"),
                          false,
                          true};
    // Set before AddTemplateBoxes, so the summary names the sensor and no configuring user is
    // shown.
    layout.sensorSummary = true;
    const QStringList keys = AddTemplateBoxes(image, layout);
    if (keys.size() >= 3)
        model.pdfGraphKeys = keys.mid(0, 3);
    AddDefaultLogo(35, pageHeight - 40);
    AddLoggerPdfAlarmTable(pageWidth - 430, pageHeight - 40, 125, 55);
    AddAccuracyLines(
        LoggerLabel("This uJar with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C "
                    "to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and an "
                    "resolution of 0.01°C (°F) has been calibrated for temperature in Talverin "
                    "Recorders Calibration Chamber."),
        TemplateText(image, Family::oTub.serial), LoggerLabel(kTraceability));
    return FinishLoggerTemplate(path);
}

// A temperature page and, when the records hold humidity, a humidity page; the graph keys of
// the two pages side by side.
QString CPdf::CreateTemperatureHumidityTemplate(VxlData &model, TemplateLayout layout,
                                                const TemplateLayout &humidity,
                                                const char *modelWord, const QString &path)
{
    const QByteArray &image = model.image;
    // The humidity page is added only when the image's layout byte has the humidity bit.
    const bool withHumidity = ImageBytes::U8(image, Vxl::layoutOffset) & Vxl::layoutHumidity;
    StartLoggerTemplate(layout.family->modelCode);
    const QList<TemplateLayout> pages =
        withHumidity ? QList<TemplateLayout>{layout, humidity} : QList<TemplateLayout>{layout};
    // Every page before any text: the fonts a user text may embed follow the pages' content.
    for (const TemplateLayout &page : pages) {
        AddLetterPage();
        (page.channel == 0 ? firstPage : secondPage) = this->page;
        AddPageNumber();
    }
    QList<QStringList> keys;
    for (const TemplateLayout &page : pages) {
        // The accuracy lines leave the italic font as the regular one.
        LoadTemplateFonts();
        // Assigning this->page sends all drawing that follows to the saved page.
        this->page = page.channel == 0 ? firstPage : secondPage;
        keys << AddTemplateBoxes(image, page);
        AddLoggerPdfAlarmTable(pageWidth - 425, pageHeight - 40, 125, 55);
        AddTemplateAccuracy(image, page, modelWord);
    }
    // Two pages interleave their keys, temperature first: {a0,a1,a2} and {b0,b1,b2} give
    // {a0,b0,a1,b1,a2,b2}. If either page has fewer than three keys, pdfGraphKeys keeps its value.
    if (keys.size() == 2 && keys.at(0).size() >= 3 && keys.at(1).size() >= 3)
        model.pdfGraphKeys =
            QStringList{keys[0][0], keys[1][0], keys[0][1], keys[1][1], keys[0][2], keys[1][2]};
    else if (keys.size() == 1 && keys.at(0).size() >= 3)
        model.pdfGraphKeys = keys.at(0).mid(0, 3);
    // The logo is drawn on the first page.
    page = firstPage;
    AddLogo(35, pageHeight - 40, ":/Pictures/TalverinLogo128.jpg", withHumidity);
    return FinishLoggerTemplate(path);
}

QString CPdf::CreateLoggerPdfTakLcdMu(LoggerRecord *record, CTakLcdMu &model, const QString &path)
{
    const QByteArray &image = model.image;
    const LoggerFamily &family = Family::takLcdMu;
    const QString name = TemplateText(image, family.deviceName);
    const bool humidity = ImageBytes::U8(image, Vxl::layoutOffset) & Vxl::layoutHumidity;
    const char *type = family.deviceType(name, humidity);
    // Not calibrated when the record's name starts with mini or when the no-calibration bit is
    // set.
    const bool calibrated = !record->deviceName.startsWith("mini") &&
                            !(ImageBytes::U8(image, Vxl::temperatureBlock + ChannelBlock::enable) &
                              ChannelBlock::noCalibrationEntry);
    TemplateLayout temperature{&family,
                               TemplateLayout::TemperatureHumidity,
                               LoggerBoxText(type),
                               QT_TR_NOOP("Alarms (Time above / below Alarms)"),
                               true,
                               calibrated};
    // This family states the accuracy of an uncalibrated logger, and its humidity page alone shows
    // the humidity range row.
    temperature.accuracyStated = true;
    TemplateLayout humidityPage = HumidityPage(temperature);
    humidityPage.humidityRange = true;
    return CreateTemperatureHumidityTemplate(model, temperature, humidityPage, "TakLcd", path);
}

QString CPdf::CreateLoggerPdfTakMu(LoggerRecord *record, CTakMu &model, const QString &path)
{
    const QByteArray &image = model.image;
    const LoggerFamily &family = Family::takMu;
    const QString name = TemplateText(image, family.deviceName);
    const bool humidity = ImageBytes::U8(image, Vxl::layoutOffset) & Vxl::layoutHumidity;
    const char *type = family.deviceType(name, humidity);
    const QString &device = record->deviceName;
    // More record names rule out calibration here: names starting with mini or PendraMu, and the
    // exact name Tak.
    const bool calibrated = !device.startsWith("mini") && !device.startsWith("PendraMu") &&
                            device != "Tak" &&
                            !(ImageBytes::U8(image, Vxl::temperatureBlock + ChannelBlock::enable) &
                              ChannelBlock::noCalibrationEntry);
    TemplateLayout temperature{&family,
                               TemplateLayout::TemperatureHumidity,
                               LoggerBoxText(type),
                               QT_TR_NOOP("Alarms (Time above / below Alarms)"),
                               true,
                               calibrated};
    // Set before HumidityPage, so both pages carry these flags.
    temperature.emptyThirdCell = true;
    temperature.translatedTraceability = true;
    const TemplateLayout humidityPage = HumidityPage(temperature);
    return CreateTemperatureHumidityTemplate(model, temperature, humidityPage, "TakMu", path);
}

namespace {

// The logger PDF template of each .vxl family.
QString WriteLoggerPdf(CPdf &pdf, CTakLcd &model, LoggerRecord *, const QString &path)
{
    // Overload resolution on the visited model's type picks the family's template.
    return pdf.CreateLoggerPdfTakLcd(model, path);
}

QString WriteLoggerPdf(CPdf &pdf, CoTub &model, LoggerRecord *, const QString &path)
{
    return pdf.CreateLoggerPdfoTub(model, path);
}

QString WriteLoggerPdf(CPdf &pdf, CTakLcdMu &model, LoggerRecord *record, const QString &path)
{
    return pdf.CreateLoggerPdfTakLcdMu(record, model, path);
}

QString WriteLoggerPdf(CPdf &pdf, CTakMu &model, LoggerRecord *record, const QString &path)
{
    return pdf.CreateLoggerPdfTakMu(record, model, path);
}

} // namespace

QString CPdf::CreateLoggerPdf(LoggerRecord *record, const QString &path)
{
    QString failure = tr("No logger PDF for this logger.");
    // If the visitor never calls back, the default message is returned; otherwise the template's
    // result is returned, which is empty on success.
    VisitVxlModel(*record,
                  [&](auto &model) { failure = WriteLoggerPdf(*this, model, record, path); });
    return failure;
}
