#include "report/SummaryRows.h"

#include "loggers/LoggerFamily.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace SummaryRows {

namespace {

// Where the data report's summary box puts a row: in its left or its right column, or on a line
// of its own.
enum class Place
{
    Left,
    Right,
    OwnLine,
};

// Which pages of the data report show a row: the page of each channel, or the first alone.
enum class Pages
{
    Both,
    First,
};

// The families whose loggers a surface shows a row of: every family, or those whose trait is as
// given.
struct Kept
{
    bool LoggerFamily::*trait = nullptr;
    bool set = true;

    bool By(const LoggerFamily &family) const { return trait == nullptr || family.*trait == set; }
};

constexpr Kept kEvery{};
constexpr Kept kStoredCalibration{&LoggerFamily::storedCalibration};

// A row's label on each surface, null where the surface does not show it; where paper puts it;
// the humidity page's own label, where it has one; the families each surface shows it of; and
// whether its label is translated (a name, "Talverin Manager:", is not).
struct Entry
{
    Row row;
    const char *screen;
    const char *paper;
    Place place;
    const char *paperHumidity = nullptr;
    Pages pages = Pages::Both;
    Kept onScreen = kEvery;
    Kept onPaper = kEvery;
    bool translated = true;
};

const Entry kRows[] = {
    {Row::Maximum, QT_TRANSLATE_NOOP("CTable", "Maximum Temperature:"),
     QT_TRANSLATE_NOOP("CPdf", "Maximum Temperature:"), Place::Left,
     QT_TRANSLATE_NOOP("CPdf", "Maximum Humidity:")},
    {Row::Minimum, QT_TRANSLATE_NOOP("CTable", "Minimum Temperature:"),
     QT_TRANSLATE_NOOP("CPdf", "Minimum Temperature:"), Place::Left,
     QT_TRANSLATE_NOOP("CPdf", "Minimum Humidity:")},
    {Row::Average, QT_TRANSLATE_NOOP("CTable", "Average Temperature:"),
     QT_TRANSLATE_NOOP("CPdf", "Average Temperature:"), Place::Left,
     QT_TRANSLATE_NOOP("CPdf", "Average Humidity:")},
    {Row::MeanKinetic, QT_TRANSLATE_NOOP("CTable", "Mean Kinetic Temperature:"),
     QT_TRANSLATE_NOOP("CPdf", "Mean Kinetic Temp:"), Place::Left, nullptr, Pages::First},
    {Row::ActiveBookmarks, QT_TRANSLATE_NOOP("CTable", "Active Bookmarks:"),
     QT_TRANSLATE_NOOP("CPdf", "Active Bookmarks:"), Place::Left},
    {Row::StartedBy, QT_TRANSLATE_NOOP("CTable", "Started by:"),
     QT_TRANSLATE_NOOP("CPdf", "Started by:"), Place::Left},
    {Row::StoppedBy, QT_TRANSLATE_NOOP("CTable", "Stopped by:"),
     QT_TRANSLATE_NOOP("CPdf", "Stopped by:"), Place::Left},
    {Row::Status, QT_TRANSLATE_NOOP("CTable", "Status:"), QT_TRANSLATE_NOOP("CPdf", "Status:"),
     Place::Right},
    {Row::TripDuration, QT_TRANSLATE_NOOP("CTable", "Trip Duration:"),
     QT_TRANSLATE_NOOP("CPdf", "Trip Duration:"), Place::Right},
    {Row::TimeWithinSpecification, QT_TRANSLATE_NOOP("CTable", "Time within Specifications:"),
     QT_TRANSLATE_NOOP("CPdf", "Time within Spec:"), Place::Right},
    {Row::StartedTime, QT_TRANSLATE_NOOP("CTable", "Started Time:"),
     QT_TRANSLATE_NOOP("CPdf", "Started Time:"), Place::Right},
    {Row::StoppedTime, QT_TRANSLATE_NOOP("CTable", "Stopped Time:"),
     QT_TRANSLATE_NOOP("CPdf", "Stopped Time:"), Place::Right},
    {Row::MemoryUsed, QT_TRANSLATE_NOOP("CTable", "Memory Used:"),
     QT_TRANSLATE_NOOP("CPdf", "Memory Used:"), Place::Right},
    {Row::DownloadedAt, QT_TRANSLATE_NOOP("CTable", "Downloaded at:"), nullptr, Place::Right},
    {Row::FileCreatedBy,
     nullptr,
     QT_TRANSLATE_NOOP("CPdf", "File Created by:"),
     Place::Right,
     nullptr,
     Pages::First,
     kEvery,
     {&LoggerFamily::printsFileCreator}},
    {Row::SensorSerial, QT_TRANSLATE_NOOP("CTable", "Sensor Serial:"),
     QT_TRANSLATE_NOOP("CPdf", "Sensor Serial:"), Place::Right, nullptr, Pages::First,
     kStoredCalibration, kStoredCalibration},
    {Row::SoftwareVersion, nullptr, "Talverin Manager:", Place::OwnLine, nullptr, Pages::First,
     kEvery, kStoredCalibration, false},
    {Row::CalibrationDate, QT_TRANSLATE_NOOP("CTable", "Calibration Date:"),
     QT_TRANSLATE_NOOP("CPdf", "Calibration Date:"), Place::Right, nullptr, Pages::First,
     kStoredCalibration, kStoredCalibration},
    // The data report of a family without a stored calibration gives its due date here; the Data
    // tab gives a humidity family's among its specification rows (ReportRows).
    {Row::CalibrationDue,
     QT_TRANSLATE_NOOP("CTable", "Calibration Due:"),
     QT_TRANSLATE_NOOP("CPdf", "Calibration due:"),
     Place::Right,
     nullptr,
     Pages::First,
     kStoredCalibration,
     {&LoggerFamily::storedCalibration, false}},
    {Row::Odometer, QT_TRANSLATE_NOOP("CTable", "Odometer:"), nullptr, Place::Right, nullptr,
     Pages::First, kStoredCalibration},
};

const Entry &EntryOf(Row row)
{
    return *std::find_if(std::begin(kRows), std::end(kRows),
                         [row](const Entry &entry) { return entry.row == row; });
}

} // namespace

