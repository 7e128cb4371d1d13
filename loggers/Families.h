#pragma once

#include "loggers/LoggerFamily.h"
#include "loggers/OTubImage.h"
#include "loggers/TakLcdImage.h"
#include "loggers/TakLcdMuImage.h"
#include "loggers/TakMuImage.h"

#include <QString>
#include <QtGlobal>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

struct LoggerRecord;

// The description of each .vxl family, taken from its image map.
namespace Family {

// The Tak families count their battery from 2.60 V (empty) to 3.00 V (full) and start a new file
// at 2.90 V; the oTub counts from 0 V to 3.00 V, shows no more than 3.00 V and leaves a new
// file's battery word as it is.
constexpr BatteryScale takBattery = {0xFFFF, 260, 40, 290};
constexpr BatteryScale oTubBattery = {300, 0, 300, 0};

inline const char *TakLcdDeviceType(const QString &, bool)
{
    return QT_TRANSLATE_NOOP("CPdf", "Single use Int.Temp.");
}

inline const char *TakLcdMuDeviceType(const QString &deviceName, bool humidity)
{
    if (humidity)
        return QT_TRANSLATE_NOOP("CPdf", "Multi-use Temp/Hum");
    if (deviceName.endsWith(QLatin1String("MuE")))
        return QT_TRANSLATE_NOOP("CPdf", "Multi-use Ext.Temp.");
    return QT_TRANSLATE_NOOP("CPdf", "Multi-use Int.Temp.");
}

inline const char *TakMuDeviceType(const QString &deviceName, bool humidity)
{
    if (!deviceName.contains(QLatin1String("Mu")))
        return QT_TRANSLATE_NOOP("CPdf", "Single use Int.Temp.");
    return humidity ? QT_TRANSLATE_NOOP("CPdf", "Multi-use Int.Temp/Hum")
                    : QT_TRANSLATE_NOOP("CPdf", "Multi-use Int.Temp.");
}

inline const char *OTubDeviceType(const QString &, bool)
{
    return QT_TRANSLATE_NOOP("CPdf", "Multi-use Smart Logger");
}

// The production device names of the families the production line makes. The files' steps
// accept the fewest; a TakLcd's result is written whatever the name.
constexpr quint8 afterFiles = ProductionStep::every & ~ProductionStep::Files;
constexpr ProductionName takLcdNames[] = {
    {"TakLcdSu", ProductionName::Whole, ProductionStep::every},
    {"Pendra", ProductionName::Whole, ProductionStep::every},
    {"TakLcd", ProductionName::Whole, ProductionStep::Configure},
    {"", ProductionName::Beginning, ProductionStep::Result},
};
constexpr ProductionName takLcdMuNames[] = {
    {"TakLcdMu", ProductionName::Whole, ProductionStep::every},
    {"Qv7-ML", ProductionName::Whole, afterFiles},
};
constexpr ProductionName takMuNames[] = {
    {"Tak", ProductionName::Beginning, ProductionStep::every},
    {"PendraMu", ProductionName::Whole, ProductionStep::every},
    {"Qv7-M", ProductionName::Whole, afterFiles},
    {"Qv7-M", ProductionName::Beginning, ProductionStep::Configure},
};

// The TakLcdMu and the TakMu edit the first channel's levels while they record temperature or
// humidity with it, the humidity levels while they record humidity.
constexpr AlarmPages takMuPages = {Vxl::layoutTemperature | Vxl::layoutHumidity,
                                   Vxl::layoutHumidity, Vxl::layoutSecondTemperature};

// The fields of a family's description that its image map (TakLcdImage, ...) gives, in the
// description's order: each family's description begins with them.
#define FAMILY_IMAGE_FIELDS(Map)                                                                   \
    .modelCode = Map::modelCode, .deviceName = {Map::deviceName, Vxl::deviceNameWidth},            \
    .serial = {Map::serial, Vxl::serialWidth},                                                     \
    .description = {Map::description, Vxl::descriptionWidth, Map::descriptionEncoding},            \
    .password = {Map::password, Vxl::passwordWidth}, .bookmarkCount = Map::bookmarkCount,          \
    .calDate = Map::calDate, .calDue = Map::calDue, .firmwareLetter = Map::firmwareLetter,         \
    .utcOffsetCode = Map::utcOffsetCode, .battery = Map::battery, .pdfFileSize = Map::pdfFileSize, \
    .csvSeparator = Map::csvSeparator, .decimalMark = Map::decimalMark,                            \
    .imageSize = Map::imageSize, .volumeFileSize = Map::volumeFileSize

constexpr LoggerFamily takLcd = {
    FAMILY_IMAGE_FIELDS(TakLcdImage),
    .serialRename = {nullptr, nullptr},
    .typeName = "Pendra",
    .modelName = "TakLcd",
    .picture = ":/Pictures/TakLcd.png",
    .channelBlocks = {Vxl::temperatureBlock, -1},
    .alarmPages = {Vxl::layoutTemperature, Vxl::layoutHumidity | Vxl::layoutHumidityOnly,
                   Vxl::layoutSecondTemperature},
    .batteryScale = takBattery,
    .tak = true,
    .humidity = false,
    .secondSensor = false,
    .storedCalibration = false,
    .listed = true,
    .idleIsStopped = false,
    .probeByName = false,
    .translatesMultiple = true,
    .countsSamples = true,
    .autoMaxDuration = true,
    .certificateRecord = false,
    .latestCertificate = false,
    .warnsUnconfigured = false,
    .cleanedInProduction = false,
    .imageBeforePdf = true,
    .numbersReportPages = true,
    .printsSoftwareVersion = true,
    .printsFileCreator = true,
    .unsetDueIsDue = false,
    .blanksUnsetDelays = false,
    .rangeFromGraph = false,
    .statementOfAccuracy = false,
    .lcdMenuWord = -1,
    .cloudCalibration = {TakLcdImage::cloudMarker, 8100},
    .shortestInterval = 60,
    .productionTitle = "TakLcdSu",
    .reassessmentShading = ReassessmentShading::Every,
    .valueMasks = {0x3FFF, 0x3FFF},
    .deviceType = TakLcdDeviceType,
    .productionNames = takLcdNames,
    .productionNameCount = int(std::size(takLcdNames)),
};

constexpr LoggerFamily takLcdMu = {
    FAMILY_IMAGE_FIELDS(TakLcdMuImage),
    .serialRename = {nullptr, nullptr},
    .typeName = "TakLcdMu",
    .modelName = "TakLcdMu",
    .picture = ":/Pictures/TakLcd.png",
    .channelBlocks = {Vxl::temperatureBlock, TakLcdMuImage::humidityBlock},
    .alarmPages = takMuPages,
    .batteryScale = takBattery,
    .tak = true,
    .humidity = true,
    .secondSensor = false,
    .storedCalibration = false,
    .listed = true,
    .idleIsStopped = false,
    .probeByName = true,
    .translatesMultiple = true,
    .countsSamples = false,
    .autoMaxDuration = true,
    .certificateRecord = true,
    .latestCertificate = true,
    .warnsUnconfigured = false,
    .cleanedInProduction = true,
    .imageBeforePdf = false,
    .numbersReportPages = true,
    .printsSoftwareVersion = true,
    .printsFileCreator = true,
    .unsetDueIsDue = false,
    .blanksUnsetDelays = false,
    .rangeFromGraph = true,
    .statementOfAccuracy = true,
    .lcdMenuWord = TakLcdMuImage::lcdMenuWord,
    .cloudCalibration = {TakLcdMuImage::cloudMarker, 8100},
    .shortestInterval = 0,
    .productionTitle = "TakLcdMu",
    .reassessmentShading = ReassessmentShading::Every,
    .valueMasks = {0xFFFF, 0x3FFF},
    .deviceType = TakLcdMuDeviceType,
    .productionNames = takLcdMuNames,
    .productionNameCount = int(std::size(takLcdMuNames)),
};

constexpr LoggerFamily takMu = {
    FAMILY_IMAGE_FIELDS(TakMuImage),
    .serialRename = {"LS", "1M"},
    .typeName = "TakMu",
    .modelName = "TakMu",
    .picture = ":/Pictures/TakLcd.png",
    .channelBlocks = {Vxl::temperatureBlock, TakMuImage::humidityBlock},
    .alarmPages = takMuPages,
    .batteryScale = takBattery,
    .tak = true,
    .humidity = true,
    .secondSensor = false,
    .storedCalibration = false,
    .listed = true,
    .idleIsStopped = false,
    .probeByName = false,
    .translatesMultiple = false,
    .countsSamples = false,
    .autoMaxDuration = true,
    .certificateRecord = true,
    .latestCertificate = false,
    .warnsUnconfigured = true,
    .cleanedInProduction = true,
    .imageBeforePdf = false,
    .numbersReportPages = true,
    .printsSoftwareVersion = true,
    .printsFileCreator = false,
    .unsetDueIsDue = true,
    .blanksUnsetDelays = true,
    .rangeFromGraph = false,
    .statementOfAccuracy = false,
    .lcdMenuWord = -1,
    .cloudCalibration = {TakMuImage::cloudMarker, 6815},
    .shortestInterval = 60,
    .productionTitle = "TakMu",
    .reassessmentShading = ReassessmentShading::FirstSelected,
    .valueMasks = {0x3FFF, 0x3FFF},
    .deviceType = TakMuDeviceType,
    .productionNames = takMuNames,
    .productionNameCount = int(std::size(takMuNames)),
};

constexpr LoggerFamily oTub = {
    FAMILY_IMAGE_FIELDS(OTubImage),
    .serialRename = {nullptr, nullptr},
    .typeName = "uJar",
    .modelName = "oTub",
    .picture = ":/Pictures/oTub.png",
    .channelBlocks = {Vxl::temperatureBlock, OTubImage::secondTemperatureBlock},
    .alarmPages = {Vxl::layoutTemperature, Vxl::layoutHumidity | Vxl::layoutHumidityOnly, 0},
    .batteryScale = oTubBattery,
    .tak = false,
    .humidity = false,
    .secondSensor = true,
    .storedCalibration = true,
    .listed = true,
    .idleIsStopped = true,
    .probeByName = false,
    .translatesMultiple = false,
    .countsSamples = true,
    .autoMaxDuration = false,
    .certificateRecord = false,
    .latestCertificate = false,
    .warnsUnconfigured = false,
    .cleanedInProduction = false,
    .imageBeforePdf = true,
    .numbersReportPages = false,
    .printsSoftwareVersion = false,
    .printsFileCreator = false,
    .unsetDueIsDue = false,
    .blanksUnsetDelays = false,
    .rangeFromGraph = false,
    .statementOfAccuracy = false,
    .lcdMenuWord = -1,
    .cloudCalibration = {-1, 0},
    .shortestInterval = 0,
    .productionTitle = "",
    .reassessmentShading = ReassessmentShading::None,
    .valueMasks = {0xFFFF, 0xFFFF},
    .deviceType = OTubDeviceType,
    .productionNames = nullptr,
    .productionNameCount = 0,
};

#undef FAMILY_IMAGE_FIELDS

// Every family, in the order a logger volume is looked up.
constexpr const LoggerFamily *all[] = {&takMu, &takLcd, &takLcdMu, &oTub};

// Whether every family's serial rename keeps the serial's length, as LoggerFamily::ReadSerial
// rewrites the beginning in place.
constexpr bool RenamesKeepLength()
{
    for (const LoggerFamily *family : all) {
        const SerialRename &rename = family->serialRename;
        if (rename.stored != nullptr && std::char_traits<char>::length(rename.stored) !=
                                            std::char_traits<char>::length(rename.read))
            return false;
    }
    return true;
}
static_assert(RenamesKeepLength());

// The description of the family of modelCode, for a model class that knows its code when the
// program is compiled: a code of no family does not compile.
template <quint16 modelCode> constexpr const LoggerFamily &Of()
{
    const LoggerFamily *found = nullptr;
    for (const LoggerFamily *family : all)
        if (family->modelCode == modelCode)
            found = family;
    return *found;
}

} // namespace Family

