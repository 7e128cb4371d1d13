#pragma once

#include "loggers/ImageBytes.h"

#include <QString>
#include <QtGlobal>

// A text field of a family's configuration image: where it starts, how many bytes it holds
// (the closing zero included) and how it keeps its letters.
struct TextField
{
    int offset;
    int width;
    ImageBytes::Encoding encoding = ImageBytes::Encoding::Latin1;
};

// How a family's stored battery word (hundredths of a volt) reads: the volts shown stop at
// shownCeiling, the percentage runs from empty (0 %) over span hundredths (100 %). A new file
// holds newFile. The configuration tab's battery picture and its refusal to configure follow the
// same scale, by quarters of the span.
struct BatteryScale
{
    int shownCeiling;
    int empty;
    int span;
    quint16 newFile;

    // The battery picture's step, 0 to 4: none below empty, one more from each quarter of the span
    // on, the full picture from the last quarter.
    constexpr int PictureStep(quint16 stored) const
    {
        if (stored < empty)
            return 0;
        return 1 + qMin(3, (stored - empty) * 4 / span);
    }
    // Whether the battery is too low to configure the logger: below the span's first quarter.
    constexpr bool TooLowToConfigure(quint16 stored) const { return PictureStep(stored) < 2; }
};

// The kinds of step of the production line, as bits: the device names a step accepts for a
// family's loggers differ by its kind.
namespace ProductionStep {
enum Kind : quint8
{
    Files = 1,
    Checks = 2,
    Configure = 4,
    Result = 8,
};
constexpr quint8 every = Files | Checks | Configure | Result;
} // namespace ProductionStep

// A production device name a family's loggers are made under, and the kinds of step that accept
// it: the name itself, or every name that begins with it.
struct ProductionName
{
    enum Match
    {
        Whole,
        Beginning,
    };
    const char *text;
    Match match;
    quint8 steps; // ProductionStep kinds
};

// A beginning of the serial that a family reads as another whenever it reads a data file, of the
// same length: the TakMu reads a stored "LS…" as "1M…". None (null) for a family that reads its
// serial as stored.
struct SerialRename
{
    const char *stored;
    const char *read;
};

// A u16 of the configuration image that marks something when it holds value; offset -1 for a
// family whose image has no such mark.
struct ImageMark
{
    int offset;
    quint16 value;
};

// Which drawn loggers of a family the graph veils outside their reassessment window: none, only
// the logger first in the selection, or every one.
enum class ReassessmentShading : quint8
{
    None,
    FirstSelected,
    Every,
};

// The record layout bits (Vxl::layout...) under which the configuration tab lets the user edit
// each of its alarm pages for a family: a page is editable while the image's layout byte holds one
// of its bits, and never for a page of no bits.
struct AlarmPages
{
    quint8 internalTemperature; // the first channel block's page
    quint8 humidity;            // the humidity page, the second block of a humidity family
    quint8
        externalTemperature; // the external temperature page, the second block of a second sensor
};

// Everything the program asks of a logger family of .vxl images that is not behaviour: where the
// fields of its configuration image lie, how they read, and what kind of logger it is. One
// constexpr instance per family (loggers/Families.h), found by its model code with FamilyOf.
struct LoggerFamily
{
    // Taken from the family's image map (FAMILY_IMAGE_FIELDS).
    quint16 modelCode;
    TextField deviceName;
    TextField serial;
    TextField description;
    TextField password;
    int bookmarkCount; // u8, then eight u16 sample indexes
    int calDate;       // day, month, year - 2000
    int calDue;
    int firmwareLetter;
    int utcOffsetCode;
    int battery; // u16
    int pdfFileSize;
    int csvSeparator;
    int decimalMark;
    int imageSize;      // of the configuration image at the start of a data file
    int volumeFileSize; // of the data file on the logger's volume
    SerialRename serialRename;