QVector<Row> Shown(Surface surface, const LoggerFamily &family, Channel channel)
{
    QVector<Row> rows;
    for (const Entry &entry : kRows)
        if (LabelSource(entry.row, surface) != nullptr && Keeps(entry.row, surface, family) &&
            (channel == Channel::First || entry.pages == Pages::Both))
            rows << entry.row;
    return rows;
}

bool Keeps(Row row, Surface surface, const LoggerFamily &family)
{
    const Entry &entry = EntryOf(row);
    return (surface == Surface::Screen ? entry.onScreen : entry.onPaper).By(family);
}

const char *LabelSource(Row row, Surface surface, Channel channel)
{
    const Entry &entry = EntryOf(row);
    if (surface == Surface::Screen)
        return entry.screen;
    return channel == Channel::Humidity && entry.paperHumidity != nullptr ? entry.paperHumidity
                                                                          : entry.paper;
}

QString Label(Row row, Surface surface, Channel channel)
{
    const char *source = LabelSource(row, surface, channel);
    if (!EntryOf(row).translated)
        return QString::fromUtf8(source);
    return QCoreApplication::translate(TranslationContext(surface), source);
}

QVector<PaperLine> PaperLines(const QVector<Row> &rows)
{
    QVector<PaperLine> lines;
    int left = 0;
    int right = 0;
    for (const Row row : rows) {
        const Place place = EntryOf(row).place;
        if (place == Place::OwnLine) {
            lines.append(PaperLine{row, std::nullopt});
            left = right = lines.size();
            continue;
        }
        int &next = place == Place::Left ? left : right;
        if (next == lines.size())
            lines.append(PaperLine{});
        (place == Place::Left ? lines[next].left : lines[next].right) = row;
        ++next;
    }
    return lines;
}

} // namespace SummaryRows