// The description of the family of modelCode; null for a code of no .vxl family (Tor included).
const LoggerFamily *FamilyOf(int modelCode);
// The description of the record's family; null for no record or a record of no family.
const LoggerFamily *FamilyOf(const LoggerRecord *record);
// Whether the report table and the graph's titles list the record: a record of a .vxl family.
bool IsListed(const LoggerRecord &record);
// The calibration report's logger lists a record fills, temperature and humidity, as its
// channels: a record of a family with a humidity channel; none for another one.
std::optional<std::pair<bool, bool>> CalibrationReportListsOf(const LoggerRecord &record);
// Whether the record holds a humidity channel: its family has one and the record a second channel.
bool HoldsHumidity(const LoggerRecord &record);
// Whether the family of modelCode has the trait (humidity, secondSensor, listed); false for a code
// of no family.
bool FamilyHas(int modelCode, bool LoggerFamily::*trait);
// The family's name as the logger type checks show it; empty for a code of no family.
QString ModelTypeName(int modelCode);
// The model as the operator knows it on the bench ("TakLcd"); empty for a code of no family.
QString ModelName(int modelCode);
// How many units of the record's count make one sample: 1 for a family whose count counts
// samples, else the record's words per sample.
int CountPerSample(const LoggerRecord &record);
// A record of the Tor family, known by its model code or by the model word of its Tor image.
bool IsTorRecord(const LoggerRecord &record);
// How the text at offset of an image of modelCode keeps its letters (Latin-1 for no family).
ImageBytes::Encoding TextEncodingAt(int modelCode, int offset);