    const char *typeName;  // as the logger type checks and a new file's device name show it
    const char *modelName; // the model as the operator knows it on the bench: its volume's name
    const char *picture;   // the resource the firmware upgrade shows the logger by
    int channelBlocks[2];  // second -1 when absent
    AlarmPages alarmPages;
    BatteryScale batteryScale;
    // A Tak family: the Tak calibration layout, made in the production line; its commands are
    // lines in the command file beside the data file, which may also end in ".WYL", and its
    // firmware goes up the Tak way. The oTub's commands are system commands.
    bool tak;
    bool humidity;          // the layout byte may add a humidity channel in the second block
    bool secondSensor;      // the second block is a second temperature sensor
    bool storedCalibration; // the image keeps the calibration's points, references and errors
    bool listed;            // the report table lists its loggers
    bool idleIsStopped;     // a recording no longer running has stopped, its stop time final or not
    bool probeByName;       // the device name's end tells an external probe (IsExternalProbe)
    bool translatesMultiple;  // its data report translates the trips' "Multiple"
    bool countsSamples;       // the image's count counts samples, not words of the layout's samples
    bool autoMaxDuration;     // a new file or a new interval runs the "Max" duration by itself
    bool certificateRecord;   // a connected logger's calibration certificate record is asked for
    bool latestCertificate;   // no calibration updates: its latest certificate is fetched instead
    bool warnsUnconfigured;   // a failed production sensor check says the logger is not configured
    bool cleanedInProduction; // the production line's "clean calibration" option clears its own
    bool imageBeforePdf;      // configuring writes the image before it copies the logger's PDF
    bool numbersReportPages;  // its data report numbers its summary pages
    // Its specification on paper (the data report, the logger's own PDF) names the version of the
    // program that wrote it.
    bool printsSoftwareVersion;
    // Its data report's summary names the program that wrote it ("File Created by:"), above the
    // calibration due.
    bool printsFileCreator;
    // Its data report counts an unset calibration due date as due.
    bool unsetDueIsDue;
    bool
        blanksUnsetDelays; // the alarm table leaves a channel's delays blank where a level is unset
    // The Graph tab's menu takes the graph's visible window as its report graph's range.
    bool rangeFromGraph;
    // The debug tab writes its statement of accuracy.
    bool statementOfAccuracy;
    // The u16 of the screens its LCD shows, as the LCD menu dialog sets them; -1 for a family
    // whose logger has no LCD menu.
    int lcdMenuWord;
    // The mark of a calibration offered from the cloud: the Logger menu then offers the
    // calibration acts.
    ImageMark cloudCalibration;
    int shortestInterval; // logging interval in seconds a shorter one is raised to; 0 for none
    const char *productionTitle;             // its name in the production line's status texts
    ReassessmentShading reassessmentShading; // which of its drawn loggers the graph veils
    quint32
        valueMasks[2]; // the bits of a first and second channel's sample word that hold its value
    // The device type a data report names, a source text of the context "CPdf", by the logger's
    // device name and whether the image records humidity.
    const char *(*deviceType)(const QString &deviceName, bool humidity);
    // The production device names its loggers are made under; none for a family the production
    // line does not make.
    const ProductionName *productionNames;
    int productionNameCount;

    // Whether the graph veils the family's logger at position of the selection outside its
    // reassessment window.
    constexpr bool ShadesReassessment(int position) const
    {
        return reassessmentShading == ReassessmentShading::Every ||
               (reassessmentShading == ReassessmentShading::FirstSelected && position == 0);
    }
    // The second channel block of a humidity family; -1 for any other.
    constexpr int HumidityBlock() const { return humidity ? channelBlocks[1] : -1; }
    // How the text at offset keeps its letters: the description in its own encoding, every other
    // text as Latin-1.
    ImageBytes::Encoding EncodingAt(int offset) const;
    // The one rule by which the family reads a serial its data files store: a renamed beginning
    // (serialRename) read as the family reads it, the rest as stored.
    QString SerialAsRead(const QString &stored) const;
    // The serial of image as the family reads it (SerialAsRead), put into image: every read of a
    // data file of the family, from its volume or from a file, takes it.
    void ReadSerial(QByteArray &image) const;
    // The serial a data file that holds image names its logger by, whichever road read the file
    // into image: as the family reads it, and none for unwritten flash (ImageBytes::Text). A data
    // file read from disk and a record read from it give the same serial: a recording's checks
    // (SavedRecording), a volume's (LoggerRecord::volumeSerial), the record itself and the names
    // its saves are given take this.
    QString FileSerial(const QByteArray &image) const;
    // "v.vvV - ppp%" of the stored battery word.
    QString BatteryText(quint16 stored) const;
    // Whether a production step of the kind accepts the production device name for the family's
    // loggers.
    bool AcceptsProductionName(ProductionStep::Kind step, const QString &name) const;
};
