#include "common/Entries.h"
#include "common/TestRegistry.h"
#include "common/Watchdog.h"

#include "app/ComputerZone.h"
#include "platform/LocalTime.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <ctime>

namespace {

// A value of TZ or TZDIR in a row: "<dir>" stands for the row's temporary folder.
struct Variable
{
    bool set;
    QByteArray value;
};

// TZ and TZDIR as they were, set back when the row ends, with the process's zone read again.
class ZoneVariables
{
public:
    ZoneVariables() : tz(Saved("TZ")), tzdir(Saved("TZDIR")) {}
    ~ZoneVariables()
    {
        Restore("TZ", tz);
        Restore("TZDIR", tzdir);
        ComputerZone::KeepReadableZone();
        Restore("TZDIR", tzdir);
        tzset();
    }
    ZoneVariables(const ZoneVariables &) = delete;
    ZoneVariables &operator=(const ZoneVariables &) = delete;

    static void Put(const char *name, const Variable &variable)
    {
        if (variable.set)
            qputenv(name, variable.value);
        else
            qunsetenv(name);
    }

private:
    static Variable Saved(const char *name)
    {
        return {qEnvironmentVariableIsSet(name), qgetenv(name)};
    }
    static void Restore(const char *name, const Variable &variable) { Put(name, variable); }

    const Variable tz;
    const Variable tzdir;
};

} // namespace

Q_DECLARE_METATYPE(Variable)

// The process's TZ before the C library or Qt first reads it: kept where the C library reads
// nothing but the system's zone folder (no TZ, an empty one, ":", a zone's name or a rule, the
// path of one of the database's zones or of a link leading there), "UTC" for any other path or a
// "../" step out of the folder; TZDIR removed. With a FIFO at every place TZ or TZDIR can lead
// to, the C library's zone and the program's local time come back.
class ReadableZoneTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    QByteArray Placed(QByteArray value) const
    {
        return value.replace("<dir>", QFile::encodeName(folder.path()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(folder.filePath("zones/Europe")));
        QVERIFY(Entries::PlaceFifo(folder.filePath("fifo")));
        QVERIFY(Entries::PlaceFifo(folder.filePath("zones/Europe/Paris")));
        QVERIFY(QFile::link("/usr/share/zoneinfo/Asia/Tokyo", folder.filePath("tokyo")));
        QVERIFY(QFile::copy("/usr/share/zoneinfo/Asia/Tokyo", folder.filePath("custom")));
    }

    void variablesAfterwards_data()
    {
        QTest::addColumn<Variable>("tz");
        QTest::addColumn<Variable>("tzdir");
        QTest::addColumn<Variable>("expected");
        const Variable unset{false, QByteArray()};
        const Variable utc{true, "UTC"};
        const auto kept = [&](const char *name, const QByteArray &tz, const Variable &tzdir) {
            QTest::newRow(name) << Variable{true, tz} << tzdir << Variable{true, tz};
        };
        const auto replaced = [&](const char *name, const QByteArray &tz) {
            QTest::newRow(name) << Variable{true, tz} << unset << utc;
        };
        QTest::newRow("no TZ") << unset << unset << unset;
        QTest::newRow("no TZ, a TZDIR") << unset << Variable{true, "<dir>/zones"} << unset;
        kept("empty", "", unset);
        kept("colon alone", ":", unset);
        kept("zone id", "Europe/Paris", unset);
        kept("zone id after colon", ":Asia/Ho_Chi_Minh", unset);
        kept("zone id in posix", "posix/Europe/Berlin", unset);
        kept("zone id in right", ":right/America/New_York", unset);
        kept("zone id, a TZDIR with a FIFO there", "Europe/Paris", Variable{true, "<dir>/zones"});
        kept("rule with offset name", "<+07>-7", unset);
        kept("rule with summer time", "CET-1CEST,M3.5.0,M10.5.0/3", unset);
        kept("rule of letters", "EST5EDT", unset);
        kept("name starting with dots", "..Paris", unset);
        kept("zone file path", "/usr/share/zoneinfo/Asia/Tokyo", unset);
        kept("zone file path after colon", ":/usr/share/zoneinfo/America/New_York", unset);
        kept("system link", "/etc/localtime", unset);
        kept("link into the zone files", "<dir>/tokyo", unset);
        replaced("FIFO", "<dir>/fifo");
        replaced("FIFO after colon", ":<dir>/fifo");
        replaced("FIFO out of the zone folder", "../../../..<dir>/fifo");
        replaced("dots inside a name", "Europe/../../../..<dir>/fifo");
        replaced("dots at the end", ":Europe/..");
        replaced("zone path leaving the folder", "/usr/share/zoneinfo/../../..<dir>/fifo");
        replaced("zone file outside the folder", "<dir>/custom");
        replaced("standard input", ":/dev/stdin");
        replaced("device", "/dev/zero");
        replaced("folder", "<dir>");
    }

    // The C library's zone and the program's local time are read under the watchdog: a FIFO
    // opened would keep them waiting for ever.
    void variablesAfterwards()
    {
        QFETCH(Variable, tz);
        QFETCH(Variable, tzdir);
        QFETCH(Variable, expected);
        const ZoneVariables restored;
        ZoneVariables::Put("TZ", {true, "UTC0"});
        tzset();
        ZoneVariables::Put("TZ", {tz.set, Placed(tz.value)});
        ZoneVariables::Put("TZDIR", {tzdir.set, Placed(tzdir.value)});

        ComputerZone::KeepReadableZone();

        QCOMPARE(qEnvironmentVariableIsSet("TZ"), expected.set);
        QCOMPARE(qgetenv("TZ"), Placed(expected.value));
        QVERIFY(!qEnvironmentVariableIsSet("TZDIR"));
        {
            const Watchdog watchdog("the local zone's reading", 30);
            tzset();
            QVERIFY(LocalTime::At(0).isValid());
        }
        if (tz.set)
            QCOMPARE(ComputerZone::OfComputer().tz, Placed(tz.value));
    }

    // Every zone of the system's list, in each form the program takes it, is kept as it is.
    void everyListedZoneKept()
    {
        int changed = 0;
        for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
            for (const QByteArray &form :
                 {id, ":" + id, "posix/" + id, ":right/" + id, "/usr/share/zoneinfo/" + id}) {
                if (ComputerZone::Readable({true, form}).tz != form) {
                    qWarning("changed: %s", form.constData());
                    ++changed;
                }
            }
        }
        QCOMPARE(changed, 0);
    }
};

TALVERIN_TEST(ReadableZoneTest)
#include "ReadableZoneTest.moc"
