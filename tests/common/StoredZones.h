#pragma once

#include "common/Entries.h"
#include "common/StreamFields.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <tuple>

// Zone names as a file, the settings or the environment may hold them.
namespace StoredZones {

using StreamFields::StreamString;
using StreamFields::StreamUnits;

// A zone name of a table's row: its text (as the settings and the environment hold it) and its
// stream string (as a stored date-time holds it); listed when it is one of the system's zone ids.
struct ZoneName
{
    QString tag;
    QString text;
    QByteArray string;
    bool listed;
};

// The names a crafted file or setting gives: a listed id, "UTC", an absolute path, "../" out of the
// zone folder to a FIFO (which nobody writes: whoever opens it waits for ever) and to a device
// (zeros without end), a 4 KiB name and UTF-16 units that are no text. The FIFO and the device
// stand in a folder of their own for the whole run.
inline const QList<ZoneName> &HostileZoneNames()
{
    static QTemporaryDir folder;
    static const QList<ZoneName> names = [] {
        const QString fifo = folder.filePath("zone-fifo");
        const QString device = folder.filePath("zone-device");
        Entries::PlaceHostile(Entries::HostileEntry::Fifo, fifo, QByteArray());
        Entries::PlaceHostile(Entries::HostileEntry::Device, device, QByteArray());
        // Qt reads a zone at "/usr/share/zoneinfo/" and its name.
        const QString out = "../../..";
        const QVector<ushort> noText = {0xD800, 0xFFFF, 0x0000, 0xDFFF, 0x002F, 0xFFFE};
        QString noTextName;
        for (const ushort unit : noText)
            noTextName.append(QChar(unit));
        QList<ZoneName> list;
        for (const auto &[tag, text, listed] :
             QList<std::tuple<QString, QString, bool>>{{"a listed id", "Asia/Tokyo", true},
                                                       {"UTC", "UTC", true},
                                                       {"an absolute path", fifo, false},
                                                       {"../ to a FIFO", out + fifo, false},
                                                       {"../ to a device", out + device, false},
                                                       {"a 4 KiB name", QString(4096, 'A'), false}})
            list.append({tag, text, StreamString(text), listed});
        list.append({"UTF-16 units that are no text", noTextName, StreamUnits(noText), false});
        return list;
    }();
    return names;
}

} // namespace StoredZones
