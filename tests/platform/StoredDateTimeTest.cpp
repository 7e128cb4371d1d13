#include "common/StoredZones.h"
#include "common/TestRegistry.h"
#include "common/Watchdog.h"

#include "platform/StoredDateTime.h"

#include <QDataStream>
#include <QTest>
#include <QTimeZone>

namespace {

using StreamFields::BigEndian;
using StreamFields::DateTimeField;
using StreamFields::OffsetZoneField;
using StreamFields::StreamString;
using StreamFields::ZoneField;

const QDate kDate(2031, 3, 9);
const QTime kTime(14, 25, 36, 500);
// Stands after the date-time in every row: read back where the date-time ends.
constexpr qint32 kAfter = 0x5A5AA5A5;

QDateTime Utc()
{
    return QDateTime(kDate, kTime, Qt::UTC);
}

QDateTime AtOffset(int seconds)
{
    return QDateTime(kDate, kTime, Qt::OffsetFromUTC, seconds);
}

QDateTime Read(const QByteArray &bytes, QDataStream::Status &status, qint32 &after)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_12);
    const QDateTime read = StoredDateTime::Read(in);
    in >> after;
    status = in.status();
    return read;
}

} // namespace

// A date-time of the stored formats is read field by field: its date and time as stored, its zone
// only by an id of the system's list (else the offset the zone states, else UTC), whatever name
// the bytes hold, in the time a read takes (a watchdog ends a row that waits on the FIFO or the
// device a name leads to); the bytes after it are read where they stand, and a damaged field sets
// the stream's status as QDataStream's own reading does. What it reads, written back, the older
// reading (QDataStream's) reads the same.
class StoredDateTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void readsEachFieldAsStored_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QDateTime>("expected"); // invalid: none
        QTest::addColumn<int>("spec");
        QTest::addColumn<QByteArray>("zone"); // the zone's id, for spec 3
        for (const StoredZones::ZoneName &name : StoredZones::HostileZoneNames()) {
            const QByteArray id = name.text.toUtf8();
            QTest::addRow("zone: %s", qPrintable(name.tag))
                << ZoneField(kDate, kTime, name.string)
                << (name.listed ? QDateTime(kDate, kTime, QTimeZone(id)) : Utc())
                << int(name.listed ? Qt::TimeZone : Qt::UTC) << (name.listed ? id : QByteArray());
        }
        QTest::newRow("zone: null id") << ZoneField(kDate, kTime, BigEndian(0xFFFFFFFF, 4)) << Utc()
                                       << int(Qt::UTC) << QByteArray();
        const QString fifo = StoredZones::HostileZoneNames().at(3).text;
        QTest::newRow("zone with its offset: a listed id")
            << OffsetZoneField(kDate, kTime, "UTC+05:30", 19800)
            << QDateTime(kDate, kTime, QTimeZone("UTC+05:30")) << int(Qt::TimeZone)
            << QByteArray("UTC+05:30");
        QTest::newRow("zone with its offset: an id not listed")
            << OffsetZoneField(kDate, kTime, "Lab/Cold_Room", 7200) << AtOffset(7200)
            << int(Qt::OffsetFromUTC) << QByteArray();
        QTest::newRow("zone with its offset: ../ to a FIFO")
            << OffsetZoneField(kDate, kTime, fifo, -12600) << AtOffset(-12600)
            << int(Qt::OffsetFromUTC) << QByteArray();
        QTest::newRow("zone with its offset: an offset beyond any zone's")
            << OffsetZoneField(kDate, kTime, "Lab/Far", 15 * 3600) << Utc() << int(Qt::UTC)
            << QByteArray();
        QTest::newRow("local time")
            << DateTimeField(kDate, kTime, 0) << QDateTime(kDate, kTime, Qt::LocalTime)
            << int(Qt::LocalTime) << QByteArray();
        QTest::newRow("UTC") << DateTimeField(kDate, kTime, 1) << Utc() << int(Qt::UTC)
                             << QByteArray();
        QTest::newRow("offset") << DateTimeField(kDate, kTime, 2, BigEndian(quint32(-18000), 4))
                                << AtOffset(-18000) << int(Qt::OffsetFromUTC) << QByteArray();
        QTest::newRow("offset beyond any zone's")
            << DateTimeField(kDate, kTime, 2, BigEndian(0x7FFFFFFF, 4)) << Utc() << int(Qt::UTC)
            << QByteArray();
        QTest::newRow("a spec no writer writes")
            << DateTimeField(kDate, kTime, 9) << Utc() << int(Qt::UTC) << QByteArray();
        QTest::newRow("none") << BigEndian(0x8000000000000000, 8) + BigEndian(0xFFFFFFFF, 4) +
                                     char(0)
                              << QDateTime() << int(Qt::LocalTime) << QByteArray();
    }
    void readsEachFieldAsStored()
    {
        QFETCH(QByteArray, field);
        QFETCH(QDateTime, expected);
        QFETCH(int, spec);
        QFETCH(QByteArray, zone);
        QDataStream::Status status = QDataStream::Ok;
        qint32 after = 0;
        QDateTime read;
        {
            const Watchdog watchdog(QTest::currentDataTag(), 60);
            read = Read(field + BigEndian(quint32(kAfter), 4), status, after);
        }
        QCOMPARE(int(status), int(QDataStream::Ok));
        QCOMPARE(after, kAfter);
        QCOMPARE(read.isValid(), expected.isValid());
        if (!expected.isValid())
            return;
        QCOMPARE(read, expected);
        QCOMPARE(read.date(), kDate);
        QCOMPARE(read.time(), kTime);
        QCOMPARE(int(read.timeSpec()), spec);
        if (spec == Qt::TimeZone)
            QCOMPARE(read.timeZone().id(), zone);

        // Written back, QDataStream's own reading finds the same date-time.
        QByteArray written;
        QDataStream out(&written, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_12);
        out << read;
        QDataStream in(written);
        in.setVersion(QDataStream::Qt_5_12);
        QDateTime older;
        in >> older;
        QCOMPARE(older, read);
        QCOMPARE(int(older.timeSpec()), spec);
    }

    // Files written before: every date-time QDataStream writes reads back the same, to the byte
    // where it ends.
    void readsWhatQDataStreamWrites_data()
    {
        QTest::addColumn<QDateTime>("written");
        QTest::newRow("local time") << QDateTime(kDate, kTime, Qt::LocalTime);
        QTest::newRow("UTC") << Utc();
        QTest::newRow("offset") << AtOffset(34200);
        QTest::newRow("zone") << QDateTime(kDate, kTime, QTimeZone("America/St_Johns"));
        QTest::newRow("UTC offset zone") << QDateTime(kDate, kTime, QTimeZone("UTC-03:30"));
        QTest::newRow("none") << QDateTime();
        QTest::newRow("date without time") << QDateTime(kDate, QTime(), Qt::LocalTime);
    }
    void readsWhatQDataStreamWrites()
    {
        QFETCH(QDateTime, written);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_12);
        out << written << kAfter;
        QDataStream::Status status = QDataStream::Ok;
        qint32 after = 0;
        const QDateTime read = Read(bytes, status, after);
        QCOMPARE(int(status), int(QDataStream::Ok));
        QCOMPARE(after, kAfter);
        QCOMPARE(read, written);
        QCOMPARE(read.timeSpec(), written.timeSpec());
        QCOMPARE(read.timeZone(), written.timeZone());
    }

    // A field cut short or not laid out as a data stream writes it fails the stream, as
    // QDataStream's reading does, and is read no further.
    void damagedFieldFailsTheStream_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        const QByteArray zone = ZoneField(kDate, kTime, StreamString("Asia/Tokyo"));
        QTest::newRow("cut in the date") << zone.left(5) << int(QDataStream::ReadPastEnd);
        QTest::newRow("cut in the zone's id")
            << zone.left(zone.size() - 3) << int(QDataStream::ReadPastEnd);
        QTest::newRow("offset cut")
            << DateTimeField(kDate, kTime, 2, BigEndian(60, 2)) << int(QDataStream::ReadPastEnd);
        QTest::newRow("an odd byte count") << ZoneField(kDate, kTime, BigEndian(3, 4) + "abc")
                                           << int(QDataStream::ReadCorruptData);
        QTest::newRow("a name longer than the stream")
            << ZoneField(kDate, kTime, BigEndian(0x7FFFFFF0, 4) + "ab")
            << int(QDataStream::ReadPastEnd);
        QTest::newRow("a name longer than any stream")
            << ZoneField(kDate, kTime, BigEndian(0xFFFFFFFE, 4) + "ab")
            << int(QDataStream::ReadPastEnd);
        QTest::newRow("zone with its offset cut in its comment")
            << OffsetZoneField(kDate, kTime, "Lab/Cold_Room", 7200).chopped(1)
            << int(QDataStream::ReadPastEnd);
    }
    void damagedFieldFailsTheStream()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_5_12);
        StoredDateTime::Read(in);
        QCOMPARE(int(in.status()), status);
    }
};

TALVERIN_TEST(StoredDateTimeTest)
#include "StoredDateTimeTest.moc"
