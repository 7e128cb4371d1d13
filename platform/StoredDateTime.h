#pragma once

#include <QDataStream>
#include <QDateTime>

// A date-time of the stored formats (the .vxl trailer, the user file), as a data stream of
// version Qt_5_12 writes it: the date as a 64-bit Julian day, the time as milliseconds since
// midnight (0xFFFFFFFF none), the time spec byte, then the offset in seconds (Qt::OffsetFromUTC)
// or the zone (Qt::TimeZone): its id as a string, or the string "OffsetFromUtc" followed by the
// id, the offset, a name, an abbreviation, a country number and a comment.
namespace StoredDateTime {

// Reads one date-time field by field, in place of QDataStream's own reading, which makes a zone
// from any name it finds (opening the zone folder plus that name). The date and time are kept as
// stored; the zone is the one a listed id names (SystemZones), the stored offset of a zone that
// states one, UTC otherwise (a name not listed, one longer than any id, which is passed over
// unread, a spec byte that no writer writes). A stream cut short or a string of an odd byte count
// sets the stream's status, as QDataStream's reading does.
QDateTime Read(QDataStream &in);

} // namespace StoredDateTime
