#pragma once

#include <QByteArray>
#include <QTimeZone>

// The time zones of this computer, by the ids its zone database lists. A zone is made from a name
// only when the name is one of them: Qt would open the zone folder plus any other name it is
// given (a path, "../" out of the folder, a FIFO waited on for ever), so a name read from a file,
// the settings or the environment opens nothing unless it is listed.
namespace SystemZones {

// Whether id is one of the system's zone ids: Qt's list and the zones and links the database's
// index names (an older name such as "Asia/Calcutta", "Etc/UTC"), read once.
bool Listed(const QByteArray &id);

// The zone of a listed id; an invalid zone for any other name, made without opening anything.
QTimeZone Zone(const QByteArray &id);

} // namespace SystemZones
