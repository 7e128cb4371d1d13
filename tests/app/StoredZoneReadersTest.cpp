#include "common/LoggerFiles.h"
#include "common/StartedState.h"
#include "common/StoredZones.h"
#include "common/TestRegistry.h"
#include "common/UserFiles.h"
#include "common/Watchdog.h"

#include "app/ComputerZone.h"
#include "app/PreferenceZone.h"
#include "app/SavedRecording.h"
#include "app/SettingsRecord.h"
#include "loggers/LoggerCommand.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelDispatch.h"
#include "loggers/VxlFile.h"
#include "platform/LocalTime.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <functional>
#include <memory>
#include <optional>

namespace {

const QDate kDate(2031, 3, 9);
const QTime kTime(14, 25, 36);
// The note under the graph, after the download time.
const QString kNote = "Pallet 4, after the zone";

// What a reader of a stored date-time made of it: whether it read what follows the date-time
// too, and the date-time it keeps, where it shows one.
struct Kept
{
    bool read = false;
    std::optional<QDateTime> dateTime;
};

// A reader of the stored formats, handed the date-time field to read.
struct StoredReader
{
    QString name;
    std::function<Kept(const QByteArray &field)> read;
};

// A reader of a zone's name, handed the name as the settings or the environment hold it; true
// when it made of it what its row expects.
struct NameReader
{
    QString name;
    std::function<bool(const StoredZones::ZoneName &zone)> expected;
};

const char *const kFamilyNames[] = {"TakLcd", "TakLcdMu", "TakMu", "oTub"};
const quint16 kFamilyCodes[] = {17, 18, 16, 33};

} // namespace

// Every reader of a date-time stored in a file (a data file opened, dropped or named at the
// start, of each .vxl family; a trip's data file the automatic save compares; a saved data file's
// note that File > Save keeps; the user file at the start; a backup to restore) and every reader
// of a zone's name (the loggers' clock of Program Logger and of the production's clock check, the
// preferences taken at a start, the computer's zone of the first start) over every name a crafted
// file, setting or environment gives: each comes back (a watchdog ends a row that waits on the
// FIFO or the device a name leads to), keeps the date and time, and takes the zone a listed id
// names and no other (UTC, local time or the list's first zone in its place).
class StoredZoneReadersTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartedState> app;
    QTemporaryDir folder;

    QList<StoredReader> StoredReaders()
    {
        QList<StoredReader> readers;
        for (int family = 0; family < 4; ++family) {
            const quint16 code = kFamilyCodes[family];
            readers.append({QString(kFamilyNames[family]) + " data file opened",
                            [this, code](const QByteArray &field) {
                                const QString path = folder.filePath("opened.vxl");
                                Kept kept;
                                if (!LoggerFileBuilder(code, "LS9A0042")
                                         .TrailerWith(field, kNote)
                                         .WriteTo(path))
                                    return kept;
                                LoggerRecord record;
                                if (!CreateModel(record, code, app.get()))
                                    return kept;
                                VisitVxlModel(record, [&](auto &model) {
                                    kept.read = model.ReadFile(path, false) && model.note == kNote;
                                    kept.dateTime = model.downloadTime;
                                });
                                return kept;
                            }});
        }
        readers.append(
            {"trip file the automatic save compares", [this](const QByteArray &field) {
                 const QString path = folder.filePath("LS9A0042_0003.vxl");
                 SavedRecording recording;
                 return Kept{
                     LoggerFileBuilder(17, "LS9A0042").TrailerWith(field, kNote).WriteTo(path) &&
                         ReadSavedRecording(path, app.get(), recording) && recording.samples == 3,
                     std::nullopt};
             }});
        readers.append({"saved file's note File > Save keeps", [](const QByteArray &field) {
                            const int trailerAt = LoggerFileBuilder(17, "LS9A0042").bytes.size();
                            const QByteArray bytes =
                                LoggerFileBuilder(17, "LS9A0042").TrailerWith(field, kNote).bytes;
                            QString note;
                            return Kept{VxlFile::TrailerNote(bytes, trailerAt, note) &&
                                            note == kNote,
                                        std::nullopt};
                        }});
        readers.append({"user file at the start", [](const QByteArray &field) {
                            Kept kept;
                            const QByteArray file = UserFileExpiringAt(field);
                            if (file.isEmpty() || !PlaceUserFile(file))
                                return kept;
                            StartedUserStore admin;
                            kept.read = admin.users.size() == 1 &&
                                        admin.users.first().userName == "admin" &&
                                        admin.users.first().flags == AdminFlags();
                            if (kept.read)
                                kept.dateTime = admin.users.first().passwordExpiry;
                            return kept;
                        }});
        readers.append({"backup to restore", [this](const QByteArray &field) {
                            const QTemporaryDir backup(folder.filePath("backup-XXXXXX"));
                            const QByteArray file = UserFileExpiringAt(field);
                            StartedUserStore admin;
                            return Kept{!file.isEmpty() &&
                                            WriteAll(backup.filePath("ua.bin"), file) &&
                                            Seal(backup.path(), true) &&
                                            admin.CheckRestoreIntegrity(backup.path()),
                                        std::nullopt};
                        }});
        return readers;
    }

    static QList<NameReader> NameReaders()
    {
        const QDateTime instant(kDate, kTime, Qt::UTC);
        return {
            {"loggers' clock",
             [instant](const StoredZones::ZoneName &zone) {
                 const QDateTime shown = LoggerCommand::ZoneTime(zone.text.toLatin1(), instant);
                 return zone.listed
                            ? shown ==
                                  instant
                                      .addSecs(QTimeZone(zone.text.toUtf8()).offsetFromUtc(instant))
                                      .toUTC()
                            : shown == LocalTime::Of(instant);
             }},
            {"preferences taken at a start",
             [](const StoredZones::ZoneName &zone) {
                 SettingsRecord settings;
                 settings.timeZone = zone.text;
                 PreferenceZone::TakeShown(settings);
                 return settings.timeZone ==
                        (zone.listed
                             ? zone.text
                             : QString::fromLatin1(QTimeZone::availableTimeZoneIds().first()));
             }},
            {"computer's zone",
             [](const StoredZones::ZoneName &zone) {
                 return ComputerZone::Named({true, zone.text.toUtf8()}) ==
                        (zone.listed ? zone.text : QString());
             }},
        };
    }

    static quint16 AdminFlags() { return quint16(UserRecord::Admin | UserRecord::Active); }

    // The user file of "admin", an administrator without a password, whose account ends at the
    // date-time of field.
    static QByteArray UserFileExpiringAt(const QByteArray &field)
    {
        UserRecord admin = MakeUser("admin", UserRecord::Admin, QString(), "0");
        admin.passwordExpiry = QDateTime(kDate, kTime, Qt::LocalTime);
        admin.flags = AdminFlags();
        QByteArray file = DocumentedFile(1, {admin});
        const QByteArray local = StreamFields::DateTimeField(kDate, kTime, 0);
        const int at = file.indexOf(local);
        return at < 0 ? QByteArray() : file.replace(at, local.size(), field);
    }

    // A row per reader and zone name.
    static void AddRows(const QStringList &readers)
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<int>("zone");
        const QList<StoredZones::ZoneName> &zones = StoredZones::HostileZoneNames();
        for (int reader = 0; reader < readers.size(); ++reader)
            for (int zone = 0; zone < zones.size(); ++zone)
                QTest::addRow("%s, %s", qPrintable(readers.at(reader)),
                              qPrintable(zones.at(zone).tag))
                    << reader << zone;
    }

