/*
 * Keeps one table of the specification rows in display order, each with its label per surface and
 * an optional family trait that keeps it, and answers from it which rows a surface shows and what
 * their labels read. Shown walks the table; LabelSource and Label look a row up by its enum value.
 */
#include "report/SpecificationRows.h"

#include "loggers/LoggerFamily.h"

#include <QCoreApplication>

namespace SpecificationRows {

namespace {

// A row's labels on each surface, and the humidity channel's where it has its own; null where
// the surface does not show the row. A row kept by a trait is shown only for a family with it.
struct Entry
{
    Row row;
    const char *screen;
    const char *paper;
    const char *screenHumidity = nullptr;
    const char *paperHumidity = nullptr;
    bool LoggerFamily::*keptBy = nullptr;
};

// The order here is the order every surface lists the rows. Only TemperatureUnit and
// TemperatureRange carry humidity labels, and only TemperatureRange has one on paper.
const Entry kRows[] = {
    {Row::DeviceName, QT_TRANSLATE_NOOP("CTable", "Device Name:"),
     QT_TRANSLATE_NOOP("CPdf", "Device Name:")},
    {Row::DeviceType, nullptr, QT_TRANSLATE_NOOP("CPdf", "Device Type:")},
    {Row::SerialNumber, QT_TRANSLATE_NOOP("CTable", "Serial Number:"),
     QT_TRANSLATE_NOOP("CPdf", "Serial Number:")},
    {Row::TimeZone, QT_TRANSLATE_NOOP("CTable", "Time Zone:"),
     QT_TRANSLATE_NOOP("CPdf", "Time Zone")},
    {Row::FirmwareVersion, QT_TRANSLATE_NOOP("CTable", "Firmware Version:"),
     QT_TRANSLATE_NOOP("CPdf", "Firmware Version:")},
    {Row::SoftwareVersion, nullptr, QT_TRANSLATE_NOOP("CPdf", "Software Version:"), nullptr,
     nullptr, &LoggerFamily::printsSoftwareVersion},
    {Row::Description, QT_TRANSLATE_NOOP("CTable", "Description:"), nullptr, nullptr, nullptr,
     &LoggerFamily::humidity},
    {Row::TripNumber, QT_TRANSLATE_NOOP("CTable", "Trip Number:"),
     QT_TRANSLATE_NOOP("CPdf", "Trip Number:")},
    {Row::TripsRemaining, QT_TRANSLATE_NOOP("CTable", "Trips Remaining:"),
     QT_TRANSLATE_NOOP("CPdf", "Trips Remaining:")},
    {Row::TemperatureUnit, QT_TRANSLATE_NOOP("CTable", "Temp. Unit:"),
     QT_TRANSLATE_NOOP("CPdf", "Temp. Unit:"), QT_TRANSLATE_NOOP("CTable", "Hum. Unit:")},
    {Row::TemperatureRange, QT_TRANSLATE_NOOP("CTable", "Temp. Range:"),
     QT_TRANSLATE_NOOP("CPdf", "Temp. Range:"), QT_TRANSLATE_NOOP("CTable", "Hum. Range:"),
     QT_TRANSLATE_NOOP("CPdf", "Hum. Range:")},
    {Row::Battery, QT_TRANSLATE_NOOP("CTable", "Battery:"), QT_TRANSLATE_NOOP("CPdf", "Battery:")},
    {Row::TotalRecords, QT_TRANSLATE_NOOP("CTable", "Total Records:"),
     QT_TRANSLATE_NOOP("CPdf", "Total Records:")},
    {Row::SamplingRate, QT_TRANSLATE_NOOP("CTable", "Sampling Rate:"),
     QT_TRANSLATE_NOOP("CPdf", "Sampling Rate:")},
    {Row::StartDelay, QT_TRANSLATE_NOOP("CTable", "Start Delay:"),
     QT_TRANSLATE_NOOP("CPdf", "Start Delay:")},
    {Row::StartTime, QT_TRANSLATE_NOOP("CTable", "Start Time:"),
     QT_TRANSLATE_NOOP("CPdf", "Start Time:")},
    {Row::StopTime, QT_TRANSLATE_NOOP("CTable", "Stop Time:"),
     QT_TRANSLATE_NOOP("CPdf", "Stop Time:")},
    {Row::RecordingDuration, QT_TRANSLATE_NOOP("CTable", "Recording Duration:"), nullptr},
    {Row::CalibrationDue, QT_TRANSLATE_NOOP("CTable", "Calibration Due:"), nullptr, nullptr,
     nullptr, &LoggerFamily::humidity},
};

// A linear search; every Row value needs an entry, as a missing one reaches Q_UNREACHABLE.
const Entry &EntryOf(Row row)
{
    for (const Entry &entry : kRows)
        if (entry.row == row)
            return entry;
    Q_UNREACHABLE();
}

} // namespace

// A row counts as shown by its first-channel label alone, so a humidity label never makes a row
// visible where its own label is null; SoftwareVersion, for example, appears only on paper and
// only for a family with printsSoftwareVersion.
QVector<Row> Shown(Surface surface, const LoggerFamily &family)
{
    QVector<Row> rows;
    for (const Entry &entry : kRows)
        if (LabelSource(entry.row, surface) != nullptr &&
            (entry.keptBy == nullptr || family.*entry.keptBy))
            rows << entry.row;
    return rows;
}

const char *LabelSource(Row row, Surface surface, Channel channel)
{
    const Entry &entry = EntryOf(row);
    const bool screen = surface == Surface::Screen;
    // The humidity label is used only where the entry has one on this surface; otherwise the first
    // channel's label stands, so TemperatureUnit on paper keeps "Temp. Unit:" for the humidity
    // channel.
    const char *humidity = screen ? entry.screenHumidity : entry.paperHumidity;
    if (channel == Channel::Humidity && humidity != nullptr)
        return humidity;
    return screen ? entry.screen : entry.paper;
}

QString Label(Row row, Surface surface, Channel channel)
{
    return QCoreApplication::translate(TranslationContext(surface),
                                       LabelSource(row, surface, channel));
}

} // namespace SpecificationRows
