#pragma once

#include "report/Surface.h"

#include <QString>
#include <QVector>

struct LoggerFamily;

// The rows of a logger's "Specification & Configuration", from "Device Name:" to "Stop Time:" and
// the two the Data tab adds after them: one list, in the order every surface shows them (the Data
// tab; the data reports and the production documents; the logger's own PDF, whose placeholders
// are found after these labels). The list says which rows a surface shows and their labels; each
// surface draws a row's value in its own look and translates the labels in its own context
// (Surface). A new row is added here, and each surface gives its value.
namespace SpecificationRows {

enum class Row
{
    DeviceName,
    DeviceType,
    SerialNumber,
    TimeZone,
    FirmwareVersion,
    SoftwareVersion,
    Description,
    TripNumber,
    TripsRemaining,
    TemperatureUnit,
    TemperatureRange,
    Battery,
    TotalRecords,
    SamplingRate,
    StartDelay,
    StartTime,
    StopTime,
    RecordingDuration,
    CalibrationDue,
};

// Whose label a row shows: its own, or that of the humidity channel where the row has one of its
// own there ("Hum. Range:").
enum class Channel
{
    First,
    Humidity,
};

// The rows the surface shows of a logger of the family, in order: those with a label on the
// surface that the family's traits keep.
QVector<Row> Shown(Surface surface, const LoggerFamily &family);
// The source text of the row's label on the surface (of the context "CTable" on the screen, "CPdf"
// on paper), for a writer that translates it its own way; null for a row the surface never shows.
const char *LabelSource(Row row, Surface surface, Channel channel = Channel::First);
// The label translated in the surface's context.
QString Label(Row row, Surface surface, Channel channel = Channel::First);

} // namespace SpecificationRows