private slots:
    void initTestCase() { app = std::make_unique<StartedState>(); }
    void init() { RemoveUserFolder(); }
    void cleanupTestCase() { RemoveUserFolder(); }

    void storedDateTimeKeepsItsDateAndAListedZone_data()
    {
        QStringList names;
        for (const StoredReader &reader : StoredReaders())
            names << reader.name;
        AddRows(names);
    }
    void storedDateTimeKeepsItsDateAndAListedZone()
    {
        QFETCH(int, reader);
        QFETCH(int, zone);
        const StoredZones::ZoneName &name = StoredZones::HostileZoneNames().at(zone);
        Kept kept;
        {
            const Watchdog watchdog(QTest::currentDataTag(), 60);
            kept =
                StoredReaders().at(reader).read(StreamFields::ZoneField(kDate, kTime, name.string));
        }
        QVERIFY(kept.read);
        if (!kept.dateTime)
            return;
        const QDateTime expected = name.listed
                                       ? QDateTime(kDate, kTime, QTimeZone(name.text.toUtf8()))
                                       : QDateTime(kDate, kTime, Qt::UTC);
        QCOMPARE(*kept.dateTime, expected);
        QCOMPARE(kept.dateTime->timeSpec(), expected.timeSpec());
        QCOMPARE(kept.dateTime->date(), kDate);
        QCOMPARE(kept.dateTime->time(), kTime);
    }

    void zoneNameTakesOnlyAListedZone_data()
    {
        QStringList names;
        for (const NameReader &reader : NameReaders())
            names << reader.name;
        AddRows(names);
    }
    void zoneNameTakesOnlyAListedZone()
    {
        QFETCH(int, reader);
        QFETCH(int, zone);
        bool expected = false;
        {
            const Watchdog watchdog(QTest::currentDataTag(), 60);
            expected = NameReaders().at(reader).expected(StoredZones::HostileZoneNames().at(zone));
        }
        QVERIFY(expected);
    }
};

TALVERIN_TEST(StoredZoneReadersTest)
#include "StoredZoneReadersTest.moc"
