#include "platform/SystemZones.h"

#include "platform/WholeFile.h"

#include <QRegularExpression>
#include <QSet>

namespace SystemZones {

namespace {

// The database's index of every zone ("Z name ...") and link ("L target name"), in the folder Qt
// reads its zones from.
const char kIndex[] = "/usr/share/zoneinfo/tzdata.zi";
// The index holds some hundred kilobytes.
constexpr qint64 kMostIndexBytes = qint64(4) << 20;

// A name of the database is a relative path of plain words: no "." or ".." step, no leading "/".
bool PlainName(const QByteArray &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_+-]+(/[A-Za-z0-9_+-]+)*$"));
    return plain.match(QString::fromLatin1(name)).hasMatch();
}

QSet<QByteArray> IndexNames()
{
    QSet<QByteArray> names;
    QByteArray index;
    if (!WholeFile::ReadBounded(QString::fromLatin1(kIndex), kMostIndexBytes, index))
        return names;
    for (const QByteArray &line : index.split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        QByteArray name;
        if (words.size() >= 2 && words.first() == "Z")
            name = words.at(1);
        else if (words.size() >= 3 && words.first() == "L")
            name = words.at(2);
        if (PlainName(name))
            names.insert(name);
    }
    return names;
}

const QSet<QByteArray> &Ids()
{
    static const QSet<QByteArray> ids = [] {
        QSet<QByteArray> listed = IndexNames();
        for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
            listed.insert(id);
        return listed;
    }();
    return ids;
}

} // namespace

bool Listed(const QByteArray &id)
{
    return Ids().contains(id);
}

QTimeZone Zone(const QByteArray &id)
{
    return Listed(id) ? QTimeZone(id) : QTimeZone();
}

} // namespace SystemZones
