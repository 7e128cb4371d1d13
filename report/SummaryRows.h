#pragma once

#include "report/SpecificationRows.h"
#include "report/Surface.h"

#include <QString>
#include <QVector>
#include <optional>

struct LoggerFamily;

// The figures of a logger's "Summary / Statistics", from "Maximum Temperature:" to "Odometer:":
// one list, in the order the Data tab shows them. The data report lays the same order in two
// columns of its summary box (PaperLines). The list says which rows a surface shows of a family,
// their labels and where paper puts them; each surface gives a row's value in its own look and
// translates the labels in its own context (Surface). A new figure is added here, and each
// surface gives its value.
namespace SummaryRows {

enum class Row
{
    Maximum,
    Minimum,
    Average,
    MeanKinetic,
    ActiveBookmarks,
    StartedBy,
    StoppedBy,
    Status,
    TripDuration,
    TimeWithinSpecification,
    StartedTime,
    StoppedTime,
    MemoryUsed,
    DownloadedAt,
    FileCreatedBy,
    SensorSerial,
    SoftwareVersion,
    CalibrationDate,
    CalibrationDue,
    Odometer,
};

// Whose label a row shows: the first channel's, or the humidity channel's. The data report's
// humidity page shows the rows of both channels, not those of the first channel alone.
using Channel = SpecificationRows::Channel;

// The rows the surface shows of a logger of the family, in order: those with a label on the
// surface that the family keeps there; on paper, those of the channel's page.
QVector<Row> Shown(Surface surface, const LoggerFamily &family, Channel channel = Channel::First);
// Whether the surface shows the row of a logger of the family at all: a row kept by a trait only
// for a family with it (or without it).
bool Keeps(Row row, Surface surface, const LoggerFamily &family);
// The source text of the row's label on the surface (of the context "CTable" on the screen, "CPdf"
// on paper), for a writer that translates it its own way; null for a row the surface never shows.
const char *LabelSource(Row row, Surface surface, Channel channel = Channel::First);
// The label translated in the surface's context.
QString Label(Row row, Surface surface, Channel channel = Channel::First);

// A line of the data report's summary box: the row of its left column and that of its right
// column, none on a side it leaves empty.
struct PaperLine
{
    std::optional<Row> left;
    std::optional<Row> right;
};
// The lines of the summary box of rows, in the list's order: each column takes its rows from the
// top, a row beside the row of the other column at its height; a row that stands on a line of
// its own ("Talverin Manager:") goes below every line filled so far, and both columns go on
// below it.
QVector<PaperLine> PaperLines(const QVector<Row> &rows);

} // namespace SummaryRows
